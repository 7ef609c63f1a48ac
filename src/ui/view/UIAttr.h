#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"

namespace Vantor {

// Marks a part of a view that shows only while no other screen stands in front of it.
class UIAttr : public eng::ComponentT<UIAttr, eng::Behaviour> {
 public:
  bool disableUnderOtherWindow() const { return m_DisableUnderOtherWindow; }
  bool m_DisableUnderOtherWindow = false;
};

}  // namespace Vantor
