#pragma once
// A local stand-in of the game's API server. It reads JSON-RPC form posts to "rpc", "no_auth_rpc",
// "purchase/android", "purchase/order" and "debug_rpc", answers each by its method with a scripted JSON
// result inside a MessagePack envelope, and sets the status, digest and clock headers. Faults (the status
// "409" and "X-ERR" among them) can be injected per method or for the next calls. The title, login and
// report methods that have no scripted result answer from a TitleLoginState, and the reports and contact
// forms received are kept for the test to read.
//
// A JSON-RPC batch form (one "_json[]" per call, no "method") is answered with one map: each element's
// answer (its SetResult, else the default of its method) under the element's id, then "jsonrpc" and "id";
// a resolver's object answer is merged over it. Injections reach a batch through its first method.
// The five home badge methods answer empty defaults unless set; the battle methods answer from a
// BattleApiState ("battle/invite_list" an empty list unless its switch is on); the three crystal purchase methods
// from a PurchaseApiState once one is set.
//
// Every other method (the login bonus, one-time offers, information, gift, mission, friend, deck, shop and
// purchase methods among them) answers from its fixture file, tests/data/fixtures/api/<method>.json
// ("player/review" is player/review.json): an object of named results, "default" being the one sent unless
// UseFixture picks another; a named result written as {"msgpack_hex": "..."} is sent as the whole body,
// bytes as they stand; "friend/list" without a picked result answers the file's "list_type_<n>" for the list
// type asked, when it has one. A null result of a method whose reply is the bare envelope (information read,
// mission check, friend reject, cancel and remove, two room methods) is sent without "result". The take-over profile lookups
// ("profile/take_over_id", "profile/id_token", "profile/harwick_id") are answered like "rpc" unless the
// account table has rows (AddTakeOverAccount).
//
// It also serves the authentication endpoints "signup", "login" and "reg_user": each checks its request
// headers (400 naming the first one missing), keeps the accounts it signed up or registered, and answers
// "X-AUTH-VERSION"; a login answers a new "X-TOKEN", and an SDK login (SDK headers, no "X-UUID") also the
// account id in "X-UUID". Their faults are injected with InjectFor("signup" | "login" | "reg_user"); the
// next-call injections reach the RPC paths only.
//
// GET requests are the game's web pages: a path of the page catalogue under the base (the query ignored)
// answers a small HTML page naming it, the announcement texts answer under "announcement/" ("r1.txt",
// "r2.txt", "r3.txt"), the holiday service "api/holiday.php", anything else 404; a page's status and delay are injectable. It encodes with nlohmann's MessagePack writer and digests with OpenSSL, so it shares
// nothing with the client it serves. Loopback only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "BattleApiState.h"
#include "GachaApiState.h"
#include "LoopbackHttp.h"
#include "PeerKit.h"
#include "PurchaseApiState.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}

namespace api_peer {

struct Injection {
  enum class Hash { Right, Wrong, Upper, Missing };
  // Given: `given` is the whole body as it stands, for key orders, repeats, integer widths and nil
  // elements that a JSON result cannot hold.
  enum class Body { Envelope, Truncated, Foreign, Given };
  std::optional<std::string> status;     // "X-APP-STATUS" instead of "10000"; "" leaves the header out
  std::optional<int> httpCode;           // 401, 426, 500 ...
  int delayMs = 0;                       // before answering
  std::optional<std::string> err;        // "X-ERR"
  Hash hash = Hash::Right;
  std::optional<std::string> timestamp;  // "X-TIMESTAMP" text instead of the peer's clock
  Body body = Body::Envelope;
  bool drop = false;                     // the connection breaks off in the middle of the body
  bool withoutToken = false;             // "login": the reply carries no "X-TOKEN"
  std::string given;                     // the body when `body` is Given

  // Sends `bytes` as the body (hashed like any body).
  static Injection Given(std::string bytes) {
    Injection injection;
    injection.body = Body::Given;
    injection.given = std::move(bytes);
    return injection;
  }
};

// A resolver's answer: the call's result and, when set, the "X-APP-STATUS" it is sent with instead of
// "10000" (an injected status still wins).
struct Resolved {
  nlohmann::json result;
  std::optional<std::string> status;

