/*
 * Takes a rank match over real sockets from the start request to the change to the battle. The
 * start request is answered from the world's reply table, but the endpoint in that reply belongs
 * to a BattlePeer server running in the test, which then sends the room and the battle start from
 * its script. Frames are stepped in real time until the sequence changes.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BattleMatchWorld.h"
#include "BattlePeer.h"
#include "battle/flow/BattleConnectionSettings.h"
#include "support/BattlePeerSockets.h"

namespace battlematch_test {
namespace {

// The battle peer's answer to a new session: the room, then the battle start.
BattlePeer::Script ReadyThenStart() {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "../../data/fixtures/battle/match_ready_start.json";
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return BattlePeer::Script::FromJson(text.str());
}

TEST(BattleMatchPeerTest, ARankMatchReachesTheBattleOverTheBattlePeer) {
  MatchWorld w;
  Testing::UseBattlePeerSockets(w.host, *w.vm);
  BattlePeer::Server::Options options;
  options.key = Testing::kBattlePeerKey;
  options.script = ReadyThenStart();
  BattlePeer::Server peer(std::move(options));
  const std::string endpoint = peer.endpoint();
  // The reply can be filled only now, because the endpoint is known once the peer exists. The
  // slash in the token is there to test its escaping.
  w.replies["battle/rank_match"] =
      StartReply<BattleRankMatch>([&](BattleRankMatch::Result& r) { r.endpoint = endpoint; r.token = "tok/42"; });

  BattleMatchSequence& s = w.Start(BT::Rank);
  s.serverBuilder = nullptr;  // the battle connection's own web socket
  // The limit is on real time, while each pass moves the game clock by 1/30 s, so the delay before
  // the request passes quickly.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!w.changed && std::chrono::steady_clock::now() < end) {
    w.Step(1.0 / 30);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(w.changed);
  EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Battle);
  EXPECT_EQ(w.changed->screenEffectType, ScreenEffectType::TransitionBattleRank);
  // The token must stay one path segment: its slash arrives as %2F, so tok/42 becomes tok%2F42.
  EXPECT_EQ(peer.paths(), (std::vector<std::string>{"/matching/tok%2F42"}));
  ASSERT_TRUE(w.vm->battleMessageManager());
  const auto& data = *w.vm->battleMessageManager()->battleDataManager();
  EXPECT_EQ(data.roomId(), 81);
  ASSERT_TRUE(data.battleResource);
  EXPECT_EQ(w.Calls("battle/rank_match").size(), 1u);
  // Releases the connection and runs a frame while the peer is still alive; the override is static
  // and must not reach later tests.
  w.vm->SetBattleMessageManager({});
  w.host.Frame();
  BattleConnectionSettings::ResetOverride();
}

}  // namespace
}  // namespace battlematch_test
