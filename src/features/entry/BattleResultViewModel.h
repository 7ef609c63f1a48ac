#pragma once
// What the battle result screen shows: filled by the battle result flow from the battle/result reply, or by
// the story sequence for a scenario's clear reward. The screen only reads it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/BattleConstDefines.h"
#include "battle/rules/BattleTypeSettingUtility.h"
#include "data/master/ProfileRecords.h"

namespace Vantor {

struct BattleMatchCache;

struct BattleResultViewModel {
  using BattleType = BattleConstDefines::BattleType;
  using BattleRewardColor = BattleConstDefines::BattleRewardColor;
  using BattleRewardGrade = BattleConstDefines::BattleRewardGrade;

  bool m_IsWin = false;
  bool m_IsScenario = false;  // a story scene's reward: no point, rating or rank panels
  BattleType m_BattleType = BattleType::Unknown;
  std::shared_ptr<MasterData::MAvatar> m_Avatar;
  int32_t m_AvatarId = 0;
  int32_t m_VoiceId = 0;
  int32_t m_PlayerPoint = 0;
  int32_t m_PlayerPointDelta = 0;
  int32_t m_RatingPoint = 0;
  int32_t m_RatingPointDelta = 0;
  int32_t m_Rank = 0;
  int32_t m_RewardType = 0;
  int32_t m_RewardId = 0;  // 0: no reward
  int32_t m_RewardNum = 0;
  int32_t canTodayRecieveNum = 0;
  int32_t m_BattleCount = 0;
  int32_t m_WinStreakCount = 0;
  int32_t m_MaxWinCount = 0;
  std::optional<std::vector<int32_t>> m_MatchResult;  // weekend challenge run: 1 won, 2 lost
  std::optional<std::vector<BattleRewardColor>> m_RewardColors;  // none when the reply carries none
  BattleRewardGrade m_PreRewardGrade = BattleRewardGrade::None;
  BattleRewardGrade m_RewardGrade = BattleRewardGrade::None;
  bool m_IsNewScore = false;
  int32_t m_CurrentRatingPoint = 0;
  int32_t m_TargetRatingPoint = 0;
  int32_t m_CurrentRank = 0;
  std::string m_NextStr;
  std::string m_ContinueStr;

  // Read-write views of the fields under their short names.
#define VANTOR_RESULT_PROPERTY(name, field) \
  auto& name() { return field; }            \
  const auto& name() const { return field; }
  VANTOR_RESULT_PROPERTY(isWin, m_IsWin)
  VANTOR_RESULT_PROPERTY(isScenario, m_IsScenario)
  VANTOR_RESULT_PROPERTY(battleType, m_BattleType)
  VANTOR_RESULT_PROPERTY(avatar, m_Avatar)
  VANTOR_RESULT_PROPERTY(avatarId, m_AvatarId)
  VANTOR_RESULT_PROPERTY(voiceId, m_VoiceId)
  VANTOR_RESULT_PROPERTY(playerPoint, m_PlayerPoint)
  VANTOR_RESULT_PROPERTY(playerPointDelta, m_PlayerPointDelta)
  VANTOR_RESULT_PROPERTY(ratingPoint, m_RatingPoint)
  VANTOR_RESULT_PROPERTY(ratingPointDelta, m_RatingPointDelta)
  VANTOR_RESULT_PROPERTY(rank, m_Rank)
  VANTOR_RESULT_PROPERTY(rewardType, m_RewardType)
  VANTOR_RESULT_PROPERTY(rewardId, m_RewardId)
  VANTOR_RESULT_PROPERTY(rewardNum, m_RewardNum)
  VANTOR_RESULT_PROPERTY(battleCount, m_BattleCount)
  VANTOR_RESULT_PROPERTY(winStreakCount, m_WinStreakCount)
  VANTOR_RESULT_PROPERTY(maxWinCount, m_MaxWinCount)
  VANTOR_RESULT_PROPERTY(matchResult, m_MatchResult)
  VANTOR_RESULT_PROPERTY(rewardColors, m_RewardColors)
  VANTOR_RESULT_PROPERTY(preRewardGrade, m_PreRewardGrade)
  VANTOR_RESULT_PROPERTY(rewardGrade, m_RewardGrade)
  VANTOR_RESULT_PROPERTY(isNewScore, m_IsNewScore)
  VANTOR_RESULT_PROPERTY(currentRatingPoint, m_CurrentRatingPoint)
  VANTOR_RESULT_PROPERTY(targetRationgPoint, m_TargetRatingPoint)
  VANTOR_RESULT_PROPERTY(currentRank, m_CurrentRank)
  VANTOR_RESULT_PROPERTY(nextStr, m_NextStr)
  VANTOR_RESULT_PROPERTY(continueStr, m_ContinueStr)
#undef VANTOR_RESULT_PROPERTY

  bool IsSkipPlayerPoint() const;
  bool IsSkipRatingPoint() const;
  bool HasReward() const;
  bool IsStoryBattleLose() const;
  bool IsDispResult() const;
  // Both read the BattleMatch entry of the core's cache (left in place).
  bool IsEnableDeckSelect() const;
  bool IsEnableReMatch() const;
  // The weekend challenge may go on: its battles of the set are not used up and it has not ended by the
  // server clock.
  bool IsWeekEndChallengeContinue(const BattleMatchCache* match) const;

  // Multi-line, for the log.
  std::string ToString() const;

 private:
  const BattleTypeSetting& Setting() const { return BattleTypeSettingUtility::GetSetting(m_BattleType); }
};

}  // namespace Vantor
