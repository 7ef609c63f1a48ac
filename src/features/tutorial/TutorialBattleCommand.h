/*
 * Declares the command envelope and one record struct per kind of tutorial step. A command carries
 * its type number and an untyped JSON tree; the caller picks the record that fits the type and
 * constructs it from the command, which parses the tree into plain members. The other way, a
 * record built from values gives its tree through ToJsonTree, and ToJson turns that into text. The
 * records share no base class, so nothing here checks that a command's type matches the record
 * built from it.
 */
#pragma once
// The commands that steer a tutorial battle. A ViewUI call carries {"list": [command, ...]}; a command is
// {"type": number, "resultData": object}, and each type's resultData is one of the typed records below,
// whose keys are their members' names. Reading a record checks its required keys (std::invalid_argument
// names a missing or mistyped one).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>


#include "battle/tutorial/NavigationTarget.h"
#include "battle/tutorial/TutorialDataReader.h"
#include "core/korvet/Format.h"

namespace Vantor {

// These numbers are the "type" values in the JSON, so changing one breaks existing data. The
// sequence has no 1010.
enum class TutorialBattleCommandType : int32_t {
  Description = 1001,
  ExplanationMain = 1002,
  ExplanationSub = 1003,
  Message = 1004,
  Navigation = 1005,
  Manual = 1006,
  ReactionVoice = 1007,
  CharacterSpeak = 1008,
  FaceEnter = 1009,
  ManualMini = 1011,
  TurnEnd = 1012,
};
// The pairs repeat the enum above, so a new enumerator needs its own pair here to get a name.
KORVET_ENUM_NAMES(TutorialBattleCommandType, {TutorialBattleCommandType::Description, "Description"},
                  {TutorialBattleCommandType::ExplanationMain, "ExplanationMain"},
                  {TutorialBattleCommandType::ExplanationSub, "ExplanationSub"},
                  {TutorialBattleCommandType::Message, "Message"},
                  {TutorialBattleCommandType::Navigation, "Navigation"},
                  {TutorialBattleCommandType::Manual, "Manual"},
                  {TutorialBattleCommandType::ReactionVoice, "ReactionVoice"},
                  {TutorialBattleCommandType::CharacterSpeak, "CharacterSpeak"},
                  {TutorialBattleCommandType::FaceEnter, "FaceEnter"},
                  {TutorialBattleCommandType::ManualMini, "ManualMini"},
                  {TutorialBattleCommandType::TurnEnd, "TurnEnd"})

enum class DescriptionType : int32_t { Opening = 0, Start = 1, End = 2 };
enum class ExplanationType : int32_t { Main = 0, Sub = 1 };
// None must stay 0, since the explanation record reads a missing mask as 0.
enum class TutorialMask : int32_t { None = 0, PlayerAvatar = 1, OpponentAvatar = 2, Mana = 3, Tile = 4 };
enum class TutorialAvatarEnterType : int32_t { PlayerAvatar = 0, OpponentAvatar = 1, Both = 2, DirectDisplayBoth = 3 };
// Selects the class behind INavigation: Move goes with NavigationMove, Tap with NavigationTarget.
enum class NavigationType : int32_t { Move = 0, Tap = 1 };

// One step in its raw form. The resultData stays unparsed until a typed record is built from it,
// so a bad key in it shows up only then.
struct TutorialBattleCommand {
  TutorialBattleCommand() = default;
  TutorialBattleCommand(TutorialBattleCommandType type, nlohmann::json resultData)
      : type(type), resultData(std::move(resultData)) {}
  // "type" (required) and the "resultData" subtree (null when absent).
  explicit TutorialBattleCommand(const nlohmann::json& data);

  static TutorialBattleCommand Create(TutorialBattleCommandType type, nlohmann::json resultData) {
    return TutorialBattleCommand(type, std::move(resultData));
  }

  // Writes the type as its number and copies resultData as it stands; a null resultData is written
  // as null, not left out.
  nlohmann::json ToJsonTree() const;

  // A default command reads as a Description with null data, so the type alone doesn't show that a
  // command was filled in.
  TutorialBattleCommandType type = TutorialBattleCommandType::Description;
  nlohmann::json resultData;
};

struct TutorialBattleUICommand {
  // {"list": [...]}, or {"list": null} when there is no list.
  std::string ToJson() const;

