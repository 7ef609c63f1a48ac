/*
 * Runs a local HTTP server that plays the game's API, account and login servers for tests.
 * Handlers log each request, work out an answer from state set by the test, then apply any
 * injected fault before sending. RPC answers come from a resolver, fixed results, the take-over
 * table, the purchase, battle and gacha states, or JSON fixtures, tried in a set order. State
 * shared between the test and the server's threads is guarded by one mutex, which is released
 * before delays and while the resolver runs.
 */
#include "ApiPeer.h"

#include <chrono>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>

#include <httplib.h>

#include "PeerKit.h"

namespace api_peer {

namespace {

using peer_kit::Lower;
using peer_kit::Sha256Hex;
using peer_kit::Upper;

// The JSON-RPC method of a form: its "method" field, or that of the first batch entry.
std::string MethodOf(const httplib::Request& req, std::string& id) {
  // The id defaults to "1" and is replaced by the first batch entry's own id only when that is a
  // string and the entry names a method.
  id = req.has_param("id") ? req.get_param_value("id") : "1";
  if (req.has_param("method")) return req.get_param_value("method");
  if (req.has_param("_json[]")) {
    // With exceptions switched off, malformed JSON gives a discarded value, which is not an
    // object, so the request falls through to an empty method name. The same pattern is used for
    // client JSON throughout.
    const auto entry = nlohmann::json::parse(req.get_param_value("_json[]", 0), nullptr, false);
    if (entry.is_object() && entry.contains("method") && entry["method"].is_string()) {
      if (entry.contains("id") && entry["id"].is_string()) id = entry["id"].get<std::string>();
      return entry["method"].get<std::string>();
    }
  }
  return "";
}

// The elements of a JSON-RPC batch form: (id, method) of each "_json[]" field, in order. Empty for a form
// with "method" (a single call) or without "_json[]".
std::vector<std::pair<std::string, std::string>> BatchOf(const httplib::Request& req) {
  std::vector<std::pair<std::string, std::string>> out;
  if (req.has_param("method")) return out;
  const size_t count = req.get_param_value_count("_json[]");
  for (size_t i = 0; i < count; ++i) {
    const auto entry = nlohmann::json::parse(req.get_param_value("_json[]", i), nullptr, false);
    // A malformed element still yields a pair, with empty strings, so the output has one entry for
    // each field and keeps the order.
    std::string id, method;
    if (entry.is_object()) {
      if (entry.contains("id") && entry["id"].is_string()) id = entry["id"].get<std::string>();
      if (entry.contains("method") && entry["method"].is_string()) method = entry["method"].get<std::string>();
    }
    out.emplace_back(id, method);
  }
  return out;
}

// The methods whose reply is the envelope alone, unless a result is set for them.
bool PlainReply(const std::string& method, const nlohmann::json& result) {
  static const std::set<std::string> plain = {"battle/invite_friend", "battle/cancel_invite", "info/read",
                                               "mission/check",        "friend/reject",        "friend/cancel",
                                               "friend/remove"};
  // A result that is not null, whether from SetResult or a resolver, turns these methods back into
  // normal replies carrying a "result".
  return result.is_null() && plain.count(method) > 0;
}

// Promises the whole body and more, sends a part: the client sees a broken transfer.
void SendDropped(httplib::Response& res, const std::string& body) {
  peer_kit::SendCutShort(res, body, body.size() + 16, "application/x-msgpack");
}

}  // namespace

// The routes are registered before Start or Listen can be called. The player data set is stored as
// a fixed result, so it is found before any state or fixture is consulted.
ApiPeer::ApiPeer() : http_("the API peer") {
  Route();
  RouteAuth();
  RouteAccounts();
  RouteHarwickId();
  RoutePages();
  results_["player/data_set"] = PlayerDataSetFixture();
  battleFixtures_ = BattleApiFixtures();
}

nlohmann::json ApiPeer::PlayerDataSetFixture() { return ReadFixture("player_data_set.json"); }

// Reads every JSON file below the "api" directory once, on the first call, and keeps it for the
// life of the process. The key is the relative path without its extension: "api/friend/list.json"
// answers for "friend/list". Files changed later are not seen.
const std::map<std::string, nlohmann::json>& ApiPeer::Fixtures() {
  static const std::map<std::string, nlohmann::json> fixtures = [] {
    std::map<std::string, nlohmann::json> out;
    const std::filesystem::path root = std::filesystem::path(API_PEER_FIXTURES_DIR) / "api";
    std::error_code error;
    // The error code overloads do not throw: a missing directory gives an empty map, and a failing
    // step ends the walk with what was read so far.
    for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
      if (!it->is_regular_file() || it->path().extension() != ".json") continue;
      const std::filesystem::path file = std::filesystem::relative(it->path(), root);
      nlohmann::json named = ReadFixture((std::filesystem::path("api") / file).generic_string());
      if (!named.is_object()) continue;  // a broken file answers nothing rather than something wrong
      std::filesystem::path method = file;
      method.replace_extension();
      out[method.generic_string()] = std::move(named);
    }
    return out;
  }();
  return fixtures;
}

// A file holds several named results for one method. An unknown method and an unknown name both
// give nullopt, which callers treat as "no fixture" rather than as a null result.
std::optional<nlohmann::json> ApiPeer::Fixture(const std::string& method, const std::string& name) {
  const auto& fixtures = Fixtures();
  auto file = fixtures.find(method);
  if (file == fixtures.end()) return std::nullopt;
  auto result = file->second.find(name);
  if (result == file->second.end()) return std::nullopt;
  return *result;
}

