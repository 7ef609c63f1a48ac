#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/app/ConstDefines.h"
#include "features/deck/model/DeckCardViewModel.h"

namespace Vantor {

// One card of the deck editor's lists (the deck side or the card list) and of the owned-card browser.
class DeckEditCardViewItemData {
 public:
  // A display request of the entry.
  enum class State : int32_t { None = 0, SelectOn = 1, SelectOff = 2, CardIn = 3, CardOut = 4 };

  DeckEditCardViewItemData(ConstDefines::CardDisplayType size, ConstDefines::CardDetailPlace place, State state,
                           int32_t num, int32_t settingNum, int32_t sameCardNum,
                           std::shared_ptr<DeckCardViewModel> card, int32_t sleeveId, bool isBanned, bool isNotOrg);
  DeckEditCardViewItemData(int32_t num, std::shared_ptr<DeckCardViewModel> card);

  // Takes the other entry's card and counts; keeps its own sleeve, banned and faction marks.
  void Setup(const DeckEditCardViewItemData& item);
  // "[DeckEditCardListScrollViewItemData: card={0}, sort={1}, num={2}, settingNum={3}"
  std::string ToString() const;
  // The same place and the same card id; false when either entry or card is missing.
  static bool IsSameCard(const DeckEditCardViewItemData* a, const DeckEditCardViewItemData* b);

  ConstDefines::CardDisplayType size = ConstDefines::CardDisplayType::Type_01;
  ConstDefines::CardDetailPlace place = ConstDefines::CardDetailPlace::HOME;
  State state = State::None;
  int32_t num = 0;          // deck side: copies in the deck; card list: copies owned
  int32_t settingNum = 0;   // copies of this card id in the deck
  int32_t sameCardNum = 0;  // copies in the deck of every card with its basic card id
  std::shared_ptr<DeckCardViewModel> card;
  int32_t sleeveId = 0;
  bool isBanned = false;
  bool isNotOrg = false;
};

}  // namespace Vantor
