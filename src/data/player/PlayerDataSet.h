#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/master/RewardType.h"
#include "data/player/AccountRecords.h"
#include "data/player/CollectionRecords.h"
#include "data/player/ProgressRecords.h"
#include "data/player/ShopRecords.h"
#include "data/player/TDeck.h"
#include "data/player/TDeckCard.h"
#include "data/player/TItem.h"
#include "data/player/TPlayer.h"
#include "data/player/TStoryStatus.h"
#include "core/korvet/FieldTable.h"

namespace PlayerData {

template <class T>
using PlayerTable = std::optional<std::vector<std::shared_ptr<T>>>;
template <class K, class T>
using PlayerIndex = std::optional<std::unordered_map<K, std::shared_ptr<T>>>;

// The client's copy of the player's server-side tables, two values only the client sets and the indexes built
// from the tables. Rows are shared: lookups and the event hub hand out the stored rows themselves. A table is
// either present (possibly empty) or absent; a nil element inside a table is passed over by every lookup.
struct PlayerDataSet {
  // Every list present and empty, the puzzle progress zeroed, the other single records absent, no indexes.
  PlayerDataSet();

  std::shared_ptr<TTutorial> t_tutorial;
  std::shared_ptr<TPlayer> t_player;
  std::shared_ptr<TPlayerStatus> t_player_status;
  std::shared_ptr<TShopStatus> t_shop_status;
  int64_t sel_t_deck_id = 0;
  PlayerTable<TCard> t_card_list;
  PlayerTable<TDeck> t_deck_list;
  PlayerTable<TDeckCard> t_deck_card_list;
  PlayerTable<TItem> t_item_list;
  std::shared_ptr<TDailyMissionStatus> t_daily_mission_status;
  PlayerTable<TSpecial> t_special_list;
  PlayerTable<TGacha> t_gacha_list;
  PlayerTable<TGachaConsumption> t_gacha_consumption_list;
  PlayerTable<TIcon> t_icon_list;
  PlayerTable<TTitle> t_title_list;
  std::shared_ptr<TStoryStatus> t_story_status;
  PlayerTable<TStoryProgress> t_story_progress_list;
  PlayerTable<TScenarioComplete> t_scenario_complete_list;
  PlayerTable<TBattleEventComplete> t_battle_event_complete_list;
  PlayerTable<TSleeve> t_sleeve_list;
  PlayerTable<TAvatar> t_avatar_list;
  PlayerTable<TSupply> t_supply_list;
  PlayerTable<TDeckBuild> t_deck_build_list;
  bool is_practise_mode = false;
  std::shared_ptr<AssociationStatus> association_status;
  std::shared_ptr<TakeOverInfo> take_over_info;
  PlayerTable<TLimitedItem> t_limited_item_list;
  PlayerTable<TOneTimeShop> t_one_time_shop_list;
  PlayerTable<TPassport> t_passport_list;
  PlayerTable<TSubTutorial> t_sub_tutorial_list;
  std::shared_ptr<TPuzzleProgress> t_puzzle_progress;
  PlayerTable<TWecStatus> t_wec_status_list;
  PlayerTable<TFirstPurchaseStatus> t_first_purchase_status_list;
  std::shared_ptr<TEventStoryStatus> t_event_story_status;
  PlayerTable<TEventStoryProgress> t_event_story_progress_list;
  PlayerTable<TCampaignPurchaseBonus> t_campaign_purchase_bonus_list;

  // Indexes, not encoded; each present exactly when its table was at the last Setup.
  PlayerIndex<int32_t, TCard> t_card_dict;
  std::optional<std::unordered_map<int32_t, int32_t>> t_image_num_dict;
  PlayerIndex<int64_t, TDeck> t_deck_dict;
  PlayerIndex<int32_t, TItem> t_item_dict;
  PlayerIndex<int32_t, TGacha> t_gacha_dict;
  PlayerIndex<int32_t, TGachaConsumption> t_gacha_consumption_dict;
  PlayerIndex<int32_t, TSupply> t_supply_dict;
  PlayerIndex<int32_t, TDeckBuild> t_deck_build_dict;
  PlayerIndex<int32_t, TOneTimeShop> t_one_time_shop_dict;
  PlayerIndex<int32_t, TPassport> t_passport_dict;
  PlayerIndex<int32_t, TSubTutorial> t_sub_tutorial_dict;
  PlayerIndex<int32_t, TAvatar> t_avatar_dict;
  PlayerIndex<int32_t, TIcon> t_icon_dict;
  PlayerIndex<int32_t, TSleeve> t_sleeve_dict;

