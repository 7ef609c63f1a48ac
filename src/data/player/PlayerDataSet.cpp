/*
 * Answers questions about one player's data from tables of rows and from dicts derived from them.
 * Setup builds the dicts, so it must run after a table changes; until then lookups by id answer
 * from the old rows. Other queries scan their table directly and see a change at once. A query
 * that finds no row either returns null, zero or false, or makes a new row carrying the asked id,
 * depending on the method. Rows are handed out as shared pointers, so a caller that changes a
 * found row changes the set's own data.
 */
#include "data/player/PlayerDataSet.h"

#include <stdexcept>
#include <string>

#include "core/korvet/Debug.h"
#include "core/korvet/TimeData.h"
#include "data/master/MCard.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerPrefsController.h"

namespace PlayerData {

namespace {

// Of two rows with one key the first in table order is kept: the merge replaces the first row with an
// equal id as well, so the indexed row is the one the server last sent for that key.
template <class K, class T, class KeyOf>
PlayerIndex<K, T> BuildIndex(const PlayerTable<T>& table, KeyOf keyOf) {
  // Keeps "no table" apart from "empty table": the first gives no dict, the second an empty one.
  // Readers of a dict must therefore test it before using it.
  if (!table) return std::nullopt;
  std::unordered_map<K, std::shared_ptr<T>> index;
  // Null rows are skipped. emplace does nothing when the key is already there, which is what keeps
  // the first of two rows with equal keys; assigning through operator[] would keep the last.
  for (const auto& row : *table)
    if (row) index.emplace(static_cast<K>(keyOf(*row)), row);
  return index;
}

// Returns a new vector in table order without the null rows, so callers can change the list itself
// without touching the table. The rows in it are still shared. An absent table gives an empty
// list.
template <class T>
std::vector<std::shared_ptr<T>> AllOf(const PlayerTable<T>& table) {
  std::vector<std::shared_ptr<T>> rows;
  if (!table) return rows;
  for (const auto& row : *table)
    if (row) rows.push_back(row);
  return rows;
}

// Linear search in table order for queries that have no dict, such as those matching two fields.
// The predicate is never called with a null row, and null comes back when nothing matches or the
// table is absent.
template <class T, class Pred>
std::shared_ptr<T> FirstOf(const PlayerTable<T>& table, Pred pred) {
  if (!table) return nullptr;
  for (const auto& row : *table)
    if (row && pred(*row)) return row;
  return nullptr;
}

template <class T>
void MakeEmpty(PlayerTable<T>& table) {
  // emplace drops the old vector and leaves the table present with no rows, also when it was
  // absent before.
  table.emplace();
}

}  // namespace

// std::in_place makes each listed table present and empty rather than absent, so merges and scans
// work on a set that was never loaded. t_puzzle_progress is the one single record created here. No
// dict is built yet; that is left to Setup.
PlayerDataSet::PlayerDataSet()
    : t_card_list(std::in_place),
      t_deck_list(std::in_place),
      t_deck_card_list(std::in_place),
      t_item_list(std::in_place),
      t_special_list(std::in_place),
      t_gacha_list(std::in_place),
      t_gacha_consumption_list(std::in_place),
      t_icon_list(std::in_place),
      t_title_list(std::in_place),
      t_story_progress_list(std::in_place),
      t_scenario_complete_list(std::in_place),
      t_battle_event_complete_list(std::in_place),
      t_sleeve_list(std::in_place),
      t_avatar_list(std::in_place),
      t_supply_list(std::in_place),
      t_deck_build_list(std::in_place),
      t_limited_item_list(std::in_place),
      t_one_time_shop_list(std::in_place),
      t_passport_list(std::in_place),
      t_sub_tutorial_list(std::in_place),
      t_puzzle_progress(std::make_shared<TPuzzleProgress>()),
      t_wec_status_list(std::in_place),
      t_first_purchase_status_list(std::in_place),
      t_event_story_progress_list(std::in_place),
      t_campaign_purchase_bonus_list(std::in_place) {}

// Rebuilds each dict from scratch, so repeated calls are fine and rows that left a table also
// leave its dict. Dicts whose table is absent become absent too. Tables without a dict here, such
// as the deck cards and story progress, are searched row by row instead.
void PlayerDataSet::Setup() {
  t_card_dict = BuildIndex<int32_t>(t_card_list, [](const TCard& r) { return r.Id(); });
  // Unlike the other dicts this one needs master data to find each card's image. If Setup runs
  // before the master data is there, the dict stays empty and HasCardNumByImageId gives 0 until
  // Setup runs again.
  t_image_num_dict = GetTImageNumDict(t_card_list);
  t_deck_dict = BuildIndex<int64_t>(t_deck_list, [](const TDeck& r) { return r.Id(); });
  t_item_dict = BuildIndex<int32_t>(t_item_list, [](const TItem& r) { return r.m_item_id; });
  t_gacha_dict = BuildIndex<int32_t>(t_gacha_list, [](const TGacha& r) { return r.m_gacha_id; });
  t_gacha_consumption_dict = BuildIndex<int32_t>(t_gacha_consumption_list,
                                                 [](const TGachaConsumption& r) { return r.m_gacha_consumption_id; });
  t_supply_dict = BuildIndex<int32_t>(t_supply_list, [](const TSupply& r) { return r.m_supply_id; });
  t_deck_build_dict = BuildIndex<int32_t>(t_deck_build_list, [](const TDeckBuild& r) { return r.m_deck_build_id; });
  t_one_time_shop_dict =
      BuildIndex<int32_t>(t_one_time_shop_list, [](const TOneTimeShop& r) { return r.m_one_time_shop_id; });
  t_passport_dict = BuildIndex<int32_t>(t_passport_list, [](const TPassport& r) { return r.m_passport_shop_id; });
  t_sub_tutorial_dict =
      BuildIndex<int32_t>(t_sub_tutorial_list, [](const TSubTutorial& r) { return r.m_sub_tutorial_id; });
  t_avatar_dict = BuildIndex<int32_t>(t_avatar_list, [](const TAvatar& r) { return r.m_avatar_id; });
  t_icon_dict = BuildIndex<int32_t>(t_icon_list, [](const TIcon& r) { return r.m_icon_id; });
  t_sleeve_dict = BuildIndex<int32_t>(t_sleeve_list, [](const TSleeve& r) { return r.m_sleeve_id; });
  // Indexing also has this side effect: whenever a player record is present, its display id is
  // handed to the preferences.
  if (t_player) Vantor::PlayerPrefsController::SavePlayerDisplayId(t_player->display_id);
}

// Works on the tables only. The dicts keep their rows until the next Setup.
void PlayerDataSet::Clear() {
  MakeEmpty(t_card_list);
  MakeEmpty(t_deck_list);
  MakeEmpty(t_item_list);
  MakeEmpty(t_gacha_list);
  MakeEmpty(t_gacha_consumption_list);
  MakeEmpty(t_supply_list);
  MakeEmpty(t_deck_build_list);
  MakeEmpty(t_one_time_shop_list);
  MakeEmpty(t_passport_list);
  MakeEmpty(t_sub_tutorial_list);
}

// Adds up owned copies per picture, since several cards can share one image. Two cards with the
// same image_id and num 3 and 2 give the entry 5. No table gives no dict, as in BuildIndex.
std::optional<std::unordered_map<int32_t, int32_t>> PlayerDataSet::GetTImageNumDict(const PlayerTable<TCard>& cards) {
  if (!cards) return std::nullopt;
  std::unordered_map<int32_t, int32_t> counts;
  const std::shared_ptr<MasterData::MasterDataSet> master = Vantor::MasterDataManager::MasterDataSet();
  for (const auto& card : *cards) {
    if (!card) continue;
    // Without a master set every card takes the path of an unknown card: it is logged and skipped,
    // and the result is an empty dict.
    std::shared_ptr<MasterData::MCard> mCard = master ? master->GetCard(card->m_card_id) : nullptr;
    if (!mCard) {
      // The row still counts for HasCardNum; it only has no picture to add to.
      Debug::LogError("mCard is null" + std::to_string(card->m_card_id));
      continue;
    }
    // operator[] starts a new picture at 0, so the first card needs no special case.
    counts[mCard->image_id] += card->num;
  }
  return counts;
}

// The count version of the lookup: a missing dict and an unknown id both read as 0, so callers
// cannot tell them apart.
int32_t PlayerDataSet::GetPlayerData(const std::optional<std::unordered_map<int32_t, int32_t>>& dict, int32_t id) {
  if (!dict) return 0;
  auto it = dict->find(id);
  return it == dict->end() ? 0 : it->second;
}

bool PlayerDataSet::IsTutorial() const {
  // A player record ends the question whatever step t_tutorial holds. Without one, a missing
  // t_tutorial also gives false, so true needs a tutorial record whose step is not 99.
  if (t_player) return false;
  return t_tutorial && t_tutorial->step != 99;
}

std::shared_ptr<PlayerInfo> PlayerDataSet::GetPlayerInfo() const {
  // The fields below are read from t_player without further checks, so a call before the player
  // record is there throws instead of dereferencing null.
  if (!t_player) throw std::logic_error("PlayerDataSet.GetPlayerInfo requires t_player");
  auto info = std::make_shared<PlayerInfo>();
  info->player_id = t_player->id;
  info->name = t_player->name;
  info->m_icon_id = t_player->m_icon_id;
  info->m_title_id = t_player->m_title_id;
  info->m_rank_id = t_player->m_rank_id;
  info->player_point = t_player->player_point;
  // The login time is not taken from the player record: it is the current time at the moment of
  // the call, so two calls can give different values.
  info->logined_at_unix = static_cast<int32_t>(Vantor::TimeData::NowTimestamp());
  return info;
}

std::shared_ptr<TCard> PlayerDataSet::GetCard(int32_t mCardId) const { return GetPlayerData(t_card_dict, mCardId); }

bool PlayerDataSet::HasCard(int32_t mCardId) const {
  auto card = GetCard(mCardId);
  // A row alone is not enough: a card whose num has fallen to 0 keeps its row but counts as not
  // owned.
  return card && card->num > 0;
}

int32_t PlayerDataSet::HasCardNum(int32_t mCardId) const {
  auto card = GetCard(mCardId);
  return card ? card->num : 0;
}

int32_t PlayerDataSet::HasCardNumByImageId(int32_t imageId) const { return GetPlayerData(t_image_num_dict, imageId); }

// Scans the table on each call, as there is no dict by deck. The rows come in table order, and an
// unknown deck id gives an empty list.
std::vector<std::shared_ptr<TDeckCard>> PlayerDataSet::GetDeckCardList(int64_t deckId) const {
  std::vector<std::shared_ptr<TDeckCard>> rows;
  if (!t_deck_card_list) return rows;
  for (const auto& row : *t_deck_card_list)
    if (row && row->t_deck_id == deckId) rows.push_back(row);
  return rows;
}

std::vector<std::shared_ptr<TCard>> PlayerDataSet::GetCardListFromDeck(int64_t deckId) const {
  std::vector<std::shared_ptr<TCard>> cards;
  // One entry is added per deck row, and it is null when the player has no row for that card. The
  // result thus matches GetDeckCardList position by position, but callers must check each entry.
  for (const auto& line : GetDeckCardList(deckId)) cards.push_back(GetCard(line->m_card_id));
  return cards;
}

std::shared_ptr<TDeck> PlayerDataSet::GetDeck(int64_t deckId) const { return GetPlayerData(t_deck_dict, deckId); }

std::vector<std::shared_ptr<TDeck>> PlayerDataSet::GetDeckList() const { return AllOf(t_deck_list); }

bool PlayerDataSet::IsUsedDeckCard(int32_t mCardId) const {
  // Looks at the rows of all decks and stops at the first match; whether the deck itself is still
  // in t_deck_list is not checked.
  return FirstOf(t_deck_card_list, [&](const TDeckCard& r) { return r.m_card_id == mCardId; }) != nullptr;
}

// Tries the last used deck, then the last updated one, then the first row of the table, and gives
// 0 when there is no deck. Each stored id is checked with GetDeck because the deck may have been
// deleted since. With last used 7 deleted and last updated 4 still there, the result is 4.
int64_t PlayerDataSet::GetCurrentDeckID() const {
  if (t_player_status) {
    if (GetDeck(t_player_status->last_used_deck_id)) return t_player_status->last_used_deck_id;
    if (GetDeck(t_player_status->last_updated_deck_id)) return t_player_status->last_updated_deck_id;
  }
  auto first = FirstOf(t_deck_list, [](const TDeck&) { return true; });
  return first ? first->id : 0;
}

// Has no fallback to another deck, unlike GetCurrentDeckID. On failure deckId is overwritten with
// 0, so a value the caller put there beforehand is lost.
bool PlayerDataSet::TryGetLastUsedDeckId(int64_t& deckId) const {
  if (t_player_status && GetDeck(t_player_status->last_used_deck_id)) {
    deckId = t_player_status->last_used_deck_id;
    return true;
  }
  deckId = 0;
  return false;
}

std::shared_ptr<TItem> PlayerDataSet::GetItem(int32_t mItemId) const {
  if (auto item = GetPlayerData(t_item_dict, mItemId)) return item;
  // An item without a row comes back as a new row with num 0, so callers can read the amount
  // without a null check. The new row is not added to the set, and changes made to it are lost.
  return std::make_shared<TItem>(TItem{.m_item_id = mItemId, .num = 0});
}

std::vector<std::shared_ptr<TItem>> PlayerDataSet::GetItemList() const { return AllOf(t_item_list); }

std::vector<std::shared_ptr<TSpecial>> PlayerDataSet::GetSpecialList() const { return AllOf(t_special_list); }

std::shared_ptr<TGacha> PlayerDataSet::GetGacha(int32_t mGachaId) const {
  if (auto gacha = GetPlayerData(t_gacha_dict, mGachaId)) return gacha;
  // The id of -1 tells a row made here from one that came out of the table. It is not stored, so
  // each call for an unknown gacha makes another one.
  return std::make_shared<TGacha>(TGacha{.id = -1, .m_gacha_id = mGachaId});
}

std::vector<std::shared_ptr<TGacha>> PlayerDataSet::GetGacha(const std::vector<int32_t>& mGachaIds) const {
  std::vector<std::shared_ptr<TGacha>> rows;
  rows.reserve(mGachaIds.size());
  // The result has the same length and order as the ids asked for. Repeated ids repeat their row,
  // and unknown ones get a made row with id -1, so no entry is null.
  for (int32_t id : mGachaIds) rows.push_back(GetGacha(id));
  return rows;
}

std::vector<std::shared_ptr<TGacha>> PlayerDataSet::GetGachaList() const { return AllOf(t_gacha_list); }

std::shared_ptr<TGachaConsumption> PlayerDataSet::GetGachaConsumption(int32_t mGachaConsumptionId) const {
  if (auto row = GetPlayerData(t_gacha_consumption_dict, mGachaConsumptionId)) return row;
  // Same scheme as GetGacha: never null, and id -1 when the player has no row. Only the
  // consumption id is filled in, so m_gacha_id does not name the gacha it belongs to.
  return std::make_shared<TGachaConsumption>(
      TGachaConsumption{.id = -1, .m_gacha_consumption_id = mGachaConsumptionId});
}

// Selects by the owning gacha, not by the key of t_gacha_consumption_dict, so it has to scan the
// table. Only rows that exist are returned; none are made for missing ones.
std::vector<std::shared_ptr<TGachaConsumption>> PlayerDataSet::GetGachaConsumptionList(int32_t mGachaId) const {
  std::vector<std::shared_ptr<TGachaConsumption>> rows;
  if (!t_gacha_consumption_list) return rows;
  for (const auto& row : *t_gacha_consumption_list)
    if (row && row->m_gacha_id == mGachaId) rows.push_back(row);
  return rows;
}

std::shared_ptr<TStoryProgress> PlayerDataSet::GetStoryProgress(int32_t mWorldId) const {
  if (auto row = FirstOf(t_story_progress_list, [&](const TStoryProgress& r) { return r.m_world_id == mWorldId; }))
    return row;
  // A world without progress gets a new row with id 0, not the -1 that the gacha and shop lookups
  // use, so a check for a missing row must follow the method called.
  return std::make_shared<TStoryProgress>(TStoryProgress{.id = 0, .m_world_id = mWorldId});
}

std::shared_ptr<TEventStoryProgress> PlayerDataSet::GetEventStoryProgress(int32_t mEventId, int32_t mWorldId) const {
  if (auto row = FirstOf(t_event_story_progress_list, [&](const TEventStoryProgress& r) {
        // Both ids must match, because one world id may appear under several events.
        return r.m_event_id == mEventId && r.m_world_id == mWorldId;
      }))
    return row;
  return std::make_shared<TEventStoryProgress>(
      TEventStoryProgress{.id = 0, .m_event_id = mEventId, .m_world_id = mWorldId});
}

std::shared_ptr<TSupply> PlayerDataSet::GetSupply(int32_t mSupplyId) const {
  // Gives null when there is no row, unlike GetPassport or GetLimitedItem, so callers must check
  // the result.
  return GetPlayerData(t_supply_dict, mSupplyId);
}

std::vector<std::shared_ptr<TSupply>> PlayerDataSet::GetSupplyList() const { return AllOf(t_supply_list); }

std::shared_ptr<TDeckBuild> PlayerDataSet::GetDeckBuild(int32_t mDeckBuildId) const {
  return GetPlayerData(t_deck_build_dict, mDeckBuildId);
}

std::vector<std::shared_ptr<TDeckBuild>> PlayerDataSet::GetDeckBuildList() const { return AllOf(t_deck_build_list); }

std::shared_ptr<TLimitedItem> PlayerDataSet::GetLimitedItem(int32_t stockType, int32_t stockId) const {
  // A stock id is only meaningful together with its type: type 1 with id 5 and type 2 with id 5
  // are different rows. With no match, a new row carrying both values and id -1 is returned.
  if (auto row = FirstOf(t_limited_item_list,
                         [&](const TLimitedItem& r) { return r.stock_type == stockType && r.stock_id == stockId; }))
    return row;
  return std::make_shared<TLimitedItem>(TLimitedItem{.id = -1, .stock_type = stockType, .stock_id = stockId});
}

std::vector<std::shared_ptr<TOneTimeShop>> PlayerDataSet::GetOneTimeShopList() const {
  return AllOf(t_one_time_shop_list);
}

std::shared_ptr<TOneTimeShop> PlayerDataSet::GetOneTimeShop(int32_t mOneTimeShopId) const {
  // Null means the player has no row for this shop; no row is made for it.
  return GetPlayerData(t_one_time_shop_dict, mOneTimeShopId);
}

std::shared_ptr<TPassport> PlayerDataSet::GetPassport(int32_t mPassportShopId) const {
  if (auto row = GetPlayerData(t_passport_dict, mPassportShopId)) return row;
  // A passport without a row is given as one with period 0 and id -1, so callers can read period
  // without a null check.
  return std::make_shared<TPassport>(TPassport{.id = -1, .m_passport_shop_id = mPassportShopId, .period = 0});
}

bool PlayerDataSet::IsReadSubTutorial(int32_t mSubTutorialId) const {
  // The row's presence is the whole answer; none of its fields are looked at.
  return t_sub_tutorial_dict && t_sub_tutorial_dict->count(mSubTutorialId) > 0;
}

std::shared_ptr<TWecStatus> PlayerDataSet::GetTWecStatus(int32_t mWecId) const {
  // Searches the table itself, so a newly merged row is found even before Setup. Null means there
  // is no row for the id.
  return FirstOf(t_wec_status_list, [&](const TWecStatus& r) { return r.m_wec_id == mWecId; });
}

bool PlayerDataSet::HasTWecData(int32_t mWecId) const { return GetTWecStatus(mWecId) != nullptr; }

// Cards are judged by amount, so a row with num 0 is not owned. Icons, sleeves and avatars have no
// amount check: a row in their dict is enough. Since those dicts come from Setup, a newly added
// row counts only after it has run.
bool PlayerDataSet::HasItem(Vantor::RewardType rewardType, int32_t id) const {
  switch (rewardType) {
    case Vantor::RewardType::CARD:
      return HasCard(id);
    case Vantor::RewardType::ICON:
      return t_icon_dict && t_icon_dict->count(id) > 0;
    case Vantor::RewardType::SLEEVE:
      return t_sleeve_dict && t_sleeve_dict->count(id) > 0;
    case Vantor::RewardType::AVATAR:
      return t_avatar_dict && t_avatar_dict->count(id) > 0;
    default:
      // Not-implemented reward type: reported, and play goes on.
      Debug::LogError("未実装");
      // Callers get the same false as for a reward that is not owned; only the log tells the two
      // apart.
      return false;
  }
}

std::shared_ptr<TFirstPurchaseStatus> PlayerDataSet::GetFirstPurchaseStatus(int32_t mFirstPurchaseId) const {
  // Null when there is no row for this id, so callers must check before reading it.
  return FirstOf(t_first_purchase_status_list,
                 [&](const TFirstPurchaseStatus& r) { return r.m_first_purchase_id == mFirstPurchaseId; });
}

}  // namespace PlayerData
