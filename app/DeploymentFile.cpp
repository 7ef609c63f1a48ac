/*
 * Puts JSON supplied for the run in place of built-in settings assets, and checks it before the
 * engine sees it. InstallDeploymentFile reads a file, passes its text through CheckDeploymentText,
 * which judges the URLs with AllowedBase, and hands the unchanged text to AnswerSettings.
 * InstallSdkType ends in the same step with a small document it builds itself. AnswerSettings
 * registers a reader that converts the text only when the resource store calls it, so bad values
 * have to be refused beforehand.
 */
#include "DeploymentFile.h"

#include <fstream>
#include <sstream>
#include <algorithm>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "assets/download/DownloadAssetsSettings.h"
#include "core/app/DeploymentSettings.h"
#include "data/master/MasterDataSetDownloader.h"
#include "features/entry/DownloadBattleRecord.h"
#include "features/sdk/SDKSettings.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"

namespace app {

namespace {

bool AllDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// 127.a.b.c with four decimal parts of at most 255.
bool LoopbackV4(std::string_view host) {
  int parts = 0;
  while (true) {
    const size_t dot = host.find('.');
    const std::string_view part = host.substr(0, dot);
    // The length test comes before std::stoi, so at most three digits are converted and it cannot
    // overflow. An empty part, as in "127..0.1" or after a trailing dot, fails AllDigits.
    if (!AllDigits(part) || part.size() > 3 || std::stoi(std::string(part)) > 255) return false;
    if (parts == 0 && part != "127") return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    host.remove_prefix(dot + 1);
  }
  // Short forms are refused: "127.1" gets through the loop with two parts and fails here.
  return parts == 4;
}

}  // namespace

bool AllowedBase(const std::string& url) {
  if (url.rfind("https://", 0) == 0) return true;
  if (url.rfind("http://", 0) != 0) return false;
  std::string_view authority(url);
  authority.remove_prefix(7);
  authority = authority.substr(0, authority.find_first_of("/?#\\"));
  // A name before '@' is user information: the host is what follows it.
  if (authority.find('@') != std::string_view::npos) return false;
  std::string_view host = authority, port;
  if (!host.empty() && host.front() == '[') {
    const size_t close = host.find(']');
    if (close == std::string_view::npos) return false;
    // For "[::1]:8080" close is 4, which gives the port ":8080" and the host "::1".
    port = host.substr(close + 1);
    host = host.substr(1, close - 1);
    if (!port.empty() && port.front() != ':') return false;
  } else if (const size_t colon = host.find(':'); colon != std::string_view::npos) {
    port = host.substr(colon);
    host = host.substr(0, colon);
  }
  // port still carries its colon here, so substr(1) is in range. A bare colon, as in "localhost:",
  // leaves no digits and is refused.
  if (!port.empty() && !AllDigits(port.substr(1))) return false;
  return host == "localhost" || host == "::1" || LoopbackV4(host);
}

void AnswerSettings(eng::Engine& engine, std::vector<std::type_index> types, std::string text, std::string sourceName) {
  eng::FileReader reader;
  reader.suffix = ".json";
  // Both lambdas own their captures, because the reader outlives this call's parameters.
  reader.accepts = [types](const eng::AssetWant& want) {
    return std::find(types.begin(), types.end(), std::type_index(want.type)) != types.end();
  };
  reader.read = [text = std::move(text), name = std::move(sourceName)](
                    eng::ResourceStore&, const std::string& assetPath, const std::filesystem::path&,
                    const eng::AssetWant& want, std::string* why) -> eng::LoadedAsset {
    if (!want.fromJson) {
      if (why) *why = "not a settings asset";
      return {};
    }
    // The converter gets the last path segment: "Settings/Deployment" gives "Deployment", and a
    // path without a slash is passed whole.
    const size_t slash = assetPath.rfind('/');
    return eng::LoadedAsset{want.fromJson(text, name, slash == std::string::npos ? assetPath : assetPath.substr(slash + 1)),
                            {}};
  };
  engine.Service<eng::ResourceStore>().AddFileReader(std::move(reader));
}

bool InstallSdkType(eng::Engine& engine, const std::string& name, std::string* error) {
  // The typed null pointer only selects the name table of the enum; no object stands behind it.
  const auto& names = EngEnumNames(static_cast<Vantor::SDKType*>(nullptr));
  if (std::none_of(names.begin(), names.end(), [&](const auto& entry) { return name == entry.second; })) {
    if (error) *error = "no SDK type " + name;
    return false;
  }
  AnswerSettings(engine, {typeid(eng::Settings<Vantor::SDKSettings>)}, nlohmann::json{{"sdkType", name}}.dump(),
                 "--sdk");
  return true;
}

bool CheckDeploymentText(const std::string& text, std::string* why) {
  auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    return false;
  };
  // With exceptions off, malformed text gives a discarded value, which is_object() refuses just as
  // it does an array.
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return fail("is not one JSON object");
  for (const char* key : {"GameUrl", "PublicUrl", "OBTQuestionnaireUrl", "DownloadHostUrl"}) {
    // contains() has to come first: operator[] on a const document must not be given a missing
    // key.
    if (!doc.contains(key) || !doc[key].is_string()) return fail(std::string("has no string \"") + key + "\"");
    const std::string url = doc[key].get<std::string>();
    if (!AllowedBase(url)) return fail(std::string("\"") + key + "\" is neither https nor http on a loopback host");
  }
  for (const char* key : {"TwitterUrl", "AnnouncementUrl", "HarwickIdUrl"}) {
    // An absent key is accepted, but one present with null is refused as not a string.
    if (!doc.contains(key)) continue;
    if (!doc[key].is_string()) return fail(std::string("\"") + key + "\" is not a string");
    if (!AllowedBase(doc[key].get<std::string>()))
      return fail(std::string("\"") + key + "\" is neither https nor http on a loopback host");
  }
  return true;
}

bool InstallDeploymentFile(eng::Engine& engine, const std::filesystem::path& file, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = file.string() + ": " + why;
    return false;
  };
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("cannot be read");
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  std::string why;
  // Nothing has been changed up to here, so a refused file leaves the flags and the resource store
  // as they were.
  if (!CheckDeploymentText(text, &why)) return fail(why);
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  // Download servers on this machine over plain http: the asset URL that the API server names may be one too, and
  // so may a replay list's record file URLs.
  if (doc["DownloadHostUrl"].get<std::string>().rfind("http://", 0) == 0) {
    // The check has passed, so an http base here is on a loopback host. An https base leaves both
    // flags untouched.
    Vantor::DownloadAssetsSettings::allowPlainLoopback = true;
    Vantor::DownloadBattleRecord::allowPlainLoopback = true;
  }

  AnswerSettings(engine, {typeid(eng::Settings<Vantor::DeploymentSettings>),
                          typeid(eng::Settings<Vantor::MasterDataDownloadSettings>)},
                 text, file.string());
  return true;
}

}  // namespace app
