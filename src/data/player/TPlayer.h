#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "core/korvet/FieldTable.h"

namespace PlayerData {

// The player's own account record (t_player). Not a row.
struct TPlayer {
  int64_t id = 0;
  int64_t display_id = 0;
  std::optional<std::string> name;
  int32_t rating_point = 0;
  int32_t player_point = 0;
  int32_t m_rank_id = 0;   // an MRank
  int32_t m_icon_id = 0;   // an MIcon
  int32_t m_title_id = 0;  // an MTitle
  std::optional<std::string> token;  // a credential: carried on the wire, never shown
  int64_t created_at_unix = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<TPlayer>(Field("id", &TPlayer::id), Field("display_id", &TPlayer::display_id),
                               Field("name", &TPlayer::name), Field("rating_point", &TPlayer::rating_point),
                               Field("player_point", &TPlayer::player_point), Field("m_rank_id", &TPlayer::m_rank_id),
                               Field("m_icon_id", &TPlayer::m_icon_id), Field("m_title_id", &TPlayer::m_title_id),
                               Field("token", &TPlayer::token), Field("created_at_unix", &TPlayer::created_at_unix));
  }

  // Every field but the token.
  std::string ToString() const;
  bool operator==(const TPlayer&) const = default;
};

// Test and log output goes through the text form, so the token never shows.
inline std::ostream& operator<<(std::ostream& out, const TPlayer& v) { return out << v.ToString(); }

}  // namespace PlayerData
