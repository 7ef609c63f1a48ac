#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/app/CardEnums.h"
#include "data/master/OpenWindow.h"
#include "data/master/RewardType.h"
#include "data/master/ShopEnums.h"
#include "core/korvet/FieldTable.h"

// The card packs of the pack store, their payment options, pickup cards and bonus, and the roulette.
namespace MasterData {

// One row of m_gacha_list: a card pack on sale. gacha_asset_path comes as the server sends it; the asset layer
// decides whether it may be loaded.
struct MGacha {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  int32_t sort = 0;
  bool invalid_display = false;
  int32_t pickup_group_id = 0;
  int32_t normal_sleeve_id = 0;
  int32_t rare_sleeve_id = 0;
  int32_t legend_sleeve_id = 0;
  int32_t pack_num = 0;
  int32_t stock_count = 0;  // size of the legend counter; 0 hides it
  int32_t stock_over_rarity = 0;  // a RareType
  int32_t fix_rarity = 0;  // a RareType
  int32_t limit_type = 0;  // a LimitType
  int32_t limit_amount = 0;
  int64_t start_at = 0;
  int64_t end_at = 0;  // 0 is no end
  std::optional<std::string> gacha_asset_path;
  int32_t is_collabo = 0;  // an integer on the wire; 1 or more marks a collaboration pack
  int32_t pack_asset_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MGacha>(
        Field("i", &MGacha::id), Field("n", &MGacha::name), Field("ne", &MGacha::name_en), Field("s", &MGacha::sort),
        Field("d", &MGacha::invalid_display), Field("pi", &MGacha::pickup_group_id),
        Field("ns", &MGacha::normal_sleeve_id), Field("rs", &MGacha::rare_sleeve_id),
        Field("ls", &MGacha::legend_sleeve_id), Field("p", &MGacha::pack_num), Field("sc", &MGacha::stock_count),
        Field("st", &MGacha::stock_over_rarity), Field("fi", &MGacha::fix_rarity),
        Field("lt", &MGacha::limit_type), Field("la", &MGacha::limit_amount), Field("sa", &MGacha::start_at),
        Field("ea", &MGacha::end_at), Field("a", &MGacha::gacha_asset_path), Field("c", &MGacha::is_collabo),
        Field("pa", &MGacha::pack_asset_id));
  }

  Vantor::RareType GetStockOverRarity() const { return static_cast<Vantor::RareType>(stock_over_rarity); }
  Vantor::RareType GetFixRarity() const { return static_cast<Vantor::RareType>(fix_rarity); }
  LimitType GetLimitType() const { return static_cast<LimitType>(limit_type); }

  // The record's text form, one "label:   [value]\n" line per shown field.
  std::string ToString() const;
};

// One row of m_gacha_pickup_list: a pickup card of a pickup group.
struct MGachaPickup {
  int32_t id = 0;
  int32_t pickup_group_id = 0;
  int32_t m_card_id = 0;
  std::optional<std::string> description;
  std::optional<std::string> description_en;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MGachaPickup>(Field("i", &MGachaPickup::id), Field("p", &MGachaPickup::pickup_group_id),
                                    Field("c", &MGachaPickup::m_card_id), Field("d", &MGachaPickup::description),
                                    Field("de", &MGachaPickup::description_en));
  }
};

// One row of m_gacha_consumption_list: a payment option of a gacha. asset_path names the payment button's UI
// part, which the path catalogue resolves.
struct MGachaConsumption {
  int32_t id = 0;
  int32_t m_gacha_id = 0;
  std::optional<std::string> description;
  std::optional<std::string> description_en;
  int32_t sort = 0;
  int32_t consumption_sort = 0;
  int32_t consumption_id = 0;
  int32_t consumption_num = 0;
  bool is_fix_pack = false;
  int32_t fix_pack_spin_num = 0;
  int32_t limit_type = 0;  // a LimitType
  int32_t limit_amount = 0;
  std::optional<std::string> asset_path;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MGachaConsumption>(
        Field("i", &MGachaConsumption::id), Field("m", &MGachaConsumption::m_gacha_id),
        Field("d", &MGachaConsumption::description), Field("de", &MGachaConsumption::description_en),
        Field("s", &MGachaConsumption::sort), Field("cs", &MGachaConsumption::consumption_sort),
        Field("ci", &MGachaConsumption::consumption_id), Field("cn", &MGachaConsumption::consumption_num),
        Field("fp", &MGachaConsumption::is_fix_pack), Field("fs", &MGachaConsumption::fix_pack_spin_num),
        Field("lt", &MGachaConsumption::limit_type), Field("la", &MGachaConsumption::limit_amount),
        Field("a", &MGachaConsumption::asset_path));
  }

  LimitType GetLimitType() const { return static_cast<LimitType>(limit_type); }

  // The record's text form; consumption_sort stands before sort there, unlike the field order.
  std::string ToString() const;
};

