/*
 * Sends account, tutorial, story and ranking requests to a peer on loopback and checks what the
 * peer received, what the typed reply holds and what was merged into the player data. The first
 * fixture works with the peer's canned answers; AccountTableTest adds two account rows, and the
 * peer then answers from that table and changes it. A Send that should not succeed names the
 * expected status as its second argument. Steps inside a test build on each other, because they
 * share one peer and one set of player data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"
#include "api/ApiLoopback.h"
#include "api/ConfirmSMSVerification.h"
#include "api/PlayerGetAssociation.h"
#include "api/PlayerGetByTargetUid.h"
#include "api/PlayerGetByUID.h"
#include "api/PlayerRegenerateTakeover.h"
#include "api/PlayerReview.h"
#include "api/PlayerSendTakeOverInfo.h"
#include "api/PlayerTutorial.h"
#include "api/PlayerTutorialGacha.h"
#include "api/PlayerTutorialUpdateName.h"
#include "api/PlayerTutorialUpdateStep.h"
#include "api/PlayerUpdateDeviceId.h"
#include "api/PlayerUpdateIcon.h"
#include "api/PlayerUpdateName.h"
#include "api/PlayerUpdateTitle.h"
#include "api/PlayerUpdateToken.h"
#include "api/RankingCard.h"
#include "api/RankingOrg.h"
#include "api/RankingPlayerPoint.h"
#include "api/RankingRankPoint.h"
#include "api/RankingShared.h"
#include "api/RuziRegistry.h"
#include "api/SDKInvite.h"
#include "api/SendSMSVerification.h"
#include "api/StoryEnd.h"
#include "api/StoryStart.h"
#include "api/SubTutorialRead.h"
#include "api/SwitchAccount.h"
#include "net/WWWClientResponse.h"

namespace Vantor::ApiTests {
namespace {

using ConnectionDatas::PlayerGetByTargetUid;
using ConnectionDatas::ReplyObject;
using TakeOverType = WWWKit::HttpDefine::TakeOverConnectionType;

// Wraps a request body in its record. The caller names R and Q is deduced from the body; tests
// that need no particular body create the record directly instead.
template <class R, class Q>
std::shared_ptr<R> Carrying(std::shared_ptr<Q> request) {
  auto record = std::make_shared<R>();
  record->Request = std::move(request);
  return record;
}

class AccountLoopbackTest : public ApiLoopbackFixture {
 protected:
  std::shared_ptr<PlayerData::PlayerDataSet> Data() const { return PlayerDataManager::GetPlayerDataSet(); }
  // A missing list counts as 0, so tests can ask before anything has been merged.
  size_t Items() const { return Data()->t_item_list ? Data()->t_item_list->size() : 0; }
};

// Table-driven: a row gives the record, the path it should take, whether it carries the token, and
// a check on the reply. The loop then compares the peer's view of the request with the record
// itself.
TEST_F(AccountLoopbackTest, EachRecordIsAnsweredFromItsFixtureOnItsRoad) {
  struct Case {
    std::function<std::shared_ptr<Parameter>()> make;
    const char* path;
    bool token;
    // Reads the reply; true when it holds what the fixture sent.
    std::function<bool(const ReplyObject&)> check;
  };
  const auto has = [](auto pick) {
    return [pick](const ReplyObject& reply) { return pick(reply); };
  };
  // These bodies are filled field by field, so they are built ahead of the table and captured by
  // its factories. The story body is used once more after the loop.
  auto period = std::make_shared<RankingCard::RequestData>();
  period->period_type = 2;
  auto story = std::make_shared<StoryStart::RequestData>();
  story->stage_id = 10001;
  auto storyEnd = std::make_shared<StoryEnd::RequestData>();
  storyEnd->stage_id = 10001;
  // Two roads differ from the usual one: the two SMS records go to /no_auth_rpc without a token,
  // and the lookup by target goes to its own profile path with one.
  const std::vector<Case> cases = {
      {[] { return Carrying<PlayerUpdateIcon>(std::make_shared<PlayerUpdateIcon::RequestData>(12)); }, "/rpc", true,
       has([](const ReplyObject& r) {
         // A null anywhere along the chain gives false, so a reply without the expected parts
         // fails the check before the list is read.
         auto d = r.As<PlayerUpdateIcon::ResponseData>();
         return d && d->result && d->result->updated && d->result->updated->t_icon_list;
       })},
      {[] { return Carrying<PlayerUpdateTitle>(std::make_shared<PlayerUpdateTitle::RequestData>(22)); }, "/rpc", true,
       has([](const ReplyObject& r) {
         auto d = r.As<PlayerUpdateTitle::ResponseData>();
         return d && d->result && d->result->updated && d->result->updated->t_title_list;
       })},
      {[] { return Carrying<PlayerUpdateName>(std::make_shared<PlayerUpdateName::RequestData>("ミオ")); }, "/rpc", true,
       has([](const ReplyObject& r) {
         auto d = r.As<PlayerUpdateName::ResponseData>();
         return d && d->result && !d->result->exist_ng_word;
       })},
      {[] { return Carrying<PlayerUpdateToken>(std::make_shared<PlayerUpdateToken::RequestData>("fcm:1")); }, "/rpc",
       true, has([](const ReplyObject& r) { return r.As<PlayerUpdateToken::ResponseData>()->result != nullptr; })},
      {[] { return Carrying<PlayerUpdateDeviceId>(std::make_shared<PlayerUpdateDeviceId::RequestData>("ad-1")); },
       "/rpc", true,
       has([](const ReplyObject& r) { return r.As<PlayerUpdateDeviceId::ResponseData>()->result != nullptr; })},
      {[] { return std::make_shared<PlayerReview>(); }, "/rpc", true,
       has([](const ReplyObject& r) { return r.As<RPCParameter::ResponseData>()->jsonrpc == "2.0"; })},
      {[] { return std::make_shared<PlayerRegenerateTakeover>(); }, "/rpc", true,
       has([](const ReplyObject& r) { return r.As<PlayerRegenerateTakeover::ResponseData>()->result != nullptr; })},
      {[] { return std::make_shared<PlayerGetAssociation>(); }, "/rpc", true,
       has([](const ReplyObject& r) { return r.As<PlayerGetAssociation::ResponseData>()->result != nullptr; })},
      {[] { return std::make_shared<PlayerGetByUID>(); }, "/rpc", true,
       has([](const ReplyObject& r) {
         auto d = r.As<PlayerGetByUID::ResponseData>();
         return d && d->result && d->result->player_info && d->result->player_info->player_id == 1001;
       })},
      {[] { return std::make_shared<PlayerTutorialUpdateStep>(); }, "/rpc", true,
       has([](const ReplyObject& r) { return r.As<PlayerTutorialUpdateStep::ResponseData>()->result != nullptr; })},
      {[] { return std::make_shared<PlayerTutorialGacha>(); }, "/rpc", true,
       has([](const ReplyObject& r) { return r.As<PlayerTutorialGacha::ResponseData>()->result != nullptr; })},
      {[] { return std::make_shared<SendSMSVerification>(); }, "/no_auth_rpc", false,
       has([](const ReplyObject& r) { return r.As<SendSMSVerification::ResponseData>()->result != nullptr; })},
      {[] { return std::make_shared<ConfirmSMSVerification>(); }, "/no_auth_rpc", false,
       has([](const ReplyObject& r) { return r.As<ConfirmSMSVerification::ResponseData>()->result != nullptr; })},
      {[] { return std::make_shared<RuziRegistry>(); }, "/rpc", true,
       has([](const ReplyObject& r) { return r.As<RuziRegistry::ResponseData>()->result->is_registry; })},
      {[story] { return Carrying<StoryStart>(story); }, "/rpc", true,
       has([](const ReplyObject& r) { return r.As<StoryStart::ResponseData>()->result->key == "c2t-41"; })},
      {[storyEnd] { return Carrying<StoryEnd>(storyEnd); }, "/rpc", true,
       has([](const ReplyObject& r) { return r.As<StoryEnd::ResponseData>()->result->reward_id == 100; })},
      {[] { return std::make_shared<SubTutorialRead>(); }, "/rpc", true,
       has([](const ReplyObject& r) { return r.As<SubTutorialRead::ResponseData>()->result != nullptr; })},
      {[] { return std::make_shared<RankingRankPoint>(); }, "/rpc", true,
       has([](const ReplyObject& r) { return r.As<RankingRankPoint::ResponseData>()->result->ranking_list->size() == 2; })},
      {[] { return std::make_shared<RankingPlayerPoint>(); }, "/rpc", true,
       has([](const ReplyObject& r) { return r.As<RankingPlayerPoint::ResponseData>()->result->player_ranking != nullptr; })},
      {[period] { return Carrying<RankingCard>(period); }, "/rpc", true,
       has([](const ReplyObject& r) { return r.As<RankingCard::ResponseData>()->result->ranking_list->at(0)->rate == 12.5; })},
      {[] { return std::make_shared<RankingShared>(); }, "/rpc", true,
       has([](const ReplyObject& r) { return r.As<RankingShared::ResponseData>()->result->ranking_list->size() == 1; })},
      {[] { return std::make_shared<RankingOrg>(); }, "/rpc", true,
       has([](const ReplyObject& r) { return r.As<RankingOrg::ResponseData>()->result->ranking_list->size() == 3; })},
      {[] { return std::make_shared<PlayerGetByTargetUid>(TakeOverType::TAKE_OVER_ID, "TK-LOOK", "pw-look"); },
       "/profile/take_over_id", true,
       has([](const ReplyObject& r) {
         auto d = r.As<PlayerGetByTargetUid::ResponseData>();
         return d && d->result && d->result->player_info && d->result->player_info->player_id == 2002;
       })},
  };
  for (const Case& c : cases) {
    const auto record = c.make();
    // Names the record in a failure message, as the rows share the assertions below.
    SCOPED_TRACE(record->Method());
    const auto sent = Send(record);
    const auto last = Last();
    EXPECT_EQ(last.path, c.path);
    EXPECT_EQ(last.method, record->Method());
    // Compares presence with the flag, so a token sent where none belongs fails just like a
    // missing one.
    EXPECT_EQ(last.headers.count("x-token") != 0, c.token);
    // The record is serialised a second time here and must give the same text as was sent, so its
    // JSON has to be repeatable.
    EXPECT_EQ(FormField(last, "params"), std::optional<std::string>(WWWKit::HttpClient::RequestJson(*record)));
    // The checks read the reply, so a missing one ends the whole test here, including the
    // remaining rows.
    ASSERT_TRUE(sent->reply);
    EXPECT_TRUE(c.check(sent->reply));
  }
  // A named fixture result replaces the default.
  peer.UseFixture("story/start", "out_of_term");
  // The same story body as in the table, now answered with out_of_term set, so the difference
  // comes from the peer's fixture and not from the request.
  EXPECT_TRUE(Send(Carrying<StoryStart>(story))->reply.As<StoryStart::ResponseData>()->result->out_of_term);
}

// Separates replies that are merged into the player data from those that are just handed back. The
// first three sends must leave it empty; each of the next three must add its own part.
TEST_F(AccountLoopbackTest, ThePeersAnswersReachThePlayerDataOnlyWhereTheRecordAsks) {
  // Sent with a sender's SUCCESS, as the connection sub-states send them.
  Send(std::make_shared<SwitchAccount>());
  Send(Carrying<PlayerUpdateDeviceId>(std::make_shared<PlayerUpdateDeviceId::RequestData>("ad-1")));
  Send(std::make_shared<StoryStart>());
  // Checked after all three sends, so a merge by any one of them would show up here.
  EXPECT_EQ(Items(), 0u);
  EXPECT_EQ(Data()->t_player, nullptr);

  Send(std::make_shared<StoryEnd>());
  // The count goes from 0 to 1 through this single reply, which shows that the earlier zero was
  // not due to a merge that does not work.
  EXPECT_EQ(Items(), 1u);
  Send(std::make_shared<PlayerRegenerateTakeover>());
  ASSERT_TRUE(Data()->take_over_info);
  // Without account rows the pair is the fixture's fixed one; AccountTableTest covers the
  // generated pairs.
  EXPECT_EQ(Data()->take_over_info->id, std::optional<std::string>("TKNEW0001"));
  Send(std::make_shared<SubTutorialRead>());
  ASSERT_TRUE(Data()->t_sub_tutorial_list && Data()->t_sub_tutorial_list->size() == 1);
  EXPECT_EQ(Data()->t_sub_tutorial_list->at(0)->m_sub_tutorial_id, 7);
}

// Sends the same body twice with different names. The first must be stored, and the second must
// come back flagged and leave the stored name alone.
TEST_F(AccountLoopbackTest, TheNameStepStoresTheNameAndAListedWordIsRefused) {
  auto named = std::make_shared<PlayerTutorialUpdateName::RequestData>();
  named->name = "ミオ";
  const auto sent = Send(Carrying<PlayerTutorialUpdateName>(named));
  const auto reply = sent->reply.As<PlayerTutorialUpdateName::ResponseData>();
  ASSERT_TRUE(reply && reply->result);
  EXPECT_FALSE(reply->result->exist_ng_word);
  ASSERT_TRUE(Data()->t_tutorial);
  EXPECT_EQ(Data()->t_tutorial->step, 3);
  EXPECT_EQ(Data()->t_tutorial->name, std::optional<std::string>("ミオ"));
  // The test sets just the name, yet step 3 is expected in the params too. Parsing both sides
  // makes key order and spacing irrelevant, and a missing field becomes JSON null, which fails as
  // a mismatch.
  EXPECT_EQ(nlohmann::json::parse(FormField(Last(), "params").value_or("null")),
            nlohmann::json::parse(R"({"step":3,"name":"ミオ"})"));

  // The listed word is just the first character of the name sent next, so a name is refused for
  // containing a listed word, not only for being equal to one.
  peer.SetNgWords({"悪"});
  named->name = "悪い子";
  const auto refused = Send(Carrying<PlayerTutorialUpdateName>(named))->reply.As<PlayerTutorialUpdateName::ResponseData>();
  ASSERT_TRUE(refused && refused->result);
  // The refusal arrives as a normal successful reply with this flag set, so callers have to look
  // at the flag and not at the status alone.
  EXPECT_TRUE(refused->result->exist_ng_word);
  // Still the name from the first send.
  EXPECT_EQ(Data()->t_tutorial->name, std::optional<std::string>("ミオ"));

  // A plain step report still answers from the fixture; so does the share link.
  EXPECT_NE(Send(std::make_shared<PlayerTutorialUpdateStep>())->reply.As<PlayerTutorialUpdateStep::ResponseData>()->result,
            nullptr);
  const auto invite =
      Send(Carrying<SDKInvite>(std::make_shared<SDKInvite::RequestData>("u-1")))->reply.As<SDKInvite::ResponseData>();
  ASSERT_TRUE(invite && invite->result);
  EXPECT_EQ(invite->result->url, std::optional<std::string>("https://share.vantor.test/profile/1001"));
  EXPECT_EQ(Last().method, "sdk/invite");
}

// Covers two kinds of failure: an application status inside an answered request, and an HTTP error
// code. They end in different sender states.
TEST_F(AccountLoopbackTest, InjectedFailuresReachTheFailureEntriesAndMergeNothing) {
  api_peer::Injection serverError;
  serverError.status = "90000";
  // The injection is bound to a method name, so it meets just the request that names story/end.
  peer.InjectFor("story/end", serverError);
  // An application error nobody registered for ends in the unhandled-success entry.
  Send(std::make_shared<StoryEnd>(), S::SERVER_ERROR);
  // A successful story/end adds one item, as the merge test shows, so 0 here means the failed
  // reply was not merged.
  EXPECT_EQ(Items(), 0u);

  api_peer::Injection broken;
  broken.httpCode = 500;
  peer.InjectFor("ranking/card", broken);
  // An HTTP 500 ends as ERROR_UNHANDLE, where the application status above ended as SERVER_ERROR.
  Send(std::make_shared<RankingCard>(), S::ERROR_UNHANDLE);
}

// Compares three views of the same traffic: the raw values at the peer, the peer's printable
// description and the host's log lines. The secrets must be in the first and absent from the other
// two.
TEST_F(AccountLoopbackTest, PersonalParamsReachThePeerButNoLogLine) {
  // Apart from the phone number, which both SMS requests carry, each value belongs to one request,
  // so a failing value points at the record that leaked it.
  auto confirm = std::make_shared<ConfirmSMSVerification::RequestData>();
  confirm->phoneNum = "09077778888";
  confirm->verificationCode = "secret-code-55";
  auto sms = std::make_shared<SendSMSVerification::RequestData>();
  sms->phoneNum = "09077778888";
  auto mail = std::make_shared<PlayerSendTakeOverInfo::RequestData>();
  mail->email = "secret-mail@example.jp";
  auto firstName = std::make_shared<PlayerTutorialUpdateName::RequestData>();
  firstName->name = "secret-first-name";
  Send(Carrying<SendSMSVerification>(sms));
  Send(Carrying<ConfirmSMSVerification>(confirm));
  Send(Carrying<SwitchAccount>(std::make_shared<SwitchAccount::RequestData>("secret-id-1", "secret-pw-2")));
  Send(Carrying<PlayerSendTakeOverInfo>(mail));
  Send(Carrying<PlayerUpdateName>(std::make_shared<PlayerUpdateName::RequestData>("secret-new-name")));
  Send(Carrying<PlayerTutorialUpdateName>(firstName));
  Send(Carrying<RuziRegistry>(std::make_shared<RuziRegistry::RequestData>("secret-ruzi")));
  Send(std::make_shared<PlayerGetByTargetUid>(TakeOverType::TAKE_OVER_ID, "secret-look-id", "secret-look-pw"));

  // The mail address is searched for by the part before the @, so a hit does not depend on how the
  // @ is written.
  const std::vector<std::string> secrets = {"09077778888",       "secret-code-55", "secret-id-1",
                                            "secret-pw-2",       "secret-mail",    "secret-new-name",
                                            "secret-first-name", "secret-ruzi",    "secret-look-id",
                                            "secret-look-pw"};
  // The peer received every value.
  std::string received;
  // Collects form fields and headers alike, since values can travel in either. The line break
  // keeps two neighbouring values from joining into a false match.
  for (const auto& request : peer.Requests()) {
    for (const auto& [name, value] : request.form) received += value + "\n";
    for (const auto& [name, value] : request.headers) received += value + "\n";
  }
  const std::string written = api_peer::ApiPeer::DescribeRequests(peer.Requests());
  for (const std::string& secret : secrets) {
    SCOPED_TRACE(secret);
    // Must hold for the absence checks to mean anything: a value that was not sent could not turn
    // up in a log either.
    EXPECT_NE(received.find(secret), std::string::npos);
    EXPECT_EQ(written.find(secret), std::string::npos);
    for (const auto& line : host.log().lines()) EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
  }
  // The description does list this request, so it lacks the secrets without simply being empty.
  EXPECT_NE(written.find("/profile/take_over_id player/get_by_target_uid"), std::string::npos);
  // The header keeps its name and loses its value, so a reader can still see that a password was
  // sent.
  EXPECT_NE(written.find("x-takeover-password=<redacted>"), std::string::npos);
}

TEST_F(AccountLoopbackTest, TheAccountSwitchAndTheLookupsGoOnlyOverHttpsOrToLoopback) {
  // Kept to compare against: refused requests must leave the count as it is, and the one allowed
  // later must raise it by exactly one.
  const size_t before = peer.RequestCount();
  HttpManager::SetHostUrl("http://api.example.jp/");
  // Both records carry a take-over ID and password. Over plain HTTP to a host that is not loopback
  // they end as ERROR_UNHANDLE.
  Send(Carrying<SwitchAccount>(std::make_shared<SwitchAccount::RequestData>("id", "pw")), S::ERROR_UNHANDLE);
  Send(std::make_shared<PlayerGetByTargetUid>(TakeOverType::TAKE_OVER_ID, "id", "pw"), S::ERROR_UNHANDLE);
  EXPECT_EQ(peer.RequestCount(), before);
  HttpManager::SetHostUrl(peer.BaseUrl());
  // The same kind of body that was refused above, so the host alone decides the outcome.
  Send(Carrying<SwitchAccount>(std::make_shared<SwitchAccount::RequestData>("id", "pw")));
  EXPECT_EQ(peer.RequestCount(), before + 1);
}

// Two accounts: the caller's and another that a take-over pair and a developer-ID token name.
class AccountTableTest : public AccountLoopbackTest {
 protected:
  // The tests read the rows by index: 0 is the caller's account and 1 the other one, so the order
  // of the two AddTakeOverAccount calls matters. The caller starts without a take-over pair.
  AccountTableTest() {
    api_peer::TakeOverAccount mine;
    mine.uuid = "uuid-1";
    mine.password = "pw-1";
    mine.token = "tok-1";
    mine.playerId = 7;
    // Linked from the start, so that the first removal in the link test has something to remove.
    mine.lineAssociated = true;
    peer.AddTakeOverAccount(mine);
    api_peer::TakeOverAccount other;
    other.uuid = "uuid-2";
    other.password = "pw-2";
    other.token = "tok-2";
    other.playerId = 42;
    other.displayId = 4242;
    other.takeOverId = "1234567890";
    other.takeOverPw = "abc123";
    other.harwickIdToken = "hw-2";
    peer.AddTakeOverAccount(other);
  }

  // Posts to an account path and waits; the HTTP code answered, 0 for none, -1 after a time-out.
  int64_t PostTo(const std::string& path, std::map<std::string, std::string> headers = {}) {
    // Shared with the callback, so a reply that arrives after this method has given up still
    // writes to live memory.
    auto done = std::make_shared<std::optional<int64_t>>();
    CoroutineObject::Instance()->StartCoroutine(
        client->AuthWWW(peer.BaseUrl() + path, headers, [done](WWWKit::HKWWW* reply, S status) {
          *done = status == S::ERROR_TIMEOUT ? -1 : reply && reply->Data() ? reply->Data()->GetResponseCode() : 0;
        }));
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    // The request is driven by frames, so waiting has to keep running them. Each frame gets the
    // real time since the last one, and the ten seconds bound the wait if no callback comes.
    while (!*done && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      const auto now = std::chrono::steady_clock::now();
      host.Frame(std::chrono::duration<double>(now - last).count());
      last = now;
    }
    // -2 means that the callback did not run at all, which keeps a stuck request apart from the
    // time-out's -1.
    return done->value_or(-2);
  }
};

// The caller is player 7 throughout, while the pair and the developer-ID token name player 42, so
// the answers show that the lookup follows the credentials sent and not the login.
TEST_F(AccountTableTest, ProfileLookUpsAnswerFromTheTable) {
  auto found = Send(std::make_shared<PlayerGetByTargetUid>(TakeOverType::TAKE_OVER_ID, "1234567890", "abc123"));
  auto reply = found->reply.As<PlayerGetByTargetUid::ResponseData>();
  ASSERT_TRUE(reply && reply->result && reply->result->player_info);
  EXPECT_EQ(reply->result->player_info->player_id, 42);
  EXPECT_EQ(reply->result->player_info->display_id, 4242);
  auto byToken = Send(std::make_shared<PlayerGetByTargetUid>(TakeOverType::HARWICK_ID, std::string("hw-2")));
  EXPECT_TRUE(byToken->reply.As<PlayerGetByTargetUid::ResponseData>() != nullptr);
  // The ID exists, so it is the password alone that makes this lookup fail.
  Send(std::make_shared<PlayerGetByTargetUid>(TakeOverType::TAKE_OVER_ID, "1234567890", "wrong"), S::ERROR_UNHANDLE);
  // No row holds this token. The pair that worked at the start now fails, so the caller's token
  // counts as well as the pair. This stays last, since later sends would carry the token too.
  auth->token = "tok-stolen";
  Send(std::make_shared<PlayerGetByTargetUid>(TakeOverType::TAKE_OVER_ID, "1234567890", "abc123"), S::ERROR_UNHANDLE);
}

// The calls change row 0 step by step, so their order decides the expected codes.
TEST_F(AccountTableTest, LinksAndPairsChangeTheTable) {
  EXPECT_EQ(PostTo("remove_associate_line"), 200);
  // The link was removed one call earlier, so there is nothing left to remove.
  EXPECT_EQ(PostTo("remove_associate_line"), 404);
  // The ID belongs to row 1. The conflict concerns the ID: the password sent here differs from
  // that row's.
  EXPECT_EQ(PostTo("create_take_over_id", {{"X-TAKEOVER-ID", "1234567890"}, {"X-TAKEOVER-PASSWORD", "zz"}}), 409);
  EXPECT_EQ(PostTo("create_take_over_id", {{"X-TAKEOVER-ID", "5555555555"}, {"X-TAKEOVER-PASSWORD", "pw5555"}}), 200);
  // This token is row 1's, so it conflicts, while the unused hw-1 in the next call is accepted.
  EXPECT_EQ(PostTo("associate_harwick_id", {{"X-HARWICK-ID-TOKEN", "hw-2"}}), 409);
  EXPECT_EQ(PostTo("associate_harwick_id", {{"X-HARWICK-ID-TOKEN", "hw-1"}}), 200);
  EXPECT_EQ(PostTo("remove_associate_harwick_id"), 200);
  const auto rows = peer.TakeOverAccounts();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].takeOverId, "5555555555");
  EXPECT_FALSE(rows[0].lineAssociated);
  EXPECT_FALSE(rows[0].harwickIdAssociated);
  // Unlinking clears the association flag but keeps the token, so the flag is what tells whether
  // the link exists.
  EXPECT_EQ(rows[0].harwickIdToken, "hw-1");
  api_peer::Injection fault;
  fault.httpCode = 500;
  peer.InjectFor("remove_associate_line", fault);
  // The link is already gone and the table would answer 404, so the 500 shows that an injected
  // fault comes before the table.
  EXPECT_EQ(PostTo("remove_associate_line"), 500);
}

// Follows the login from row 0 to row 1. A wrong password is tried first to show that a failed
// switch leaves the rows as they were.
TEST_F(AccountTableTest, ATakeOverMovesTheLoginToTheAccountOfThePair) {
  // A pair that names no account is refused and moves nothing.
  Send(Carrying<SwitchAccount>(std::make_shared<SwitchAccount::RequestData>("1234567890", "wrong")), S::ERROR_UNHANDLE);
  EXPECT_EQ(peer.TakeOverAccounts()[0].uuid, "uuid-1");

  const auto sent = Send(Carrying<SwitchAccount>(std::make_shared<SwitchAccount::RequestData>("1234567890", "abc123")));
  auto reply = sent->reply.As<SwitchAccount::ResponseData>();
  ASSERT_TRUE(reply && reply->result && reply->result->updated && reply->result->updated->t_player);
  // The reply describes the account taken over, row 1's player 42, not the caller's player 7.
  EXPECT_EQ(reply->result->updated->t_player->id, 42);
  // Never merged: the sender drops the player data after a switch.
  EXPECT_EQ(Data()->t_player, nullptr);
  const auto rows = peer.TakeOverAccounts();
  // The login triple uuid-1, tok-1 and pw-1 moves to row 1 and replaces uuid-2, tok-2 and pw-2.
  // Row 0 loses its uuid and token, so the login names a single account.
  EXPECT_EQ(rows[1].uuid, "uuid-1");
  EXPECT_EQ(rows[1].token, "tok-1");
  EXPECT_EQ(rows[1].password, "pw-1");
  EXPECT_TRUE(rows[0].uuid.empty() && rows[0].token.empty());

  // The device's login now plays the other account: its own pair names itself.
  auto found = Send(std::make_shared<PlayerGetByTargetUid>(TakeOverType::TAKE_OVER_ID, "1234567890", "abc123"));
  // The client still sends its old login, which now sits in row 1, so the lookup is accepted and
  // gives 42.
  EXPECT_EQ(found->reply.As<PlayerGetByTargetUid::ResponseData>()->result->player_info->player_id, 42);
}

// With account rows present, the peer makes up a new pair on each call. The test compares the
// merged copy with row 0 after both calls.
TEST_F(AccountTableTest, ARegenerationPutsAFreshPairInThePlayerData) {
  Send(std::make_shared<PlayerRegenerateTakeover>());
  ASSERT_TRUE(Data()->take_over_info && Data()->take_over_info->id && Data()->take_over_info->pw);
  // Copied, because the next regeneration replaces the pair in the player data.
  const std::string first = *Data()->take_over_info->id;
  EXPECT_EQ(first.size(), 10u);
  // No character outside the digits is found, so the ID is ten digits; for the password just the
  // length of six is checked.
  EXPECT_EQ(first.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_EQ(Data()->take_over_info->pw->size(), 6u);
  EXPECT_EQ(peer.TakeOverAccounts()[0].takeOverId, first);
  EXPECT_EQ(peer.TakeOverAccounts()[0].takeOverPw, *Data()->take_over_info->pw);

  Send(std::make_shared<PlayerRegenerateTakeover>());
  // Differs from the first ID, so the call really replaced the pair and did not hand out the old
  // one again.
  EXPECT_NE(*Data()->take_over_info->id, first);
  EXPECT_EQ(peer.TakeOverAccounts()[0].takeOverId, *Data()->take_over_info->id);
  // The other account keeps its pair.
  EXPECT_EQ(peer.TakeOverAccounts()[1].takeOverId, "1234567890");
  // The new pair names the device's account.
  auto found = Send(std::make_shared<PlayerGetByTargetUid>(TakeOverType::TAKE_OVER_ID, *Data()->take_over_info->id,
                                                           *Data()->take_over_info->pw));
  // Player 7 is the caller's own row, so the pair read from the player data is one the peer
  // accepts for that account.
  EXPECT_EQ(found->reply.As<PlayerGetByTargetUid::ResponseData>()->result->player_info->player_id, 7);
}

}  // namespace
}  // namespace Vantor::ApiTests
