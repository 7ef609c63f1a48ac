#include "net/Encrypt.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/korvet/Debug.h"
#include "net/HttpDefine.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"
#include "platform/engine/core/Engine.h"

namespace WWWKit {

ENG_SETTINGS_READER(CipherSettings)

namespace {

constexpr size_t kBlock = 16;

std::vector<uint8_t> RandomBytes(size_t count) {
  std::vector<uint8_t> bytes(count);
  if (count != 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
    throw CipherError("the random source failed");
  return bytes;
}

std::string OpenSslError(const char* what) {
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return what;
  char text[256];
  ERR_error_string_n(code, text, sizeof(text));
  return std::string(what) + ": " + text;
}

const EVP_CIPHER* CipherFor(size_t keyBytes) {
  switch (keyBytes) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

Context MakeContext(const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv, bool encrypt) {
  Context ctx(EVP_CIPHER_CTX_new());
  if (!ctx) throw CipherError("no cipher context");
  if (EVP_CipherInit_ex(ctx.get(), CipherFor(key.size()), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
    throw CipherError(OpenSslError("cipher set-up failed"));
  // Zero padding is added by hand; the cipher works on whole blocks only.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  return ctx;
}

}  // namespace

std::string CipherSettings::AesKey() {
  if (!eng::Engine::HasCurrent()) return {};
  auto settings = eng::Resources::Load<eng::Settings<CipherSettings>>(resourcePath);
  return settings ? settings->value().aesKey : std::string();
}

std::string HttpDefine::Setting::AesKey() { return CipherSettings::AesKey(); }

// ---- the cipher object

void AesCbcZeroPadding::SetBlockSize(int bits) {
  if (bits != 128) throw std::invalid_argument("Specified block size is not valid for this algorithm.");
}

void AesCbcZeroPadding::SetKeySize(int bits) {
  if (bits != 128 && bits != 192 && bits != 256)
    throw std::invalid_argument("Specified key is not a valid size for this algorithm.");
  keySizeBits_ = bits;
  key_.clear();
}

void AesCbcZeroPadding::SetKey(std::vector<uint8_t> key) {
  if (!CipherFor(key.size())) throw std::invalid_argument("Specified key is not a valid size for this algorithm.");
  keySizeBits_ = static_cast<int>(key.size() * 8);
  key_ = std::move(key);
}

const std::vector<uint8_t>& AesCbcZeroPadding::Key() {
  if (key_.empty()) key_ = RandomBytes(static_cast<size_t>(keySizeBits_ / 8));
  return key_;
}

void AesCbcZeroPadding::SetIV(std::vector<uint8_t> iv) {
  if (iv.size() != kBlock) throw std::invalid_argument("Specified initialization vector (IV) does not match the block size for this algorithm.");
  iv_ = std::move(iv);
}

const std::vector<uint8_t>& AesCbcZeroPadding::IV() {
  if (iv_.empty()) iv_ = RandomBytes(kBlock);
  return iv_;
}

std::vector<uint8_t> AesCbcZeroPadding::EncryptZeroPadded(std::span<const uint8_t> data) {
  std::vector<uint8_t> plain(data.begin(), data.end());
  plain.resize((plain.size() + kBlock - 1) / kBlock * kBlock, 0);
  Context ctx = MakeContext(Key(), IV(), true);
  std::vector<uint8_t> out(plain.size() + kBlock);
  int written = 0;
  if (!plain.empty() &&
      EVP_EncryptUpdate(ctx.get(), out.data(), &written, plain.data(), static_cast<int>(plain.size())) != 1)
    throw CipherError(OpenSslError("encryption failed"));
  int tail = 0;
  if (EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
    throw CipherError(OpenSslError("encryption failed"));
  out.resize(static_cast<size_t>(written + tail));
  return out;
}

void AesCbcZeroPadding::Decrypt(std::span<const uint8_t> data, std::vector<uint8_t>& out) {
  out.assign(data.size(), 0);
  Context ctx = MakeContext(Key(), IV(), false);
  std::vector<uint8_t> buffer(data.size() + kBlock);
  int written = 0;
  if (!data.empty() &&
      EVP_DecryptUpdate(ctx.get(), buffer.data(), &written, data.data(), static_cast<int>(data.size())) != 1)
    throw CipherError(OpenSslError("decryption failed"));
  std::copy_n(buffer.begin(), std::min(static_cast<size_t>(written), out.size()), out.begin());
  int tail = 0;
  if (data.size() % kBlock != 0) throw CipherError("the input data is not a complete block");
  if (EVP_DecryptFinal_ex(ctx.get(), buffer.data() + written, &tail) != 1)
    throw CipherError(OpenSslError("decryption failed"));
}

// ---- Encrypt

Encrypt::Encrypt() { Init(AesBlockSize, AesKeySize); }

void Encrypt::Init(int blockSizeBits, int keySizeBits) {
  MyRijndael.SetKeySize(keySizeBits);
  MyRijndael.SetBlockSize(blockSizeBits);
}

void Encrypt::SetAesKey(const std::string& key) { MyRijndael.SetKey(std::vector<uint8_t>(key.begin(), key.end())); }
void Encrypt::SetAesKey(const std::vector<uint8_t>& key) { MyRijndael.SetKey(key); }
void Encrypt::SetIV(const std::vector<uint8_t>& iv) { MyRijndael.SetIV(iv); }
std::vector<uint8_t> Encrypt::GetIV() { return MyRijndael.IV(); }

std::vector<uint8_t> Encrypt::CreateIV() {
  const std::string text = GetNewIV(AesIVSize);
  return std::vector<uint8_t>(text.begin(), text.end());
}

std::string Encrypt::GetNewIV(int length) {
  std::string text;
  if (length <= 0) return text;
  text.reserve(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i) {
    const std::vector<uint8_t> raw = RandomBytes(4);
    const uint32_t bits = static_cast<uint32_t>(raw[0]) | static_cast<uint32_t>(raw[1]) << 8 |
                          static_cast<uint32_t>(raw[2]) << 16 | static_cast<uint32_t>(raw[3]) << 24;
    int32_t value;
    std::memcpy(&value, &bits, sizeof(value));
    // The remainder keeps the sign of the draw; no draw is rejected.
    const int v = std::abs(value % 75);
    text.push_back(static_cast<char>(48 + v));
  }
  return text;
}

std::vector<uint8_t> Encrypt::Encode(std::span<const uint8_t> data) { return MyRijndael.EncryptZeroPadded(data); }

std::vector<uint8_t> Encrypt::Decode(std::span<const uint8_t> data) {
  std::vector<uint8_t> buffer;
  try {
    MyRijndael.Decrypt(data, buffer);
  } catch (const CipherError& error) {
    Debug::LogError(std::string("[Encrypt] decrypt error: ") + error.what());
    // A partly filled buffer is no plain text; the caller learns of the failure.
    throw;
  }
  return buffer;
}

}  // namespace WWWKit
