#pragma once
// The turn end with the auto-attack setting on: every unit next to the opponent's avatar that may attack
// it does so, one attack at a time (each waits for the previous answer to be played out), and only then
// is the turn end sent. The node kills itself once the phase has ended or a second after the turn end.

#include <cstdint>
#include <deque>

#include "core/korvet/MaskFlag.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class BattleController;
class IFieldObject;

class BattlePlayerAutoAttack : public NUIBehaviour {
 public:
  enum class Flag : uint32_t { None = 0, TurnEnd = 1 };
  using BattlePlayerAutoAttackFlag = Korvet::MaskFlag<Flag>;
  enum class State : int32_t { Attack = 0, TurnEnd = 1 };

  // An attack's answer that never starts playing holds the next one this long at most.
  static constexpr float kAnswerWait = 2.0f;
  // Without the phase end the node goes this long after the turn end.
  static constexpr float kTurnEndWait = 1.0f;

  BattlePlayerAutoAttack(IBehaviour* parent, BattleController* controller);

  void OnUpdateState() override;

  BattleController* controller = nullptr;
  IFieldObject* opponent = nullptr;
  // The units still to attack; each is looked up again by uid when its turn comes.
  std::deque<int32_t> targets;
  BattlePlayerAutoAttackFlag flags;

 private:
  void UpdateAttack();
  void UpdateTurnEnd();
  void End();
};

}  // namespace Vantor
