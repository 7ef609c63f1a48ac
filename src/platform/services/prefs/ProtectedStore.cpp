/*
 * Loads sealed rows from the database into the in-memory map when the store is constructed, and
 * turns the whole map back into sealed rows on save. Reads and writes of single values touch only
 * that map, so changes reach the database through Save alone. The key is settled first, from its
 * file or freshly made, since both directions depend on it. Inside the seal, each value is one
 * kind byte followed by its raw bytes. Failures come back as empty vectors or false rather than
 * exceptions from the cipher helpers.
 */
#include "platform/services/prefs/ProtectedStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/services/prefs/Database.h"
#include "platform/services/prefs/PrefsService.h"

namespace plat::prefs {

using detail::Kind;
using detail::Row;

namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// First byte of each sealed value; Open refuses any other number, so a changed layout needs a new
// number and a branch there.
constexpr std::uint8_t kFormat = 1;

// Stored as the first plaintext byte, so these numbers are part of the saved data: renumbering
// them would make existing values load as another kind or not at all.
enum class ValueKind : std::uint8_t { Int = 0, Float = 1, String = 2 };

// Frees the context on every early return in Seal and Open. Allocation can fail, so both test ctx
// before using it.
struct CipherContext {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

// format | nonce | ciphertext | tag; the key text is the associated data, so a value moved to
// another key does not open.
std::vector<std::uint8_t> Seal(const std::vector<std::uint8_t>& key, const std::string& name,
                               const std::vector<std::uint8_t>& plain) {
  // Sized once for all four parts: a 5-byte plaintext gives 1 + 12 + 5 + 16 = 34 bytes. The
  // pointers taken below stay valid because the vector never grows again.
  std::vector<std::uint8_t> out(1 + kNonceSize + plain.size() + kTagSize);
  out[0] = kFormat;
  std::uint8_t* nonce = out.data() + 1;
  // GCM loses its protection if a nonce repeats under one key, so each call draws a new one, even
  // for an unchanged value. The empty result is a clear failure sign, as a real one has at least
  // 29 bytes.
  if (RAND_bytes(nonce, kNonceSize) != 1) return {};
  CipherContext c;
  int len = 0;
  if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1) return {};
  // A null output buffer makes OpenSSL take the input as associated data: authenticated, but not
  // stored in the result.
  if (EVP_EncryptUpdate(c.ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(name.data()),
                        static_cast<int>(name.size())) != 1)
    return {};
  std::uint8_t* cipher = out.data() + 1 + kNonceSize;
  if (!plain.empty() && EVP_EncryptUpdate(c.ctx, cipher, &len, plain.data(), static_cast<int>(plain.size())) != 1)
    return {};
  // GCM adds no bytes here, but the tag can be fetched only after this call.
  if (EVP_EncryptFinal_ex(c.ctx, cipher + plain.size(), &len) != 1) return {};
  if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, cipher + plain.size()) != 1) return {};
  return out;
}

// Reverses Seal. The plaintext is written before the tag is checked, so the caller may use it only
// when this returns true.
bool Open(const std::vector<std::uint8_t>& key, const std::string& name, const std::vector<std::uint8_t>& sealed,
          std::vector<std::uint8_t>& plain) {
  // The minimum of 29 bytes is an empty ciphertext; without this test the size subtraction below
  // would wrap around.
  if (sealed.size() < 1 + kNonceSize + kTagSize || sealed[0] != kFormat) return false;
  const std::uint8_t* nonce = sealed.data() + 1;
  const std::uint8_t* cipher = nonce + kNonceSize;
  std::size_t cipherSize = sealed.size() - 1 - kNonceSize - kTagSize;
  std::vector<std::uint8_t> tag(cipher + cipherSize, cipher + cipherSize + kTagSize);
  CipherContext c;
  int len = 0;
  if (!c.ctx || EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1) return false;
  if (EVP_DecryptUpdate(c.ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(name.data()),
                        static_cast<int>(name.size())) != 1)
    return false;
  plain.assign(cipherSize, 0);
  if (cipherSize && EVP_DecryptUpdate(c.ctx, plain.data(), &len, cipher, static_cast<int>(cipherSize)) != 1)
    return false;
  // The expected tag must be set before the final call, which does the comparison and fails on a
  // mismatch.
  if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1) return false;
  return EVP_DecryptFinal_ex(c.ctx, plain.data() + cipherSize, &len) == 1;
}

// The key file's bytes (one more than a key at most); empty when the file is missing, cannot be read or is
// not a plain file (a folder, a pipe), none of which may throw or block.
std::vector<std::uint8_t> ReadKeyFile(const std::filesystem::path& keyFile) {
  std::vector<std::uint8_t> bytes;
  // O_NONBLOCK lets the open of a pipe without a writer return at once; the type is then checked
  // on the open descriptor, so the check and the reads concern the same file.
  const int fd = ::open(keyFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return bytes;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    // The extra byte exposes an overlong file: it yields 33 bytes and fails the caller's test for
    // exactly 32, instead of passing as a cut-off key.
    bytes.resize(kKeySize + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      // A read error discards what was already read, so the fill below wipes the whole buffer and
      // the result is empty.
      if (n < 0) got = 0;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(got), bytes.end(), 0);
    bytes.resize(got);
  }
  ::close(fd);
  return bytes;
}

