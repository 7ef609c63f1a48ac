#include "DemoWorld.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "CollectionWorld.h"

namespace launcher {

namespace {

std::string Header(const api_peer::LoggedRequest& r, const char* name) {
  auto it = r.headers.find(name);
  return it == r.headers.end() ? std::string() : it->second;
}

}  // namespace

DemoWorld::DemoWorld(DemoWorld&& other) noexcept {
  std::lock_guard lock(other.mutex_);
  accounts_ = std::move(other.accounts_);
  template_ = std::move(other.template_);
  masterCards_ = std::move(other.masterCards_);
  gachaOptions_ = std::move(other.gachaOptions_);
  sessions_ = std::move(other.sessions_);
  made_ = other.made_;
}

DemoWorld DemoWorld::Load(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file);
  const auto doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) throw std::runtime_error(file + " is not JSON");
  return FromJson(doc);
}

DemoWorld DemoWorld::FromJson(const nlohmann::json& doc) {
  DemoWorld world;
  const auto need = [&](const nlohmann::json& j, const char* key, bool object) -> const nlohmann::json& {
    if (!j.is_object() || !j.contains(key) || (object ? !j[key].is_object() : !j[key].is_string()))
      throw std::runtime_error(std::string("the demo players have no ") + (object ? "object " : "string ") + key);
    return j[key];
  };
  const auto& returning = need(doc, "returning", true);
  world.accounts_[need(returning, "channelToken", false).get<std::string>()] = need(returning, "playerDataSet", true);
  world.template_ = need(need(doc, "newPlayerTemplate", true), "playerDataSet", true);
  return world;
}

void DemoWorld::LoadMasterCards(const std::string& masterFile) {
  std::ifstream in(masterFile, std::ios::binary);
  const auto doc = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  const auto listOf = [&doc](const char* name) {
    return doc.is_object() && doc.contains(name) && doc[name].is_array() ? doc[name] : nlohmann::json::array();
  };
  std::lock_guard lock(mutex_);
  masterCards_ = listOf("m_card_list");
  gachaOptions_ = listOf("m_gacha_consumption_list");
}

std::optional<api_peer::Resolved> DemoWorld::AnswerCard(const api_peer::LoggedRequest& request,
                                                        const std::string& sdkToken, const nlohmann::json& serverConst) {
  std::string params;
  for (const auto& [name, value] : request.form)
    if (name == "params") params = value;
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(sdkToken);
  // A card call before any login of the account has no collection to act on.
  if (it == accounts_.end()) return api_peer::Resolved::Status(api_peer::CollectionWorld::kRefused);
  api_peer::CollectionWorld collection(it->second, masterCards_, serverConst, gachaOptions_);
  auto answer = collection.Answer(request.method, params);
  it->second = collection.PlayerDataSet();
  return answer;
}

nlohmann::json DemoWorld::PlayerDataSet(const std::string& sdkToken) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(sdkToken);
  return it == accounts_.end() ? nlohmann::json() : it->second;
}

void DemoWorld::Attach(api_peer::ApiPeer& api) {
  api.SetResolver([this, &api](const api_peer::LoggedRequest& request) -> std::optional<api_peer::Resolved> {
    if (api_peer::CollectionWorld::Handles(request.method))
      return AnswerCard(request, SessionToken(request, api.Requests()), api.titleLoginState().serverConst);
    if (request.method != "player/login" && request.method != "player/add" && request.method != "player/data_set")
      return std::nullopt;
    const std::string token = SessionToken(request, api.Requests());
    auto answer = Answer(request.method, token, api.titleLoginState().serverConst);
    if (!answer) return std::nullopt;
    return api_peer::Resolved(std::move(*answer));
  });
}

std::string DemoWorld::SessionToken(const api_peer::LoggedRequest& request,
                                    const std::vector<api_peer::LoggedRequest>& log) {
  const std::string session = Header(request, "x-token");
  std::lock_guard lock(mutex_);
  if (!session.empty()) {
    if (auto it = sessions_.find(session); it != sessions_.end()) return it->second;
  }
  std::string channel;
  for (auto it = log.rbegin(); it != log.rend(); ++it) {
    if (it->path != "/login") continue;
    channel = Header(*it, "x-sdk-token");
    break;
  }
  if (!session.empty() && !channel.empty()) sessions_[session] = channel;
  return channel;
}

std::optional<nlohmann::json> DemoWorld::Answer(const std::string& method, const std::string& sdkToken,
                                                const nlohmann::json& serverConst) {
  nlohmann::json set;
  {
    std::lock_guard lock(mutex_);
    auto it = accounts_.find(sdkToken);
    if (it == accounts_.end()) {
      // A channel account the demo does not know: the first login signs it up as a new player.
      it = accounts_.emplace(sdkToken, template_).first;
      ++made_;
    }
    set = it->second;
  }
  if (method == "player/data_set") return set;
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
  for (const char* name : {"X-TOKEN", "X-PASSWORD", "X-SDK-TOKEN", "X-UUID", "x-token", "x-password", "x-sdk-token",
                           "x-uuid"}) {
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
