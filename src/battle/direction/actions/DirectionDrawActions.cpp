/*
 * Plays the movement of a card that a skill draws or duplicates, then writes its log line. Each
 * OnPlay queues a draw record built by DrawRecord, and the base update waits for it to finish. For
 * cantrips and draws the state picks the line: ToHand names the card in the hand, and other states
 * use the cemetery line of the base class. The opponent's forms reuse the same code and withhold
 * card details through small overrides.
 */
#include "battle/direction/actions/DirectionDrawActions.h"

#include <memory>

#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/FieldObjectProxy.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/Field.h"
#include "battle/screen/BattleUIPresenter.h"
#include "core/app/SharedObject.h"
#include "data/master/ServerConst.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Camera.h"
#include "ui/screens/UICamera.h"

namespace Vantor {

namespace direction_draw_actions {

std::shared_ptr<BattleCardDrawActionData> DrawRecord(int32_t playerId, int32_t uid, DrawState state) {
  auto draw = std::make_shared<BattleCardDrawActionData>();
  draw->playerId = playerId;
  draw->drawUId = uid;
  draw->state = state;
  return draw;
}

}  // namespace direction_draw_actions


void DirectionCantrip::Setup(const DirectionActionManagers& m, const CantripSkillCommand& command) {
  SetupManagers(m, command.playerId);
  record = command;
}

// Built from the hand card with the record's uid. The opponent's override answers null, so
// ToBattleLog must accept a missing card.
std::shared_ptr<const ICard> DirectionCantrip::DrawnCard() const {
  return dataManager ? dataManager->CreateBattleCardDataByHandCardUID(record->uid) : nullptr;
}

void DirectionCantrip::OnPlay() {
  Play(direction_draw_actions::DrawRecord(record->playerId, record->uid, record->state));
  if (record->state == DrawState::ToHand) {
    const std::shared_ptr<const ICard> card = DrawnCard();
    AddLog(record->ToBattleLog(card.get()));
  } else {
    // This branch does not go through DrawnCard, so the opponent's cantrip names a card that went
    // to the cemetery just as the local one does.
    AddHandOverLog(*record);
  }
}

void DirectionDraw::Setup(const DirectionActionManagers& m, FieldObjectProxy* proxy, const DrawSkillCommand& command) {
  SetupManagers(m, command.playerId);
  invoker = proxy;
  record = command;
}

// The position is converted in two stages: from world to screen through the field camera, then
// from screen to a local point of the UI root through the UI camera. If the UI root is missing or
// has no RectTransform, the unconverted screen point is returned, so a value does not guarantee
// local coordinates.
std::optional<eng::Vector2> DirectionDraw::InitPos() const {
  if (!invoker) return std::nullopt;
  BattleScene::Field* field = fieldManager ? fieldManager->field() : nullptr;
  const eng::Camera* fieldCamera = field ? field->GetCamera() : nullptr;
  const eng::Vector2 screen = eng::RectTransformUtility::WorldToScreenPoint(fieldCamera, invoker->GetPosition());
  BattleUIPresenter* ui = managers.uiPresenter;
  auto* rect = ui ? dynamic_cast<eng::RectTransform*>(ui->refTransform()) : nullptr;
  if (!rect) return screen;
  UICamera* uiCamera = SharedObject::uiCamera.get();
  eng::Vector2 local{0, 0};
  eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, uiCamera ? uiCamera->camera() : nullptr,
                                                                local);
  return local;
}

void DirectionDraw::OnPlay() {
  auto draw = direction_draw_actions::DrawRecord(record->playerId, record->uid, record->state);
  draw->from = record->from;
  draw->initPos = InitPos();
  // For the opponent's draw the hand card data is left out of the queued record, and the method
  // ends after Play, before any log line is written.
  if (IsOwnDraw()) draw->handCardData = record->handCardData;
  Play(draw);
  if (!IsOwnDraw()) return;
  if (record->state != DrawState::ToHand) {
    AddHandOverLog(*record);
    return;
  }
  std::shared_ptr<const ICard> card;
  // The record's own hand card data is used only from battle version 2 on, and only if present.
  // Version 2 with data builds the card from it; version 2 without data, or version 1, looks it up
  // by uid. Without a data manager the line is built from a null card.
  if (dataManager && ServerConst::BATTLE_VERSION() > 1 && record->handCardData)
    card = dataManager->CreateBattleCardDataByHandCard(*record->handCardData);
  else if (dataManager)
    card = dataManager->CreateBattleCardDataByHandCardUID(record->uid);
  AddLog(record->ToBattleLog(card.get()));
}

void DirectionDuplicateHand::Setup(const DirectionActionManagers& m, const DuplicateHandSkillCommand& command) {
  SetupManagers(m, command.playerId);
  record = command;
}

// Unlike a cantrip, the line does not depend on the state: the hand card with the record's uid is
// looked up in every case.
void DirectionDuplicateHand::OnPlay() {
  Play(direction_draw_actions::DrawRecord(record->playerId, record->uid, record->state));
  const std::shared_ptr<const ICard> card =
      dataManager ? dataManager->CreateBattleCardDataByHandCardUID(record->uid) : nullptr;
  AddLog(record->ToBattleLog(card.get()));
}

}  // namespace Vantor
