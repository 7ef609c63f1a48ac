#include "DemoWorld.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "CollectionWorld.h"
#include "SocialWorld.h"
#include "StoryWorld.h"

namespace launcher {

namespace {

std::string Header(const api_peer::LoggedRequest& r, const char* name) {
  auto it = r.headers.find(name);
  return it == r.headers.end() ? std::string() : it->second;
}

std::string Text(const nlohmann::json& doc, const char* key) {
  return doc.is_object() && doc.contains(key) && doc[key].is_string() ? doc[key].get<std::string>() : std::string();
}

// The "params" form field of an RPC call.
std::string ParamsOf(const api_peer::LoggedRequest& request) {
  for (const auto& [name, value] : request.form)
    if (name == "params") return value;
  return {};
}

// The row of `list` (an array from now on) whose `key` is `value`; `made` appended when there is none.
nlohmann::json& ListRow(nlohmann::json& list, const char* key, int64_t value, nlohmann::json made) {
  if (!list.is_array()) list = nlohmann::json::array();
  for (nlohmann::json& row : list)
    if (row.is_object() && row.contains(key) && row[key] == value) return row;
  list.push_back(std::move(made));
  return list.back();
}

// Player ids of the worlds made from the template: far from the returning player's.
constexpr int64_t kMadePlayerIds = 700000;

}  // namespace

DemoWorld::DemoWorld(DemoWorld&& other) noexcept {
  std::lock_guard lock(other.mutex_);
  accounts_ = std::move(other.accounts_);
  loaded_ = std::move(other.loaded_);
  social_ = std::move(other.social_);
  socialLoaded_ = std::move(other.socialLoaded_);
  socialTemplate_ = std::move(other.socialTemplate_);
  refuseDeckNames_ = other.refuseDeckNames_;
  spinDraw_ = std::move(other.spinDraw_);
  tutorialDraw_ = std::move(other.tutorialDraw_);
  tutorialRedraw_ = std::move(other.tutorialRedraw_);
  tutorialDrawn_ = std::move(other.tutorialDrawn_);
  failTutorialSteps_ = std::move(other.failTutorialSteps_);
  template_ = std::move(other.template_);
  masterCards_ = std::move(other.masterCards_);
  gachaOptions_ = std::move(other.gachaOptions_);
  master_ = std::move(other.master_);
  sessions_ = std::move(other.sessions_);
  made_ = other.made_;
  fixtures_ = std::move(other.fixtures_);
  playerIds_ = std::move(other.playerIds_);
  moved_ = std::move(other.moved_);
}

DemoWorld DemoWorld::Load(const std::string& file, const std::string& fixturesFile) {
  const auto read = [](const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + name);
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) throw std::runtime_error(name + " is not JSON");
    return doc;
  };
  return FromJson(read(file), read(fixturesFile));
}

std::string DemoWorld::MinorIdNumber(std::time_t now) {
  std::tm date{};
  gmtime_r(&now, &date);
  char digits[32];
  std::snprintf(digits, sizeof digits, "110101%04d%02d%02d999", date.tm_year + 1900 - 16, date.tm_mon + 1, date.tm_mday);
  static constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  int sum = 0;
  for (int i = 0; i < 17; ++i) sum += (digits[i] - '0') * kWeights[i];
  return std::string(digits) + "10x98765432"[sum % 11];
}

