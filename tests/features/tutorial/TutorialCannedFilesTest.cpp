// The canned tutorial battle files the app ships: every file each battle's scenario names is there and reads
// through the local server's own readers, and battle 1's groups carry the short win the tutorial plays.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/flow/BattleMessageData.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/Room.h"
#include "battle/tutorial/TutorialDataReader.h"
#include "features/tutorial/TutorialBattleCommand.h"
#include "features/tutorial/TutorialBattleScenario.h"
#include "features/tutorial/TutorialBattleServer.h"
#include "net/Serializer.h"

namespace {

using namespace Vantor;

// The id goes into the canned bodies as text and comes back as the number 1001 in the checks
// below. The quote inside the name is deliberate: a name pasted into a body without care for it
// would break the body or come back changed.
constexpr const char* kPlayerId = "1001";
constexpr const char* kName = "Ro\"wan";

// The path starts from this source file, three folders up to the root, so the working directory
// does not matter but the source tree must be present. Battle 1 with file "10_n1" gives
// Tutorial1/tutorial1_10_n1.txt. A missing file throws, which the test over all battles turns into
// a failure naming that file.
std::string Canned(int battle, const std::string& file) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "../../../res/Local/Tutorial/MessageData" /
                    ("Tutorial" + std::to_string(battle)) /
                    ("tutorial" + std::to_string(battle) + "_" + file + ".txt");
  // Binary mode keeps the line ends as they are stored, so the readers get the exact bytes of the
  // file.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Only the bare name is tested, without battle prefix or extension: "3" is a response, "3_n1" a
// command list.
bool IsCommandFile(const std::string& name) {
  return name.find("_n") != std::string::npos || name.find("_v") != std::string::npos;
}

// One canned file as the battle code gets it: a response's handler and message, or a command list.
struct Read {
  // A command file leaves this at -1, the same mark the event table below uses for command files.
  int32_t handler = -1;
  BattleMessageData message;
  Room room;
  TutorialBattleUICommand commands;
};

// Reads by kind. A command file hands all its lines to the server's command reader; a response
// file has the handler number on its first line and the body on its second. A response with fewer
// than two lines makes at() throw, so a cut-off file fails the test instead of reading as empty.
Read ReadFile(int battle, const std::string& name) {
  const std::vector<std::string> pieces = TutorialDataReader::Split(Canned(battle, name), '\n');
  Read read;
  if (IsCommandFile(name)) {
    read.commands = TutorialBattleServer::ReadUICommand(pieces);
    return read;
  }
  read.handler = TutorialDataReader::ParseInt(pieces.at(0)).value();
  const std::vector<uint8_t> body = TutorialBattleServer::CannedBody(pieces.at(1), kPlayerId, kName);
  // The handler decides the type of the body: Ready carries a Room, the others a battle message.
  // Only the matching member of Read is filled, so a caller must look at the one that fits its
  // file.
  if (read.handler == static_cast<int32_t>(MessageHandlerID::Ready)) read.room = Serializer::Deserialize<Room>(body);
  else read.message = Serializer::Deserialize<BattleMessageData>(body);
  return read;
}

TEST(TutorialCannedFilesTest, EveryFileOfEveryBattleIsShippedAndReads) {
  // Both tests register the resolver themselves, so either can run alone.
  Serializer::RegistResolver();
  for (int battle = 1; battle <= 4; ++battle) {
    auto scenario = MakeTutorialBattleScenario(battle, PlayerData::TTutorial{});
    ASSERT_NE(scenario, nullptr);
    // Walks the scenario group by group: each step moves the message index on and asks for the
    // list again, and the first empty list ends the battle. A group that came back empty too early
    // would hide the files after it.
    for (std::vector<std::string> files = scenario->GetMessageFileList(); !files.empty();
         scenario->SetNextMessageIndex(), files = scenario->GetMessageFileList())
      for (const std::string& name : files) EXPECT_NO_THROW(ReadFile(battle, name)) << battle << "_" << name;
  }
}

TEST(TutorialCannedFilesTest, BattleOneIsAShortWinWithItsMessageAndTwoNavigations) {
  Serializer::RegistResolver();
  const Read room = ReadFile(1, "0");
  ASSERT_TRUE(room.room.Players && room.room.Players->size() == 2);
  EXPECT_EQ(room.room.BattleResourcesID, 500);
  EXPECT_EQ((*room.room.Players)[0]->Name, std::optional<std::string>(kName)) << "the name with its quote, unbroken";
  EXPECT_EQ((*room.room.Players)[0]->PlayerId, 1001);
  EXPECT_EQ(ReadFile(1, "1").message.SvCallID(), SvCallID::BattleStart);

  // The calls and commands each group brings, in sending order; the rest are ones that change nothing.
  const struct {
    const char* file;
    int32_t handler;  // -1: a command file
    SvCallID call;
    TutorialBattleCommandType command;
  } kEvents[] = {
      {"2", 9, SvCallID::Wait, {}},  // the dealt hand ends the own mulligan
      {"3", 2, SvCallID::MulliganEnd, {}},
      {"3_n1", -1, {}, TutorialBattleCommandType::Message},
      {"4", 9, SvCallID::TurnStart, {}},
      {"10_n1", -1, {}, TutorialBattleCommandType::Navigation},
      {"11", 3, SvCallID::Play, {}},
      {"12_n3", -1, {}, TutorialBattleCommandType::Navigation},
      {"13", 4, SvCallID::TurnEnd, {}},
      {"60", 8, SvCallID::BattleEnd, {}},
  };
  // A negative handler picks the command check, where the file must hold exactly one command;
  // other rows compare both the handler and the call.
  for (const auto& e : kEvents) {
    const Read read = ReadFile(1, e.file);
    if (e.handler < 0) {
      ASSERT_TRUE(read.commands.list && read.commands.list->size() == 1) << e.file;
      EXPECT_EQ(read.commands.list->front().type, e.command) << e.file;
    } else {
      EXPECT_EQ(read.handler, e.handler) << e.file;
      EXPECT_EQ(read.message.SvCallID(), e.call) << e.file;
    }
  }
  const TutorialBattleNavigationCommand move(ReadFile(1, "10_n1").commands.list->front());
  ASSERT_NE(move.move(), nullptr);
  EXPECT_EQ(move.move()->start, NavigationTarget::Build(NavigationTargetType::Card, 104, 0, 0));
  EXPECT_EQ(move.move()->end, NavigationTarget::Build(NavigationTargetType::Tile, 0, 2, 4));
  const TutorialBattleNavigationCommand tap(ReadFile(1, "12_n3").commands.list->front());
  ASSERT_NE(tap.target(), nullptr);
  EXPECT_EQ(*tap.target(), NavigationTarget::Build(NavigationTargetType::UI, 1, 0, 0));

  const BattleMessageData hand = ReadFile(1, "2").message;
  ASSERT_TRUE(hand.Updated && hand.Updated->HandCards);
  bool dealt = false;
  // The move navigation above starts at card 104, so that card must be in the hand dealt by file
  // 2. Empty entries in the hand are passed over.
  for (const auto& card : *hand.Updated->HandCards) dealt = dealt || (card && card->UID == 104);
  EXPECT_TRUE(dealt) << "the navigated card is in the dealt hand";
  const BattleMessageData played = ReadFile(1, "11").message;
  ASSERT_TRUE(played.Messages && played.Messages->size() == 1) << "the summon as one action text";
  const BattleMessageData won = ReadFile(1, "60").message;
  ASSERT_TRUE(won.SvCall && won.SvCall->Arg(0));
  EXPECT_EQ(*won.SvCall->Arg(0), 1001) << "the player wins";

  // In these files the list itself is absent; a list that is present but empty would fail here.
  for (const char* filler : {"3_n2", "3_n3", "3_n4", "3_n5", "6_n1", "10_n2", "12_n1", "12_n2", "14_n1", "14_n5"})
    EXPECT_FALSE(ReadFile(1, filler).commands.list.has_value()) << filler;
  // These messages bring neither a call nor an action text. A missing Messages and an empty one
  // both pass.
  for (const char* quiet : {"5", "6", "7", "8", "9", "10", "12", "14"}) {
    const BattleMessageData message = ReadFile(1, quiet).message;
    EXPECT_FALSE(message.SvCall.has_value()) << quiet;
    EXPECT_FALSE(message.Messages.has_value() && !message.Messages->empty()) << quiet;
  }
}

}  // namespace
