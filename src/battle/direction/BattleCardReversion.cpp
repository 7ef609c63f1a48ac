/*
 * Brings one side's hand in line with the record in two states. Setup compares by UID, kills what
 * is no longer listed and creates what is missing; ToHand lays the new cards out in a row, waits
 * for their flights and gives them to the hand. Until then the new cards are held in controlls.
 */
#include "battle/direction/BattleCardReversion.h"

#include <algorithm>
#include <utility>

#include "battle/direction/BattleCardActionManager.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleCardSettings.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/dialogs/BattleCardChoice.h"
#include "core/korvet/ext/nsLayoutUtility.h"

namespace Vantor {

BattleCardReversion::BattleCardReversion(IBehaviour* manager, std::shared_ptr<BattleCardReversionData> record)
    : BattleCardGroupAction(manager, record), m_Data(std::move(record)) {
  FixSide(m_Data && m_Data->isOpponent);
}

void BattleCardReversion::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Setup:
      if (s.IsOnEnter()) EnterSetup();
      if (AllSetupDone(controlls)) s.SetState(static_cast<int32_t>(State::ToHand), true);
      return;
    case State::ToHand:
      // With nothing new to fly in, the action ends as soon as this state is entered.
      if (s.IsOnEnter() && !EnterToHand()) {
        Finish();
        return;
      }
      if (!AllSequencesDone(controlls)) return;
      if (BattleHandPresenter* hand = playerPresenter ? playerPresenter->handPresenter.get() : nullptr)
        for (const auto& control : controlls)
          if (BattleCard* card = control->card.get()) hand->Add(*card);
      // The hand has taken the cards over, so the action lets go of its controls before it
      // finishes.
      controlls.clear();
      Finish();
      return;
  }
}

void BattleCardReversion::EnterSetup() {
  BattleHandPresenter* hand = playerPresenter ? playerPresenter->handPresenter.get() : nullptr;
  BattleCardActionManager* owner = manager();
  BattleDataManager* mirror = owner ? owner->dataManager : nullptr;
  // Gives the reference below something to bind to without a copy when there is no data.
  static const std::vector<HandCardData> kNone;
  const std::vector<HandCardData>& records = m_Data ? m_Data->handCards : kNone;
  if (hand)
    for (BattleCard* card : hand->GetCards()) {
      const int32_t uid = card->GetUID();
      // Matching is by UID alone: a hand of 1, 2, 3 against records 2, 3, 4 kills 1 here, and the
      // loop below then creates only 4.
      if (std::none_of(records.begin(), records.end(), [uid](const HandCardData& r) { return r.UID == uid; })) card->Kill();
    }
  for (const HandCardData& record : records) {
    if (hand && hand->Contains(record.UID)) continue;
    auto control = std::make_shared<BattleCardControll>();
    control->data = mirror ? mirror->CreateBattleCardDataByHandCard(record) : nullptr;
    // Open means shown to both or owned by the local player. The flag sets how the card is created
    // here and whether it turns during the flight.
    control->isOpen = record.IsOpened || (mirror && mirror->IsPlayer(record.PlayerId));
    if (control->data) {
      BattleCardCreateRequest request = NewCardRequest(control->data);
      request.isReverse = control->isOpen;
      request.isBackOnly = !control->isOpen;
      control->card = CreateCard(request, uiAnchor());
    }
    // Added even when no card could be made, so the entry still counts as a place in the row.
    controlls.push_back(std::move(control));
  }
}

bool BattleCardReversion::EnterToHand() {
  if (controlls.empty()) return false;
  BattleCard* first = controlls.front()->card.get();
  BattleCardFacade* firstView = first ? first->view() : nullptr;
  // The first card's width stands for the whole row; without a view it is 0.
  const float size = firstView ? firstView->RootSize(BattleCardSettings::Size::handCard).x : 0.0f;
  float start = 0;
  float step = 0;
  Korvet::nsLayoutUtility::CalcLayoutCenter(kSpace, size, width, static_cast<int32_t>(controlls.size()), start, step);
  // The layout is worked out in canvas units but the flight targets are world positions. A step of
  // 150 becomes 1.5, so the third card lands 3.0 to the right of the first.
  start *= kWorldScale;
  step *= kWorldScale;
  eng::Transform* anchor = uiAnchor();
  const eng::Vector3 centre = anchor ? anchor->position() : eng::Vector3{};
  for (size_t i = 0; i < controlls.size(); ++i) {
    const auto& control = controlls[i];
    BattleCard* card = control->card.get();
    if (card) card->flags.AddFlag(BattleCard::Flag::Keep);
    const eng::Vector3 target{centre.x + start + step * static_cast<float>(i), centre.y, centre.z};
    tw::Sequence movement = BattleCardChoice::Fly(*control, target, kFlySeconds);
    BattleCardFacade* view = card ? card->view() : nullptr;
    // Only an open card turns, and the turn is joined to the flight with the same duration so that
    // both end together.
    if (control->isOpen && view)
      movement.Join(BattleCardSettings::DoCardLocalRotate(eng::Ref<eng::Transform>(&view->transform()), eng::Vector3{0, 0, 0},
                                                           kFlySeconds));
    PlayControl(control, std::move(movement));
  }
  return true;
}

}  // namespace Vantor