DemoWorld DemoWorld::FromJson(const nlohmann::json& doc, const nlohmann::json& fixtures) {
  DemoWorld world;
  for (const char* key : {"takeOverId", "takeOverPassword", "harwickEmail", "harwickPassword", "harwickIdToken"})
    if (Text(fixtures, key).empty()) throw std::runtime_error(std::string("the demo fixtures have no string ") + key);
  world.fixtures_ = fixtures;
  const auto need = [&](const nlohmann::json& j, const char* key, bool object) -> const nlohmann::json& {
    if (!j.is_object() || !j.contains(key) || (object ? !j[key].is_object() : !j[key].is_string()))
      throw std::runtime_error(std::string("the demo players have no ") + (object ? "object " : "string ") + key);
    return j[key];
  };
  const auto& returning = need(doc, "returning", true);
  const std::string token = need(returning, "channelToken", false).get<std::string>();
  world.accounts_[token] = need(returning, "playerDataSet", true);
  const auto& player = world.accounts_[token].value("t_player", nlohmann::json());
  if (!player.is_object() || !player.contains("id") || !player["id"].is_number_integer())
    throw std::runtime_error("the demo's returning player has no t_player id");
  world.playerIds_[token] = player["id"].get<int64_t>();
  world.loaded_ = world.accounts_;
  const auto socialOf = [](const nlohmann::json& player) {
    if (!player.contains("social")) return nlohmann::json::object();
    if (!player["social"].is_object()) throw std::runtime_error("the demo players' social state is not an object");
    return player["social"];
  };
  world.social_[token] = socialOf(returning);
  world.socialLoaded_ = world.social_;
  const auto& newPlayer = need(doc, "newPlayerTemplate", true);
  world.template_ = need(newPlayer, "playerDataSet", true);
  world.socialTemplate_ = socialOf(newPlayer);
  return world;
}

void DemoWorld::LoadMasterCards(const std::string& masterFile) {
  std::ifstream in(masterFile, std::ios::binary);
  const auto doc = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  const auto listOf = [&doc](const char* name) {
    return doc.is_object() && doc.contains(name) && doc[name].is_array() ? doc[name] : nlohmann::json::array();
  };
  std::lock_guard lock(mutex_);
  master_ = doc.is_object() ? doc : nlohmann::json::object();
  masterCards_ = listOf("m_card_list");
  gachaOptions_ = listOf("m_gacha_consumption_list");
}

std::optional<api_peer::Resolved> DemoWorld::AnswerCard(const api_peer::LoggedRequest& request,
                                                        const std::string& sdkToken, const nlohmann::json& serverConst) {
  const std::string params = ParamsOf(request);
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(sdkToken);
  // A card call before any login of the account has no collection to act on.
  if (it == accounts_.end()) return api_peer::Resolved::Status(api_peer::CollectionWorld::kRefused);
  api_peer::CollectionWorld collection(it->second, masterCards_, serverConst, gachaOptions_);
  collection.spinDraw = spinDraw_;
  collection.shop.oneTimeOpening = oneTimeOpening_;
  collection.tutorialDraw = tutorialDraw_;
  collection.tutorialRedraw = tutorialRedraw_;
  if (auto drawn = tutorialDrawn_.find(sdkToken); drawn != tutorialDrawn_.end()) collection.tutorialDrawn = drawn->second;
  if (auto id = playerIds_.find(sdkToken); id != playerIds_.end()) collection.playerId = id->second;
  if (request.method == "player/tutorial") {
    const auto parsed = nlohmann::json::parse(params, nullptr, false);
    const int64_t step = parsed.is_object() && parsed.contains("step") && parsed["step"].is_number_integer()
                             ? parsed["step"].get<int64_t>()
                             : -1;
    if (auto fail = failTutorialSteps_.find(step); fail != failTutorialSteps_.end() && fail->second.second > 0) {
      --fail->second.second;
      collection.FailTutorialStep(step, fail->second.first);
    }
  }
  if (refuseDeckNames_ && (request.method == "deck/add" || request.method == "deck/edit")) {
    const auto parsed = nlohmann::json::parse(params, nullptr, false);
    const std::string name = Text(parsed, "name");
    // The name itself is the NG word.
    collection.SetNgWords({name});
  }
  auto answer = collection.Answer(request.method, params);
  it->second = collection.PlayerDataSet();
  tutorialDrawn_[sdkToken] = collection.tutorialDrawn;
  return answer;
}

void DemoWorld::SetTutorialDraws(std::string first, std::string redraw) {
  std::lock_guard lock(mutex_);
  tutorialDraw_ = std::move(first);
  tutorialRedraw_ = std::move(redraw);
}

void DemoWorld::FailTutorialStep(int64_t step, std::string status, int times) {
  std::lock_guard lock(mutex_);
  failTutorialSteps_[step] = {std::move(status), times};
}

