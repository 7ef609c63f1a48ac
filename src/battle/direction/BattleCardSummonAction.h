#pragma once
// A unit card leaves its hand for the field: played by the own player (live or in a replay), by the
// opponent, or taken out of a hand by a skill.

#include <cstdint>
#include <memory>

#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardPlayAction.h"

namespace Vantor {

class BattleCardSummonAction : public BattleCardPlayAction {
 public:
  enum class State : int32_t { Setup = 0, ToField = 1, ToFieldOpponent = 2, ToFieldOnReplay = 3, ToFieldOnSkill = 4 };

  BattleCardSummonAction(IBehaviour* manager, std::shared_ptr<BattleCardSummonActionData> record);

  void OnUpdateState() override;

  bool ToField(SubState& step);
  bool ToFieldOpponent(SubState& step);
  bool ToFieldOnReplay(SubState& step);
  bool ToFieldOnSkill(SubState& step);

  const BattleCardSummonActionData& data() const { return *m_Data; }

 private:
  std::shared_ptr<BattleCardSummonActionData> m_Data;
};

}  // namespace Vantor
