/*
 * Drives a small state machine from the node's update: Wait leaves for Play once something is
 * queued, Play pops the head and sets up an Interpreter for it, and the interpreter's death leads
 * back to Wait. The interpreter itself turns the record into direction data, which then goes to
 * the setup method of the command's kind. A wait-counter command parks the machine in WaitCounter
 * instead, where the type of the next queued command decides whether the same interpreter goes on.
 */
#include "battle/direction/BattleDirector.h"

#include <typeinfo>
#include <utility>

#include "battle/direction/DirectionPlayerData.h"
#include "battle/direction/Interpreter.h"
#include "battle/rules/ActionRecords.h"
#include "battle/rules/FieldType.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/tree/UIRootFixedBehaviour.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

namespace {

constexpr int ToInt(BattleDirector::State s) { return static_cast<int>(s); }

// The record of an entry, or none when the entry holds another type.
template <class R>
const R* DirectorRecordOf(const BattleDirector::Command& command) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing. It matches the
  // exact held type, so an entry must hold std::shared_ptr<R> itself, not a pointer to a base of R
  // or to const R.
  const auto* held = std::any_cast<std::shared_ptr<R>>(&command.command);
  return held && *held ? held->get() : nullptr;
}

}  // namespace

void BattleDirector::Add(CommandType type, std::any command) { commands.push_back(Command{type, std::move(command)}); }

bool BattleDirector::IsDone() const {
  // Both tests are needed: the queue is already empty while its last command plays, and a command
  // just added is queued while the state is still Wait.
  return const_cast<BattleDirector*>(this)->state().IsState(ToInt(State::Wait)) && commands.empty();
}

std::unique_ptr<DirectionPlayerData> BattleDirector::BuildData(const Command& command) {
  Interpreter& in = *interpreter;
  switch (command.type) {
    case CommandType::Skill:
      if (const auto* r = DirectorRecordOf<SkillCommand>(command)) return in.CreateData(*r);
      break;
    case CommandType::Attack:
      if (const auto* r = DirectorRecordOf<AttackCommand>(command)) return in.CreateData(*r);
      break;
    case CommandType::PlayerAttack:
      if (const auto* r = DirectorRecordOf<PlayerAttackCommand>(command)) return in.CreateData(*r);
      break;
    case CommandType::Special:
      if (const auto* r = DirectorRecordOf<SpecialCommand>(command)) {
        const auto master = MasterDataManager::MasterDataSet();
        const auto special = master ? master->GetSpecial(r->specialId) : nullptr;
        // A special that the master data does not know still gets its data, with skill id 0.
        return in.CreateData(*r, special ? special->m_skill_id : 0);
      }
      break;
    case CommandType::Summon:
      if (const auto* r = DirectorRecordOf<SummonCommand>(command)) return in.CreateData(*r);
      break;
    case CommandType::Ambush:
      if (const auto* r = DirectorRecordOf<AmbushCommand>(command)) return in.CreateData(*r);
      break;
    case CommandType::Move:
      if (const auto* r = DirectorRecordOf<MoveCommand>(command)) return in.CreateData(*r);
      break;
    case CommandType::BattleEnd:
      if (const auto* r = DirectorRecordOf<BattleEndCommand>(command)) return in.CreateData(*r);
      break;
    case CommandType::WaitCounter:
      if (const auto* r = DirectorRecordOf<SelectNotifyCommand>(command)) return in.CreateData(*r);
      break;
    case CommandType::Destruct:
      if (const auto* r = DirectorRecordOf<DestructCommand>(command)) return in.CreateData(*r);
      break;
  }
  // Reached when a case breaks because its entry holds no record of the expected type, or a null
  // one.
  Debug::LogErrorFormat("BattleDirector: a {0} command without its record ({1}) is not played",
                        static_cast<int32_t>(command.type), command.command.type().name());
  return nullptr;
}

bool BattleDirector::HitsFallenAvatar(const DirectionPlayerData& data) {
  for (const auto& damage : data.damages) {
    const IFieldObject* target = damage ? damage->target() : nullptr;
    if (target && target->IsFieldType(FieldType::Player) && target->GetToughness() < 1) return true;
  }
  return false;
}

