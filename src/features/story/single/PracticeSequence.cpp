/*
 * Runs the practice flow as two states that share one screen answer and the chosen deck. Each
 * state creates its screen on enter, then polls for the answer on every update and stays put until
 * one arrives. A chosen deck leads on to the opponent select, whose answer leads back to the deck
 * list; an answer without a deck ends the sequence.
 */
#include "features/story/single/PracticeSequence.h"

#include "core/app/ConstDefines.h"
#include "core/app/VM.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/decks/DeckListPresenter.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "features/story/single/PracticeSelectPresenter.h"
#include "features/story/single/SingleSequenceCache.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

namespace {

// Built from the header's flags but cast for the footer as well, so both enumerations must give
// Disable and Immediate the same bits.
constexpr uint32_t kBarsHidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);

}  // namespace

PracticeSequence::PracticeSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  UpdateHeader(static_cast<HeaderFlag>(kBarsHidden));
  UpdateFooter(static_cast<FooterFlag>(kBarsHidden));
}

void PracticeSequence::OnUpdateSequence(SubState& state) {
  if (state.IsTerm()) return;
  switch (static_cast<State>(state.GetState())) {
    case State::DeckList: UpdateDeckList(state); break;
    case State::OpponentSelect: UpdateOpponentSelect(state); break;
  }
}

void PracticeSequence::UpdateDeckList(SubState& state) {
  if (state.IsOnEnter()) {
    IUIPresenter* screen = CreateScreen(vm(), UIType::Deck_List);
    m_Screen.Await(screen);
    if (auto* list = dynamic_cast<DeckListPresenter*>(screen)) {
      const auto player = PlayerDataManager::GetPlayerDataSet();
      // Missing player data gives the list empty decks and cards instead of leaving it without
      // Setup.
      list->Setup(ConstDefines::DeckSelectPlace::PRACTICE, player ? player->GetDeckList() : DeckListPresenter::Decks{},
                  player && player->t_deck_card_list ? *player->t_deck_card_list : DeckListPresenter::Cards{},
                  std::nullopt);
    }
  }
  const std::optional<UIAnswerPtr> answer = m_Screen.Take();
  if (!answer) return;
  // The cast gives null for an empty answer or one of another type, so both count as leaving, as
  // does a selection without a view model or deck.
  const auto chosen = std::dynamic_pointer_cast<UIAnswer::SelectDeck>(*answer);
  if (chosen && chosen->viewModel && chosen->viewModel->deck) {
    useDeck = chosen->viewModel->deck;
    state.SetState(static_cast<int>(State::OpponentSelect), true);
    return;
  }
  BackToSingle(vm());
  state.Term();
}

void PracticeSequence::UpdateOpponentSelect(SubState& state) {
  if (state.IsOnEnter()) {
    IUIPresenter* screen = CreateScreen(vm(), UIType::Practice_Select);
    m_Screen.Await(screen);
    if (auto* select = dynamic_cast<UI::PracticeSelectPresenter*>(screen)) select->Setup(useDeck);
  }
  // The content of the answer is not looked at. The deck list's enter step then builds a new
  // screen, and useDeck keeps the last choice until another deck replaces it.
  if (m_Screen.Take()) state.SetState(static_cast<int>(State::DeckList), true);
}

}  // namespace Vantor