namespace {

// The bytes of a {"msgpack_hex": "..."} result; none for any other value or a malformed text.
std::optional<std::string> HexBody(const nlohmann::json& result) {
  // Exactly one key is required, so an ordinary result that merely contains such a field is still
  // sent as JSON data.
  if (!result.is_object() || result.size() != 1 || !result.contains("msgpack_hex") ||
      !result["msgpack_hex"].is_string())
    return std::nullopt;
  const std::string& hex = result["msgpack_hex"].get_ref<const std::string&>();
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  // Two digits make one byte, the high one first: "c3" gives 12 x 16 + 3 = 195. A single bad digit
  // rejects the whole text, so no partial body is returned.
  for (size_t i = 0; i < hex.size(); i += 2) {
    int value = 0;
    for (char c : {hex[i], hex[i + 1]}) {
      const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                        : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                        : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                    : -1;
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    bytes.push_back(static_cast<char>(value));
  }
  return bytes;
}

}  // namespace

// Gives nullopt both for a missing fixture and for one that is not in the hex form.
std::optional<std::string> ApiPeer::FixtureBytes(const std::string& method, const std::string& name) {
  const auto result = Fixture(method, name);
  return result ? HexBody(*result) : std::nullopt;
}

// Besides naming the fixture, a choice makes the method skip the purchase and gacha states and the
// special handling of the tutorial name and friend list, so the chosen file is what answers. Fixed
// results and resolvers still come first.
void ApiPeer::UseFixture(const std::string& method, std::string name) {
  std::lock_guard lock(mutex_);
  fixtureChoice_[method] = std::move(name);
}

// Compares exactly, so the name must already be in lower case, as the logged headers are.
bool ApiPeer::IsSecretHeader(const std::string& lowerName) {
  for (const char* name : {"x-token", "x-password", "x-sdk-token", "x-uuid", "x-sdk-uid", "x-reg-info", "x-takeover-id",
                           "x-takeover-password", "x-id-token", "x-harwick-id-token"})
    if (lowerName == name) return true;
  return false;
}

// Prints one line for each request from index `from` on; an index past the end gives an empty
// text. Only headers starting with "x-" are shown, and credentials appear by name with their value
// replaced, so the text can go into test output.
std::string ApiPeer::DescribeRequests(const std::vector<LoggedRequest>& log, size_t from) {
  std::ostringstream out;
  for (size_t i = from; i < log.size(); ++i) {
    const auto& r = log[i];
    out << r.path;
    if (!r.method.empty()) out << " " << r.method;
    for (const auto& [name, value] : r.headers) {
      if (name.rfind("x-", 0) != 0) continue;
      out << " " << name << "=" << (IsSecretHeader(name) ? "<redacted>" : value);
    }
    out << "\n";
  }
  return out.str();
}

// The route handlers capture `this`, so the server is stopped before the members they use are
// destroyed.
ApiPeer::~ApiPeer() { Stop(); }

int ApiPeer::Start(const std::string& host, int port) { return http_.Start(host, port); }

void ApiPeer::Listen(const std::string& host, int port) { http_.Listen(host, port); }

void ApiPeer::Stop() { http_.Stop(); }

std::string ApiPeer::BaseUrl() const { return http_.BaseUrl(); }

// A fixed result stays until it is replaced. For a single call only a stale data version or a
// resolver comes before it; in a batch it is looked up for each element.
void ApiPeer::SetResult(const std::string& method, nlohmann::json result) {
  std::lock_guard lock(mutex_);
  results_[method] = std::move(result);
}

void ApiPeer::SetResolver(Resolver resolver) { LockedSet(resolver_, std::move(resolver)); }

// Applies to every matching request until it is cleared. The key is the RPC method, or for the
// login and account routes the path without its leading slash, such as "signup" or
// "create_take_over_id".
void ApiPeer::InjectFor(const std::string& method, Injection injection) {
  std::lock_guard lock(mutex_);
  perMethod_[method] = std::move(injection);
}

void ApiPeer::ClearInjections() {
  std::lock_guard lock(mutex_);
  perMethod_.clear();
  next_.clear();
}

// Queues a fault for the next `count` RPC requests, whatever their method. Entries are used up in
// the order they were added, and a count of zero or less is ignored.
void ApiPeer::InjectNext(int count, Injection injection) {
  std::lock_guard lock(mutex_);
  if (count > 0) next_.emplace_back(count, std::move(injection));
}

void ApiPeer::SetTimestamp(std::optional<int64_t> unixSeconds) { LockedSet(timestamp_, unixSeconds); }

// Without a version the check is off. With one, a request whose "X-DATA-VERSION" differs gets the
// version notice instead of its answer. `oneString` leaves the URL out of the notice, and
// `authenticatedOnly` limits the check to "/rpc".
void ApiPeer::SetDataVersion(std::optional<std::string> version, std::string url, bool oneString,
                             bool authenticatedOnly) {
  std::lock_guard lock(mutex_);
  dataVersion_ = std::move(version);
  dataUrl_ = std::move(url);
  dataOneString_ = oneString;
  dataAuthOnly_ = authenticatedOnly;
}

// Adding an existing account again replaces its password.
void ApiPeer::AddAccount(const std::string& uuid, const std::string& password) {
  std::lock_guard lock(mutex_);
  accounts_[uuid] = password;
}

bool ApiPeer::HasAccount(const std::string& uuid) const {
  std::lock_guard lock(mutex_);
  return accounts_.count(uuid) != 0;
}

void ApiPeer::SetAuthVersion(std::string version) { LockedSet(authVersion_, std::move(version)); }

std::string ApiPeer::LastToken() const { return Locked(lastToken_); }

void ApiPeer::SetTitleLoginState(TitleLoginState state) { LockedSet(titleLogin_, std::move(state)); }

TitleLoginState ApiPeer::titleLoginState() const { return Locked(titleLogin_); }

void ApiPeer::SetBattleApiState(BattleApiState state) { LockedSet(battle_, std::move(state)); }

BattleApiState ApiPeer::battleApiState() const { return Locked(battle_); }

void ApiPeer::SetPurchaseApiState(PurchaseApiState state) {
  std::lock_guard lock(mutex_);
  purchase_ = std::move(state);
  // Until a state has been set, purchase methods are not answered from it and go on to the general
  // state and fixtures.
  purchaseSet_ = true;
}

PurchaseApiState ApiPeer::purchaseApiState() const { return Locked(purchase_); }

void ApiPeer::SetGachaApiState(GachaApiState state) { LockedSet(gacha_, std::move(state)); }

std::vector<BattleCall> ApiPeer::BattleCalls() const { return Locked(battleCalls_); }

std::vector<ReceivedReport> ApiPeer::Reports() const { return Locked(reports_); }

std::vector<nlohmann::ordered_json> ApiPeer::Contacts() const { return Locked(contacts_); }

// The last source for an RPC answer: known methods are built from state, the rest come from
// fixtures, and null is the final fallback. It reads and changes shared members without locking,
// so the caller must hold the mutex. The order of the tests matters, since the first match
// answers.
nlohmann::json ApiPeer::StateResult(const std::string& method, const std::string& path, const std::string& params) {
  const TitleLoginState& s = titleLogin_;
  if (method == "title/screen") return s.screen;
  if (method == "title/maintenance") return s.maintenance;
  if (method == "title/inquire") return s.inquire;
  if (method == "title/asset_size") return {{"size", s.assetSize}};
  if (method == "player/login" || method == "player/add") {
    // Both replies carry the whole player store under "updated", so changes made to it by other
    // calls, such as the tutorial name, show up at the next login. Only "player/login" adds
    // "reversion".
    nlohmann::json result = {{"server_const", s.serverConst}};
    if (method == "player/login") result["reversion"] = s.reversion;
    result["updated"] = s.playerStore;
    result["deleted"] = nullptr;
    result["updated_missions"] = nlohmann::json::array();
    return result;
  }
  // The home badges; the login bonus, the one-time offers and the beginner missions answer from their
  // fixtures. An empty invitation list is what a player without invitations gets.
  if (method == "info/new") return false;
  if (method == "mission/new" || method == "gift/new" || method == "friend/new" || method == "mission/new_newbie")
    return 0;
  // The token counter is advanced inside the callback, so numbers are spent only when the battle
  // answer asks for a token.
  if (auto battle = BattleApiAnswer(battle_, battleFixtures_, method,
                                    [this] { return "battle-tok-" + std::to_string(++battleTokens_); }))
    return *battle;
  if (!fixtureChoice_.count(method))
    if (auto gacha = GachaApiAnswer(gacha_, method, params)) return *gacha;
  if (method == "title/request_contact") {
    // The ordered type keeps the keys as the client sent them, so a test can check their order.
    // Malformed text is recorded as a discarded value and not skipped.
    contacts_.push_back(nlohmann::ordered_json::parse(params, nullptr, false));
    return nullptr;
  }
  if (method == "player/notify_action" || method == "player/notify_action_no_auth") {
    ReceivedReport report;
    report.method = method;
    report.path = path;
    const auto parsed = nlohmann::json::parse(params, nullptr, false);
    // A field that is missing or has the wrong type leaves the report's default in place, and the
    // report is stored all the same.
    if (parsed.is_object()) {
      if (parsed.contains("action_type") && parsed["action_type"].is_number_integer())
        report.action_type = parsed["action_type"].get<int64_t>();
      if (parsed.contains("extra") && parsed["extra"].is_string()) report.extra = parsed["extra"].get<std::string>();
    }
    reports_.push_back(std::move(report));
    return nullptr;
  }
  auto choice = fixtureChoice_.find(method);
  if (method == "player/tutorial" && choice == fixtureChoice_.end()) {
    // Params without a string "name" belong to another tutorial step and go on to the fixture.
    if (auto named = TutorialNameResult(params)) return *named;
  }
  if (method == "friend/list" && choice == fixtureChoice_.end()) {
    const auto parsed = nlohmann::json::parse(params, nullptr, false);
    // The list type selects the fixture by name: 2 looks for "list_type_2". If there is none, or
    // no integer was sent, "default" is used below.
    if (parsed.is_object() && parsed.contains("list_type") && parsed["list_type"].is_number_integer())
      if (auto list = Fixture(method, "list_type_" + std::to_string(parsed["list_type"].get<int64_t>()))) return *list;
  }
  // A chosen name that the file lacks gives null and does not fall back to "default".
  if (auto fixture = Fixture(method, choice != fixtureChoice_.end() ? choice->second : "default")) return *fixture;
  return nullptr;
}

// Answers the step in which the player enters a name, and stores that name. Like its caller
// StateResult, it expects the mutex to be held.
std::optional<nlohmann::json> ApiPeer::TutorialNameResult(const std::string& params) {
  const auto parsed = nlohmann::json::parse(params, nullptr, false);
  if (!parsed.is_object() || !parsed.contains("name") || !parsed["name"].is_string()) return std::nullopt;
  const std::string name = parsed["name"].get<std::string>();
  // Empty words are skipped, because searching for an empty string succeeds in every name. A hit
  // returns before the store is touched, so a rejected name leaves no trace.
  for (const std::string& word : ngWords_)
    if (!word.empty() && name.find(word) != std::string::npos)
      return nlohmann::json{{"exist_ng_word", true}, {"updated", nullptr}, {"deleted", nullptr},
                            {"updated_missions", nullptr}};
  // The player's tutorial row moves to the name step and keeps its id and creation time.
  nlohmann::json& store = titleLogin_.playerStore;
  // A store that is not an object yet is made one, since assigning a key to most other JSON types
  // would throw.
  if (!store.is_object()) store = nlohmann::json::object();
  nlohmann::json row = store.contains("t_tutorial") && store["t_tutorial"].is_object()
                           ? store["t_tutorial"]
                           : nlohmann::json{{"t", 1001}, {"c", 1700000000}};
  row["s"] = 3;
  row["n"] = name;
  // Written back to the player store as well as into the reply, so a later login returns the same
  // row.
  store["t_tutorial"] = row;
  return nlohmann::json{{"exist_ng_word", false},
                        {"updated", {{"t_tutorial", row}}},
                        {"deleted", nullptr},
                        {"updated_missions", nlohmann::json::array()}};
}

void ApiPeer::SetNgWords(std::vector<std::string> words) { LockedSet(ngWords_, std::move(words)); }

std::vector<LoggedRequest> ApiPeer::Requests() const { return Locked(log_); }

size_t ApiPeer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return log_.size();
}

