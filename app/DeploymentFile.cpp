#include "DeploymentFile.h"

#include <fstream>
#include <sstream>
#include <algorithm>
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

// https anywhere; plain http only to 127.x.x.x, ::1 and localhost.
bool AllowedBase(const std::string& url) {
  if (url.rfind("https://", 0) == 0) return true;
  if (url.rfind("http://", 0) != 0) return false;
  std::string host = url.substr(7, url.find('/', 7) == std::string::npos ? std::string::npos : url.find('/', 7) - 7);
  if (!host.empty() && host.front() == '[') {
    host = host.substr(1, host.find(']') == std::string::npos ? 0 : host.find(']') - 1);
  } else if (const size_t colon = host.find(':'); colon != std::string::npos) {
    host = host.substr(0, colon);
  }
  return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

}  // namespace

void AnswerSettings(eng::Engine& engine, std::vector<std::type_index> types, std::string text, std::string sourceName) {
  eng::FileReader reader;
  reader.suffix = ".json";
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
    const size_t slash = assetPath.rfind('/');
    return eng::LoadedAsset{want.fromJson(text, name, slash == std::string::npos ? assetPath : assetPath.substr(slash + 1)),
                            {}};
  };
  engine.Service<eng::ResourceStore>().AddFileReader(std::move(reader));
}

bool InstallSdkType(eng::Engine& engine, const std::string& name, std::string* error) {
  const auto& names = EngEnumNames(static_cast<Vantor::SDKType*>(nullptr));
  if (std::none_of(names.begin(), names.end(), [&](const auto& entry) { return name == entry.second; })) {
    if (error) *error = "no SDK type " + name;
    return false;
  }
  AnswerSettings(engine, {typeid(eng::Settings<Vantor::SDKSettings>)}, nlohmann::json{{"sdkType", name}}.dump(),
                 "--sdk");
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
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return fail("is not one JSON object");
  for (const char* key : {"GameUrl", "PublicUrl", "OBTQuestionnaireUrl", "DownloadHostUrl"}) {
    if (!doc.contains(key) || !doc[key].is_string()) return fail(std::string("has no string \"") + key + "\"");
    const std::string url = doc[key].get<std::string>();
    if (!AllowedBase(url)) return fail(std::string("\"") + key + "\" is neither https nor http on a loopback host");
  }
  for (const char* key : {"TwitterUrl", "AnnouncementUrl", "HarwickIdUrl"}) {
    if (!doc.contains(key)) continue;
    if (!doc[key].is_string()) return fail(std::string("\"") + key + "\" is not a string");
    if (!AllowedBase(doc[key].get<std::string>()))
      return fail(std::string("\"") + key + "\" is neither https nor http on a loopback host");
  }
  // Download servers on this machine over plain http: the asset URL that the API server names may be one too, and
  // so may a replay list's record file URLs.
  if (doc["DownloadHostUrl"].get<std::string>().rfind("http://", 0) == 0) {
    Vantor::DownloadAssetsSettings::allowPlainLoopback = true;
    Vantor::DownloadBattleRecord::allowPlainLoopback = true;
  }

  AnswerSettings(engine, {typeid(eng::Settings<Vantor::DeploymentSettings>),
                          typeid(eng::Settings<Vantor::MasterDataDownloadSettings>)},
                 text, file.string());
  return true;
}

}  // namespace app
