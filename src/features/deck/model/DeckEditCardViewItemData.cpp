/*
 * Holds the value side of a deck editor list entry: building it, copying it onto another entry,
 * printing it and telling whether two entries show the same card.
 */
#include "features/deck/model/DeckEditCardViewItemData.h"

#include <utility>

#include "core/korvet/Format.h"

namespace Vantor {

DeckEditCardViewItemData::DeckEditCardViewItemData(ConstDefines::CardDisplayType size,
                                                   ConstDefines::CardDetailPlace place, State state, int32_t num,
                                                   int32_t settingNum, int32_t sameCardNum,
                                                   std::shared_ptr<DeckCardViewModel> card, int32_t sleeveId,
                                                   bool isBanned, bool isNotOrg)
    : size(size),
      place(place),
      state(state),
      num(num),
      settingNum(settingNum),
      sameCardNum(sameCardNum),
      card(std::move(card)),
      sleeveId(sleeveId),
      isBanned(isBanned),
      isNotOrg(isNotOrg) {}

// The remaining fields keep their in-class defaults, so IsSameCard can match such an entry only
// with one whose place is also HOME.
DeckEditCardViewItemData::DeckEditCardViewItemData(int32_t num, std::shared_ptr<DeckCardViewModel> card)
    : num(num), card(std::move(card)) {}

void DeckEditCardViewItemData::Setup(const DeckEditCardViewItemData& item) {
  size = item.size;
  place = item.place;
  state = item.state;
  num = item.num;
  settingNum = item.settingNum;
  sameCardNum = item.sameCardNum;
  // Shares the model and does not clone it: a later change to that DeckCardViewModel shows in both
  // entries.
  card = item.card;
}

std::string DeckEditCardViewItemData::ToString() const {
  // An entry without a card prints an empty name and sort 0.
  const std::string name = card ? card->GetName().value_or("") : "";
  const int32_t sort = card ? card->GetSortId() : 0;
  return Korvet::Format("[DeckEditCardListScrollViewItemData: card={0}, sort={1}, num={2}, settingNum={3}", name, sort,
                        num, settingNum);
}

bool DeckEditCardViewItemData::IsSameCard(const DeckEditCardViewItemData* a, const DeckEditCardViewItemData* b) {
  if (!a || !b || !a->card || !b->card) return false;
  // Place counts as well: one card id at two different places is two entries.
  return a->place == b->place && a->card->GetId() == b->card->GetId();
}

}  // namespace Vantor
