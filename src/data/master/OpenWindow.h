#pragma once

#include <cstdint>

namespace MasterData {

// A master-data window at server time t: both ends inclusive, and a 0 at either end leaves that end open.
inline bool IsWindowOpened(int64_t start_at, int64_t end_at, int64_t t) {
  if (start_at != 0 && t < start_at) return false;
  return end_at == 0 || end_at >= t;
}

}  // namespace MasterData
