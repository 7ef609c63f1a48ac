#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/master/RewardType.h"
#include "core/korvet/FieldTable.h"

// The login bonus campaigns and their daily rewards.
namespace MasterData {

// One row of m_login_bonus_list. ui_type 1 is the regular bonus with the standard view; any other value uses
// the view named by prefab_path, which comes as the server sends it and is checked by the asset layer.
struct MLoginBonus {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  int32_t ui_type = 0;
  bool is_rotation = false;
  std::optional<std::string> prefab_path;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MLoginBonus>(Field("i", &MLoginBonus::id), Field("n", &MLoginBonus::name),
                                   Field("ne", &MLoginBonus::name_en), Field("u", &MLoginBonus::ui_type),
                                   Field("is", &MLoginBonus::is_rotation), Field("p", &MLoginBonus::prefab_path));
  }
};

// One row of m_login_bonus_reward_list: the reward of one day (from 1) of a login bonus.
struct MLoginBonusReward {
  int32_t id = 0;
  int32_t m_login_bonus_id = 0;
  int32_t day = 0;
  int32_t reward_type = 0;  // a RewardType
  int32_t reward_id = 0;
  int32_t reward_num = 0;
  bool featured = false;
  std::optional<std::string> description;
  std::optional<std::string> description_en;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MLoginBonusReward>(
        Field("i", &MLoginBonusReward::id), Field("m", &MLoginBonusReward::m_login_bonus_id),
        Field("d", &MLoginBonusReward::day), Field("rt", &MLoginBonusReward::reward_type),
        Field("ri", &MLoginBonusReward::reward_id), Field("rn", &MLoginBonusReward::reward_num),
        Field("f", &MLoginBonusReward::featured), Field("de", &MLoginBonusReward::description),
        Field("dee", &MLoginBonusReward::description_en));
  }

  Vantor::RewardType GetRewardType() const { return static_cast<Vantor::RewardType>(reward_type); }
};

}  // namespace MasterData
