#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/app/CardEnums.h"
#include "data/master/RewardType.h"
#include "data/master/ShopEnums.h"
#include "core/korvet/FieldTable.h"

// The supply store: its tabs, the fixed supplies with their prices and contents, and the slot-machine tabs
// with their spin prices and prizes.
namespace MasterData {

// One row of m_supply_expansion_list: a tab of the supply store.
struct MSupplyExpansion {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  int64_t start_at = 0;
  int64_t end_at = 0;
  int32_t sort = 0;
  int32_t kind = 1;  // a SupplyShopType; the decoder leaves 0 when "k" is absent

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MSupplyExpansion>(Field("i", &MSupplyExpansion::id), Field("n", &MSupplyExpansion::name),
                                        Field("ne", &MSupplyExpansion::name_en),
                                        Field("sa", &MSupplyExpansion::start_at),
                                        Field("ea", &MSupplyExpansion::end_at), Field("s", &MSupplyExpansion::sort),
                                        Field("k", &MSupplyExpansion::kind));
  }

  // The tab kind as the store takes it: the two slot machines as they are, any other value (0 included) Default.
  SupplyShopType GetSupplyShopType() const {
    if (kind == static_cast<int32_t>(SupplyShopType::Gacha)) return SupplyShopType::Gacha;
    if (kind == static_cast<int32_t>(SupplyShopType::GachaGold)) return SupplyShopType::GachaGold;
    return SupplyShopType::Default;
  }
};

// One row of m_supply_list: a bundle sold in a tab of fixed supplies.
struct MSupply {
  int32_t id = 0;
  int32_t expansion_id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  int32_t sort = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MSupply>(Field("i", &MSupply::id), Field("e", &MSupply::expansion_id),
                               Field("n", &MSupply::name), Field("ne", &MSupply::name_en),
                               Field("s", &MSupply::sort));
  }
};

// One row of m_supply_consumption_list: a price of a supply.
struct MSupplyConsumption {
  int32_t id = 0;
  int32_t supply_id = 0;
  int32_t consumption_id = 0;
  int32_t consumption_num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MSupplyConsumption>(Field("i", &MSupplyConsumption::id),
                                          Field("s", &MSupplyConsumption::supply_id),
                                          Field("ci", &MSupplyConsumption::consumption_id),
                                          Field("cn", &MSupplyConsumption::consumption_num));
  }
};

// One row of m_supply_reward_list: one piece of what a supply contains.
struct MSupplyReward {
  int32_t id = 0;
  int32_t supply_id = 0;
  int32_t reward_type = 0;  // a RewardType
  int32_t reward_id = 0;
  int32_t reward_num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MSupplyReward>(Field("i", &MSupplyReward::id), Field("s", &MSupplyReward::supply_id),
                                     Field("rt", &MSupplyReward::reward_type),
                                     Field("ri", &MSupplyReward::reward_id),
                                     Field("rn", &MSupplyReward::reward_num));
  }

  Vantor::RewardType GetRewardType() const { return static_cast<Vantor::RewardType>(reward_type); }
};

// One row of m_supply_gacha_consumption_list: the price of one spin of a slot-machine tab (one payment button).
struct MSupplyGachaConsumption {
  int32_t id = 0;
  int32_t expansion_id = 0;
  int32_t consumption_id = 0;
  int32_t consumption_num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MSupplyGachaConsumption>(Field("i", &MSupplyGachaConsumption::id),
                                               Field("e", &MSupplyGachaConsumption::expansion_id),
                                               Field("ci", &MSupplyGachaConsumption::consumption_id),
                                               Field("cn", &MSupplyGachaConsumption::consumption_num));
  }
};

// One row of m_supply_gacha_reward_list: a prize of a slot-machine tab; the server draws it.
struct MSupplyGachaReward {
  int32_t id = 0;
  int32_t expansion_id = 0;
  int32_t rate = 0;
  int32_t org = 0;  // an Org: the faction panel the first reel stops on
  int32_t reward_type = 0;  // a RewardType
  int32_t reward_id = 0;
  int32_t reward_num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MSupplyGachaReward>(
        Field("i", &MSupplyGachaReward::id), Field("e", &MSupplyGachaReward::expansion_id),
        Field("r", &MSupplyGachaReward::rate), Field("o", &MSupplyGachaReward::org),
        Field("rt", &MSupplyGachaReward::reward_type), Field("ri", &MSupplyGachaReward::reward_id),
        Field("rn", &MSupplyGachaReward::reward_num));
  }

  Vantor::Org GetOrg() const { return static_cast<Vantor::Org>(org); }
  Vantor::RewardType GetRewardType() const { return static_cast<Vantor::RewardType>(reward_type); }
};

// The replacement for a slot-machine prize already held. No table holds it: the draw's reply carries the
// replacement; only the formatter knows the record.
struct MSupplyGachaReplaceReward {
  int32_t id = 0;
  int32_t expansion_id = 0;
  int32_t reward_type = 0;  // a RewardType
  int32_t reward_id = 0;
  int32_t reward_num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MSupplyGachaReplaceReward>(Field("i", &MSupplyGachaReplaceReward::id),
                                                 Field("e", &MSupplyGachaReplaceReward::expansion_id),
                                                 Field("rt", &MSupplyGachaReplaceReward::reward_type),
                                                 Field("ri", &MSupplyGachaReplaceReward::reward_id),
                                                 Field("rn", &MSupplyGachaReplaceReward::reward_num));
  }

  Vantor::RewardType GetRewardType() const { return static_cast<Vantor::RewardType>(reward_type); }
};

}  // namespace MasterData
