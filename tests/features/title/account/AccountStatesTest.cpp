/*
 * Checks the account states of the title against scripted replies, without a server. A test
 * registers a reply by path or method, creates the state under the world's vm and runs frames
 * until it is finished, then reads its result, its overlay and the requests the fake web recorded.
 * Time moves by the seconds given to each frame, so a time-out passes without real waiting. The
 * federated states are the exception: they get no reply and must fail by themselves in one frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/PlayerGetByTargetUid.h"
#include "api/PlayerGetByUID.h"
#include "api/PlayerRegenerateTakeover.h"
#include "features/title/TitleDataStates.h"
#include "features/title/TitleWorld.h"
#include "features/title/account/AccountConnectionStates.h"
#include "features/title/account/AccountFetchStates.h"
#include "net/HttpUtility.h"

namespace title_test {
namespace {

using Vantor::MakeNode;
using Vantor::NodeRef;
using LookUp = Vantor::FetchPlayerDataByTakeOverConnectionState;
using Type = WWWKit::HttpDefine::TakeOverConnectionType;
using Vantor::ConnectionDatas::PlayerGetByTargetUid;

// This is 2^32 + 7, or 4294967303, so it does not fit in 32 bits. Code that cut the id down to 32
// bits would compare 7 and miss the ItsMe match.
constexpr int64_t kOwnPlayerId = 0x100000007LL;

// A device with an account and a token, and its player.
struct AccountWorld : TitleWorld {
  // Fills in the login by hand, so no sign-up has to run first. The header checks below compare
  // with exactly these three values.
  AccountWorld() {
    auth->authData = Vantor::AuthData("uuid-1", "pw-1");
    auth->token = "tok-held";
    auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
    Player();
  }

  // Runs frames of `seconds` each until `done`, so that a request's time-out can pass.
  bool RunSeconds(const std::function<bool()>& done, int frames = 40, double seconds = 1.0) {
    // Tests `done` before each frame and once more after the last, so a state that ends in the
    // final frame still counts. With the defaults up to 40 simulated seconds pass; if `done` holds
    // at the start, no frame runs.
    for (int i = 0; i < frames && !done(); ++i) host.Frame(seconds);
    return done();
  }

  // Searches from the back, so the latest request wins when a path was called more than once. The
  // whole URL must match, so one with a query string after the path would not be found. The result
  // points into the recorded requests: read it before running more frames.
  const FakeRequest* LastTo(const std::string& path) {
    const auto& all = host.web().requests();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
      if (it->url == std::string(kBase) + path) return &*it;
    return nullptr;
  }
  // Compares full URLs just as LastTo does and counts each send, repeats included, which is what
  // the redraw test relies on.
  size_t CountTo(const std::string& path) {
    size_t n = 0;
    for (const auto& r : host.web().requests()) n += r.url == std::string(kBase) + path ? 1 : 0;
    return n;
  }
};

std::string HeaderOf(const FakeRequest& request, const std::string& name) {
  const std::string* value = request.headers.Find(name);
  return value ? *value : "<none>";
}

// Fills both optional levels of the reply, the result and the player_info inside it. The look-up
// has to cope with either being null, so the tests below build those two replies by hand.
Reply FoundPlayer(int64_t playerId, int64_t displayId) {
  PlayerGetByTargetUid::ResponseData reply;
  reply.result = std::make_shared<PlayerGetByTargetUid::Result>();
  reply.result->player_info = std::make_shared<PlayerData::PlayerInfo>();
  reply.result->player_info->player_id = playerId;
  reply.result->player_info->display_id = displayId;
  return Body(reply);
}

TEST(TakeOverLookUpTest, AnswersMapToResults) {
  PlayerGetByTargetUid::ResponseData noResult;
  PlayerGetByTargetUid::ResponseData noInfo;
  noInfo.result = std::make_shared<PlayerGetByTargetUid::Result>();
  Reply stalled;
  // A stalled reply never arrives. The look-up can end only through its time-out, which RunSeconds
  // reaches with its one-second frames.
  stalled.stall = true;
  // Starts from an ordinary envelope and changes the code alone, so the result can be put down to
  // the status and not to a damaged body.
  const auto code = [](int64_t c) {
    Reply r = Envelope();
    r.httpCode = c;
    return r;
  };
  struct Case {
    const char* name;
    Reply reply;
    LookUp::Result expected;
  };
  // Two rows look alike but differ in the last field of Reply: "no body" is a response with
  // nothing in it, "no response" is a request that got none. Both end as InternalServerError;
  // silence until the limit is Timeout. The own-player row pairs the device's player id with
  // display id 999 and must still be ItsMe.
  const std::vector<Case> cases = {
      {"another account", FoundPlayer(42, 7001), LookUp::Result::Success},
      // Compared on the player id: the display id may differ.
      {"the device's own player under another display id", FoundPlayer(kOwnPlayerId, 999), LookUp::Result::ItsMe},
      {"no body", Reply{ResponseStatus::SUCCESS, {}, false}, LookUp::Result::InternalServerError},
      {"no result", Body(noResult), LookUp::Result::InternalServerError},
      {"no player_info", Body(noInfo), LookUp::Result::InternalServerError},
      {"401", code(401), LookUp::Result::NotFound},
      {"404", code(404), LookUp::Result::NotFound},
      {"418", code(418), LookUp::Result::NotFound},
      {"500", code(500), LookUp::Result::InternalServerError},
      {"no response", Reply{ResponseStatus::SUCCESS, {}, true}, LookUp::Result::InternalServerError},
      {"past the time-out", stalled, LookUp::Result::Timeout},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AccountWorld w;
    // The reply is registered before the node exists, so it is in place whichever frame sends the
    // request.
    w.AnswerPath("profile/take_over_id", c.reply);
    NodeRef<LookUp> lookUp = MakeNode<LookUp>(*w.vm, Type::TAKE_OVER_ID, "1234567890", "abc123");
    ASSERT_TRUE(w.RunSeconds([&] { return lookUp->Finished(); }));
    EXPECT_EQ(lookUp->result, c.expected);
    // ItsMe is among the errors here: a caller that looks at HasError alone cannot tell it from a
    // failed request and has to read the result.
    EXPECT_EQ(lookUp->HasError(), c.expected != LookUp::Result::Success);
    // The overlay must be released on each way out, the time-out included, or the player would
    // stay behind it.
    EXPECT_FALSE(lookUp->loadingPresenter);
    if (c.expected == LookUp::Result::Success) {
      ASSERT_NE(lookUp->playerInfo(), nullptr);
      EXPECT_EQ(lookUp->playerInfo()->player_id, 42);
    }
  }
}

TEST(TakeOverLookUpTest, SendsTheHeadersOfItsCredential) {
  struct Case {
    const char* name;
    std::function<NodeRef<LookUp>(AccountWorld&)> make;
    const char* path;
    std::vector<std::pair<std::string, std::string>> headers;
  };
  const std::vector<Case> cases = {
      {"take-over id", [](AccountWorld& w) { return MakeNode<LookUp>(*w.vm, Type::TAKE_OVER_ID, "1234567890", "abc123"); },
       "profile/take_over_id", {{"X-TAKEOVER-ID", "1234567890"}, {"X-TAKEOVER-PASSWORD", "abc123"}}},
      {"developer-ID token", [](AccountWorld& w) { return MakeNode<LookUp>(*w.vm, std::string("hw-token")); },
       "profile/harwick_id", {{"X-HARWICK-ID-TOKEN", "hw-token"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AccountWorld w;
    // Player id 42 is not the device's, so both kinds of credential end in Success and the test
    // can go on to the headers.
    w.AnswerPath(c.path, FoundPlayer(42, 1));
    NodeRef<LookUp> lookUp = c.make(w);
    ASSERT_TRUE(w.RunSeconds([&] { return lookUp->Finished(); }));
    EXPECT_EQ(lookUp->result, LookUp::Result::Success);
    const FakeRequest* sent = w.LastTo(c.path);
    // LastTo gives null when the look-up went to another endpoint, so this also checks that the
    // constructor chose the right path.
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(HeaderOf(*sent, "X-UUID"), "uuid-1");
    EXPECT_EQ(HeaderOf(*sent, "X-PASSWORD"), "pw-1");
    EXPECT_EQ(HeaderOf(*sent, "X-TOKEN"), "tok-held");
    for (const auto& [name, value] : c.headers) EXPECT_EQ(HeaderOf(*sent, name), value) << name;
  }
}

TEST(AssociationRemovalTest, OnlyA200IsSuccess) {
  Reply stalled;
  stalled.stall = true;
  Reply notFound = Envelope();
  notFound.httpCode = 404;
  struct Case {
    const char* name;
    Reply reply;
    Vantor::RemoveAuthAssociationState::Result expected;
  };
  using R = Vantor::RemoveAuthAssociationState::Result;
  // A 404 is a plain failure here, while the look-up turns the same status into NotFound. A
  // removal has no such result to report.
  const std::vector<Case> cases = {
      {"200", Envelope(), R::Success},
      {"404", notFound, R::InternalServerError},
      {"no response", Reply{ResponseStatus::SUCCESS, {}, true}, R::InternalServerError},
      {"time-out", stalled, R::Timeout},
  };
  // Runs the four answers against both services, eight worlds in all, because the two removals
  // must map their answers alike.
  for (const char* path : {"remove_associate_line", "remove_associate_harwick_id"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(path) + " " + c.name);
      AccountWorld w;
      w.AnswerPath(path, c.reply);
      NodeRef<Vantor::RemoveAuthAssociationState> removal;
      // The path is wrapped in std::string because == on two char pointers would compare
      // addresses, not text.
      if (std::string(path) == "remove_associate_line")
        removal = MakeNode<Vantor::RemoveLineAssociationState>(*w.vm);
      else
        removal = MakeNode<Vantor::RemoveHarwickIdAssociationState>(*w.vm);
      ASSERT_TRUE(w.RunSeconds([&] { return removal->Finished(); }));
      EXPECT_EQ(removal->result, c.expected);
      EXPECT_FALSE(removal->loadingPresenter);
      const FakeRequest* sent = w.LastTo(path);
      ASSERT_NE(sent, nullptr);
      // Checked for the failing answers as well: the token goes out with the request, whatever
      // comes back.
      EXPECT_EQ(HeaderOf(*sent, "X-TOKEN"), "tok-held");
    }
  }
}

TEST(FederatedStatesTest, EndInTheirFirstFrameWithTheOverlayClosed) {
  // One world serves all cases, since the `make` closures hold a reference to it. Hence each round
  // kills its state before the next one starts.
  AccountWorld w;
  struct Case {
    const char* name;
    // Returns the common base, so one loop can drive states of different classes. Each closure
    // rewraps the typed node through get() to reach that type.
    std::function<NodeRef<Vantor::LoadingStateBase>()> make;
    // Reads the state's result as "is the failure result".
    std::function<bool(Vantor::LoadingStateBase&)> failed;
  };
  // Every state has its own Result enum and the base offers no common one, so `failed` casts back
  // to the concrete class. The cast is to a reference and throws std::bad_cast if a row pairs the
  // wrong classes.
  const std::vector<Case> cases = {
      {"open-id association", [&] { return NodeRef<Vantor::LoadingStateBase>(MakeNode<Vantor::FetchOpenIdAssociationInfoState>(*w.vm).get()); },
       [](Vantor::LoadingStateBase& s) {
         return dynamic_cast<Vantor::FetchOpenIdAssociationInfoState&>(s).result ==
                Vantor::FetchOpenIdAssociationInfoState::Result::InternalServerError;
       }},
      {"external set", [&] { return NodeRef<Vantor::LoadingStateBase>(MakeNode<Vantor::FetchExternalServicePlayerDataSetState>(*w.vm).get()); },
       [](Vantor::LoadingStateBase& s) {
         return dynamic_cast<Vantor::FetchExternalServicePlayerDataSetState&>(s).result ==
                Vantor::FetchExternalServicePlayerDataSetState::Result::Failed;
       }},
      {"LINE look-up", [&] { return NodeRef<Vantor::LoadingStateBase>(MakeNode<Vantor::FetchPlayerDataByCustomTokenState>(*w.vm, std::string("custom")).get()); },
       [](Vantor::LoadingStateBase& s) {
         return dynamic_cast<Vantor::FetchPlayerDataByCustomTokenState&>(s).result ==
                Vantor::FetchPlayerDataByCustomTokenState::Result::InternalServerError;
       }},
      {"Twitter look-up", [&] { return NodeRef<Vantor::LoadingStateBase>(MakeNode<Vantor::FetchPlayerDataByTwitterState>(*w.vm, std::string("t"), std::string("s")).get()); },
       [](Vantor::LoadingStateBase& s) {
         return dynamic_cast<Vantor::FetchPlayerDataByTwitterState&>(s).result ==
                Vantor::FetchPlayerDataByTwitterState::Result::InternalServerError;
       }},
      {"Twitter link", [&] { return NodeRef<Vantor::LoadingStateBase>(MakeNode<Vantor::AssociateTwitterState>(*w.vm, std::string("t"), std::string("s")).get()); },
       [](Vantor::LoadingStateBase& s) {
         return dynamic_cast<Vantor::AssociateTwitterState&>(s).result ==
                Vantor::AssociateTwitterState::Result::InternalServerError;
       }},
      {"Twitter unlink", [&] { return NodeRef<Vantor::LoadingStateBase>(MakeNode<Vantor::RemoveTwitterAssociationState>(*w.vm).get()); },
       [](Vantor::LoadingStateBase& s) {
         return dynamic_cast<Vantor::RemoveTwitterAssociationState&>(s).result ==
                Vantor::RemoveTwitterAssociationState::Result::InternalServerError;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new set for each case, compared by pointer at the end: replacing it with an equal but
    // different object would fail too.
    auto external = std::make_shared<PlayerData::ExternalServicePlayerDataSet>();
    Vantor::PlayerDataManager::SetExternalServicePlayerDataSet(external);
    NodeRef<Vantor::LoadingStateBase> state = c.make();
    // One frame, not a loop: a state that waited for an answer would not be finished yet and would
    // fail the next check.
    w.host.Frame();
    EXPECT_TRUE(state->Finished());
    EXPECT_TRUE(state->HasError());
    EXPECT_TRUE(c.failed(*state));
    EXPECT_FALSE(state->loadingPresenter);
    EXPECT_TRUE(w.Open(UIType::NowLoading_Simple).empty());
    // A failed query leaves the stored set as it was.
    EXPECT_EQ(Vantor::PlayerDataManager::GetExternalServicePlayerDataSet(), external);
    // Ends the node explicitly, so it does not run on in the frames of the next case.
    state->Kill();
  }
}

TEST(FederatedStatesTest, TheTwitterProbeUndoesOnlyTheLinkItMade) {
  using Answer = Vantor::FetchPlayerDataByTwitterState::Answer;
  using R = Vantor::FetchPlayerDataByTwitterState::Result;
  struct Case {
    Answer answer;
    R expected;
    bool removes;
  };
  // The probe looks for an owner by trying to link. Success means that nobody had the link, so it
  // now belongs to this device by accident: the result is NotFound and the link must be removed.
  // With ItsMe the link was there before and has to stay. In the other rows the probe made no link
  // it knows of, so it removes nothing.
  const std::vector<Case> cases = {
      {Answer::Success, R::NotFound, true},        {Answer::ItsMe, R::ItsMe, false},
      {Answer::AlreadyUse, R::InternalServerError, false},  // no ID token without the identity service
      {Answer::Timeout, R::InternalServerError, false},     {Answer::APIServerError, R::InternalServerError, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    AccountWorld w;
    NodeRef<Vantor::FetchPlayerDataByTwitterState> probe =
        MakeNode<Vantor::FetchPlayerDataByTwitterState>(*w.vm, std::string("t"), std::string("s"));
    // The state is put into Waiting by hand and given the answer directly. No frame runs, so the
    // mapping is tested apart from the identity service that would deliver the answer.
    probe->result = R::Waiting;
    probe->OnAssociateAnswer(c.answer);
    EXPECT_EQ(probe->result, c.expected);
    EXPECT_EQ(probe->removedOwnLink(), c.removes);
  }
}

TEST(CreateTakeOverIdPwTest, WaitsForItsAnswerThenFetchesTheLinks) {
  AccountWorld w;
  Reply slow = Envelope();
  w.AnswerPath("create_take_over_id", slow);
  NodeRef<Vantor::CreateTakeOverIdPwState> create = MakeNode<Vantor::CreateTakeOverIdPwState>(*w.vm);
  // The reply has no delay set, yet one frame must not be enough: the state may not report itself
  // done before it has handled the answer.
  w.host.Frame();
  EXPECT_FALSE(create->IsDone());
  ASSERT_TRUE(w.RunSeconds([&] { return create->Finished(); }));
  EXPECT_EQ(create->result, Vantor::CreateTakeOverIdPwState::Result::Success);
  // The links are fetched once, after the new pair was accepted; compare the next test, where a
  // refused pair leads to no such request.
  EXPECT_EQ(w.Count("player/get_association"), 1u);
  const FakeRequest* sent = w.LastTo("create_take_over_id");
  ASSERT_NE(sent, nullptr);
  // The id and password shown to the player come from these accessors, so they must be the very
  // pair that was sent. After a redraw an older pair would be worthless.
  EXPECT_EQ(HeaderOf(*sent, "X-TAKEOVER-ID"), create->id());
  EXPECT_EQ(HeaderOf(*sent, "X-TAKEOVER-PASSWORD"), create->pw());
  EXPECT_EQ(create->id().size(), 10u);
  // Ten digits, checked as text: an id such as 0012345678 is valid and would lose its zeros if
  // handled as a number. For the password only the length is fixed here.
  EXPECT_EQ(create->id().find_first_not_of("0123456789"), std::string::npos);
  EXPECT_EQ(create->pw().size(), 6u);
}

TEST(CreateTakeOverIdPwTest, ATakenIdIsDrawnAgainFiveTimesAtMost) {
  AccountWorld w;
  Reply taken = Envelope();
  // 409 is the answer for an id that is already taken. The same reply meets every draw, so only
  // the state's own limit can end the loop.
  taken.httpCode = 409;
  w.AnswerPath("create_take_over_id", taken);
  NodeRef<Vantor::CreateTakeOverIdPwState> create = MakeNode<Vantor::CreateTakeOverIdPwState>(*w.vm);
  ASSERT_TRUE(w.RunSeconds([&] { return create->Finished(); }));
  EXPECT_EQ(create->result, Vantor::CreateTakeOverIdPwState::Result::InternalServerError);
  // Five requests in total: the first draw and four more. The fifth refusal ends the state with an
  // error instead of a sixth request.
  EXPECT_EQ(w.CountTo("create_take_over_id"), 5u);
  EXPECT_EQ(w.Count("player/get_association"), 0u);
}

TEST(FetchPlayerInfoStateTest, KeepsThePlayerOnlyWhenTheAnswerHasOne) {
  Vantor::PlayerGetByUID::ResponseData withInfo;
  withInfo.result = std::make_shared<Vantor::PlayerGetByUID::Result>();
  withInfo.result->player_info = std::make_shared<PlayerData::PlayerInfo>();
  withInfo.result->player_info->player_id = 42;
  // A result without a player_info, which is a valid answer and not an error.
  Vantor::PlayerGetByUID::ResponseData withoutInfo;
  withoutInfo.result = std::make_shared<Vantor::PlayerGetByUID::Result>();
  for (bool has : {true, false}) {
    SCOPED_TRACE(has);
    AccountWorld w;
    w.Answer("player/get_by_uid", has ? Body(withInfo) : Body(withoutInfo));
    NodeRef<Vantor::FetchPlayerInfoState> fetch = MakeNode<Vantor::FetchPlayerInfoState>(*w.vm);
    // Waits for either ending, so a fetch that fails shows up in the next check instead of running
    // out of frames.
    ASSERT_TRUE(w.RunTo([&] { return fetch->IsSucceed() || fetch->IsFailed(); }));
    EXPECT_TRUE(fetch->IsSucceed());
    // Success does not promise a player: with `has` false the state succeeds and the pointer is
    // null. Whoever uses it has to test it first.
    EXPECT_EQ(fetch->palyerInfo() != nullptr, has);
  }
}

TEST(AccountFetchStatesTest, SendTheirRequests) {
  struct Case {
    const char* method;
    // The returned node reference is dropped at once, and the request must still go out. These
    // states do not need the caller to hold on to them.
    std::function<void(AccountWorld&)> make;
    const char* key;
    const char* value;
  };
  const std::vector<Case> cases = {
      {"player/send_take_over_info",
       [](AccountWorld& w) { MakeNode<Vantor::SendTakeOverInfoState>(*w.vm, std::string("a@example.com")); }, "email",
       "a@example.com"},
      {"ad/associate_id", [](AccountWorld& w) { MakeNode<Vantor::UpdateDeviceId>(*w.vm, std::string("ad-1")); },
       "ad_id", "ad-1"},
      {"player/update_token", [](AccountWorld& w) { MakeNode<Vantor::UpdateFCMToken>(*w.vm, std::string("push-1")); },
       "token", "push-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    AccountWorld w;
    c.make(w);
    ASSERT_TRUE(w.RunTo([&] { return w.Count(c.method) == 1; }));
    // The arguments travel as JSON text inside the form field "params". If that field were
    // missing, the string would stay empty and parse would throw, which fails the test.
    std::string params;
    for (const auto& [name, value] : w.host.web().requests().back().FormFields())
      if (name == "params") params = value;
    // A missing key reads as an empty string and so fails the comparison; a value that is not a
    // string makes nlohmann throw.
    EXPECT_EQ(nlohmann::json::parse(params).value(c.key, std::string()), c.value);
  }
}

}  // namespace
}  // namespace title_test