void DemoWorld::StartTutorialAt(const std::string& account, int64_t step, const std::string& name,
                                api_peer::ApiPeer& api) {
  const int64_t id = Ensure(account, &api);
  std::lock_guard lock(mutex_);
  nlohmann::json& set = accounts_[account];
  set = template_;
  set["t_tutorial"] = {{"t", id}, {"s", step}, {"n", name}, {"c", 1700000000}};
  tutorialDrawn_.erase(account);
}

void DemoWorld::ResetCollections() {
  std::lock_guard lock(mutex_);
  for (const auto& [account, set] : loaded_) accounts_[account] = set;
  for (const auto& [account, social] : socialLoaded_) social_[account] = social;
}

void DemoWorld::SetSpinDraw(std::string name) {
  std::lock_guard lock(mutex_);
  spinDraw_ = std::move(name);
}

void DemoWorld::SetOneTimeOpening(std::vector<int64_t> offers) {
  std::lock_guard lock(mutex_);
  oneTimeOpening_ = std::move(offers);
}

void DemoWorld::RefuseDeckNames(bool refuse) {
  std::lock_guard lock(mutex_);
  refuseDeckNames_ = refuse;
}

std::optional<api_peer::Resolved> DemoWorld::AnswerStory(const api_peer::LoggedRequest& request,
                                                         const std::string& account) {
  const std::string params = ParamsOf(request);
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(account);
  if (it == accounts_.end()) return api_peer::Resolved::Status(api_peer::CollectionWorld::kRefused);
  return api_peer::StoryWorld(it->second, master_).Answer(request.method, params);
}

std::optional<api_peer::Resolved> DemoWorld::AnswerSocial(const api_peer::LoggedRequest& request,
                                                          const std::string& account, const nlohmann::json& serverConst) {
  const std::string params = ParamsOf(request);
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(account);
  if (it == accounts_.end()) return api_peer::Resolved::Status(api_peer::CollectionWorld::kRefused);
  api_peer::SocialWorld social(it->second, social_[account], master_, serverConst);
  // The home badge batch: the counts under the batch's element ids, the other elements left to the peer.
  nlohmann::json batch = nlohmann::json::object();
  for (const auto& [name, value] : request.form) {
    if (name != "_json[]") continue;
    const auto element = nlohmann::json::parse(value, nullptr, false);
    const std::string method = Text(element, "method"), id = Text(element, "id");
    if (!id.empty() && api_peer::SocialWorld::IsBadge(method)) batch[id] = social.Badge(method);
  }
  if (!batch.empty()) return api_peer::Resolved(std::move(batch));
  return social.Answer(request.method, params);
}

void DemoWorld::SetStoryProgress(int32_t worldId, int32_t areas, int32_t stages) {
  std::lock_guard lock(mutex_);
  for (auto& [account, id] : playerIds_) {
    if (id >= kMadePlayerIds) continue;
    nlohmann::json& list = accounts_[account]["t_story_progress_list"];
    const int64_t next = list.is_array() ? static_cast<int64_t>(list.size()) + 1 : 1;
    nlohmann::json& row = ListRow(list, "w", worldId, {{"i", next}, {"w", worldId}});
    row["a"] = areas;
    row["s"] = stages;
  }
}

void DemoWorld::SetItemCount(int64_t itemId, int64_t num) {
  std::lock_guard lock(mutex_);
  for (auto& [account, id] : playerIds_) {
    if (id >= kMadePlayerIds) continue;
    ListRow(accounts_[account]["t_item_list"], "m", itemId, {{"m", itemId}})["n"] = num;
  }
}

nlohmann::json DemoWorld::PlayerDataSet(const std::string& sdkToken) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(sdkToken);
  return it == accounts_.end() ? nlohmann::json() : it->second;
}

api_peer::TakeOverAccount DemoWorld::RowOf(const std::string& account, int64_t playerId) const {
  api_peer::TakeOverAccount row;
  row.playerId = playerId;
  const auto& set = accounts_.at(account);
  if (set.contains("t_player") && set["t_player"].is_object()) {
    row.displayId = set["t_player"].value("display_id", int64_t{0});
    row.name = set["t_player"].value("name", std::string());
  }
  if (playerId < kMadePlayerIds) {
    row.takeOverId = Text(fixtures_, "takeOverId");
    row.takeOverPw = Text(fixtures_, "takeOverPassword");
  } else {
    // A pair of its own, so that no other world's pair names it.
    row.takeOverId = std::to_string(9100000000LL + playerId);
    row.takeOverPw = "nw" + std::to_string(playerId % 10000);
  }
  return row;
}

