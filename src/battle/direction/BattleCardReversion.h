#pragma once
// One side's hand rebuilt after a reversion: the card objects the server's hand no longer has go, the
// missing ones are made and fly in a row into the hand, an open card turning face up on its way.

#include <cstdint>
#include <memory>

#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardGroupAction.h"

namespace Vantor {

class BattleCardReversion : public BattleCardGroupAction {
 public:
  enum class State : int32_t { Setup = 0, ToHand = 1 };
  static constexpr float width = 700.0f;
  static constexpr float kSpace = 80.0f;
  static constexpr float kFlySeconds = 0.3f;
  // Canvas units to world units.
  static constexpr float kWorldScale = 0.01f;

  BattleCardReversion(IBehaviour* manager, std::shared_ptr<BattleCardReversionData> record);

  void OnUpdateState() override;

 private:
  void EnterSetup();
  // False when there is no new card.
  bool EnterToHand();

  std::shared_ptr<BattleCardReversionData> m_Data;
};

}  // namespace Vantor