// The id is always sent as a string. The result is nested under "result", unlike a batch reply,
// where the elements lie beside the envelope's own keys.
std::string ApiPeer::Envelope(const std::string& id, const nlohmann::json& result) {
  const nlohmann::json envelope = {{"jsonrpc", "2.0"}, {"id", id}, {"result", result}};
  const std::vector<uint8_t> bytes = nlohmann::json::to_msgpack(envelope);
  return std::string(bytes.begin(), bytes.end());
}

// Has no "result" key at all; "error" and "app_error" are sent as explicit nulls.
std::string ApiPeer::PlainEnvelope(const std::string& id) {
  return Raw({{"jsonrpc", "2.0"}, {"id", id}, {"error", nullptr}, {"app_error", nullptr}});
}

std::string ApiPeer::Raw(const nlohmann::json& value) {
  const std::vector<uint8_t> bytes = nlohmann::json::to_msgpack(value);
  return std::string(bytes.begin(), bytes.end());
}

// Picks the fault for one RPC request: the queue first, then the gacha state, then the per-method
// table, otherwise a default that changes nothing. It takes the mutex itself, so it is called
// outside the handler's locked blocks.
Injection ApiPeer::Take(const std::string& method) {
  std::lock_guard lock(mutex_);
  if (!next_.empty()) {
    Injection injection = next_.front().second;
    // The entry goes when its count runs out: a count of 2 serves two requests, and the third sees
    // the next entry.
    if (--next_.front().first == 0) next_.erase(next_.begin());
    return injection;
  }
  if (auto fault = GachaApiFaultOf(gacha_, method)) {
    Injection injection;
    injection.status = fault->status;
    // Injection::Given replaces the whole object, so the status has to be assigned again
    // afterwards.
    if (fault->body) injection = Injection::Given(*fault->body), injection.status = fault->status;
    return injection;
  }
  auto it = perMethod_.find(method);
  return it != perMethod_.end() ? it->second : Injection{};
}

