/*
 * Turns bytes into hex text and back, with HexDigit classifying each character for the reader.
 */
#include "core/korvet/HarwickConvert.h"

namespace Harwick {

namespace {

// The -1 lets the caller test for a bad character by sign, since real digits give 0 to 15.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Convert::BytesToHexString(std::span<const uint8_t> bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    text.push_back(kHex[b >> 4]);
    text.push_back(kHex[b & 0x0F]);
  }
  return text;
}

std::vector<uint8_t> Convert::HexStringToBytes(std::string_view str) {
  std::vector<uint8_t> bytes;
  bytes.reserve(str.size() / 2);
  // Testing i + 1 avoids the unsigned wrap of size() - 1 on empty text; "0aF" yields the single
  // byte 0x0a.
  for (size_t i = 0; i + 1 < str.size(); i += 2) {
    const int hi = HexDigit(str[i]);
    const int lo = HexDigit(str[i + 1]);
    if (hi < 0 || lo < 0)
      throw FormatError("HexStringToBytes: the characters at " + std::to_string(i) + " are not a hex pair");
    bytes.push_back(static_cast<uint8_t>(hi << 4 | lo));
  }
  return bytes;
}

}  // namespace Harwick
