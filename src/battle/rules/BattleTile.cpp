/*
 * Keeps a board tile's markers, guides and highlight in step with the unit on it and with the
 * current skill choice. A choice reaches the tile as three notices: the first sets a lasting mark,
 * the middle one requests a highlight and may set SelectTarget, and the last clears both the mark
 * and that flag. Face tiles ignore all three. Drags are passed to the unit on the tile, while a
 * tap sends out the tile's own data.
 */
#include "battle/rules/BattleTile.h"

#include <algorithm>

#include "platform/engine/core/SceneObject.h"

namespace Vantor {

namespace {

void ShowGuide(const eng::Ref<eng::SceneObject>& guide, bool shown) {
  if (eng::SceneObject* object = guide.get()) object->SetActive(shown);
}

bool HasTileRule(const SkillTarget& target) {
  return std::any_of(target.infos.begin(), target.infos.end(),
                     [](const TargetSelectInfo& info) { return info.type == MasterData::MTarget::TargetType::Tile; });
}

bool IsAreaChoice(const SkillTarget& target) { return target.selectType == MasterData::SkillSelectType::Area; }

// The invoker's colours; own colours when there is none.
bool IsOpponentChoice(const SkillTarget& target) {
  const ISkillInvoker* invoker = target.invoker.get();
  return invoker && invoker->IsOpponent();
}

}  // namespace

void BattleTile::Setup(IBehaviour* parent) {
  Attach(parent);
  RefreshMarkers();
  FieldObjectEventHandlerExtension::AttachEventSystem(this);
}

void BattleTile::OnStart() {
  // Hides each set even when the other is empty, unlike ShowSideObjects, which leaves such a tile
  // alone.
  BattleTileAnimation::ShowObjects(m_YourObjects, false);
  BattleTileAnimation::ShowObjects(m_OpponentObjects, false);
}

void BattleTile::SetFieldObject(IFieldObject* object) {
  // Setting the same unit again returns early. The second test also requires the stored reference
  // to be set exactly when the new pointer is non-null; if the two disagree, the value is stored
  // again and the markers refreshed.
  if (m_FieldObject.Is(object) && static_cast<bool>(m_FieldObject) == (object != nullptr)) return;
  m_FieldObject = object;
  RefreshMarkers();
}

void BattleTile::RefreshMarkers() {
  BattleTileAnimation::ShowSideObjects(m_YourObjects, m_OpponentObjects, fieldObject());
}

void BattleTile::UpdateDispGuide(bool isDisp) {
  const bool alliance = flags.HasFlag(Flag::CanAlliance);
  const bool pincer = flags.HasFlag(Flag::CanPincer);
  // At most one of the three guides shows: with both flags on, the two single guides hide and only
  // the combined one appears.
  ShowGuide(m_AllianceGuide, isDisp && alliance && !pincer);
  ShowGuide(m_PincerGuide, isDisp && pincer && !alliance);
  ShowGuide(m_AllianceAndPincerGuide, isDisp && alliance && pincer);
}

bool BattleTile::HasTargetFieldObject(const IFieldObject* target) const {
  const IFieldObject* own = fieldObject();
  // Units are matched by uid and not by address, so two objects for the same unit count as equal.
  return target && own && own->GetUID() == target->GetUID();
}

bool BattleTile::IsOffered(const SkillTarget& target) const {
  return std::any_of(target.tiles.begin(), target.tiles.end(),
                     [this](const eng::Ref<BattleTile>& tile) { return tile.get() == this; });
}

void BattleTile::OnBeginSkillTarget(const SkillTarget& target) {
  if (m_IsFace) return;
  // Every offered tile of a unit's skill is marked, even one that gets no highlight each frame.
  if ((HasTileRule(target) || !target.isSpell || IsAreaChoice(target)) && IsOffered(target)) {
    // This mark is kept apart from the one-frame requests, so it holds until OnEndSkillTarget
    // without being asked for again.
    if (BattleTileAnimation* anim = animation()) anim->setAnimationFlag(BattleTileAnimationType::SkillTarget, true);
  }
}

void BattleTile::OnSkillTarget(const SkillTarget& target) {
  if (m_IsFace) return;
  // Narrower than the test at the start of the choice: a unit's skill with no Tile rule marks its
  // offered tiles there but stops here, so it never sets SelectTarget.
  if (!(HasTileRule(target) || (target.isSpell && IsAreaChoice(target))) || !IsOffered(target)) return;
  BattleTileAnimation* anim = animation();
  const bool opponent = IsOpponentChoice(target);
  if (target.isDisplayCursor) {
    // Only an empty tile can be chosen with the cursor.
    if (HasFieldObject()) return;
    if (anim) anim->SetAnimation(BattleTileAnimationType::SelectTarget, opponent);
    // Set even when the tile has no animation, because IsSelectTarget reads this flag and not the
    // highlight.
    flags.AddFlag(Flag::SelectTarget);
  } else if (anim) {
    anim->SetAnimation(BattleTileAnimationType::SkillTarget, opponent);
  }
}

void BattleTile::OnEndSkillTarget(const SkillTarget& /*target*/) {
  if (m_IsFace) return;
  // Runs whether or not the tile was offered; clearing a mark that was not set changes nothing.
  if (BattleTileAnimation* anim = animation()) anim->setAnimationFlag(BattleTileAnimationType::SkillTarget, false);
  flags.DelFlag(Flag::SelectTarget);
}

void BattleTile::OnTap(kit::gesture::Gesture* /*gesture*/) { m_OnTap.Invoke(m_MapData); }

void BattleTile::OnTransformStart(kit::gesture::Gesture* gesture) {
  if (IFieldObject* unit = fieldObject()) unit->OnTransformStart(gesture);
}

void BattleTile::OnTransform(kit::gesture::Gesture* gesture) {
  if (IFieldObject* unit = fieldObject()) unit->OnTransform(gesture);
}

void BattleTile::OnTransformComplete(kit::gesture::Gesture* gesture) {
  if (IFieldObject* unit = fieldObject()) unit->OnTransformComplete(gesture);
}

ManagedPrefab<>& BattleTile::premiumTileAsset() {
  // Created on first use, so HasPremiumTileAsset stays false until this is called or a handle is
  // set. After a null handle is set, the next call creates a new one.
  if (!m_PremiumTileAsset) m_PremiumTileAsset = std::make_unique<ManagedPrefab<>>(this, false, m_RericImageAnchor.get());
  return *m_PremiumTileAsset;
}

void BattleTile::SetPremiumTileAsset(std::unique_ptr<ManagedPrefab<>> handle) {
  // The old handle is released before it is replaced; passing null only drops it.
  if (m_PremiumTileAsset) m_PremiumTileAsset->Release();
  m_PremiumTileAsset = std::move(handle);
}

void BattleTile::OnBehaviourDestroy() {
  // Goes through the setter so that the side markers are refreshed for an empty tile as well.
  if (HasFieldObject()) SetFieldObject(nullptr);
  FieldObjectEventHandlerExtension::DetachEventSystem(this);
  UIBaseBehaviour::OnBehaviourDestroy();
  SetPremiumTileAsset(nullptr);
}

}  // namespace Vantor
