#pragma once
// Carries out the direction records whose delay has run out: effects, lights, shakes, sounds, damage numbers,
// summons, moves, buffs and the card-side direction actions. The interpreter removes each record it hands
// over, whatever the execution did.

#include "battle/direction/DirectionCommands.h"

namespace Vantor {

class Interpreter;

class DirectionCommandExecutor {
 public:
  explicit DirectionCommandExecutor(Interpreter& interpreter) : interpreter_(interpreter) {}

  // Never throws: a record that cannot be carried out is logged and counts as executed.
  void Execute(IDirectionCommand& command);

 private:
  Interpreter& interpreter_;
};

}  // namespace Vantor
