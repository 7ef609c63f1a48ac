/*
 * Reads an envelope's short keys into typed fields. The integers are cast unchecked, so a number
 * without an enumerator is kept as it came.
 */
#include "battle/rules/ActionCommand.h"

namespace Vantor {

ActionCommand::ActionCommand(const BattleJsonValue& json) {
  const BattleJsonReader r(json, "ActionCommand");
  actionId = static_cast<ActionID>(r.Int("i"));
  actionObjectType = static_cast<ActionObjectType>(r.Int("o"));
  srcType = static_cast<SrcType>(r.Int("s"));
  targetType = static_cast<TargetType>(r.Int("t"));
  atType = static_cast<AtType>(r.Int("a"));
  resultData = r.Value("r");
}

}  // namespace Vantor
