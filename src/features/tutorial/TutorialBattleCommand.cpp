/*
 * Reads the typed tutorial records out of a command's resultData and writes them back as JSON.
 * Each reading constructor keeps a copy of its command, takes the literal values first and then,
 * for some texts, lets an id key swap in a message from the master table. Two lookup rules exist:
 * description texts are emptied by an unknown id, while the other texts keep their literal.
 * Writing puts out the resolved texts and not the ids, so a record read back from its own output
 * no longer depends on the table.
 */
#include "features/tutorial/TutorialBattleCommand.h"

#include "battle/tutorial/TutorialDataReader.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

namespace R = TutorialDataReader;

namespace {

// The tutorial message table when it is loaded and holds at least one row.
const MasterData::MasterTable<MasterData::MTutorialMessage>* TutorialMessages() {
  std::shared_ptr<MasterData::MasterDataSet> set = MasterDataManager::MasterDataSet();
  // An empty table counts as no table: both lookups then leave the literal texts alone instead of
  // treating every id as unknown.
  if (!set || !set->m_tutorial_message_list || set->m_tutorial_message_list->empty()) return nullptr;
  return &set->m_tutorial_message_list;
}

// Scans the rows in order and takes the first match, skipping null rows. A row that has no message
// gives an empty string, which differs from nullopt, the answer when no row has the id.
std::optional<std::string> TutorialMessageById(const MasterData::MasterTable<MasterData::MTutorialMessage>& table,
                                               int32_t id) {
  for (const auto& row : *table)
    if (row && row->id == id) return row->message.value_or(std::string());
  return std::nullopt;
}

// A description's text: any id present replaces it, an id of 0 or one no row has empties it.
void DescriptionTextById(const nlohmann::json& data, std::string_view key, std::string& text) {
  const auto* table = TutorialMessages();
  if (!table) return;
  std::optional<int32_t> id = R::OptInt(data, key);
  // No id key means the literal text stands.
  if (!id) return;
  // With a single row 7 holding "Hi", id 7 gives "Hi", while id 0 and id 9 both give an empty
  // text.
  std::optional<std::string> message = *id == 0 ? std::nullopt : TutorialMessageById(*table, *id);
  text = message.value_or(std::string());
}

// The other records' text: only a known, non-zero id replaces it.
void TextById(const nlohmann::json& data, std::string_view key, std::string& text) {
  const auto* table = TutorialMessages();
  if (!table) return;
  std::optional<int32_t> id = R::OptInt(data, key);
  // Zero means no replacement here, whereas DescriptionTextById empties the text for it.
  if (!id || *id == 0) return;
  // With a single row 7, id 9 leaves the literal as it was. A row that is found but has no message
  // still empties the text.
  if (std::optional<std::string> message = TutorialMessageById(*table, *id)) text = std::move(*message);
}

}  // namespace

// ---- command and list -----------------------------------------------------------------------------------------

TutorialBattleCommand::TutorialBattleCommand(const nlohmann::json& data)
    : type(static_cast<TutorialBattleCommandType>(R::Int(data, "type"))) {
  // The subtree is copied, so the command doesn't depend on the parsed document staying alive.
  if (auto it = data.find("resultData"); it != data.end()) resultData = *it;
}

// The braces hold only pairs that begin with a string, so nlohmann builds an object and not an
// array. The other ToJsonTree methods rely on the same rule.
nlohmann::json TutorialBattleCommand::ToJsonTree() const {
  return nlohmann::json{{"type", static_cast<int32_t>(type)}, {"resultData", resultData}};
}

// An absent list and an empty one stay distinct: nullopt writes {"list": null}, an empty vector
// writes {"list": []}.
std::string TutorialBattleUICommand::ToJson() const {
  nlohmann::json out = nlohmann::json::object();
  if (!list) {
    out["list"] = nullptr;
    return TutorialDataReader::JsonText(out);
  }
  nlohmann::json& items = out["list"] = nlohmann::json::array();
  for (const TutorialBattleCommand& command : *list) items.push_back(command.ToJsonTree());
  return TutorialDataReader::JsonText(out);
}