  // No value and an empty vector are different states and are written differently, as null and as
  // [].
  std::optional<std::vector<TutorialBattleCommand>> list;
};

// ---- typed records -------------------------------------------------------------------------------------------
// Each: a constructor from its command (reads resultData), one from values, ToJson() the resultData text.
// The description, explanation, message and character speak records may take their texts from the master
// table of tutorial messages instead, when that table is loaded and not empty.

struct TutorialBattleDescriptionCommand {
  explicit TutorialBattleDescriptionCommand(const TutorialBattleCommand& command);
  // Sets the members only; the command member stays at its default.
  TutorialBattleDescriptionCommand(DescriptionType type, std::string progressTitle, int32_t progress,
                                   std::string contentsTitle, std::string contentsDescription, bool item,
                                   std::string voice);
  // Built from the current members and not from command.resultData, so changes made after reading
  // do appear in the output.
  nlohmann::json ToJsonTree() const;
  std::string ToJson() const { return TutorialDataReader::JsonText(ToJsonTree()); }

  // A copy of the source command, with resultData as it arrived. It isn't updated when the members
  // change, and the record's JSON doesn't include it.
  TutorialBattleCommand command;
  DescriptionType type = DescriptionType::Opening;
  std::string progressTitle;
  int32_t progress = 0;
  std::string contentsTitle;
  std::string contentsDescription;
  bool item = false;
  std::string voice;
};

struct TutorialBattleExplanationCommand {
  explicit TutorialBattleExplanationCommand(const TutorialBattleCommand& command);
  // Here x and y come before the mask, and both are int32_t like maskTile, so swapped arguments
  // would still compile.
  TutorialBattleExplanationCommand(ExplanationType type, std::string description, int32_t x, int32_t y,
                                   TutorialMask mask, int32_t maskTile, std::string voice);
  nlohmann::json ToJsonTree() const;
  std::string ToJson() const { return TutorialDataReader::JsonText(ToJsonTree()); }

  TutorialBattleCommand command;
  ExplanationType type = ExplanationType::Main;
  std::string description;
  int32_t x = 0;
  int32_t y = 0;
  TutorialMask mask = TutorialMask::None;
  // 0 when the key is absent, so a missing tile can't be told from tile 0.
  int32_t maskTile = 0;
  std::string voice;
};

struct TutorialBattleMessageCommand {
  explicit TutorialBattleMessageCommand(const TutorialBattleCommand& command);
  // Takes the text as final; only the constructor from a command looks up a messageId.
  explicit TutorialBattleMessageCommand(std::string message) : message(std::move(message)) {}
  nlohmann::json ToJsonTree() const { return nlohmann::json{{"message", message}}; }
  std::string ToJson() const { return TutorialDataReader::JsonText(ToJsonTree()); }

  TutorialBattleCommand command;
  std::string message;
};

// Holds a drag or a tap behind one INavigation pointer. Copies of the record share the same
// navigation object, so a change made through one copy is seen by all of them.
struct TutorialBattleNavigationCommand {
  explicit TutorialBattleNavigationCommand(const TutorialBattleCommand& command);
  // Type and navigation aren't checked against each other; on a mismatch IsNavigationTargetType
  // answers false.
  TutorialBattleNavigationCommand(NavigationType type, std::shared_ptr<INavigation> navigation, int32_t id,
                                  std::string voice)
      : type(type), navigation(std::move(navigation)), id(id), voice(std::move(voice)) {}
  nlohmann::json ToJsonTree() const;
  std::string ToJson() const { return TutorialDataReader::JsonText(ToJsonTree()); }

  // Tap: the target's type; Move: the start's; false for any other navigation type.
  bool IsNavigationTargetType(NavigationTargetType t) const;
  // The navigation as its record, or null when it is the other kind or absent.
  const NavigationTarget* target() const { return dynamic_cast<const NavigationTarget*>(navigation.get()); }
  // The pointer is borrowed from navigation: it holds only while this record or another shared_ptr
  // keeps the object alive.
  const NavigationMove* move() const { return dynamic_cast<const NavigationMove*>(navigation.get()); }

