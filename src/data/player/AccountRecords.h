#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "core/korvet/DateTime.h"
#include "core/korvet/FieldTable.h"
#include "data/player/TutorialStep.h"

namespace PlayerData {

// Account counters and deck choices (t_player_status). Not a row.
struct TPlayerStatus {
  int64_t id = 0;
  int64_t t_player_id = 0;
  int64_t last_used_deck_id = 0;
  int64_t last_updated_deck_id = 0;
  int32_t shared_deck_num = 0;
  int32_t shared_deck_max = 0;
  int32_t change_user_name_cost = 0;
  int64_t rank_match_lock_time_at_unix = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using S = TPlayerStatus;
    return FieldTable<S>(Field("id", &S::id), Field("t_player_id", &S::t_player_id),
                         Field("last_used_deck_id", &S::last_used_deck_id),
                         Field("last_updated_deck_id", &S::last_updated_deck_id),
                         Field("shared_deck_num", &S::shared_deck_num), Field("shared_deck_max", &S::shared_deck_max),
                         Field("change_user_name_cost", &S::change_user_name_cost),
                         Field("rank_match_lock_time_at_unix", &S::rank_match_lock_time_at_unix));
  }

  std::string ToString() const;
  bool operator==(const TPlayerStatus&) const = default;
};

// The public summary of a player in friend, ranking, room-invitation and player-lookup replies. Not a row.
struct PlayerInfo {
  int64_t player_id = 0;
  int64_t display_id = 0;
  std::optional<std::string> name;
  int32_t m_icon_id = 0;
  int32_t m_title_id = 0;
  int32_t m_rank_id = 0;
  int32_t rating_point = 0;
  int32_t player_point = 0;
  int32_t logined_at_unix = 0;  // 32 bits on the wire; widened with its sign

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using P = PlayerInfo;
    return FieldTable<P>(Field("player_id", &P::player_id), Field("display_id", &P::display_id),
                         Field("name", &P::name), Field("m_icon_id", &P::m_icon_id),
                         Field("m_title_id", &P::m_title_id), Field("m_rank_id", &P::m_rank_id),
                         Field("rating_point", &P::rating_point), Field("player_point", &P::player_point),
                         Field("logined_at_unix", &P::logined_at_unix));
  }

  // Server clock now minus the last login: positive for a login in the past.
  Korvet::TimeSpan GetLoginSpan() const;
  bool operator==(const PlayerInfo&) const = default;
};

// Tutorial progress (t_tutorial). Not a row.
struct TTutorial {
  int64_t t_player_id = 0;
  int32_t step = 0;  // a TutorialStep; 99 (End) when finished
  std::optional<std::string> name;
  int64_t created_at_unix = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<TTutorial>(Field("t", &TTutorial::t_player_id), Field("s", &TTutorial::step),
                                 Field("n", &TTutorial::name), Field("c", &TTutorial::created_at_unix));
  }

  Vantor::TutorialStep GetStep() const { return static_cast<Vantor::TutorialStep>(step); }
  // "PlayerId:{0} Name:{1} Step: {2}"
  std::string ToString() const;
  bool operator==(const TTutorial&) const = default;
};

// One help page the player has read (t_sub_tutorial_list); keyed by the page, not by `id`.
struct TSubTutorial {
  int64_t id = 0;
  int32_t m_sub_tutorial_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<TSubTutorial>(Field("i", &TSubTutorial::id), Field("m", &TSubTutorial::m_sub_tutorial_id));
  }

  int32_t Id() const { return m_sub_tutorial_id; }
  // "ID:[{0}] m_sub_tutorial_id:[{1}]"
  std::string ToString() const;
  bool operator==(const TSubTutorial&) const = default;
};

// The account's take-over credentials (take_over_info). Not a row.
struct TakeOverInfo {
  std::optional<std::string> id;
  std::optional<std::string> pw;  // a credential: carried and shown on the account screen only

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<TakeOverInfo>(Field("i", &TakeOverInfo::id), Field("p", &TakeOverInfo::pw));
  }

  // Whether the two are set; the take-over id and password themselves are never shown.
  std::string ToString() const;
  bool operator==(const TakeOverInfo&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TakeOverInfo& v) { return out << v.ToString(); }

// Which outside logins the account is linked with (association_status). Not a row.
struct AssociationStatus {
  bool harwick_id_associated = false;
  bool line_associated = false;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<AssociationStatus>(Field("c", &AssociationStatus::harwick_id_associated),
                                         Field("l", &AssociationStatus::line_associated));
  }

  bool operator==(const AssociationStatus&) const = default;
};

// The authentication server's answer about outside accounts; never encoded.
struct FirebaseAssociationStatus {
  bool twitter_associated = false;
  bool operator==(const FirebaseAssociationStatus&) const = default;
};

// Link state from the authentication server rather than the game server; never encoded.
struct ExternalServicePlayerDataSet {
  std::shared_ptr<FirebaseAssociationStatus> firebase_association_status;  // null until a query succeeded
};

}  // namespace PlayerData
