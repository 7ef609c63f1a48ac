#pragma once

#include <cstdint>

namespace PlayerData {

// The story mode status row (t_story_status).
struct TStoryStatus {
  int32_t stamina_point = 0;
};

}  // namespace PlayerData
