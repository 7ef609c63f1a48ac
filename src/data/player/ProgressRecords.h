/*
 * Plain records of how far the player has come in stories, events, puzzles, weekend challenges and
 * missions. Each record lists its members in Fields(), which pairs a short MessagePack key with a
 * member pointer, so the mapping sits next to the data it describes. Rows also offer Id(), while
 * the two records that are not rows leave it out. Members start at zero or empty, and equality
 * compares them all.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/player/TStoryStatus.h"
#include "core/korvet/FieldTable.h"

namespace PlayerData {

// One story world's progress.
struct TStoryProgress {
  // The row's own id; m_world_id below names the world, and the two numbers are not
  // interchangeable.
  int64_t id = 0;
  int32_t m_world_id = 0;
  int32_t area_progress = 0;
  int32_t stage_progress = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TStoryProgress;
    // The keys belong to the data format, so renaming a member must leave its key alone. They have
    // meaning only within one record: "s" is the stage here but the scenario id in
    // TScenarioComplete.
    return FieldTable<R>(Field("i", &R::id), Field("w", &R::m_world_id), Field("a", &R::area_progress),
                         Field("s", &R::stage_progress));
  }

  int64_t Id() const { return id; }
  // "id:{0} ワールド:{1} 章:{2} ステージ:{3}"
  std::string ToString() const;
  // The defaulted comparison takes in new members by itself, whereas Fields() has to be extended
  // by hand; a member left out there would be compared but have no key.
  bool operator==(const TStoryProgress&) const = default;
};

// A scenario the player has read.
struct TScenarioComplete {
  int64_t id = 0;
  // There is no done flag beside it: the existence of the row is what says that the scenario was
  // read.
  int32_t m_scenario_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TScenarioComplete;
    return FieldTable<R>(Field("i", &R::id), Field("s", &R::m_scenario_id));
  }

  int64_t Id() const { return id; }
  bool operator==(const TScenarioComplete&) const = default;
};

// An in-battle event the player has completed.
struct TBattleEventComplete {
  int64_t id = 0;
  int32_t m_battle_event_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TBattleEventComplete;
    // The event id travels under "b", not under "s" as the scenario id does in the otherwise equal
    // record above.
    return FieldTable<R>(Field("i", &R::id), Field("b", &R::m_battle_event_id));
  }

  int64_t Id() const { return id; }
  bool operator==(const TBattleEventComplete&) const = default;
};

// Stamina of an event story (t_event_story_status).
struct TEventStoryStatus {
  int64_t id = 0;
  int32_t m_event_id = 0;
  int32_t stamina_point = 0;
  int32_t boosted_stamina_point = 0;
  int32_t recovered_at = 0;
  // Takes part in the equality below, so two copies that differ only in lock_version count as
  // different.
  int32_t lock_version = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TEventStoryStatus;
    // "sp" is stamina_point here but stage_progress in TEventStoryProgress, so entries cannot be
    // copied between the two tables unchanged.
    return FieldTable<R>(Field("i", &R::id), Field("me", &R::m_event_id), Field("sp", &R::stamina_point),
                         Field("bsp", &R::boosted_stamina_point), Field("ra", &R::recovered_at),
                         Field("lv", &R::lock_version));
  }

  int64_t Id() const { return id; }
  bool operator==(const TEventStoryStatus&) const = default;
};

// One world of an event story.
struct TEventStoryProgress {
  int64_t id = 0;
  // An event can have several worlds, so finding one progress row takes both m_event_id and
  // m_world_id.
  int32_t m_event_id = 0;
  int32_t m_world_id = 0;
  int32_t area_progress = 0;
  int32_t stage_progress = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TEventStoryProgress;
    return FieldTable<R>(Field("i", &R::id), Field("me", &R::m_event_id), Field("mw", &R::m_world_id),
                         Field("ap", &R::area_progress), Field("sp", &R::stage_progress));
  }

  int64_t Id() const { return id; }
  bool operator==(const TEventStoryProgress&) const = default;
};

// A cleared event stage.
struct TEventStoryClearedRecord {
  int64_t id = 0;
  int32_t m_event_id = 0;
  int32_t m_stage_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TEventStoryClearedRecord;
    // TEventStoryBattleClearedRecord uses the same three keys with the same member types, so the
    // encoded fields alone do not tell the two records apart; the reader has to know which one it
    // expects.
    return FieldTable<R>(Field("i", &R::id), Field("me", &R::m_event_id), Field("ms", &R::m_stage_id));
  }

  int64_t Id() const { return id; }
  bool operator==(const TEventStoryClearedRecord&) const = default;
};

// A cleared event stage battle.
struct TEventStoryBattleClearedRecord {
  int64_t id = 0;
  int32_t m_event_id = 0;
  // Holds a stage id as in TEventStoryClearedRecord, not the m_stage_battle_id that
  // TEventStoryBattleHistory uses.
  int32_t m_stage_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TEventStoryBattleClearedRecord;
    return FieldTable<R>(Field("i", &R::id), Field("me", &R::m_event_id), Field("ms", &R::m_stage_id));
  }

  int64_t Id() const { return id; }
  bool operator==(const TEventStoryBattleClearedRecord&) const = default;
};

// One event stage battle fought.
struct TEventStoryBattleHistory {
  int64_t id = 0;
  int32_t m_event_id = 0;
  // The room id is 64 bits wide, unlike the m_ ids around it; holding it in an int32_t could cut
  // it off.
  int64_t t_room_id = 0;
  int32_t m_stage_battle_id = 0;
  int32_t status = 0;
  int32_t lock_version = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TEventStoryBattleHistory;
    // Here "s" is the status and "msb" the stage battle; "ms", the stage key of the cleared
    // records, does not occur.
    return FieldTable<R>(Field("i", &R::id), Field("me", &R::m_event_id), Field("tr", &R::t_room_id),
                         Field("msb", &R::m_stage_battle_id), Field("s", &R::status), Field("lv", &R::lock_version));
  }

  int64_t Id() const { return id; }
  bool operator==(const TEventStoryBattleHistory&) const = default;
};

// The puzzle progress (t_puzzle_progress): the id of the last cleared puzzle.
struct TPuzzleProgress {
  int64_t id = 0;
  // Holds an id and not a count: a value of 12 means that puzzle 12 was cleared last, not that
  // twelve puzzles were cleared.
  int32_t progress = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TPuzzleProgress;
    return FieldTable<R>(Field("i", &R::id), Field("p", &R::progress));
  }

  int64_t Id() const { return id; }
  bool operator==(const TPuzzleProgress&) const = default;
};

// One weekend challenge the player has entered.
struct TWecStatus {
  int64_t id = 0;
  int32_t m_wec_id = 0;
  int32_t battle_count = 0;
  int32_t win_count = 0;
  int32_t max_win_count = 0;
  int32_t set_count = 0;
  int32_t total_win_count = 0;
  // Has three states: absent, present but empty, and filled. Test it before reading; equality
  // treats an absent list and an empty one as different.
  std::optional<std::vector<int32_t>> match_results;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TWecStatus;
    // Single letters throughout, with "x" for max_win_count because "m" is already the challenge
    // id; a new field needs a letter not yet in this table.
    return FieldTable<R>(Field("i", &R::id), Field("m", &R::m_wec_id), Field("b", &R::battle_count),
                         Field("w", &R::win_count), Field("x", &R::max_win_count), Field("s", &R::set_count),
                         Field("t", &R::total_win_count), Field("r", &R::match_results));
  }

  int64_t Id() const { return id; }
  bool operator==(const TWecStatus&) const = default;
};

// The daily mission's state (t_daily_mission_status). Not a row.
struct TDailyMissionStatus {
  // Without Id() this record cannot go where rows are looked up by id.
  int32_t rotation_no = 0;
  int32_t skipped_at_unix = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TDailyMissionStatus;
    return FieldTable<R>(Field("r", &R::rotation_no), Field("sk", &R::skipped_at_unix));
  }

  bool operator==(const TDailyMissionStatus&) const = default;
};

// One element of updated_missions. Not a row.
struct UpdatedMission {
  int32_t mission_type = 0;
  int32_t series = 0;
  int32_t m_dailly_mission_id = 0;
  int32_t origin = 0;
  int32_t dest = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = UpdatedMission;
    // "i" carries m_dailly_mission_id here, whereas in the row records above it is the row id. The
    // member's spelling has to be followed as it stands.
    return FieldTable<R>(Field("t", &R::mission_type), Field("s", &R::series), Field("i", &R::m_dailly_mission_id),
                         Field("o", &R::origin), Field("d", &R::dest));
  }

  bool operator==(const UpdatedMission&) const = default;
};

}  // namespace PlayerData
