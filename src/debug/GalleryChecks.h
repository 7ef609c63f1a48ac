#pragma once
// What the gallery run reads off each screen's scene graph (never its pixels): the texts it shows with words,
// the buttons that show no caption, texts that are a text key shown raw, parts lying outside the canvas and
// captions drawn over each other.

#include <set>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
}

namespace Vantor::gallery {

struct Finding {
  std::string check;  // "no text", "empty caption", "raw key", "off canvas", "overlap"
  std::string what;   // the object (its path below the screen's root) and what was seen
};

struct CheckOptions {
  float width = 720, height = 1280;  // the canvas, in screen pixels
  // Objects (by name) the screen's layout leaves empty by design: a caption filled only later by its flow, a
  // placeholder the player's own data fills.
  std::set<std::string> leftEmpty;
};

struct ScreenReading {
  int texts = 0;  // visible text components with words
  std::vector<Finding> findings;
};

// Reads the screen below `root` as it was last drawn (call after the canvases were updated).
ScreenReading CheckScreen(const eng::SceneObject& root, const CheckOptions& options = {});

// A text that reads as a text key: one word of letters, digits and underscores with at least one underscore
// joining two parts ("Common_Close", "DeckArchType_1").
bool LooksLikeKey(const std::string& text);

// "<n> texts, no findings" or "<n> texts; <check>: <what>; ...".
std::string Describe(const ScreenReading& reading);

}  // namespace Vantor::gallery
