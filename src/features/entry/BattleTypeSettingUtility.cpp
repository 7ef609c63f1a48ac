/*
 * Looks up the fixed settings of a battle type. The table is built from a literal list on the
 * first lookup and then kept unchanged for the rest of the process, so GetSetting can hand out
 * references into it. A type the table lacks still gets an answer, the Unknown row.
 */
#include "features/entry/BattleTypeSettingUtility.h"

#include <map>

#include "core/korvet/Debug.h"

namespace Vantor {

namespace {

using BT = BattleConstDefines::BattleType;
using Place = ConstDefines::DeckSelectPlace;
using Effect = ScreenEffectType;

const std::map<int32_t, BattleTypeSetting>& BattleTypeSettingMemory() {
  // A function-local static is initialised once, even when several threads make the first call
  // together.
  static const std::map<int32_t, BattleTypeSetting> memory = [] {
    std::map<int32_t, BattleTypeSetting> m;
    const BattleTypeSetting rows[] = {
        {BT::Unknown, false, Place::FREE, Effect::None, false},
        {BT::Free, false, Place::FREE, Effect::TransitionBattleFree, false},
        {BT::Rank, false, Place::RANK, Effect::TransitionBattleRank, true},
        {BT::Room, false, Place::ROOM, Effect::TransitionBattleRoom, true},
        {BT::Story, true, Place::STORY, Effect::TransitionSingleStory, true},
        {BT::Practice, false, Place::PRACTICE, Effect::TransitionSinglePractice, false},
        {BT::EventStory, true, Place::STORY, Effect::TransitionSingleStory, true},
        {BT::Puzzle, false, Place::PRACTICE, Effect::TransitionSinglePractice, true},
        {BT::WeekEndChallenge, false, Place::WEEKEND_CHALLENGE, Effect::TransitionBattleRank, true},
        {BT::Reconnection, false, Place::RANK, Effect::TransitionBattleRank, false},
        {BT::Replay, false, Place::UNKNOWN, Effect::TransitionBattleRank, false},
    };
    // emplace keeps the first row of a type, so a second row with the same type would be ignored
    // without notice.
    for (const auto& row : rows) m.emplace(static_cast<int32_t>(row.type), row);
    return m;
  }();
  return memory;
}

}  // namespace

const BattleTypeSetting& BattleTypeSettingUtility::GetSetting(BattleConstDefines::BattleType type) {
  const auto& memory = BattleTypeSettingMemory();
  if (const auto it = memory.find(static_cast<int32_t>(type)); it != memory.end()) return it->second;
  Debug::LogErrorFormat("NotFount:{0}", type);
  // at() throws on a missing key, so the Unknown row has to stay in the table: it is what every
  // unlisted type falls back to.
  return memory.at(static_cast<int32_t>(BT::Unknown));
}

}  // namespace Vantor
