#pragma once
// Bytes as lower-case hex text and back (digests, cipher texts).

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Harwick {

class Convert {
 public:
  // The text is not hex.
  class FormatError : public std::invalid_argument {
   public:
    using std::invalid_argument::invalid_argument;
  };

  // Two lower-case digits per byte, nothing between.
  static std::string BytesToHexString(std::span<const uint8_t> bytes);
  // One byte per pair of digits (either case); a trailing odd character is ignored. A pair that is not
  // hex throws FormatError.
  static std::vector<uint8_t> HexStringToBytes(std::string_view str);
};

}  // namespace Harwick
