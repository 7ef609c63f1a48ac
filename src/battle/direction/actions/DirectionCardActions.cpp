/*
 * Plays results that concern cards already known by uid or card id, and writes their battle log
 * lines. Bounce and hand destruction queue one card action and rely on the base class to wait for
 * it. The counter replaces that update with three child steps, because its card must first be
 * created and set up. The hand reveal queues no card action; it changes the cards directly and
 * completes on a later update. Setup must come before the first update, as the record is
 * dereferenced without a check.
 */
#include "battle/direction/actions/DirectionCardActions.h"

#include <memory>

#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardActionManager.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleCardManager.h"
#include "battle/screen/BattleCardSettings.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tween/Tween.h"

namespace Vantor {

namespace direction_card_actions {

// Answers null when no master data set is available; the callers pass that null on to
// CreateBattleCardData.
std::shared_ptr<MasterData::MCard> MasterCard(int32_t cardId) {
  const auto master = MasterDataManager::MasterDataSet();
  return master ? master->GetCard(cardId) : nullptr;
}

// The sleeve falls back to 0 when there is no data manager or the room has no such player.
int32_t SleeveOf(const BattleDataManager* data, bool opponent) {
  const std::optional<Player> room = !data ? std::nullopt : opponent ? data->GetRoomOpponentPlayer() : data->GetRoomPlayer();
  return room ? room->SleeveId : 0;
}

}  // namespace direction_card_actions

namespace dca = direction_card_actions;

void DirectionBounce::Setup(const DirectionActionManagers& m, int32_t unitPlayerId, const BounceSkillCommand& command) {
  SetupManagers(m, unitPlayerId);
  record = command;
}

void DirectionBounce::OnPlay() {
  // The unit is searched again by uid because it can have left since the action was created.
  // Returning here queues nothing, and the base update still completes the action once the card
  // actions are done.
  FieldPermanent* unit = fieldManager ? fieldManager->FindFieldByUID(record->uid) : nullptr;
  if (!unit) return;
  const int32_t unitPlayerId = unit->GetPlayerID();
  // A record without a player id goes to the side of the unit's owner.
  const int32_t playerId = record->playerId != 0 ? record->playerId : unitPlayerId;
  auto bounce = std::make_shared<BattleCardBounceActionData>();
  bounce->uid = record->uid;
  // The card's side and the log line may use different players. With a unit of player 7 and a
  // record id of 0, both use 7; with a record id of 3, the side is that of player 3 while the log
  // line still carries 7.
  bounce->isOpponent = !managers.IsLocal(playerId);
  bounce->state = record->state;
  Play(bounce);
  BattleLog log(BattleLogType::Sub_Bounce, unitPlayerId, unit->GetCardID(), 0);
  log.MessageList.push_back(unit->GetName());
  AddLog(std::move(log));
}

void DirectionHandDestroy::Setup(const DirectionActionManagers& m, const HandDestroySkillCommand& command) {
  SetupManagers(m, command.playerId);
  record = command;
}

void DirectionHandDestroy::OnPlay() {
  auto destroy = std::make_shared<BattleCardDestroyActionData>();
  destroy->playerId = record->playerId;
  destroy->uid = record->uid;
  destroy->cardId = record->cardId;
  Play(destroy);
  // The log line needs a card with the destroyed card's own uid, so one is built from the master
  // card. The shared pointer keeps it alive while ToBattleLog reads the raw pointer, which is null
  // without a data manager.
  const std::shared_ptr<BattleCardData> card =
      dataManager ? dataManager->CreateBattleCardData(dca::MasterCard(record->cardId), record->uid) : nullptr;
  AddLog(record->ToBattleLog(card.get()));
}

void DirectionInvalidation::Setup(const DirectionActionManagers& m, const InvalidationSkillCommand& command) {
  SetupManagers(m, command.pid);
  record = command;
}

void DirectionInvalidation::OnUpdateState() {
  SubState& s = state();
  if (!s.IsState(static_cast<int32_t>(DirectionAction::State::WaitPlay))) return;
  if (s.IsOnEnter()) CreateCounteredCard();
  // The child state splits WaitPlay into steps: 0 waits until the created card is set up, 1 starts
  // the fade and the destruction, 2 waits for the card actions. Each update handles one step, so
  // completion takes at least three updates. If no card could be created, step 0 passes at once
  // and the destruction is still queued.
  SubState& step = s.GetChild();
  switch (step.GetState()) {
    case 0:
      if (!card || card->IsSetupDone()) step.SetState(1, true);
      return;
    case 1:
      if (step.IsOnEnter()) ShowAndDestroy();
      step.SetState(2, true);
      return;
    case 2:
      if (IsPlayDone()) Complete();
      return;
    default:
      return;
  }
}

void DirectionInvalidation::CreateCounteredCard() {
  // The record's uid must be 0, meaning that no existing card is being countered. The card shown
  // is built from `cid` and `cuid` instead.
  Debug::Assert(record->uid == 0, "カウンター:存在しているカードに対して行なっている");
  const std::shared_ptr<MasterData::MCard> master = dca::MasterCard(record->cid);
  std::shared_ptr<BattleCardData> data = dataManager ? dataManager->CreateBattleCardData(master, record->cuid) : nullptr;
  const bool opponent = !managers.IsLocal(record->pid);
  // The card shows in the sleeve of the other side than the countered player's.
  const int32_t sleeveId = dca::SleeveOf(dataManager, !opponent);
  BattleCardManager* cards = cardActionManager ? cardActionManager->cardManager : nullptr;
  BattleUIPresenter* ui = managers.uiPresenter;
  // Without card data or a card manager `card` stays empty, which step 0 accepts, and the log line
  // below is written either way.
  if (data && cards) {
    BattleCardCreateRequest request;
    request.battleCardData = data;
    request.isOpponent = opponent;
    request.cardViewModel.card = data;
    request.cardViewModel.size = BattleCardSettings::Size::handCard;
    request.cardViewModel.sleeveId = sleeveId;
    request.sleeveId = sleeveId;
    card = cards->Create(request, ui ? ui->uiAnchor : nullptr);
  }
  AddLog(record->ToBattleLog(master.get(), data.get()));
}

void DirectionInvalidation::ShowAndDestroy() {
  if (BattleCardFacade* view = card ? card->view() : nullptr)
    if (eng::ui::CanvasGroup* group = view->canvasGroup()) {
      // Alpha is set to 0 first so that the tween has a range to run through, from 0 to 1 in 0.3
      // seconds. Both functions test their reference on each call, because the destruction queued
      // below can overlap the fade. Nothing waits for the tween: step 2 looks only at the card
      // actions.
      group->alpha = 0;
      eng::Ref<eng::ui::CanvasGroup> target(group);
      tw::To<float>([target] { return target ? target->alpha : 1.0f; },
                    [target](float value) {
                      if (target) target->alpha = value;
                    },
                    1.0f, kFadeSeconds)
          .Play();
    }
  auto destroy = std::make_shared<BattleCardDestroyActionData>();
  destroy->playerId = record->pid;
  destroy->cardId = record->cid;
  destroy->uid = record->cuid;
  destroy->isCounter = true;
  Play(destroy);
}

void DirectionRevealHand::Setup(const DirectionActionManagers& m, const RevealHandSkillCommand& command) {
  SetupManagers(m, command.playerId);
  record = command;
}

// This State replaces the base class's, and its WaitPlay has the same value 0. The reveal happens
// on entering, and WaitOpen then completes without asking IsPlayDone, since no card action was
// started.
void DirectionRevealHand::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::WaitPlay:
      if (!s.IsOnEnter()) return;
      Reveal();
      s.SetState(static_cast<int32_t>(State::WaitOpen));
      return;
    case State::WaitOpen:
      Complete();
      return;
  }
}