int64_t DemoWorld::Ensure(const std::string& account, api_peer::ApiPeer* api) {
  std::lock_guard lock(mutex_);
  if (auto it = playerIds_.find(account); it != playerIds_.end()) return it->second;
  // A channel account or device login the demo does not know: the first call signs it up as a new player.
  accounts_.emplace(account, template_);
  social_.emplace(account, socialTemplate_);
  const int64_t id = kMadePlayerIds + static_cast<int64_t>(++made_);
  playerIds_[account] = id;
  if (api) api->AddTakeOverAccount(RowOf(account, id));
  return id;
}

void DemoWorld::Attach(api_peer::ApiPeer& api) {
  {
    std::lock_guard lock(mutex_);
    for (const auto& [account, id] : playerIds_) api.AddTakeOverAccount(RowOf(account, id));
  }
  api.AddHarwickIdUser(Text(fixtures_, "harwickEmail"), Text(fixtures_, "harwickPassword"),
                       Text(fixtures_, "harwickIdToken"));
  api.SetResolver([this, &api](const api_peer::LoggedRequest& request) -> std::optional<api_peer::Resolved> {
    static const std::set<std::string> kWorldMethods = {"player/login", "player/add", "player/data_set",
                                                        "player/get_by_uid", "player/get_association"};
    const bool card = api_peer::CollectionWorld::Handles(request.method);
    const bool story = api_peer::StoryWorld::Handles(request.method);
    const bool social = api_peer::SocialWorld::Handles(request.method);
    if (!card && !story && !social && !kWorldMethods.count(request.method)) return std::nullopt;
    const std::string account = AccountOf(request, api.Requests(), api.TakeOverAccounts());
    if (account.empty()) return std::nullopt;
    if (story) return AnswerStory(request, account);
    if (social) return AnswerSocial(request, account, api.titleLoginState().serverConst);
    if (card) return AnswerCard(request, account, api.titleLoginState().serverConst);
    // The world's row is played by this session's device login from now on.
    const int64_t id = Ensure(account, &api);
    api.BindTakeOverLogin(id, Header(request, "x-uuid"), Header(request, "x-password"), Header(request, "x-token"));
    auto answer = Answer(request.method, account, api.titleLoginState().serverConst, api.TakeOverAccounts());
    if (!answer) return std::nullopt;
    return api_peer::Resolved(std::move(*answer));
  });
}

std::string DemoWorld::AccountOf(const api_peer::LoggedRequest& request, const std::vector<api_peer::LoggedRequest>& log,
                                 const std::vector<api_peer::TakeOverAccount>& table) {
  const std::string uuid = Header(request, "x-uuid");
  const std::string session = Header(request, "x-token");
  std::lock_guard lock(mutex_);
  const auto worldOf = [&](int64_t playerId) {
    for (const auto& [account, id] : playerIds_)
      if (id == playerId) return account;
    return std::string();
  };
  // The login the session came from: its channel token, or the account id of a plain login.
  std::string login;
  std::string device;  // the device account a channel login named by its stored uid
  if (auto it = sessions_.find(session); !session.empty() && it != sessions_.end()) {
    login = it->second.first;
    device = it->second.second;
  } else {
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
      if (it->path != "/login") continue;
      login = Header(*it, "x-sdk-token");
      if (login.empty() && !Header(*it, "x-uuid").empty()) login = "uuid:" + Header(*it, "x-uuid");
      if (!Header(*it, "x-sdk-uid").empty()) device = "uuid:" + Header(*it, "x-sdk-uid");
      break;
    }
    // A channel login before the channel's own (no token): the device account the peer gave it is the world.
    if (login.empty() && !uuid.empty()) login = "uuid:" + uuid;
    if (!session.empty() && !login.empty()) sessions_[session] = {login, device};
  }
  // The row this very session plays (a take-over moves it to another world); a channel account follows it.
  if (!uuid.empty() && !session.empty()) {
    for (const api_peer::TakeOverAccount& row : table) {
      if (row.uuid != uuid || row.token != session) continue;
      std::string account = worldOf(row.playerId);
      if (account.empty()) break;
      if (!login.empty() && login != account) moved_[login] = account;
      return account;
    }
  }
  // A later login of the same device account plays the world it was moved to, also when the channel's token
  // now names another world.
  if (auto it = moved_.find(login); it != moved_.end()) return it->second;
  if (auto it = moved_.find(device); !device.empty() && it != moved_.end()) return it->second;
  // A take-over moved another world onto this device account and its session made no call after it: the
  // device's next login plays that world.
  if (!device.empty()) {
    const std::string deviceUuid = device.substr(std::string("uuid:").size());
    for (const api_peer::TakeOverAccount& row : table) {
      if (row.uuid != deviceUuid) continue;
      const std::string account = worldOf(row.playerId);
      if (account.empty() || account == device || account == login) continue;
      moved_[login] = account;
      return account;
    }
  }
  return login;
}

