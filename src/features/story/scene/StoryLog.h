#pragma once
// One backlog entry of a story scene: the speaker or heading and its text.

#include <string>

#include "features/story/orn/OrnAction.h"

namespace Vantor {

class StoryLog {
 public:
  std::string tag;
  std::string serif;

  // Heading "title section", text "national region".
  static StoryLog Build(const Orn::Title& title);
  static StoryLog Build(const Orn::CharacterSerif& serif);
  static StoryLog Build(const Orn::SystemTalkWindow& talk);
  // The narrator's name and the text without its command lines, runs of blank lines cut to one, each line
  // ending in a line break.
  static StoryLog Build(const Orn::Narration& narration);
};

}  // namespace Vantor
