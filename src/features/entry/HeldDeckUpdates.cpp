/*
 * Narrows the hub's two deck events down to one deck id and calls back when that deck disappears
 * or is edited. Both subscriptions are handed to the owner under fixed names. A separate helper
 * collects the player's deck-card rows.
 */
#include "features/entry/HeldDeckUpdates.h"

#include <algorithm>
#include <utility>

#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/tree/NUIBehaviour.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"

namespace Vantor {

void FollowHeldDeck(NUIBehaviour& owner, int64_t deckId, std::function<void()> onGone, std::function<void()> onEdited) {
  VM* vm = owner.vm();
  // Without a VM or hub nothing is subscribed, and neither callback will run.
  if (!vm || !vm->subscription) return;
  owner.Using("DecksUpdate", vm->subscription->OnUpdateDecksAsObservable().Subscribe(
                                 [deckId, onGone = std::move(onGone)](const SubscriptionManager::Decks& decks) {
                                   if (deckId < 1 || !onGone) return;
                                   // With deckId 7, an update listing decks 3 and 9 calls onGone,
                                   // as does an empty list. Null entries are skipped. Each further
                                   // update without the deck calls it again.
                                   const bool kept = std::any_of(decks.begin(), decks.end(), [deckId](const auto& d) {
                                     return d && d->deck && d->deck->id == deckId;
                                   });
                                   if (!kept) onGone();
                                 }));
  owner.Using("DeckUpdate", vm->subscription->OnUpdateDeckAsObservable().Subscribe(
                                [deckId, onEdited = std::move(onEdited)](const SubscriptionManager::Deck& deck) {
                                  if (deckId >= 1 && onEdited && deck && deck->deck && deck->deck->id == deckId)
                                    onEdited();
                                }));
}

std::vector<std::shared_ptr<PlayerData::TDeckCard>> PlayerDeckCardRows() {
  std::vector<std::shared_ptr<PlayerData::TDeckCard>> rows;
  const auto player = PlayerDataManager::PlayerDataSet();
  if (player && player->t_deck_card_list)
    for (const auto& row : *player->t_deck_card_list)
      if (row) rows.push_back(row);
  // The rows are shared pointers to the player's own objects, without the null ones; they aren't
  // deep copies.
  return rows;
}

}  // namespace Vantor
