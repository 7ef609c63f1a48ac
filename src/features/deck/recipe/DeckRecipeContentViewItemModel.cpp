/*
 * Converts server deck entries into display records, merges card variants, and resolves the texts
 * and icons of arch types and sort orders. Both reply overloads filter their card rows against the
 * master data, run the overload that takes a plain deck, and then overwrite the defaults it filled
 * in. That order matters, because the plain overload fills the record as for an unshared deck of
 * the viewing player. Card lookups go through one helper, so while no master data set is available
 * each row counts as unknown.
 */
#include "features/deck/recipe/DeckRecipeContentViewItemModel.h"

#include <limits>
#include <map>
#include <utility>

#include "assets/T.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/model/DeckCardViewModel.h"

namespace Vantor {

namespace {

// Far above any deck's size.
constexpr size_t kCountedCardMax = 1000;

std::shared_ptr<MasterData::MCard> RecipeMasterCard(int32_t cardId) {
  const auto master = MasterDataManager::MasterDataSet();
  return master ? master->GetCard(cardId) : nullptr;
}

// A reply without a card table gives an empty list, so the Build overloads can pass the result on
// unchecked.
DeckRecipeContentViewItemModel::Cards KnownRows(const PlayerData::PlayerTable<PlayerData::TDeckCard>& rows) {
  DeckRecipeContentViewItemModel::Cards known;
  if (!rows) return known;
  for (const auto& row : *rows)
    if (row && RecipeMasterCard(row->m_card_id)) known.push_back(row);
  return known;
}

std::vector<int32_t> KeyCardsOf(const std::optional<std::vector<int32_t>>& ids) { return ids ? *ids : std::vector<int32_t>{}; }

// The fields both list entries carry.
void TakeSharedFields(DeckRecipeContentViewItemModel& m, const ConnectionDatas::SharedDeckFields& data) {
  m.likeNum = data.likes;
  m.copyNum = data.copy_num;
  m.isLiked = data.is_liked;
  m.isFavorited = data.is_favorite;
  m.archType = data.arch_type;
  m.keyCardIdList = KeyCardsOf(data.key_card_ids);
  m.shareTime = data.share_unix_time;
  m.deckCode = data.deck_code.value_or("");
}

}  // namespace

std::string ArchTypeExtension::GetName(ArchType type) {
  switch (type) {
    case ArchType::NONE: return UI::T::_("DeckArchType_None");
    case ArchType::BEAT_DOWN: return UI::T::_("DeckArchType_BeatDown");
    case ArchType::COMBO: return UI::T::_("DeckArchType_Combo");
    case ArchType::CONTROL: return UI::T::_("DeckArchType_Control");
  }
  // Arch types arrive from the server as plain numbers and are cast to the enum, so a value such
  // as 7 can get past the switch; it is shown as "7".
  return std::to_string(static_cast<int32_t>(type));
}

namespace {

struct SortTypeRow {
  DeckSortType type;
  const char* name;
  const char* text;
  const char* icon;
};
constexpr SortTypeRow kSortTypeRows[] = {
    {DeckSortType::NEWEST, "NEWEST", "DeckRecipe_Sort_Newest", "ui_common_btn_roundicon_time"},
    {DeckSortType::ASSESS, "ASSESS", "DeckRecipe_Sort_Assess", "ui_common_btn_roundicon_good"},
    {DeckSortType::SHARE, "SHARE", "DeckRecipe_Sort_Share", "ui_common_btn_roundicon_share"},
    {DeckSortType::TREND, "TREND", "DeckRecipe_Sort_Trend", "ui_common_btn_roundicon_up"},
};

// Null tells the two callers to fall back to the number of the sort type.
const SortTypeRow* SortRowOf(DeckSortType type) {
  for (const SortTypeRow& row : kSortTypeRows)
    if (row.type == type) return &row;
  return nullptr;
}

}  // namespace

std::string DeckSortTypeExtension::GetText(DeckSortType type) {
  const SortTypeRow* row = SortRowOf(type);
  return row ? UI::T::_(row->text) : std::to_string(static_cast<int32_t>(type));
}

std::string DeckSortTypeExtension::GetIcon(DeckSortType type) {
  const SortTypeRow* row = SortRowOf(type);
  return row ? row->icon : std::to_string(static_cast<int32_t>(type));
}

std::shared_ptr<DeckRecipeContentViewItemModel> DeckRecipeContentViewItemModel::Build(
    const std::shared_ptr<PlayerData::TDeck>& deck, const Cards& deckCards) {
  auto m = std::make_shared<DeckRecipeContentViewItemModel>();
  m->deck = deck ? deck : std::make_shared<PlayerData::TDeck>();
  m->deckOrgData = DeckOrgData(*m->deck);
  // One entry per copy, as the curve counts them; a count from the server past any deck's size stops there
  // rather than filling memory.
  std::vector<std::shared_ptr<DeckCardViewModel>> cards;
  // These raw pointers point into the view models that cards owns, so cards has to live until the
  // cost curve has been built. Growth of cards does not move the view models themselves.
  std::vector<const ICard*> faces;
  for (const auto& row : deckCards) {
    if (!row) continue;
    const auto mcard = RecipeMasterCard(row->m_card_id);
    if (!mcard) continue;
    cards.push_back(DeckCardViewModel::Build(mcard, m->deckOrgData, false));
    // Two rows of 600 copies add 600 and then 400 entries; a row with a count of 0 or less adds
    // none.
    for (int32_t i = 0; i < row->num && faces.size() < kCountedCardMax; ++i) faces.push_back(cards.back().get());
  }
  m->costGraf = DeckDetailCostGaugeModel::Build(faces, static_cast<int32_t>(m->deckOrgData.main));
  m->deckName = m->deck->name.value_or("");
  m->tdeckId = m->deck->id;
  // The rows are kept as given, including those the curve skipped; the reply overloads have
  // already dropped unknown cards by this point.
  m->deckCards = deckCards;
  // Without player data the id stays 0 and the name empty.
  if (const auto set = PlayerDataManager::GetPlayerDataSet(); set && set->GetPlayer()) {
    m->playerId = set->GetPlayer()->id;
    m->playerName = set->GetPlayer()->name.value_or("");
  }
  // Defaults for a deck that is not shared yet. The reply overloads replace the arch type and
  // share time through TakeSharedFields and set isMine themselves.
  m->archType = static_cast<int32_t>(ArchType::BEAT_DOWN);
  m->shareTime = TimeData::NowTimestamp();
  m->isMine = true;
  return m;
}

std::shared_ptr<DeckRecipeContentViewItemModel> DeckRecipeContentViewItemModel::Build(
    const DeckSharedList::SharedDeckData& data) {
  auto m = Build(data.deck, KnownRows(data.deck_cards));
  // Replaces the viewing player, whom the plain overload entered as the owner.
  m->playerId = data.t_player_id;
  m->playerName = data.player_name.value_or("");
  TakeSharedFields(*m, data);
  const auto set = PlayerDataManager::GetPlayerDataSet();
  // Without player data the deck counts as someone else's, even if the ids would have matched.
  m->isMine = set && set->GetPlayer() && set->GetPlayer()->id == data.t_player_id;
  m->deckRecipeNum = data.user_deck_recipe_num;
  return m;
}

std::shared_ptr<DeckRecipeContentViewItemModel> DeckRecipeContentViewItemModel::Build(
    const DeckMySharedList::SharedDeckData& data) {
  auto m = Build(data.deck, KnownRows(data.deck_cards));
  // This reply's player id and name are not read; the viewing player's, set by the plain overload,
  // stay.
  TakeSharedFields(*m, data);
  m->isMine = true;
  m->deckRecipeNum = 0;
  return m;
}

// The map and the result hold the same row objects, so adding to a row found in the map also
// changes it in the result. With 100 as the basic card of 101, rows of 2 copies of 101 and 1 copy
// of 100 become one row of 3 copies of 100.
DeckRecipeContentViewItemModel::Cards DeckRecipeContentViewItemModel::GetNormalDeckCards(const Cards& deckCards) {
  Cards merged;
  std::map<int32_t, Card> byBasic;
  for (const auto& row : deckCards) {
    if (!row || row->num <= 0) continue;
    const auto mcard = RecipeMasterCard(row->m_card_id);
    if (!mcard) continue;
    const int32_t key = mcard->basic_m_card_id;
    if (auto found = byBasic.find(key); found != byBasic.end()) {
      int32_t& num = found->second->num;
      // The test comes before the addition because a signed overflow is undefined. Counts below 1
      // were skipped above, so the subtraction cannot overflow either, and the sum stops at the
      // largest int32_t.
      num = num > std::numeric_limits<int32_t>::max() - row->num ? std::numeric_limits<int32_t>::max() : num + row->num;
      continue;
    }
    // A new row is made because the given ones are shared with the record and must keep their own
    // card ids and counts.
    auto first = std::make_shared<PlayerData::TDeckCard>();
    first->id = row->id;
    first->t_deck_id = row->t_deck_id;
    first->m_card_id = key;
    first->num = row->num;
    byBasic.emplace(key, first);
    merged.push_back(std::move(first));
  }
  return merged;
}

}  // namespace Vantor
