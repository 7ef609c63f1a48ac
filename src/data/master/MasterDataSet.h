#pragma once
// The in-memory copy of the server's read-only game tables. The decoder assigns the 92 tables, Setup indexes
// them, and from then on the set changes only in its skill-effect cache. Lookups hand out the stored records
// themselves; list lookups build a new vector each call. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/korvet/TimeData.h"
#include "core/app/ActionLimitType.h"
#include "data/master/CardCatalogue.h"
#include "core/app/CardEnums.h"
#include "data/master/DeckBuildRecords.h"
#include "data/master/EventStoryRecords.h"
#include "data/master/GachaRecords.h"
#include "data/master/HomeRecords.h"
#include "data/master/LoginBonusRecords.h"
#include "data/master/MCard.h"
#include "data/master/MCardSkill.h"
#include "data/master/MCondition.h"
#include "data/master/MEffect.h"
#include "data/master/MItem.h"
#include "data/master/MMessage.h"
#include "data/master/MRange.h"
#include "data/master/MSpecial.h"
#include "data/master/MTarget.h"
#include "data/master/MasterDataFwd.h"
#include "data/master/MasterDataSetTables.h"
#include "data/master/MissionRecords.h"
#include "data/master/OneTimeShopRecords.h"
#include "data/master/PassportRecords.h"
#include "data/master/PracticeDefine.h"
#include "data/master/PracticeRecords.h"
#include "data/master/ProfileRecords.h"
#include "data/master/PurchaseRecords.h"
#include "data/master/ShopEnums.h"
#include "data/master/StoryRecords.h"
#include "data/master/SupplyRecords.h"
#include "data/master/WecRecords.h"
#include "core/korvet/FieldTable.h"

namespace MasterData {

// Setup met one id twice in an id-indexed table; the set is not usable.
class DuplicateIdError : public std::invalid_argument {
 public:
  DuplicateIdError(std::string table, int32_t id);
  const std::string& table() const { return table_; }
  int32_t id() const { return id_; }

 private:
  std::string table_;
  int32_t id_;
};

namespace detail {

// The namespace-qualified name that the not-found line prints, "MasterData.MCard".
std::string QualifiedTypeName(const std::type_info& type);

template <class T>
struct IsRowArray : std::false_type {};
template <class R>
struct IsRowArray<const MasterRows<R>> : std::true_type {
  using Record = R;
};

// A grouped index holds arrays: the element's name followed by brackets, "MasterData.MGachaReward[]".
template <class T>
std::string MasterTypeName() {
  if constexpr (IsRowArray<T>::value) {
    return QualifiedTypeName(typeid(typename IsRowArray<T>::Record)) + "[]";
  } else {
    return QualifiedTypeName(typeid(T));
  }
}

void LogMasterNotFound(const std::string& typeName, int32_t id);

}  // namespace detail

class MasterDataSet {
 public:
#define MASTER_DATA_SET_TABLE_MEMBER(Record, table) MasterTable<Record> table;
  MASTER_DATA_SET_TABLES(MASTER_DATA_SET_TABLE_MEMBER)
#undef MASTER_DATA_SET_TABLE_MEMBER

  // The card table starts empty; every other table is absent.
  MasterDataSet();

  // Absent tables become empty (but the seven that may stay absent), then the indexes are built and the
  // effect cache emptied. A repeated id throws DuplicateIdError naming the table and the id.
  void Setup();

  // The shared by-id lookup: the record, or null after the line "{0}:{1}が見つかりません".
  template <class V>
  V GetMaster(const std::unordered_map<int32_t, V>& index, int32_t id) const;

