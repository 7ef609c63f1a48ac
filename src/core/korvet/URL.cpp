#include "core/korvet/URL.h"

namespace Korvet::Network {

URL URL::Create(std::string scheme, std::string host, std::string port, std::string path,
                const std::vector<std::string>* paramList) {
  URL url;
  url.Scheme = std::move(scheme);
  url.Host = std::move(host);
  url.Port = std::move(port);
  url.Path = std::move(path);
  if (paramList) url.ParameterList = *paramList;
  return url;
}

void URL::AddParameter(std::string param) { ParameterList.push_back(std::move(param)); }

std::string URL::CreateString() const {
  std::string out = Scheme + "://" + Host;
  if (!Port.empty()) out += ":" + Port;
  if (!Path.empty()) out += "/" + Path;
  for (const std::string& segment : ParameterList)
    if (!segment.empty()) out += "/" + Escape(segment);
  return out;
}

std::string URL::Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace Korvet::Network
