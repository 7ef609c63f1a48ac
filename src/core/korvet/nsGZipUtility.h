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
  // The decompressed UTF-8 text; a leading byte-order mark is dropped. Throws Error on corrupt input and on
  // a stream that inflates past maxBytes.
  static std::string DeComporessGZIP(std::span<const uint8_t> bytes, size_t maxBytes);

  // The one inflate loop of every gzip reader: `out` (cleared first) gets the inflated bytes of one member
  // or several back to back. Error for corrupt or cut input, and as soon as the output passes maxBytes. The
  // buffer grows with what was really inflated (the trailer's size claim is not used), and its capacity
  // never passes maxBytes + 1.
  static void Inflate(std::span<const uint8_t> bytes, size_t maxBytes, std::vector<uint8_t>& out);
  static void Inflate(std::span<const uint8_t> bytes, size_t maxBytes, std::string& out);
};

}  // namespace Korvet
