/*
 * Alternates between the deck list and the deck editor until the list is left. Each state creates
 * its screen on entry, hands it to m_Screen and then polls Take in every step for the answer. An
 * EditDeck answer carries the mode and deck model over to the editor through the two public
 * fields.
 */
#include "features/deck/DeckEditSequence.h"

#include "core/app/VM.h"
#include "sequence/SequenceManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/decks/DeckListPresenter.h"
#include "features/deck/editor/DeckEditPresenter.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

DeckEditSequence::DeckEditSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
}

void DeckEditSequence::OnUpdateSequence(SubState& state) {
  if (state.IsTerm()) return;
  switch (static_cast<State>(state.GetState())) {
    case State::DeckList: UpdateDeckList(state); break;
    case State::Edit: UpdateEdit(state); break;
  }
}

void DeckEditSequence::UpdateDeckList(SubState& state) {
  if (state.IsOnEnter()) {
    auto* list = dynamic_cast<DeckListPresenter*>(CreateScreen(vm(), UIType::Deck_List));
    m_Screen.Await(list);
    if (list) {
      const auto player = PlayerDataManager::GetPlayerDataSet();
      // Missing player data opens the list with no decks and no cards.
      list->Setup(ConstDefines::DeckSelectPlace::DECK_EDIT, player ? player->GetDeckList() : DeckListPresenter::Decks{},
                  player && player->t_deck_card_list ? *player->t_deck_card_list : DeckListPresenter::Cards{}, std::nullopt);
    }
  }
  const auto answer = m_Screen.Take();
  // No answer yet: the list stays open and is polled again in the next step.
  if (!answer) return;
  // Only EditDeck leads to the editor; any other answer, a null one included, leaves for the Deck
  // sequence.
  if (auto edit = std::dynamic_pointer_cast<UIAnswer::EditDeck>(*answer)) {
    deckEditMode = edit->editMode;
    selectDeckDetailViewModel = edit->viewModel;
    state.SetState(static_cast<int>(State::Edit), true);
    return;
  }
  if (VM* owner = vm(); owner && owner->sequence) {
    SequenceManager& manager = *owner->sequence;
    manager.ChangeSequence(SequenceType::Deck, manager.GetSequenceChangeScreenEffectType(SequenceType::Deck), false);
  }
  state.Term();
}

void DeckEditSequence::UpdateEdit(SubState& state) {
  if (state.IsOnEnter()) {
    auto* editor = dynamic_cast<DeckEditPresenter*>(CreateScreen(vm(), UIType::Deck_Edit));
    m_Screen.Await(editor);
    if (editor) editor->Setup(deckEditMode, selectDeckDetailViewModel);
  }
  // Back to a fresh list from the player data, which holds the saved deck.
  if (m_Screen.Take()) state.SetState(static_cast<int>(State::DeckList), true);
}

}  // namespace Vantor