// Builds the one handler shared by all RPC paths. It logs, finds a result, takes an injection,
// encodes the body, and sets the headers last, since the hash must cover the final bytes.
void ApiPeer::Route() {
  auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    std::string id;
    const std::string method = MethodOf(req, id);
    LoggedRequest logged;
    logged.path = req.path;
    logged.method = method;
    logged.headers = peer_kit::LowerHeaders(req);
    for (const auto& [name, value] : req.params) logged.form.emplace_back(name, value);
    nlohmann::json result;
    int tableCode = 200;
    // A stale "X-DATA-VERSION" is answered before the call does anything, as the game server does.
    std::optional<std::string> versionUp;
    Resolver resolver;
    {
      std::lock_guard lock(mutex_);
      // Logged before anything can delay or break the reply, so a test sees the request even if
      // the client never gets a full answer.
      log_.push_back(logged);
      if (IsBattleApiMethod(method))
        battleCalls_.push_back({method, req.has_param("params") ? req.get_param_value("params") : ""});
      if (dataVersion_ && (!dataAuthOnly_ || req.path == "/rpc") &&
          req.get_header_value("X-DATA-VERSION") != *dataVersion_) {
        // The notice is a bare array, either [version] or [version, url], encoded now and sent
        // later in place of the envelope.
        const nlohmann::json items =
            dataOneString_ ? nlohmann::json::array({*dataVersion_}) : nlohmann::json::array({*dataVersion_, dataUrl_});
        const std::vector<uint8_t> bytes = nlohmann::json::to_msgpack(items);
        versionUp = std::string(bytes.begin(), bytes.end());
      }
      // Copied under the lock and called after it is released, so a resolver may itself use the
      // peer's locking methods.
      resolver = resolver_;
    }
    std::optional<Resolved> resolved;
    std::optional<std::string> purchaseStatus, purchaseErr;
    if (!versionUp && resolver) resolved = resolver(logged);
    const auto batch = BatchOf(req);
    if (!versionUp && !batch.empty()) {
      // One map for the whole batch: each element's answer under its id, then the envelope.
      nlohmann::json map = nlohmann::json::object();
      {
        std::lock_guard lock(mutex_);
        for (const auto& [elementId, elementMethod] : batch) {
          // Batch elements look only at fixed results and the general state, with empty params.
          // The take-over table and the purchase state answer single calls alone.
          auto it = results_.find(elementMethod);
          map[elementId] = it != results_.end() ? it->second : StateResult(elementMethod, req.path, "");
        }
      }
      // In a batch the resolver does not replace the answer: its keys are laid over those of the
      // elements, and the others stay.
      if (resolved && resolved->result.is_object())
        for (const auto& [key, value] : resolved->result.items()) map[key] = value;
      // Set after the elements, so no element id can displace the envelope's keys. The id here is
      // the one MethodOf found, that of the first entry if it has one.
      map["jsonrpc"] = "2.0";
      map["id"] = id;
      result = std::move(map);
    } else if (resolved) {
      result = resolved->result;
    } else if (!versionUp) {
      std::lock_guard lock(mutex_);
      const std::string params = req.has_param("params") ? req.get_param_value("params") : "";
      // From here on the first source that has an answer wins: fixed result, take-over table,
      // purchase state, general state. StateResult needs the lock held here.
      auto it = results_.find(method);
      if (it != results_.end()) {
        result = it->second;
      } else if (auto answer = TableResult(logged, params, tableCode)) {
        result = std::move(*answer);
      } else if (auto purchase = purchaseSet_ && !fixtureChoice_.count(method)
                                     ? AnswerPurchaseApi(purchase_, method, params, logged.headers)
                                     : std::nullopt) {
        result = std::move(purchase->result);
        purchaseStatus = purchase->status;
        purchaseErr = purchase->err;
      } else {
        result = StateResult(method, req.path, params);
      }
    }
    // A version notice does not call Take, so a queued fault is kept for the next request that is
    // really answered.
    Injection injection = versionUp ? Injection{} : Take(method);
    if (versionUp) injection.status = "90001";
    // An injected status outranks one from the resolver or the purchase state, as these only fill
    // it when it is unset.
    if (!versionUp && resolved && resolved->status && !injection.status) injection.status = resolved->status;
    if (purchaseStatus && !injection.status) injection.status = purchaseStatus;
    if (purchaseErr && !injection.err) injection.err = purchaseErr;
    // Slept without the mutex, so a slow reply does not hold up other requests or the test's own
    // calls.
    if (injection.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(injection.delayMs));

    std::string body;
    if (versionUp) {
      body = *versionUp;
    } else {
      switch (injection.body) {
        case Injection::Body::Envelope:
          // A fixture's hex result is the whole body.
          if (auto given = batch.empty() ? HexBody(result) : std::nullopt) {
            body = std::move(*given);
            break;
          }
          // A batch map already holds "jsonrpc" and "id", so it is encoded as it stands; wrapping
          // it would nest it under "result".
          body = !batch.empty() ? Raw(result) : PlainReply(method, result) ? PlainEnvelope(id) : Envelope(id, result);
          break;
        case Injection::Body::Truncated:
          body = batch.empty() ? Envelope(id, result) : Raw(result);
          // Half the bytes are kept, 40 becoming 20. The hash below is taken from the shortened
          // body, so it can still match while decoding fails.
          body.resize(body.size() / 2);
          break;
        case Injection::Body::Foreign: body = "<html><body>502 Bad Gateway</body></html>"; break;
        case Injection::Body::Given: body = injection.given; break;
      }
    }
    // An injected HTTP code wins over the 401 or 404 that the take-over table may have set.
    res.status = injection.httpCode.value_or(tableCode);
    const std::string status = injection.status.value_or("10000");
    // Injecting an empty status is the way to leave the header out; no injection means "10000".
    if (!status.empty()) res.set_header("X-APP-STATUS", status);
    switch (injection.hash) {
      case Injection::Hash::Right: res.set_header("X-APP-HASH", Sha256Hex(body)); break;
      // Still a well-formed digest, but of other bytes, so only a comparison with the body can
      // reject it.
      case Injection::Hash::Wrong: res.set_header("X-APP-HASH", Sha256Hex(body + "x")); break;
      case Injection::Hash::Upper: res.set_header("X-APP-HASH", Upper(Sha256Hex(body))); break;
      case Injection::Hash::Missing: break;
    }
    std::string timestamp;
    if (injection.timestamp) {
      timestamp = *injection.timestamp;
    } else {
      // The earlier locks are gone by now, so the mutex is taken again to read the fixed time.
      // Without one, the current time in whole seconds is sent.
      std::lock_guard lock(mutex_);
      timestamp = std::to_string(timestamp_.value_or(std::chrono::duration_cast<std::chrono::seconds>(
                                                         std::chrono::system_clock::now().time_since_epoch())
                                                         .count()));
    }
    res.set_header("X-TIMESTAMP", timestamp);
    if (injection.err) res.set_header("X-ERR", *injection.err);

    // Comes last so that a dropped transfer still carries the full set of headers.
    if (injection.drop) return SendDropped(res, body);
    res.set_content(body, "application/x-msgpack");
  };
  // Kept so that the account routes can pass look-ups on to it while the take-over table is empty.
  rpcHandler_ = handler;
  for (const char* path : {"/rpc", "/no_auth_rpc", "/purchase/android", "/purchase/order", "/debug_rpc"})
    http_.server().Post(path, handler);
}