  // ---- by id
  std::shared_ptr<MCard> GetCard(int32_t id) const;
  std::shared_ptr<MItem> GetItem(int32_t id) const;
  std::shared_ptr<MSpecial> GetSpecial(int32_t id) const;
  std::shared_ptr<MMessage> GetMessage(int32_t id) const;
  std::shared_ptr<MMission> GetMission(int32_t id) const;
  std::shared_ptr<MEventMission> GetEventMission(int32_t id) const;
  std::shared_ptr<MDailyMission> GetDairyMission(int32_t id) const;
  std::shared_ptr<MOrg> GetOrg(int32_t id) const;
  std::shared_ptr<MTribe> GetTribe(int32_t id) const;
  std::shared_ptr<MCardSkill> GetCardSkill(int32_t id) const;
  std::shared_ptr<MGacha> GetGacha(int32_t id) const;
  std::shared_ptr<MGachaConsumption> GetGachaConsumption(int32_t id) const;
  std::shared_ptr<MLoginBonus> GetLoginBonus(int32_t id) const;
  std::shared_ptr<MVoiceActor> GetVoiceActor(int32_t id) const;
  std::shared_ptr<MExpansion> GetExpansion(int32_t id) const;
  std::shared_ptr<MIllustrator> GetIllustrator(int32_t id) const;
  std::shared_ptr<MRange> GetRange(int32_t id) const;
  std::shared_ptr<MSleeve> GetSleeve(int32_t id) const;
  std::shared_ptr<MAvatar> GetAvatar(int32_t id) const;
  std::shared_ptr<MPuzzle> GetPuzzle(int32_t id) const;
  std::shared_ptr<MStageBattleEvent> GetStageBattleEvent(int32_t id) const;
  std::shared_ptr<MScenario> GetScenario(int32_t id) const;
  std::shared_ptr<MBattleResource> GetBattleResource(int32_t id) const;
  std::shared_ptr<MSupply> GetSupply(int32_t id) const;
  std::shared_ptr<MSupplyReward> GetSupplyReward(int32_t id) const;
  std::shared_ptr<MSupplyExpansion> GetSupplyExpansion(int32_t id) const;
  std::shared_ptr<MSupplyConsumption> GetSupplyConsumption(int32_t id) const;
  std::shared_ptr<MPurchase> GetPurchase(int32_t id) const;
  std::shared_ptr<MNotification> GetNotification(int32_t id) const;
  std::shared_ptr<MDeckBuild> GetDeckBuild(int32_t id) const;
  std::shared_ptr<MDeckBuildReward> GetDeckBuildReward(int32_t id) const;
  std::shared_ptr<MDeckBuildExpansion> GetDeckBuildExpansion(int32_t id) const;
  std::shared_ptr<MDeckBuildConsumption> GetDeckBuildConsumption(int32_t id) const;
  std::shared_ptr<MCondition> GetEffectCondition(int32_t id) const;
  std::shared_ptr<MTarget> GetEffectTarget(int32_t id) const;
  std::shared_ptr<MOneTimeShop> GetOneTimeShop(int32_t id) const;
  std::shared_ptr<MOneTimeReward> GetOneTimeReward(int32_t id) const;
  std::shared_ptr<MOneTimeConsumption> GetOneTimeConsumption(int32_t id) const;
  std::shared_ptr<MPassportShop> GetPassportShop(int32_t id) const;
  std::shared_ptr<MPassportReward> GetPassportReward(int32_t id) const;
  std::shared_ptr<MPassportConsumption> GetPassportConsumption(int32_t id) const;
  std::shared_ptr<MSpecialVoicePattern> GetSpecialVoicePatternList(int32_t id) const;
  std::shared_ptr<MStageBattle> GetStageBattle(int32_t id) const;
  std::shared_ptr<MSpecialRule> GetSpecialRule(int32_t id) const;
  std::shared_ptr<MVictoryCondition> GetVictoryCondition(int32_t id) const;
  std::shared_ptr<MDefeatCondition> GetDefeatCondition(int32_t id) const;
  std::shared_ptr<MEventBattle> GetMEventStageBattle(int32_t id) const;
  std::shared_ptr<MFirstPurchase> GetFirstPurchase(int32_t id) const;
  // Never null: a missing id gives a fresh "Unknown" placeholder, not stored in the set.
  std::shared_ptr<MIcon> GetIcon(int32_t id) const;
  std::shared_ptr<MTitle> GetTitle(int32_t id) const;
  std::shared_ptr<MRank> GetRank(int32_t id) const;

