/*
 * Plays the battle lobby over real sockets against a BattlePeer server that follows a scripted
 * room, from entering the lobby to the change to the battle. A test builds a PeerLobby, enters as
 * host or guest, then alternates between acting on the view and stepping frames until the peer's
 * answer shows in the lobby's state. The answers arrive in real time, so waiting goes through
 * Until rather than through a fixed number of frames. The connection has to be released while the
 * peer still runs, which the fixture's destructor takes care of.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BattlePeer.h"
#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/BattleMatchCache.h"
#include "features/entry/LobbyWorld.h"
#include "support/BattlePeerSockets.h"

namespace BattleLobbyPeerTest_cases {

using namespace lobby_test;

// The fixture is found from the path of this source file. If it can't be opened, the text stays
// empty and goes to FromJson like that.
BattlePeer::Script RoomScript(const std::string& name) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "../../data/fixtures/battle/room" / (name + ".json");
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return BattlePeer::Script::FromJson(text.str());
}

// The lobby on real sockets against the room script of `name`.
struct PeerLobby {
  explicit PeerLobby(const std::string& name, bool autoStart = true) {
    Testing::UseBattlePeerSockets(w.host, *w.vm);
    BattlePeer::Server::Options options;
    options.key = Testing::kBattlePeerKey;
    options.script = RoomScript(name);
    // The script must have a room section, because it is dereferenced unchecked. With autoStart
    // off, both players can stay ready without the battle starting, which the cancel test relies
    // on.
    options.script.room->autoStart = autoStart;
    peer = std::make_unique<BattlePeer::Server>(std::move(options));
  }
  // The body runs before the members are destroyed, so the connection is dropped and one more
  // frame passes while world and peer both exist. The settings override is static and would
  // otherwise carry over into the next test.
  ~PeerLobby() {
    w.vm->SetBattleMessageManager({});
    w.host.Frame();
    BattleConnectionSettings::ResetOverride();
  }
  BattleLobbyPresenter* Enter(bool host) {
    LobbyCache entry;
    entry.connectionType = host ? LobbyCache::ConnectionType::Host : LobbyCache::ConnectionType::Guest;
    entry.reMatch = host;
    entry.endpoint = peer->endpoint();
    entry.token = "room-token";
    entry.roomId = 31;
    w.StartLobby(entry);
    w.lobby->serverBuilder = nullptr;  // the battle connection's own web socket
    return w.OpenedInSelect<BattleLobbyPresenter>(UIType::Lobby);
  }
  // Steps frames in real time until `done`, for at most ten seconds.
  bool Until(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
      // Game time runs ahead of real time here: ten seconds hold at most about 5000 passes of 2
      // ms, which is up to roughly 166 seconds of game time.
      w.Step(1.0 / 30);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more after the loop, so a condition met by the last pass before the deadline
    // still counts.
    return done();
  }

  // Declared before the peer and therefore destroyed after it.
  LobbyWorld w;
  std::unique_ptr<BattlePeer::Server> peer;
};

TEST(BattleLobbyPeer, HostAndGuestGoFromMatchingToTheBattleOnceBothAreReady) {
  for (const bool host : {true, false}) {
    SCOPED_TRACE(host ? "host" : "guest");
    PeerLobby p(host ? "host" : "guest");
    BattleLobbyPresenter* lobby = p.Enter(host);
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(p.Until([&] { return lobby->lobbyData->player && lobby->lobbyData->opponent; }));
    EXPECT_EQ(lobby->lobbyData->opponent->Name.value_or(""), "rival");
    EXPECT_EQ(p.peer->paths(), (std::vector<std::string>{"/matching/room-token"}));
    lobby->OnSelectDeck(PlayerDataManager::PlayerDataSet()->GetDeck(kRoomDeck));
    // The deck pane fills only when the peer has answered the deck choice, and pressing ready
    // before that would be refused.
    ASSERT_TRUE(p.Until([&] { return !lobby->playerDeckPresenter->IsEmpty(); }));
    lobby->view()->OnPressReady();
    ASSERT_TRUE(p.Until([&] { return p.w.changed.has_value(); }));
    EXPECT_EQ(p.w.changed->nextSequenceType, SequenceType::Battle);
    EXPECT_EQ(lobby->view()->state, BattleLobbyView::State::ReadyForEachOther);
    const auto entry = p.w.vm->cache->Get<BattleMatchCache>(CacheKey::BattleMatch);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->battleType, BT::Free);
    EXPECT_EQ(entry->deckId, kRoomDeck);
    EXPECT_EQ(p.w.vm->battleMessageManager()->battleDataManager()->roomId(), 31);
  }
}

TEST(BattleLobbyPeer, EitherCancelTakesBothOutOfReadyForEachOther) {
  PeerLobby p("host", false);
  BattleLobbyPresenter* lobby = p.Enter(true);
  ASSERT_NE(lobby, nullptr);
  ASSERT_TRUE(p.Until([&] { return lobby->lobbyData->player != nullptr; }));
  lobby->OnSelectDeck(PlayerDataManager::PlayerDataSet()->GetDeck(kRoomDeck));
  ASSERT_TRUE(p.Until([&] { return !lobby->playerDeckPresenter->IsEmpty(); }));
  lobby->view()->OnPressReady();
  ASSERT_TRUE(p.Until([&] { return lobby->view()->state == BattleLobbyView::State::ReadyForEachOther; }));
  // The other player takes back its ready. This player's own ready stands, so the view falls to
  // Ready and not to Wait.
  p.peer->RoomOther(BattlePeer::RoomAction::Cancel);
  ASSERT_TRUE(p.Until([&] { return lobby->view()->state == BattleLobbyView::State::Ready; }));
  p.peer->RoomOther(BattlePeer::RoomAction::Ready);
  ASSERT_TRUE(p.Until([&] { return lobby->view()->state == BattleLobbyView::State::ReadyForEachOther; }));
  lobby->view()->OnPressCancel();
  // The wait is on the peer's copy of the room, because the view can turn to Wait without any
  // answer. Seeing IsReady cleared there proves that the cancel travelled over the socket.
  ASSERT_TRUE(p.Until([&] {
    const auto room = p.peer->room();
    return room && room->Players && !(*room->Players)[0]->IsReady;
  }));
  EXPECT_EQ(lobby->view()->state, BattleLobbyView::State::Wait);
  EXPECT_FALSE(p.w.changed);
}

}  // namespace BattleLobbyPeerTest_cases
