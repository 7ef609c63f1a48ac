#pragma once
// Text to gzip bytes (RFC 1952) and back.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Korvet {

class nsGZipUtility {
 public:
  // The gzip stream's failure: corrupt or truncated data.
  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // True when the bytes start with 0x1F 0x8B.
  static bool isGZIP(std::span<const uint8_t> header);
  // The UTF-8 text (no byte-order mark is added) compressed at the default level.
  static std::vector<uint8_t> ComporessGZIP(std::string_view target);
  // The decompressed UTF-8 text; a leading byte-order mark is dropped. Throws Error on corrupt input.
  static std::string DeComporessGZIP(std::span<const uint8_t> bytes);
};

}  // namespace Korvet
