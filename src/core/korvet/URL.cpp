/*
 * Joins address parts into one text. Only the ParameterList segments are escaped; Scheme, Host,
 * Port and Path are written as given.
 */
#include "core/korvet/URL.h"

#include "platform/services/web/WebEncoding.h"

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
  // The slash is added here, so Path is kept without one: "api/v1" becomes "/api/v1".
  if (!Path.empty()) out += "/" + Path;
  // A segment "a b/c" becomes "/a%20b%2Fc", still one path level.
  for (const std::string& segment : ParameterList)
    if (!segment.empty()) out += "/" + Escape(segment);
  return out;
}

std::string URL::Escape(std::string_view text) { return plat::web::PercentEncode(text); }

}  // namespace Korvet::Network
