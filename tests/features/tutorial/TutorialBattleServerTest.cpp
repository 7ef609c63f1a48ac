/*
 * Runs the local tutorial server on a small set of canned text files and checks the messages it
 * sends back. A request goes in through the connection, the scenario picks the next group of
 * files, and the frames that follow deliver that group's messages to a recording listener.
 * Requests use up the groups in order, so what a test receives depends on how many it has sent
 * before. The remaining tests call the server's two static readers directly: the one that turns
 * canned JSON into MessagePack and the one that turns text pieces into a UI command.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/flow/BattleMessageData.h"
#include "battle/flow/BattleMessageEventHandler.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/tutorial/TutorialDataReader.h"
#include "core/korvet/CacheManager.h"
#include "data/player/PlayerDataManager.h"
#include "features/tutorial/TutorialBattleServer.h"
#include "features/tutorial/TutorialBattleServerConnection.h"
#include "features/tutorial/TutorialManager.h"
#include "net/Serializer.h"
#include "platform/engine/assets/AssetTypes.h"
#include "support/KeyTexts.h"

namespace {

using namespace Vantor;
using nlohmann::json;

struct Received {
  int frame;
  ResponseMessage message;
};

// frame is borrowed from the world and must be set before the first message arrives, because
// OnReceive reads through it unchecked. The number stored beside each message lets a test tell one
// message per frame from several at once.
struct RecordingListener : IBattleMessageListener {
  const int* frame = nullptr;
  std::vector<Received> received;
  void OnReceive(const ResponseMessage& message) override { received.push_back({*frame, message}); }
};

// The canned files of battle 1 that the tests need; the others of its groups are missing.
const std::map<std::string, std::string> kBattle1 = {
    {"0", "21\n{\"id\":5,\"brid\":3}"},
    {"1", "1\n{\"c\":10001,\"s\":1,\"l\":{\"c\":1}}\n"},
    {"2", "3\n{\"c\":10001,\"s\":7,\"u\":{\"h\":[{\"u\":1,\"p\":##PLAYER_ID##}]}}"},
    {"3_n1", "type,1004\nmessage,Battle_Msg_1\n"},
    {"11", "3\n{\"c\":10001,\"s\":8,\"m\":[\"##PLAYER_NAME##\"]}"},
    {"12_n1", "type,1012"},
    {"13", "not a handler\n{}"},
    {"14", "3\n{\"c\": [1,"},
    {"60", "8\n{\"c\":10001}"},
};

// The connection is built last in the constructor, because building it already reads the cached
// battle index and puts the server under the tutorial manager. A battleIndex of 0 leaves the cache
// without an entry, and tutorialRecord false leaves out the record with the id and name, so that
// the fallbacks can be tested.
class ServerWorld : public testkit::KeyTexts {
 public:
  // The built-in resources are an empty folder: the fixture's files are the only canned ones, not the shipped.
  static eng::testing::HostOptions WithoutShippedFiles() {
    eng::testing::HostOptions options;
    options.builtinDir = std::filesystem::temp_directory_path() / "tutorial-server-test-no-res";
    std::filesystem::create_directories(options.builtinDir);
    return options;
  }
  explicit ServerWorld(int32_t battleIndex = 1, bool tutorialRecord = true) : KeyTexts(WithoutShippedFiles()) {
    Serializer::RegistResolver();
    vm->cache = std::make_shared<CacheManager>();
    tutorial = MakeNode<TutorialManager>(*vm, &vm->transform());
    vm->tutorialManager = tutorial;
    if (battleIndex > 0) {
      cache = std::make_shared<TutorialBattleCache>();
      cache->battleIndex = battleIndex;
      vm->cache->Set(CacheKey::TutorialBattle, cache);
    }
    PlayerDataManager::Create();
    auto players = std::make_shared<PlayerData::PlayerDataSet>();
    if (tutorialRecord) {
      players->t_tutorial = std::make_shared<PlayerData::TTutorial>();
      players->t_tutorial->t_player_id = 77;
      // The quotes and the backslash would break the canned JSON if the name were pasted into its
      // text.
      players->t_tutorial->name = "Mio \"the\" \\brave";
    }
    PlayerDataManager::SetPlayerDataSet(players);
    // A plain file opens with a line holding the handler id and goes on with the JSON body, so
    // "60" is sent as handler 8. A file with a suffix such as _n1 holds UI-command pieces instead
    // and goes out as handler 3.
    for (const auto& [file, text] : kBattle1) {
      const std::string path = "Local/Tutorial/MessageData/Tutorial1/tutorial1_" + file;
      host.AddTestAsset(path, std::make_shared<eng::TextAsset>("tutorial1_" + file, text));
    }
    messages = MakeNode<BattleMessageManager>(*vm);
    vm->SetBattleMessageManager(messages);
    TutorialBattleServerConnectionBuilder builder;
    node = builder.Build(*messages);
    connection = dynamic_cast<TutorialBattleServerConnection*>(node.get());
    listener.frame = &frame;
    connection->SetListener(&listener);
  }
  // The player data set is held behind static calls, so one left in place would be visible to the
  // next test. This body runs before the members are destroyed, so the listener is still alive
  // here.
  ~ServerWorld() {
    vm->SetBattleMessageManager(nullptr);
    PlayerDataManager::SetPlayerDataSet(nullptr);
  }

  TutorialBattleServer& server() { return *connection->battleServer(); }
  void Send(MessageHandlerID id) { connection->Send(RequestMessage::Create(id)); }
  // The counter moves before the host's frame runs, so a message delivered in the first frame
  // carries the number 1.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      host.Frame();
    }
  }
  std::vector<int32_t> Handlers() const {
    std::vector<int32_t> out;
    for (const Received& r : listener.received) out.push_back(r.message.HandlerID);
    return out;
  }
  // at() throws when fewer messages came than the test counts on, instead of reading past the end.
  json Body(size_t i) const { return json::from_msgpack(*listener.received.at(i).message.Body); }

  std::shared_ptr<TutorialBattleCache> cache;
  NodeRef<TutorialManager> tutorial;
  NodeRef<BattleMessageManager> messages;
  NodeRef<IBattleServerConnection> node;
  TutorialBattleServerConnection* connection = nullptr;
  RecordingListener listener;
  int frame = 0;
};

TEST(TutorialBattleServerTest, AReadyIsAnsweredByTheFirstGroupOneMessagePerFrame) {
  ServerWorld w;
  EXPECT_EQ(w.connection->ConnectionState()->Value().state, WebSocketStateType::Open);
  EXPECT_EQ(w.server().parent(), w.tutorial.get()) << "the server lives under the tutorial manager";
  w.Send(MessageHandlerID::Ready);
  w.Frames(10);
  ASSERT_EQ(w.Handlers(), (std::vector<int32_t>{21, 1}));
  EXPECT_EQ(w.listener.received[1].frame, w.listener.received[0].frame + 1);
  EXPECT_EQ(w.Body(0), json::parse(R"({"id":5,"brid":3})"));
  EXPECT_EQ(w.server().startEventKey, std::optional<std::string>("1_0"));
  EXPECT_EQ(w.server().scenario->messageIndex(), 1);
  EXPECT_EQ(w.server().GetState(), TutorialBattleServer::State::ReceiveServer);
}

TEST(TutorialBattleServerTest, RelaysAreDroppedAndQueuedRequestsAnsweredInOrder) {
  ServerWorld w;
  w.Send(MessageHandlerID::MessageRelay);
  w.Frames(10);
  EXPECT_TRUE(w.listener.received.empty());
  EXPECT_EQ(w.server().scenario->messageIndex(), 0) << "a relay does not advance the scenario";
  EXPECT_TRUE(w.host.log().Contains("TutorialBattleServer handler=10"));

  // Two requests in one frame: group 0, then group 1 (whose missing files are logged and skipped).
  w.Send(MessageHandlerID::Ready);
  w.Send(MessageHandlerID::Mulligan);
  w.Frames(20);
  ASSERT_EQ(w.Handlers(), (std::vector<int32_t>{21, 1, 3, 3}));
  EXPECT_EQ(w.Body(2)["u"]["h"][0]["p"], 77) << "the player id goes in as a number";
  // File 3 exists only as 3_n1: the misses are logged, and the one piece found still goes out as a
  // UI command.
  EXPECT_TRUE(w.host.log().Contains("ファイル名に該当するメッセージがありません filename=tutorial1_3"));
  EXPECT_TRUE(w.host.log().Contains("Local/Tutorial/MessageData/Tutorial1/tutorial1_3_n2"))
      << "a missing file is named by its path";
  // The second part is 2, the number of the file that opens group 1, not the number of the group.
  EXPECT_EQ(w.server().startEventKey, std::optional<std::string>("1_2"));

  // The ViewUI message of group 1 and that of group 2 are the server's first two: sequence 0 and 1, whatever
  // the canned messages between them carry.
  w.Send(MessageHandlerID::TurnEnd);
  w.Frames(20);
  ASSERT_EQ(w.Handlers().size(), 6u);
  // Indexes 3 and 5 are the commands made from 3_n1 and 12_n1. The canned files 2 and 11 arrive at
  // indexes 2 and 4 with s values of 7 and 8, which leave the server's own count untouched.
  const BattleMessageData first = Serializer::Deserialize<BattleMessageData>(*w.listener.received[3].message.Body);
  const BattleMessageData second = Serializer::Deserialize<BattleMessageData>(*w.listener.received[5].message.Body);
  EXPECT_EQ(first.MessageSeq, 0);
  EXPECT_EQ(second.MessageSeq, 1);
  EXPECT_EQ(first.StatusCode, 10001);
  ASSERT_TRUE(first.SvCall && first.SvCall->EtcArgs);
  EXPECT_EQ(first.SvCall->CallID, 901);
  EXPECT_EQ(json::parse(*first.SvCall->EtcArg(0)),
            json::parse(R"({"list":[{"type":1004,"resultData":{"message":"Battle_Msg_1"}}]})"))
      << "the message key is looked up when the file is loaded";
  ASSERT_TRUE(first.Updated && first.Updated->HandCards);
  EXPECT_TRUE(first.Updated->HandCards->empty()) << "a UI command carries an empty hand and nothing else";
  EXPECT_FALSE(first.Updated->Players.has_value());
  EXPECT_TRUE(first.Messages && first.Messages->empty());
  EXPECT_TRUE(first.Deleted && first.Deleted->empty());
  // The player's name is put into the string value as it is.
  EXPECT_EQ(w.Body(4)["m"][0], "Mio \"the\" \\brave");
}

TEST(TutorialBattleServerTest, BrokenFilesAreSkippedAndNothingFollowsTheLastGroup) {
  ServerWorld w;
  // The four requests use up groups 0 to 3 in turn, and the 20 frames after each leave time for
  // its answers before the next is sent.
  for (MessageHandlerID id : {MessageHandlerID::Ready, MessageHandlerID::Mulligan, MessageHandlerID::TurnEnd,
                              MessageHandlerID::TurnEnd}) {
    w.Send(id);
    w.Frames(20);
  }
  // Group 3: "13" has no handler id and "14" no whole JSON value; "60" goes out.
  ASSERT_FALSE(w.listener.received.empty());
  EXPECT_EQ(w.listener.received.back().message.HandlerID, 8);
  EXPECT_TRUE(w.host.log().Contains("Local/Tutorial/MessageData/Tutorial1/tutorial1_13"));
  EXPECT_TRUE(w.host.log().Contains("Local/Tutorial/MessageData/Tutorial1/tutorial1_14"));
  const size_t count = w.listener.received.size();
  // An index of 4 means that all four groups are used up, so the next request finds none; the
  // server adds nothing and stays in ReceiveServer.
  EXPECT_EQ(w.server().scenario->messageIndex(), 4);

  w.Send(MessageHandlerID::TurnEnd);
  w.Frames(20);
  EXPECT_EQ(w.listener.received.size(), count) << "requests after the last group are answered by nothing";
  EXPECT_EQ(w.server().GetState(), TutorialBattleServer::State::ReceiveServer);
}

TEST(TutorialBattleServerTest, AnUnknownBattleIndexPlaysBattleOneAndCorrectsTheCache) {
  // 7 is cached but names no battle, while 0 makes the world leave the cache empty; both must end
  // with an entry for battle 1. That entry is read back through the vm because the world's own
  // pointer is null in the second case.
  for (int32_t index : {7, 0}) {
    SCOPED_TRACE(index);
    ServerWorld w(index, false);
    EXPECT_TRUE(w.host.log().Contains("未設定のチュートリアルバトルIndex=" + std::to_string(index)));
    auto cached = w.vm->cache->Get<TutorialBattleCache>(CacheKey::TutorialBattle);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->battleIndex, 1);
    w.Send(MessageHandlerID::Ready);
    w.Frames(10);
    EXPECT_EQ(w.Handlers(), (std::vector<int32_t>{21, 1}));
  }
}

TEST(TutorialBattleServerTest, WithoutATutorialRecordTheNameIsTheDefault) {
  ServerWorld w(1, false);
  for (MessageHandlerID id : {MessageHandlerID::Ready, MessageHandlerID::Mulligan, MessageHandlerID::TurnEnd}) {
    w.Send(id);
    w.Frames(20);
  }
  // Six messages also show that file 2 still went out, although no record supplies the number for
  // its unquoted player id mark.
  ASSERT_EQ(w.Handlers().size(), 6u);
  EXPECT_EQ(w.Body(4)["m"][0], "Default Name");
}

TEST(TutorialBattleServerTest, KillingTheConnectionEndsItsServer) {
  ServerWorld w;
  // The server's parent is the tutorial manager, not the connection, so killing the connection's
  // node does not take it along through the tree; the connection has to end it. The reference
  // reads as null once the server is gone.
  NodeRef<TutorialBattleServer> server = w.connection->battleServer();
  w.node->Kill();
  w.Frames(2);
  EXPECT_FALSE(server);
}

TEST(TutorialBattleServerCannedBody, TranscodesInTextOrderWithTheSmallestIntegers) {
  // Bytes are compared because a parsed object sorts its keys and would hide a lost text order: z
  // must stay ahead of a. -1 fits the single byte 0xff, 300 takes 0xcd and two bytes, 1e2 stays a
  // double although its value is whole, and the unquoted id mark becomes the number 77, or 0x4d.
  const std::vector<uint8_t> bytes = TutorialBattleServer::CannedBody(
      R"({"z":1,"a":-1,"m":300,"f":1.5,"e":1e2,"b":true,"n":null,"s":"x","l":[1],"p":##PLAYER_ID##})", "77", "");
  const std::vector<uint8_t> want = {
      0x8a, 0xa1, 'z', 0x01, 0xa1, 'a', 0xff, 0xa1, 'm', 0xcd, 0x01, 0x2c,             //
      0xa1, 'f', 0xcb, 0x3f, 0xf8, 0, 0, 0, 0, 0, 0,                                 // 1.5
      0xa1, 'e', 0xcb, 0x40, 0x59, 0, 0, 0, 0, 0, 0,                                 // 100.0
      0xa1, 'b', 0xc3, 0xa1, 'n', 0xc0, 0xa1, 's', 0xa1, 'x', 0xa1, 'l', 0x91, 0x01,  //
      0xa1, 'p', 0x4d};
  EXPECT_EQ(bytes, want);

  // A name is put only into string values and stays one string whatever it holds; keys keep their marks.
  const json named = json::from_msgpack(TutorialBattleServer::CannedBody(
      R"({"n":"I am ##PLAYER_NAME##","##PLAYER_NAME##":1})", "7", "\",\"x\":\"\\"));
  // Pasted in as text, this name would close the string and add a key x; here the object keeps its
  // two keys.
  EXPECT_EQ(named, json::parse(R"({"n":"I am \",\"x\":\"\\","##PLAYER_NAME##":1})"));
  // Text after the first complete value makes the whole body invalid; it is not quietly dropped.
  EXPECT_THROW(TutorialBattleServer::CannedBody(R"({"a":1} {"b":2})", "7", ""), std::invalid_argument);
  // The 200 brackets are all closed, so what is refused here is the depth of nesting.
  EXPECT_THROW(TutorialBattleServer::CannedBody(std::string(200, '[') + std::string(200, ']'), "7", ""),
               std::invalid_argument);
}

// The commands the pieces of a UI-command file describe.
TEST(TutorialBattleServerUICommand, EachTypeReadsItsPiecesAsTheTableSays) {
  // A piece is one line, read by its position and not by its label, which is why "t" here and
  // "type" in the canned files both work. The number of pieces can choose the variant: for 1003 a
  // fifth piece is the voice and the mask 4,3 comes out as 0 and 0, while four pieces keep it.
  // Type 1010 yields a null list, whereas an unknown navigation type still yields a command, with
  // null data.
  struct Case {
    const char* label;
    const char* file;
    const char* want;  // the command list's JSON
  } cases[] = {
      {"sub explanation with a voice", "t,1003\nd,Key_D\npos,10,20\nm,4,3\nvoice,cue_1",
       R"([{"type":1003,"resultData":{"type":1,"description":"Key_D","x":10,"y":20,"mask":0,"maskTile":0,"voice":"cue_1"}}])"},
      {"sub explanation with a tile mask", "t,1003\nd,Key_D\npos,10,20\nm,4,3",
       R"([{"type":1003,"resultData":{"type":1,"description":"Key_D","x":10,"y":20,"mask":4,"maskTile":3,"voice":""}}])"},
      {"sub explanation with a plain mask", "t,1003\nd,Key_D\npos,1,2\nm,2",
       R"([{"type":1003,"resultData":{"type":1,"description":"Key_D","x":1,"y":2,"mask":2,"maskTile":0,"voice":""}}])"},
      {"main explanation with a mask", "t,1002\nd,Key_M\nm,3",
       R"([{"type":1002,"resultData":{"type":0,"description":"Key_M","x":0,"y":0,"mask":3,"maskTile":0,"voice":""}}])"},
      {"description with a voice", "t,1001\nty,1\npt,Key_P\np,2\nct,Key_C\ncd,Key_CD\nv, cue ",
       R"([{"type":1001,"resultData":{"type":1,"progressTitle":"Key_P","progress":2,"contentsTitle":"Key_C",)"
       R"("contentsDescription":"Key_CD","item":false,"voice":"cue"}}])"},
      {"navigation move with a voice", "t,1005\nid,4\nty,0\ns,0,11,0,0\ne,3,0,2,3\nv,go",
       R"([{"type":1005,"resultData":{"type":0,"id":4,"voice":"go","navigation":)"
       R"({"start":{"type":0,"targetUid":11,"x":0,"y":0},"end":{"type":3,"targetUid":0,"x":2,"y":3}}}}])"},
      {"navigation move without one", "t,1005\nid,4\nty,0\ns,0,11,0,0\ne,3,0,2,3",
       R"([{"type":1005,"resultData":{"type":0,"id":4,"voice":"","navigation":)"
       R"({"start":{"type":0,"targetUid":11,"x":0,"y":0},"end":{"type":3,"targetUid":0,"x":2,"y":3}}}}])"},
      {"navigation tap with a voice", "t,1005\nid,5\nty,1\ntg,4,1,0,0\nv,tap",
       R"([{"type":1005,"resultData":{"type":1,"id":5,"voice":"tap","navigation":{"type":4,"targetUid":1,"x":0,"y":0}}}])"},
      {"navigation tap without one", "t,1005\nid,5\nty,1\ntg,4,1,0,0",
       R"([{"type":1005,"resultData":{"type":1,"id":5,"voice":"","navigation":{"type":4,"targetUid":1,"x":0,"y":0}}}])"},
      {"an unknown navigation type has no data", "t,1005\nid,5\nty,2", R"([{"type":1005,"resultData":null}])"},
      {"character speak with the reward", "t,1008\nc,Key_S\npos,3,4\nr,1",
       R"([{"type":1008,"resultData":{"description":"Key_S","x":3,"y":4,"item":true,"voice":""}}])"},
      {"character speak without", "t,1008\nc,Key_S\npos,3,4",
       R"([{"type":1008,"resultData":{"description":"Key_S","x":3,"y":4,"item":false,"voice":""}}])"},
      {"manual", "t,1006\np,2", R"([{"type":1006,"resultData":{"prefabNo":2}}])"},
      {"manual mini", "t,1011\np,3", R"([{"type":1011,"resultData":{"prefabNo":3}}])"},
      {"reaction", "t,1007\nv,cue_9", R"([{"type":1007,"resultData":{"voice":"cue_9"}}])"},
      {"avatars", "t,1009\ne,2", R"([{"type":1009,"resultData":{"type":2}}])"},
      {"turn end", "t,1012", R"([{"type":1012,"resultData":{}}])"},
      {"1010 is no command", "t,1010\nx,1", "null"},
      {"a byte that is not UTF-8 is replaced", "t,1007\nv,cue\xd1", R"([{"type":1007,"resultData":{"voice":"cue\ufffd"}}])"},
  };
  testkit::KeyTexts texts;
  for (const Case& c : cases) {
    const TutorialBattleUICommand command = TutorialBattleServer::ReadUICommand(TutorialDataReader::Split(c.file, '\n'));
    // Both sides are parsed before the comparison, so key order and spacing in the command's text
    // do not matter.
    EXPECT_EQ(json::parse(command.ToJson())["list"], json::parse(c.want)) << c.label;
  }
}

// Each text lacks one needed thing, in this order: the type field, the message piece, the second
// coordinate, the end piece of a move, a numeric argument and the cue of the voice piece.
TEST(TutorialBattleServerUICommand, AMissingPieceOrFieldIsAnError) {
  testkit::KeyTexts texts;
  // The last: a trailing line feed makes a fifth, empty piece, read as the voice piece.
  for (const char* file : {"t", "t,1004", "t,1003\nd,K\npos,1", "t,1005\nid,1\nty,0\ns,0,1,0,0", "t,1006\np,two",
                           "t,1003\nd,K\npos,1,2\nm,2\n"}) {
    EXPECT_THROW(TutorialBattleServer::ReadUICommand(TutorialDataReader::Split(file, '\n')), std::invalid_argument) << file;
  }
}

}  // namespace