  explicit Resolved(nlohmann::json r = nullptr) : result(std::move(r)) {}
  static Resolved Status(std::string status, nlohmann::json r = nullptr) {
    Resolved resolved(std::move(r));
    resolved.status = std::move(status);
    return resolved;
  }
};

// What the title, login and report methods answer when no result is set for them; each peer (each test)
// has its own. "player/login" and "player/add" send `serverConst` as "server_const" and the player store as
// "updated"; the login also sends `reversion` (null: no battle to return to).
struct TitleLoginState {
  nlohmann::json screen = {{"title_type", 1}, {"anim_ids", nullptr}, {"asset_path", nullptr}};
  nlohmann::json maintenance;  // null: no maintenance under way (a nil result)
  nlohmann::json inquire = {{"app_ver", "1.0.0"}, {"inquire_word_limit", 400}};
  int64_t assetSize = 0;
  nlohmann::json serverConst = {
      {"max_deck_card", 40},      {"max_same_card", 3},        {"deck_extra_upper_limit", 10},
      {"max_card_possessed", 99}, {"max_received_gift", 500},  {"max_deck_name", 20},
      {"min_deck_name", 1},       {"max_deck_shared", 10},     {"max_deck", 30},
      {"max_deck_build_card", 60}, {"friend_limt", 100},       {"friend_request_limt", 50},
      {"friend_receive_limt", 50}, {"friend_battle_history", 20}, {"max_player_name", 12},
      {"information_version", 1}, {"battle_version", 1}};
  nlohmann::json reversion;
  nlohmann::json playerStore = nlohmann::json::object();
};

// One action report as received: "player/notify_action" or "player/notify_action_no_auth".
struct ReceivedReport {
  std::string method;
  std::string path;
  int64_t action_type = -1;  // -1 when the params held none
  std::string extra;
};

// One game account of a peer's account table (each peer, so each test, has its own). `uuid`, `password`
// and `token` are the device login that plays it: the "X-UUID", "X-PASSWORD" and "X-TOKEN" every
// account path checks. The take-over pair, the developer-ID token and the ID token name it in the
// profile look-ups; the link flags are what the removals clear.
struct TakeOverAccount {
  std::string uuid;
  std::string password;
  std::string token;
  int64_t playerId = 0;
  int64_t displayId = 0;
  std::string name;
  std::string takeOverId;
  std::string takeOverPw;
  std::string harwickIdToken;  // "X-HARWICK-ID-TOKEN"; empty: none
  std::string idToken;         // "X-ID-TOKEN"; empty: none
  bool harwickIdAssociated = false;
  bool lineAssociated = false;
};

struct LoggedRequest {
  std::string path;    // "/rpc"
  std::string method;  // the JSON-RPC method; the first one of a batch
  std::map<std::string, std::string> headers;  // names in lower case
  std::vector<std::pair<std::string, std::string>> form;
};

// The lock guards the scripted state and what was received: the test thread reads while the server answers.
class ApiPeer : peer_kit::Guarded {
 public:
  ApiPeer();
  ~ApiPeer();
  ApiPeer(const ApiPeer&) = delete;
  ApiPeer& operator=(const ApiPeer&) = delete;

  // Binds a loopback host (port 0: a free one) and serves on a thread of its own; the port bound.
  // std::runtime_error for a host that is not loopback or a port that cannot be bound.
  int Start(const std::string& host = "127.0.0.1", int port = 0);
  // Serves on the calling thread until Stop (the standalone command).
  void Listen(const std::string& host, int port);
  void Stop();
  std::string BaseUrl() const;  // "http://127.0.0.1:port/"

  // The "result" of every call of the method; null when none is set.
  void SetResult(const std::string& method, nlohmann::json result);
  // Asked first for every RPC call not answered 90001 (called without the peer's lock, on the server thread): a value answers the
  // call as its result (with its status when it names one), none lets SetResult and the state answer.
  // Lets a launcher keep per-account worlds.
  using Resolver = std::function<std::optional<Resolved>(const LoggedRequest& request)>;
  void SetResolver(Resolver resolver);
  // Picks the named result of the method's fixture file for its later calls; "default" goes back.
  void UseFixture(const std::string& method, std::string name);
  // The named result of a method's fixture file; none when the file or the name is missing (a present
  // result may be null: a nil "result").
  static std::optional<nlohmann::json> Fixture(const std::string& method, const std::string& name = "default");
  // A named result of a method's fixture file written as {"msgpack_hex": "85a6..."}: the bytes of a whole
  // body, to send with Injection::Given. None when it is missing or not such a result.
  static std::optional<std::string> FixtureBytes(const std::string& method, const std::string& name);
  // Every fixture file: method -> its named results. Read once, from the folder's listing only.
  static const std::map<std::string, nlohmann::json>& Fixtures();
  // Request headers that carry credentials; a written request log shows them redacted. Lower-case names.
  static bool IsSecretHeader(const std::string& lowerName);
  // The written request log: one line per request from index `from` with its path, method and "X-"
  // headers, the credentials' values cut out. Form fields, params included, are never written.
  static std::string DescribeRequests(const std::vector<LoggedRequest>& log, size_t from = 0);