void ApiPeer::AddTakeOverAccount(TakeOverAccount account) {
  std::lock_guard lock(mutex_);
  takeOverAccounts_.push_back(std::move(account));
}

// Gives the first row with this player id a new login and returns true. If there is no such row,
// nothing changes and the result is false.
bool ApiPeer::BindTakeOverLogin(int64_t playerId, std::string uuid, std::string password, std::string token) {
  std::lock_guard lock(mutex_);
  for (TakeOverAccount& row : takeOverAccounts_) {
    if (row.playerId != playerId) continue;
    row.uuid = std::move(uuid);
    row.password = std::move(password);
    row.token = std::move(token);
    return true;
  }
  return false;
}

std::vector<TakeOverAccount> ApiPeer::TakeOverAccounts() const { return Locked(takeOverAccounts_); }

// Finds the row whose login the request carries. The pointer leads into the table's vector, so it
// holds only while the mutex is held and no row is added. A row with an empty uuid is never
// matched, which is how a row that lost its login stays out of reach.
TakeOverAccount* ApiPeer::CallerOf(const LoggedRequest& request, bool rpc) {
  const auto value = [&](const char* name) {
    auto it = request.headers.find(name);
    return it != request.headers.end() ? it->second : std::string();
  };
  // The game's calls carry no password; the account server's do: the row's, or else the account book's (a
  // row bound by the game's calls holds none, and a channel account's password is the client's own placeholder,
  // which no login showed this peer).
  const auto passwordHolds = [&](const TakeOverAccount& row) {
    if (rpc || row.password == value("x-password")) return true;
    auto known = accounts_.find(row.uuid);
    return known != accounts_.end() && (known->second.empty() || known->second == value("x-password"));
  };
  for (TakeOverAccount& row : takeOverAccounts_)
    if (!row.uuid.empty() && row.uuid == value("x-uuid") && row.token == value("x-token") && passwordHolds(row))
      return &row;
  return nullptr;
}

