#include "battle/rules/FieldReric.h"

#include "battle/flow/BattleController.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/screen/RericTile.h"
#include "core/korvet/Debug.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

void FieldReric::Setup(const FieldPermanentCreateRequest& request, ActorVoiceType summonVoice) {
  FieldPermanent::Setup(request, summonVoice);
  m_Placed = request.rericTile;
  if (m_Placed) m_Placed->SetFieldObject(this);
}

void FieldReric::ChangeControll(int32_t /*previousId*/, int32_t newId) {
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
  param().initPosition = free->transform().position();
  free->SetFieldObject(this);
  param().rericTile = free;
  ChangeState(FieldPermanentState::Warp);
}

void FieldReric::Discard() {
  if (m_Placed && m_Placed->fieldObject() == this) m_Placed->SetFieldObject(nullptr);
  FieldPermanent::Discard();
}

void FieldReric::KillInGame() {
  if (permanentFlags().HasFlag(PermanentFlag::Kill) || removed()) return;
  RericTile* current = param().rericTile;
  if (current && current->fieldObject() == this) current->SetFieldObject(nullptr);
  FieldPermanent::KillInGame();
  Kill();
}

}  // namespace Vantor
