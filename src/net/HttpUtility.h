#pragma once
// Body digest, random strings and the OS type sent with every request.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace WWWKit {

class HttpUtility {
 public:
  // Fills the buffer with random bytes.
  using RandomSource = std::function<void(std::span<uint8_t> out)>;

  // 64 lower-case hexadecimal digits.
  static std::string CalcSHA256(std::span<const uint8_t> bytes);
  // `length` characters of [0-9A-Za-z] (passwords).
  static std::string GetNumberAlphabet(int length);
  // `digits` decimal digits, each uniform over 0-9; may begin with 0 (the take-over id).
  static std::string GetNumber(int digits);
  static std::string GetOsType() { return "2"; }

  // The cryptographic source by default (OpenSSL); tests script the bytes. An empty function restores the
  // default. A failing cryptographic source throws std::runtime_error.
  static void SetRandomSource(RandomSource source);

 private:
  static void RandomBytes(std::span<uint8_t> out);
};

}  // namespace WWWKit
