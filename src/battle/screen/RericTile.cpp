/*
 * Keeps one relic slot in step with the relic bound to it and with the skill choice under way.
 * Binding a relic refreshes the side objects; choice events pass through Offers, which decides
 * whether the slot gets the SelectTarget mark that IsSelectTarget reports. Choice events come
 * through the field event system, joined by Setup or JoinTargeting and left on destroy.
 */
#include "battle/screen/RericTile.h"

#include <algorithm>

#include "battle/rules/BattleTile.h"
#include "battle/rules/ISkillInvoker.h"
#include "battle/rules/SkillTarget.h"
#include "battle/rules/TargetSelectInfo.h"

namespace Vantor {

void RericTile::Setup(IBehaviour* parent) {
  Attach(parent);
  BattleTileAnimation::ShowSideObjects(m_YourObjects, m_OpponentObjects, nullptr);
  FieldObjectEventHandlerExtension::AttachEventSystem(this);
}

void RericTile::OnStart() {
  BattleTileAnimation::ShowObjects(m_YourObjects, false);
  BattleTileAnimation::ShowObjects(m_OpponentObjects, false);
}

void RericTile::SetFieldObject(IFieldObject* object) {
  // Both tests must hold to skip the work: the same object, and a reference that is set exactly
  // when an object was passed.
  if (m_FieldObject.Is(object) && static_cast<bool>(m_FieldObject) == (object != nullptr)) return;
  m_FieldObject = object;
  ShowSide();
}

void RericTile::ShowSide() { BattleTileAnimation::ShowSideObjects(m_YourObjects, m_OpponentObjects, fieldObject()); }

bool RericTile::HasTargetFieldObject(const IFieldObject* target) const {
  const IFieldObject* relic = fieldObject();
  return target && relic && relic->GetUID() == target->GetUID();
}

void RericTile::OnTap(kit::gesture::Gesture* /*gesture*/) { m_OnTap.Invoke(m_IsOpponent, m_Index); }

void RericTile::JoinTargeting() {
  if (m_Joined) return;
  m_Joined = true;
  FieldObjectEventHandlerExtension::AttachEventSystem(this);
}

// An empty tile list sets no limit on place, but an empty rule list offers nothing, since any_of
// over no entries is false.
bool RericTile::Offers(const SkillTarget& target) const {
  const IFieldObject* relic = fieldObject();
  if (!target.isDisplayCursor || !relic) return false;
  // As for an avatar: a choice with candidate tiles must name the relic's own place among them.
  if (!target.tiles.empty() &&
      std::none_of(target.tiles.begin(), target.tiles.end(), [relic](const eng::Ref<BattleTile>& tile) {
        return tile && tile->x() == relic->GetTileX() && tile->y() == relic->GetTileY();
      }))
    return false;
  const ISkillInvoker* invoker = target.invoker.get();
  return std::any_of(target.infos.begin(), target.infos.end(), [&](const TargetSelectInfo& info) {
    return TargetSelectInfoUtility::IsTarget(info, target.selectType, invoker, *relic);
  });
}

void RericTile::MarkSkillTarget(const SkillTarget& target) {
  // Only ever set here: a mark stays until the choice ends.
  if (!Offers(target)) return;
  flags.AddFlag(Flag::SelectTarget);
  const ISkillInvoker* invoker = target.invoker.get();
  if (BattleTileAnimation* anim = animation())
    anim->SetAnimation(BattleTileAnimationType::SelectTarget, invoker && invoker->IsOpponent());
}

void RericTile::OnEndSkillTarget(const SkillTarget& /*target*/) {
  // The highlight is switched off only where this slot's mark is set, so the flag has to be read
  // before it is deleted below.
  if (flags.HasFlag(Flag::SelectTarget))
    if (BattleTileAnimation* anim = animation()) anim->setAnimationFlag(BattleTileAnimationType::SelectTarget, false);
  flags.DelFlag(Flag::SelectTarget);
}

ManagedPrefab<>& RericTile::premiumTileAsset() {
  // Made on first request, so after SetPremiumTileAsset(nullptr) the next call builds a fresh
  // handle.
  if (!m_PremiumTileAsset) m_PremiumTileAsset = std::make_unique<ManagedPrefab<>>(this, false, &transform());
  return *m_PremiumTileAsset;
}

void RericTile::SetPremiumTileAsset(std::unique_ptr<ManagedPrefab<>> handle) {
  if (m_PremiumTileAsset) m_PremiumTileAsset->Release();
  m_PremiumTileAsset = std::move(handle);
}

void RericTile::OnBehaviourDestroy() {
  // Unbinding comes first because it still refreshes the side objects; the premium asset goes
  // last, after the base class teardown.
  if (HasFieldObject()) SetFieldObject(nullptr);
  FieldObjectEventHandlerExtension::DetachEventSystem(this);
  UIBaseBehaviour::OnBehaviourDestroy();
  SetPremiumTileAsset(nullptr);
}

}  // namespace Vantor