// ---- description ---------------------------------------------------------------------------------------------

TutorialBattleDescriptionCommand::TutorialBattleDescriptionCommand(const TutorialBattleCommand& command)
    : command(command) {
  // The parameter hides the member of the same name here, so data refers to the caller's command.
  // It is used only until the constructor ends.
  const nlohmann::json& data = command.resultData;
  type = static_cast<DescriptionType>(R::Int(data, "type"));
  // The literal texts are read as required keys even when an id will replace them; only the voice
  // may be absent.
  progressTitle = R::String(data, "progressTitle");
  progress = R::Int(data, "progress");
  contentsTitle = R::String(data, "contentsTitle");
  contentsDescription = R::String(data, "contentsDescription");
  item = R::Bool(data, "item");
  voice = R::OptString(data, "voice").value_or(std::string());
  // The id lookups must follow the literal reads above, or the literals would overwrite the
  // messages.
  DescriptionTextById(data, "progressTitleId", progressTitle);
  DescriptionTextById(data, "contentsTitleId", contentsTitle);
  DescriptionTextById(data, "contentsDescriptionId", contentsDescription);
}

// Built from values, the record keeps a default command: type Description and null resultData. The
// master table isn't consulted, so the texts stay as given.
TutorialBattleDescriptionCommand::TutorialBattleDescriptionCommand(DescriptionType type, std::string progressTitle,
                                                                   int32_t progress, std::string contentsTitle,
                                                                   std::string contentsDescription, bool item,
                                                                   std::string voice)
    : type(type),
      progressTitle(std::move(progressTitle)),
      progress(progress),
      contentsTitle(std::move(contentsTitle)),
      contentsDescription(std::move(contentsDescription)),
      item(item),
      voice(std::move(voice)) {}

// The keys match those the constructor reads, apart from the three id keys, which are left out
// because their texts are already resolved.
nlohmann::json TutorialBattleDescriptionCommand::ToJsonTree() const {
  return nlohmann::json{{"type", static_cast<int32_t>(type)},
                        {"progressTitle", progressTitle},
                        {"progress", progress},
                        {"contentsTitle", contentsTitle},
                        {"contentsDescription", contentsDescription},
                        {"item", item},
                        {"voice", voice}};
}

// ---- explanation ---------------------------------------------------------------------------------------------

TutorialBattleExplanationCommand::TutorialBattleExplanationCommand(const TutorialBattleCommand& command)
    : command(command) {
  const nlohmann::json& data = command.resultData;
  // The number is cast with no range check, so a value outside the enum is kept and written back
  // unchanged.
  type = static_cast<ExplanationType>(R::Int(data, "type"));
  description = R::String(data, "description");
  // A missing mask becomes 0, which is TutorialMask::None. The tile and the position also fall
  // back to 0, so absent and 0 look the same afterwards.
  mask = static_cast<TutorialMask>(R::OptInt(data, "mask").value_or(0));
  maskTile = R::OptInt(data, "maskTile").value_or(0);
  x = R::OptInt(data, "x").value_or(0);
  y = R::OptInt(data, "y").value_or(0);
  voice = R::OptString(data, "voice").value_or(std::string());
  // Uses the keeping rule: an unknown descriptionId leaves the literal description in place.
  TextById(data, "descriptionId", description);
}

// The command member keeps its default type, Description, although this is an explanation record.
// Take the kind from the record's C++ type, not from command.type.
TutorialBattleExplanationCommand::TutorialBattleExplanationCommand(ExplanationType type, std::string description,
                                                                   int32_t x, int32_t y, TutorialMask mask,
                                                                   int32_t maskTile, std::string voice)
    : type(type), description(std::move(description)), x(x), y(y), mask(mask), maskTile(maskTile), voice(std::move(voice)) {}

nlohmann::json TutorialBattleExplanationCommand::ToJsonTree() const {
  return nlohmann::json{{"type", static_cast<int32_t>(type)},
                        {"description", description},
                        {"x", x},
                        {"y", y},
                        {"mask", static_cast<int32_t>(mask)},
                        {"maskTile", maskTile},
                        {"voice", voice}};
}

