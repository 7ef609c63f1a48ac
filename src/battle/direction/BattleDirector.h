#pragma once
// The queue of battle commands awaiting direction. It plays them strictly one after another, each through a
// fresh Interpreter under the fixed-step root, and is done when nothing is queued and nothing plays. A
// wait-counter command keeps its interpreter waiting until the next command: a skill resumes it, anything
// else ends it.

#include <any>
#include <cstdint>
#include <deque>
#include <memory>

#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class BattleController;
class DirectionPlayerData;
class Interpreter;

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
  enum class State : int32_t { Wait = 0, Play = 1, WaitCounter = 2 };

  // One queue entry: the record is held as the shared record of its action (std::shared_ptr<SkillCommand>
  // for a Skill, and so on).
  struct Command {
    CommandType type = CommandType::Skill;
    std::any command;
  };

  using NUIBehaviour::NUIBehaviour;

  void Setup(BattleController* value) { controller = value; }
  // Queues one command record. The node's own Add registers managed resources.
  using NUIBehaviour::Add;
  virtual void Add(CommandType type, std::any command);
  // Idle and nothing queued.
  virtual bool IsDone() const;

  void OnUpdateState() override;
  // A live interpreter goes first, also when the director is destroyed without a kill (it lives elsewhere).
  void OnKill() override;
  void OnBehaviourDestroy() override;

  std::deque<Command> commands;
  BattleController* controller = nullptr;
  NodeRef<Interpreter> interpreter;

 private:
  void EnterPlay(SubState& s);
  void UpdateWaitCounter(SubState& s);
  // The data of a queued record through the interpreter's builders; none for a record of another type.
  std::unique_ptr<DirectionPlayerData> BuildData(const Command& command);
  // A skill whose damage hits an avatar already below 1 hit point as the field shows it.
  static bool HitsFallenAvatar(const DirectionPlayerData& data);
  void ForgetInterpreter();
};

}  // namespace Vantor
