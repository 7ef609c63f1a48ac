#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/master/RewardType.h"
#include "data/master/ShopEnums.h"
#include "core/korvet/FieldTable.h"

// The crystal store: products sold for real money, the campaign bonus on them and the first-purchase bonus.
namespace MasterData {

// One row of m_purchase_list: a crystal product of a phone store.
struct MPurchase {
  int32_t id = 0;
  int32_t os = 0;  // a PurchaseOsType
  int32_t crystal_id = 0;
  int32_t crystal_num = 0;
  std::optional<std::string> product_id;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  std::optional<std::string> description;
  std::optional<std::string> description_en;
  int32_t price = 0;  // hundredths of the store's currency unit
  int32_t limit_type = 0;  // a LimitType
  int32_t limit_amount = 0;
  int64_t start_at = 0;
  int64_t end_at = 0;
  int32_t sort = 0;
  std::optional<std::string> atlas_path;
  std::optional<std::string> image_path;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MPurchase>(
        Field("i", &MPurchase::id), Field("o", &MPurchase::os), Field("ci", &MPurchase::crystal_id),
        Field("cn", &MPurchase::crystal_num), Field("pi", &MPurchase::product_id), Field("n", &MPurchase::name),
        Field("ne", &MPurchase::name_en), Field("d", &MPurchase::description),
        Field("de", &MPurchase::description_en), Field("p", &MPurchase::price),
        Field("lt", &MPurchase::limit_type), Field("la", &MPurchase::limit_amount),
        Field("sa", &MPurchase::start_at), Field("ea", &MPurchase::end_at), Field("s", &MPurchase::sort),
        Field("ap", &MPurchase::atlas_path), Field("ip", &MPurchase::image_path));
  }

  PurchaseOsType GetOsType() const { return static_cast<PurchaseOsType>(os); }
  LimitType GetLimitType() const { return static_cast<LimitType>(limit_type); }
};

// A bonus for buying a crystal product during a campaign. No table holds it; only the formatter knows it.
// Its window keys are "s" and "e", not the "sa" and "ea" of the store records.
struct MCampaignPurchaseBonus {
  int32_t id = 0;
  int32_t m_purchase_id = 0;
  int64_t start_at = 0;
  int64_t end_at = 0;
  int32_t reward_type = 0;  // a RewardType
  int32_t reward_id = 0;
  int32_t reward_num = 0;
  int32_t m_message_id = 0;
  int32_t limited = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MCampaignPurchaseBonus>(
        Field("i", &MCampaignPurchaseBonus::id), Field("mp", &MCampaignPurchaseBonus::m_purchase_id),
        Field("s", &MCampaignPurchaseBonus::start_at), Field("e", &MCampaignPurchaseBonus::end_at),
        Field("rt", &MCampaignPurchaseBonus::reward_type), Field("ri", &MCampaignPurchaseBonus::reward_id),
        Field("rn", &MCampaignPurchaseBonus::reward_num), Field("mm", &MCampaignPurchaseBonus::m_message_id),
        Field("l", &MCampaignPurchaseBonus::limited));
  }

  Vantor::RewardType GetRewardType() const { return static_cast<Vantor::RewardType>(reward_type); }
};

// One row of m_first_purchase_list: a first-purchase bonus. The rewards stay JSON texts, as they come: an
// array of {"reward_type", "reward_id", "reward_num"} objects, read by the shop that shows them.
struct MFirstPurchase {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> description;
  std::optional<std::string> reward_description;
  int32_t sort = 0;
  int32_t num = 0;
  int32_t receive_type = 0;  // 1: first rewards with the purchase, then the remain rewards once a day
  int32_t receive_limit = 0;
  std::optional<std::string> first_rewards;
  std::optional<std::string> remain_rewards;
  int64_t start_at_unix = 0;
  int64_t end_at_unix = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MFirstPurchase>(
        Field("i", &MFirstPurchase::id), Field("n", &MFirstPurchase::name),
        Field("d", &MFirstPurchase::description), Field("rd", &MFirstPurchase::reward_description),
        Field("s", &MFirstPurchase::sort), Field("nu", &MFirstPurchase::num),
        Field("rt", &MFirstPurchase::receive_type), Field("rl", &MFirstPurchase::receive_limit),
        Field("r", &MFirstPurchase::first_rewards), Field("rr", &MFirstPurchase::remain_rewards),
        Field("stu", &MFirstPurchase::start_at_unix), Field("eu", &MFirstPurchase::end_at_unix));
  }
};

}  // namespace MasterData
