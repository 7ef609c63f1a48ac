/*
 * Builds resultData trees from plain values for every kind of tutorial command. Each function
 * fills a temporary typed record and passes it through AsResultData, so key names and number
 * formats come from the records alone. The result is only the data part: the caller still has to
 * wrap it in a TutorialBattleCommand with the matching type. Navigation is the one kind that can
 * be refused here, because its targets must fit its type.
 */
#include "features/tutorial/TutorialBattleCommandFactory.h"

#include <memory>

#include "core/korvet/Debug.h"

namespace Vantor {

namespace {

// Its text read back, as a command carries it.
template <class Record>
nlohmann::json AsResultData(const Record& record) {
  // Goes through text and back instead of returning ToJsonTree directly, so the result is exactly
  // what a reader of the written command would parse.
  return nlohmann::json::parse(record.ToJson());
}

}  // namespace

nlohmann::json TutorialBattleCommandFactory::CreateDescriptionCommand(DescriptionType type,
                                                                      const std::string& progressTitle,
                                                                      int32_t progress, const std::string& contentsTitle,
                                                                      const std::string& contentsDescription,
                                                                      bool item, const std::string& voice) {
  return AsResultData(TutorialBattleDescriptionCommand(type, progressTitle, progress, contentsTitle,
                                                       contentsDescription, item, voice));
}

nlohmann::json TutorialBattleCommandFactory::CreateExplanationCommand(ExplanationType type,
                                                                      const std::string& description, float x, float y,
                                                                      TutorialMask mask, int32_t maskTile,
                                                                      const std::string& voice) {
  // The casts drop the fraction towards zero: 12.9 becomes 12 and -3.7 becomes -3.
  return AsResultData(TutorialBattleExplanationCommand(type, description, static_cast<int32_t>(x),
                                                       static_cast<int32_t>(y), mask, maskTile, voice));
}

nlohmann::json TutorialBattleCommandFactory::CreateMessageCommand(const std::string& message) {
  // The text goes in as given; no message id is written, so a later read keeps this text.
  return AsResultData(TutorialBattleMessageCommand(message));
}

nlohmann::json TutorialBattleCommandFactory::CreateReactionCommand(const std::string& voice) {
  return AsResultData(TutorialBattleReactionCommand(voice));
}

nlohmann::json TutorialBattleCommandFactory::CreateManualCommand(int32_t prefabNo) {
  return AsResultData(TutorialBattleManualCommand(prefabNo));
}

// The tree looks the same as CreateManualCommand's, so only the command type the caller adds tells
// the two apart.
nlohmann::json TutorialBattleCommandFactory::CreateManualMiniCommand(int32_t prefabNo) {
  return AsResultData(TutorialBattleManualMiniCommand(prefabNo));
}

nlohmann::json TutorialBattleCommandFactory::CreateAvatarEnterCommand(TutorialAvatarEnterType type) {
  return AsResultData(TutorialBattleAvatarEnterCommand(type));
}

// Gives an empty object, {}.
nlohmann::json TutorialBattleCommandFactory::CreateTurnEndCommand() { return AsResultData(TutorialBattleTurnEndCommand()); }

nlohmann::json TutorialBattleCommandFactory::CreateCharacterSpeakCommand(const std::string& content, float x, float y,
                                                                         bool item, const std::string& voice) {
  // Positions are cut towards zero as in CreateExplanationCommand.
  return AsResultData(
      TutorialBattleCharacterSpeakCommand(content, static_cast<int32_t>(x), static_cast<int32_t>(y), item, voice));
}

nlohmann::json TutorialBattleCommandFactory::CreateNavigationCommand(int32_t id, NavigationType type,
                                                                     const std::vector<NavigationTarget>& targets,
                                                                     const std::string& voice) {
  std::shared_ptr<INavigation> navigation;
  // The size is checked before indexing. Targets past the second for a Move, or past the first for
  // a Tap, are ignored.
  if (type == NavigationType::Move && targets.size() >= 2)
    navigation = std::make_shared<NavigationMove>(targets[0], targets[1]);
  else if (type == NavigationType::Tap && !targets.empty())
    navigation = std::make_shared<NavigationTarget>(targets[0]);
  // Reached for an unknown type and also for too few targets, such as a Move with one, though the
  // logged text speaks only of an undefined navigation type.
  if (!navigation) {
    Debug::LogError("未定義のナビゲーションタイプです");
    // Becomes a JSON null, so a caller can test is_null() before wrapping the result in a command.
    return nullptr;
  }
  return AsResultData(TutorialBattleNavigationCommand(type, std::move(navigation), id, voice));
}

}  // namespace Vantor
