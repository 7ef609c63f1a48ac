/*
 * Answers queries on the loaded tables along two paths. Lookups by id go through the hash indexes
 * that Setup builds, mostly by way of GetMaster, which logs a miss; filters and time windows scan
 * the tables in row order and stay silent when nothing matches. Results share the stored records,
 * so a change made through a returned pointer shows up in the set even when the list around it is
 * new. The effect cache filled by GetEffects is the one piece of the set's state written here.
 */
#include <algorithm>

#include "core/korvet/Debug.h"
#include "data/master/MasterDataSet.h"

namespace MasterData {

namespace {

// Copies the row pointers, not the records. Null rows are copied too, unlike in Where, so a caller
// that walks a whole table has to expect them if the data holds any.
template <class R>
MasterRows<R> AllRows(const MasterTable<R>& table) {
  return table ? *table : MasterRows<R>{};
}

// The non-null rows that match, in table order.
template <class R, class Pred>
MasterRows<R> Where(const MasterTable<R>& table, Pred pred) {
  MasterRows<R> out;
  // An absent table reads like an empty one; a caller that must tell the two apart has to test the
  // table itself, as GetMWecBannedCardIds does.
  if (!table) return out;
  for (const std::shared_ptr<R>& row : *table) {
    // The null test has to come first, because the predicate receives a reference to the record.
    if (row && pred(*row)) out.push_back(row);
  }
  return out;
}

// Table order decides between several matches: the earliest row wins and the rest are not looked
// at. An absent table and a table without a match both give null, with no log line.
template <class R, class Pred>
std::shared_ptr<R> First(const MasterTable<R>& table, Pred pred) {
  if (!table) return nullptr;
  for (const std::shared_ptr<R>& row : *table) {
    if (row && pred(*row)) return row;
  }
  return nullptr;
}

// Sorts ascending by the given member. The sort is stable, so rows with equal keys keep their
// table order: keys 2, 1, 2 come out as 1, the first 2, the second 2. Each pointer is dereferenced
// without a check, so pass only rows that Where has already stripped of nulls.
template <class R, class Key>
MasterRows<R> SortedBy(MasterRows<R> rows, Key key) {
  std::stable_sort(rows.begin(), rows.end(),
                   [key](const std::shared_ptr<R>& a, const std::shared_ptr<R>& b) { return (*a).*key < (*b).*key; });
  return rows;
}

// Both ends inclusive; 0 is an ordinary bound here.
bool Contains(int64_t start, int64_t end, int64_t now) { return start <= now && now <= end; }

// 0 opens the bound on its side.
bool ContainsOpen(int64_t start, int64_t end, int64_t now) {
  // With start 0 and end 200, a now of 150 or 200 passes and 201 fails; with both ends 0 every
  // time passes.
  return (start == 0 || start <= now) && (end == 0 || now <= end);
}

}  // namespace

// ---- by id

#define MASTER_DATA_SET_BY_ID(Record, Name, index) \
  std::shared_ptr<Record> MasterDataSet::Name(int32_t id) const { return GetMaster(index, id); }

// These getters read only the index, so they find nothing until Setup has filled it, even if the
// table itself is loaded. A missing id gives null and writes a log line on each call, which makes
// them a noisy way to probe for ids that may not exist.
MASTER_DATA_SET_BY_ID(MCard, GetCard, m_card_dict)
MASTER_DATA_SET_BY_ID(MItem, GetItem, m_item_dict)
MASTER_DATA_SET_BY_ID(MSpecial, GetSpecial, m_special_dict)
MASTER_DATA_SET_BY_ID(MMessage, GetMessage, m_message_dict)
MASTER_DATA_SET_BY_ID(MMission, GetMission, m_mission_dict)
MASTER_DATA_SET_BY_ID(MEventMission, GetEventMission, m_event_mission_dict)
MASTER_DATA_SET_BY_ID(MDailyMission, GetDairyMission, m_daily_mission_dict)
MASTER_DATA_SET_BY_ID(MOrg, GetOrg, m_org_dict)
MASTER_DATA_SET_BY_ID(MTribe, GetTribe, m_tribe_dict)
MASTER_DATA_SET_BY_ID(MCardSkill, GetCardSkill, m_card_skill_dict)
MASTER_DATA_SET_BY_ID(MGacha, GetGacha, m_gacha_dict)
MASTER_DATA_SET_BY_ID(MGachaConsumption, GetGachaConsumption, m_gacha_consumption_dict)
MASTER_DATA_SET_BY_ID(MLoginBonus, GetLoginBonus, m_login_bonus_dict)
MASTER_DATA_SET_BY_ID(MVoiceActor, GetVoiceActor, m_voice_actor_dict)
MASTER_DATA_SET_BY_ID(MExpansion, GetExpansion, m_expansion_dict)
MASTER_DATA_SET_BY_ID(MIllustrator, GetIllustrator, m_illustrator_dict)
MASTER_DATA_SET_BY_ID(MRange, GetRange, m_range_dict)
MASTER_DATA_SET_BY_ID(MSleeve, GetSleeve, m_sleeve_dict)
MASTER_DATA_SET_BY_ID(MAvatar, GetAvatar, m_avatar_dict)
MASTER_DATA_SET_BY_ID(MStageBattleEvent, GetStageBattleEvent, m_stage_battle_event_dict)
MASTER_DATA_SET_BY_ID(MScenario, GetScenario, m_scenario_dict)
MASTER_DATA_SET_BY_ID(MBattleResource, GetBattleResource, m_battle_resource_dict)
MASTER_DATA_SET_BY_ID(MSupply, GetSupply, m_supply_dict)
MASTER_DATA_SET_BY_ID(MSupplyReward, GetSupplyReward, m_supply_reward_dict)
MASTER_DATA_SET_BY_ID(MSupplyExpansion, GetSupplyExpansion, m_supply_expansion_dict)
MASTER_DATA_SET_BY_ID(MSupplyConsumption, GetSupplyConsumption, m_supply_consumption_dict)
MASTER_DATA_SET_BY_ID(MPurchase, GetPurchase, m_purchase_dict)
MASTER_DATA_SET_BY_ID(MNotification, GetNotification, m_notification_dict)
MASTER_DATA_SET_BY_ID(MDeckBuild, GetDeckBuild, m_deck_build_dict)
MASTER_DATA_SET_BY_ID(MDeckBuildReward, GetDeckBuildReward, m_deck_build_reward_dict)
MASTER_DATA_SET_BY_ID(MDeckBuildExpansion, GetDeckBuildExpansion, m_deck_build_expansion_dict)
MASTER_DATA_SET_BY_ID(MDeckBuildConsumption, GetDeckBuildConsumption, m_deck_build_consumption_dict)
MASTER_DATA_SET_BY_ID(MCondition, GetEffectCondition, m_condition_dict)
MASTER_DATA_SET_BY_ID(MTarget, GetEffectTarget, m_target_dict)
MASTER_DATA_SET_BY_ID(MOneTimeShop, GetOneTimeShop, m_one_time_shop_dict)
MASTER_DATA_SET_BY_ID(MOneTimeReward, GetOneTimeReward, m_one_time_reward_dict)
MASTER_DATA_SET_BY_ID(MOneTimeConsumption, GetOneTimeConsumption, m_one_time_consumption_dict)
MASTER_DATA_SET_BY_ID(MPassportShop, GetPassportShop, m_passport_shop_dict)
MASTER_DATA_SET_BY_ID(MPassportReward, GetPassportReward, m_passport_reward_dict)
MASTER_DATA_SET_BY_ID(MPassportConsumption, GetPassportConsumption, m_passport_consumption_dict)
MASTER_DATA_SET_BY_ID(MSpecialVoicePattern, GetSpecialVoicePatternList, m_special_voice_pattern_dict)
MASTER_DATA_SET_BY_ID(MStageBattle, GetStageBattle, m_stage_battle_dict)
MASTER_DATA_SET_BY_ID(MSpecialRule, GetSpecialRule, m_special_rule_dict)
MASTER_DATA_SET_BY_ID(MVictoryCondition, GetVictoryCondition, m_victory_condition_dict)
MASTER_DATA_SET_BY_ID(MDefeatCondition, GetDefeatCondition, m_defeat_condition_dict)
MASTER_DATA_SET_BY_ID(MEventBattle, GetMEventStageBattle, m_event_stage_battle_dict)
MASTER_DATA_SET_BY_ID(MFirstPurchase, GetFirstPurchase, m_first_purchase_dict)

#undef MASTER_DATA_SET_BY_ID

std::shared_ptr<MPuzzle> MasterDataSet::GetPuzzle(int32_t id) const {
  // Returning before GetMaster keeps an absent table silent; an id missing from a present table
  // still gets the not-found line.
  if (!m_puzzle_list) return nullptr;  // no puzzle table, no index
  return GetMaster(m_puzzle_dict, id);
}

std::shared_ptr<MIcon> MasterDataSet::GetIcon(int32_t id) const {
  // A miss is still logged by GetMaster before the placeholder is built. Only the name is filled
  // in: the requested id is not written into the placeholder, and two misses for one id give two
  // different objects, so do not compare them by pointer.
  if (std::shared_ptr<MIcon> icon = GetMaster(m_icon_dict, id)) return icon;
  auto unknown = std::make_shared<MIcon>();
  unknown->name = "Unknown";
  return unknown;
}

std::shared_ptr<MTitle> MasterDataSet::GetTitle(int32_t id) const {
  // Falls back like GetIcon, but the placeholder has its requirements text filled in as well as
  // its name.
  if (std::shared_ptr<MTitle> title = GetMaster(m_title_dict, id)) return title;
  auto unknown = std::make_shared<MTitle>();
  unknown->name = "Unknown";
  unknown->requirements_text = "Unknown";
  return unknown;
}

std::shared_ptr<MRank> MasterDataSet::GetRank(int32_t id) const {
  // Falls back like GetIcon: the miss is logged, then a new record with just the name set is
  // returned.
  if (std::shared_ptr<MRank> rank = GetMaster(m_rank_dict, id)) return rank;
  auto unknown = std::make_shared<MRank>();
  unknown->name = "Unknown";
  return unknown;
}

// ---- whole tables

MasterRows<MCard> MasterDataSet::GetCardList() const { return AllRows(m_card_list); }
MasterRows<MIcon> MasterDataSet::GetIconList() const { return AllRows(m_icon_list); }
MasterRows<MSpecial> MasterDataSet::GetSpecialList() const { return AllRows(m_special_list); }
MasterRows<MMission> MasterDataSet::GetMissionList() const { return AllRows(m_mission_list); }
MasterRows<MEventMission> MasterDataSet::GetEventMissionList() const { return AllRows(m_event_mission_list); }
MasterRows<MDailyMission> MasterDataSet::GetDairyMissionList() const { return AllRows(m_daily_mission_list); }
MasterRows<MOrg> MasterDataSet::GetOrgList() const { return AllRows(m_org_list); }
MasterRows<MTribe> MasterDataSet::GetTribeList(int32_t /*unused*/) const { return AllRows(m_tribe_list); }
MasterRows<MCardSkill> MasterDataSet::GetCardSkillList() const { return AllRows(m_card_skill_list); }
MasterRows<MGacha> MasterDataSet::GetGachaList() const { return AllRows(m_gacha_list); }
MasterRows<MExpansion> MasterDataSet::GetExpansionList() const { return AllRows(m_expansion_list); }
MasterRows<MOneTimeShop> MasterDataSet::GetOneTimeShopList() const { return AllRows(m_one_time_shop_list); }
MasterRows<MPromoImage> MasterDataSet::GetPromoImageList() const { return AllRows(m_promo_image_list); }

// ---- rows of one owner

std::optional<MasterRows<MGachaPickup>> MasterDataSet::GetPickupList(int32_t pickupGroupId) const {
  // Null stands for a table that is absent or has no rows. A filled table without a row for this
  // group gives a present but empty list instead, so callers have two cases to handle.
  if (!m_gacha_pickup_list || m_gacha_pickup_list->empty()) {
    Debug::Log("ピックアップリストが空です");
    return std::nullopt;
  }
  return Where(m_gacha_pickup_list, [&](const MGachaPickup& r) { return r.pickup_group_id == pickupGroupId; });
}

// Like the other lists by owner below, this scans the whole table on each call, so its cost
// follows the table's size and not the number of matches. An unknown owner gives an empty list
// without a log line; keep the result instead of asking again in a loop.
MasterRows<MGachaConsumption> MasterDataSet::GetGachaConsumptionList(int32_t gachaId) const {
  return Where(m_gacha_consumption_list, [&](const MGachaConsumption& r) { return r.m_gacha_id == gachaId; });
}

MasterRows<MLoginBonusReward> MasterDataSet::GetLoginBonusRewardList(int32_t loginBonusId) const {
  // Filtering comes before sorting both to keep the sort small and because Where removes the null
  // rows that SortedBy would dereference.
  return SortedBy(
      Where(m_login_bonus_reward_list, [&](const MLoginBonusReward& r) { return r.m_login_bonus_id == loginBonusId; }),
      &MLoginBonusReward::day);
}

MasterRows<MSupply> MasterDataSet::GetSupplyList(int32_t expansionId) const {
  return Where(m_supply_list, [&](const MSupply& r) { return r.expansion_id == expansionId; });
}

MasterRows<MSupplyReward> MasterDataSet::GetSupplyRewardList(int32_t supplyId) const {
  return Where(m_supply_reward_list, [&](const MSupplyReward& r) { return r.supply_id == supplyId; });
}

MasterRows<MSupplyConsumption> MasterDataSet::GetSupplyConsumptionList(int32_t supplyId) const {
  return Where(m_supply_consumption_list, [&](const MSupplyConsumption& r) { return r.supply_id == supplyId; });
}

MasterRows<MDeckBuild> MasterDataSet::GetDeckBuildList(int32_t expansionId) const {
  return Where(m_deck_build_list, [&](const MDeckBuild& r) { return r.expansion_id == expansionId; });
}

MasterRows<MDeckBuildReward> MasterDataSet::GetDeckBuildRewardList(int32_t deckBuildId) const {
  return Where(m_deck_build_reward_list, [&](const MDeckBuildReward& r) { return r.deck_build_id == deckBuildId; });
}

MasterRows<MDeckBuildConsumption> MasterDataSet::GetDeckBuildConsumptionList(int32_t deckBuildId) const {
  return Where(m_deck_build_consumption_list,
               [&](const MDeckBuildConsumption& r) { return r.deck_build_id == deckBuildId; });
}

MasterRows<MOneTimeConsumption> MasterDataSet::GetOneTimeConsumptionList(int32_t oneTimeShopId) const {
  return Where(m_one_time_consumption_list,
               [&](const MOneTimeConsumption& r) { return r.m_one_time_shop_id == oneTimeShopId; });
}

MasterRows<MOneTimeReward> MasterDataSet::GetOneTimeRewardList(int32_t oneTimeShopId) const {
  return Where(m_one_time_reward_list, [&](const MOneTimeReward& r) { return r.m_one_time_shop_id == oneTimeShopId; });
}

MasterRows<MPassportReward> MasterDataSet::GetPassportRewardList(int32_t passportId) const {
  return Where(m_passport_reward_list, [&](const MPassportReward& r) { return r.m_passport_shop_id == passportId; });
}

MasterRows<MPassportConsumption> MasterDataSet::GetPassportConsumptionList(int32_t passportId) const {
  return Where(m_passport_consumption_list,
               [&](const MPassportConsumption& r) { return r.m_passport_shop_id == passportId; });
}

MasterRows<MNewbieMission> MasterDataSet::GetNewbieMissionList(int32_t sheetNo) const {
  // Positions are compared within one sheet only, since the other sheets are filtered out first;
  // missions sharing a position stay in table order.
  return SortedBy(Where(m_newbie_mission_list, [&](const MNewbieMission& r) { return r.sheet_no == sheetNo; }),
                  &MNewbieMission::position);
}

MasterRows<MItem> MasterDataSet::GetItemShowList() const {
  // Only the exact value 1 lists an item; any other value, not just 0, hides it.
  return SortedBy(Where(m_item_list, [](const MItem& r) { return r.is_show_item_list == 1; }), &MItem::sort);
}

MasterRows<MWecReward> MasterDataSet::GetMWecRewards(int32_t wecId) const {
  return Where(m_wec_reward_list, [&](const MWecReward& r) { return r.m_wec_id == wecId; });
}

MasterRows<MWecBannedCard> MasterDataSet::GetMWecBannedCard(int32_t wecId) const {
  return Where(m_wec_banned_card_list, [&](const MWecBannedCard& r) { return r.m_wec_id == wecId; });
}

std::optional<std::vector<int32_t>> MasterDataSet::GetMWecBannedCardIds(int32_t wecId) const {
  // Keeps "no table" apart from "no bans": an absent table gives null, while a table without rows
  // for this id gives an empty vector.
  if (!m_wec_banned_card_list) return std::nullopt;
  std::vector<int32_t> ids;
  // The rows come from Where, so none is null and the dereference needs no test. The ids keep
  // table order, and a card listed twice appears twice.
  for (const auto& row : GetMWecBannedCard(wecId)) ids.push_back(row->m_card_id);
  return ids;
}

MasterRows<MFirstMatchCampaignReward> MasterDataSet::GetMFirstMatchCampaignRewards(int32_t campaignId) const {
  return Where(m_first_match_campaign_reward_list,
               [&](const MFirstMatchCampaignReward& r) { return r.m_fist_match_campaign_id == campaignId; });
}

// Looks only at whether the table has entries, not at their content, sheet or the player's
// progress.
bool MasterDataSet::IsNewbieMission() const { return m_newbie_mission_list && !m_newbie_mission_list->empty(); }

// ---- first match

std::shared_ptr<MPractice> MasterDataSet::GetPractice(Vantor::Org org,
                                                      Vantor::PracticeDefine::Difficulty difficulty) const {
  // Both fields must match in the same row. The enums are cast because the rows store plain
  // integers, so the enum values have to stay equal to the numbers in the table.
  return First(m_practice_list, [&](const MPractice& r) {
    return r.m_org == static_cast<int32_t>(org) && r.difficulty == static_cast<int32_t>(difficulty);
  });
}

std::shared_ptr<MPurchase> MasterDataSet::GetPurchaseByProductId(std::string_view productId) const {
  return First(m_purchase_list, [&](const MPurchase& r) {
    // Rows for other platforms are passed over even when their product id is the same. The id may
    // be absent from a row, so it is tested before it is dereferenced.
    return r.os == static_cast<int32_t>(PurchaseOsType::ANDROID) && r.product_id && *r.product_id == productId;
  });
}

std::shared_ptr<MWec> MasterDataSet::GetMWec(int32_t wecId) const {
  // Scans the table instead of using GetMaster, so an unknown id returns null without a not-found
  // line.
  return First(m_wec_list, [&](const MWec& r) { return r.id == wecId; });
}

std::shared_ptr<MWecRule> MasterDataSet::GetMWecRule(int32_t wecId) const {
  return First(m_wec_rule_list, [&](const MWecRule& r) { return r.id == wecId; });
}

// ---- time windows

MasterRows<MGacha> MasterDataSet::GetGachaList(const Vantor::TimeData& time) const {
  const int64_t now = time.Timestamp;
  // The test for 0 comes first and skips the window, start included: a row with start 500 and end
  // 0 is listed even at 100. With start 100 and end 200, the row is listed from 100 up to and
  // including 200.
  return Where(m_gacha_list, [&](const MGacha& r) { return r.end_at == 0 || Contains(r.start_at, r.end_at, now); });
}

MasterRows<MBannerItem> MasterDataSet::GetBannerList(const Vantor::TimeData& time) const {
  const int64_t now = time.Timestamp;
  // Here 0 does not mean open: a row with end_at 0 fails for every positive time. The same holds
  // for the other windows that use Contains without a test of their own.
  return Where(m_banner_item_list, [&](const MBannerItem& r) { return Contains(r.start_at, r.end_at, now); });
}

MasterRows<MSupplyExpansion> MasterDataSet::GetSupplyExpansionList(const Vantor::TimeData& time) const {
  const int64_t now = time.Timestamp;
  // Unlike the gacha list, each end is judged separately: start 500 with end 0 stays hidden until
  // 500 and is listed from then on.
  return Where(m_supply_expansion_list,
               [&](const MSupplyExpansion& r) { return ContainsOpen(r.start_at, r.end_at, now); });
}

MasterRows<MPurchase> MasterDataSet::GetPurchaseList(PurchaseOsType os, const Vantor::TimeData& time) const {
  const int64_t now = time.Timestamp;
  // The store and window tests run before the sort, so sort values need to be ordered only among
  // the rows of one store; equal values keep table order.
  return SortedBy(Where(m_purchase_list,
                        [&](const MPurchase& r) {
                          return r.os == static_cast<int32_t>(os) && Contains(r.start_at, r.end_at, now);
                        }),
                  &MPurchase::sort);
}

MasterRows<MPurchase> MasterDataSet::GetPurchaseList(const Vantor::TimeData& time) const {
  return GetPurchaseList(PurchaseOsType::ANDROID, time);
}

MasterRows<MNotification> MasterDataSet::GetNotificationList(const Vantor::TimeData& time) const {
  const int64_t now = time.Timestamp;
  return Where(m_notification_list, [&](const MNotification& r) { return Contains(r.start_at, r.end_at, now); });
}

MasterRows<MDeckBuildExpansion> MasterDataSet::GetDeckBuildExpansionList(const Vantor::TimeData& time) const {
  const int64_t now = time.Timestamp;
  return Where(m_deck_build_expansion_list,
               [&](const MDeckBuildExpansion& r) { return Contains(r.start_at, r.end_at, now); });
}

MasterRows<MPassportShop> MasterDataSet::GetPassportShopList(const Vantor::TimeData& time) const {
  const int64_t now = time.Timestamp;
  return Where(m_passport_shop_list, [&](const MPassportShop& r) { return Contains(r.start_at, r.end_at, now); });
}

std::shared_ptr<MActionLimit> MasterDataSet::GetActionLimit(Vantor::ActionLimitType uiType,
                                                            const Vantor::TimeData& time) const {
  const int64_t now = time.Timestamp;
  // If several windows for the same UI type overlap, the row that comes first in the table is
  // returned, not the one that started last.
  return First(m_action_limit_list, [&](const MActionLimit& r) {
    return r.ui_type == static_cast<int32_t>(uiType) && Contains(r.start_at, r.end_at, now);
  });
}

MasterRows<MEvent> MasterDataSet::GetEventList(const Vantor::TimeData& time) const {
  const int64_t now = time.Timestamp;
  // Uses the show window of the event, the same pair of fields that IsOpenEvent tests, so both
  // agree on an event for the same time.
  return Where(m_event_list, [&](const MEvent& r) { return Contains(r.show_start_at, r.show_end_at, now); });
}

bool MasterDataSet::IsOpenEvent(int32_t eventId, const Vantor::TimeData& time) const {
  // Goes through the index, so an unknown event id is logged and then counts as not open.
  const std::shared_ptr<MEvent> event = GetMaster(m_event_dict, eventId);
  return event && Contains(event->show_start_at, event->show_end_at, time.Timestamp);
}

std::shared_ptr<MWec> MasterDataSet::GetOpenShowMWec(const Vantor::TimeData& time) const {
  const int64_t now = time.Timestamp;
  // Tests the show window, while GetOpenMWec tests start_at and end_at of the same table. The two
  // can therefore return different rows, or one of them null, for the same time.
  return First(m_wec_list, [&](const MWec& r) { return Contains(r.show_start_at, r.show_end_at, now); });
}

std::shared_ptr<MWec> MasterDataSet::GetOpenMWec(const Vantor::TimeData& time) const {
  const int64_t now = time.Timestamp;
  return First(m_wec_list, [&](const MWec& r) { return Contains(r.start_at, r.end_at, now); });
}

std::shared_ptr<MWec> MasterDataSet::GetBeforeMWec(const Vantor::TimeData& time) const {
  if (!m_wec_list) return nullptr;
  const int64_t now = time.Timestamp;
  // Walks backwards and stops at the first ended row, so table order decides and not the latest
  // end. With ends 100, 300, 200 and a now of 350 the row ending at 200 is returned; at 150 it is
  // the one ending at 100. An end equal to now already counts as ended.
  for (auto it = m_wec_list->rbegin(); it != m_wec_list->rend(); ++it) {
    if (*it && (*it)->end_at <= now) return *it;
  }
  return nullptr;
}

std::shared_ptr<MFirstMatchCampaign> MasterDataSet::GetOpenMFirstMatchCampaign(const Vantor::TimeData& time) const {
  const int64_t now = time.Timestamp;
  // Strict on both sides, so Contains does not fit: with start 100 and end 200, the times 101 to
  // 199 pass, while 100 and 200 themselves do not.
  return First(m_first_match_campaign_list,
               [&](const MFirstMatchCampaign& r) { return r.start_at < now && now < r.end_at; });
}

MasterRows<MFirstPurchase> MasterDataSet::GetFirstPurchaseList(const Vantor::TimeData& time) const {
  const int64_t now = time.Timestamp;
  return Where(m_first_purchase_list,
               [&](const MFirstPurchase& r) { return Contains(r.start_at_unix, r.end_at_unix, now); });
}

MasterRows<MPromoImage> MasterDataSet::GetPromoImageList(const Vantor::TimeData& time) const {
  const int64_t now = time.Timestamp;
  return Where(m_promo_image_list, [&](const MPromoImage& r) { return Contains(r.start_at, r.end_at, now); });
}

bool MasterDataSet::TryGetOpenRoulette(std::shared_ptr<MRoulette>& roulette) const {
  // Reads the clock itself, whereas the other window lookups take the time from the caller; a
  // result here may thus differ from lists built with an older TimeData.
  const int64_t now = Vantor::TimeData::NowTimestamp();
  // The output is overwritten on every call, so a failed lookup leaves it null and any earlier
  // value is lost. When windows overlap, the first row of the table wins.
  roulette = First(m_roulette_list, [&](const MRoulette& r) { return ContainsOpen(r.start_at, r.end_at, now); });
  return roulette != nullptr;
}

// ---- grouped and effect lookups

std::shared_ptr<MGachaReward> MasterDataSet::GetGachaReward(int32_t gachaId) const {
  // The index holds an array per gacha id, and only its first row is returned. A gacha without a
  // group is logged under the array form of the type name, "MasterData.MGachaReward[]".
  const SharedRows<MGachaReward> group = GetMaster(m_gacha_reward_dict, gachaId);
  return group && !group->empty() ? group->front() : nullptr;
}

std::shared_ptr<MRoulette> MasterDataSet::GetRouletteByGachaId(int32_t gachaId) const {
  // Takes the first roulette of the gacha's group without looking at its time window;
  // TryGetOpenRoulette is the lookup that checks whether one is open.
  const SharedRows<MRoulette> group = GetMaster(m_roulette_dict, gachaId);
  return group && !group->empty() ? group->front() : nullptr;
}

SharedRows<MRouletteItem> MasterDataSet::GetRouletteItems(int32_t gachaId) const {
  // Works in two steps, because the items are keyed by roulette id and not by gacha id: the gacha
  // leads to its roulette, and that roulette's id to the items. A gacha without a roulette is
  // logged by this first step.
  const std::shared_ptr<MRoulette> roulette = GetRouletteByGachaId(gachaId);
  if (roulette) {
    // Searches the index directly, so a roulette without items gives the empty array below without
    // a not-found line.
    const auto found = m_roulette_item_dict.find(roulette->id);
    if (found != m_roulette_item_dict.end()) return found->second;
  }
  // The roulette screen walks the array: hand it an empty one rather than null.
  return std::make_shared<const MasterRows<MRouletteItem>>();
}

std::shared_ptr<MEffect> MasterDataSet::GetEffect(int32_t effectId) const {
  // Does not use GetMaster because a miss here has its own wording in the log. Missing ids met in
  // GetEffects do go through GetMaster and print the general line.
  const auto found = m_effect_dict.find(effectId);
  if (found != m_effect_dict.end()) return found->second;
  Debug::LogErrorFormat("エフェクト:{0}が見つかりません", effectId);
  return nullptr;
}

SharedRows<MEffect> MasterDataSet::GetEffects(const MCardSkill& skill) const {
  // The key is the skill id alone. A second skill object with the same id but other effect fields
  // gets the array built for the first one, until Setup empties the cache. This const method
  // writes to the mutable cache without a lock, which is why calls must stay on the main thread.
  const auto cached = m_card_skill_effects_dict.find(skill.id);
  if (cached != m_card_skill_effects_dict.end()) return cached->second;
  auto effects = std::make_shared<MasterRows<MEffect>>();
  // Slot order is kept and repeats stay in. With effects 5, 0, 9, 5, 0, 0 and no effect 9 in the
  // table, the result is effect 5 twice, so a position in the array does not tell which slot it
  // came from.
  for (int32_t id : {skill.effect1, skill.effect2, skill.effect3, skill.effect4, skill.effect5, skill.effect6}) {
    if (id == 0) continue;
    // The battle code walks the array without checks: a missing effect is left out after its log line.
    if (std::shared_ptr<MEffect> effect = GetMaster(m_effect_dict, id)) effects->push_back(std::move(effect));
  }
  // The array is filled while still modifiable, then shared as a read-only one: the cache and
  // every caller hold the same array.
  SharedRows<MEffect> stored = std::move(effects);
  // An empty result is stored as well, so the log lines for missing effects appear only on the
  // first call for a skill id, not on each use.
  m_card_skill_effects_dict.emplace(skill.id, stored);
  return stored;
}

}  // namespace MasterData
