/*
 * Turns highlight requests into animator bools once per late pass and switches the coloured object
 * sets by side. Requests gather as bits in flags, from SetAnimation and OnPointer, and the late
 * pass takes them out, so a highlight has to be asked for again each frame to stay on. The skill
 * mark lives in selfFlags, which the late pass only reads, and the m_Force fields turn their
 * highlight on without a request.
 */
#include "battle/rules/BattleTileAnimation.h"

#include "platform/engine/core/SceneObject.h"

namespace Vantor {

namespace {

int32_t TileAnimeHash(const char* name) { return eng::anim::Animator::StringToHash(name); }

}  // namespace

void BattleTileAnimation::ShowObjects(const std::vector<eng::Ref<eng::SceneObject>>& set, bool shown) {
  for (const auto& ref : set)
    if (eng::SceneObject* object = ref.get()) object->SetActive(shown);
}

void BattleTileAnimation::ShowSideObjects(const std::vector<eng::Ref<eng::SceneObject>>& yours,
                                          const std::vector<eng::Ref<eng::SceneObject>>& opponents,
                                          const IFieldObject* unit) {
  if (yours.empty() || opponents.empty()) return;
  ShowObjects(yours, unit && !unit->IsOpponent());
  ShowObjects(opponents, unit && unit->IsOpponent());
}

void BattleTileAnimation::SetAnimation(BattleTileAnimationType type, bool isOpponent) {
  // Runs for None too, so a call that drops requests still switches the colours to the given side.
  if (!m_YourObjects.empty() && !m_OpponentObjects.empty()) {
    ShowObjects(m_YourObjects, !isOpponent);
    ShowObjects(m_OpponentObjects, isOpponent);
  }
  switch (type) {
    case BattleTileAnimationType::None:
      // Only the three target bits go: flags of 15 become 1, which keeps the cursor request. The
      // mark in selfFlags is untouched.
      flags &= ~static_cast<uint32_t>(static_cast<uint32_t>(Flag::OnTarget) | static_cast<uint32_t>(Flag::OnSkillTarget) |
                                      static_cast<uint32_t>(Flag::OnSelectTarget));
      break;
    case BattleTileAnimationType::AttackTarget: flags |= static_cast<uint32_t>(Flag::OnTarget); break;
    case BattleTileAnimationType::SkillTarget: flags |= static_cast<uint32_t>(Flag::OnSkillTarget); break;
    case BattleTileAnimationType::SelectTarget: flags |= static_cast<uint32_t>(Flag::OnSelectTarget); break;
  }
}

void BattleTileAnimation::setAnimationFlag(BattleTileAnimationType type, bool on) {
  if (type != BattleTileAnimationType::SkillTarget) return;
  const auto bit = static_cast<uint32_t>(Flag::OnSkillTarget);
  selfFlags = on ? (selfFlags | bit) : (selfFlags & ~bit);
}

bool BattleTileAnimation::TakeRequest(Flag flag) {
  const auto bit = static_cast<uint32_t>(flag);
  // The bit has to be read before it is cleared. With flags at 5, taking OnSkillTarget (4) returns
  // true and leaves 1.
  const bool set = (flags & bit) != 0;
  flags &= ~bit;
  return set;
}

eng::anim::Animator* BattleTileAnimation::animator() {
  // The component is looked up once and kept; if none is found, the next call looks again.
  if (!m_Animator) m_Animator = sceneObject().GetComponent<eng::anim::Animator>();
  return m_Animator.get();
}

void BattleTileAnimation::OnLatePass() {
  static const int32_t onCursorAnimeHash = TileAnimeHash("OnCursor");
  static const int32_t onTargetAnimeHash = TileAnimeHash("OnTarget");
  static const int32_t onSelectTargetAnimeHash = TileAnimeHash("OnSelectTarget");
  static const int32_t onAttackTargetAnimeHash = TileAnimeHash("OnAttackTarget");
  eng::anim::Animator* anim = animator();
  // The request is taken on the left of the || so that it is cleared even while the cursor is
  // forced.
  const bool cursor = TakeRequest(Flag::OnCursor) || m_ForceCursor;
  const bool attack = TakeRequest(Flag::OnTarget);
  // While the mark holds, the skill request is left pending.
  const bool target = (selfFlags & static_cast<uint32_t>(Flag::OnSkillTarget)) != 0 ||
                      TakeRequest(Flag::OnSkillTarget) || m_ForceTarget;
  const bool select = TakeRequest(Flag::OnSelectTarget) || m_ForceSelectTarget;
  // Leaves only after the requests are taken, so a tile without an animator does not carry them
  // into later frames.
  if (!anim) return;
  anim->SetBool(onCursorAnimeHash, cursor);
  // The names cross over here: Flag::OnTarget, the attack request, drives OnAttackTarget, while
  // the skill request drives OnTarget.
  anim->SetBool(onAttackTargetAnimeHash, attack);
  anim->SetBool(onTargetAnimeHash, target);
  anim->SetBool(onSelectTargetAnimeHash, select);
}

}  // namespace Vantor
