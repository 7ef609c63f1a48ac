// One action result text of a battle message, as the battle flow reads it: the envelope, then the record of
// its action id and, for skills and specials, the effects map; and the same text as a refused summon's
// card and reason. A text reads or fails with a read error or a not-implemented error; anything else
// escaping, or a crash, is a finding.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "battle/flow/BattleStatePlay.h"
#include "battle/rules/ActionRecords.h"
#include "battle/rules/BattleJson.h"
#include "core/korvet/NotImplementedError.h"

namespace {

using namespace Vantor;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "battle_action: %s\n", what);
  std::abort();
}

size_t CountEffects(const SkillEffectMap& effects) {
  size_t n = 0;
  for (const auto& [key, list] : effects) {
    for (const auto& record : list) {
      if (!record) Fail("a none entry in the effects map");
      if (key == static_cast<int32_t>(SkillType::Failed) && record->type() != SkillType::Failed) {
        Fail("a record under 9999 that is not a failed one");
      }
      ++n;
    }
  }
  return n;
}

void ReadRecord(const ActionCommand& command) {
  switch (command.actionId) {
    case ActionID::Draw: DrawCommand{command}; break;
    case ActionID::Summon: SummonCommand{command}; break;
    case ActionID::Spell: SpellCommand{command}; break;
    case ActionID::Attack: ReadAttackCommand(command); break;
    case ActionID::Ambush: AmbushCommand{command}.GetAmbushAttackResult(); break;
    case ActionID::ManaAdd: ManaGainCommand{command}; break;
    case ActionID::Skill: CountEffects(SkillCommand{command}.effects); break;
    case ActionID::SkillEffectDelete: DeleteSkillEffectCommand{command}; break;
    case ActionID::GameEnd: BattleEndCommand{command}; break;
    case ActionID::UnknownCardPlay: PlaySecretCardCommand{command}; break;
    case ActionID::Special: CountEffects(SpecialCommand{command}.effects); break;
    case ActionID::HandCardReturn: BounceCommand{command}; break;
    case ActionID::Move: MoveCommand{command}; break;
    case ActionID::SelectCounter: SelectNotifyCommand{command}; break;
    case ActionID::SpecialReady: SpecialReadyCommand{command}; break;
    case ActionID::Destruct: DestructCommand{command}; break;
    default: break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    ReadRecord(ActionCommand(BattleJson::Parse(text)));
  } catch (const BattleReadError&) {
  } catch (const NotImplementedError&) {
  } catch (const std::exception& e) {
    std::fprintf(stderr, "battle_action: %s\n", e.what());
    Fail("another error escaped the reading");
  }
  try {
    BattleStatePlay::ReadSummonError(text);
  } catch (const BattleReadError&) {
  } catch (const std::exception& e) {
    std::fprintf(stderr, "battle_action: %s\n", e.what());
    Fail("another error escaped the refused summon's reading");
  }
  return 0;
}
