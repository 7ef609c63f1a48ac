#pragma once
// A run's step script: what the scenario driver does, in order, by pointer input on the screens it finds.
//   {"steps": [
//      {"act": "wait",   "screen": "UserNameRegister"},                       // the screen's select phase
//      {"act": "press",  "screen": "Title", "object": "SupportButton"},       // a button by its object name
//      {"act": "type",   "screen": "SimpleRegister", "object": "AccountInput", "text": "demo01"},
//      {"act": "type",   "screen": "SimpleRegister", "object": "IDNumberInput", "secret": "minorIdNumber"},
//      {"act": "answer", "button": "Select01"},                               // the dialog on top: Select01, Cancel
//      {"act": "tap"},                                                        // the title's tap-to-start
//      {"act": "read", "until": "Battle_Result"}]}                            // taps the story scene on
// "read" taps the story screen (or its title card or narration on top of it) until the "until" screen stands, or,
// without one, until the scene has ended and the story sequence is left.
// "screen" is a UIType name; "secret" names a key of the run's fixture file, whose value is typed but never
// written into the run's output. "press" and "type" without a screen act on the top screen that holds the
// object.

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/presenter/UIType.h"

namespace Vantor {

// A script or fixture file that cannot be used; what() names the file and step, never a secret's value.
class ScenarioScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScenarioStep {
  enum class Act { Wait, Press, Type, Answer, Tap, Read };
  Act act = Act::Wait;
  std::optional<UIType> screen;
  std::string object;  // press, type; for answer the dialog's button object
  std::string text;    // type: the text, or the secret's value once resolved
  std::string secret;  // type: the fixture key; empty when the text is plain
  std::optional<UIType> until;  // read: the screen that ends the reading; none: the scene's end

  // One line for the summary: the act, its target and the text (or the fixture key of a secret).
  std::string Describe() const;
};

class ScenarioSteps {
 public:
  // Throw ScenarioScriptError naming `sourceName` and the step.
  static std::vector<ScenarioStep> Parse(std::string_view json, std::string_view sourceName = "steps");
  static std::vector<ScenarioStep> Load(const std::string& file);

  // A fixture file: one JSON object of string values.
  static std::map<std::string, std::string> ParseFixtures(std::string_view json, std::string_view sourceName = "fixtures");
  static std::map<std::string, std::string> LoadFixtures(const std::string& file);

  // Fills in the text of every secret step; a key the fixtures lack is an error.
  static void ResolveSecrets(std::vector<ScenarioStep>& steps, const std::map<std::string, std::string>& fixtures);
};

}  // namespace Vantor
