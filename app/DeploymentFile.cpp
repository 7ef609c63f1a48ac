#include "DeploymentFile.h"

#include <fstream>
#include <sstream>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "assets/download/DownloadAssetsSettings.h"
#include "core/app/DeploymentSettings.h"
#include "data/master/MasterDataSetDownloader.h"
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
  // Download servers on this machine over plain http: the asset URL that the API server names may be one too.
  if (doc["DownloadHostUrl"].get<std::string>().rfind("http://", 0) == 0)
    Vantor::DownloadAssetsSettings::allowPlainLoopback = true;

  eng::FileReader reader;
  reader.suffix = ".json";
  reader.accepts = [](const eng::AssetWant& want) {
    return want.type == typeid(eng::Settings<Vantor::DeploymentSettings>) ||
           want.type == typeid(eng::Settings<Vantor::MasterDataDownloadSettings>);
  };
  const std::string name = file.string();
  reader.read = [text, name](eng::ResourceStore&, const std::string& assetPath, const std::filesystem::path&,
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
  return true;
}

}  // namespace app
