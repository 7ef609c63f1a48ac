/*
 * Checks the AES wrapper Encrypt through its public calls: zero padding, block chaining, refusal
 * of wrong sizes, the text of new vectors, and a record's trip through packing, cipher and hex.
 * Where two instances talk, they share kKey but draw different vectors, so the reader must take
 * over the writer's with SetIV before the first block reads back correctly. Decode returns the
 * padding along with the data, so byte comparisons are made against padded text. The last test
 * checks the keys of the cipher objects that an HttpClient owns and the length prefix of
 * PackToAddSize.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/korvet/HarwickConvert.h"
#include "net/Encrypt.h"
#include "net/HttpClient.h"
#include "core/korvet/FieldTable.h"
#include "platform/testing/Host.h"
#include "platform/testing/LogCapture.h"

namespace WWWKit {
namespace {

std::vector<uint8_t> Hex(std::string_view text) { return Harwick::Convert::HexStringToBytes(text); }

// Byte i is i * 7 + 1 modulo 256: 1, 8, 15 and so on. The first zero byte comes at i = 73 (512
// modulo 256), so in the inputs used here, at most 48 bytes long, a zero at the end can be told
// from data.
std::vector<uint8_t> Counting(size_t n) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
  return bytes;
}

struct Sample {
  int32_t id = 0;
  std::optional<std::string> name;
  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<Sample>(Field("id", &Sample::id), Field("name", &Sample::name));
  }
};

// 32 characters, which gives a 256-bit AES key.
const std::string kKey = "01234567890123456789012345678901";

TEST(Encrypt, EncodePadsWithZerosToWholeBlocksAndDecodeKeepsThePadding) {
  // The output size is the input rounded up to a multiple of 16. A full block gains no extra one
  // (16 stays 16), 17 becomes 32, and empty input stays empty.
  const struct {
    size_t in, out;
  } cases[] = {{0, 0}, {1, 16}, {15, 16}, {16, 16}, {17, 32}, {32, 32}, {33, 48}};
  Encrypt cipher;
  cipher.SetAesKey(kKey);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    const std::vector<uint8_t> plain = Counting(c.in);
    const std::vector<uint8_t> sealed = cipher.Encode(plain);
    ASSERT_EQ(sealed.size(), c.out);
    // The plain length is not stored, so Decode cannot drop the padding: one byte in comes back as
    // that byte and 15 zeros.
    std::vector<uint8_t> expected = plain;
    expected.resize(c.out, 0);
    EXPECT_EQ(cipher.Decode(sealed), expected);
    EXPECT_EQ(cipher.ToEncrypt(plain), sealed);  // same key and vector, same text
  }
}

TEST(Encrypt, MatchesTheStandardAes256CbcVector) {
  Encrypt cipher;
  cipher.SetAesKey(Hex("603e01f07fb708a8cd9928c3910cfcdb4f14896a908d0f7920f142acd9071d5f"));
  cipher.SetIV(Hex("000102030405060708090a0b0c0d0e0f"));
  // Two blocks of text, so that the second one also checks the chaining on the first cipher block.
  const auto plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  EXPECT_EQ(Harwick::Convert::BytesToHexString(cipher.Encode(plain)),
            "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
  EXPECT_EQ(cipher.Decode(Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d")), plain);
  // A short last block is zero-padded, not PKCS-padded.
  const auto shortPlain = Hex("6bc1bee22e409f96e93d7e11739317");
  // 15 bytes and the same 15 bytes with a zero appended must give one and the same cipher block.
  auto padded = shortPlain;
  padded.push_back(0);
  EXPECT_EQ(cipher.Encode(shortPlain), cipher.Encode(padded));
}

TEST(Encrypt, AnotherInstanceWithItsOwnVectorGarblesOnlyTheFirstBlock) {
  Encrypt writer;
  Encrypt reader;
  writer.SetAesKey(kKey);
  reader.SetAesKey(kKey);
  EXPECT_NE(writer.GetIV(), reader.GetIV());
  EXPECT_EQ(writer.GetIV(), writer.GetIV());  // drawn once, then kept
  const std::vector<uint8_t> plain = Counting(48);
  // CBC mixes the vector into the first block only; each later block is mixed with the cipher
  // block before it, which the reader has. So bytes 0 to 15 differ and 16 to 47 match.
  const std::vector<uint8_t> read = reader.Decode(writer.Encode(plain));
  ASSERT_EQ(read.size(), 48u);
  EXPECT_NE(std::vector<uint8_t>(read.begin(), read.begin() + 16), std::vector<uint8_t>(plain.begin(), plain.begin() + 16));
  EXPECT_EQ(std::vector<uint8_t>(read.begin() + 16, read.end()), std::vector<uint8_t>(plain.begin() + 16, plain.end()));
  reader.SetIV(writer.GetIV());
  EXPECT_EQ(reader.Decode(writer.Encode(plain)), plain);
}

TEST(Encrypt, ADecodeThatTheCipherRefusesRaisesAfterItsLogLine) {
  eng::testing::Host host;
  eng::testing::LogCapture logs;
  Encrypt cipher;
  cipher.SetAesKey(kKey);
  const std::vector<uint8_t> sealed = cipher.Encode(Counting(32));
  // None of these lengths is a multiple of 16, so the last block is incomplete.
  for (size_t length : {size_t{15}, size_t{17}, size_t{31}}) {
    SCOPED_TRACE(length);
    EXPECT_THROW(cipher.Decode(std::span<const uint8_t>(sealed.data(), length)), CipherError);
  }
  // One error line for each of the three refused lengths. The count is taken before the Unpack
  // call below, which is therefore not part of it.
  EXPECT_EQ(logs.Count("[Encrypt] decrypt error: ", eng::LogType::Error), 3u);
  EXPECT_THROW(cipher.Unpack<Sample>(std::span<const uint8_t>(sealed.data(), 15)), CipherError);
}

TEST(Encrypt, KeysAndVectorsOfAWrongSizeAreRefused) {
  Encrypt cipher;
  EXPECT_THROW(cipher.SetAesKey(std::string("short")), std::invalid_argument);
  EXPECT_THROW(cipher.SetIV(std::vector<uint8_t>(15)), std::invalid_argument);
  EXPECT_THROW(cipher.Init(256, 256), std::invalid_argument);
  // 16 bytes is an AES key size too, so the setter does not insist on the 32 used elsewhere.
  EXPECT_NO_THROW(cipher.SetAesKey(std::string(16, 'k')));
  EXPECT_EQ(cipher.GetAesIVSize(), 16);
}

TEST(Encrypt, NewVectorsUseAllSeventyFiveCodesFromZeroToLowerZ) {
  const std::string one = Encrypt::GetNewIV(16);
  EXPECT_EQ(one.size(), 16u);
  EXPECT_TRUE(Encrypt::GetNewIV(0).empty());
  const std::vector<uint8_t> created = Encrypt().CreateIV();
  EXPECT_EQ(created.size(), 16u);

  // 20000 draws leave no code of the 75 unseen unless some are never drawn.
  const std::string many = Encrypt::GetNewIV(20000);
  std::vector<int> seen(128, 0);
  for (char ch : many) {
    // The cast keeps a char above 127 from turning negative where char is signed. The two range
    // checks then guard the index into the 128 slots.
    const int code = static_cast<unsigned char>(ch);
    ASSERT_GE(code, 48);
    ASSERT_LE(code, 122);
    ++seen[code];
  }
  // 48 to 122 inclusive are 75 codes. With even draws each one is expected about 267 times in
  // 20000.
  for (int code = 48; code <= 122; ++code) EXPECT_GT(seen[code], 0) << code;
}

TEST(Encrypt, HexTextAndThePackerRoundTripARecord) {
  Encrypt writer;
  writer.SetAesKey(kKey);
  Encrypt reader;
  reader.SetAesKey(kKey);
  reader.SetIV(writer.GetIV());

  const Sample sample{42, "名前"};
  const std::string hex = writer.ToHexString(sample);
  // Hex writes two digits for each byte of the padded cipher text.
  EXPECT_EQ(hex.size(), writer.Encode(writer.Pack(sample)).size() * 2);
  EXPECT_TRUE(std::all_of(hex.begin(), hex.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }));
  // The argument type picks the overload: a string_view is read as hex text, a byte span as raw
  // cipher text.
  const Sample back = reader.ToDescrypt<Sample>(std::string_view(hex));
  EXPECT_EQ(back.id, 42);
  EXPECT_EQ(back.name, "名前");
  // The vector made by Hex lives until the end of this full expression, so the span stays valid
  // during the call.
  const Sample fromBytes = reader.ToDescrypt<Sample>(std::span<const uint8_t>(Hex(hex)));
  EXPECT_EQ(fromBytes.id, 42);
  // So short a payload fits one block of 16 bytes, hence 32 hex digits.
  EXPECT_EQ(writer.ToHexString(std::vector<uint8_t>{1, 2, 3}).size(), 32u);
  EXPECT_THROW(reader.ToDescrypt<Sample>(std::string_view("zz")), std::exception);
}

TEST(Encrypt, TheHttpClientsCipherObjectsShareTheKeyOfTheSettings) {
  eng::testing::Host host;
  HttpClient client;
  ASSERT_TRUE(client.EncryptScript && client.DecryptScript);
  const std::vector<uint8_t> key = client.EncryptScript->MyRijndael.Key();
  EXPECT_EQ(key.size(), 32u);
  EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](uint8_t c) { return c >= '0' && c <= '9'; }));
  EXPECT_EQ(client.DecryptScript->MyRijndael.Key(), key);

  const std::vector<uint8_t> packed = client.Pack(std::string("abc"));
  // The prefix is the packed size in decimal digits and a colon. "abc" packs to one header byte
  // and three characters, so it begins with "4:".
  std::vector<uint8_t> expected = {'4', ':'};
  expected.insert(expected.end(), packed.begin(), packed.end());
  EXPECT_EQ(packed.size(), 4u);
  EXPECT_EQ(client.PackToAddSize(std::string("abc")), expected);
}

}  // namespace
}  // namespace WWWKit
