/*
 * Checks the hash and random-text helpers against known digests and scripted bytes. A script
 * replaces the random source while its object lives, so the mapping from drawn bytes to characters
 * can be asserted exactly, redraws included. Calls made with no script in place are checked for
 * length, character set and spread.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/HttpUtility.h"

namespace WWWKit {
namespace {

// Hands out scripted bytes and counts what was asked for; restores the real source afterwards.
class ScriptedRandom {
 public:
  ScriptedRandom() {
    // The lambda holds its own shared_ptr copies, so callback and object work on one queue and
    // counter, and bytes scripted after construction are seen by later draws.
    HttpUtility::SetRandomSource([bytes = bytes_, asked = asked_](std::span<uint8_t> out) {
      *asked += out.size();
      for (uint8_t& b : out) {
        // Throwing makes a draw beyond the script fail the test instead of yielding made-up bytes.
        if (bytes->empty()) throw std::runtime_error("script ran out");
        b = bytes->front();
        bytes->pop_front();
      }
    });
  }
  ~ScriptedRandom() { HttpUtility::SetRandomSource({}); }
  void Int32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    // Low byte first: 0x1000004A is queued as 4A 00 00 10.
    for (int i = 0; i < 4; ++i) bytes_->push_back(static_cast<uint8_t>(u >> (8 * i)));
  }
  void Byte(uint8_t b) { bytes_->push_back(b); }
  size_t asked() const { return *asked_; }
  size_t left() const { return bytes_->size(); }

 private:
  std::shared_ptr<std::deque<uint8_t>> bytes_ = std::make_shared<std::deque<uint8_t>>();
  std::shared_ptr<size_t> asked_ = std::make_shared<size_t>(0);
};

TEST(HttpUtility, CalcSHA256IsLowerCaseHex) {
  EXPECT_EQ(HttpUtility::CalcSHA256({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  const std::string abc = "abc";
  EXPECT_EQ(HttpUtility::CalcSHA256(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(abc.data()), abc.size())),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(HttpUtility, GetNumberAlphabetMapsLittleEndianDrawsAndRedrawsPunctuation) {
  ScriptedRandom random;
  random.Int32(10);       // 58 ':'  -> drawn again
  random.Int32(INT_MIN);  // remainder -23 -> 71 'G'
  random.Int32(43);       // 91 '['  -> drawn again
  random.Int32(-1);       // 49 '1'
  random.Int32(0x1000004A);  // 268435530 rem 75 = 30 -> 78 'N' (all four bytes count)
  random.Int32(74);       // 122 'z'
  random.Int32(16);       // 64 '@'  -> drawn again
  random.Int32(-17);      // 65 'A'
  EXPECT_EQ(HttpUtility::GetNumberAlphabet(5), "G1NzA");
  // Eight draws of four bytes, three of them rejected, give the five characters.
  EXPECT_EQ(random.asked(), 32u);
  EXPECT_EQ(random.left(), 0u);
}

TEST(HttpUtility, GetNumberAlphabetFromTheCryptographicSource) {
  const std::string s = HttpUtility::GetNumberAlphabet(64);
  ASSERT_EQ(s.size(), 64u);
  for (char c : s) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << c;
  EXPECT_NE(s, HttpUtility::GetNumberAlphabet(64));
  EXPECT_EQ(HttpUtility::GetNumberAlphabet(0), "");
}

TEST(HttpUtility, GetNumberDrawsUniformDigits) {
  {
    ScriptedRandom random;
    // 249 gives 9, 0 gives 0 and 17 gives 7. Bytes 0 to 249 hold each last digit 25 times; keeping
    // 250 to 255 would favour digits 0 to 5.
    for (uint8_t b : {255, 250, 249, 0, 17}) random.Byte(b);  // 250 and above are drawn again
    EXPECT_EQ(HttpUtility::GetNumber(3), "907");
    EXPECT_EQ(random.left(), 0u);
  }
  const std::string id = HttpUtility::GetNumber(10);
  ASSERT_EQ(id.size(), 10u);
  for (char c : id) EXPECT_TRUE(c >= '0' && c <= '9') << c;

  // Each digit about a tenth of 20000 draws (bounds far outside the spread of a fair source).
  std::vector<int> counts(10, 0);
  for (char c : HttpUtility::GetNumber(20000)) ++counts[c - '0'];
  for (int n : counts) {
    // For a fair source the mean is 2000 and the standard deviation about 42, so both bounds lie
    // some seven deviations away.
    EXPECT_GT(n, 1700);
    EXPECT_LT(n, 2300);
  }
}

}  // namespace
}  // namespace WWWKit
