/*
 * Turns a deck record and its card rows into the counts, cost curve and expansion tally, and
 * rebuilds them after edits. The factories other than Empty gather a record and rows from the
 * player data, a server proposal or the player's own cards, then hand both to Setup, which copies
 * the rows and derives the rest. Setup reads id, name and factions from the record, so an edit has
 * to write those to the record before calling it. Card lookups go through the global master and
 * player data sets, either of which may be absent. StateBytes flattens the result so that CalcCRC
 * can reduce it to one number.
 */
#include "features/deck/model/DeckDetailViewModel.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/GraphSerializer.h"
#include "core/korvet/ext/nsUtilityFile.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"

namespace Vantor {

namespace {

using PlayerData::TDeck;
using PlayerData::TDeckCard;
using MasterCard = std::shared_ptr<MasterData::MCard>;

// The master card of a row, or none with one warning per id in `warned`.
MasterCard DeckRowCard(int32_t cardId, std::set<int32_t>& warned) {
  const auto master = MasterDataManager::MasterDataSet();
  MasterCard card = master ? master->GetCard(cardId) : nullptr;
  // insert reports true only the first time an id is added, which limits the warning to one per id
  // for as long as the caller keeps the same set.
  if (!card && warned.insert(cardId).second)
    Debug::LogWarningFormat("DeckDetailViewModel: no master card {0}; its row is left out", cardId);
  return card;
}

// Makes a fresh row, never a shared one. Callers pass deck id 0 when the row does not come from a
// stored deck.
std::shared_ptr<TDeckCard> DeckRow(int64_t deckId, int32_t cardId, int32_t num) {
  auto row = std::make_shared<TDeckCard>();
  row->t_deck_id = deckId;
  row->m_card_id = cardId;
  row->num = num;
  return row;
}

// The player's owned variants of a card (same basic card), in master order, with their owned counts.
std::vector<std::pair<MasterCard, int32_t>> OwnedVariants(const MasterData::MCard& card) {
  // Walks the whole master list on each call, so the cost grows with the number of asked rows
  // times the number of master cards.
  std::vector<std::pair<MasterCard, int32_t>> out;
  const auto master = MasterDataManager::MasterDataSet();
  const auto player = PlayerDataManager::GetPlayerDataSet();
  // Without player data nothing counts as owned, so GetNotEnoughCards then reports the full asked
  // count.
  if (!master || !player) return out;
  for (const MasterCard& variant : master->GetCardList()) {
    // The asked card matches its own basic id, so it is among the variants when the player owns
    // it.
    if (!variant || variant->basic_m_card_id != card.basic_m_card_id) continue;
    const auto owned = player->GetCard(variant->id);
    if (owned && owned->num > 0) out.emplace_back(variant, owned->num);
  }
  return out;
}

// A name's "(n)" suffix: it ends with ")", a "(" stands before it, and what is between parses as a 64-bit
// integer. The name without the suffix and its number; the name as it is and none without one.
std::pair<std::string, std::optional<int64_t>> StripNumber(const std::string& name) {
  // The empty check must come first, because back() on an empty string is undefined.
  if (name.empty() || name.back() != ')') return {name, std::nullopt};
  // The last "(" is used, so only one suffix comes off: "A(1)(2)" gives "A(1)" and 2.
  const size_t open = name.rfind('(', name.size() - 1);
  if (open == std::string::npos) return {name, std::nullopt};
  const char* first = name.data() + open + 1;
  const char* last = name.data() + name.size() - 1;
  int64_t number = 0;
  const auto [end, error] = std::from_chars(first, last, number);
  // "Deck()" has nothing to parse, "Deck(2x)" stops before the end, and a number too large for 64
  // bits sets an error; all three keep the full name.
  if (first == last || error != std::errc() || end != last) return {name, std::nullopt};
  return {name.substr(0, open), number};
}

// Works on anything that iterates as pairs, a map or the vector in useExpansions. Both outputs are
// created first, so an empty source gives empty arrays rather than absent ones, and the key at an
// index belongs to the value at the same index.
template <class V>
void SplitMap(const V& map, std::optional<std::vector<int32_t>>& keys, std::optional<std::vector<int32_t>>& values) {
  keys.emplace();
  values.emplace();
  for (const auto& [key, value] : map) {
    keys->push_back(key);
    values->push_back(value);
  }
}

// The model's state as one record, so that the graph form covers every member, maps as key and value arrays.
struct DeckModelState {
  int64_t deckId = 0;
  std::optional<std::string> deckName;
  std::optional<DeckOrgData> deckOrg;
  int32_t cardNum = 0;
  int32_t minionNum = 0;
  int32_t spellNum = 0;
  int32_t relicNum = 0;
  std::optional<std::vector<int32_t>> allCostKeys, allCostValues, mainCostKeys, mainCostValues;
  std::optional<std::vector<int32_t>> expansionIds, expansionCounts;
  std::shared_ptr<TDeck> deck;
  std::optional<std::vector<std::shared_ptr<TDeckCard>>> deckCards;
  std::optional<std::vector<int32_t>> bannedCardIds;

  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = DeckModelState;
    // A member has to be listed here and filled in StateBytes to count towards the checksum; one
    // left out could change without CalcCRC noticing.
    return FieldTable<R>(Field("deckId", &R::deckId), Field("deckName", &R::deckName), Field("deckOrg", &R::deckOrg),
                         Field("cardNum", &R::cardNum), Field("minionNum", &R::minionNum),
                         Field("spellNum", &R::spellNum), Field("relicNum", &R::relicNum),
                         Field("allCostKeys", &R::allCostKeys), Field("allCostValues", &R::allCostValues),
                         Field("mainCostKeys", &R::mainCostKeys), Field("mainCostValues", &R::mainCostValues),
                         Field("expansionIds", &R::expansionIds), Field("expansionCounts", &R::expansionCounts),
                         Field("deck", &R::deck), Field("deckCards", &R::deckCards),
                         Field("bannedCardIds", &R::bannedCardIds));
  }
};

}  // namespace