  // Applies to every call of the method until cleared.
  void InjectFor(const std::string& method, Injection injection);
  void ClearInjections();
  // Applies to the next `count` calls, whatever their method, before any per-method injection.
  void InjectNext(int count, Injection injection);
  // The data-version rule: while a version is set, an RPC call whose "X-DATA-VERSION" differs from it is
  // answered with status 90001 and the body [version, url] (only [version] with `oneString`); such a call
  // uses no injection. With `authenticatedOnly` only calls to "rpc" are checked, as a client cannot fetch
  // master data before it has logged in. None turns the rule off.
  void SetDataVersion(std::optional<std::string> version, std::string url = "", bool oneString = false,
                      bool authenticatedOnly = false);
  // The clock sent as "X-TIMESTAMP"; the system clock when unset.
  void SetTimestamp(std::optional<int64_t> unixSeconds);

  // An account the login accepts (the password is compared as sent).
  void AddAccount(const std::string& uuid, const std::string& password);
  bool HasAccount(const std::string& uuid) const;
  // The "X-AUTH-VERSION" every authentication reply carries; "1" unless set.
  void SetAuthVersion(std::string version);
  // The token of the last login answered; empty before one.
  std::string LastToken() const;

  // The account table. While it has a row, the profile look-ups ("profile/take_over_id",
  // "profile/harwick_id", "profile/id_token"), "create_take_over_id", "associate_harwick_id",
  // "remove_associate_harwick_id" and "remove_associate_line" answer from it: a caller whose X-UUID,
  // X-PASSWORD and X-TOKEN match no row is refused with 401, a look-up naming no row with 404, a
  // take-over id or developer-ID token held by another row with 409, a removal of a link not made with
  // 404; InjectFor(path) overrides the code, delays the answer, drops the connection or (Injection::Given)
  // sends its body with a 10000 status.
  // The RPC methods "player/takeover" and "player/regenerate_takeover" answer from it too (unless
  // SetResult gives a result), their caller named by X-UUID and X-TOKEN alone (401 when no row matches):
  // the take-over moves the caller's login (uuid, password, token) to the row whose pair the params
  // {"id", "password"} name (404 for none), the row left behind keeping no login, and answers that row's
  // player as "updated.t_player"; the regeneration gives the caller's row a fresh pair, one no row holds,
  // and answers it as "updated.take_over_info" {"i", "p"}.
  void AddTakeOverAccount(TakeOverAccount account);
  // Gives the row of `playerId` the device login that plays it now; false when no row has that player.
  bool BindTakeOverLogin(int64_t playerId, std::string uuid, std::string password, std::string token);
  std::vector<TakeOverAccount> TakeOverAccounts() const;

  // "player/tutorial" with a name (and no fixture picked for it): a name holding a word of this list is
  // refused with "exist_ng_word" true; any other moves the player store's "t_tutorial" to step 3 with the
  // name and answers that row in "updated". The list is {"ngword", "ばか"} unless set.
  void SetNgWords(std::vector<std::string> words);

  // The developer-ID (Harwick ID) login server under "harwick/": "harwick/login" reads the form field
  // "payload" {"email", "password"} and answers {"token": ...} for a user it knows, 401 with {"error": ...}
  // for any other and 400 for a payload that is not such an object; InjectFor("harwick/login") sets the
  // code, delays the answer, drops the connection or sends a given body.
  void AddHarwickIdUser(std::string email, std::string password, std::string token);
  std::string HarwickIdBaseUrl() const { return BaseUrl() + "harwick/"; }
  // The payloads received, as sent.
  std::vector<std::string> HarwickIdPayloads() const;

  void SetTitleLoginState(TitleLoginState state);
  TitleLoginState titleLoginState() const;
  void SetBattleApiState(BattleApiState state);
  BattleApiState battleApiState() const;
  // "gacha/spin" and "gacha/product" (unless SetResult or UseFixture gives a result); the switches' refusals come
  // after the next-call injections and before the per-method ones.
  void SetGachaApiState(GachaApiState state);
  // Once a state is set, "purchase/generate", "purchase/check" and "purchase/order" answer from it
  // (unless SetResult or UseFixture gives a result) instead of their fixtures; the state read back holds the
  // calls received.
  void SetPurchaseApiState(PurchaseApiState state);
  PurchaseApiState purchaseApiState() const;
  // Every call of a battle method received, with its params text, in order.
  std::vector<BattleCall> BattleCalls() const;
  std::vector<ReceivedReport> Reports() const;
  // The params of each "title/request_contact", members in the order sent.
  std::vector<nlohmann::ordered_json> Contacts() const;

