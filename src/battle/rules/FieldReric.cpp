/*
 * Runs a relic's stay on the field: the marker on its board tile and its hold on a relic slot. A
 * slot and its relic are tied from both ends, by the slot's field object and by param().rericTile,
 * and a change of control has to move both. m_Placed keeps the slot from the set-up, while
 * param().rericTile follows later moves.
 */
#include "battle/rules/FieldReric.h"

#include "assets/PathUtility.h"
#include "battle/flow/BattleController.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/screen/RericTile.h"
#include "core/korvet/Debug.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

ManagedPrefab<>& FieldReric::rericTile() {
  if (!m_RericTile) m_RericTile = std::make_unique<ManagedPrefab<>>(this, false, nullptr);
  return *m_RericTile;
}

void FieldReric::Setup(const FieldPermanentCreateRequest& request, ActorVoiceType summonVoice) {
  FieldPermanent::Setup(request, summonVoice);
  const int32_t imageId = param().card ? param().card->image_id : 0;
  eng::Ref<BattleTile> tile = request.fieldRequest ? request.fieldRequest->battleTile : eng::Ref<BattleTile>();
  // The load can end after the relic is gone, so the callback holds a node reference and checks it
  // instead of capturing this.
  NodeRef<FieldReric> self(this);
  rericTile().LoadAsync(*this, PathUtility::GetRericTile(imageId), [self, tile] {
    FieldReric* relic = self.get();
    if (!relic) return;
    relic->m_MarkerSettled = true;
    eng::SceneObject* marker = relic->marker();
    if (marker && tile) marker->transform().SetPosition(tile->transform().position());
  });
  m_Placed = request.rericTile;
  if (m_Placed) m_Placed->SetFieldObject(this);
}

void FieldReric::ChangeControll(int32_t /*previousId*/, int32_t newId) {
  // The old slot is given up before the search, so it already counts as free when the new one is
  // picked.
  if (RericTile* current = param().rericTile) current->SetFieldObject(nullptr);
  BattleDataManager* data = controller() ? controller()->battleDataManager : nullptr;
  param().isOpponent = data ? !data->IsPlayer(newId) : param().isOpponent;
  BattleScene::Field* field = manager() ? manager()->field() : nullptr;
  RericTile* free = field ? field->FindRericTile(param().isOpponent) : nullptr;
  if (!free) {
    Debug::LogAssertion("コントロール変更空いているレリックタイルがありません");
    param().rericTile = nullptr;
    return;
  }
  free->SetFieldObject(this);
  param().rericTile = free;
  ChangeRericTile(*free, MoveType::Warp);
}

// The marker is waited for only after the unit's own load. A marker load that ended without an
// asset is logged once and then counts as settled, so a missing marker cannot hold the relic up.
bool FieldReric::IsLoadSettled() {
  if (!FieldPermanent::IsLoadSettled()) return false;
  if (m_MarkerSettled || !m_RericTile) return true;
  if (!EndedWithoutAsset(*m_RericTile)) return false;
  Debug::LogErrorFormat("FieldReric: no marker at {0}", m_RericTile->path());
  m_MarkerSettled = true;
  return true;
}

void FieldReric::Discard() {
  if (m_Placed && m_Placed->fieldObject() == this) m_Placed->SetFieldObject(nullptr);
  FieldPermanent::Discard();
}

void FieldReric::KillInGame() {
  if (permanentFlags().HasFlag(PermanentFlag::Kill) || removed()) return;
  if (eng::SceneObject* shown = marker()) shown->SetActive(false);
  RericTile* current = param().rericTile;
  // The current slot is used, not m_Placed, since a change of control may have moved the relic; a
  // slot that now holds another unit is left alone.
  if (current && current->fieldObject() == this) current->SetFieldObject(nullptr);
  FieldPermanent::KillInGame();
  Kill();
}

}  // namespace Vantor
