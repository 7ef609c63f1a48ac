/*
 * Drives HttpClient through whole requests against a fake transport, with a scripted login and a
 * host that advances frame by frame. A test sets routes, starts the client's coroutines with Run,
 * lets frames pass until the work is done, and then looks at the requests sent, the callbacks
 * noted in `calls` and the log. The tests cover how a reply's status picks a callback, what each
 * request kind sends, the re-login after a 401, queue order, cancelling, and requests that are
 * refused before sending. The auth state is shared between the test and the client, so a test can
 * end a login by hand with Succeed or Fail.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/LocalBase.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/HttpClient.h"
#include "net/HttpManager.h"
#include "net/HttpUtility.h"
#include "data/connection/NoAuthConnectionBase.h"
#include "net/Serializer.h"
#include "platform/services/device/Device.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/Host.h"
#include "platform/testing/LogCapture.h"
#include "support/ScriptedAuthClient.h"

namespace Vantor {
namespace {

using ConnectionDatas::ConnectionBase;
using ConnectionDatas::NoAuthConnectionBase;
using ConnectionDatas::ReplyObject;
using ConnectionDatas::RequestRecord;
using ConnectionDatas::RPCParameter;
using eng::testing::Host;
using plat::web::FakeReply;
using plat::web::FakeRequest;
using Testing::ScriptedAuthClient;
using WWWKit::HKWWW;
using Priority = WWWKit::HttpClientQueue::QueuePriority;
using S = ResponseStatus;

using net_test::kBase;
// Where DeckRecord requests are posted; NoAuthConnectionBase records go to no_auth_rpc on the same
// host.
constexpr const char* kRpc = "http://127.0.0.1:8080/rpc";

// The order of the table is the order of the keys in the JSON text of the "params" field, which
// one test compares character by character.
struct DeckParams : RequestRecord<DeckParams> {
  int64_t deck_id = 0;
  std::string name;
  bool main = false;
  std::vector<int32_t> cards;
  static constexpr auto Fields() {
    using namespace MessagePack;
    return FieldTable<DeckParams>(Field("deck_id", &DeckParams::deck_id), Field("name", &DeckParams::name),
                                  Field("main", &DeckParams::main), Field("cards", &DeckParams::cards));
  }
};

class DeckRecord : public ConnectionBase {
 public:
  std::string Method() const override { return "deck/add"; }
  ReplyObject GetData(HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// With BatchType true the form holds the entries of RequestList as repeated "_json[]" fields in
// place of jsonrpc, id, method and params.
class BatchRecord : public DeckRecord {
 public:
  bool BatchType() const override { return true; }
};

// Uses its own address and GET, so the request goes out without a body even if Request is set.
class GetRecord : public DeckRecord {
 public:
  WWWKit::WWWClient::HttpMethod HttpMethod() const override { return WWWKit::WWWClient::HttpMethod::GET; }
  std::string Uri() const override { return "http://127.0.0.1:8080/master/1.bin"; }
};

class OpenRecord : public NoAuthConnectionBase {
 public:
  std::string Method() const override { return "title/info"; }
  ReplyObject GetData(HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// What reached a record's callbacks: the entry that ran, the status it was given, whether a reply came.
struct Call {
  // The entry and the status differ when a record has no callback for the exact status. A time-out
  // without its own entry is noted as entry ERROR_UNHANDLE with status ERROR_TIMEOUT.
  S entry;
  S status;
  bool reply;
  bool operator==(const Call&) const = default;
};
// Lets a failed comparison print readable values, such as "10000/10000+reply" for a plain success.
std::ostream& operator<<(std::ostream& out, const Call& c) {
  return out << static_cast<int>(c.entry) << "/" << static_cast<int>(c.status) << (c.reply ? "+reply" : "");
}

// Registers a recording callback under each status.
void Listen(Parameter& record, std::vector<S> entries, std::shared_ptr<std::vector<Call>> calls) {
  // Each callback keeps its own copy of the entry and a share of the list, so it can still run
  // after this function has returned.
  for (S entry : entries)
    record.Parameter::SetCallbackResult(entry, [calls, entry](HKWWW& reply, S status) {
      calls->push_back({entry, status, reply.Data() != nullptr});
    });
}

class HttpClientTest : public ::testing::Test {
 protected:
  HttpClientTest() {
    HttpManager::SetHostUrl(std::string(kBase));
    TimeData::ResetClock();
    CoroutineObject::Create();
    // The login is complete before the client is made, so a test starts with a usable token unless
    // it takes the token away.
    auth->authData = AuthData("uuid-1", "pw-1");
    auth->token = "tok-1";
    auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
    client = std::make_shared<HttpClient>(ScriptedAuthClient::Factory(auth));
    client->SetAuthVersion("3");
    client->SetAssetVersion({1, 2, 3, std::nullopt});
    // The handler is static and holds `this`, so the destructor has to clear it; otherwise a later
    // reset would call into a destroyed fixture.
    WWWKit::HttpClient::SetUserResetHandler([this] { ++userResets; });
  }
  ~HttpClientTest() override {
    WWWKit::HttpClient::SetUserResetHandler(nullptr);
    // The host URL is static as well and would carry over into the next test.
    HttpManager::SetHostUrl(std::nullopt);
  }

  void Run(eng::Task task) { CoroutineObject::Instance()->StartCoroutine(std::move(task)); }

  // The default entries cover success and both fallbacks. A test that wants to see a fallback
  // passes a shorter list without the exact status.
  std::shared_ptr<DeckRecord> Deck(std::vector<S> entries = {S::SUCCESS, S::SUCCESS_UNHANDLE, S::ERROR_UNHANDLE}) {
    auto record = std::make_shared<DeckRecord>();
    auto params = std::make_shared<DeckParams>();
    params->deck_id = 7;
    params->name = "赤";
    params->cards = {1, 2};
    record->Request = params;
    Listen(*record, std::move(entries), calls);
    return record;
  }

  bool Idle() { return client->queue().IsNone() && host.web().pending() == 0; }
  // Idle alone is also true before a request has been queued, so a callback is required too. The
  // result of RunUntil is dropped: if nothing happens, the wait ends after the given frames and
  // the checks that follow fail.
  void Settle(int frames = 120) { host.RunUntil([this] { return Idle() && !calls->empty(); }, frames); }

  std::vector<std::string> HeaderNames(const FakeRequest& r) {
    std::vector<std::string> names;
    for (const auto& [name, value] : r.headers.items()) names.push_back(name);
    return names;
  }

  // Declared first, so it is built before the other members and destroyed after them, the client
  // included.
  Host host;
  // The factory passes this object to the client's auth side; tests read its counters and change
  // its token and status through it.
  std::shared_ptr<ScriptedAuthClient::Shared> auth = std::make_shared<ScriptedAuthClient::Shared>();
  std::shared_ptr<HttpClient> client;
  std::shared_ptr<std::vector<Call>> calls = std::make_shared<std::vector<Call>>();
  int userResets = 0;
};

// ---- status, hash and the fallbacks

TEST_F(HttpClientTest, TheReplyHeadersDecideTheStatusAndTheEntryThatRuns) {
  // A MessagePack map with one pair, "id" and "1". The digest below is taken over exactly these
  // six bytes.
  const std::string body = "\x81\xa2id\xa1\x31";
  const std::string digest = WWWKit::HttpUtility::CalcSHA256(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
  // The same digest in capital letters. The client compares the text exactly, so this one counts
  // as a wrong hash.
  std::string upper = digest;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  struct Case {
    const char* name;
    std::optional<std::string> status;
    std::optional<std::string> hash;
    std::vector<S> entries;
    Call expected;
  };
  // Two choices are traced here. The status comes from the header as a name or number, is SUCCESS
  // without a header and ERROR_UNHANDLE if unreadable, and a wrong hash overrides it. The entry is
  // then the one for that status, or else SUCCESS_UNHANDLE. So "12345" without its own entry runs
  // SUCCESS_UNHANDLE but still passes 12345 on.
  const std::vector<Case> cases = {
      {"absent", std::nullopt, std::nullopt, {S::SUCCESS, S::SUCCESS_UNHANDLE}, {S::SUCCESS, S::SUCCESS, true}},
      {"number", "90001", std::nullopt, {S::DATA_VERSION_UP, S::SUCCESS_UNHANDLE},
       {S::DATA_VERSION_UP, S::DATA_VERSION_UP, true}},
      {"name", "DATA_VERSION_UP", std::nullopt, {S::DATA_VERSION_UP}, {S::DATA_VERSION_UP, S::DATA_VERSION_UP, true}},
      {"spaces", " 90001 ", std::nullopt, {S::DATA_VERSION_UP}, {S::DATA_VERSION_UP, S::DATA_VERSION_UP, true}},
      {"unnamed with its entry", "12345", std::nullopt, {static_cast<S>(12345), S::SUCCESS_UNHANDLE},
       {static_cast<S>(12345), static_cast<S>(12345), true}},
      {"unnamed falls back", "12345", std::nullopt, {S::SUCCESS_UNHANDLE},
       {S::SUCCESS_UNHANDLE, static_cast<S>(12345), true}},
      {"unreadable", "abc", std::nullopt, {S::ERROR_UNHANDLE, S::SUCCESS_UNHANDLE},
       {S::ERROR_UNHANDLE, S::ERROR_UNHANDLE, true}},
      {"unreadable falls back", "abc", std::nullopt, {S::SUCCESS_UNHANDLE},
       {S::SUCCESS_UNHANDLE, S::ERROR_UNHANDLE, true}},
      {"lower-case name is no name", "success", std::nullopt, {S::SUCCESS, S::SUCCESS_UNHANDLE},
       {S::SUCCESS_UNHANDLE, S::ERROR_UNHANDLE, true}},
      {"matching hash", "10000", digest, {S::SUCCESS, S::ERROR_HASH}, {S::SUCCESS, S::SUCCESS, true}},
      {"upper-case hash", "10000", upper, {S::SUCCESS, S::ERROR_HASH}, {S::ERROR_HASH, S::ERROR_HASH, true}},
      {"hash beats the status", "90001", upper, {S::DATA_VERSION_UP, S::SUCCESS_UNHANDLE},
       {S::SUCCESS_UNHANDLE, S::ERROR_HASH, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls->clear();
    host.web().ClearRoutes();
    plat::web::Headers headers;
    // An empty optional leaves the header out altogether, which is not the same as sending it with
    // empty text.
    if (c.status) headers.Add("X-APP-STATUS", *c.status);
    if (c.hash) headers.Add("X-APP-HASH", *c.hash);
    host.web().Route("POST", kRpc, FakeReply::Text(200, body, headers));
    Run(client->WWW(Deck(c.entries), Priority::Normal));
    Settle();
    EXPECT_EQ(*calls, std::vector<Call>{c.expected});
  }
}

TEST_F(HttpClientTest, StatusTextsParseAsNameOrNumber) {
  // White space around the text is dropped, but "9 0" with a blank inside is refused. "1e3" is no
  // plain decimal, and 99999999999 does not fit into 32 bits.
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"SUCCESS", 10000},  {"409", 409},   {"\t-2\n", -2}, {"", std::nullopt},
      {"9 0", std::nullopt}, {"1e3", std::nullopt}, {"99999999999", std::nullopt}, {"MAINTENANCE", 99999}};
  for (const auto& [text, expected] : cases) {
    auto parsed = ResponseStatusExtension::Parse(text);
    EXPECT_EQ(parsed ? std::optional<int>(static_cast<int>(*parsed)) : std::nullopt, expected) << "'" << text << "'";
  }
  EXPECT_FALSE(ResponseStatusExtension::HasError(S::SUCCESS));
  // SUCCESS_UNHANDLE counts as an error in spite of its name.
  EXPECT_TRUE(ResponseStatusExtension::HasError(S::SUCCESS_UNHANDLE));
}

TEST_F(HttpClientTest, FailuresAndTimeOutsReachTheirEntries) {
  struct Case {
    const char* name;
    FakeReply reply;
    std::vector<S> entries;
    Call expected;
  };
  // A 500 still has a reply to pass on, whereas a time-out has none. Without an ERROR_TIMEOUT
  // entry the time-out goes to ERROR_UNHANDLE and keeps its own status.
  const std::vector<Case> cases = {
      {"server error code", FakeReply::Text(500, "boom mail@example.com"), {S::ERROR_UNHANDLE, S::SUCCESS_UNHANDLE},
       {S::ERROR_UNHANDLE, S::ERROR_UNHANDLE, true}},
      {"time-out", FakeReply::TimedOut(), {S::ERROR_TIMEOUT, S::ERROR_UNHANDLE},
       {S::ERROR_TIMEOUT, S::ERROR_TIMEOUT, false}},
      {"time-out falls back", FakeReply::TimedOut(), {S::ERROR_UNHANDLE}, {S::ERROR_UNHANDLE, S::ERROR_TIMEOUT, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls->clear();
    host.web().ClearRoutes();
    host.web().Route("POST", kRpc, c.reply);
    Run(client->WWW(Deck(c.entries), Priority::Normal));
    // 1500 frames are 25 seconds at 60 frames a second, longer than the 20-second limit of a
    // request.
    host.RunUntil([this] { return Idle() && !calls->empty(); }, 60 * 25);
    EXPECT_EQ(*calls, std::vector<Call>{c.expected});
  }
  // An error body may hold the player's data: the log gives its size, never its text.
  EXPECT_FALSE(host.log().Contains("mail@example.com"));
  // The size is that of the 500 reply's text: 4 letters, a blank and 16 characters of address.
  EXPECT_TRUE(host.log().Contains("(reply body of 21 bytes)"));
}

TEST_F(HttpClientTest, ABadTimestampIsIgnoredAndAGoodOneSetsTheClock) {
  auto& log = host.log();
  // An unreadable time must not spoil the request: the callback still gets SUCCESS, and just a log
  // line tells of it.
  host.web().Route("POST", kRpc, FakeReply::Text(200, "", {{"X-TIMESTAMP", "soon"}}));
  Run(client->WWW(Deck(), Priority::Normal));
  Settle();
  EXPECT_EQ(*calls, (std::vector<Call>{{S::SUCCESS, S::SUCCESS, true}}));
  EXPECT_TRUE(log.Contains("X-TIMESTAMP is no decimal time"));
  EXPECT_TRUE(client->queue().IsNone());

  calls->clear();
  host.web().ClearRoutes();
  host.web().Route("POST", kRpc, FakeReply::Text(200, "", {{"X-TIMESTAMP", "1000000"}}));
  Run(client->WWW(Deck(), Priority::Normal));
  Settle();
  EXPECT_EQ(TimeData::NowTimestamp(), 1000000);
}

// ---- what each kind sends

TEST_F(HttpClientTest, ARecordSendsItsHeadersInOrderThenTheIgnoreHeadersAndItsForm) {
  host.engine().application().version = "9.8.7";
  MasterDataManager::Create();
  // Gives X-DATA-VERSION a known value to compare with.
  MasterDataManager::Instance()->SetVersion("m42");
  client->SetIgnore(HttpClient::IgnoreType::DataVersion, true);
  client->SetIgnore(HttpClient::IgnoreType::Maintenance, true);
  client->SetIgnore(HttpClient::IgnoreType::DataVersion, true);  // present already: no second one
  client->SetLanguage(Korvet::nsLanguageType::ENGLISH);
  host.web().Route("POST", kRpc, FakeReply::Text(200, ""));
  Run(client->WWW(Deck(), Priority::Normal));
  Settle();
  ASSERT_EQ(host.web().requests().size(), 1u);
  const FakeRequest& sent = host.web().last();
  // The asset version {1, 2, 3, none} becomes "1.2.3": the missing fourth part is left out
  // together with its dot. The two ignore headers follow the fixed ten and have empty values.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"X-TOKEN", "tok-1"},         {"CONTENT_TYPE", "application/json"}, {"X-UUID", "uuid-1"},
      {"X-OS-TYPE", "2"},           {"X-DATA-VERSION", "m42"},             {"X-APP-VERSION", "9.8.7"},
      {"X-ASSET-VERSION", "1.2.3"}, {"X-LANGUAGE", "English"},             {"ACCEPT", "application/x-msgpack"},
      {"X-AUTH-VERSION", "3"},      {"X-IGNORE-DATA-VERSION", ""},         {"X-IGNORE-MAINTENANCE", ""}};
  // Has to stop the test on a shorter list, since the next line steps expected.size() items into
  // the headers.
  ASSERT_GE(sent.headers.size(), expected.size());
  EXPECT_EQ(std::vector(sent.headers.items().begin(), sent.headers.items().begin() + expected.size()), expected);
  EXPECT_EQ(sent.timeoutSeconds, 20);
  EXPECT_EQ(sent.method, "POST");
  const auto fields = sent.FormFields();
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"jsonrpc", "2.0"}));
  EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"id", "1"}));
  EXPECT_EQ(fields[2], (std::pair<std::string, std::string>{"method", "deck/add"}));
  EXPECT_EQ(fields[3].first, "params");
  // The text is compared as a whole, so the indent of four blanks, the key order and the unescaped
  // non-ASCII name are all part of the check.
  EXPECT_EQ(fields[3].second,
            "{\n    \"deck_id\": 7,\n    \"name\": \"赤\",\n    \"main\": false,\n    \"cards\": [\n        1,\n"
            "        2\n    ]\n}");
}

TEST_F(HttpClientTest, FormsFollowTheRecord) {
  host.web().Route("*", std::string(kBase) + "*", FakeReply::Text(200, ""));

  auto bare = Deck();
  // Without a Request the field is still sent, holding an empty object.
  bare->Request = nullptr;
  auto batch = std::make_shared<BatchRecord>();
  // Each entry becomes a field of its own; the name "_json[]" repeats and the order is kept.
  batch->RequestList = std::vector<std::optional<std::string>>{"{\"a\":1}", "{\"b\":2}"};
  Listen(*batch, {S::SUCCESS}, calls);
  auto get = std::make_shared<GetRecord>();
  // Parameters are set on purpose, to show that a GET record does not send them.
  get->Request = std::make_shared<DeckParams>();
  Listen(*get, {S::SUCCESS}, calls);

  Run(client->WWW(bare, Priority::Normal));
  Run(client->WWW(batch, Priority::Normal));
  Run(client->WWW(get, Priority::Normal));
  host.RunUntil([this] { return calls->size() == 3 && Idle(); });
  const auto& sent = host.web().requests();
  ASSERT_EQ(sent.size(), 3u);
  // "params" is the last field of a record's form.
  EXPECT_EQ(sent[0].FormFields().back(), (std::pair<std::string, std::string>{"params", "{}"}));
  EXPECT_EQ(sent[1].FormFields(), (std::vector<std::pair<std::string, std::string>>{{"_json[]", "{\"a\":1}"},
                                                                                     {"_json[]", "{\"b\":2}"}}));
  EXPECT_EQ(sent[2].method, "GET");
  EXPECT_TRUE(sent[2].body.empty());
  EXPECT_EQ(sent[2].url, "http://127.0.0.1:8080/master/1.bin");
}

TEST_F(HttpClientTest, NoAuthAndAuthRecordsSendTheirHeaderSets) {
  host.web().Route("POST", std::string(kBase) + "*", FakeReply::Text(200, ""));
  auto open = std::make_shared<OpenRecord>();
  Listen(*open, {S::SUCCESS}, calls);
  // ACCEPT is already among the record's own headers, so the caller's "dup" is dropped; X-SDK-UID
  // is new and goes to the end.
  Run(client->NoAuthWWW(open, HttpClient::Headers{{"X-SDK-UID", "u"}, {"ACCEPT", "dup"}}, Priority::Normal));
  Run(client->AuthWWW(Deck(), HttpClient::Headers{{"X-REG-INFO", "r"}}));
  host.RunUntil([this] { return calls->size() == 2 && Idle(); });
  ASSERT_EQ(host.web().requests().size(), 2u);
  const std::vector<std::string> noAuth = {"CONTENT_TYPE",  "X-OS-TYPE",  "X-DATA-VERSION", "X-APP-VERSION",
                                           "X-ASSET-VERSION", "X-LANGUAGE", "ACCEPT",         "X-AUTH-VERSION",
                                           "X-SDK-UID"};
  auto names = HeaderNames(host.web().requests()[0]);
  // Further headers may follow, so the list is cut to the expected length. The min keeps a list
  // that is too short as it is, instead of filling it up with empty names.
  names.resize(std::min(names.size(), noAuth.size()));
  EXPECT_EQ(names, noAuth);
  EXPECT_EQ(host.web().requests()[0].url, "http://127.0.0.1:8080/no_auth_rpc");
  EXPECT_EQ(*host.web().requests()[0].headers.Find("ACCEPT"), "application/x-msgpack");
  const auto authNames = HeaderNames(host.web().requests()[1]);
  ASSERT_GE(authNames.size(), 11u);
  EXPECT_EQ(authNames[0], "X-TOKEN");
  // A record's ten standard headers take places 0 to 9, so the caller's header comes at 10.
  EXPECT_EQ(authNames[10], "X-REG-INFO");
}

TEST_F(HttpClientTest, UrlKindsSendTheirHeadersAndMethods) {
  host.web().Route("*", "http://127.0.0.1:8080/u/*", FakeReply::Text(200, "", {{"X-APP-STATUS", "90000"}}));
  client->SetIgnore(HttpClient::IgnoreType::AppVersion, true);
  std::vector<S> statuses;
  auto record = [&statuses](HKWWW* reply, S status) {
    EXPECT_NE(reply, nullptr);
    statuses.push_back(status);
  };
  Run(client->NoAuthWWW("http://127.0.0.1:8080/u/a", HttpClient::Headers{{"X-SDK-TOKEN", "t"}}, Priority::Normal,
                        record));
  // X-TOKEN is set from the login before the caller's headers are added, so "again" is ignored and
  // X-AGE is taken.
  Run(client->AuthWWW("http://127.0.0.1:8080/u/b", HttpClient::Headers{{"X-TOKEN", "again"}, {"X-AGE", "20"}},
                      record));
  Run(client->TextureWWW("http://127.0.0.1:8080/u/c.png", Priority::Normal, record));
  Run(client->CrossOriginWWW("http://127.0.0.1:8080/u/d", std::nullopt, Priority::Normal, record));
  Run(client->CrossOriginWWW("http://127.0.0.1:8080/u/e", HttpClient::FormFields{{"k", "v"}, {"a", "b"}},
                             Priority::Normal, record));
  host.RunUntil([&] { return statuses.size() == 5 && Idle(); });
  EXPECT_EQ(statuses, std::vector<S>(5, S::SUCCESS));  // 90000 in the header changes nothing
  const auto& sent = host.web().requests();
  ASSERT_EQ(sent.size(), 5u);

  EXPECT_EQ(sent[0].method, "POST");
  // Here the caller's header comes first, while for a record it follows the standard ones. There
  // is no X-DATA-VERSION, CONTENT_TYPE or ACCEPT in this set.
  const std::vector<std::string> noAuth = {"X-SDK-TOKEN", "X-REQUEST-ID", "X-OS-TYPE",  "X-APP-VERSION",
                                           "X-ASSET-VERSION", "X-LANGUAGE", "X-AUTH-VERSION", "X-IGNORE-APP-VERSION"};
  auto names = HeaderNames(sent[0]);
  names.resize(std::min(names.size(), noAuth.size()));
  EXPECT_EQ(names, noAuth);
  EXPECT_TRUE(std::regex_match(*sent[0].headers.Find("X-REQUEST-ID"),
                               std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
  EXPECT_TRUE(sent[0].FormFields().empty());

  const std::vector<std::string> auth = {"X-UUID", "X-PASSWORD", "X-TOKEN", "X-AGE", "X-REQUEST-ID"};
  names = HeaderNames(sent[1]);
  names.resize(std::min(names.size(), auth.size()));
  EXPECT_EQ(names, auth);
  EXPECT_EQ(*sent[1].headers.Find("X-TOKEN"), "tok-1");

  // The texture request and the cross-origin request without a form use GET and carry neither the
  // ignore header nor X-OS-TYPE.
  for (int i : {2, 3}) {
    EXPECT_EQ(sent[i].method, "GET") << i;
    EXPECT_FALSE(sent[i].headers.Has("X-IGNORE-APP-VERSION")) << i;
    EXPECT_FALSE(sent[i].headers.Has("X-OS-TYPE")) << i;
  }
  // Form fields turn a cross-origin request into a POST. They go out in the order given, "k"
  // before "a", and are not sorted.
  EXPECT_EQ(sent[4].method, "POST");
  EXPECT_EQ(sent[4].FormFields(), (std::vector<std::pair<std::string, std::string>>{{"k", "v"}, {"a", "b"}}));
  for (const auto& r : sent) EXPECT_EQ(r.timeoutSeconds, 20);
}

TEST_F(HttpClientTest, AUrlKindTimeOutPassesNoReplyAndAFailurePassesTheReply) {
  host.web().Route("*", "http://127.0.0.1:8080/slow", FakeReply::TimedOut());
  host.web().Route("*", "http://127.0.0.1:8080/bad", FakeReply::Text(404, "no"));
  host.web().Route("*", "http://127.0.0.1:8080/page", FakeReply::Text(403, "name=Player"));
  std::vector<std::pair<bool, S>> seen;
  // A time-out is reported with a null reply, so the callback has to test the pointer before using
  // it.
  auto record = [&seen](HKWWW* reply, S status) { seen.emplace_back(reply != nullptr, status); };
  Run(client->CrossOriginWWW("http://127.0.0.1:8080/slow", std::nullopt, Priority::Normal, record));
  Run(client->NoAuthWWW("http://127.0.0.1:8080/bad", std::nullopt, Priority::Normal, record));
  Run(client->CrossOriginWWW("http://127.0.0.1:8080/page", std::nullopt, Priority::Normal, record));
  host.RunUntil([&] { return seen.size() == 3 && Idle(); }, 60 * 25);
  // The order shows the queue at work: the two quick failures were started later and are reported
  // after the slow request has timed out.
  EXPECT_EQ(seen, (std::vector<std::pair<bool, S>>{
                      {false, S::ERROR_TIMEOUT}, {true, S::ERROR_UNHANDLE}, {true, S::ERROR_UNHANDLE}}));
  EXPECT_FALSE(host.log().Contains("name=Player"));
}

// ---- re-login, upgrade, login errors

TEST_F(HttpClientTest, TwoAuthFailuresReLogInOnceResendAtMediumThenReachTheErrorEntry) {
  int attempts = 0;
  // The server refuses each attempt, the one with the new token included.
  host.web().Route("POST", kRpc, [&](const FakeRequest&) {
    ++attempts;
    return FakeReply::Text(401, "unauthorized");
  });
  Run(client->WWW(Deck(), Priority::Normal));
  host.RunUntil([&] { return attempts == 1 && auth->refreshes == 1; });
  // Raised while the re-send is outstanding and back at 0 once the request has ended, as checked
  // further down.
  EXPECT_EQ(client->RetryCount, 1);
  EXPECT_TRUE(calls->empty());
  EXPECT_EQ(auth->logins, 1);  // the re-login
  // The re-send waits for the new token, asking every 0.2 s.
  host.Frames(30);
  EXPECT_EQ(attempts, 1);
  auth->Succeed("tok-2");
  // The polls fall at 0.2 s steps from the re-login: the next one is 0.1 s away, not the next frame.
  host.Frames(2);
  EXPECT_EQ(attempts, 1);
  // 0.5 s, two frames and 0.15 s add up to about 0.68 s, just past the poll at 0.6 s.
  host.Seconds(0.15);
  ASSERT_EQ(attempts, 2);
  EXPECT_EQ(*host.web().last().headers.Find("X-TOKEN"), "tok-2");
  Settle();
  // The second 401 is handed to the record instead of starting another login, so a server that
  // keeps refusing cannot cause an endless loop.
  EXPECT_EQ(*calls, (std::vector<Call>{{S::ERROR_UNHANDLE, S::ERROR_UNHANDLE, true}}));
  EXPECT_EQ(auth->refreshes, 1);
  EXPECT_EQ(client->RetryCount, 0);

  // The next request starts afresh: its 401 re-logs in again.
  calls->clear();
  Run(client->WWW(Deck(), Priority::Normal));
  host.RunUntil([&] { return auth->refreshes == 2; });
  EXPECT_EQ(auth->refreshes, 2);
}

// Code 0 still logs in again, but the line says the server was not reached, not that the login was refused.
TEST_F(HttpClientTest, NoAnswerIsReportedAsAConnectionFailureNotAnAuthenticationError) {
  const struct {
    FakeReply reply;
    const char* line;
  } cases[] = {
      {FakeReply::Error("Cannot connect to destination host"),
       "the server could not be reached (Cannot connect to destination host): "},
      {FakeReply::Text(401, "unauthorized"), "authentication error: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    host.web().ClearRoutes();
    host.web().Route("POST", kRpc, c.reply);
    host.log().Clear();
    // The counter runs on from case to case, so it is compared with its value before the request.
    const int refreshes = auth->refreshes;
    Run(client->WWW(Deck(), Priority::Normal));
    host.RunUntil([&] { return auth->refreshes == refreshes + 1; });
    EXPECT_EQ(auth->refreshes, refreshes + 1);
    EXPECT_TRUE(host.log().Contains(std::string("[HttpClient] ") + c.line + kRpc, eng::LogType::Error));
    // The words must appear for the 401 and must be missing when the server gave no answer.
    EXPECT_EQ(host.log().Contains("authentication error"), std::string(c.line) == "authentication error: ");
    // Ends the login so that the waiting re-send can go out and finish before the next case.
    auth->Succeed("tok-" + std::to_string(refreshes));
    Settle();
  }
}

TEST_F(HttpClientTest, TheReSendIsQueuedAtMedium) {
  int attempts = 0;
  host.web().Route("POST", kRpc, [&](const FakeRequest&) {
    ++attempts;
    return FakeReply::Text(attempts == 1 ? 401 : 200, "");
  });
  Run(client->WWW(Deck(), Priority::Normal));
  host.RunUntil([&] { return auth->refreshes == 1; });
  auth->Succeed("tok-2");
  std::optional<Priority> queued;
  // Looks at the queue after each frame and keeps the first priority it sees, because the entry is
  // gone again once the request has been handled.
  host.RunUntil([&] {
    if (!client->queue().IsNone()) queued = client->queue().entries().front().Priority();
    return queued.has_value();
  });
  EXPECT_EQ(queued, Priority::Medium);
  Settle();
  EXPECT_EQ(*calls, (std::vector<Call>{{S::SUCCESS, S::SUCCESS, true}}));
}

// ---- the queue's head

TEST_F(HttpClientTest, ASendingHeadIsNeverDisplacedAndEachReplyReachesItsOwnRequest) {
  struct Arrival {
    const char* name;
    Priority priority;
  };
  struct Case {
    const char* what;
    Arrival sending;
    std::vector<Arrival> arrivals;  // all in one frame while `sending` is on the wire
    std::vector<std::string> order;
  };
  // Each order starts with the request on the wire. By priority alone H1 and H2 would go ahead of
  // the Low head A; they have to line up behind it, and just the waiting requests are sorted.
  const std::vector<Case> cases = {
      {"every priority behind a Normal head", {"A", Priority::Normal},
       {{"L", Priority::Low}, {"N", Priority::Normal}, {"M", Priority::Medium}, {"H", Priority::High}},
       {"A", "H", "M", "N", "L"}},
      {"highs behind a Low head keep their order", {"A", Priority::Low},
       {{"L", Priority::Low}, {"H1", Priority::High}, {"H2", Priority::High}, {"M", Priority::Medium}},
       {"A", "H1", "H2", "M", "L"}},
      {"a High head", {"A", Priority::High}, {{"N", Priority::Normal}, {"H", Priority::High}}, {"A", "H", "N"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.web().ClearRoutes();
    host.web().ClearRequests();
    // Each reply names its request and comes a few frames later; the count of replies handled so far is
    // noted at each send.
    std::vector<std::string> sent;
    std::vector<size_t> handledAtSend;
    std::vector<std::pair<std::string, std::string>> replies;  // record, body it was given
    host.web().Route("POST", kRpc, [&](const FakeRequest& request) {
      std::string name;
      for (const auto& [field, value] : request.FormFields())
        if (field == "params") name = nlohmann::json::parse(value).at("name").get<std::string>();
      sent.push_back(name);
      handledAtSend.push_back(replies.size());
      // The name as a MessagePack string: a reply must be one readable value.
      return FakeReply::Text(200, std::string(1, static_cast<char>(0xA0 | name.size())) + name).After(3);
    });
    auto send = [&](const Arrival& a) {
      auto record = std::make_shared<DeckRecord>();
      auto params = std::make_shared<DeckParams>();
      params->name = a.name;
      record->Request = params;
      // Copied for the callback, which runs long after this call of send has returned.
      const std::string name = a.name;
      record->Parameter::SetCallbackResult(S::SUCCESS, [&replies, name](HKWWW& reply, S) {
        const auto& body = reply.GetResponseData();
        replies.emplace_back(name, std::string(body.begin(), body.end()));
      });
      Run(client->WWW(record, a.priority));
    };
    send(c.sending);
    // The others may be added only once A has been sent, otherwise they would be sorted against a
    // head that is still waiting.
    ASSERT_TRUE(host.RunUntil([&] { return sent.size() == 1; }, 20));
    for (const Arrival& a : c.arrivals) send(a);
    // Waiting for idle also matters because the route and the callbacks refer to variables of this
    // loop pass.
    ASSERT_TRUE(host.RunUntil([&] { return replies.size() == c.order.size() && Idle(); }, 200));
    EXPECT_EQ(sent, c.order);
    // One request on the wire at a time: each went out after the reply of the one before.
    for (size_t i = 0; i < handledAtSend.size(); ++i) EXPECT_EQ(handledAtSend[i], i) << sent[i];
    // Skips the one-byte string header; what is left must be the name of the record that got the
    // reply.
    for (const auto& [name, body] : replies) EXPECT_EQ(body.substr(1), name);
  }
}

TEST_F(HttpClientTest, AnUpgradeDemandResetsTheUserWithoutCallback) {
  for (const char* body : {"", "gone"}) {
    SCOPED_TRACE(body);
    host.web().ClearRoutes();
    // 426 is an HTTP error code: the failure path. With status headers present, the done path reads them first.
    host.web().Route("POST", kRpc, FakeReply::Text(426, body, {{"X-APP-STATUS", "10000"}}));
    Run(client->WWW(Deck(), Priority::Normal));
    // Read before a frame has passed, so the wait below ends on the reset that this request
    // causes.
    const int before = userResets;
    host.RunUntil([&] { return Idle() && userResets > before; });
    // A few more frames give a second reset or a late callback the chance to show up.
    host.Frames(3);
  }
  EXPECT_EQ(userResets, 2);
  EXPECT_TRUE(calls->empty());
}

TEST_F(HttpClientTest, ALoginErrorEndsTheWaitWithErrorAuth) {
  // Without a token and with the login not yet begun, the first request has to start it.
  auth->token.reset();
  auth->status = WWWKit::IAuthClient::AuthStatus::NotInitialized;
  host.web().Route("*", "*", FakeReply::Text(200, ""));
  auto withAuthEntry = Deck({S::ERROR_AUTH, S::ERROR_UNHANDLE});
  auto withErrorEntry = Deck({S::ERROR_UNHANDLE});
  std::vector<S> urlStatuses;
  Run(client->WWW(withAuthEntry, Priority::Normal));
  Run(client->AuthWWW(withErrorEntry, std::nullopt));
  Run(client->AuthWWW("http://127.0.0.1:8080/u", std::nullopt, [&](HKWWW* reply, S status) {
    EXPECT_EQ(reply, nullptr);
    urlStatuses.push_back(status);
  }));
  host.Frames(5);
  // Three requests are waiting, but they share a single login.
  EXPECT_EQ(auth->logins, 1);
  auth->Fail("denied");
  host.Frames(5);
  // The second record has no ERROR_AUTH entry and falls back to ERROR_UNHANDLE; the status passed
  // is ERROR_AUTH for both. No reply exists, since nothing was sent.
  EXPECT_EQ(*calls, (std::vector<Call>{{S::ERROR_AUTH, S::ERROR_AUTH, false}, {S::ERROR_UNHANDLE, S::ERROR_AUTH, false}}));
  EXPECT_EQ(urlStatuses, std::vector<S>{S::ERROR_AUTH});
  EXPECT_TRUE(host.web().requests().empty());
}

// ---- cancel, the head without a token, refusals

TEST_F(HttpClientTest, ATaskWaitingForLoginWhenAllCancelRunsNeverSendsOrCallsBack) {
  auth->token.reset();
  auth->status = WWWKit::IAuthClient::AuthStatus::NotInitialized;
  host.web().Route("*", "*", FakeReply::Text(200, ""));
  std::vector<S> urlStatuses;
  auto urlCallback = [&](HKWWW*, S status) { urlStatuses.push_back(status); };
  Run(client->WWW(Deck(), Priority::Normal));
  Run(client->AuthWWW("http://127.0.0.1:8080/u", std::nullopt, urlCallback));
  // Made before the cancel, first stepped after it.
  eng::Task late = client->WWW(Deck(), Priority::Normal);
  // Lets the first two requests get as far as waiting for the login before they are cancelled.
  host.Frames(3);
  client->AllCancel();
  Run(std::move(late));
  // A token now arrives that would release any task still waiting. The 30 frames after it are half
  // a second, longer than two polls of 0.2 s.
  auth->Succeed("tok-new");
  host.Frames(30);
  EXPECT_TRUE(host.web().requests().empty());
  EXPECT_TRUE(calls->empty());
  EXPECT_TRUE(urlStatuses.empty());
  EXPECT_TRUE(client->queue().IsNone());

  // A request made after the cancel goes through.
  Run(client->WWW(Deck(), Priority::Normal));
  Settle();
  EXPECT_EQ(host.web().requests().size(), 1u);
}

TEST_F(HttpClientTest, CancelAndRetireSilenceQueuedAndInFlightRequests) {
  // The delay of five frames keeps the first request on the wire when the client is retired after
  // two.
  host.web().Route("*", "*", FakeReply::Text(200, "").After(5));
  Run(client->WWW(Deck(), Priority::Normal));  // in flight
  Run(client->WWW(Deck(), Priority::Normal));  // queued behind it
  host.Frames(2);
  ASSERT_EQ(host.web().requests().size(), 1u);
  client->Retire();
  host.Frames(20);
  EXPECT_TRUE(calls->empty());
  // Still the one request from before: the queued one was never sent.
  EXPECT_EQ(host.web().requests().size(), 1u);
  EXPECT_TRUE(client->queue().IsNone());
  // A retired engine stays silent.
  Run(client->WWW(Deck(), Priority::Normal));
  host.Frames(10);
  // This is where Retire differs from AllCancel, after which a new request goes through.
  EXPECT_EQ(host.web().requests().size(), 1u);
}

TEST_F(HttpClientTest, ARequestReachingTheHeadWithoutATokenWaitsForTheLogin) {
  for (bool holdQueue : {false, true}) {
    SCOPED_TRACE(holdQueue ? "the login holds the queue" : "the login runs beside it");
    host.web().ClearRoutes();
    host.web().ClearRequests();
    calls->clear();
    auth->holdQueue = holdQueue;
    auth->token = "tok-1";
    auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
    int attempts = 0;
    host.web().Route("POST", kRpc, [&](const FakeRequest&) {
      ++attempts;
      return FakeReply::Text(attempts == 1 ? 401 : 200, "");
    });
    auto first = Deck({S::ERROR_UNHANDLE});
    auto second = Deck({S::SUCCESS});
    Run(client->WWW(first, Priority::Normal));
    Run(client->WWW(second, Priority::Normal));
    // Waits until the 401 of the first request has started the refresh and the old token is gone;
    // the second request then has none to send.
    host.RunUntil([&] { return auth->refreshes > 0 && !auth->token; });
    host.Frames(10);
    EXPECT_EQ(attempts, 1);  // the second waits at the head, or behind the login
    auth->Succeed("tok-2");
    // Three sends in all: the refused one, its re-send, and the second request.
    host.RunUntil([&] { return attempts == 3 && Idle(); });
    ASSERT_EQ(host.web().requests().size(), 3u);
    // Both later sends must carry the new token; which of the two goes first is left open.
    for (size_t i : {1u, 2u}) EXPECT_EQ(*host.web().requests()[i].headers.Find("X-TOKEN"), "tok-2") << i;
    // The wait at the top of the next pass tests for refreshes above zero and would otherwise end
    // on the old count.
    auth->refreshes = 0;
  }
}

TEST_F(HttpClientTest, InitializeRefusesWithoutLoginDataButItsReSendWaitsForTheToken) {
  host.web().Route("*", "*", FakeReply::Text(200, ""));
  auto& log = host.log();
  auth->token.reset();
  Run(client->InitializeWWW(Deck()));
  // The call before this one had login data but no token. Now the data is missing too, so the line
  // about uuid and pw can only come from the second call.
  auth->authData.reset();
  Run(client->InitializeWWW(Deck()));
  host.Frames(5);
  EXPECT_TRUE(calls->empty());
  EXPECT_TRUE(host.web().requests().empty());
  EXPECT_TRUE(log.Contains(" [InitializeWWW] トークンの取得処理の前にゲームデータ初期化用の通信が呼ばれました"));
  EXPECT_TRUE(log.Contains(" [InitializeWWW] uuid, pw を発行する前にゲームデータ初期化用の通信が呼ばれました"));

  // A 401 re-logs in; the re-send waits for the new token instead of refusing.
  auth->authData = AuthData("uuid-1", "pw-1");
  auth->token = "tok-1";
  auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
  host.web().ClearRoutes();
  int attempts = 0;
  host.web().Route("POST", kRpc, [&](const FakeRequest&) {
    ++attempts;
    return FakeReply::Text(attempts == 1 ? 401 : 200, "");
  });
  Run(client->InitializeWWW(Deck()));
  host.RunUntil([&] { return auth->refreshes == 1; });
  // 20 frames are a third of a second, so the re-send has polled without a token at least once
  // before the login succeeds.
  host.Frames(20);
  auth->Succeed("tok-2");
  Settle();
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(*calls, (std::vector<Call>{{S::SUCCESS, S::SUCCESS, true}}));

  // A failed login ends the waiting re-send in the login-error entry.
  calls->clear();
  // Starts the count again so that the next send is answered with 401 and leads to a second
  // re-login.
  attempts = 0;
  auto record = Deck({S::ERROR_AUTH, S::ERROR_UNHANDLE});
  Run(client->InitializeWWW(record));
  host.RunUntil([&] { return auth->refreshes == 2; });
  auth->Fail("denied");
  // Long enough for the next poll, at most 0.2 s away, to notice the failed login.
  host.Seconds(0.5);
  EXPECT_EQ(*calls, (std::vector<Call>{{S::ERROR_AUTH, S::ERROR_AUTH, false}}));
}

TEST_F(HttpClientTest, UnsendableRequestsEndInTheErrorEntryAndLogNoValue) {
  auto& log = host.log();
  host.web().Route("*", "*", FakeReply::Text(200, ""));
  // A line break in a header value would begin a header of its own, so the request must end in
  // ERROR_UNHANDLE without a reply.
  auth->token = "secret\r\nX-Evil: 1";
  Run(client->WWW(Deck(), Priority::Normal));
  host.Frames(5);
  EXPECT_EQ(*calls, (std::vector<Call>{{S::ERROR_UNHANDLE, S::ERROR_UNHANDLE, false}}));
  EXPECT_FALSE(log.Contains("secret"));

  calls->clear();
  auth->token = "tok-1";
  // Plain http to a host other than the local one is refused here, as is the ftp address below;
  // neither reaches the transport.
  HttpManager::SetHostUrl("http://example.com/");
  Run(client->WWW(Deck(), Priority::Normal));
  std::vector<S> urlStatuses;
  Run(client->CrossOriginWWW("ftp://127.0.0.1/x", std::nullopt, Priority::Normal,
                             [&](HKWWW* reply, S status) {
                               EXPECT_EQ(reply, nullptr);
                               urlStatuses.push_back(status);
                             }));
  host.Frames(5);
  EXPECT_EQ(*calls, (std::vector<Call>{{S::ERROR_UNHANDLE, S::ERROR_UNHANDLE, false}}));
  EXPECT_EQ(urlStatuses, std::vector<S>{S::ERROR_UNHANDLE});
  EXPECT_TRUE(host.web().requests().empty());
  // Refused requests must leave the queue, or they would block those behind them.
  EXPECT_TRUE(client->queue().IsNone());

  // The queue still serves the next request.
  HttpManager::SetHostUrl(std::string(kBase));
  calls->clear();
  Run(client->WWW(Deck(), Priority::Normal));
  Settle();
  EXPECT_EQ(*calls, (std::vector<Call>{{S::SUCCESS, S::SUCCESS, true}}));
}

TEST_F(HttpClientTest, TheExternalIdentityServiceIsNotAvailable) {
  // Both methods have the same signature, so one loop can call them through a member pointer. The
  // call uses client.get() because shared_ptr has no ->* operator.
  for (auto call : {&HttpClient::FirebaseReLogin, &HttpClient::FetchOpenIdAssociation}) {
    bool called = false;
    try {
      (client.get()->*call)([&] { called = true; });
      ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "Can not use Firebase");
    }
    // The error is raised before the callback is used, so a caller cannot rely on being called
    // back.
    EXPECT_FALSE(called);
  }
}

}  // namespace
}  // namespace Vantor