// One row of m_gacha_reward_list: the bonus attached to a gacha. Its window keys are "s" and "e".
struct MGachaReward {
  int32_t id = 0;
  int32_t gacha_id = 0;
  std::optional<std::string> name;
  int32_t target_consumption_id = 0;
  int32_t reward_type = 0;  // a RewardType
  int32_t reward_id = 0;
  int32_t reward_num = 0;
  int64_t start_at = 0;
  int64_t end_at = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MGachaReward>(
        Field("i", &MGachaReward::id), Field("m", &MGachaReward::gacha_id), Field("n", &MGachaReward::name),
        Field("t", &MGachaReward::target_consumption_id), Field("rt", &MGachaReward::reward_type),
        Field("ri", &MGachaReward::reward_id), Field("rn", &MGachaReward::reward_num),
        Field("s", &MGachaReward::start_at), Field("e", &MGachaReward::end_at));
  }

  Vantor::RewardType GetRewardType() const { return static_cast<Vantor::RewardType>(reward_type); }

  // Whether the bonus window is open at server time `timestamp`; a 0 at either end leaves it open.
  bool IsOpened(int64_t timestamp) const { return IsWindowOpened(start_at, end_at, timestamp); }
};

// One row of m_roulette_list: a prize wheel paid with a ticket item. Its window keys are "s" and "e".
struct MRoulette {
  int32_t id = 0;
  int32_t gacha_id = 0;
  std::optional<std::string> name;
  int64_t start_at = 0;
  int64_t end_at = 0;
  std::optional<std::string> asset_path;
  int32_t consumption_id = 0;
  int32_t consumption_num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MRoulette>(Field("i", &MRoulette::id), Field("m", &MRoulette::gacha_id),
                                 Field("n", &MRoulette::name), Field("s", &MRoulette::start_at),
                                 Field("e", &MRoulette::end_at), Field("a", &MRoulette::asset_path),
                                 Field("ci", &MRoulette::consumption_id), Field("cn", &MRoulette::consumption_num));
  }

  // Whether the roulette's window is open at server time `timestamp`; a 0 at either end leaves it open.
  bool IsOpened(int64_t timestamp) const { return IsWindowOpened(start_at, end_at, timestamp); }
};

// One row of m_roulette_item_list: a prize slot of a roulette wheel; sort is the slot's position from 1.
struct MRouletteItem {
  int32_t id = 0;
  int32_t roulette_id = 0;
  std::optional<std::string> name;
  int32_t asset_id = 0;
  int32_t reward_type = 0;  // a RewardType
  int32_t reward_id = 0;
  int32_t reward_num = 0;
  int32_t grade = 0;
  int32_t rate = 0;
  int32_t sort = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MRouletteItem>(
        Field("i", &MRouletteItem::id), Field("m", &MRouletteItem::roulette_id), Field("n", &MRouletteItem::name),
        Field("a", &MRouletteItem::asset_id), Field("rt", &MRouletteItem::reward_type),
        Field("ri", &MRouletteItem::reward_id), Field("rn", &MRouletteItem::reward_num),
        Field("g", &MRouletteItem::grade), Field("r", &MRouletteItem::rate), Field("s", &MRouletteItem::sort));
  }

  Vantor::RewardType GetRewardType() const { return static_cast<Vantor::RewardType>(reward_type); }
};

}  // namespace MasterData
