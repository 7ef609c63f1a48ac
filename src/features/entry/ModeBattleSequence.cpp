/*
 * Lets the player choose a deck and then starts matching for the battle type given at
 * construction. The first update opens the deck list, and later updates poll its answer. A chosen
 * deck is saved as the player's selection and stored with the battle type in the cache, then the
 * sequence changes to BattleMatch; any other answer leads back to the multiplayer menu.
 */
#include "features/entry/ModeBattleSequence.h"

#include "battle/flow/BattleMatchCache.h"
#include "battle/rules/BattleTypeSettingUtility.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "sequence/SequenceManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "features/deck/decks/DeckListPresenter.h"
#include "features/entry/LobbyCache.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

ModeBattleSequence::ModeBattleSequence(IBehaviour* parent, eng::Transform* transform, ConstDefines::DeckSelectPlace place,
                                       BattleConstDefines::BattleType battleType)
    : SequenceBase(parent, transform), m_Place(place), m_BattleType(battleType) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
}

void ModeBattleSequence::OnUpdateSequence(SubState& state) {
  // State 0 is the only one in use, and a finished sequence does nothing more.
  if (state.IsTerm() || !state.IsState(0)) return;
  VM* owner = vm();
  if (state.IsOnEnter()) {
    IUIPresenter* screen = CreateScreen(owner, UIType::Deck_List);
    // Waiting starts before the list is filled, and also when the screen is of another type.
    m_DeckList.Await(screen);
    if (auto* list = dynamic_cast<DeckListPresenter*>(screen)) {
      // Without player data the list opens with no decks and no cards.
      const auto player = PlayerDataManager::GetPlayerDataSet();
      list->Setup(m_Place, player ? player->GetDeckList() : DeckListPresenter::Decks{},
                  player && player->t_deck_card_list ? *player->t_deck_card_list : DeckListPresenter::Cards{}, std::nullopt);
    }
  }
  const std::optional<UIAnswerPtr> answer = m_DeckList.Take();
  if (!answer) return;
  const auto chosen = std::dynamic_pointer_cast<UIAnswer::SelectDeck>(*answer);
  // Each pointer on the way to the deck is checked, since useDeck is dereferenced below.
  if (!chosen || !chosen->viewModel || !chosen->viewModel->deck) {
    ChangeSequenceWithItsEffect(owner, SequenceType::Multi, false);
    state.Term();
    return;
  }
  useDeck = chosen->viewModel->deck;
  if (const auto player = PlayerDataManager::GetPlayerDataSet()) player->SetSelDeckId(useDeck->id);
  // The match entry must be in the cache before the sequence changes, because BattleMatch is what
  // it is meant for.
  if (owner && owner->cache) {
    auto entry = std::make_shared<BattleMatchCache>();
    entry->battleType = m_BattleType;
    entry->deckId = useDeck->id;
    owner->cache->Set(CacheKey::BattleMatch, entry);
  }
  if (SequenceManager* manager = owner ? owner->sequence.get() : nullptr)
    manager->ChangeSequence(SequenceType::BattleMatch, BattleTypeSettingUtility::GetSetting(m_BattleType).screenEffectType,
                            false);
  state.Term();
}

}  // namespace Vantor
