/*
 * Takes the opening hand through four states: make the cards, deal them into a row, wait for the
 * dialog, then return the changed ones. Most states do their work once on entry and then poll,
 * moving on within the same update when nothing is left to wait for. controlls holds the whole
 * hand and changeCards the part the dialog answered. Cancel can break off any state before the
 * return.
 */
#include "battle/direction/BattleCardMulliganAction.h"

#include <utility>

#include "battle/direction/BattleCardActionManager.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleRequests.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/BattleUIView.h"
#include "battle/screen/dialogs/BattleMulliganPresenter.h"

namespace Vantor {

BattleCardMulliganAction::BattleCardMulliganAction(IBehaviour* manager,
                                                   std::shared_ptr<BattleCardMulliganActionData> record)
    : BattleCardGroupAction(manager, record), m_Data(std::move(record)) {
  FixSide(false);
}

BattleMulliganPresenter* BattleCardMulliganAction::mulliganPresenter() const {
  return dynamic_cast<BattleMulliganPresenter*>(dialog());
}

void BattleCardMulliganAction::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Setup:
      if (s.IsOnEnter()) EnterSetup();
      if (AllSetupDone(controlls)) s.SetState(static_cast<int32_t>(State::DrawCards), true);
      return;
    case State::DrawCards:
      if (s.IsOnEnter()) EnterDrawCards();
      if (AllSequencesDone(controlls)) s.SetState(static_cast<int32_t>(State::SelectMulliganCards), true);
      return;
    case State::SelectMulliganCards: {
      // Nothing is polled here: the dialog's listeners or Cancel move the action out of this
      // state.
      if (!s.IsOnEnter()) return;
      BattleUIPresenter* ui = uiPresenter();
      BattleUIView* screen = ui ? ui->view() : nullptr;
      // When the dialog cannot be opened, OpenDialog has already switched to ReturnToDeck before
      // returning null, so the state must not be set again below. changeCards is then empty and
      // the request asks to change no card.
      auto* opened = dynamic_cast<BattleMulliganPresenter*>(OpenDialog(
          UIType::Battle_Mulligan, screen ? screen->m_MulliganAnchor.get() : nullptr, static_cast<int32_t>(State::ReturnToDeck)));
      BattleCardActionManager* owner = manager();
      if (opened) opened->Setup(owner, uiAnchor(), controlls, owner && owner->dataManager && owner->dataManager->IsPlayerActive());
      return;
    }
    case State::ReturnToDeck:
      if (s.IsOnEnter()) EnterReturnToDeck();
      // True at once when no card was changed, so the action then finishes in the update that
      // entered this state.
      if (!AllSequencesDone(changeCards)) return;
      // Only the returned cards are killed; the kept ones live on in the hand.
      KillCards(changeCards);
      Finish();
      return;
  }
}

void BattleCardMulliganAction::EnterSetup() {
  BattleCardActionManager* owner = manager();
  BattleDataManager* mirror = owner ? owner->dataManager : nullptr;
  eng::Transform* deck = playerPresenter ? playerPresenter->GetDeckViewAnchor() : nullptr;
  if (!m_Data) return;
  for (const HandCardData& record : m_Data->handCards) {
    auto control = std::make_shared<BattleCardControll>();
    control->data = mirror ? mirror->CreateBattleCardDataByHandCard(record) : nullptr;
    if (control->data) {
      BattleCardCreateRequest request = NewCardRequest(control->data);
      request.isReverse = true;
      control->card = CreateCard(request, deck);
    }
    // Added even without data or a card, so each card's place in the row matches its place in the
    // record.
    controlls.push_back(std::move(control));
  }
}

void BattleCardMulliganAction::EnterDrawCards() {
  for (size_t i = 0; i < controlls.size(); ++i) {
    const float index = static_cast<float>(i);
    // The second card sits at the centre: three cards end at X -390, 0 and 390 and start after 0,
    // 0.2 and 0.4 seconds. A fourth would go to 780, so the row is centred for three cards only.
    PlayControl(controlls[i], DoDrawSequence(controlls[i]->card.get(), cardOffset * index - cardOffset, kDealInterval * index));
  }
}

void BattleCardMulliganAction::EnterReturnToDeck() {
  BattleHandPresenter* hand = playerPresenter ? playerPresenter->handPresenter.get() : nullptr;
  for (const auto& control : controlls) {
    BattleCard* card = control->card.get();
    // The hand takes cards by their Keep flag, while the flight back goes by changeCards, so the
    // dialog has to leave the two in agreement.
    if (card && hand && card->flags.HasFlag(BattleCard::Flag::Keep)) hand->Add(*card);
  }
  for (size_t i = 0; i < changeCards.size(); ++i)
    if (changeCards[i])
      PlayControl(changeCards[i], DoReturnToDeck(changeCards[i]->card.get(), kDealInterval * static_cast<float>(i)));
  // Sent as the flight starts, without waiting for it to end. It reads the uids from the card
  // objects, so it has to come before KillCards.
  SendMulligan();
}

void BattleCardMulliganAction::SendMulligan() const {
  BattleMessageManager* connection = Connection();
  if (!connection) return;
  RequestMulligan request;
  // An empty list, not a missing one, tells that every card was kept.
  request.Uids.emplace();
  for (const auto& control : changeCards)
    if (BattleCard* card = control ? control->card.get() : nullptr) request.Uids->push_back(card->GetUID());
  connection->Send(RequestMessage::Create(MessageHandlerID::Mulligan), request);
}

tw::Sequence BattleCardMulliganAction::DoDrawSequence(BattleCard* card, float offsetX, float interval) {
  if (card) MoveView(*card, uiAnchor());
  BattleCardActionSequenceModel model;
  model.startWait = interval;
  // Only the wait and the final X differ from card to card; the model sets nothing else for the
  // asset.
  model.SetEndValue(BattleCardActionParamType::PositionX, offsetX);
  return DoCardSequence(card, AssetPath("BattleCardMulliganDrawActionDataAsset", false), &model);
}

tw::Sequence BattleCardMulliganAction::DoReturnToDeck(BattleCard* card, float interval) {
  BattleCardActionSequenceModel model;
  model.startWait = interval;
  if (card) {
    // Starts from where the card stands and how large it is at this moment, so the flight begins
    // without a jump after the dialog.
    SetStartPosition(model, *card);
    SetStartScale(model, *card);
  }
  return DoCardSequence(card, AssetPath("BattleCardMulliganReturnActionDataAsset", false), &model);
}

bool BattleCardMulliganAction::Cancel() {
  // From this state on the choice goes to the server, so there is nothing left to call off.
  if (state().IsState(static_cast<int32_t>(State::ReturnToDeck))) return false;
  // Comes first, as it also silences the listeners. Otherwise the dialog's death would lead to
  // ReturnToDeck and send a mulligan.
  CloseDialogNow();
  for (const auto& control : controlls) {
    if (!control) continue;
    if (control->sequence.IsActive()) control->sequence.Kill(false);
    control->sequence = tw::Sequence();
  }
  // Drops only the pairs. KillCards is not called, which is what leaves the card objects in place.
  controlls.clear();
  changeCards.clear();
  Finish();
  return true;
}

}  // namespace Vantor