std::optional<nlohmann::json> DemoWorld::Answer(const std::string& method, const std::string& account,
                                                const nlohmann::json& serverConst,
                                                const std::vector<api_peer::TakeOverAccount>& table) {
  const int64_t id = Ensure(account, nullptr);
  nlohmann::json set;
  {
    std::lock_guard lock(mutex_);
    set = accounts_.at(account);
  }
  if (method == "player/data_set") return set;
  if (method == "player/get_by_uid") {
    if (!set.contains("t_player") || !set["t_player"].is_object()) return nlohmann::json(nullptr);
    const auto& p = set["t_player"];
    return nlohmann::json{{"player_info",
                           {{"player_id", p.value("id", int64_t{0})}, {"display_id", p.value("display_id", int64_t{0})},
                            {"name", p.value("name", std::string())}, {"m_icon_id", p.value("m_icon_id", 0)},
                            {"m_title_id", p.value("m_title_id", 0)}, {"m_rank_id", p.value("m_rank_id", 0)},
                            {"rating_point", p.value("rating_point", 0)}, {"player_point", p.value("player_point", 0)},
                            {"logined_at_unix", p.value("created_at_unix", int64_t{0})}}}};
  }
  if (method == "player/get_association") {
    const api_peer::TakeOverAccount* row = nullptr;
    for (const auto& r : table)
      if (r.playerId == id) row = &r;
    nlohmann::json updated = {
        {"association_status", {{"c", row && row->harwickIdAssociated}, {"l", row && row->lineAssociated}}}};
    if (row) updated["take_over_info"] = {{"i", row->takeOverId}, {"p", row->takeOverPw}};
    return nlohmann::json{{"updated", updated}, {"deleted", nullptr}, {"updated_missions", nlohmann::json::array()}};
  }
  nlohmann::json result = {{"server_const", serverConst}};
  if (method == "player/login") result["reversion"] = nullptr;
  result["updated"] = std::move(set);
  result["deleted"] = nullptr;
  result["updated_missions"] = nlohmann::json::array();
  return result;
}

size_t DemoWorld::AccountsMade() const {
  std::lock_guard lock(mutex_);
  return made_;
}

std::string DemoWorld::Redact(std::string text) {
  for (const char* name : {"X-TOKEN", "X-PASSWORD", "X-SDK-TOKEN", "X-UUID", "X-TAKEOVER-ID", "X-TAKEOVER-PASSWORD",
                           "X-HARWICK-ID-TOKEN", "x-token", "x-password", "x-sdk-token", "x-uuid", "x-takeover-id",
                           "x-takeover-password", "x-harwick-id-token"}) {
    const std::string key = name;
    size_t at = 0;
    while ((at = text.find(key, at)) != std::string::npos) {
      size_t value = at + key.size();
      while (value < text.size() && (text[value] == ':' || text[value] == '=' || text[value] == ' ')) ++value;
      size_t end = value;
      while (end < text.size() && text[end] != '\n' && text[end] != ',' && text[end] != ';' && text[end] != ' ' &&
             text[end] != '&')
        ++end;
      if (end > value && text.compare(value, end - value, "<redacted>") != 0)
        text.replace(value, end - value, "<redacted>");
      at = value;
    }
  }
  return text;
}

}  // namespace launcher
