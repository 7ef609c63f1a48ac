#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/master/RewardType.h"
#include "data/master/ShopEnums.h"
#include "core/korvet/FieldTable.h"

// The passports, their prices and what they grant.
namespace MasterData {

// One row of m_passport_shop_list: a pass bought for a period. asset_path is a name that the asset layer puts
// into the passport's banner and icon paths.
struct MPassportShop {
  int32_t id = 0;
  int32_t passport_type = 0;  // a PassportType
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  std::optional<std::string> description;
  std::optional<std::string> description_en;
  int32_t period = 0;
  int32_t sort = 0;
  std::optional<std::string> asset_path;
  int64_t start_at = 0;
  int64_t end_at = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MPassportShop>(
        Field("i", &MPassportShop::id), Field("t", &MPassportShop::passport_type), Field("n", &MPassportShop::name),
        Field("ne", &MPassportShop::name_en), Field("d", &MPassportShop::description),
        Field("de", &MPassportShop::description_en), Field("p", &MPassportShop::period),
        Field("s", &MPassportShop::sort), Field("a", &MPassportShop::asset_path),
        Field("sa", &MPassportShop::start_at), Field("ea", &MPassportShop::end_at));
  }

  PassportType GetPassportType() const { return static_cast<PassportType>(passport_type); }
};

// One row of m_passport_consumption_list: a price of a passport.
struct MPassportConsumption {
  int32_t id = 0;
  int32_t m_passport_shop_id = 0;
  int32_t consumption_id = 0;
  int32_t consumption_num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MPassportConsumption>(Field("i", &MPassportConsumption::id),
                                            Field("p", &MPassportConsumption::m_passport_shop_id),
                                            Field("ci", &MPassportConsumption::consumption_id),
                                            Field("cn", &MPassportConsumption::consumption_num));
  }
};

// One row of m_passport_reward_list: one piece of what a passport grants.
struct MPassportReward {
  int32_t id = 0;
  int32_t m_passport_shop_id = 0;
  int32_t reward_type = 0;  // a RewardType
  int32_t reward_id = 0;
  int32_t reward_num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MPassportReward>(Field("i", &MPassportReward::id),
                                       Field("p", &MPassportReward::m_passport_shop_id),
                                       Field("rt", &MPassportReward::reward_type),
                                       Field("ri", &MPassportReward::reward_id),
                                       Field("rn", &MPassportReward::reward_num));
  }

  Vantor::RewardType GetRewardType() const { return static_cast<Vantor::RewardType>(reward_type); }
};

}  // namespace MasterData
