#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/master/OpenWindow.h"
#include "data/master/RewardType.h"
#include "core/korvet/FieldTable.h"

// The one-time offers, their prices and contents.
namespace MasterData {

// One row of m_one_time_shop_list: a one-time offer. asset_path comes as the server sends it; the asset layer
// decides whether it may be loaded.
struct MOneTimeShop {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  std::optional<std::string> description;
  std::optional<std::string> description_en;
  int32_t condition_type = 0;
  int32_t valid_time = 0;  // minutes open after the player's own start time; 0 is no such bound
  int32_t sort = 0;
  std::optional<std::string> asset_path;
  bool is_home = false;
  int64_t start_at = 0;
  int64_t end_at = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MOneTimeShop>(
        Field("i", &MOneTimeShop::id), Field("n", &MOneTimeShop::name), Field("ne", &MOneTimeShop::name_en),
        Field("d", &MOneTimeShop::description), Field("de", &MOneTimeShop::description_en),
        Field("t", &MOneTimeShop::condition_type), Field("v", &MOneTimeShop::valid_time),
        Field("s", &MOneTimeShop::sort), Field("a", &MOneTimeShop::asset_path), Field("ih", &MOneTimeShop::is_home),
        Field("sa", &MOneTimeShop::start_at), Field("ea", &MOneTimeShop::end_at));
  }

  // Whether the offer's own window is open at server time `timestamp`; a 0 at either end leaves it open.
  bool IsOpened(int64_t timestamp) const { return IsWindowOpened(start_at, end_at, timestamp); }
};

// One row of m_one_time_consumption_list: a price of a one-time offer.
struct MOneTimeConsumption {
  int32_t id = 0;
  int32_t m_one_time_shop_id = 0;
  int32_t consumption_id = 0;
  int32_t consumption_num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MOneTimeConsumption>(Field("i", &MOneTimeConsumption::id),
                                           Field("o", &MOneTimeConsumption::m_one_time_shop_id),
                                           Field("ci", &MOneTimeConsumption::consumption_id),
                                           Field("cn", &MOneTimeConsumption::consumption_num));
  }
};

// One row of m_one_time_reward_list: one piece of what a one-time offer contains.
struct MOneTimeReward {
  int32_t id = 0;
  int32_t m_one_time_shop_id = 0;
  int32_t reward_type = 0;  // a RewardType
  int32_t reward_id = 0;
  int32_t reward_num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MOneTimeReward>(Field("i", &MOneTimeReward::id),
                                      Field("o", &MOneTimeReward::m_one_time_shop_id),
                                      Field("rt", &MOneTimeReward::reward_type),
                                      Field("ri", &MOneTimeReward::reward_id),
                                      Field("rn", &MOneTimeReward::reward_num));
  }

  Vantor::RewardType GetRewardType() const { return static_cast<Vantor::RewardType>(reward_type); }
};

}  // namespace MasterData
