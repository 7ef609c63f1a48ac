/*
 * Holds the display rules of the result screen: which panels have something to show and which
 * buttons may be offered. The simple rules combine the model's fields with the settings of its
 * battle type, and IsDispResult() builds on them. The button rules test the setting first and
 * then, for puzzles and the weekend challenge, consult the cached match and the master data, so
 * their answer can change between two calls.
 */
#include "features/entry/BattleResultViewModel.h"

#include <sstream>

#include "battle/flow/BattleMatchCache.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Format.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

namespace {

// Null when the core is not enabled or has no VM or cache, so callers must cope with a missing
// match.
std::shared_ptr<BattleMatchCache> ResultRetryBase() {
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  return vm && vm->cache ? vm->cache->Get<BattleMatchCache>(CacheKey::BattleMatch) : nullptr;
}

}  // namespace

bool BattleResultViewModel::IsSkipPlayerPoint() const { return m_IsScenario || !Setting().hasPlayerPoint; }

bool BattleResultViewModel::IsSkipRatingPoint() const { return m_IsScenario || !Setting().hasRatingPoint; }

bool BattleResultViewModel::HasReward() const { return m_RewardId != 0 && Setting().hasReward; }

bool BattleResultViewModel::IsStoryBattleLose() const { return Setting().isStory && !m_IsScenario && !m_IsWin; }

// One panel with content is enough. A story loss counts as well, although it may have no reward
// and no points.
bool BattleResultViewModel::IsDispResult() const {
  if (HasReward() || !IsSkipPlayerPoint() || !IsSkipRatingPoint()) return true;
  return IsStoryBattleLose();
}

// A missing match, master data or event row ends the run. With battle_num 5, a count of 4 may go
// on and 5 may not; the second equal to end_at still counts as open.
bool BattleResultViewModel::IsWeekEndChallengeContinue(const BattleMatchCache* match) const {
  if (!match) return false;
  const auto master = MasterDataManager::MasterDataSet();
  const auto wec = master ? master->GetMWec(match->mWecId) : nullptr;
  if (!wec || m_BattleCount >= wec->battle_num) return false;
  // Both are Unix seconds of the server's clock: no calendar in between, so no zone can shift the end.
  return TimeData::NowTimestamp() <= wec->end_at;
}

bool BattleResultViewModel::IsEnableDeckSelect() const {
  if (!Setting().enableDeckSelect) return false;
  // The temporary shared_ptr lives until the whole call has returned, so the raw pointer stays
  // valid inside it.
  if (m_BattleType == BattleType::WeekEndChallenge) return IsWeekEndChallengeContinue(ResultRetryBase().get());
  return true;
}

bool BattleResultViewModel::IsEnableReMatch() const {
  if (!Setting().enableRematch) return false;
  // After a win the button leads on, so the next puzzle must exist: with puzzleId 12 cached, row
  // 13 is looked up. A lost puzzle skips this and may be retried without any lookup.
  if (m_BattleType == BattleType::Puzzle && m_IsWin) {
    const auto match = ResultRetryBase();
    const auto master = MasterDataManager::MasterDataSet();
    return match && master && master->GetPuzzle(match->puzzleId + 1) != nullptr;
  }
  if (m_BattleType == BattleType::WeekEndChallenge) return IsWeekEndChallengeContinue(ResultRetryBase().get());
  return true;
}

std::string BattleResultViewModel::ToString() const {
  std::ostringstream out;
  // Keeps an absent list apart from an empty one: no value gives "null", an empty list "[]", and
  // 1, 2, 1 gives "[1,2,1]". The cast lets the same lambda print reward colours, as their numbers.
  const auto join = [](const auto& values) {
    std::string text;
    if (!values) return std::string("null");
    for (const auto& v : *values) text += (text.empty() ? "" : ",") + std::to_string(static_cast<int32_t>(v));
    return "[" + text + "]";
  };
  out << "isWin:" << (m_IsWin ? "True" : "False") << "\nisScenario:" << (m_IsScenario ? "True" : "False")
      << "\nbattleType:" << Korvet::EnumMemberName(m_BattleType) << "\navatarId:" << m_AvatarId << "\nvoiceId:" << m_VoiceId
      << "\nplayerPoint:" << m_PlayerPoint << "\nplayerPointDelta:" << m_PlayerPointDelta
      << "\nratingPoint:" << m_RatingPoint << "\nratingPointDelta:" << m_RatingPointDelta << "\nrank:" << m_Rank
      << "\nrewardType:" << m_RewardType << "\nrewardId:" << m_RewardId << "\nrewardNum:" << m_RewardNum
      << "\ncanTodayRecieveNum:" << canTodayRecieveNum << "\nbattleCount:" << m_BattleCount
      << "\nwinStreakCount:" << m_WinStreakCount << "\nmaxWinCount:" << m_MaxWinCount
      << "\nmatchResult:" << join(m_MatchResult) << "\nrewardColors:" << join(m_RewardColors)
      << "\npreRewardGrade:" << Korvet::EnumMemberName(m_PreRewardGrade) << "\nrewardGrade:" << Korvet::EnumMemberName(m_RewardGrade)
      << "\nisNewScore:" << (m_IsNewScore ? "True" : "False") << "\ncurrentRatingPoint:" << m_CurrentRatingPoint
      << "\ntargetRatingPoint:" << m_TargetRatingPoint << "\ncurrentRank:" << m_CurrentRank << "\nnextStr:" << m_NextStr
      << "\ncontinueStr:" << m_ContinueStr;
  return out.str();
}

}  // namespace Vantor
