// One canned tutorial battle file or command list, by the first byte: 0 a response file (handler id line,
// then a JSON body transcoded to MessagePack with the player's marks put in), 1 a UI-command file (comma-cut
// lines read into one tutorial command), 2 the command list a ViewUI call carries, each command read as the
// record of its type. A text reads or fails with std::invalid_argument; anything else escaping, an encoding
// that does not decode, or a crash is a finding.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/tutorial/TutorialBattleCommand.h"
#include "battle/tutorial/TutorialDataReader.h"
#include "features/tutorial/TutorialBattleServer.h"

namespace {

using namespace Vantor;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "tutorial_message: %s\n", what);
  std::abort();
}

void ReadTyped(const TutorialBattleCommand& command) {
  try {
    switch (command.type) {
      case TutorialBattleCommandType::Description: (void)TutorialBattleDescriptionCommand(command).ToJson(); break;
      case TutorialBattleCommandType::ExplanationMain:
      case TutorialBattleCommandType::ExplanationSub: (void)TutorialBattleExplanationCommand(command).ToJson(); break;
      case TutorialBattleCommandType::Message: (void)TutorialBattleMessageCommand(command).ToJson(); break;
      case TutorialBattleCommandType::Navigation: {
        const TutorialBattleNavigationCommand navigation(command);
        (void)navigation.IsNavigationTargetType(NavigationTargetType::Card);
        (void)navigation.ToJson();
        break;
      }
      case TutorialBattleCommandType::Manual: (void)TutorialBattleManualCommand(command).ToJson(); break;
      case TutorialBattleCommandType::ReactionVoice: (void)TutorialBattleReactionCommand(command).ToJson(); break;
      case TutorialBattleCommandType::CharacterSpeak: (void)TutorialBattleCharacterSpeakCommand(command).ToJson(); break;
      case TutorialBattleCommandType::FaceEnter: (void)TutorialBattleAvatarEnterCommand(command).ToJson(); break;
      case TutorialBattleCommandType::ManualMini: (void)TutorialBattleManualMiniCommand(command).ToJson(); break;
      case TutorialBattleCommandType::TurnEnd: (void)TutorialBattleTurnEndCommand(command).ToJson(); break;
    }
  } catch (const std::invalid_argument&) {
  }
}

void ReadList(const nlohmann::json& ui) {
  if (!ui.is_object()) return;
  auto list = ui.find("list");
  if (list == ui.end() || !list->is_array()) return;
  for (const nlohmann::json& element : *list) {
    try {
      ReadTyped(TutorialBattleCommand(element));
    } catch (const std::invalid_argument&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0: {
      const std::vector<std::string> pieces = TutorialDataReader::Split(text, '\n');
      (void)TutorialDataReader::ParseInt(pieces[0]);
      if (pieces.size() < 2) return 0;
      std::vector<uint8_t> body;
      try {
        body = TutorialBattleServer::CannedBody(pieces[1], "1234567890123", "\"},\\u0000##PLAYER_NAME##");
      } catch (const std::invalid_argument&) {
        return 0;
      }
      const nlohmann::json decoded = nlohmann::json::from_msgpack(body, true, false);
      if (decoded.is_discarded()) Fail("the encoding does not decode");
      return 0;
    }
    case 1: {
      try {
        const TutorialBattleUICommand command = TutorialBattleServer::ReadUICommand(TutorialDataReader::Split(text, '\n'));
        ReadList(nlohmann::json::parse(command.ToJson()));
      } catch (const std::invalid_argument&) {
      }
      return 0;
    }
    default: {
      const nlohmann::json ui = nlohmann::json::parse(text, nullptr, false);
      if (!ui.is_discarded()) ReadList(ui);
      return 0;
    }
  }
}