  // ---- whole tables
  MasterRows<MCard> GetCardList() const;
  MasterRows<MIcon> GetIconList() const;
  MasterRows<MSpecial> GetSpecialList() const;
  MasterRows<MMission> GetMissionList() const;
  MasterRows<MEventMission> GetEventMissionList() const;
  MasterRows<MDailyMission> GetDairyMissionList() const;
  MasterRows<MOrg> GetOrgList() const;
  MasterRows<MTribe> GetTribeList(int32_t unused = 0) const;
  MasterRows<MCardSkill> GetCardSkillList() const;
  MasterRows<MGacha> GetGachaList() const;
  MasterRows<MExpansion> GetExpansionList() const;
  MasterRows<MOneTimeShop> GetOneTimeShopList() const;
  MasterRows<MPromoImage> GetPromoImageList() const;

  // ---- rows of one owner
  // Null and the line "ピックアップリストが空です" when the pickup table has no rows at all.
  std::optional<MasterRows<MGachaPickup>> GetPickupList(int32_t pickupGroupId) const;
  MasterRows<MGachaConsumption> GetGachaConsumptionList(int32_t gachaId) const;
  MasterRows<MLoginBonusReward> GetLoginBonusRewardList(int32_t loginBonusId) const;  // by day
  MasterRows<MSupply> GetSupplyList(int32_t expansionId) const;
  MasterRows<MSupplyReward> GetSupplyRewardList(int32_t supplyId) const;
  MasterRows<MSupplyConsumption> GetSupplyConsumptionList(int32_t supplyId) const;
  MasterRows<MDeckBuild> GetDeckBuildList(int32_t expansionId) const;
  MasterRows<MDeckBuildReward> GetDeckBuildRewardList(int32_t deckBuildId) const;
  MasterRows<MDeckBuildConsumption> GetDeckBuildConsumptionList(int32_t deckBuildId) const;
  MasterRows<MOneTimeConsumption> GetOneTimeConsumptionList(int32_t oneTimeShopId) const;
  MasterRows<MOneTimeReward> GetOneTimeRewardList(int32_t oneTimeShopId) const;
  MasterRows<MPassportReward> GetPassportRewardList(int32_t passportId) const;
  MasterRows<MPassportConsumption> GetPassportConsumptionList(int32_t passportId) const;
  MasterRows<MNewbieMission> GetNewbieMissionList(int32_t sheetNo) const;  // by position
  MasterRows<MItem> GetItemShowList() const;                                // by sort
  MasterRows<MWecReward> GetMWecRewards(int32_t wecId) const;
  MasterRows<MWecBannedCard> GetMWecBannedCard(int32_t wecId) const;
  // Null when the banned-card table is absent.
  std::optional<std::vector<int32_t>> GetMWecBannedCardIds(int32_t wecId) const;
  MasterRows<MFirstMatchCampaignReward> GetMFirstMatchCampaignRewards(int32_t campaignId) const;
  bool IsNewbieMission() const;

  // ---- first match
  std::shared_ptr<MPractice> GetPractice(Vantor::Org org, Vantor::PracticeDefine::Difficulty difficulty) const;
  std::shared_ptr<MPurchase> GetPurchaseByProductId(std::string_view productId) const;
  std::shared_ptr<MWec> GetMWec(int32_t wecId) const;
  // The rule whose own id is the argument.
  std::shared_ptr<MWecRule> GetMWecRule(int32_t wecId) const;

