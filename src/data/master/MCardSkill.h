/*
 * Holds a card skill as it is decoded: raw integers and optional strings, with Fields() pairing
 * each short wire key with its member. The small methods compare those integers or cast them to
 * enums on demand. Nothing is cached, so a changed member shows in the next call.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/SkillType.h"
#include "core/korvet/FieldTable.h"

namespace MasterData {

// One row of m_card_skill_list: a skill of a card, with up to six effect ids.
struct MCardSkill {
  int32_t id = 0;
  int32_t skill_type = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  int32_t cost = 0;
  bool hidden = false;
  std::optional<std::string> description;
  std::optional<std::string> description_en;
  int32_t effect1 = 0;
  int32_t effect2 = 0;
  int32_t effect3 = 0;
  int32_t effect4 = 0;
  int32_t effect5 = 0;
  int32_t effect6 = 0;
  std::optional<std::string> target_sets;
  bool enable_short_description = false;
  int32_t m_range = 0;
  std::optional<std::vector<int32_t>> battle_log_ids;
  int32_t rendering_id = 0;
  int32_t select_type = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    // The keys are the wire format, so a member may be renamed but its key may not. Mind the near
    // twins: "e" is the short-description flag, while "e1" to "e6" are the effect ids.
    return FieldTable<MCardSkill>(
        Field("i", &MCardSkill::id), Field("s", &MCardSkill::skill_type), Field("n", &MCardSkill::name),
        Field("ne", &MCardSkill::name_en), Field("c", &MCardSkill::cost), Field("h", &MCardSkill::hidden),
        Field("d", &MCardSkill::description), Field("de", &MCardSkill::description_en),
        Field("e1", &MCardSkill::effect1), Field("e2", &MCardSkill::effect2), Field("e3", &MCardSkill::effect3),
        Field("e4", &MCardSkill::effect4), Field("e5", &MCardSkill::effect5), Field("e6", &MCardSkill::effect6),
        Field("te", &MCardSkill::target_sets), Field("e", &MCardSkill::enable_short_description),
        Field("mr", &MCardSkill::m_range), Field("b", &MCardSkill::battle_log_ids),
        Field("r", &MCardSkill::rendering_id), Field("t", &MCardSkill::select_type));
  }

  // The cast checks nothing, so a number without an enumerator still comes through and a switch
  // over the result needs a default branch.
  SkillType _skill_type() const { return static_cast<SkillType>(skill_type); }
  SkillType GetSkillType() const { return static_cast<SkillType>(skill_type); }
  bool IsSkillType(SkillType type) const { return skill_type == static_cast<int32_t>(type); }
  bool ExistRange() const { return m_range > 0; }
  bool IsRequiredManaCost() const { return cost > 0; }
  bool ContainsName(std::string_view text) const;
  // A hidden skill's text is never found.
  bool ContainsDescription(std::string_view text) const;
  // Any positive value counts: a select_type of 3 gives true here, while IsSelectSingle and
  // IsSelectRange both give false.
  bool IsTargetSelect() const { return select_type > 0; }
  bool IsSelectSingle() const { return select_type == 1; }
  bool IsSelectRange() const { return select_type == 2; }
  SkillSelectType GetSkillSelectType() const { return static_cast<SkillSelectType>(select_type); }
};

}  // namespace MasterData