// Answers the two take-over calls from the table. nullopt means "not mine", for other methods or
// an empty table, and lets the next source try. A refusal is a null result together with the HTTP
// code in `code`, which is left alone on success. The caller holds the mutex.
std::optional<nlohmann::json> ApiPeer::TableResult(const LoggedRequest& request, const std::string& params,
                                                   int& code) {
  const bool takeOver = request.method == "player/takeover";
  if ((!takeOver && request.method != "player/regenerate_takeover") || takeOverAccounts_.empty())
    return std::nullopt;
  const nlohmann::json changes = {{"deleted", nullptr}, {"updated_missions", nlohmann::json::array()}};
  TakeOverAccount* caller = CallerOf(request, true);
  if (!caller) {
    code = 401;
    return nlohmann::json(nullptr);
  }
  if (!takeOver) {
    // A pair no row holds: ten digits and six letters and digits, as the game issues them.
    std::string id, pw;
    const auto held = [&](const std::string& candidate) {
      for (const TakeOverAccount& row : takeOverAccounts_)
        if (row.takeOverId == candidate) return true;
      return false;
    };
    do {
      // With n = 1 the pair is "8000000001" and "rg1001". The remainder keeps the number within
      // 1000 to 9999, so the password always has six characters. The loop steps past ids that a
      // test has already given to a row.
      const int n = ++regeneratedPairs_;
      id = std::to_string(8000000000LL + n);
      pw = "rg" + std::to_string(1000 + n % 9000);
    } while (held(id));
    caller->takeOverId = id;
    caller->takeOverPw = pw;
    nlohmann::json result = changes;
    result["updated"] = {{"take_over_info", {{"i", id}, {"p", pw}}}};
    return result;
  }
  const auto asked = nlohmann::json::parse(params, nullptr, false);
  const auto field = [&](const char* name) {
    return asked.is_object() && asked.contains(name) && asked[name].is_string() ? asked[name].get<std::string>()
                                                                                : std::string();
  };
  const std::string id = field("id");
  TakeOverAccount* owner = nullptr;
  // Id and password must both fit, and an empty id matches nothing, so rows without a pair cannot
  // be claimed.
  for (TakeOverAccount& row : takeOverAccounts_)
    if (!id.empty() && row.takeOverId == id && row.takeOverPw == field("password")) owner = &row;
  if (!owner) {
    code = 404;
    return nlohmann::json(nullptr);
  }
  // The login moves from the caller's row to the owner's, and the caller's row is left without
  // one, so the same credentials now lead to the other player. For a player's own pair this is
  // skipped, as clearing would wipe the login just written.
  if (owner != caller) {
    owner->uuid = caller->uuid;
    owner->password = caller->password;
    owner->token = caller->token;
    caller->uuid.clear();
    caller->password.clear();
    caller->token.clear();
  }
  nlohmann::json result = changes;
  result["updated"] = {{"t_player",
                        {{"id", owner->playerId}, {"display_id", owner->displayId}, {"name", owner->name},
                         {"rating_point", 0}, {"player_point", 0}, {"m_rank_id", 1}, {"m_icon_id", 1},
                         {"m_title_id", 1}, {"token", nullptr}, {"created_at_unix", 1700000000}}}};
  return result;
}

