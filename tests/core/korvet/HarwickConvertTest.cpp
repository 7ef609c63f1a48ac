/*
 * Checks both directions of the hex conversion: bytes become two lower-case digits each, and text
 * is read back in pairs. Decoding takes either letter case and drops a lone last digit, while a
 * pair with a non-hex character throws FormatError. The last test joins both directions over the
 * 256 byte values.
 */
#include "core/korvet/HarwickConvert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Harwick::Convert;

TEST(HarwickConvert, BytesToLowerCaseHex) {
  EXPECT_EQ(Convert::BytesToHexString(std::vector<uint8_t>{0x00, 0xAB, 0x0F}), "00ab0f");
  EXPECT_EQ(Convert::BytesToHexString(std::vector<uint8_t>{}), "");
  EXPECT_EQ(Convert::BytesToHexString(std::vector<uint8_t>{0xFF, 0x10}), "ff10");
}

TEST(HarwickConvert, HexToBytes) {
  struct Case {
    const char* text;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"ABC", {0xAB}},        // the odd last character is ignored
      {"00ab0f", {0x00, 0xAB, 0x0F}},
      {"fF", {0xFF}},
      {"", {}},
      {"7", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Convert::HexStringToBytes(c.text), c.bytes) << c.text;
}

TEST(HarwickConvert, NonHexPairIsAFormatError) {
  // Signs and blanks are listed because number parsers such as strtol accept them and would read
  // "+1" or " 1" as 1.
  for (const char* text : {"zz", "0g", "ab zz", "+1", " 1", "ab-1"})
    EXPECT_THROW(Convert::HexStringToBytes(text), Convert::FormatError) << text;
}

TEST(HarwickConvert, RoundTripsEveryByte) {
  std::vector<uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  EXPECT_EQ(Convert::HexStringToBytes(Convert::BytesToHexString(all)), all);
}

}  // namespace