// The record gets the same default name as the model, because a later Setup takes deckName from
// the record.
DeckDetailViewModel::DeckDetailViewModel() {
  deckName = UI::T::_("DeckSelect_Create_NewDeckNameDefault");
  costGraf = DeckDetailCostGaugeModel::Empty();
  deck = std::make_shared<TDeck>();
  deck->name = deckName;
}

// The record and rows sit behind shared pointers, so a memberwise copy would let an edit of one
// model show up in the other. Null rows are dropped on the way.
DeckDetailViewModel::DeckDetailViewModel(const DeckDetailViewModel& other)
    : deckId(other.deckId),
      deckName(other.deckName),
      deckOrg(other.deckOrg),
      cardNum(other.cardNum),
      minionNum(other.minionNum),
      spellNum(other.spellNum),
      relicNum(other.relicNum),
      costGraf(DeckDetailCostGaugeModel::Build(other.costGraf)),
      useExpansions(other.useExpansions),
      deck(other.deck ? std::make_shared<TDeck>(*other.deck) : nullptr) {
  for (const auto& row : other.deckCards)
    if (row) deckCards.push_back(std::make_shared<TDeckCard>(*row));
  // An empty ban list is copied as no list at all.
  if (other.bannedCardIds && !other.bannedCardIds->empty()) bannedCardIds = *other.bannedCardIds;
}

DeckDetailViewModel& DeckDetailViewModel::operator=(const DeckDetailViewModel& other) {
  if (this != &other) {
    // The copy is finished before anything in this object is replaced, so an exception while
    // copying leaves it as it was.
    DeckDetailViewModel copy(other);
    *this = std::move(copy);
  }
  return *this;
}

DeckDetailViewModel::DeckDetailViewModel(std::shared_ptr<TDeck> deck, const Rows& deckCards) {
  Setup(std::move(deck), deckCards);
}

