#pragma once
// An address built from its parts; the extra path segments are percent-encoded when the text is made.

#include <string>
#include <string_view>
#include <vector>

namespace Korvet::Network {

class URL {
 public:
  // Keeps the four texts and a copy of `paramList` (none when null).
  static URL Create(std::string scheme, std::string host, std::string port, std::string path,
                    const std::vector<std::string>* paramList = nullptr);
  void AddParameter(std::string param);
  // scheme://host[:port][/path][/segment...]; empty port, path and segments leave no trace.
  std::string CreateString() const;

  // RFC 3986 percent-encoding of every byte but the unreserved characters (A-Z a-z 0-9 - . _ ~), so a
  // value cannot add fields or path levels (plat::web::PercentEncode, the client's one encoding of URL values).
  static std::string Escape(std::string_view text);

  std::string Scheme;
  std::string Host;
  std::string Port;
  std::string Path;
  std::vector<std::string> ParameterList;
};

}  // namespace Korvet::Network