void DirectionRevealHand::Reveal() {
  // The hand is the opponent presenter's whatever the record's player id is; that id picks the
  // player named in the log line.
  BattlePlayerPresenter* side = managers.opponentPresenter;
  BattleHandPresenter* hand = side ? side->handPresenter.get() : nullptr;
  if (record->handCards)
    for (const RevealHandSkillCommand::HandCard& shown : *record->handCards) {
      BattleCard* found = hand ? hand->Find(shown.uid) : nullptr;
      // One missing card does not stop the reveal: it is logged and the rest are still shown.
      // Without a hand presenter every listed card ends here.
      if (!found) {
        Debug::LogError(Korvet::Format("公開するカードが見つかりませんでした CardUID:{0} CardID:{1}", shown.uid, shown.cardId));
        continue;
      }
      // The face keeps the uid of the card found in the hand and takes the card id and cost from
      // the record.
      std::shared_ptr<BattleCardData> data =
          dataManager ? dataManager->CreateBattleCardData(dca::MasterCard(shown.cardId), found->GetUID(), shown.cost) : nullptr;
      if (!data) continue;
      CardViewModel face;
      face.card = data;
      face.size = BattleCardSettings::Size::handCard;
      found->SetupFront(face, false);
      const std::shared_ptr<BattleCardData>& current = found->GetBattleCardData();
      // Only a card whose identity is still unknown, with no data or a basic card id of 0, takes
      // over the revealed data and loses its Hide flag. A card already known keeps its own data
      // and gets just the new front.
      if (!current || current->GetBasicCardId() == 0) {
        found->UpdateBattleCardData(data);
        found->flags.DelFlag(BattleCard::Flag::Hide);
      }
    }
  if (dataManager) AddLog(record->ToBattleLog(dataManager->GetPlayerByID(record->playerId)));
}

}  // namespace Vantor
