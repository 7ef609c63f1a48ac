#include "battle/direction/Interpreter.h"

#include "battle/direction/DirectionPlayer.h"
#include "battle/direction/DirectionPlayerData.h"
#include "battle/direction/DirectionScript.h"

namespace Vantor {

Interpreter::Interpreter() = default;
Interpreter::~Interpreter() = default;

void Interpreter::AddCommand(std::unique_ptr<IDirectionCommand> command) {
  if (!command || flag.HasFlag(Flag::ResumeCounter)) return;
  commands.push_back(std::move(command));
}

void Interpreter::AddTarget(IFieldObject* unit) {
  if (unit) targets.emplace_back(unit);
}

int32_t Interpreter::GetSkillId() const { return playerData ? playerData->skillId : 0; }

void Interpreter::Source(const std::string& path) { sources.push_back(path); }

DirectionScript& Interpreter::CreateScript() {
  script.reset();
  player = std::make_unique<DirectionPlayer>(this, playerData.get());
  script = DirectionScript::Create(*player, scriptLimits);
  return *script;
}

void Interpreter::UnregisterAll() { script.reset(); }

}  // namespace Vantor
