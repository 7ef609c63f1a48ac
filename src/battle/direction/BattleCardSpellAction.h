#pragma once
// A spell card leaves its hand: played by the own player (live or in a replay) or by the opponent.

#include <cstdint>
#include <memory>

#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardPlayAction.h"

namespace Vantor {

class BattleCardSpellAction : public BattleCardPlayAction {
 public:
  enum class State : int32_t { Setup = 0, ToField = 1, ToFieldOpponent = 2, ToFieldOnReplay = 3 };

  BattleCardSpellAction(IBehaviour* manager, std::shared_ptr<BattleCardSpellActionData> record);

  void OnUpdateState() override;

  bool ToField(SubState& step);
  bool ToFieldOpponent(SubState& step);
  bool ToFieldOnReplay(SubState& step);

  const BattleCardSpellActionData& data() const { return *m_Data; }

 private:
  std::shared_ptr<BattleCardSpellActionData> m_Data;
};

}  // namespace Vantor