// The record is taken by reference and the rows by value: later edits change the caller's TDeck
// but not the caller's rows.
void DeckDetailViewModel::Setup(std::shared_ptr<TDeck> _deck, const Rows& rows) {
  if (!_deck) _deck = std::make_shared<TDeck>();
  // The copies are complete before deckCards is replaced, because the edit methods pass deckCards
  // itself as `rows`. Clearing or assigning the member first would destroy the input while it is
  // being read.
  Rows copies;
  for (const auto& row : rows)
    if (row) copies.push_back(std::make_shared<TDeckCard>(*row));
  deck = std::move(_deck);
  deckId = deck->id;
  deckCards = std::move(copies);
  deckName = deck->name.value_or("");
  deckOrg = DeckOrgData(*deck);

  // One entry per copy, so a row with num 3 adds 3 to cardNum and 3 to its type's count. Rows with
  // no copies or no master card add nothing but stay in deckCards.
  std::vector<std::shared_ptr<DeckCardViewModel>> cards;
  std::set<int32_t> warned;
  for (const auto& row : deckCards) {
    if (row->num <= 0) continue;
    MasterCard master = DeckRowCard(row->m_card_id, warned);
    if (!master) continue;
    // The printed cost is turned off so that GetCost includes the sub faction surcharge. The
    // copies of a row share this one model.
    auto card = DeckCardViewModel::Build(master, deckOrg, false);
    for (int32_t i = 0; i < row->num; ++i) cards.push_back(card);
  }
  cardNum = static_cast<int32_t>(cards.size());
  minionNum = spellNum = relicNum = 0;
  // These are borrowed pointers; `cards` owns the models and has to outlive the cost curve's Build
  // below.
  std::vector<const ICard*> faces;
  useExpansions.clear();
  for (const auto& card : cards) {
    faces.push_back(card.get());
    const CardType type = card->GetCardType();
    // A card of another type counts in cardNum only, so the three counts need not add up to it.
    if (type == CardType::MINION) ++minionNum;
    if (type == CardType::SPELL) ++spellNum;
    if (type == CardType::RELIC) ++relicNum;
    // A linear search in a vector keeps the expansions in order of first appearance, which a
    // sorted map would lose.
    auto it = std::find_if(useExpansions.begin(), useExpansions.end(),
                           [&](const auto& entry) { return entry.first == card->GetExpansion(); });
    if (it == useExpansions.end()) {
      useExpansions.emplace_back(card->GetExpansion(), 1);
    } else {
      ++it->second;
    }
  }
  costGraf = DeckDetailCostGaugeModel::Build(faces, deck->org1);
}

std::shared_ptr<DeckDetailViewModel> DeckDetailViewModel::Build(std::shared_ptr<TDeck> deck) {
  Rows rows;
  const auto player = PlayerDataManager::GetPlayerDataSet();
  // The rows are fetched before the deck is moved into the next call. Without a deck or player
  // data the model has no cards.
  if (deck && player) rows = player->GetDeckCardList(deck->id);
  return Build(std::move(deck), rows);
}

std::shared_ptr<DeckDetailViewModel> DeckDetailViewModel::Build(std::shared_ptr<TDeck> deck, const Rows& deckCards) {
  auto model = std::make_shared<DeckDetailViewModel>();
  model->Setup(std::move(deck), deckCards);
  return model;
}

// The given id goes on the record only; the proposed rows carry deck id 0. The factions must be on
// the record before Setup, which derives the surcharges from them.
std::shared_ptr<DeckDetailViewModel> DeckDetailViewModel::Build(int64_t deckId,
                                                               const ConnectionDatas::DeckRecommend::Result& result) {
  auto model = std::make_shared<DeckDetailViewModel>();
  auto deck = std::make_shared<TDeck>();
  deck->id = deckId;
  deck->name = UI::T::_("DeckSelect_Create_NewDeckNameDefault");
  deck->org1 = result.org1;
  deck->org2 = result.org2;
  deck->org3 = result.org3;
  Rows rows;
  // Parallel arrays; an entry without its count is left out rather than read past the end.
  if (result.card_ids && result.nums) {
    const size_t n = std::min(result.card_ids->size(), result.nums->size());
    for (size_t i = 0; i < n; ++i) rows.push_back(DeckRow(0, (*result.card_ids)[i], (*result.nums)[i]));
  }
  model->Setup(deck, rows);
  return model;
}

