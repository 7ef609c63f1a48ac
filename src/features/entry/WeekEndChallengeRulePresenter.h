#pragma once
// The weekend challenge's rule window (WeekEndChallenge_Rule). Until its own view is built it is the
// pending screen; it keeps the challenge and whether the battle screen opened it.

#include <cstdint>

#include "ui/screens/PendingPresenter.h"

namespace Vantor {

class WeekEndChallengeRulePresenter : public PendingPresenter {
 public:
  using PendingPresenter::PendingPresenter;

  void Setup(int32_t wecId, bool fromBattle) {
    mWecId = wecId;
    fromBattleUI = fromBattle;
    PendingPresenter::Setup();
  }

  int32_t mWecId = 0;
  bool fromBattleUI = false;
};

}  // namespace Vantor
