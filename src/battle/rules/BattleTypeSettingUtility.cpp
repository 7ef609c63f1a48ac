/*
 * Holds one settings row per listed battle type and finds it by type. BuildMemory resolves the
 * labels, lists the rows and keys them by the enum's integer value. GetSetting builds its map on
 * the first call and hands out references into it from then on, falling back to the Unknown row
 * when the type is missing.
 */
#include "battle/rules/BattleTypeSettingUtility.h"

#include "assets/T.h"
#include "core/korvet/Debug.h"

namespace Vantor {

std::map<int32_t, BattleTypeSetting> BattleTypeSettingUtility::BuildMemory() {
  using BT = BattleConstDefines::BattleType;
  using Place = ConstDefines::DeckSelectPlace;
  using Effect = ScreenEffectType;
  const std::string next = UI::T::_("BattleResult_Continue");
  const std::string home = UI::T::_("BattleResult_ReturnToHome");
  // The values follow the field order of BattleTypeSetting. The five bools after the screen effect
  // are reward, player point, rating point, deck select and rematch, and the three strings are the
  // rematch, next and home labels. Puzzle, for instance, has a reward and a rematch but no points
  // and no deck select. Swapping two bools still compiles, so check a new row against the struct.
  const BattleTypeSetting rows[] = {
      {BT::Unknown, false, false, Place::FREE, Effect::None, false, false, false, false, false, "", "", ""},
      {BT::Free, false, true, Place::FREE, Effect::TransitionBattleFree, false, true, false, true, true, next, next, home},
      {BT::Rank, false, true, Place::RANK, Effect::TransitionBattleRank, true, true, true, true, true, next, next, home},
      {BT::Room, false, true, Place::ROOM, Effect::TransitionBattleRoom, true, false, false, false, false, "", "",
       UI::T::_("BattleResult_ReturnToLobby")},
      {BT::Story, true, true, Place::STORY, Effect::TransitionSingleStory, true, false, false, false, false, "", "",
       UI::T::_("BattleResult_ReturnToStageSelect")},
      {BT::Practice, false, true, Place::PRACTICE, Effect::TransitionSinglePractice, false, false, false, true, true, next,
       next, home},
      {BT::EventStory, true, true, Place::STORY, Effect::TransitionSingleStory, true, false, false, false, false, "", "",
       ""},
      {BT::Puzzle, false, false, Place::PRACTICE, Effect::TransitionSinglePractice, true, false, false, false, true,
       UI::T::_("BattleResult_RetryPuzzle"), UI::T::_("BattleResult_NextPuzzle"),
       UI::T::_("BattleResult_ReturnToPuzzleSelect")},
      {BT::WeekEndChallenge, false, true, Place::WEEKEND_CHALLENGE, Effect::TransitionBattleRank, true, true, false, true,
       true, next, next, UI::T::_("BattleResult_ReturnToWeekEndChallenge")},
      {BT::Reconnection, false, false, Place::RANK, Effect::TransitionBattleRank, false, true, true, true, true, next, next,
       home},
      {BT::Replay, false, false, Place::UNKNOWN, Effect::TransitionBattleRank, false, false, false, false, false, next,
       next, home},
  };
  std::map<int32_t, BattleTypeSetting> memory;
  // The first row of a type wins, since emplace ignores a key that is already there.
  for (const auto& row : rows) memory.emplace(static_cast<int32_t>(row.type), row);
  return memory;
}

const BattleTypeSetting& BattleTypeSettingUtility::GetSetting(BattleConstDefines::BattleType type) {
  // The labels are read in the language of the first use and kept.
  static const std::map<int32_t, BattleTypeSetting> memory = BuildMemory();
  // The reference points into a constant static map, so callers may keep it.
  if (const auto it = memory.find(static_cast<int32_t>(type)); it != memory.end()) return it->second;
  Debug::LogErrorFormat("NotFount:{0}", type);
  // The Unknown row has to stay in the table: without it, at() throws here.
  return memory.at(static_cast<int32_t>(BattleConstDefines::BattleType::Unknown));
}

}  // namespace Vantor
