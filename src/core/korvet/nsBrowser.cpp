#include "core/korvet/nsBrowser.h"

#include "core/korvet/Format.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Log.h"
#include "platform/services/device/Device.h"

namespace Korvet {

bool nsBrowser::ValidateURL(const std::string& url) {
  // Plain http only to a loopback host, as every other connection of the client.
  return (url.starts_with("http://") || url.starts_with("https://")) && plat::device::Browser::IsAllowed(url);
}

bool nsBrowser::ValidateParam(const std::string& param) {
  for (size_t i = 0; i < param.size(); ++i) {
    const auto b = static_cast<unsigned char>(param[i]);
    if (b <= 0x20 || b == 0x7F || b == '#') return false;
    // C1 control characters (U+0080 to U+009F) in UTF-8.
    if (b == 0xC2 && i + 1 < param.size()) {
      const auto n = static_cast<unsigned char>(param[i + 1]);
      if (n >= 0x80 && n <= 0x9F) return false;
    }
  }
  return true;
}

bool nsBrowser::Open(const std::string& url) {
  if (!ValidateURL(url)) {
    eng::Log::Write(eng::LogType::Error, "URLの指定が正しくありません: " + eng::Printable(url));
    return false;
  }
  return plat::device::Browser::Open(url);
}

bool nsBrowser::OpenWithGetParam(const std::string& url, const std::string& param) {
  // The parameter may carry ids of the player, so only its length goes to the log.
  const std::string paramText = Format("({0} bytes)", static_cast<int64_t>(param.size()));
  if (!ValidateURL(url)) {
    eng::Log::Write(eng::LogType::Error, "URLの指定が正しくありません: " + eng::Printable(url) + " param: " + paramText);
    return false;
  }
  if (!ValidateParam(param)) {
    eng::Log::Write(eng::LogType::Error, "[nsBrowser::OpenWithGetParam] The parameter was refused: " + paramText);
    return false;
  }
  return plat::device::Browser::Open(url + "?" + param);
}

void nsBrowserMediator::OnLinkSelection(const std::string& linkID, const std::string& /*linkText*/,
                                        int32_t /*linkIndex*/) {
  nsBrowser::Open(linkID);
}

}  // namespace Korvet