// Serves the profile look-ups and the calls that link or unlink a login. All of them first need a
// caller known to the table, otherwise the answer is 401.
void ApiPeer::RouteAccounts() {
  auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    const bool profile = req.path.rfind("/profile/", 0) == 0;
    // Without a table the look-ups answer like "rpc".
    if (profile && TakeOverAccounts().empty()) return rpcHandler_(req, res);

    const std::string endpoint = req.path.substr(1);
    LoggedRequest logged;
    logged.path = req.path;
    std::string id;
    logged.method = MethodOf(req, id);
    logged.headers = peer_kit::LowerHeaders(req);
    for (const auto& [name, value] : req.params) logged.form.emplace_back(name, value);
    const auto header = [&](const char* name) {
      auto it = logged.headers.find(Lower(name));
      return it != logged.headers.end() ? it->second : std::string();
    };
    Injection injection;
    int code = 200;
    std::string body;
    {
      std::lock_guard lock(mutex_);
      log_.push_back(logged);
      // Only faults set by path are applied here; the queue of InjectNext is not touched, so its
      // count covers RPC requests alone.
      auto inject = perMethod_.find(endpoint);
      if (inject != perMethod_.end()) injection = inject->second;
      TakeOverAccount* caller = CallerOf(logged);
      // Searches the table by any string member, given as a pointer to member. An empty value
      // finds nothing, so a missing header cannot match rows whose field is unset.
      const auto held = [&](auto field, const std::string& value) {
        for (TakeOverAccount& row : takeOverAccounts_)
          if (!value.empty() && row.*field == value) return &row;
        return static_cast<TakeOverAccount*>(nullptr);
      };
      if (!caller) {
        code = 401;
      } else if (profile) {
        TakeOverAccount* found = nullptr;
        if (endpoint == "profile/take_over_id") {
          found = held(&TakeOverAccount::takeOverId, header("X-TAKEOVER-ID"));
          // A wrong password ends in the same 404 as an unknown id.
          if (found && found->takeOverPw != header("X-TAKEOVER-PASSWORD")) found = nullptr;
        } else if (endpoint == "profile/harwick_id") {
          found = held(&TakeOverAccount::harwickIdToken, header("X-HARWICK-ID-TOKEN"));
        } else {
          found = held(&TakeOverAccount::idToken, header("X-ID-TOKEN"));
        }
        if (!found) {
          code = 404;
        } else {
          body = Envelope(id.empty() ? "1" : id,
                          {{"player_info",
                            {{"player_id", found->playerId}, {"display_id", found->displayId}, {"name", found->name},
                             {"m_icon_id", 0}, {"m_title_id", 0}, {"m_rank_id", 0}, {"rating_point", 0},
                             {"player_point", 0}, {"logined_at_unix", 0}}}});
        }
      } else if (endpoint == "create_take_over_id") {
        const std::string takeOverId = header("X-TAKEOVER-ID");
        TakeOverAccount* owner = held(&TakeOverAccount::takeOverId, takeOverId);
        // The checks run in order: a missing header gives 400, an id held by another row 409. A
        // caller may set its own id again, which simply replaces the password.
        if (takeOverId.empty() || header("X-TAKEOVER-PASSWORD").empty()) {
          code = 400;
        } else if (owner && owner != caller) {
          code = 409;
        } else {
          caller->takeOverId = takeOverId;
          caller->takeOverPw = header("X-TAKEOVER-PASSWORD");
        }
      } else if (endpoint == "associate_harwick_id") {
        const std::string token = header("X-HARWICK-ID-TOKEN");
        TakeOverAccount* owner = held(&TakeOverAccount::harwickIdToken, token);
        if (token.empty()) {
          code = 400;
        } else if (owner && owner != caller) {
          code = 409;
        } else {
          caller->harwickIdToken = token;
          caller->harwickIdAssociated = true;
        }
      } else {
        // The two unlink paths are the only ones left here, and the reference selects the flag to
        // clear. Unlinking something that is not linked gives 404.
        bool& linked = endpoint == "remove_associate_line" ? caller->lineAssociated : caller->harwickIdAssociated;
        if (!linked) code = 404;
        linked = false;
      }
    }
    if (injection.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(injection.delayMs));
    res.status = injection.httpCode.value_or(code);
    const bool given = injection.body == Injection::Body::Given;
    if (given) body = injection.given;
    // Calls without data answer with a bare code and no app headers. An injected body gets them
    // even when it is empty.
    if (!body.empty() || given) {
      res.set_header("X-APP-STATUS", "10000");
      res.set_header("X-APP-HASH", Sha256Hex(body));
    }
    if (injection.drop) return SendDropped(res, body);
    res.set_content(body, body.empty() ? "text/plain" : "application/x-msgpack");
  };
  for (const char* path : {"/profile/take_over_id", "/profile/id_token", "/profile/harwick_id", "/create_take_over_id",
                           "/associate_harwick_id", "/remove_associate_harwick_id", "/remove_associate_line"})
    http_.server().Post(path, handler);
}

void ApiPeer::AddHarwickIdUser(std::string email, std::string password, std::string token) {
  std::lock_guard lock(mutex_);
  // The email is the key, so adding the same one again replaces its password and token.
  harwickIdUsers_[std::move(email)] = {std::move(password), std::move(token)};
}

std::vector<std::string> ApiPeer::HarwickIdPayloads() const { return Locked(harwickIdPayloads_); }

void ApiPeer::RouteHarwickId() {
  http_.server().Post("/harwick/login", [this](const httplib::Request& req, httplib::Response& res) {
    LoggedRequest logged;
    logged.path = req.path;
    logged.headers = peer_kit::LowerHeaders(req);
    for (const auto& [name, value] : req.params) logged.form.emplace_back(name, value);
    const std::string payload = req.has_param("payload") ? req.get_param_value("payload") : "";
    Injection injection;
    // Starts as a refusal, and only a full match below turns it into 200. An unknown email and a
    // wrong password thus give the same answer.
    int code = 401;
    nlohmann::json answer = {{"token", ""}, {"error", "invalid email or password"}, {"panic", ""}};
    {
      std::lock_guard lock(mutex_);
      log_.push_back(logged);
      // The raw text is stored before it is parsed, so malformed payloads can be inspected as
      // well.
      harwickIdPayloads_.push_back(payload);
      auto inject = perMethod_.find("harwick/login");
      if (inject != perMethod_.end()) injection = inject->second;
      const auto asked = nlohmann::json::parse(payload, nullptr, false);
      if (!asked.is_object() || !asked.contains("email") || !asked["email"].is_string() ||
          !asked.contains("password") || !asked["password"].is_string()) {
        code = 400;
        answer["error"] = "bad payload";
      } else {
        auto user = harwickIdUsers_.find(asked["email"].get<std::string>());
        if (user != harwickIdUsers_.end() && user->second.password == asked["password"].get<std::string>()) {
          code = 200;
          answer = {{"token", user->second.token}, {"error", ""}, {"panic", ""}};
        }
      }
    }
    if (injection.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(injection.delayMs));
    res.status = injection.httpCode.value_or(code);
    const std::string body = injection.body == Injection::Body::Given ? injection.given : answer.dump();
    if (injection.drop) return SendDropped(res, body);
    res.set_content(body, "application/json");
  });
}

