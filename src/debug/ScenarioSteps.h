#pragma once
// A run's step script: what the scenario driver does, in order, by pointer input on the screens it finds.
//   {"steps": [
//      {"act": "wait",   "screen": "UserNameRegister"},                       // the screen's select phase
//      {"act": "press",  "screen": "Title", "object": "SupportButton"},       // a button by its object name
//      {"act": "type",   "screen": "SimpleRegister", "object": "AccountInput", "text": "demo01"},
//      {"act": "type",   "screen": "SimpleRegister", "object": "IDNumberInput", "secret": "minorIdNumber"},
//      {"act": "answer", "button": "Select01"},                               // the dialog on top: Select01, Cancel
//      {"act": "drag", "screen": "Battle_Mulligan", "object": "Card0", "to": "ChangeArea", "frames": 12},
//      {"act": "tap"},                                                        // the title's tap-to-start
//      {"act": "expect", "request": "gift/index", "status": "200 10000"},     // the next such request, so answered
//      {"act": "read", "screen": "Home_Top", "object": "GiftBadge", "text": "3"},   // a text or a badge reads so
//      {"act": "story", "until": "Battle_Result"},                            // taps the story scene on
//      {"act": "turn", "side": "opponent"},                                   // a battle turn at rest
//      {"act": "wait", "sequence": "Gacha"},                                  // that sequence is the current one
//      {"act": "wait", "screen": "Shop_Gacha", "object": "CompleteButton"},   // an object is shown on the screen
//      {"act": "touch", "screen": "Shop_Gacha", "object": "CardSet0/GachaCard", "frames": 6},
//      {"act": "back", "screen": "Shop_PackStore"},                           // the back key over that screen
//      {"act": "navigate", "frames": 20}]}                                    // the tutorial's open navigation
// A drag presses its object, moves the pointer a little up or down (out of a list that scrolls sideways), then to
// the centre of "to" over "frames" moves (8 when absent), rests a frame there and lets go.
// "story" taps the story screen (or its title card or narration on top of it) until the "until" screen stands,
// or, without one, until the scene has ended and the story sequence is left.
// "wait" takes a screen (with an object: until that object is shown on it), an object alone (the top screen
// holding it) or a sequence (a SequenceType name) that must be the current one. "touch" waits until the object's
// centre hits the object itself (nothing lies over it), then holds the pointer down there for "frames" frames (6
// when absent) and lets go: what turns on the pointer's entering (a pack's card) turns. "back" sends the back key once the screen (or, without one, any screen) stands
// on top and takes input.
// "screen" is a UIType name; "secret" names a key of the run's fixture file, whose value is typed but never
// written into the run's output. "press" and "type" without a screen act on the top screen that holds the
// object; a drag's "to" is looked for on the dragged object's screen, then on the top screen that holds it.
// "turn" waits until it is that side's ("own" or "opponent") turn in the running battle and the battle is at
// rest: the turn's cut-in gone, no action or card move playing.
// In a battle, a press's or drag's "object" and a drag's "to" may name a battle target instead of a screen
// object (see BattleTarget): {"act": "drag", "object": "hand:0", "to": "field:tile 2 4", "frames": 20}.
// "navigate" waits until a tutorial battle's hand cursor shows an open navigation, reads where it points and acts
// there: a Tap navigation is pressed at the cursor, a Move one dragged from the cursor's start to its end over
// "frames" moves (20 when absent).
// "expect" takes the requests in order: each matches the first request of its method after the one the
// previous expect matched, "status" being the HTTP code and the "X-APP-STATUS" when there is one. "read" waits
// until the object's first text reads "text"; an object that is not shown reads "hidden", one without a text
// "shown".

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen/UIType.h"

namespace Vantor {

// A script or fixture file that cannot be used; what() names the file and step, never a secret's value.
class ScenarioScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScenarioStep {
  enum class Act { Wait, Press, Type, Answer, Tap, Expect, Read, Drag, Story, Turn, Touch, Back, Navigate };
  Act act = Act::Wait;
  std::optional<UIType> screen;
  std::string object;  // press, type; for answer the dialog's button object
  std::string text;    // type: the text, or the secret's value once resolved
  std::string secret;  // type: the fixture key; empty when the text is plain
  std::string request;  // expect: the method; `text` holds the status ("200" or "200 10000")
  std::string to;      // drag: the object the pointer is let go over
  int frames = 8;      // drag, navigate: the frames the pointer takes to get there; touch: the frames it is held
  std::string sequence;  // wait: the SequenceType name that must be current
  std::optional<UIType> until;  // story: the screen that ends the reading; none: the scene's end
  bool opponentTurn = false;    // turn: the side whose turn it waits for

  // One line for the summary: the act, its target and the text (or the fixture key of a secret).
  std::string Describe() const;
};

// A target of the battle screen that no screen object names: "hand:N", the own hand's card N (0 the leftmost),
// pressed at its face; "field:tile X Y", the field's tile (X, Y), and "field:avatar own|opponent", that side's
// avatar, both pressed where the field camera shows them (a unit is pressed on its tile); "field:spell-area", a
// point over the board beside its tiles, where a released spell counts as played on the board; "field:relic
// own|opponent N", that side's relic slot N (0 the first).
struct BattleTarget {
  enum class Kind { HandCard, Tile, Avatar, SpellArea, Relic };
  Kind kind = Kind::HandCard;
  int index = 0;  // HandCard, Relic
  int x = 0, y = 0;  // Tile
  bool opponent = false;  // Avatar, Relic

  // True when the name is written as a battle target at all ("hand:" or "field:" first).
  static bool Names(std::string_view name);
  // The target, or none with `error` saying what is wrong with the name.
  static std::optional<BattleTarget> Parse(std::string_view name, std::string* error = nullptr);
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
