/*
 * Plain data for one effect, with no methods beyond the key table. Two parallel groups, affect_
 * and disable_, each hold an event type, a condition type and optional condition parameters.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/korvet/FieldTable.h"

namespace MasterData {

// One row of m_effect_list: one effect of a skill.
struct MEffect {
  int32_t id = 0;
  int32_t target_id = 0;
  int32_t effect_type = 0;
  int32_t effect_target_type = 0;
  int32_t value = 0;
  int32_t affect_event_type = 0;
  int32_t affect_cond_type = 0;
  std::optional<std::string> affect_cond_params;
  int32_t disable_event_type = 0;
  int32_t disable_cond_type = 0;
  std::optional<std::string> disable_cond_params;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    // Keys such as "act" and "dct" differ by one letter and their members share a type, so a
    // swapped pair would still compile and silently fill the wrong member.
    return FieldTable<MEffect>(
        Field("i", &MEffect::id), Field("to", &MEffect::target_id), Field("et", &MEffect::effect_type),
        Field("ett", &MEffect::effect_target_type), Field("v", &MEffect::value),
        Field("aet", &MEffect::affect_event_type), Field("act", &MEffect::affect_cond_type),
        Field("acp", &MEffect::affect_cond_params), Field("det", &MEffect::disable_event_type),
        Field("dct", &MEffect::disable_cond_type), Field("dcp", &MEffect::disable_cond_params));
  }
};

}  // namespace MasterData
