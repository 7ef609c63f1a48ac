#pragma once

#include "core/tree/NUIBehaviour.h"

namespace Vantor {

// Routes the back key to the screen in front, the current sequence or the quit confirmation.
class BackKeyManager : public NUIBehaviour {
 public:
  BackKeyManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  bool invalid() const { return m_Invalid; }
  void SetInvalid(bool value) { m_Invalid = value; }

 private:
  bool m_Invalid = false;
};

}  // namespace Vantor
