/*
 * Keeps the chosen values of a card filter, one list per category, and picks the cards that
 * satisfy them. FilterCardList is the way in: it drops entries that cannot be shown, then applies
 * the category lists through Matches and the words of the search text through MatchesWord. An
 * empty list sets no limit, values within a list are alternatives, and the categories must hold
 * together. Whether a category is displayed affects resetting, but not which cards pass. A
 * checksum over the choices lets two filter states be compared.
 */
#include "features/deck/card/DeckCardFilterViewModel.h"

#include <algorithm>

#include "cards/ICardExtension.h"
#include "core/korvet/ext/nsUtilityFile.h"
#include "data/master/CardCatalogue.h"
#include "data/master/MCardSkill.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/MasterText.h"
#include "data/player/PlayerDataManager.h"

namespace Vantor {

namespace {

bool Holds(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Lowest byte first whatever the machine's own byte order: 0x01020304 is stored as 04 03 02 01.
void PutWord(std::vector<uint8_t>& bytes, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The length in front keeps neighbouring lists apart. {1} followed by {} gives the words 1, 1, 0,
// while {} followed by {1} gives 0, 1, 1; without lengths both would be a single 1.
void PutList(std::vector<uint8_t>& bytes, const std::vector<int32_t>& list) {
  PutWord(bytes, static_cast<uint32_t>(list.size()));
  for (int32_t v : list) PutWord(bytes, static_cast<uint32_t>(v));
}

}  // namespace

// Expansions with equal sort values keep their master data order. The result is empty while there
// is no master data.
std::vector<std::shared_ptr<MasterData::MExpansion>> DeckCardFilterViewModel::SortedExpansions() {
  std::vector<std::shared_ptr<MasterData::MExpansion>> sorted;
  if (auto master = MasterDataManager::MasterDataSet()) {
    for (const auto& expansion : master->GetExpansionList())
      if (expansion) sorted.push_back(expansion);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
  }
  return sorted;
}

// The expansions are taken once, at construction; the model does not refresh them itself if master
// data arrives later.
DeckCardFilterViewModel::DeckCardFilterViewModel() {
  expansionList = SortedExpansions();
  for (CardFilterType type : kCategories) filterDispType[type] = true;
}

std::vector<int32_t>& DeckCardFilterViewModel::FilterList(CardFilterType type) {
  // The cast is sound because this overload runs only on a non-const model, so the list it refers
  // to is not const either.
  return const_cast<std::vector<int32_t>&>(static_cast<const DeckCardFilterViewModel&>(*this).FilterList(type));
}

const std::vector<int32_t>& DeckCardFilterViewModel::FilterList(CardFilterType type) const {
  switch (type) {
    case CardFilterType::CardPack: return cardPackFilterList;
    case CardFilterType::Influence: return influenceFilterList;
    case CardFilterType::CardType: return cardTypeFilterList;
    case CardFilterType::Reality: return rarityFilterList;
    case CardFilterType::ManaCost: return manaCostFilterList;
    case CardFilterType::Sign: break;
  }
  return signTypeFilterList;
}

// A category without an entry counts as hidden.
bool DeckCardFilterViewModel::IsDisp(CardFilterType type) const {
  auto it = filterDispType.find(type);
  return it != filterDispType.end() && it->second;
}

// The printed-cost choice does not count by itself, since it only changes how a chosen mana cost
// is compared.
bool DeckCardFilterViewModel::IsEnable(bool checkHidden) const {
  for (CardFilterType type : kCategories)
    if (!FilterList(type).empty() && (checkHidden || IsDisp(type))) return true;
  return false;
}

// Replaces the influence choice rather than adding to it. A deck that has none of the listed
// values leaves the list empty, which lets every influence through.
void DeckCardFilterViewModel::SetDeckOrgFilter(const DeckOrgData& deckOrg) {
  influenceFilterList.clear();
  for (int32_t org : INFLUENCE_FILTER)
    if (deckOrg.HasOrg(static_cast<Org>(org))) influenceFilterList.push_back(org);
}

// Unless forced, hidden categories keep their choices. The printed-cost flag goes with the mana
// costs, so it survives when they are skipped. Display flags are left as they are.
void DeckCardFilterViewModel::Reset(bool force) {
  for (CardFilterType type : kCategories) {
    if (!force && !IsDisp(type)) continue;
    FilterList(type).clear();
    if (type == CardFilterType::ManaCost) isOriginCost = false;
  }
}

// Filled by position, so the order must match the fields of the struct. Display flags and
// expansions are left out and so do not affect the checksum.
DeckCardFilterViewModel::DeckCardFilterViewModelSerializable DeckCardFilterViewModel::Snapshot() const {
  return {cardPackFilterList, influenceFilterList, cardTypeFilterList, rarityFilterList,
          manaCostFilterList, signTypeFilterList,  isOriginCost};
}

// Depends on the order within a list: {1, 2} and {2, 1} accept the same cards but feed different
// bytes.
uint32_t DeckCardFilterViewModel::CalcCRC() const {
  const DeckCardFilterViewModelSerializable s = Snapshot();
  std::vector<uint8_t> bytes;
  for (const auto* list : {&s.cardPackFilters, &s.influenceFilters, &s.cardTypeFilters, &s.rarityFilters,
                           &s.manaCostFilters, &s.signTypeFilters})
    PutList(bytes, *list);
  bytes.push_back(s.isOriginCost ? 1 : 0);
  return Korvet::Crc32(bytes, 0);
}

// Splits at the ASCII space and at the three-byte ideographic space; other white space stays part
// of a word. Repeated, leading and trailing spaces yield no empty words, so "a  b" gives "a" and
// "b".
std::vector<std::string> DeckCardFilterViewModel::SplitWords(std::string_view searchText) {
  static constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
  std::vector<std::string> words;
  std::string word;
  for (size_t i = 0; i < searchText.size();) {
    if (searchText[i] == ' ') {
      ++i;
    } else if (searchText.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
      i += kIdeographicSpace.size();
    } else {
      word.push_back(searchText[i++]);
      continue;
    }
    if (!word.empty()) words.push_back(std::move(word));
    // A moved-from string has no guaranteed content, so it is emptied before the next word is
    // collected.
    word.clear();
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// One hit in one field is enough. The name is tested first because it needs no master data;
// without master data it is the only field searched.
bool DeckCardFilterViewModel::MatchesWord(const ICard& card, std::string_view word) {
  using MasterData::NonEmptyTextContains;
  if (NonEmptyTextContains(card.GetName(), word)) return true;
  auto master = MasterDataManager::MasterDataSet();
  if (!master) return false;
  if (const auto& tribes = card.GetTribes())
    for (int32_t id : *tribes)
      if (auto tribe = master->GetTribe(id); tribe && NonEmptyTextContains(tribe->name, word)) return true;
  for (int32_t id : ICardExtension::GetSkills(card)) {
    auto skill = master->GetCardSkill(id);
    // Hidden skills are passed over, so a search does not bring up a card for text in them.
    if (skill && !skill->hidden && (skill->ContainsName(word) || skill->ContainsDescription(word))) return true;
  }
  if (auto illustrator = master->GetIllustrator(card.GetIllustratorId()))
    if (NonEmptyTextContains(illustrator->name, word) || NonEmptyTextContains(illustrator->name_en, word)) return true;
  if (auto actor = master->GetVoiceActor(card.GetVoiceActorId()))
    if (NonEmptyTextContains(actor->name, word)) return true;
  return false;
}

// Follows item.card and its mcard without a test; FilterCardList has already dropped items that
// lack either.
bool DeckCardFilterViewModel::Matches(const DeckEditCardViewItemData& item) const {
  const DeckCardViewModel& card = *item.card;
  const MasterData::MCard& mcard = *card.mcard;
  if (!cardPackFilterList.empty() && !Holds(cardPackFilterList, mcard.expansion)) return false;
  if (!influenceFilterList.empty() && !Holds(influenceFilterList, mcard.org)) return false;
  if (!cardTypeFilterList.empty() && !Holds(cardTypeFilterList, mcard.card_type)) return false;
  if (!rarityFilterList.empty() && !Holds(rarityFilterList, mcard.rare)) return false;
  if (!signTypeFilterList.empty() && !Holds(signTypeFilterList, mcard.signed_id)) return false;
  if (!manaCostFilterList.empty()) {
    // The printed cost counts only where that choice is both offered and ticked. Costs above
    // CHECK_MANA_COST_OVER are compared as that value, so its one list entry also covers all
    // higher costs.
    const int32_t cost = isDispOriginCostToggle && isOriginCost ? card.GetCostOrigin() : card.GetCost();
    if (!Holds(manaCostFilterList, std::min(cost, CHECK_MANA_COST_OVER))) return false;
  }
  return true;
}

// Keeps the order of the input and leaves it unchanged. With no words the search test passes for
// each card.
DeckCardFilterViewModel::Items DeckCardFilterViewModel::FilterCardList(const Items& items, MainFilterType mainFilter,
                                                                       std::string_view searchText) const {
  const auto player = PlayerDataManager::GetPlayerDataSet();
  // Hidden categories are included, so a choice the player cannot see on the filter screen still
  // limits the list.
  const bool filtered = IsEnable(true);
  const std::vector<std::string> words = SplitWords(searchText);
  Items kept;
  for (const auto& item : items) {
    if (!item || !item->card || !item->card->mcard) continue;
    const DeckCardViewModel& card = *item->card;
    if (!card.IsDisplay()) continue;
    if (!ICardExtension::CanCardCreate(card)) continue;
    // Without player data nothing counts as owned, so this main filter then keeps no card.
    if (mainFilter == MainFilterType::HasCard && !(player && player->HasCardNum(card.GetId()) > 0)) continue;
    if (filtered && !Matches(*item)) continue;
    if (!std::all_of(words.begin(), words.end(), [&](const std::string& w) { return MatchesWord(card, w); })) continue;
    kept.push_back(item);
  }
  return kept;
}

}  // namespace Vantor
