/*
 * Creates card objects and keeps them in a map by uid: Create stores each one after its Setup,
 * FindCard looks it up, and Remove erases the entry when it is the card's own or empty.
 */
#include "battle/screen/BattleCardManager.h"

#include "battle/rules/BattleCard.h"
#include "core/korvet/Debug.h"

namespace Vantor {

BattleCard* BattleCardManager::Create(const BattleCardCreateRequest& request, eng::Transform* parent) {
  NodeRef<BattleCard> card = MakeNode<BattleCard>(*this, parent);
  card->Setup(request);
  // Read only after Setup, which gives the card its data.
  const int32_t uid = card->GetUID();
  if (auto it = m_Cards.find(uid); it != m_Cards.end() && it->second)
    Debug::LogErrorFormat("カードが重複していますUID:{0} Name:{1}", uid, card->GetName());
  m_Cards[uid] = card;
  return card.get();
}

BattleCard* BattleCardManager::FindCard(int32_t uid) const {
  auto it = m_Cards.find(uid);
  return it == m_Cards.end() ? nullptr : it->second.get();
}

void BattleCardManager::Remove(const BattleCard& card) {
  auto it = m_Cards.find(card.GetUID());
  // After a duplicate took the slot, the earlier object's death must not orphan the live one.
  if (it != m_Cards.end() && (it->second.get() == &card || !it->second)) m_Cards.erase(it);
}

}  // namespace Vantor
