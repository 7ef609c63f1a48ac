#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/korvet/Format.h"
#include "core/korvet/FieldTable.h"

namespace Vantor {

enum class ItemType : int32_t { PAID = 1, CURRENCY = 2, MATERIAL = 3, TICKET = 4 };
KORVET_ENUM_NAMES(ItemType, {ItemType::PAID, "PAID"}, {ItemType::CURRENCY, "CURRENCY"},
                  {ItemType::MATERIAL, "MATERIAL"}, {ItemType::TICKET, "TICKET"})

}  // namespace Vantor

namespace MasterData {

// One row of m_item_list: currencies, materials, tickets and paid items.
struct MItem {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  int32_t item_type = 0;
  int32_t max_num = 0;
  std::optional<std::string> description;
  std::optional<std::string> description_en;
  std::optional<std::string> atlas_path;
  int32_t sort = 0;
  int32_t is_show_item_list = 0;  // listed only when exactly 1; an integer on the wire
  std::optional<std::string> redirect;
  std::optional<std::string> param;
  std::optional<std::string> button_text;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MItem>(
        Field("i", &MItem::id), Field("n", &MItem::name), Field("ne", &MItem::name_en),
        Field("t", &MItem::item_type), Field("m", &MItem::max_num), Field("d", &MItem::description),
        Field("de", &MItem::description_en), Field("ap", &MItem::atlas_path), Field("s", &MItem::sort),
        Field("is", &MItem::is_show_item_list), Field("r", &MItem::redirect), Field("p", &MItem::param),
        Field("bt", &MItem::button_text));
  }

  int32_t Id() const { return id; }
  // The item's atlas, or the common item atlas when the path is absent, blank, or not a relative name inside
  // the asset catalogue (absolute, with "..", or with characters outside letters, digits and " _-./").
  std::string GetAtlasPath() const;
  // "ID:[{0}] name:[{1}] description:[{2}]"
  std::string ToString() const;
};

// One row of m_item_set_list: one entry of the contents of an item that is a set of rewards.
struct MItemSet {
  int32_t id = 0;
  int32_t item_id = 0;
  int32_t reward_type = 0;  // a RewardType
  int32_t reward_id = 0;
  int32_t reward_num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MItemSet>(Field("i", &MItemSet::id), Field("m", &MItemSet::item_id),
                                Field("rt", &MItemSet::reward_type), Field("ri", &MItemSet::reward_id),
                                Field("rn", &MItemSet::reward_num));
  }
};

}  // namespace MasterData