std::shared_ptr<DeckDetailViewModel> DeckDetailViewModel::BuildHaveCards(std::shared_ptr<TDeck> deck,
                                                                        const Rows& deckCards, bool priorityPremium) {
  if (!deck) deck = std::make_shared<TDeck>();
  Rows rows;
  std::set<int32_t> warned;
  for (const auto& row : deckCards) {
    if (!row || row->num <= 0) continue;
    const MasterCard card = DeckRowCard(row->m_card_id, warned);
    if (!card) continue;
    auto variants = OwnedVariants(*card);
    // The sort is stable, so variants with equal signed_id stay in master order. The flag only
    // picks the end of the signed_id range that is used up first.
    std::stable_sort(variants.begin(), variants.end(), [priorityPremium](const auto& a, const auto& b) {
      return priorityPremium ? a.first->signed_id > b.first->signed_id : a.first->signed_id < b.first->signed_id;
    });
    int32_t remaining = row->num;
    for (const auto& [variant, owned] : variants) {
      // If 3 copies are asked and the variants are owned 2 and 2, the first gives 2 and leaves 1,
      // the second gives min(1, 2) = 1, and the loop ends. If too few are owned, the deck simply
      // comes out smaller.
      rows.push_back(DeckRow(deck->id, variant->id, std::min(remaining, owned)));
      remaining -= owned;
      if (remaining < 1) break;
    }
  }
  return Build(deck, rows);
}

DeckDetailViewModel::Rows DeckDetailViewModel::GetNotEnoughCards(const Rows& deckCards) {
  Rows missing;
  std::set<int32_t> warned;
  for (const auto& row : deckCards) {
    if (!row || row->num <= 0) continue;
    const MasterCard card = DeckRowCard(row->m_card_id, warned);
    if (!card) continue;
    int32_t remaining = row->num;
    // Owned copies of any variant count towards the asked card: 3 asked with 1 and 1 owned leaves
    // 1 missing, reported under the asked id. The early break only saves steps, as remaining is
    // then already 0 or less.
    for (const auto& [variant, owned] : OwnedVariants(*card)) {
      remaining -= owned;
      if (remaining < 1) break;
    }
    if (remaining > 0) missing.push_back(DeckRow(0, row->m_card_id, remaining));
  }
  return missing;
}

std::shared_ptr<DeckDetailViewModel> DeckDetailViewModel::Empty() {
  auto model = std::make_shared<DeckDetailViewModel>();
  // Only the model's own name changes; the record keeps the constructor's default, which a later
  // Setup would bring back.
  model->deckName = UI::T::_("DeckSelect_Detail_NonSelect");
  return model;
}

void DeckDetailViewModel::SetupNewCreateDeckName() {
  // The current suffix comes off first, so naming from "Deck(2)" looks for "Deck" and gives
  // "Deck(n)" rather than "Deck(2)(n)".
  const std::string base = StripNumber(deckName).first;
  std::vector<int64_t> numbers;
  const auto player = PlayerDataManager::GetPlayerDataSet();
  if (player && player->t_deck_list) {
    for (const auto& other : *player->t_deck_list) {
      if (!other) continue;
      const auto [stripped, number] = StripNumber(other->name.value_or(""));
      // A name without a suffix takes number 0, so a plain "Deck" occupies the first place.
      if (stripped == base) numbers.push_back(number.value_or(0));
    }
  }
  if (numbers.empty()) return;
  std::sort(numbers.begin(), numbers.end());
  // Used when the sorted numbers run without a gap: 0, 1, 2 gives 3. With 0, 1, 3 the loop stops
  // at index 2, and the new name ends in "(2)".
  size_t free = numbers.size();
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i] != static_cast<int64_t>(i)) {
      free = i;
      break;
    }
  }
  deckName = Korvet::Format("{0}({1})", base, static_cast<int64_t>(free));
}

