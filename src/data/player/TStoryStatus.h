/*
 * Maps three 32-bit stamina numbers to the one-letter keys s, b and r through a field table; a
 * fresh record is all zeros.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/korvet/FieldTable.h"

namespace PlayerData {

// The story stamina (t_story_status). Not a row.
struct TStoryStatus {
  int32_t stamina_point = 0;
  int32_t boosted_stamina_point = 0;
  int32_t recovered_at = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    // The key strings are the serialized form, so members can be renamed freely but keys cannot.
    return FieldTable<TStoryStatus>(Field("s", &TStoryStatus::stamina_point),
                                    Field("b", &TStoryStatus::boosted_stamina_point),
                                    Field("r", &TStoryStatus::recovered_at));
  }

  // "スタミナ:{0} 回復させたスタミナ:{1} 最終回復日時:{2}"
  std::string ToString() const;
  bool operator==(const TStoryStatus&) const = default;
};

}  // namespace PlayerData
