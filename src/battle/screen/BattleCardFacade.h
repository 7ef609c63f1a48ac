#pragma once
// The card face asset's component: the card's marks, shown as highlights. A mark is a one-frame request:
// the card object sets it each frame and the late pass hands it to the animator and clears it.

#include <cstdint>

#include "core/korvet/MaskFlag.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

class BattleCardFacade : public eng::ComponentT<BattleCardFacade, UIBaseBehaviour> {
 public:
  // OnSelectable: releasing the dragged card now would use it; OnPlayable: the card may be played now;
  // HasFront: a face has been loaded.
  enum class Flag : uint32_t { None = 0, OnSelectable = 1, OnPlayable = 2, HasFront = 4 };

  BattleCardFacade() = default;
  BattleCardFacade(const BattleCardFacade& other) : ComponentT(other), m_Animator(other.m_Animator) {}

  void OnPost() override;

  eng::Ref<eng::anim::Animator> m_Animator;
  Korvet::MaskFlag<Flag> flags;
};

}  // namespace Vantor
