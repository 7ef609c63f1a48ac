#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/FieldTable.h"

namespace MasterData {

// One row of m_special_list: a special ability taken into a battle, invoking one skill.
// Unlike the other records, "nee" is the English name and "ne" the point count.
struct MSpecial {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  std::optional<std::string> description;
  std::optional<std::string> description_en;
  int32_t category = 0;
  std::optional<std::vector<int32_t>> parent_id;
  int32_t need_get_point = 0;
  int32_t m_skill_id = 0;
  int32_t activate_turn = 0;
  int32_t asset_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MSpecial>(
        Field("i", &MSpecial::id), Field("n", &MSpecial::name), Field("nee", &MSpecial::name_en),
        Field("d", &MSpecial::description), Field("de", &MSpecial::description_en),
        Field("c", &MSpecial::category), Field("p", &MSpecial::parent_id), Field("ne", &MSpecial::need_get_point),
        Field("s", &MSpecial::m_skill_id), Field("a", &MSpecial::activate_turn), Field("e", &MSpecial::asset_id));
  }
};

// One row of m_special_voice_pattern_list: when an entering unit plays one of its special voices.
struct MSpecialVoicePattern {
  int32_t id = 0;
  int32_t base_id = 0;
  int32_t condition = 0;
  int32_t voice_index = 0;
  int32_t target_id1 = 0;
  int32_t target_id2 = 0;
  int32_t target_id3 = 0;
  int32_t target_id4 = 0;
  int32_t target_id5 = 0;
  int32_t target_id6 = 0;
  int32_t target_id7 = 0;
  int32_t target_id8 = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using P = MSpecialVoicePattern;
    return FieldTable<P>(Field("i", &P::id), Field("b", &P::base_id), Field("c", &P::condition),
                         Field("v", &P::voice_index), Field("t1", &P::target_id1), Field("t2", &P::target_id2),
                         Field("t3", &P::target_id3), Field("t4", &P::target_id4), Field("t5", &P::target_id5),
                         Field("t6", &P::target_id6), Field("t7", &P::target_id7), Field("t8", &P::target_id8));
  }
};

}  // namespace MasterData
