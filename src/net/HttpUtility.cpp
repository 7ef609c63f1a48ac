/*
 * Hashes bytes with SHA-256 and builds random strings by drawing, mapping and rejecting bytes.
 * Both string builders take their bytes from RandomBytes, which asks the one process-wide source
 * set through SetRandomSource and falls back to OpenSSL when that is empty. Scripting that source
 * therefore fixes the output of both.
 */
#include "net/HttpUtility.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>
#include <utility>

#include "core/korvet/HarwickConvert.h"

namespace WWWKit {

namespace {

// Built on first use, so it is ready even for a call made during static initialisation.
HttpUtility::RandomSource& ScriptedSource() {
  static HttpUtility::RandomSource source;
  return source;
}

}  // namespace

void HttpUtility::SetRandomSource(RandomSource source) { ScriptedSource() = std::move(source); }

void HttpUtility::RandomBytes(std::span<uint8_t> out) {
  if (out.empty()) return;
  if (const RandomSource& scripted = ScriptedSource()) {
    scripted(out);
    return;
  }
  if (RAND_bytes(out.data(), static_cast<int>(out.size())) != 1)
    throw std::runtime_error("HttpUtility: the cryptographic random source failed");
}

std::string HttpUtility::CalcSHA256(std::span<const uint8_t> bytes) {
  std::array<uint8_t, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("HttpUtility: SHA-256 failed");
  // Only the first `size` bytes are the digest (32 for SHA-256); the buffer is larger.
  return Harwick::Convert::BytesToHexString(std::span<const uint8_t>(digest.data(), size));
}

std::string HttpUtility::GetNumberAlphabet(int length) {
  std::string out;
  if (length <= 0) return out;
  out.reserve(static_cast<size_t>(length));
  while (static_cast<int>(out.size()) < length) {
    std::array<uint8_t, 4> b{};
    RandomBytes(b);
    // Assembled low byte first by shifts, so scripted bytes give the same text on any host.
    const auto v = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                        static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
    // The remainder keeps v's sign and lies within ±74, so taking its absolute value never overflows.
    int rem = v % 75;
    const int c = (rem < 0 ? -rem : rem) + 48;
    // c spans 48 to 122, '0' to 'z'; the punctuation between the ranges is drawn again. v = 10
    // gives 58 and is rejected, v = -1 gives 49, '1'. A scripted source must eventually yield an
    // accepted value, or the loop never ends.
    if ((c >= 58 && c <= 64) || (c >= 91 && c <= 96)) continue;
    out += static_cast<char>(c);
  }
  return out;
}

std::string HttpUtility::GetNumber(int digits) {
  std::string out;
  if (digits <= 0) return out;
  out.reserve(static_cast<size_t>(digits));
  while (static_cast<int>(out.size()) < digits) {
    uint8_t b = 0;
    RandomBytes(std::span<uint8_t>(&b, 1));
    // 250 is the largest multiple of 10 a byte holds: bytes above it are drawn again so every digit is as likely.
    if (b >= 250) continue;
    // For example, byte 137 gives '7'.
    out += static_cast<char>('0' + b % 10);
  }
  return out;
}

}  // namespace WWWKit
