/*
 * Builds backlog entries from the script's actions, putting an empty string where an action leaves
 * a field out. The narration overload splits its text with UIStoryTextPlayer's own line reader and
 * command pattern, so both agree on what a command line is.
 */
#include "features/story/scene/StoryLog.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "assets/T.h"
#include "features/story/scene/UIStoryTextPlayer.h"

namespace Vantor {

namespace {

bool IsBlankLogLine(const std::string& line) {
  // An empty line counts as blank, since all_of is true for an empty range.
  return std::all_of(line.begin(), line.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

StoryLog StoryLog::Build(const Orn::Title& title) {
  return StoryLog{title.title.value_or("") + " " + title.section.value_or(""),
                  title.national.value_or("") + " " + title.region.value_or("")};
}

StoryLog StoryLog::Build(const Orn::CharacterSerif& serif) {
  return StoryLog{serif.tag.value_or(""), serif.serif.value_or("")};
}

StoryLog StoryLog::Build(const Orn::SystemTalkWindow& talk) {
  return StoryLog{talk.tag.value_or(""), talk.serif.value_or("")};
}

StoryLog StoryLog::Build(const Orn::Narration& narration) {
  StoryLog log{UI::T::_("Story_LogNarratorName"), ""};
  const std::string text = narration.text.value_or("");
  bool lastWasBlank = false;
  for (const std::string& line : UIStoryTextPlayer::ReadLines(text)) {
    // Command lines are dropped before the blank test and leave lastWasBlank alone, so blank,
    // command, blank still gives one blank line.
    if (std::regex_search(line, UIStoryTextPlayer::lineCommand())) continue;
    const bool blank = IsBlankLogLine(line);
    if (blank && lastWasBlank) continue;
    lastWasBlank = blank;
    log.serif += line;
    log.serif += '\n';
  }
  return log;
}

}  // namespace Vantor
