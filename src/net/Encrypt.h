#pragma once
// The payload cipher: AES in CBC mode with zero padding, beside an object packer. The HTTP client makes
// two at start-up; no request or reply goes through them.
//
// The initialisation vector is the one drawn at random on first use unless SetIV set one; it is never sent
// or stored, so only an instance with the same key and vector reads the ciphertext back.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/korvet/HarwickConvert.h"
#include "net/msgpack/Formatters.h"
#include "platform/engine/assets/Settings.h"

namespace WWWKit {

// "Settings/CipherSettings": the key of the HTTP client's cipher objects (32 ASCII digits). Never logged.
struct CipherSettings {
  static constexpr std::string_view resourcePath = "Settings/CipherSettings";
  std::string aesKey;

  // The setting's key; empty when the file is missing or unreadable.
  static std::string AesKey();

  ENG_SETTINGS_FIELDS(CipherSettings, aesKey)
};

// How the object packer writes and reads a T. Records with a field table and the built-in values have one;
// any other type gets an explicit specialisation with static Pack(Writer&, const T&) and T Unpack(Reader&).
template <class T, class = void>
struct ObjectPackerOf {
  static void Pack(Vantor::MessagePack::Writer& writer, const T& value) {
    if constexpr (requires { T::Fields(); }) {
      static const Vantor::MessagePack::RecordFormatter<T> formatter;
      formatter.Serialize(writer, value);
    } else {
      Vantor::MessagePack::detail::StandardFormatter<T>::Serialize(writer, value);
    }
  }
  static T Unpack(Vantor::MessagePack::Reader& reader) {
    if constexpr (requires { T::Fields(); }) {
      static const Vantor::MessagePack::RecordFormatter<T> formatter;
      return formatter.Deserialize(reader);
    } else {
      return Vantor::MessagePack::detail::StandardFormatter<T>::Deserialize(reader);
    }
  }
};

// The object packer: MessagePack of an object without the formatter registry.
class ObjectPacker {
 public:
  template <class T>
  std::vector<uint8_t> Pack(const T& value) const {
    Vantor::MessagePack::Writer writer;
    ObjectPackerOf<T>::Pack(writer, value);
    return writer.Take();
  }
  // Decoding errors reach the caller.
  template <class T>
  T Unpack(std::span<const uint8_t> bytes) const {
    Vantor::MessagePack::Reader reader(bytes);
    return ObjectPackerOf<T>::Unpack(reader);
  }
};

// A failure reported by the cipher (a length that is not a whole number of blocks, a bad key or vector).
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The symmetric cipher object: mode CBC, zero padding, its key and initialisation vector.
class AesCbcZeroPadding {
 public:
  // Only 128-bit blocks exist; the key size drops the key held (a new one is drawn on use).
  void SetBlockSize(int bits);
  void SetKeySize(int bits);
  int KeySize() const { return keySizeBits_; }
  // 16, 24 or 32 bytes; sets the key size with it.
  void SetKey(std::vector<uint8_t> key);
  const std::vector<uint8_t>& Key();
  // 16 bytes.
  void SetIV(std::vector<uint8_t> iv);
  // Drawn at random when none is set.
  const std::vector<uint8_t>& IV();

  std::vector<uint8_t> EncryptZeroPadded(std::span<const uint8_t> data);
  // Fills `out` (data.size() bytes); raises CipherError after writing as much as it could.
  void Decrypt(std::span<const uint8_t> data, std::vector<uint8_t>& out);

 private:
  int keySizeBits_ = 256;
  std::vector<uint8_t> key_;
  std::vector<uint8_t> iv_;
};

class Encrypt {
 public:
  static constexpr int AesBlockSize = 128;
  static constexpr int AesKeySize = 256;
  static constexpr int AesIVSize = 16;

  Encrypt();

  void Init(int blockSizeBits, int keySizeBits);
  void SetAesKey(const std::string& key);
  void SetAesKey(const std::vector<uint8_t>& key);
  void SetIV(const std::vector<uint8_t>& iv);
  std::vector<uint8_t> GetIV();
  int GetAesIVSize() const { return AesIVSize; }
  // The ASCII bytes of GetNewIV(16).
  std::vector<uint8_t> CreateIV();
  // `length` characters from "0" (48) to "z" (122), drawn from a cryptographic source.
  static std::string GetNewIV(int length);

  template <class T>
  std::vector<uint8_t> Pack(const T& value) const {
    return Packer.Pack(value);
  }
  template <class T>
  std::vector<uint8_t> ToPack(const T& value) const {
    return Pack(value);
  }

  // Zero-padded to whole blocks; an input already of whole blocks gets no extra block.
  std::vector<uint8_t> Encode(std::span<const uint8_t> data);
  std::vector<uint8_t> ToEncrypt(std::span<const uint8_t> data) { return Encode(data); }
  // The padding stays. A cipher failure is logged and raised as CipherError.
  std::vector<uint8_t> Decode(std::span<const uint8_t> data);

  template <class T>
  std::string ToHexString(const T& value) {
    return Harwick::Convert::BytesToHexString(Encode(Pack(value)));
  }
  std::string ToHexString(const std::vector<uint8_t>& bytes) {
    return Harwick::Convert::BytesToHexString(Encode(bytes));
  }

  template <class T>
  T Unpack(std::span<const uint8_t> bytes) {
    const std::vector<uint8_t> plain = Decode(bytes);
    return Packer.Unpack<T>(plain);
  }
  template <class T>
  T ToDescrypt(std::span<const uint8_t> bytes) {
    return Unpack<T>(bytes);
  }
  // Two hex digits per byte; a character that is no hex digit raises a format error.
  template <class T>
  T ToDescrypt(std::string_view hex) {
    const std::vector<uint8_t> bytes = Harwick::Convert::HexStringToBytes(hex);
    return Unpack<T>(bytes);
  }

  AesCbcZeroPadding MyRijndael;
  ObjectPacker Packer;
  std::vector<uint8_t> AesIV;
};

}  // namespace WWWKit