void BattleDirector::ForgetInterpreter() {
  // Works with no interpreter or one already killed, so the kill and destroy hooks can both call
  // it.
  if (Interpreter* in = interpreter.get(); in && !in->IsKilled()) in->Kill();
  interpreter.Reset();
}

void BattleDirector::EnterPlay(SubState& s) {
  if (commands.empty()) return;
  Command head = std::move(commands.front());
  commands.pop_front();
  VM* owner = vm();
  // Without a VM or its fixed updater the director itself becomes the parent.
  IBehaviour* root = owner && owner->fixedUpdater ? static_cast<IBehaviour*>(owner->fixedUpdater.get()) : this;
  interpreter = MakeNode<Interpreter>(*root, refTransform());
  interpreter->Initialize(controller);
  std::unique_ptr<DirectionPlayerData> data = BuildData(head);
  if (!data) {
    ForgetInterpreter();
    return;
  }
  Interpreter& in = *interpreter;
  in.record.directorType = static_cast<int32_t>(head.type);
  switch (head.type) {
    case CommandType::Skill:
      // The blow that already ended the battle is not shown again; the data (and its use count) stands.
      if (HitsFallenAvatar(*data)) {
        ForgetInterpreter();
        return;
      }
      in.SetupSkill(std::move(data));
      break;
    case CommandType::Special: in.SetupSkill(std::move(data)); break;
    case CommandType::Attack: in.SetupAttack(std::move(data)); break;
    case CommandType::PlayerAttack: in.SetupPlayerAttack(std::move(data)); break;
    case CommandType::Summon: in.SetupSummon(std::move(data)); break;
    case CommandType::Ambush: in.SetupAmbush(std::move(data)); break;
    case CommandType::Move: in.SetupMove(std::move(data)); break;
    case CommandType::Destruct: in.SetupDestruct(std::move(data)); break;
    // The record cannot be missing here: BuildData has just read the same entry, and without it
    // there would be no data.
    case CommandType::BattleEnd: in.SetupBattleEnd(std::move(data), DirectorRecordOf<BattleEndCommand>(head)->reason); break;
    case CommandType::WaitCounter:
      in.SetupWaitCounter(std::move(data));
      s.SetState(ToInt(State::WaitCounter));
      break;
  }
}

void BattleDirector::UpdateWaitCounter(SubState& s) {
  SubState& step = s.GetChild();
  if (step.IsState(0) && !commands.empty()) {
    // The head is only looked at, not popped, so Wait finds it still queued and plays it through
    // an interpreter of its own.
    if (commands.front().type != CommandType::Skill) {
      ForgetInterpreter();
      s.SetState(ToInt(State::Wait), true);
      return;
    }
    step.SetState(1);
  }
  // Step 1 is set only while a command is queued, and this class pops nothing in between, so
  // front() has an entry. The enter test keeps later updates from taking a second command.
  if (step.IsState(1) && step.IsOnEnter() && interpreter && !interpreter.killed()) {
    Command head = std::move(commands.front());
    commands.pop_front();
    std::unique_ptr<DirectionPlayerData> data = BuildData(head);
    if (data) {
      interpreter->Resume(std::move(data));
    } else {
      ForgetInterpreter();  // nothing can answer the waiting direction
    }
  }
  if (interpreter.killed()) {
    interpreter.Reset();
    s.SetState(ToInt(State::Wait), true);
  }
}

void BattleDirector::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Wait:
      if (!commands.empty()) s.SetState(ToInt(State::Play), true);
      break;
    case State::Play:
      if (s.IsOnEnter()) EnterPlay(s);
      // EnterPlay may have moved on to WaitCounter, whose interpreter is watched by
      // UpdateWaitCounter instead.
      if (!s.IsState(ToInt(State::Play))) break;
      if (interpreter.killed()) {
        interpreter.Reset();
        s.SetState(ToInt(State::Wait), true);
      }
      break;
    case State::WaitCounter: UpdateWaitCounter(s); break;
  }
}

void BattleDirector::OnKill() { ForgetInterpreter(); }

void BattleDirector::OnBehaviourDestroy() {
  ForgetInterpreter();
  NUIBehaviour::OnBehaviourDestroy();
}

}  // namespace Vantor
