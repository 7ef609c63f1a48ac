#include "battle/screen/RericTile.h"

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

ManagedPrefab<>& RericTile::premiumTileAsset() {
  if (!m_PremiumTileAsset) m_PremiumTileAsset = std::make_unique<ManagedPrefab<>>(this, false, &transform());
  return *m_PremiumTileAsset;
}

void RericTile::SetPremiumTileAsset(std::unique_ptr<ManagedPrefab<>> handle) {
  if (m_PremiumTileAsset) m_PremiumTileAsset->Release();
  m_PremiumTileAsset = std::move(handle);
}

void RericTile::OnBehaviourDestroy() {
  if (HasFieldObject()) SetFieldObject(nullptr);
  FieldObjectEventHandlerExtension::DetachEventSystem(this);
  UIBaseBehaviour::OnBehaviourDestroy();
  SetPremiumTileAsset(nullptr);
}

}  // namespace Vantor
