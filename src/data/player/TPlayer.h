#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace PlayerData {

// The player's own account row (t_player).
struct TPlayer {
  int64_t display_id = 0;
  std::optional<std::string> name;
  int32_t player_point = 0;
  int32_t rating_point = 0;
  int32_t m_icon_id = 0;  // an MIcon
  int32_t m_title_id = 0;
  int32_t m_rank_id = 0;  // an MRank
};

}  // namespace PlayerData
