/*
 * Sends name requests through HttpClient over libcurl to an ApiPeer server and checks what the
 * caller sees when replies are good, damaged, refused or dropped. The fixture starts the peer,
 * points HttpManager at it and installs the curl transport. A test then scripts the peer's reply
 * and calls Send, whose callbacks fill a shared Outcome, and Ended runs the host until a status is
 * in and the queue is empty. Replies arrive in real time, so waits are limited in seconds and not
 * in frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ApiPeer.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/TimeData.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/HttpClient.h"
#include "net/HttpManager.h"
#include "net/Serializer.h"
#include "net/msgpack/GeneratedResolver.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"
#include "platform/testing/Host.h"
#include "support/RealTime.h"
#include "support/ScriptedAuthClient.h"

namespace Vantor {
namespace {

using ConnectionDatas::ConnectionBase;
using ConnectionDatas::ReplyMembers;
using ConnectionDatas::ReplyObject;
using ConnectionDatas::RPCParameter;
using eng::testing::Host;
using Testing::ScriptedAuthClient;
using WWWKit::HKWWW;
using Priority = WWWKit::HttpClientQueue::QueuePriority;
using S = ResponseStatus;

// Fields() appends the fields of ResponseData to its own, so the common reply members are decoded
// along with result. The optional keeps a missing name apart from an empty one.
struct NameReply : ReplyMembers<NameReply, RPCParameter::ResponseData> {
  std::optional<std::string> result;
  static constexpr auto Fields() {
    using namespace MessagePack;
    return FieldTable<NameReply>(Field("result", &NameReply::result), RPCParameter::ResponseData::Fields());
  }
};

// Filled in during static initialisation, so no test has to register the type. The comma operator
// fixes the order: the NameReply row is added first, then the resolver is registered, and the
// value is simply true.
inline const bool kRowsAdded =
    (GeneratedResolverGetFormatterHelper::AddRowList(
         [] { return std::vector<FormatterRow>{MessagePack::RecordRow<NameReply>()}; }),
     Serializer::RegistResolver(), true);

class NameRecord : public ConnectionBase {
 public:
  std::string Method() const override { return "player/name"; }
  ReplyObject GetData(HKWWW& reply) const override { return ReplyObject::From(reply.GetData<NameReply>()); }
};

// What one request ended with: the status, the decoded name or the decoding error.
struct Outcome {
  // Stays empty until one of the status callbacks has run; Ended relies on that.
  std::optional<S> status;
  std::optional<std::string> name;
  std::string error;
};

class ApiPeerTest : public ::testing::Test {
 protected:
  // The peer is started before its address is handed to HttpManager, so the address already leads
  // to a running server when the first request goes out.
  ApiPeerTest() {
    peer.Start();
    HttpManager::SetHostUrl(peer.BaseUrl());
    host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
    // The clock is shared by the whole process and is set by reply timestamps, so a time left by
    // an earlier test is cleared here.
    TimeData::ResetClock();
    CoroutineObject::Create();
    auth->authData = AuthData("uuid-1", "pw-1");
    auth->token = "tok-1";
    auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
    client = std::make_shared<HttpClient>(ScriptedAuthClient::Factory(auth));
  }
  // The host URL is global and must not outlive the peer it names. Members are destroyed after
  // this body, so the peer stops while the client and the host still exist.
  ~ApiPeerTest() override {
    HttpManager::SetHostUrl(std::nullopt);
    peer.Stop();
  }

  // Sends a name request; its success entry decodes the body.
  std::shared_ptr<Outcome> Send() {
    auto outcome = std::make_shared<Outcome>();
    auto record = std::make_shared<NameRecord>();
    // The same callback serves all four statuses, so the request reports its end whether it
    // succeeds, fails or has a bad hash.
    for (S entry : {S::SUCCESS, S::SUCCESS_UNHANDLE, S::ERROR_UNHANDLE, S::ERROR_HASH}) {
      record->Parameter::SetCallbackResult(entry, [outcome](HKWWW& reply, S status) {
        // Stored before decoding, so a decode that throws still leaves a status and Ended does not
        // run into its time limit.
        outcome->status = status;
        if (!reply.Data() || status != S::SUCCESS) return;
        try {
          if (auto decoded = reply.GetData<NameReply>()) outcome->name = decoded->result;
        } catch (const std::exception& e) {
          outcome->error = e.what();
          throw;  // as a status callback would: the runner logs it and the request still ends
        }
      });
    }
    // Only starts the request; the outcome is still empty on return. The callbacks share its
    // ownership, so it stays alive even if the test lets go of it.
    CoroutineObject::Instance()->StartCoroutine(client->WWW(record, Priority::Normal));
    return outcome;
  }

  bool RunReal(const std::function<bool()>& done, double limitSeconds = 10) {
    return testkit::RunReal(host, done, limitSeconds);
  }
  bool Ended(const std::shared_ptr<Outcome>& o) {
    // The status is set from inside a callback, when the request may still occupy the queue.
    // Waiting for the empty queue as well means the next Send starts from a clean state.
    return RunReal([&] { return o->status.has_value() && client->queue().IsNone(); });
  }

  api_peer::ApiPeer peer;
  Host host;
  std::shared_ptr<ScriptedAuthClient::Shared> auth = std::make_shared<ScriptedAuthClient::Shared>();
  std::shared_ptr<HttpClient> client;
};

TEST_F(ApiPeerTest, AReplyIsDecodedAndItsTimestampSetsTheClock) {
  peer.SetResult("player/name", "Aoi");
  peer.SetTimestamp(1700000000);
  auto outcome = Send();
  ASSERT_TRUE(Ended(outcome));
  EXPECT_EQ(outcome->status, S::SUCCESS);
  EXPECT_EQ(outcome->name, std::optional<std::string>("Aoi"));
  // The clock runs on after the reply has set it, hence the tolerance of two seconds.
  EXPECT_NEAR(static_cast<double>(TimeData::NowTimestamp()), 1700000000.0, 2.0);
  const auto requests = peer.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "/rpc");
  EXPECT_EQ(requests[0].method, "player/name");
  EXPECT_EQ(requests[0].headers.at("x-token"), "tok-1");
}

TEST_F(ApiPeerTest, InjectedFaultsReachTheirEntriesAndTheQueueMovesOn) {
  peer.SetResult("player/name", "Aoi");
  using I = api_peer::Injection;
  struct Case {
    const char* name;
    I injection;
    S status;
    bool unreadable;
  };
  I truncated;
  truncated.body = I::Body::Truncated;
  // Sent without a hash and still expected to end in ERROR_UNHANDLE: a missing hash is not
  // reported as ERROR_HASH, while a wrong or upper-case one is.
  I foreign;
  foreign.body = I::Body::Foreign;
  foreign.hash = I::Hash::Missing;
  I upper;
  upper.hash = I::Hash::Upper;
  I wrong;
  wrong.hash = I::Hash::Wrong;
  // The reply carries a status of its own next to the wrong hash. ERROR_HASH is expected, so the
  // hash decides before that status does.
  wrong.status = "90001";
  I server;
  server.httpCode = 500;
  I dropped;
  dropped.drop = true;
  // Neither a timestamp that is not a number nor an err value fails the request: this case must
  // end in SUCCESS.
  I badClock;
  badClock.timestamp = "noon";
  badClock.err = "E123";
  const std::vector<Case> cases = {
      // A body that is no MessagePack value: the request ends through its failure entry, and no success
      // entry ever tries to decode it.
      {"truncated body", truncated, S::ERROR_UNHANDLE, true}, {"foreign body", foreign, S::ERROR_UNHANDLE, true},
      {"upper-case hash", upper, S::ERROR_HASH, false},  {"wrong hash", wrong, S::ERROR_HASH, false},
      {"server error", server, S::ERROR_UNHANDLE, false}, {"dropped", dropped, S::ERROR_UNHANDLE, false},
      {"bad clock", badClock, S::SUCCESS, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    peer.InjectNext(1, c.injection);
    // The log keeps growing over the cases, so only the increase counts. After the truncated body
    // the total is 1 and after the foreign one 2, yet each adds exactly one line.
    const size_t unreadableLines = host.log().Count("the reply is not readable MessagePack", eng::LogType::Error);
    auto outcome = Send();
    ASSERT_TRUE(Ended(outcome));
    EXPECT_EQ(outcome->status, c.status);
    // Must be empty in the failing cases too, since the callback decodes only on SUCCESS.
    EXPECT_EQ(outcome->error, "");
    EXPECT_EQ(host.log().Count("the reply is not readable MessagePack", eng::LogType::Error) - unreadableLines,
              c.unreadable ? 1u : 0u);
    // The next request goes through untouched.
    auto next = Send();
    ASSERT_TRUE(Ended(next));
    EXPECT_EQ(next->status, S::SUCCESS);
    EXPECT_EQ(next->name, std::optional<std::string>("Aoi"));
  }
}

TEST_F(ApiPeerTest, AnUnauthorisedReplyReLogsInAndTheReSendCarriesTheNewToken) {
  peer.SetResult("player/name", "Aoi");
  api_peer::Injection unauthorised;
  unauthorised.httpCode = 401;
  peer.InjectNext(1, unauthorised);
  // The scripted client makes its new token from this text and a number; the re-sent request below
  // carries fresh-1, which cannot be mistaken for the old tok-1.
  auth->autoToken = "fresh";
  auto outcome = Send();
  ASSERT_TRUE(Ended(outcome));
  EXPECT_EQ(outcome->status, S::SUCCESS);
  EXPECT_EQ(auth->refreshes, 1);
  const auto requests = peer.Requests();
  // The refused request and its repeat. The caller gets a single SUCCESS and does not see the 401.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].headers.at("x-token"), "fresh-1");
}

// A garbage body is the request's failure once, whichever way the record's success entry is made up,
// nothing of it is applied, and the queue moves on.
TEST_F(ApiPeerTest, AGarbageBodyIsOneFailureForEveryReplyPattern) {
  // Marks the reply as one that changes player data, so a body wrongly taken as a success could be
  // applied; the log check for the update line below guards against that.
  class DiffNameRecord : public NameRecord {
   public:
    bool IsPlayerDataModifie() const override { return true; }
  };
  enum class Pattern { HandlerAlone, CallbackAlone, CallbackThenHandler };
  const std::pair<const char*, Pattern> patterns[] = {
      {"the diff handler alone", Pattern::HandlerAlone},
      {"the sender's callback alone", Pattern::CallbackAlone},
      {"the sender's callback, then the diff handler", Pattern::CallbackThenHandler},
  };
  peer.SetResult("player/name", "Aoi");
  for (const auto& [name, pattern] : patterns) {
    SCOPED_TRACE(name);
    for (auto body : {api_peer::Injection::Body::Foreign, api_peer::Injection::Body::Truncated}) {
      api_peer::Injection garbage;
      garbage.body = body;
      garbage.hash = api_peer::Injection::Hash::Missing;
      peer.InjectNext(1, garbage);
      // The cast gives both branches of the conditional one common type, as pointers to two
      // different record classes would not convert to each other here.
      std::shared_ptr<RPCParameter> record = pattern == Pattern::CallbackThenHandler
                                                 ? std::shared_ptr<RPCParameter>(std::make_shared<DiffNameRecord>())
                                                 : std::make_shared<NameRecord>();
      auto succeeded = std::make_shared<int>(0);
      auto failed = std::make_shared<std::vector<S>>();
      auto decodeOnSuccess = [succeeded](HKWWW& reply, S) {
        reply.GetData<NameReply>();
        ++*succeeded;
      };
      // The qualified call goes straight to Parameter's version, leaving the callback alone. The
      // plain call uses the version found through RPCParameter, which is the pattern where the
      // diff handler follows the callback. HandlerAlone sets no success callback.
      if (pattern == Pattern::CallbackAlone) record->Parameter::SetCallbackResult(S::SUCCESS, decodeOnSuccess);
      if (pattern == Pattern::CallbackThenHandler) record->SetCallbackResult(S::SUCCESS, decodeOnSuccess);
      record->Parameter::SetCallbackResult(S::ERROR_UNHANDLE, [failed](HKWWW&, S status) { failed->push_back(status); });
      CoroutineObject::Instance()->StartCoroutine(client->WWW(record, Priority::Normal));
      ASSERT_TRUE(RunReal([&] { return !failed->empty() && client->queue().IsNone(); }));
      // Extra frames after the end, so that a second failure or a late success would still be
      // recorded.
      host.Frames(3);
      // Comparing the whole vector checks the number of calls as well as the status: two failures
      // would not match.
      EXPECT_EQ(*failed, std::vector<S>{S::ERROR_UNHANDLE});
      EXPECT_EQ(*succeeded, 0);
      EXPECT_TRUE(host.log().Contains("player/name", eng::LogType::Error));
      EXPECT_FALSE(host.log().Contains("Bad Gateway"));
      EXPECT_FALSE(host.log().Contains("Player Data Updated"));
      // The queue has moved on: the next call is answered.
      auto next = Send();
      ASSERT_TRUE(Ended(next));
      EXPECT_EQ(next->name, std::optional<std::string>("Aoi"));
    }
  }
}

}  // namespace
}  // namespace Vantor
