#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/korvet/Format.h"
#include "core/korvet/FieldTable.h"

namespace Vantor {

// NORMLAL is spelled as the server spells it.
enum class TitleCategory : int32_t { NORMLAL = 1, SPECIAL = 2 };
KORVET_ENUM_NAMES(TitleCategory, {TitleCategory::NORMLAL, "NORMLAL"}, {TitleCategory::SPECIAL, "SPECIAL"})

}  // namespace Vantor

// What a player shows besides cards: icon, title, rank, avatar and sleeve.
namespace MasterData {

// One row of m_icon_list.
struct MIcon {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  int32_t battle_img = 0;
  int32_t icon_id = 0;
  int32_t sort = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MIcon>(Field("i", &MIcon::id), Field("n", &MIcon::name), Field("ne", &MIcon::name_en),
                             Field("b", &MIcon::battle_img), Field("c", &MIcon::icon_id), Field("s", &MIcon::sort));
  }

  // "id:{0} icon_id:{1} name:{2} sort:{3}"
  std::string ToString() const;
};

// One row of m_title_list.
struct MTitle {
  int32_t id = 0;
  int32_t category = 0;  // a TitleCategory
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  std::optional<std::string> requirements_text;
  std::optional<std::string> requirements_text_en;
  int32_t sort = 0;
  int32_t asset_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MTitle>(Field("i", &MTitle::id), Field("c", &MTitle::category), Field("n", &MTitle::name),
                              Field("ne", &MTitle::name_en), Field("r", &MTitle::requirements_text),
                              Field("re", &MTitle::requirements_text_en), Field("s", &MTitle::sort),
                              Field("a", &MTitle::asset_id));
  }

  // "id:{0} asset_id:{1} name:{2} category:{3} requirements_text:{4} sort:{5}"
  std::string ToString() const;
};

// One row of m_rank_list: a rank of the rating ladder; the next rank starts at range_max + 1.
struct MRank {
  int32_t id = 0;
  int32_t grade = 0;
  std::optional<std::string> name;
  int32_t range_max = 0;
  int32_t asset_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MRank>(Field("i", &MRank::id), Field("g", &MRank::grade), Field("n", &MRank::name),
                             Field("r", &MRank::range_max), Field("a", &MRank::asset_id));
  }

  // "id:{0} asset_id:{1} name:{2} range_max:{3}"
  std::string ToString() const;
};

// One row of m_avatar_list: the character that stands for the player in battle.
struct MAvatar {
  int32_t id = 0;
  int32_t asset_id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  std::optional<std::string> description;
  std::optional<std::string> description_en;
  int32_t voice_id = 0;
  int32_t sort = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MAvatar>(Field("i", &MAvatar::id), Field("a", &MAvatar::asset_id), Field("n", &MAvatar::name),
                               Field("ne", &MAvatar::name_en), Field("d", &MAvatar::description),
                               Field("de", &MAvatar::description_en), Field("v", &MAvatar::voice_id),
                               Field("s", &MAvatar::sort));
  }

  // "id:{0} asset_id:{1} name:{2} description:{3} voice_id:{4} sort:{5}"
  std::string ToString() const;
};

// One row of m_sleeve_list.
struct MSleeve {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  int32_t sort = 0;
  int32_t asset_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MSleeve>(Field("i", &MSleeve::id), Field("n", &MSleeve::name), Field("ne", &MSleeve::name_en),
                               Field("s", &MSleeve::sort), Field("a", &MSleeve::asset_id));
  }
};

}  // namespace MasterData
