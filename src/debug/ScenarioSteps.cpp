/*
 * Reads a step script and a fixture file, both JSON, and turns them into checked ScenarioStep
 * values and a map of strings. Load and LoadFixtures read the file and pass its text to Parse and
 * ParseFixtures, with the file's name for the error messages. Parse stops at the first fault with
 * a ScenarioScriptError, so a caller gets a whole list or none. A secret is still only a key after
 * that: ResolveSecrets has to run on the list, with the fixtures, before the step's text holds the
 * value. Parse also checks battle targets through BattleTarget::Parse.
 */
#include "debug/ScenarioSteps.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/sequence/SequenceType.h"

namespace Vantor {

namespace {

// Binary mode keeps the bytes as they stand. An empty file is no error here: it gives an empty
// string, which the JSON parsers below then refuse.
std::string ReadFile(const std::string& file, const char* what) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScenarioScriptError(std::string(what) + " " + file + " cannot be read");
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

const char* ActName(ScenarioStep::Act act) {
  switch (act) {
    case ScenarioStep::Act::Wait: return "wait";
    case ScenarioStep::Act::Press: return "press";
    case ScenarioStep::Act::Type: return "type";
    case ScenarioStep::Act::Answer: return "answer";
    case ScenarioStep::Act::Tap: return "tap";
    case ScenarioStep::Act::Expect: return "expect";
    case ScenarioStep::Act::Read: return "read";
    case ScenarioStep::Act::Drag: return "drag";
    case ScenarioStep::Act::Story: return "story";
    case ScenarioStep::Act::Turn: return "turn";
    case ScenarioStep::Act::Touch: return "touch";
    case ScenarioStep::Act::Back: return "back";
    case ScenarioStep::Act::Navigate: return "navigate";
  }
  return "?";
}

// A whole number from 0 to 99 and nothing else.
std::optional<int> SmallNumber(std::string_view text) {
  // Two digits at most keep the value from overflowing; a sign is refused with the other
  // non-digits, and "07" reads as 7.
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Runs of spaces give no empty words. The words are views into `text`, which has to outlive them.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> out;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

}  // namespace

// Looks at the prefix alone: "hand:x" counts as a battle target and is then refused by Parse,
// instead of passing for a screen object's name.
bool BattleTarget::Names(std::string_view name) { return name.starts_with("hand:") || name.starts_with("field:"); }

std::optional<BattleTarget> BattleTarget::Parse(std::string_view name, std::string* error) {
  const auto fail = [&](const char* why) -> std::optional<BattleTarget> {
    if (error) *error = why;
    return std::nullopt;
  };
  BattleTarget target;
  if (name.starts_with("hand:")) {
    // Drops the five characters of "hand:": "hand:3" gives place 3, and a bare "hand:" leaves
    // nothing, which SmallNumber refuses.
    const std::optional<int> index = SmallNumber(name.substr(5));
    if (!index) return fail("a hand card is \"hand:N\", N its place from 0");
    target.kind = Kind::HandCard;
    target.index = *index;
    return target;
  }
  if (!name.starts_with("field:")) return fail("a battle target begins with \"hand:\" or \"field:\"");
  // "field:tile 2 4" splits into tile, 2 and 4, so x is 2 and y is 4. The forms below are told
  // apart by their count of words and the first word, an avatar and a relic by the side as well.
  const std::vector<std::string_view> words = Words(name.substr(6));
  if (words.size() == 3 && words[0] == "tile") {
    const std::optional<int> x = SmallNumber(words[1]), y = SmallNumber(words[2]);
    if (!x || !y) return fail("a tile is \"field:tile X Y\" with whole numbers");
    target.kind = Kind::Tile;
    target.x = *x;
    target.y = *y;
    return target;
  }
  if (words.size() == 2 && words[0] == "avatar" && (words[1] == "own" || words[1] == "opponent")) {
    target.kind = Kind::Avatar;
    target.opponent = words[1] == "opponent";
    return target;
  }
  if (words.size() == 1 && words[0] == "spell-area") {
    target.kind = Kind::SpellArea;
    return target;
  }
  if (words.size() == 3 && words[0] == "relic" && (words[1] == "own" || words[1] == "opponent")) {
    const std::optional<int> index = SmallNumber(words[2]);
    if (!index) return fail("a relic slot is \"field:relic own|opponent N\", N its place from 0");
    target.kind = Kind::Relic;
    target.opponent = words[1] == "opponent";
    target.index = *index;
    return target;
  }
  // A known form with the wrong number of words ends here too: "field:tile 2" gets this message,
  // "field:tile 2 x" the tile's own.
  return fail("a field target is \"field:tile X Y\", \"field:avatar own|opponent\", \"field:spell-area\" or "
              "\"field:relic own|opponent N\"");
}

// An expect and a wait for a sequence are complete after their early returns; the other acts add
// their parts in turn. Typing "demo01" into AccountInput on the screen SimpleRegister reads: type
// "demo01" into AccountInput on SimpleRegister.
std::string ScenarioStep::Describe() const {
  std::string out = ActName(act);
  if (act == Act::Expect) return out + " " + request + " " + text;
  if (!sequence.empty()) return out + " sequence " + sequence;
  // A secret shows as its key in angle brackets, even once ResolveSecrets has put the value in
  // `text`, so the value stays out of the line.
  if (act == Act::Type) out += secret.empty() ? " \"" + text + "\" into" : " <" + secret + "> into";
  if (!object.empty()) out += " " + object;
  if (act == Act::Drag) out += " to " + to;
  if (screen) out += (act == Act::Wait && object.empty() ? " " : act == Act::Back ? " over " : " on ") +
                     UITypeExtension::GetName(*screen);
  if (act == Act::Tap) out += " the title";
  if (act == Act::Read) out += ": \"" + text + "\"";
  if (act == Act::Story) out += until ? " until " + UITypeExtension::GetName(*until) : " to its end";
  if (act == Act::Turn) out += opponentTurn ? " of the opponent" : " of our own";
  return out;
}

std::vector<ScenarioStep> ScenarioSteps::Parse(std::string_view json, std::string_view sourceName) {
  const std::string source(sourceName);
  // The false turns the parser's exceptions off: bad JSON comes back as a discarded value and can
  // be reported with the source's name.
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded()) throw ScenarioScriptError(source + " is not JSON");
  if (!doc.is_object() || !doc.contains("steps") || !doc["steps"].is_array())
    throw ScenarioScriptError(source + " has no array \"steps\"");
  std::vector<ScenarioStep> steps;
  for (size_t i = 0; i < doc["steps"].size(); ++i) {
    const nlohmann::json& entry = doc["steps"][i];
    const std::string where = source + " step " + std::to_string(i + 1);
    if (!entry.is_object()) throw ScenarioScriptError(where + " is not an object");
    // Gives none for an absent key and throws for a value of another type, null included. After
    // value_or("") an absent key and an empty string look the same, so checks that must tell them
    // apart use entry.contains or the optional itself.
    const auto text = [&](const char* key) -> std::optional<std::string> {
      if (!entry.contains(key)) return std::nullopt;
      if (!entry[key].is_string()) throw ScenarioScriptError(where + ": \"" + key + "\" is not a string");
      return entry[key].get<std::string>();
    };
    static const std::set<std::string> kKeys = {"act",    "screen",  "object", "text", "secret", "button",
                                                "request", "status", "to",     "frames", "until", "side",
                                                "sequence"};
    // Without this a misspelt optional key would be dropped in silence: a story with "untill"
    // would run to the scene's end.
    for (const auto& [key, value] : entry.items())
      if (!kKeys.count(key)) throw ScenarioScriptError(where + ": unknown key \"" + key + "\"");
    ScenarioStep step;
    const std::string act = text("act").value_or("");
    if (act == "wait") step.act = ScenarioStep::Act::Wait;
    else if (act == "press") step.act = ScenarioStep::Act::Press;
    else if (act == "type") step.act = ScenarioStep::Act::Type;
    else if (act == "answer") step.act = ScenarioStep::Act::Answer;
    else if (act == "tap") step.act = ScenarioStep::Act::Tap;
    else if (act == "expect") step.act = ScenarioStep::Act::Expect;
    else if (act == "read") step.act = ScenarioStep::Act::Read;
    else if (act == "drag") step.act = ScenarioStep::Act::Drag;
    else if (act == "story") step.act = ScenarioStep::Act::Story;
    else if (act == "turn") step.act = ScenarioStep::Act::Turn;
    else if (act == "touch") step.act = ScenarioStep::Act::Touch;
    else if (act == "back") step.act = ScenarioStep::Act::Back;
    else if (act == "navigate") step.act = ScenarioStep::Act::Navigate;
    else
      throw ScenarioScriptError(where +
                                ": \"act\" must be wait, press, type, answer, tap, expect, read, drag, story, turn, touch, back or navigate");
    const auto screenOf = [&](const char* key) -> std::optional<UIType> {
      auto name = text(key);
      if (!name) return std::nullopt;
      UIType type;
      if (!UITypeExtension::TryParse(*name, type)) throw ScenarioScriptError(where + ": no screen " + *name);
      return type;
    };
    step.screen = screenOf("screen");
    step.until = screenOf("until");
    step.object = text("object").value_or("");
    const auto plain = text("text");
    step.secret = text("secret").value_or("");
    const auto button = text("button");
    const auto request = text("request");
    const auto status = text("status");
    // Throws when `bad` holds, so code after a refusal may count on its opposite; the switch below
    // dereferences optionals on that ground.
    const auto refuse = [&](bool bad, const std::string& why) {
      if (bad) throw ScenarioScriptError(where + " (" + act + "): " + why);
    };
    // The checks from here to the switch refuse keys that belong to other acts; the switch then
    // asks for what each act needs.
    const bool takesText = step.act == ScenarioStep::Act::Type || step.act == ScenarioStep::Act::Read;
    refuse((!takesText && plain) || (step.act != ScenarioStep::Act::Type && !step.secret.empty()),
           "only type and read take a text, only type a secret");
    refuse(step.act != ScenarioStep::Act::Expect && (request || status), "only expect takes a request and status");
    refuse(step.act != ScenarioStep::Act::Answer && button.has_value(), "only answer takes a button");
    step.to = text("to").value_or("");
    refuse(step.act != ScenarioStep::Act::Drag && entry.contains("to"), "only drag takes \"to\"");
    refuse(step.act != ScenarioStep::Act::Drag && step.act != ScenarioStep::Act::Touch &&
               step.act != ScenarioStep::Act::Navigate && entry.contains("frames"),
           "only drag, touch and navigate take \"frames\"");
    // These defaults come before the script's own "frames" is read, which then replaces them; a
    // drag keeps the 8 of the struct.
    if (step.act == ScenarioStep::Act::Touch) step.frames = 6;
    if (step.act == ScenarioStep::Act::Navigate) step.frames = 20;
    if (entry.contains("frames")) {
      // The type is tested first, since get would throw the JSON library's own exception for a
      // string. Reading 64 bits matters as well: 4294967297 cut down to a 32-bit int would be 1
      // and pass.
      refuse(!entry["frames"].is_number_integer() || entry["frames"].get<int64_t>() < 1 ||
                 entry["frames"].get<int64_t>() > 600,
             "\"frames\" must be a whole number from 1 to 600");
      step.frames = entry["frames"].get<int>();
    }
    refuse(step.act != ScenarioStep::Act::Story && step.until.has_value(), "only story takes \"until\"");
    const std::optional<std::string> side = text("side");
    refuse(step.act != ScenarioStep::Act::Turn && side.has_value(), "only turn takes \"side\"");
    for (const std::string* name : {&step.object, &step.to}) {
      if (!BattleTarget::Names(*name)) continue;
      refuse(step.act != ScenarioStep::Act::Press && step.act != ScenarioStep::Act::Drag,
             "only press and drag take a battle target");
      refuse(step.screen.has_value(), "a battle target takes no screen");
      std::string why;
      // `why` is passed by reference and read only after BattleTarget::Parse has filled it in, so
      // the message is that parser's own.
      refuse(!BattleTarget::Parse(*name, &why), why);
    }
    step.sequence = text("sequence").value_or("");
    refuse(step.act != ScenarioStep::Act::Wait && entry.contains("sequence"), "only wait takes a sequence");
    if (!step.sequence.empty()) {
      bool known = false;
      for (const auto& named : NameTable(SequenceType{})) known = known || named.name == step.sequence;
      if (!known) throw ScenarioScriptError(where + ": no sequence " + step.sequence);
    }
    switch (step.act) {
      case ScenarioStep::Act::Wait:
        // Asks whether the key is there, not whether the name is empty, so "sequence": "" gets the
        // message about a sequence name and not the one about a screen. An object without a screen
        // is accepted.
        refuse(entry.contains("sequence") && (step.screen || !step.object.empty()),
               "takes a sequence or a screen and object, not both");
        refuse(!entry.contains("sequence") && !step.screen && step.object.empty(), "needs a screen");
        refuse(entry.contains("sequence") && step.sequence.empty(), "needs a sequence name");
        break;
      case ScenarioStep::Act::Touch:
        refuse(step.object.empty(), "needs an object");
        break;
      case ScenarioStep::Act::Back:
        refuse(!step.object.empty(), "takes only a screen");
        break;
      case ScenarioStep::Act::Press:
        refuse(step.object.empty(), "needs an object");
        break;
      case ScenarioStep::Act::Type:
        refuse(step.object.empty(), "needs an object");
        // Equal sides mean both or neither were given: true and true with a text and a secret,
        // false and false with none. An empty "secret" counts as none.
        refuse(plain.has_value() == !step.secret.empty(), "needs a text or a secret, not both");
        step.text = plain.value_or("");
        break;
      case ScenarioStep::Act::Answer:
        refuse(!step.object.empty() || step.screen.has_value(), "takes only a button");
        // An absent button differs from all three names and is refused as well, so the optional
        // holds a value below; "Select01" becomes the object "Select01Button".
        refuse(button != "Select01" && button != "Select02" && button != "Cancel",
               "\"button\" must be Select01, Select02 or Cancel");
        step.object = *button + "Button";
        break;
      case ScenarioStep::Act::Tap:
        refuse(!step.object.empty() || step.screen.has_value(), "takes nothing but the act");
        break;
      case ScenarioStep::Act::Expect:
        refuse(!step.object.empty() || step.screen.has_value(), "takes only a request and a status");
        refuse(!request || request->empty() || !status || status->empty(), "needs a request and a status");
        step.request = *request;
        step.text = *status;
        break;
      case ScenarioStep::Act::Read:
        refuse(!step.screen || step.object.empty(), "needs a screen and an object");
        refuse(!plain, "needs the text it must read");
        step.text = *plain;
        break;
      case ScenarioStep::Act::Drag:
        refuse(step.object.empty() || step.to.empty(), "needs an object and a \"to\"");
        break;
      case ScenarioStep::Act::Story:
        refuse(!step.object.empty() || step.screen.has_value(), "takes only \"until\"");
        break;
      case ScenarioStep::Act::Navigate:
        refuse(!step.object.empty() || step.screen.has_value(), "takes only \"frames\"");
        break;
      case ScenarioStep::Act::Turn:
        refuse(!step.object.empty() || step.screen.has_value(), "takes only \"side\"");
        // A missing side is unequal to both words and so refused; past this line anything but
        // "opponent" is "own".
        refuse(side != "own" && side != "opponent", "\"side\" must be own or opponent");
        step.opponentTurn = side == "opponent";
        break;
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

std::vector<ScenarioStep> ScenarioSteps::Load(const std::string& file) {
  return Parse(ReadFile(file, "the step script"), file);
}

std::map<std::string, std::string> ScenarioSteps::ParseFixtures(std::string_view json, std::string_view sourceName) {
  const std::string source(sourceName);
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  // A failed parse gives a discarded value, which is no object either, so this one check covers
  // both faults. An empty object is accepted and gives an empty map.
  if (!doc.is_object()) throw ScenarioScriptError(source + " is not one JSON object");
  std::map<std::string, std::string> out;
  for (const auto& [key, value] : doc.items()) {
    // The message names the key and leaves the value out, since fixtures hold secrets.
    if (!value.is_string()) throw ScenarioScriptError(source + ": \"" + key + "\" is not a string");
    out[key] = value.get<std::string>();
  }
  return out;
}

std::map<std::string, std::string> ScenarioSteps::LoadFixtures(const std::string& file) {
  return ParseFixtures(ReadFile(file, "the fixture file"), file);
}

// Changes the steps in place and keeps each `secret`, which Describe needs to print the key
// instead of the value. If a key is missing, the steps before it are already filled in when this
// throws.
void ScenarioSteps::ResolveSecrets(std::vector<ScenarioStep>& steps, const std::map<std::string, std::string>& fixtures) {
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].secret.empty()) continue;
    auto it = fixtures.find(steps[i].secret);
    if (it == fixtures.end())
      throw ScenarioScriptError("step " + std::to_string(i + 1) + ": the fixtures have no \"" + steps[i].secret + "\"");
    steps[i].text = it->second;
  }
}

}  // namespace Vantor
