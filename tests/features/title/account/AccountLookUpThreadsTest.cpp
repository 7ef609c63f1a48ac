/*
 * Runs the account look-up state against a peer that answers over HTTP, and checks which result
 * each answer leads to and which headers reach the peer. Each case builds its own
 * PeerAccountWorld, prepares the peer or the login where needed, creates the look-up node and
 * pumps the world until the node is Finished. The preparation has to come first, because the
 * look-up sends its request while the world is being pumped. After that the tests read the node's
 * result and overlay, and the peer's request log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"
#include "features/title/account/AccountConnectionStates.h"
#include "features/title/account/PeerAccountWorld.h"

namespace title_test {
namespace {

using Vantor::MakeNode;
using Vantor::NodeRef;
using LookUp = Vantor::FetchPlayerDataByTakeOverConnectionState;
using Type = WWWKit::HttpDefine::TakeOverConnectionType;

std::string HeaderOf(const api_peer::LoggedRequest& request, const std::string& lowerName) {
  auto it = request.headers.find(lowerName);
  return it != request.headers.end() ? it->second : "<none>";
}

TEST(TakeOverLookUpOverPeer, AnswersMapToResults) {
  struct Case {
    const char* name;
    std::string id;
    std::string pw;
    // Changes the world before the look-up starts.
    std::function<void(PeerAccountWorld&)> arrange;
    LookUp::Result expected;
  };
  // The returned closure holds copies of the path pointer and the injection, so it stays valid
  // after the helpers below have returned. The pointer itself must outlive the table, which string
  // literals do.
  const auto inject = [](const char* path, api_peer::Injection injection) {
    return [path, injection](PeerAccountWorld& w) { w.api.InjectFor(path, injection); };
  };
  // Sets just the status and leaves the rest of the injection at its defaults, so the case turns
  // on the code alone.
  const auto code = [&](int c) {
    api_peer::Injection injection;
    injection.httpCode = c;
    return inject("profile/take_over_id", injection);
  };
  const auto body = [&](std::string bytes) {
    return inject("profile/take_over_id", api_peer::Injection::Given(std::move(bytes)));
  };
  api_peer::Injection dropped;
  dropped.drop = true;
  const auto none = [](PeerAccountWorld&) {};
  // The refusals come about in different ways: 401 by spoiling the device's token, 404 by a wrong
  // password, 418 and 500 by injection. The 418 row shows that a client error other than the two
  // the peer sends by itself also ends as NotFound, while 500 does not.
  const std::vector<Case> cases = {
      {"another account", "1234567890", "abc123", none, LookUp::Result::Success},
      // Compared on the player id: the peer sends the display id 999, which the device never showed.
      {"the device's own player under another display id", "1111111111", "own001", none, LookUp::Result::ItsMe},
      {"no body", "1234567890", "abc123", body(""), LookUp::Result::InternalServerError},
      {"no result", "1234567890", "abc123", body(api_peer::ApiPeer::Raw({{"jsonrpc", "2.0"}, {"id", "1"}})),
       LookUp::Result::InternalServerError},
      {"no player_info", "1234567890", "abc123", body(api_peer::ApiPeer::Envelope("1", nlohmann::json::object())),
       LookUp::Result::InternalServerError},
      // The peer refuses a login it does not know with 401 and a pair it does not hold with 404.
      {"401", "1234567890", "abc123", [](PeerAccountWorld& w) { w.auth->token = "tok-stale"; },
       LookUp::Result::NotFound},
      {"404", "1234567890", "wrong1", none, LookUp::Result::NotFound},
      {"418", "1234567890", "abc123", code(418), LookUp::Result::NotFound},
      {"500", "1234567890", "abc123", code(500), LookUp::Result::InternalServerError},
      {"a connection broken off in the body", "1234567890", "abc123", inject("profile/take_over_id", dropped),
       LookUp::Result::InternalServerError},
      {"no server", "1234567890", "abc123",
       [](PeerAccountWorld& w) {
         // A loopback port that nothing listens on any more.
         api_peer::ApiPeer gone;
         // The URL has to be read between Start and Stop, while the port is bound. Unlike the
         // broken-off case, no connection is ever accepted here, yet both must give the same
         // result.
         gone.Start();
         const std::string url = gone.BaseUrl();
         gone.Stop();
         Vantor::HttpManager::SetHostUrl(url);
       },
       LookUp::Result::InternalServerError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps one case's injection or stale token out of the next.
    PeerAccountWorld w;
    c.arrange(w);
    NodeRef<LookUp> lookUp = MakeNode<LookUp>(*w.vm, Type::TAKE_OVER_ID, c.id, c.pw);
    ASSERT_TRUE(w.RunReal([&] { return lookUp->Finished(); }));
    EXPECT_EQ(lookUp->result, c.expected);
    // ItsMe counts as an error although the answer was well formed: HasError is false for Success
    // alone.
    EXPECT_EQ(lookUp->HasError(), c.expected != LookUp::Result::Success);
    // The overlay is checked from both sides: the node has let go of its presenter, and no such
    // screen is left open in the world.
    EXPECT_FALSE(lookUp->loadingPresenter);
    EXPECT_TRUE(w.Open(UIType::NowLoading_Simple).empty());
    if (c.expected == LookUp::Result::Success || c.expected == LookUp::Result::ItsMe) {
      ASSERT_NE(lookUp->playerInfo(), nullptr);
      // Both results carry the player that was found, so a caller can read it after ItsMe too. The
      // other account's player id is 42.
      EXPECT_EQ(lookUp->playerInfo()->player_id, c.expected == LookUp::Result::Success ? 42 : kOwnPlayerId);
    }
  }
}

TEST(TakeOverLookUpOverPeer, ADelayPastTheTimeOutIsTimeout) {
  PeerAccountWorld w;
  api_peer::Injection late;
  // The peer does answer, but 1500 ms late, so the result has to come from the client's own limit.
  // A connection error would end as InternalServerError instead.
  late.delayMs = 1500;
  w.api.InjectFor("profile/take_over_id", late);
  NodeRef<LookUp> lookUp = MakeNode<LookUp>(*w.vm, Type::TAKE_OVER_ID, "1234567890", "abc123");
  ASSERT_TRUE(w.RunPastTimeOut([&] { return lookUp->Finished(); }));
  EXPECT_EQ(lookUp->result, LookUp::Result::Timeout);
  EXPECT_FALSE(lookUp->loadingPresenter);
}

TEST(TakeOverLookUpOverPeer, SendsTheHeadersOfItsCredential) {
  struct Case {
    const char* name;
    std::function<NodeRef<LookUp>(PeerAccountWorld&)> make;
    const char* path;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::string> absent;
  };
  // The constructor picks the endpoint: a type with id and password goes to take_over_id, a single
  // token string to harwick_id. The absent lists make sure that no header of another credential
  // kind goes along.
  const std::vector<Case> cases = {
      {"take-over id",
       [](PeerAccountWorld& w) { return MakeNode<LookUp>(*w.vm, Type::TAKE_OVER_ID, "1234567890", "abc123"); },
       "/profile/take_over_id",
       {{"x-takeover-id", "1234567890"}, {"x-takeover-password", "abc123"}},
       {"x-harwick-id-token", "x-id-token"}},
      {"developer-ID token", [](PeerAccountWorld& w) { return MakeNode<LookUp>(*w.vm, std::string("hw-2")); },
       "/profile/harwick_id",
       {{"x-harwick-id-token", "hw-2"}},
       {"x-takeover-id", "x-takeover-password", "x-id-token"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PeerAccountWorld w;
    NodeRef<LookUp> lookUp = c.make(w);
    ASSERT_TRUE(w.RunReal([&] { return lookUp->Finished(); }));
    EXPECT_EQ(lookUp->result, LookUp::Result::Success);
    const auto requests = w.api.Requests();
    // Exactly one request means that no retry and no separate login call was made. It also makes
    // front() below valid, since ASSERT leaves the test on an empty log.
    ASSERT_EQ(requests.size(), 1u);
    const api_peer::LoggedRequest& sent = requests.front();
    EXPECT_EQ(sent.path, c.path);
    EXPECT_EQ(HeaderOf(sent, "x-uuid"), "uuid-1");
    EXPECT_EQ(HeaderOf(sent, "x-password"), "pw-1");
    EXPECT_EQ(HeaderOf(sent, "x-token"), "tok-held");
    for (const auto& [name, value] : c.headers) EXPECT_EQ(HeaderOf(sent, name), value) << name;
    for (const std::string& name : c.absent) EXPECT_EQ(sent.headers.count(name), 0u) << name;
    // The credentials travel in headers only and are never written to the log.
    for (const auto& line : w.host.log().lines()) {
      // The values of both cases and of the device's own login are searched for each time. The
      // search is for substrings, so a value inside a longer message, such as a printed header
      // list, is found as well.
      for (const char* secret : {"1234567890", "abc123", "hw-2", "pw-1", "tok-held"})
        EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
    }
  }
}

}  // namespace
}  // namespace title_test
