#pragma once

#include <cstdint>

namespace Vantor::PlayerLocalData {

// The device-side system settings.
struct SystemConfig {
  int32_t power = 1;       // 0 low, 1 high frame rate
  int32_t targetDPI = 60;  // percent
  bool useHD = false;
  bool premiumCardEffect = false;
};

}  // namespace Vantor::PlayerLocalData
