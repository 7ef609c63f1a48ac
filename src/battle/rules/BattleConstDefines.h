/*
 * Groups nested enums with static lookups that take them, so callers need no object and no state
 * is kept. Each enum has a list of value and name pairs beside it, written by hand, so a new value
 * has to be added in both places.
 */
#pragma once
// Battle constants: time-outs, the reward colours and grades, the battle types and the lookups of a battle
// type's settings row.

#include <cstdint>

#include "core/app/ConstDefines.h"
#include "core/korvet/Format.h"
#include "core/sequence/SequenceType.h"
#include "platform/engine/core/Math.h"

namespace Vantor {

class BattleConstDefines {
 public:
  // Gold is 2 here but 3 in BattleRewardGrade, where 2 is Silver, so the numbers of the two enums
  // must not be interchanged.
  enum class BattleRewardColor : int32_t { Red = 0, Green = 1, Gold = 2 };
  friend KORVET_ENUM_NAMES(BattleRewardColor, {BattleRewardColor::Red, "Red"}, {BattleRewardColor::Green, "Green"},
                           {BattleRewardColor::Gold, "Gold"})

  enum class BattleRewardGrade : int32_t { None = 0, Green = 1, Silver = 2, Gold = 3 };
  friend KORVET_ENUM_NAMES(BattleRewardGrade, {BattleRewardGrade::None, "None"}, {BattleRewardGrade::Green, "Green"},
                           {BattleRewardGrade::Silver, "Silver"}, {BattleRewardGrade::Gold, "Gold"})

  enum class BattleType : int32_t {
    // Sits below the real types, so a zero-initialised BattleType is Free and not Unknown.
    Unknown = -1,
    Free = 0,
    Rank = 1,
    Room = 2,
    Story = 3,
    Practice = 4,
    Tutorial = 5,
    EventStory = 6,
    Puzzle = 7,
    WeekEndChallenge = 8,
    Reconnection = 9,
    Replay = 10,
  };
  friend KORVET_ENUM_NAMES(BattleType, {BattleType::Unknown, "Unknown"}, {BattleType::Free, "Free"},
                           {BattleType::Rank, "Rank"}, {BattleType::Room, "Room"}, {BattleType::Story, "Story"},
                           {BattleType::Practice, "Practice"}, {BattleType::Tutorial, "Tutorial"},
                           {BattleType::EventStory, "EventStory"}, {BattleType::Puzzle, "Puzzle"},
                           {BattleType::WeekEndChallenge, "WeekEndChallenge"},
                           {BattleType::Reconnection, "Reconnection"}, {BattleType::Replay, "Replay"})

  struct SE {
    static constexpr const char* manaUp = "mana";
  };

  static constexpr float matchingTimeOut = 30.0f;
  static constexpr float playerSetupTimeOut = 20.0f;
  static constexpr int32_t ParameterMax = 99;

  static eng::Color32 Get(BattleRewardColor color);

  // Reads the flag of the settings row and does not compare with Story, so the row decides for
  // every type.
  static bool IsStory(BattleType type);
  static ConstDefines::DeckSelectPlace ToSelectPlace(BattleType type);
  static ScreenEffectType ToChangeScreenEffectType(BattleType type);
};

}  // namespace Vantor