  // ---- time windows (inclusive unless noted; 0 an open bound only where noted)
  MasterRows<MGacha> GetGachaList(const Vantor::TimeData& time) const;  // end_at 0: always listed
  MasterRows<MBannerItem> GetBannerList(const Vantor::TimeData& time) const;
  MasterRows<MSupplyExpansion> GetSupplyExpansionList(const Vantor::TimeData& time) const;  // 0 open at both ends
  MasterRows<MPurchase> GetPurchaseList(PurchaseOsType os, const Vantor::TimeData& time) const;  // by sort
  MasterRows<MPurchase> GetPurchaseList(const Vantor::TimeData& time) const;                     // ANDROID
  MasterRows<MNotification> GetNotificationList(const Vantor::TimeData& time) const;
  MasterRows<MDeckBuildExpansion> GetDeckBuildExpansionList(const Vantor::TimeData& time) const;
  MasterRows<MPassportShop> GetPassportShopList(const Vantor::TimeData& time) const;
  std::shared_ptr<MActionLimit> GetActionLimit(Vantor::ActionLimitType uiType, const Vantor::TimeData& time) const;
  MasterRows<MEvent> GetEventList(const Vantor::TimeData& time) const;
  bool IsOpenEvent(int32_t eventId, const Vantor::TimeData& time) const;
  std::shared_ptr<MWec> GetOpenShowMWec(const Vantor::TimeData& time) const;
  std::shared_ptr<MWec> GetOpenMWec(const Vantor::TimeData& time) const;
  // The last row in table order that has ended (end_at 0 counts as ended).
  std::shared_ptr<MWec> GetBeforeMWec(const Vantor::TimeData& time) const;
  // Both ends exclusive.
  std::shared_ptr<MFirstMatchCampaign> GetOpenMFirstMatchCampaign(const Vantor::TimeData& time) const;
  MasterRows<MFirstPurchase> GetFirstPurchaseList(const Vantor::TimeData& time) const;
  MasterRows<MPromoImage> GetPromoImageList(const Vantor::TimeData& time) const;
  // On the server clock (TimeData::NowTimestamp); 0 open at both ends.
  bool TryGetOpenRoulette(std::shared_ptr<MRoulette>& roulette) const;

  // ---- grouped and effect lookups
  std::shared_ptr<MGachaReward> GetGachaReward(int32_t gachaId) const;
  std::shared_ptr<MRoulette> GetRouletteByGachaId(int32_t gachaId) const;
  // The stored item array of the gacha's roulette; empty when it has no roulette or the roulette no items.
  SharedRows<MRouletteItem> GetRouletteItems(int32_t gachaId) const;
  // Null and the line "エフェクト:{0}が見つかりません" for a missing id.
  std::shared_ptr<MEffect> GetEffect(int32_t effectId) const;
  // The skill's non-zero effect ids in order, ids missing from the effect table skipped after their
  // not-found line; cached per skill id, so a second call returns the same array.
  SharedRows<MEffect> GetEffects(const MCardSkill& skill) const;

  // The wire form: one row per table, keyed by its name.
  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
#define MASTER_DATA_SET_TABLE_FIELD(Record, table) Field(#table, &MasterDataSet::table),
    return FieldTable<MasterDataSet>(MASTER_DATA_SET_TABLES(MASTER_DATA_SET_TABLE_FIELD) Stop());
#undef MASTER_DATA_SET_TABLE_FIELD
  }

 private:
  // Ends the list of table fields that the macro leaves with a trailing comma.
  static constexpr Vantor::MessagePack::FieldTableOf<MasterDataSet> Stop() { return {}; }

#define MASTER_DATA_SET_INDEX_MEMBER(Record, table, index) IdIndex<Record> index;
  MASTER_DATA_SET_ID_INDEXES(MASTER_DATA_SET_INDEX_MEMBER)
#undef MASTER_DATA_SET_INDEX_MEMBER

  GroupIndex<MGachaReward> m_gacha_reward_dict;
  GroupIndex<MRoulette> m_roulette_dict;
  GroupIndex<MRouletteItem> m_roulette_item_dict;
  GroupIndex<MItemSet> m_item_set_dict;

  mutable std::unordered_map<int32_t, SharedRows<MEffect>> m_card_skill_effects_dict;
};

template <class V>
V MasterDataSet::GetMaster(const std::unordered_map<int32_t, V>& index, int32_t id) const {
  const auto found = index.find(id);
  if (found != index.end()) return found->second;
  detail::LogMasterNotFound(detail::MasterTypeName<typename V::element_type>(), id);
  return V{};
}

}  // namespace MasterData
