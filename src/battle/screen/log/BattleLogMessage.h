#pragma once
// The display text of a battle log entry: the text of its kind, filled with the entry's values.

#include <map>
#include <string>

#include "battle/screen/BattleLog.h"

namespace Vantor {

class BattleLogMessage {
 public:
  // The text key of a kind: "BattleLog_" and the kind's name; empty for None.
  static std::string TextKey(BattleLogType type);
  // Each kind's text, looked up through T._ once, at the first use, in the language of that moment.
  static const std::map<BattleLogType, std::string>& actionMessage();

  // The kind's text; 1 to 3 values fill {0}..{2} in one pass (the values are never read as formats, and a
  // placeholder without a value stays as written); no values or more than 3 give the bare text. With
  // `richText` every "<" of a value is escaped, so that a name cannot open a tag.
  static std::string Message(const BattleLog& log, bool richText = false);

  // Forgets the texts, so that the next use looks them up again (tests only).
  static void ResetForTesting();
};

}  // namespace Vantor
