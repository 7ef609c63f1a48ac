#pragma once
// Carries out the direction records whose delay has run out: effects, lights, shakes, sounds, damage numbers,
// summons, moves, buffs and the card-side direction actions. The interpreter removes each record it hands
// over, whatever the execution did.

#include "battle/direction/DirectionCommands.h"

namespace Vantor {

class DirectionActionFactory;
class Interpreter;

class DirectionCommandExecutor {
 public:
  // Starts the actions of the battle's factory.
  explicit DirectionCommandExecutor(Interpreter& interpreter);
  DirectionCommandExecutor(Interpreter& interpreter, DirectionActionFactory& actions)
      : interpreter_(interpreter), actions_(actions) {}

  // Never throws: a record that cannot be carried out (an unsupported effect type, a record of the wrong
  // kind, a refused lookup) is logged as an error naming its command and effect type and counts as executed.
  void Execute(IDirectionCommand& command);

 private:
  Interpreter& interpreter_;
  DirectionActionFactory& actions_;
};

}  // namespace Vantor
