#pragma once
// A secret card leaves its hand face down: its face turns into the hidden secret face of its cost, and it
// flies with the one secret movement that both sides share.

#include <cstdint>
#include <memory>

#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardPlayAction.h"

namespace Vantor {

class BattleCardSecretAction : public BattleCardPlayAction {
 public:
  static constexpr float kHandMoveSeconds = 0.2f;

  enum class State : int32_t { Setup = 0, ToPlaySecret = 1 };

  BattleCardSecretAction(IBehaviour* manager, std::shared_ptr<BattleCardSecretActionData> record);

  void OnUpdateState() override;

  bool ToPlaySecret(SubState& step);

  const BattleCardSecretActionData& data() const { return *m_Data; }

 private:
  std::shared_ptr<BattleCardSecretActionData> m_Data;
};

}  // namespace Vantor