// Serves sign-up, registration and login. Required headers are checked first, then the account is
// created or verified, and success is reported through headers with an empty body.
void ApiPeer::RouteAuth() {
  auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    const std::string endpoint = req.path.substr(1);
    LoggedRequest logged;
    logged.path = req.path;
    logged.headers = peer_kit::LowerHeaders(req);
    for (const auto& [name, value] : req.params) logged.form.emplace_back(name, value);
    Injection injection;
    {
      std::lock_guard lock(mutex_);
      log_.push_back(logged);
      auto it = perMethod_.find(endpoint);
      if (it != perMethod_.end()) injection = it->second;
    }
    if (injection.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(injection.delayMs));
    const auto& headers = logged.headers;
    // Returns nullopt for a missing header, which the required-header check and the choice of
    // login kind depend on.
    auto header = [&](const char* name) {
      auto it = headers.find(Lower(name));
      return it != headers.end() ? std::optional<std::string>(it->second) : std::nullopt;
    };
    auto fail = [&](int code, const std::string& text) {
      res.status = code;
      res.set_content(text, "text/plain");
    };

    // "X-AUTH-VERSION" is empty until a server has given one, and an empty header does not reach the
    // handler, so it is not required.
    std::vector<const char*> required = {"X-REQUEST-ID", "X-OS-TYPE", "X-APP-VERSION"};
    // A channel login names its channel; before the channel's own login its token and uid are empty (and so
    // absent here), as when the title's support menu looks the player up before the tap.
    const bool sdkLogin = endpoint == "login" && !header("X-UUID") && (header("X-SDK-TOKEN") || header("X-SDK-TYPE"));
    // Account headers are put in front of the common ones, so when several are missing the error
    // names an account header first.
    if (endpoint == "signup") required.insert(required.begin(), {"X-UUID", "X-PASSWORD"});
    if (endpoint == "reg_user") required.insert(required.begin(), "X-REG-INFO");
    if (endpoint == "login" && !sdkLogin) required.insert(required.begin(), {"X-UUID", "X-PASSWORD", "X-SDK-UID"});
    for (const char* name : required) {
      if (!header(name)) return fail(400, std::string("missing header: ") + name);
    }
    if (header("X-OS-TYPE") != std::optional<std::string>("2")) return fail(400, "bad X-OS-TYPE");

    std::string accountId;
    {
      std::lock_guard lock(mutex_);
      if (endpoint == "signup") {
        accountId = *header("X-UUID");
        if (accounts_.count(accountId)) return fail(409, "account exists");
        // The existence check and the insert share one lock, so two simultaneous sign-ups cannot
        // both create the same account.
        accounts_[accountId] = *header("X-PASSWORD");
      } else if (endpoint == "reg_user") {
        const auto info = nlohmann::json::parse(*header("X-REG-INFO"), nullptr, false);
        if (!info.is_object() || !info.contains("LoginName") || !info["LoginName"].is_string() ||
            !info.contains("Pwd") || !info["Pwd"].is_string())
          return fail(400, "bad X-REG-INFO");
        accountId = info["LoginName"].get<std::string>();
        if (accounts_.count(accountId)) return fail(409, "account exists");
        accounts_[accountId] = info["Pwd"].get<std::string>();
      } else if (sdkLogin) {
        const std::string uid = header("X-SDK-UID").value_or("");
        // Neither a token nor an earlier account: a new device account of its own, never one shared by all.
        if (uid.empty() && !header("X-SDK-TOKEN")) accountId = "sdk-device-" + std::to_string(++devices_);
        else accountId = "sdk-" + uid;
        // Emplace leaves an existing entry alone, so a returning channel user keeps the account:
        // uid "42" is "sdk-42" every time. The password is empty, as this login does not use one.
        accounts_.emplace(accountId, "");
      } else {
        accountId = *header("X-UUID");
        auto it = accounts_.find(accountId);
        if (it == accounts_.end() || it->second != *header("X-PASSWORD")) return fail(403, "unknown account");
        if (*header("X-SDK-UID") != accountId) return fail(400, "X-SDK-UID differs from X-UUID");
      }
      res.set_header("X-AUTH-VERSION", authVersion_);
      if (endpoint == "login") {
        lastToken_ = "tok-" + std::to_string(++tokens_);
        // The token is issued and remembered even when its header is held back, so LastToken still
        // reports it.
        if (!injection.withoutToken) res.set_header("X-TOKEN", lastToken_);
        // A channel login does not know its account yet, so the id is returned to it.
        if (sdkLogin) res.set_header("X-UUID", accountId);
      }
    }
    if (injection.err) res.set_header("X-ERR", *injection.err);
    // Failed checks have returned before this point, so an injected code or error header applies
    // only to requests that would have succeeded. The delay, in contrast, applies to all.
    res.status = injection.httpCode.value_or(200);
    res.set_content("", "text/plain");
  };
  for (const char* path : {"/signup", "/login", "/reg_user"}) http_.server().Post(path, handler);
}

}  // namespace api_peer