// ---- message, manuals, reaction, avatars -----------------------------------------------------------------------

TutorialBattleMessageCommand::TutorialBattleMessageCommand(const TutorialBattleCommand& command)
    : command(command), message(R::String(command.resultData, "message")) {
  // The literal message was read in the initializer list, so it is the fallback when messageId is
  // absent, 0 or unknown.
  TextById(command.resultData, "messageId", message);
}

TutorialBattleManualCommand::TutorialBattleManualCommand(const TutorialBattleCommand& command)
    : command(command), prefabNo(R::Int(command.resultData, "prefabNo")) {}

TutorialBattleManualMiniCommand::TutorialBattleManualMiniCommand(const TutorialBattleCommand& command)
    : command(command), prefabNo(R::Int(command.resultData, "prefabNo")) {}

// The voice is a required key here, unlike in the description, explanation, speak and navigation
// records, where a missing one becomes empty.
TutorialBattleReactionCommand::TutorialBattleReactionCommand(const TutorialBattleCommand& command)
    : command(command), voice(R::String(command.resultData, "voice")) {}

TutorialBattleAvatarEnterCommand::TutorialBattleAvatarEnterCommand(const TutorialBattleCommand& command)
    : command(command), type(static_cast<TutorialAvatarEnterType>(R::Int(command.resultData, "type"))) {}

// ---- character speak -----------------------------------------------------------------------------------------

TutorialBattleCharacterSpeakCommand::TutorialBattleCharacterSpeakCommand(const TutorialBattleCommand& command)
    : command(command) {
  const nlohmann::json& data = command.resultData;
  description = R::String(data, "description");
  x = R::OptInt(data, "x").value_or(0);
  y = R::OptInt(data, "y").value_or(0);
  // Optional here and false by default, while the description record requires its item key.
  item = R::OptBool(data, "item").value_or(false);
  voice = R::OptString(data, "voice").value_or(std::string());
  TextById(data, "descriptionId", description);
}

nlohmann::json TutorialBattleCharacterSpeakCommand::ToJsonTree() const {
  return nlohmann::json{{"description", description}, {"x", x}, {"y", y}, {"item", item}, {"voice", voice}};
}

// ---- navigation ----------------------------------------------------------------------------------------------

TutorialBattleNavigationCommand::TutorialBattleNavigationCommand(const TutorialBattleCommand& command)
    : command(command) {
  const nlohmann::json& data = command.resultData;
  type = static_cast<NavigationType>(R::Int(data, "type"));
  id = R::Int(data, "id");
  // Checked before use so that a missing key gives std::invalid_argument like the other required
  // keys; at() would throw nlohmann's own exception type.
  if (!data.contains("navigation")) throw std::invalid_argument("\"navigation\" is missing");
  // The type decides which record parses the subtree. Any other type number leaves navigation null
  // without an error, although the key had to be present.
  if (type == NavigationType::Move)
    navigation = std::make_shared<NavigationMove>(data.at("navigation"));
  else if (type == NavigationType::Tap)
    navigation = std::make_shared<NavigationTarget>(data.at("navigation"));
  voice = R::OptString(data, "voice").value_or(std::string());
}

// A null navigation is written as JSON null, so the key is present in either case.
nlohmann::json TutorialBattleNavigationCommand::ToJsonTree() const {
  return nlohmann::json{{"type", static_cast<int32_t>(type)},
                        {"navigation", navigation ? navigation->ToJsonTree() : nlohmann::json()},
                        {"id", id},
                        {"voice", voice}};
}

bool TutorialBattleNavigationCommand::IsNavigationTargetType(NavigationTargetType t) const {
  if (type == NavigationType::Tap) {
    // target() is null when the stored navigation is of the other kind, which the constructor from
    // values allows, so a Tap record holding a NavigationMove answers false.
    const NavigationTarget* tap = target();
    return tap && tap->type == t;
  }
  if (type == NavigationType::Move) {
    const NavigationMove* drag = move();
    // Only the start counts: a drag from a Card to a Tile answers true for Card and false for
    // Tile.
    return drag && drag->start.type == t;
  }
  return false;
}

}  // namespace Vantor