  std::vector<LoggedRequest> Requests() const;
  size_t RequestCount() const;

  // The page at `path` (no leading "/", no query: "support/age12") answers `status` after `delayMs`.
  void InjectPage(const std::string& path, int status, int delayMs = 0);
  void ClearPageInjections();
  // The text of an announcement document ("r1.txt"); the built-in ones until set.
  void SetAnnouncement(const std::string& name, std::string text);
  // What "api/holiday.php" answers (any query): {"code":"0"} (a working day) until set.
  void SetHolidayReply(std::string text);
  static constexpr const char* kHolidayPath = "api/holiday.php";
  // The paths of the GET requests received, queries included, in order.
  std::vector<std::string> PageRequests() const;
  // The page catalogue's paths and the announcement folder.
  static const std::vector<std::string>& PagePaths();
  static constexpr const char* kAnnouncementFolder = "announcement/";

  // The login set that "player/data_set" answers unless SetResult gives another: the fixture shipped with the
  // tests (tests/data/fixtures/player_data_set.json); null when that file cannot be read.
  static nlohmann::json PlayerDataSetFixture();

  // The body the peer sends for a result: {"jsonrpc": "2.0", "id": id, "result": result} as MessagePack.
  static std::string Envelope(const std::string& id, const nlohmann::json& result);
  // The body of a call whose reply has no result: {"jsonrpc": "2.0", "id": id, "error": nil, "app_error": nil}.
  static std::string PlainEnvelope(const std::string& id);
  // The MessagePack bytes of a value as it is (the body of a batch reply).
  static std::string Raw(const nlohmann::json& value);

 private:
  void Route();
  void RouteAuth();
  void RouteAccounts();
  void RouteHarwickId();
  // The row of the caller's login; null when its X-UUID, X-PASSWORD (unless `rpc`: an RPC call carries
  // none) or X-TOKEN match none. Lock held.
  TakeOverAccount* CallerOf(const LoggedRequest& request, bool rpc = false);
  // The account table's answer to "player/takeover" or "player/regenerate_takeover"; none for another
  // method or an empty table. `code` is the HTTP code to send. Lock held.
  std::optional<nlohmann::json> TableResult(const LoggedRequest& request, const std::string& params, int& code);
  void RoutePages();
  Injection Take(const std::string& method);
  // The state's answer to a method; null for the others. Called with the lock held.
  nlohmann::json StateResult(const std::string& method, const std::string& path, const std::string& params);
  // The name step's answer; none when the params carry no name. Lock held.
  std::optional<nlohmann::json> TutorialNameResult(const std::string& params);

  peer_kit::LoopbackHttp http_;
  std::map<std::string, nlohmann::json> results_;
  std::map<std::string, std::string> fixtureChoice_;
  Resolver resolver_;
  std::map<std::string, Injection> perMethod_;
  std::vector<std::pair<int, Injection>> next_;
  std::optional<int64_t> timestamp_;
  std::optional<std::string> dataVersion_;
  std::string dataUrl_;
  bool dataOneString_ = false;
  bool dataAuthOnly_ = false;
  std::vector<LoggedRequest> log_;
  TitleLoginState titleLogin_;
  BattleApiState battle_;
  GachaApiState gacha_;
  PurchaseApiState purchase_;
  bool purchaseSet_ = false;
  nlohmann::json battleFixtures_;
  std::vector<BattleCall> battleCalls_;
  int battleTokens_ = 0;
  std::vector<ReceivedReport> reports_;
  std::vector<nlohmann::ordered_json> contacts_;
  std::map<std::string, std::string> accounts_;
  std::vector<TakeOverAccount> takeOverAccounts_;
  int regeneratedPairs_ = 0;
  struct HarwickIdUser {
    std::string password;
    std::string token;
  };
  std::map<std::string, HarwickIdUser> harwickIdUsers_;
  std::vector<std::string> harwickIdPayloads_;
  std::function<void(const httplib::Request&, httplib::Response&)> rpcHandler_;
  std::string authVersion_ = "1";
  std::string lastToken_;
  int tokens_ = 0;
  int devices_ = 0;  // channel logins made before the channel's own login: each a new device account
  struct PageInjection {
    int status = 200;
    int delayMs = 0;
  };
  std::map<std::string, PageInjection> pageInjections_;
  std::map<std::string, std::string> announcements_;
  std::vector<std::string> pageRequests_;
  std::vector<std::string> ngWords_ = {"ngword", "ばか"};
  std::string holidayReply_ = R"({"code":"0"})";
};

}  // namespace api_peer
