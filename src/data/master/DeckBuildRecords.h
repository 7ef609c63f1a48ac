#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/app/CardEnums.h"
#include "data/master/RewardType.h"
#include "core/korvet/FieldTable.h"

// The pre-built deck store: its tabs, the decks, their prices and contents.
namespace MasterData {

// One row of m_deck_build_expansion_list: a tab of the pre-built deck store.
struct MDeckBuildExpansion {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  std::optional<std::string> description;
  std::optional<std::string> description_en;
  int64_t start_at = 0;
  int64_t end_at = 0;
  int32_t sort = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MDeckBuildExpansion>(
        Field("i", &MDeckBuildExpansion::id), Field("n", &MDeckBuildExpansion::name),
        Field("ne", &MDeckBuildExpansion::name_en), Field("d", &MDeckBuildExpansion::description),
        Field("de", &MDeckBuildExpansion::description_en), Field("sa", &MDeckBuildExpansion::start_at),
        Field("ea", &MDeckBuildExpansion::end_at), Field("s", &MDeckBuildExpansion::sort));
  }
};

// One row of m_deck_build_list: a pre-built deck for sale. asset_path comes as the server sends it; the asset
// layer decides whether it may be loaded.
struct MDeckBuild {
  int32_t id = 0;
  int32_t expansion_id = 0;
  std::optional<std::string> deck_id;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  std::optional<std::string> description;
  std::optional<std::string> description_en;
  int32_t org1 = 0;  // Org values: main, second and third faction
  int32_t org2 = 0;
  int32_t org3 = 0;
  std::optional<std::string> asset_path;
  int32_t sort = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MDeckBuild>(
        Field("i", &MDeckBuild::id), Field("ei", &MDeckBuild::expansion_id), Field("di", &MDeckBuild::deck_id),
        Field("n", &MDeckBuild::name), Field("ne", &MDeckBuild::name_en), Field("d", &MDeckBuild::description),
        Field("de", &MDeckBuild::description_en), Field("o1", &MDeckBuild::org1), Field("o2", &MDeckBuild::org2),
        Field("o3", &MDeckBuild::org3), Field("ap", &MDeckBuild::asset_path), Field("s", &MDeckBuild::sort));
  }

  Vantor::Org GetOrg1() const { return static_cast<Vantor::Org>(org1); }
  Vantor::Org GetOrg2() const { return static_cast<Vantor::Org>(org2); }
  Vantor::Org GetOrg3() const { return static_cast<Vantor::Org>(org3); }
};

// One row of m_deck_build_consumption_list: a price of a pre-built deck.
struct MDeckBuildConsumption {
  int32_t id = 0;
  int32_t deck_build_id = 0;
  int32_t consumption_id = 0;
  int32_t consumption_num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MDeckBuildConsumption>(Field("i", &MDeckBuildConsumption::id),
                                             Field("di", &MDeckBuildConsumption::deck_build_id),
                                             Field("ci", &MDeckBuildConsumption::consumption_id),
                                             Field("cn", &MDeckBuildConsumption::consumption_num));
  }
};

// One row of m_deck_build_reward_list: CARD rows are the deck's cards (reward_num copies), the rest extras.
struct MDeckBuildReward {
  int32_t id = 0;
  int32_t deck_build_id = 0;
  int32_t reward_type = 0;  // a RewardType
  int32_t reward_id = 0;
  int32_t reward_num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MDeckBuildReward>(Field("i", &MDeckBuildReward::id),
                                        Field("di", &MDeckBuildReward::deck_build_id),
                                        Field("rt", &MDeckBuildReward::reward_type),
                                        Field("ri", &MDeckBuildReward::reward_id),
                                        Field("rn", &MDeckBuildReward::reward_num));
  }

  Vantor::RewardType GetRewardType() const { return static_cast<Vantor::RewardType>(reward_type); }
};

}  // namespace MasterData
