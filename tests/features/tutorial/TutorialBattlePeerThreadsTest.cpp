// The free tutorial battle against the local battle peer over real sockets, served by the peer's battle-5
// script: the room and the battle start on open, heartbeats echoed, and the battle closed on the client's exit.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BattlePeer.h"
#include "features/tutorial/TutorialBattleWorld.h"
#include "support/BattlePeerSockets.h"

namespace tutorialbattle_peer_test {

using namespace tutorialbattle_test;

// The client's member in the script's room: the local API peer's player.
constexpr int64_t kScriptPlayer = 1001;
constexpr const char* kToken = "TUTORIAL-TOKEN-5";

BattlePeer::Script Battle5Script() {
  const auto path =
      std::filesystem::path(__FILE__).parent_path() / "../../../tools/battle_peer/scripts/tutorial_battle5.json";
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return BattlePeer::Script::FromJson(text.str());
}

// The same battle with its start withheld: the room comes, the battle never does.
BattlePeer::Script WithoutBattleStart() {
  BattlePeer::Script script = Battle5Script();
  std::erase_if(script.onOpen, [](const BattlePeer::Step& step) {
    return step.message.HandlerID == static_cast<int32_t>(MessageHandlerID::BattleStart);
  });
  return script;
}

struct PeerWorld : FreeBattleWorld {
  explicit PeerWorld(BattlePeer::Script script) {
    Testing::UseBattlePeerSockets(host, *vm);
    PlayerDataManager::PlayerDataSet()->t_player->id = kScriptPlayer;
    BattlePeer::Server::Options options;
    options.key = Testing::kBattlePeerKey;
    options.script = std::move(script);
    peer = std::make_unique<BattlePeer::Server>(std::move(options));
    const std::string endpoint = peer->endpoint();
    replies["battle/tutorial"] = battlematch_test::StartReply<ConnectionDatas::BattleTutorial>(
        [&](ConnectionDatas::BattleTutorial::Result& r) {
          r.endpoint = endpoint;
          r.token = kToken;
        });
  }
  ~PeerWorld() {
    if (::testing::Test::HasFailure())
      for (const auto& line : host.log().lines()) std::printf("  log: %s\n", line.message.c_str());
    if (Seq* s = tutorialSequence.get()) s->Kill();
    vm->SetBattleMessageManager({});
    host.Frame();
    peer.reset();
    BattleConnectionSettings::ResetOverride();
  }

  // The sequence on the battle connection's own web socket.
  Seq& Connect() {
    Seq& s = Begin();
    s.serverBuilder = nullptr;
    return s;
  }
  bool FramesUntil(const std::function<bool()>& done) override { return FramesUntil(done, 1.0 / 30); }
  // Frames of `dt` (a little wall time between them for the sockets) until done or the wall-clock limit.
  bool FramesUntil(const std::function<bool()>& done, double dt,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      Step(dt);
      frameTime += dt;
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  // Frames for a while of wall time, long enough for a peer's close to arrive and be acted on.
  void Settle() {
    FramesUntil([] { return false; }, 1.0 / 30, std::chrono::milliseconds(500));
  }
  std::vector<int32_t> ReceivedIds() const {
    std::vector<int32_t> ids;
    for (const auto& r : peer->received()) ids.push_back(r.request.HandlerID);
    return ids;
  }
  bool Reversion() const { return Open<IUIPresenter>(UIType::Battle_Reversion) != nullptr; }

  std::unique_ptr<BattlePeer::Server> peer;
  double frameTime = 0;
};

TEST(TutorialBattlePeerTest, TheBattleComesFromTheScriptAndItsCloseAfterTheExitIsIgnored) {
  eng::testing::LogCapture log;
  PeerWorld w(Battle5Script());
  w.Connect();
  w.PlayToReady();
  EXPECT_EQ(w.peer->paths(), (std::vector<std::string>{std::string("/matching/") + kToken}));
  const BattleDataManager& data = *w.vm->battleMessageManager()->battleDataManager();
  EXPECT_EQ(data.roomId(), 55);
  ASSERT_TRUE(data.battleResource);
  EXPECT_EQ(data.battleResource->id, 5);
  EXPECT_TRUE(w.ReceivedIds().empty()) << "the battle server starts by itself: no Ready";

  w.vm->battleMessageManager()->ExitGame();
  ASSERT_TRUE(w.FramesUntil([&] { return w.peer->sessions() == 1 && w.peer->openSessions() == 0; }))
      << "the script closes the battle on the exit";
  w.Settle();
  EXPECT_EQ(w.ReceivedIds(), (std::vector<int32_t>{static_cast<int32_t>(MessageHandlerID::ExitGame)}));
  EXPECT_EQ(w.Dialog(), nullptr);
  EXPECT_FALSE(w.Reversion()) << "no reconnection";
  EXPECT_EQ(w.peer->sessions(), 1);
  EXPECT_FALSE(w.changed);

  const std::string port = std::to_string(w.peer->port());
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.message.find(kToken), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find("127.0.0.1:" + port), std::string::npos) << line.message;
  }
}

TEST(TutorialBattlePeerTest, ACloseCodeAboveFourThousandGoesStraightToTheConnectionErrorDialog) {
  struct Case {
    int code;
    bool dialog;
  };
  // 4000 is the last code the battle comes back from.
  const Case cases[] = {{4001, true}, {4100, true}, {4000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    PeerWorld w(Battle5Script());
    w.Connect();
    w.PlayToReady();
    w.peer->Inject({BattlePeer::Step::Close(c.code)});
    ASSERT_TRUE(w.FramesUntil([&] { return w.Dialog() != nullptr || w.Reversion(); }));
    EXPECT_EQ(w.Dialog() != nullptr, c.dialog);
    EXPECT_EQ(w.Reversion(), !c.dialog);
    if (w.Dialog()) EXPECT_EQ(w.Dialog()->model->titleLabel, "Battle_ConnectionError_Title");
  }
}

TEST(TutorialBattlePeerTest, NoBattleStartWithinThirtySecondsExitsOnTheWireAndShowsTheTimeOut) {
  PeerWorld w(WithoutBattleStart());
  w.Connect();
  ASSERT_TRUE(w.FramesUntil([&] { return w.peer->openSessions() == 1; }));
  ASSERT_LT(w.frameTime, 29.0);
  // Frame time runs ahead of the wall clock: the time-out is the sequence's own.
  ASSERT_TRUE(w.FramesUntil([&] { return w.frameTime >= 29.0; }, 0.25));
  EXPECT_EQ(w.Dialog(), nullptr);
  EXPECT_TRUE(w.ReceivedIds().empty());
  ASSERT_TRUE(w.FramesUntil([&] { return w.Dialog() != nullptr; }, 0.25));
  EXPECT_LE(w.frameTime, 31.0);
  EXPECT_EQ(w.Dialog()->model->titleLabel, "BattleMatch_TimeoutTitle");
  ASSERT_TRUE(w.FramesUntil([&] { return !w.ReceivedIds().empty() && w.vm->battleMessageManager() == nullptr; }))
      << "ExitGame reaches the server, then the connection is released";
  EXPECT_EQ(w.ReceivedIds(), (std::vector<int32_t>{static_cast<int32_t>(MessageHandlerID::ExitGame)}));
  EXPECT_TRUE(w.FramesUntil([&] { return w.peer->openSessions() == 0; }));
  EXPECT_EQ(w.peer->sessions(), 1);
}

}  // namespace tutorialbattle_peer_test
