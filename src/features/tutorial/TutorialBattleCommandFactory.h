#pragma once
// Writes the tutorial commands' data: each operation builds the typed record from values and returns its
// JSON, ready to be a command's resultData.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/tutorial/TutorialBattleCommand.h"

namespace Vantor {

struct TutorialBattleCommandFactory {
  static nlohmann::json CreateDescriptionCommand(DescriptionType type, const std::string& progressTitle, int32_t progress,
                                                 const std::string& contentsTitle,
                                                 const std::string& contentsDescription, bool item,
                                                 const std::string& voice);
  // x and y are cut to whole numbers.
  static nlohmann::json CreateExplanationCommand(ExplanationType type, const std::string& description, float x, float y,
                                                 TutorialMask mask, int32_t maskTile, const std::string& voice);
  static nlohmann::json CreateMessageCommand(const std::string& message);
  static nlohmann::json CreateReactionCommand(const std::string& voice);
  static nlohmann::json CreateManualCommand(int32_t prefabNo);
  static nlohmann::json CreateManualMiniCommand(int32_t prefabNo);
  static nlohmann::json CreateAvatarEnterCommand(TutorialAvatarEnterType type);
  static nlohmann::json CreateTurnEndCommand();
  static nlohmann::json CreateCharacterSpeakCommand(const std::string& content, float x, float y, bool item,
                                                    const std::string& voice);
  // Move: the first two targets as start and end; Tap: the first. Any other type (or too few targets) logs
  // an error and gives null.
  static nlohmann::json CreateNavigationCommand(int32_t id, NavigationType type,
                                                const std::vector<NavigationTarget>& targets, const std::string& voice);
};

}  // namespace Vantor