void DeckDetailViewModel::AddDeckCard(int32_t cardId, int32_t num) {
  if (!deck) deck = std::make_shared<TDeck>();
  // Rows are matched by exact card id, so two variants of one basic card have separate rows and
  // separate limits.
  auto row = std::find_if(deckCards.begin(), deckCards.end(), [&](const auto& r) { return r->m_card_id == cardId; });
  if (row != deckCards.end()) {
    (*row)->num = std::clamp((*row)->num + num, 0, std::max(0, ServerConst::MAX_SAME_CARD()));
  } else {
    deckCards.push_back(DeckRow(deck->id, cardId, num));
  }
  // Setup reads the factions back from the record, so a deckOrg set only on the model would be
  // lost without this line.
  deck->SetOrg(deckOrg);
  Setup(deck, deckCards);
}

void DeckDetailViewModel::RemoveDeckCard(int32_t cardId, int32_t removeNum) {
  auto row = std::find_if(deckCards.begin(), deckCards.end(), [&](const auto& r) { return r->m_card_id == cardId; });
  if (row == deckCards.end()) return;
  (*row)->num = std::clamp((*row)->num - removeNum, 0, std::max(0, ServerConst::MAX_SAME_CARD()));
  // Erasing invalidates the iterator, so `row` must not be used after this.
  if ((*row)->num == 0) deckCards.erase(row);
  Setup(deck, deckCards);
}

void DeckDetailViewModel::SetOrg(const DeckOrgData& deckOrgData) {
  if (!deck) deck = std::make_shared<TDeck>();
  // A card the master data does not hold fails CheckOrgCard, so its row is dropped here too,
  // unlike in CheckOrgCardInDeck, which skips such rows.
  std::erase_if(deckCards, [&](const auto& row) { return !CheckOrgCard(row->m_card_id, deckOrgData); });
  deck->SetOrg(deckOrgData);
  deckOrg = deckOrgData;
  Setup(deck, deckCards);
}

bool DeckDetailViewModel::CheckOrgCard(int32_t cardId, const DeckOrgData& deckOrgData) {
  const auto master = MasterDataManager::MasterDataSet();
  const MasterCard card = master ? master->GetCard(cardId) : nullptr;
  if (!card) return false;
  const Org org = static_cast<Org>(card->org);
  return org == deckOrgData.main || org == deckOrgData.sub || org == deckOrgData.sub2;
}

bool DeckDetailViewModel::CheckOrgCardInDeck(const DeckOrgData& deckOrgData) const {
  const auto master = MasterDataManager::MasterDataSet();
  for (const auto& row : deckCards) {
    if (row->num <= 0) continue;
    // A card the master data lacks is left to the rules that know it.
    if (!master || !master->GetCard(row->m_card_id)) continue;
    if (!CheckOrgCard(row->m_card_id, deckOrgData)) return false;
  }
  return true;
}

// Reads the members as they stand and derives nothing, so a direct change to deckCards without a
// Setup shows in the rows but not in the counts.
std::vector<uint8_t> DeckDetailViewModel::StateBytes() const {
  DeckModelState state;
  state.deckId = deckId;
  state.deckName = deckName;
  state.deckOrg = deckOrg;
  state.cardNum = cardNum;
  state.minionNum = minionNum;
  state.spellNum = spellNum;
  state.relicNum = relicNum;
  SplitMap(costGraf.allCostGraf, state.allCostKeys, state.allCostValues);
  SplitMap(costGraf.mainCostGraf, state.mainCostKeys, state.mainCostValues);
  SplitMap(useExpansions, state.expansionIds, state.expansionCounts);
  state.deck = deck;
  state.deckCards = deckCards;
  state.bannedCardIds = bannedCardIds;
  return Korvet::GraphSerializer::Serialize(state);
}

}  // namespace Vantor

namespace Korvet {

// The starting value feeds into the result, so two checksums can be compared only when both used
// the same `_crc`. Each call serializes the whole model again.
uint32_t CalcCRC(const Vantor::DeckDetailViewModel& _source, uint32_t _crc) {
  const std::vector<uint8_t> bytes = _source.StateBytes();
  return Crc32(bytes, _crc);
}

}  // namespace Korvet
