// The deployment file a run is started with: the check either refuses it with a reason or accepts a JSON
// object whose four bases (and the optional ones) are https, or plain http to a host that is this machine
// by a parse of its own here: no user information before the host, 127.x.x.x, localhost or [::1].

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "DeploymentFile.h"

namespace {

[[noreturn]] void DeploymentFuzzFail(const char* what, const std::string& url) {
  std::fprintf(stderr, "deployment_file: %s: %s\n", what, url.c_str());
  std::abort();
}

// The host curl would reach for a plain http URL, by the URL grammar.
std::string PlainHost(const std::string& url) {
  std::string authority = url.substr(7);
  authority = authority.substr(0, authority.find_first_of("/?#\\"));
  if (const size_t at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
  if (!authority.empty() && authority.front() == '[') return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

void CheckBase(const std::string& url) {
  if (url.rfind("https://", 0) == 0) return;
  if (url.rfind("http://", 0) != 0) DeploymentFuzzFail("accepted a base of another scheme", url);
  if (url.substr(7).find('@') < url.substr(7).find_first_of("/?#\\"))
    DeploymentFuzzFail("accepted user information", url);
  const std::string host = PlainHost(url);
  if (host == "localhost" || host == "[::1]") return;
  unsigned a = 0, b = 0, c = 0, d = 0;
  char tail = 0;
  if (std::sscanf(host.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) != 4 || a != 127 || b > 255 || c > 255 ||
      d > 255)
    DeploymentFuzzFail("accepted a plain http host that is not this machine", url);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string why;
  if (!app::CheckDeploymentText(text, &why)) {
    if (why.empty()) DeploymentFuzzFail("refused without a reason", "");
    return 0;
  }
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) DeploymentFuzzFail("accepted what is not one JSON object", "");
  for (const char* key : {"GameUrl", "PublicUrl", "OBTQuestionnaireUrl", "DownloadHostUrl", "TwitterUrl",
                          "AnnouncementUrl", "HarwickIdUrl"}) {
    if (!doc.contains(key)) continue;
    if (!doc[key].is_string()) DeploymentFuzzFail("accepted a base that is not a string", key);
    CheckBase(doc[key].get<std::string>());
  }
  return 0;
}
