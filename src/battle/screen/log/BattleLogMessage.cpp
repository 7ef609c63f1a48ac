/*
 * Turns a battle log entry into its display text. The localised text of each kind is looked up
 * once and kept for later calls, and Message fills its placeholders with the entry's values.
 */
#include "battle/screen/log/BattleLogMessage.h"

#include <optional>
#include <vector>

#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "ui/RichText.h"

namespace Vantor {

namespace {

// The optional tells "not looked up yet" apart from a filled table, and resetting it forces a new
// lookup.
std::optional<std::map<BattleLogType, std::string>>& BattleLogTexts() {
  static std::optional<std::map<BattleLogType, std::string>> texts;
  return texts;
}

}  // namespace

std::string BattleLogMessage::TextKey(BattleLogType type) {
  if (type == BattleLogType::None) return {};
  return "BattleLog_" + std::string(Korvet::EnumMemberName(type));
}

const std::map<BattleLogType, std::string>& BattleLogMessage::actionMessage() {
  std::optional<std::map<BattleLogType, std::string>>& texts = BattleLogTexts();
  if (!texts) {
    texts.emplace();
    for (const auto& entry : NameTable(BattleLogType{})) {
      // None has an empty key, so it gets no table entry and Message gives it an empty text.
      if (entry.value == BattleLogType::None) continue;
      (*texts)[entry.value] = UI::T::_(TextKey(entry.value));
    }
  }
  return *texts;
}

std::string BattleLogMessage::Message(const BattleLog& log, bool richText) {
  const auto& texts = actionMessage();
  const auto found = texts.find(log.LogType);
  const std::string text = found == texts.end() ? std::string() : found->second;
  Debug::Log(Korvet::Format("logType={0}", log.LogType));
  const size_t count = log.MessageList.size();
  // Counts outside 1 to 3 return before any formatting, so the placeholders remain visible in the
  // text.
  if (count < 1 || count > 3) return text;
  std::vector<std::string> values;
  values.reserve(count);
  // Only the values are escaped; tags in the localised text itself keep working.
  for (const std::string& value : log.MessageList) values.push_back(richText ? UI::EscapeRichText(value) : value);
  std::vector<Korvet::FormatArg> args(values.begin(), values.end());
  int bad = 0;
  std::string out = UI::T::FormatKeepingBadItems(text, args, &bad);
  // Placeholders that could not be filled are reported, but the text is still returned.
  if (bad > 0) Debug::LogWarningFormat("BattleLog: {0} placeholder(s) of \"{1}\" kept as written", bad, TextKey(log.LogType));
  return out;
}

void BattleLogMessage::ResetForTesting() { BattleLogTexts().reset(); }

}  // namespace Vantor
