#pragma once
// The tutorial commands as JSON: a command is {"type", "resultData"}, a command list {"list": [...]} (the
// text a ViewUI call carries). This form writes the description panel only.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vantor {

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

enum class DescriptionType : int32_t { Opening = 0, Start = 1, End = 2 };

struct TutorialBattleCommand {
  static nlohmann::json Create(TutorialBattleCommandType type, nlohmann::json resultData) {
    return nlohmann::json{{"type", static_cast<int32_t>(type)}, {"resultData", std::move(resultData)}};
  }
};

struct TutorialBattleUICommand {
  std::string ToJson() const { return nlohmann::json{{"list", list}}.dump(); }

  std::vector<nlohmann::json> list;
};

struct TutorialBattleCommandFactory {
  static nlohmann::json CreateDescriptionCommand(DescriptionType type, const std::string& progressTitle, int32_t progress,
                                                 const std::string& contentsTitle,
                                                 const std::string& contentsDescription, bool item,
                                                 const std::string& voice) {
    return nlohmann::json{{"type", static_cast<int32_t>(type)},
                          {"progressTitle", progressTitle},
                          {"progress", progress},
                          {"contentsTitle", contentsTitle},
                          {"contentsDescription", contentsDescription},
                          {"item", item},
                          {"voice", voice}};
  }
};

}  // namespace Vantor
