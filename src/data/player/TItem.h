#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "core/korvet/Format.h"
#include "core/korvet/FieldTable.h"

namespace Vantor {

// The item ids the client names.
enum class ItemID : int32_t {
  CRYSTAL = 1001,
  GOLD = 2001,
  MATERIAL = 3001,
  GACHA_TICKET = 4001,
  GACHA_PASSPORT_TICKET = 4002,
  LEGEND_GACHA_TICKET = 4003,
  STARTER_DECK_TICKET = 5001,
};
KORVET_ENUM_NAMES(ItemID, {ItemID::CRYSTAL, "CRYSTAL"}, {ItemID::GOLD, "GOLD"}, {ItemID::MATERIAL, "MATERIAL"},
                  {ItemID::GACHA_TICKET, "GACHA_TICKET"}, {ItemID::GACHA_PASSPORT_TICKET, "GACHA_PASSPORT_TICKET"},
                  {ItemID::LEGEND_GACHA_TICKET, "LEGEND_GACHA_TICKET"},
                  {ItemID::STARTER_DECK_TICKET, "STARTER_DECK_TICKET"})

}  // namespace Vantor

namespace PlayerData {

// One owned item row (t_item_list), keyed by the item: 1001 crystal, 2001 gold, 3001 material.
struct TItem {
  int32_t m_item_id = 0;
  int32_t num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<TItem>(Field("m", &TItem::m_item_id), Field("n", &TItem::num));
  }

  int32_t Id() const { return m_item_id; }
  // "m_item_id:[{0}] num:[{1}]"
  std::string ToString() const;
  bool operator==(const TItem&) const = default;
};

}  // namespace PlayerData