  bool IsPractiseMode() const { return is_practise_mode; }
  void SetIsPractiseMode(bool value) { is_practise_mode = value; }

  // "IsPractiseMode" first (written from the property, dropped on reading), then the members in order.
  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = PlayerDataSet;
    return FieldTable<R>(
        Field("IsPractiseMode", &R::IsPractiseMode), Field("t_tutorial", &R::t_tutorial),
        Field("t_player", &R::t_player), Field("t_player_status", &R::t_player_status),
        Field("t_shop_status", &R::t_shop_status), Field("sel_t_deck_id", &R::sel_t_deck_id),
        Field("t_card_list", &R::t_card_list), Field("t_deck_list", &R::t_deck_list),
        Field("t_deck_card_list", &R::t_deck_card_list), Field("t_item_list", &R::t_item_list),
        Field("t_daily_mission_status", &R::t_daily_mission_status), Field("t_special_list", &R::t_special_list),
        Field("t_gacha_list", &R::t_gacha_list), Field("t_gacha_consumption_list", &R::t_gacha_consumption_list),
        Field("t_icon_list", &R::t_icon_list), Field("t_title_list", &R::t_title_list),
        Field("t_story_status", &R::t_story_status), Field("t_story_progress_list", &R::t_story_progress_list),
        Field("t_scenario_complete_list", &R::t_scenario_complete_list),
        Field("t_battle_event_complete_list", &R::t_battle_event_complete_list),
        Field("t_sleeve_list", &R::t_sleeve_list), Field("t_avatar_list", &R::t_avatar_list),
        Field("t_supply_list", &R::t_supply_list), Field("t_deck_build_list", &R::t_deck_build_list),
        Field("is_practise_mode", &R::is_practise_mode), Field("association_status", &R::association_status),
        Field("take_over_info", &R::take_over_info), Field("t_limited_item_list", &R::t_limited_item_list),
        Field("t_one_time_shop_list", &R::t_one_time_shop_list), Field("t_passport_list", &R::t_passport_list),
        Field("t_sub_tutorial_list", &R::t_sub_tutorial_list), Field("t_puzzle_progress", &R::t_puzzle_progress),
        Field("t_wec_status_list", &R::t_wec_status_list),
        Field("t_first_purchase_status_list", &R::t_first_purchase_status_list),
        Field("t_event_story_status", &R::t_event_story_status),
        Field("t_event_story_progress_list", &R::t_event_story_progress_list),
        Field("t_campaign_purchase_bonus_list", &R::t_campaign_purchase_bonus_list));
  }

  // Rebuilds the fourteen indexes and stores the display id of t_player (when present) in the local store.
  // Of two rows with one index key the first in table order is indexed.
  void Setup();
  // Empties the ten shop and collection tables; indexes stay as they are.
  void Clear();

  // Master image id -> summed num over the owned cards with that image (master cards of the installed master
  // data); absent for an absent table.
  static std::optional<std::unordered_map<int32_t, int32_t>> GetTImageNumDict(const PlayerTable<TCard>& cards);

  template <class K, class T>
  static std::shared_ptr<T> GetPlayerData(const PlayerIndex<K, T>& dict, K id) {
    if (!dict) return nullptr;
    auto it = dict->find(id);
    return it == dict->end() ? nullptr : it->second;
  }
  static int32_t GetPlayerData(const std::optional<std::unordered_map<int32_t, int32_t>>& dict, int32_t id);