  TutorialBattleCommand command;
  NavigationType type = NavigationType::Move;
  // Null when the command's type is neither Move nor Tap, or when the caller passed null.
  // ToJsonTree handles that case.
  std::shared_ptr<INavigation> navigation;
  int32_t id = 0;
  std::string voice;
};

// The data is a lone number, and the JSON key prefabNo is required when reading.
struct TutorialBattleManualCommand {
  explicit TutorialBattleManualCommand(const TutorialBattleCommand& command);
  explicit TutorialBattleManualCommand(int32_t prefabNo) : prefabNo(prefabNo) {}
  nlohmann::json ToJsonTree() const { return nlohmann::json{{"prefabNo", prefabNo}}; }
  std::string ToJson() const { return TutorialDataReader::JsonText(ToJsonTree()); }

  TutorialBattleCommand command;
  int32_t prefabNo = 0;
};

// Has the same layout as the Manual record but is its own type, matching a separate command
// number, 1011 instead of 1006.
struct TutorialBattleManualMiniCommand {
  explicit TutorialBattleManualMiniCommand(const TutorialBattleCommand& command);
  explicit TutorialBattleManualMiniCommand(int32_t prefabNo) : prefabNo(prefabNo) {}
  nlohmann::json ToJsonTree() const { return nlohmann::json{{"prefabNo", prefabNo}}; }
  std::string ToJson() const { return TutorialDataReader::JsonText(ToJsonTree()); }

  TutorialBattleCommand command;
  int32_t prefabNo = 0;
};

// Only a voice, and its key must be present, since a reaction has no other content to fall back
// on.
struct TutorialBattleReactionCommand {
  explicit TutorialBattleReactionCommand(const TutorialBattleCommand& command);
  explicit TutorialBattleReactionCommand(std::string voice) : voice(std::move(voice)) {}
  nlohmann::json ToJsonTree() const { return nlohmann::json{{"voice", voice}}; }
  std::string ToJson() const { return TutorialDataReader::JsonText(ToJsonTree()); }

  TutorialBattleCommand command;
  std::string voice;
};

// Like an explanation without type and mask, but with an item flag. Only the description is a
// required key; the others default to 0, false or empty.
struct TutorialBattleCharacterSpeakCommand {
  explicit TutorialBattleCharacterSpeakCommand(const TutorialBattleCommand& command);
  TutorialBattleCharacterSpeakCommand(std::string description, int32_t x, int32_t y, bool item, std::string voice)
      : description(std::move(description)), x(x), y(y), item(item), voice(std::move(voice)) {}
  nlohmann::json ToJsonTree() const;
  std::string ToJson() const { return TutorialDataReader::JsonText(ToJsonTree()); }

  TutorialBattleCommand command;
  std::string description;
  int32_t x = 0;
  int32_t y = 0;
  bool item = false;
  std::string voice;
};

// Written as a number under "type". This is the type inside resultData, not the command's own type
// one level up.
struct TutorialBattleAvatarEnterCommand {
  explicit TutorialBattleAvatarEnterCommand(const TutorialBattleCommand& command);
  explicit TutorialBattleAvatarEnterCommand(TutorialAvatarEnterType type) : type(type) {}
  nlohmann::json ToJsonTree() const { return nlohmann::json{{"type", static_cast<int32_t>(type)}}; }
  std::string ToJson() const { return TutorialDataReader::JsonText(ToJsonTree()); }

  TutorialBattleCommand command;
  TutorialAvatarEnterType type = TutorialAvatarEnterType::PlayerAvatar;
};

struct TutorialBattleTurnEndCommand {
  // Its data is never read.
  explicit TutorialBattleTurnEndCommand(const TutorialBattleCommand& command) : command(command) {}
  // Declared explicitly because the constructor above would otherwise suppress it; the command
  // factory uses it.
  TutorialBattleTurnEndCommand() = default;
  // An empty object and not null, so the resultData still has the object form that the other
  // records give.
  nlohmann::json ToJsonTree() const { return nlohmann::json::object(); }
  std::string ToJson() const { return TutorialDataReader::JsonText(ToJsonTree()); }

  TutorialBattleCommand command;
};

}  // namespace Vantor
