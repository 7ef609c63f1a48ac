#pragma once
// Read access to a finished web request. A response made without a request (a reply built in code) reads
// as empty: no error, code 0, no body, no headers.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/services/web/WebTypes.h"

namespace eng {
class Texture2D;
}
namespace plat::web {
class WebRequest;
}

namespace WWWKit {

class WWWClientResponse {
 public:
  WWWClientResponse() = default;
  explicit WWWClientResponse(std::shared_ptr<plat::web::WebRequest> www) : mWww(std::move(www)) {}

  const std::shared_ptr<plat::web::WebRequest>& WWW() const { return mWww; }

  std::string GetUrl() const;
  const plat::web::Bytes& GetResponseData() const;
  std::string GetResponseText() const;
  uint64_t GetResponseSize() const;
  // The decoded image of a texture download; null for other downloads or bytes that are no image.
  std::shared_ptr<eng::Texture2D> GetResponseTexture() const;

  // A network error (no HTTP response); an HTTP error code is not one.
  bool IsError() const;
  std::string GetError() const;
  // 0 when no response arrived.
  int64_t GetResponseCode() const;
  bool IsResponseCode(int code) const { return GetResponseCode() == code; }
  bool IsResponseCode(std::span<const int> codes) const;
  bool IsResponseCode(std::initializer_list<int> codes) const {
    return IsResponseCode(std::span<const int>(codes.begin(), codes.size()));
  }

  // Header names match in any case.
  bool IsResponseHeader(std::string_view key) const;
  // "" with a warning when absent.
  std::string GetResponseHeader(std::string_view key) const;

 private:
  std::shared_ptr<plat::web::WebRequest> mWww;
};

}  // namespace WWWKit
