#pragma once

#include <cstdint>

#include "core/korvet/BaseBehaviour.h"
#include "core/tree/ComponentNodeBase.h"

namespace Vantor {

enum class UIBaseFlag : uint32_t { None = 0, Pause = 1 };

extern template class ComponentNodeBase<Korvet::BaseBehaviour, UIBaseFlag>;

// An engine-component node (views, controllers, the roots); its life is bound to its scene object.
// Derive concrete nodes through eng::ComponentT<Derived, UIBaseBehaviour>.
class UIBaseBehaviour : public ComponentNodeBase<Korvet::BaseBehaviour, UIBaseFlag> {
 public:
  using BaseFlag = UIBaseFlag;

  UIBaseBehaviour() = default;
  UIBaseBehaviour(const UIBaseBehaviour& other) = default;
  ~UIBaseBehaviour() override;

  // Kills the subtree, runs OnKill, marks the node; a node without a parent is destroyed at once.
  void Kill() override;
  virtual void OnKill() {}
};

}  // namespace Vantor
