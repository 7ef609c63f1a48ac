#include "features/entry/BattleTypeSettingUtility.h"

#include <map>

#include "core/korvet/Debug.h"

namespace Vantor {

namespace {

using BT = BattleConstDefines::BattleType;
using Place = ConstDefines::DeckSelectPlace;
using Effect = ScreenEffectType;

const std::map<int32_t, BattleTypeSetting>& BattleTypeSettingMemory() {
  static const std::map<int32_t, BattleTypeSetting> memory = [] {
    std::map<int32_t, BattleTypeSetting> m;
    const BattleTypeSetting rows[] = {
        {BT::Unknown, false, Place::FREE, Effect::None},
        {BT::Free, false, Place::FREE, Effect::TransitionBattleFree},
        {BT::Rank, false, Place::RANK, Effect::TransitionBattleRank},
        {BT::Room, false, Place::ROOM, Effect::TransitionBattleRoom},
        {BT::Story, true, Place::STORY, Effect::TransitionSingleStory},
        {BT::Practice, false, Place::PRACTICE, Effect::TransitionSinglePractice},
        {BT::EventStory, true, Place::STORY, Effect::TransitionSingleStory},
        {BT::Puzzle, false, Place::PRACTICE, Effect::TransitionSinglePractice},
        {BT::WeekEndChallenge, false, Place::WEEKEND_CHALLENGE, Effect::TransitionBattleRank},
        {BT::Reconnection, false, Place::RANK, Effect::TransitionBattleRank},
        {BT::Replay, false, Place::UNKNOWN, Effect::TransitionBattleRank},
    };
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
  return memory.at(static_cast<int32_t>(BT::Unknown));
}

}  // namespace Vantor