// Returns a full 32-byte key, or an empty vector when random bytes cannot be had. A key that could
// not be stored is still returned, and values sealed with it cannot be opened in a later run.
std::vector<std::uint8_t> LoadOrMakeKey(const std::filesystem::path& keyFile) {
  std::vector<std::uint8_t> key;
  if (keyFile.empty()) {  // a store in memory: a key for this run
    key.assign(kKeySize, 0);
    if (RAND_bytes(key.data(), kKeySize) != 1) key.clear();
    return key;
  }
  key = ReadKeyFile(keyFile);
  if (key.size() == kKeySize) return key;
  const std::string name = keyFile.filename().string();
  struct stat present {};
  // lstat looks at the entry itself, so a dangling link also counts as present. Only a definite
  // "no such entry" skips the move; any other error is treated as a file worth keeping.
  if (::lstat(keyFile.c_str(), &present) == 0 || errno != ENOENT) {
    std::error_code ec;
    std::filesystem::path aside = keyFile;
    aside += ".bad";
    std::filesystem::rename(keyFile, aside, ec);
    if (ec) {
      // Kept where it is: a key made now lasts for this run only.
      eng::Log::Warning("Protected store key file unreadable and cannot be moved aside: " + name);
      key.assign(kKeySize, 0);
      if (RAND_bytes(key.data(), kKeySize) != 1) key.clear();
      return key;
    }
    eng::Log::Warning("Protected store key file unreadable, moved aside: " + name);
  }
  key.assign(kKeySize, 0);
  if (RAND_bytes(key.data(), kKeySize) != 1) return {};
  // O_EXCL makes this fail rather than overwrite a file that has appeared since the check, and the
  // mode limits access to the owner from the start.
  int fd = ::open(keyFile.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) {
    eng::Log::Warning("Protected store key file cannot be made: " + name);
    return key;  // usable for this run only
  }
  bool ok = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok) {
    // A short key file would be thrown away at the next start, with what it sealed: none is left.
    ::unlink(keyFile.c_str());
    eng::Log::Warning("Protected store key file cannot be written: " + name);
  }
  return key;
}

}  // namespace

// Members are initialised in their declared order: file_ must precede db_, which is built from it.
// Rows that fail to open or decode are skipped with a warning, and the rest still load.
ProtectedStore::ProtectedStore(std::filesystem::path file, std::filesystem::path keyFile)
    : file_(std::move(file)), key_(LoadOrMakeKey(keyFile)), db_(std::make_unique<detail::Database>(file_)) {
  std::size_t rows = 0;
  for (Row& r : db_->ReadAll()) {
    ++rows;
    std::vector<std::uint8_t> plain;
    // The order matters: Open runs only with a full key, and the last test guarantees that the
    // kind byte read below exists.
    if (r.kind != Kind::Sealed || key_.size() != kKeySize || !Open(key_, r.key, r.blob, plain) || plain.empty()) {
      eng::Log::Warning("Protected value unreadable: " + r.key);
      continue;
    }
    auto kind = static_cast<ValueKind>(plain[0]);
    // One kind byte plus four value bytes. They are copied in the machine's own byte order, so an
    // Int of 7 is 00 07 00 00 00 on a little-endian one.
    if (kind == ValueKind::Int && plain.size() == 5) {
      std::int32_t v;
      std::memcpy(&v, plain.data() + 1, 4);
      values_[r.key] = v;
    } else if (kind == ValueKind::Float && plain.size() == 5) {
      float v;
      std::memcpy(&v, plain.data() + 1, 4);
      values_[r.key] = v;
    } else if (kind == ValueKind::String) {
      // No length test is needed: a lone kind byte is the empty text.
      values_[r.key] = std::string(plain.begin() + 1, plain.end());
    } else {
      eng::Log::Warning("Protected value unreadable: " + r.key);
    }
    std::fill(plain.begin(), plain.end(), 0);
  }
  // Nothing opened: the key is not the one the file was sealed with, and the file is kept before a new one.
  if (rows > 0 && values_.empty()) db_->KeepAsideBeforeWrite();
}

ProtectedStore::~ProtectedStore() { std::fill(key_.begin(), key_.end(), 0); }

ProtectedStore& ProtectedStore::Default() {
  return eng::Engine::Current().Service<PrefsService>().protectedStore();
}

// Seals every value before the database is written, so one failed seal returns false with the
// stored rows untouched. Deleted keys are simply missing from the rows handed over.
bool ProtectedStore::Save() {
  if (key_.size() != kKeySize) return false;
  std::vector<Row> rows;
  for (const auto& [name, value] : values_) {
    std::vector<std::uint8_t> plain;
    if (auto* i = std::get_if<std::int32_t>(&value)) {
      plain.push_back(static_cast<std::uint8_t>(ValueKind::Int));
      plain.resize(5);
      std::memcpy(plain.data() + 1, i, 4);
    } else if (auto* f = std::get_if<float>(&value)) {
      plain.push_back(static_cast<std::uint8_t>(ValueKind::Float));
      plain.resize(5);
      std::memcpy(plain.data() + 1, f, 4);
    } else {
      const std::string& s = std::get<std::string>(value);
      plain.push_back(static_cast<std::uint8_t>(ValueKind::String));
      plain.insert(plain.end(), s.begin(), s.end());
    }
    Row r;
    r.key = name;
    r.kind = Kind::Sealed;
    // The name given here must equal the row's key, because the constructor passes that key to
    // Open as associated data.
    r.blob = Seal(key_, name, plain);
    std::fill(plain.begin(), plain.end(), 0);
    if (r.blob.empty()) return false;
    rows.push_back(std::move(r));
  }
  if (db_->WriteAll(rows)) return true;
  if (db_->FirstFailure())
    eng::Log::Warning("Protected store could not be saved: " + file_.filename().string() + " (" + db_->error() + ")");
  return false;
}

}  // namespace plat::prefs
