#pragma once

#include <cstdint>

namespace PlayerData {

// One owned item row (t_item_list): 1001 crystal, 2001 gold, 3001 dust.
struct TItem {
  int32_t m_item_id = 0;
  int32_t num = 0;
};

}  // namespace PlayerData
