#pragma once
// A tile's highlight: one-frame requests set during the update, applied to the tile's animator in the
// late pass and cleared; the persistent skill-target mark holds the target highlight for a whole choice.

#include <cstdint>
#include <vector>

#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/IFieldObject.h"
#include "core/korvet/MaskFlag.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

class BattleTileAnimation : public eng::ComponentT<BattleTileAnimation, eng::Behaviour>,
                            public IFieldPointerEventHandler {
 public:
  enum class Flag : uint32_t { None = 0, OnCursor = 1, OnTarget = 2, OnSkillTarget = 4, OnSelectTarget = 8 };

  BattleTileAnimation() = default;
  BattleTileAnimation(const BattleTileAnimation& other)
      : ComponentT(other),
        m_ForceCursor(other.m_ForceCursor),
        m_ForceTarget(other.m_ForceTarget),
        m_ForceSelectTarget(other.m_ForceSelectTarget),
        m_YourObjects(other.m_YourObjects),
        m_OpponentObjects(other.m_OpponentObjects) {}

  // Shows the side's colour set and requests the type's highlight for this frame; None drops the target
  // requests.
  void SetAnimation(BattleTileAnimationType type, bool isOpponent);
  // Only SkillTarget has a persistent mark.
  void setAnimationFlag(BattleTileAnimationType type, bool on);

  // Shows or hides each object of a colour or marker set.
  static void ShowObjects(const std::vector<eng::Ref<eng::SceneObject>>& set, bool shown);
  // The side markers of a tile or relic slot for the unit on it (none hides both); a place without both
  // sets keeps whatever its asset shows.
  static void ShowSideObjects(const std::vector<eng::Ref<eng::SceneObject>>& yours,
                              const std::vector<eng::Ref<eng::SceneObject>>& opponents, const IFieldObject* unit);

  void OnPointerEnter() override {}
  // The pointer is still over the tile: the cursor for this frame.
  void OnPointer() override { flags |= static_cast<uint32_t>(Flag::OnCursor); }
  void OnPointerExit() override {}

  bool m_ForceCursor = false;
  bool m_ForceTarget = false;
  bool m_ForceSelectTarget = false;
  uint32_t selfFlags = 0;
  std::vector<eng::Ref<eng::SceneObject>> m_YourObjects;
  std::vector<eng::Ref<eng::SceneObject>> m_OpponentObjects;
  uint32_t flags = 0;

 protected:
  void OnLatePass() override;

 private:
  // Reading a request clears it.
  bool TakeRequest(Flag flag);
  eng::anim::Animator* animator();

  eng::Ref<eng::anim::Animator> m_Animator;
};

}  // namespace Vantor
