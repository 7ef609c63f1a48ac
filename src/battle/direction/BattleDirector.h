#pragma once
// The queue of battle commands awaiting direction. This form plays nothing: it is always done.

#include <any>
#include <cstdint>

#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class BattleController;

class BattleDirector : public NUIBehaviour {
 public:
  enum class CommandType : int32_t {
    Skill = 0,
    Attack = 1,
    PlayerAttack = 2,
    Special = 3,
    Summon = 4,
    Ambush = 5,
    Move = 6,
    BattleEnd = 7,
    WaitCounter = 8,
    Destruct = 9,
  };

  using NUIBehaviour::NUIBehaviour;

  // Queues one command record (held as the shared record of its action); this form drops it. The node's own
  // Add registers managed resources.
  using NUIBehaviour::Add;
  virtual void Add(CommandType /*type*/, std::any /*command*/) {}
  // Idle and nothing queued.
  virtual bool IsDone() const { return true; }

  BattleController* controller = nullptr;
};

}  // namespace Vantor