  bool IsTutorial() const;
  std::shared_ptr<TPlayer> GetPlayer() const { return t_player; }
  std::shared_ptr<TPlayerStatus> GetPlayerStatus() const { return t_player_status; }
  // Requires t_player (std::logic_error otherwise).
  std::shared_ptr<PlayerInfo> GetPlayerInfo() const;

  std::shared_ptr<TCard> GetCard(int32_t mCardId) const;
  bool HasCard(int32_t mCardId) const;
  int32_t HasCardNum(int32_t mCardId) const;
  int32_t HasCardNumByImageId(int32_t imageId) const;

  void SetSelDeckId(int64_t deckId) { sel_t_deck_id = deckId; }
  int64_t GetSelDeckId() const { return sel_t_deck_id; }
  std::vector<std::shared_ptr<TDeckCard>> GetDeckCardList(int64_t deckId) const;
  // One element per card line of the deck; null where the card is not owned.
  std::vector<std::shared_ptr<TCard>> GetCardListFromDeck(int64_t deckId) const;
  std::shared_ptr<TDeck> GetDeck(int64_t deckId) const;
  std::vector<std::shared_ptr<TDeck>> GetDeckList() const;
  bool IsUsedDeckCard(int32_t mCardId) const;
  int64_t GetCurrentDeckID() const;
  bool TryGetLastUsedDeckId(int64_t& deckId) const;

  // Never null: a fresh row with num 0 for an item the player does not hold (not added to the set).
  std::shared_ptr<TItem> GetItem(int32_t mItemId) const;
  std::vector<std::shared_ptr<TItem>> GetItemList() const;
  std::shared_ptr<TDailyMissionStatus> GetDailyMissionStatus() const { return t_daily_mission_status; }
  std::vector<std::shared_ptr<TSpecial>> GetSpecialList() const;

  std::shared_ptr<TGacha> GetGacha(int32_t mGachaId) const;
  std::vector<std::shared_ptr<TGacha>> GetGacha(const std::vector<int32_t>& mGachaIds) const;
  std::vector<std::shared_ptr<TGacha>> GetGachaList() const;
  std::shared_ptr<TGachaConsumption> GetGachaConsumption(int32_t mGachaConsumptionId) const;
  std::vector<std::shared_ptr<TGachaConsumption>> GetGachaConsumptionList(int32_t mGachaId) const;

  std::shared_ptr<TStoryProgress> GetStoryProgress(int32_t mWorldId) const;
  std::shared_ptr<TEventStoryProgress> GetEventStoryProgress(int32_t mEventId, int32_t mWorldId) const;

  bool IsAgeVerification() const { return t_shop_status != nullptr; }
  std::shared_ptr<TSupply> GetSupply(int32_t mSupplyId) const;
  std::vector<std::shared_ptr<TSupply>> GetSupplyList() const;
  std::shared_ptr<TDeckBuild> GetDeckBuild(int32_t mDeckBuildId) const;
  std::vector<std::shared_ptr<TDeckBuild>> GetDeckBuildList() const;
  std::shared_ptr<TLimitedItem> GetLimitedItem(int32_t stockType, int32_t stockId) const;
  std::vector<std::shared_ptr<TOneTimeShop>> GetOneTimeShopList() const;
  std::shared_ptr<TOneTimeShop> GetOneTimeShop(int32_t mOneTimeShopId) const;
  std::shared_ptr<TPassport> GetPassport(int32_t mPassportShopId) const;
  bool IsReadSubTutorial(int32_t mSubTutorialId) const;
  std::shared_ptr<TWecStatus> GetTWecStatus(int32_t mWecId) const;
  bool HasTWecData(int32_t mWecId) const;
  // CARD, ICON, SLEEVE and AVATAR; any other type logs the not-implemented error "未実装" and answers false.
  bool HasItem(Vantor::RewardType rewardType, int32_t id) const;
  std::shared_ptr<TFirstPurchaseStatus> GetFirstPurchaseStatus(int32_t mFirstPurchaseId) const;
};

}  // namespace PlayerData
