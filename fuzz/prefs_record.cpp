// Stored key-value records as another program (or a damaged disk) may have left them in the store file:
// any key, any kind number, any SQLite value type, and sealed values that open, or do not. Both stores must
// open the file and answer every getter for every key; what reads back must be what the row holds.

#include <openssl/evp.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/services/prefs/KeyValueStore.h"
#include "platform/services/prefs/ProtectedStore.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what, const std::string& key) {
  std::fprintf(stderr, "prefs_record: %s: key \"%s\"\n", what, key.c_str());
  std::abort();
}

// Pulls fields off the front of the input; past the end everything reads as zero or empty.
struct Input {
  const uint8_t* p;
  const uint8_t* end;
  bool more() const { return p < end; }
  uint8_t Byte() { return p < end ? *p++ : 0; }
  std::vector<uint8_t> Bytes(size_t n) {
    n = std::min<size_t>(n, static_cast<size_t>(end - p));
    std::vector<uint8_t> out(p, p + n);
    p += n;
    return out;
  }
};

const std::vector<uint8_t>& StoreKey() {
  static const std::vector<uint8_t> key = [] {
    std::vector<uint8_t> k(32);
    for (size_t i = 0; i < k.size(); ++i) k[i] = static_cast<uint8_t>(0xa5 ^ i);
    return k;
  }();
  return key;
}

// The protected store's sealed form: format 1 | 12-byte nonce | AES-256-GCM ciphertext | tag, with the key
// text as associated data.
std::vector<uint8_t> Seal(const std::string& name, const std::vector<uint8_t>& plain) {
  std::vector<uint8_t> out(1 + 12 + plain.size() + 16, 0);
  out[0] = 1;
  for (int i = 0; i < 12; ++i) out[1 + i] = static_cast<uint8_t>(i * 7);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int len = 0;
  uint8_t* cipher = out.data() + 13;
  bool ok = EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, StoreKey().data(), out.data() + 1) == 1 &&
            EVP_EncryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(name.data()),
                              static_cast<int>(name.size())) == 1 &&
            (plain.empty() ||
             EVP_EncryptUpdate(ctx, cipher, &len, plain.data(), static_cast<int>(plain.size())) == 1) &&
            EVP_EncryptFinal_ex(ctx, cipher + plain.size(), &len) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, cipher + plain.size()) == 1;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) std::abort();
  return out;
}

struct Files {
  fs::path dir;
  fs::path store;
  fs::path keyFile;
  sqlite3* db = nullptr;

  Files() {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    dir = base / ("vantor-fuzz-prefs-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    store = dir / "prefs.db";
    keyFile = dir / "protected.key";
    std::ofstream(keyFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(StoreKey().data()), static_cast<std::streamsize>(StoreKey().size()));
    fs::permissions(keyFile, fs::perms::owner_read | fs::perms::owner_write);
    if (sqlite3_open(store.c_str(), &db) != SQLITE_OK) std::abort();
    sqlite3_exec(db, "PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr);
    // The table as the store makes it, but without the type rules a writer other than ours would not keep.
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
  }
  ~Files() {
    sqlite3_close(db);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

Files& Shared() {
  static Files files;
  return files;
}

struct Written {
  std::string key;
  int kind;
  int type;  // 0 integer, 1 real, 2 text, 3 blob, 4 null
  std::vector<uint8_t> value;
  bool sealed;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // One fixed page cache for every connection: each input opens the store afresh, and fresh heap pages for
  // its cache would cost more than the reading itself.
  static uint64_t pages[(4096 + 256) * 256 / sizeof(uint64_t)];
  sqlite3_config(SQLITE_CONFIG_PAGECACHE, pages, 4096 + 256, 256);
  return 0;
}

// Input: one byte choosing the store that opens the file (bit 0: the protected one), then rows of
// kind | value type (bit 7: sealed) | key length | key | value length | value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Files& files = Shared();
  sqlite3* db = files.db;
  sqlite3_exec(db, "BEGIN; DELETE FROM prefs;", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &insert, nullptr);

  Input in{data, data + size};
  const bool protectedStore = (in.Byte() & 1) != 0;
  std::vector<Written> rows;
  while (in.more() && rows.size() < 8) {
    Written w;
    const uint8_t kindByte = in.Byte();
    w.kind = static_cast<int8_t>(kindByte);  // out-of-range kinds too, negative ones included
    const uint8_t typeByte = in.Byte();
    w.type = typeByte % 5;
    w.sealed = (typeByte & 0x80) != 0;
    const std::vector<uint8_t> key = in.Bytes(in.Byte() % 24);
    w.key.assign(key.begin(), key.end());
    w.value = in.Bytes(in.Byte());
    if (w.sealed) w.value = Seal(w.key, w.value);

    sqlite3_reset(insert);
    sqlite3_bind_text(insert, 1, w.key.data(), static_cast<int>(w.key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 2, w.kind);
    int64_t i = 0;
    double f = 0;
    if (!w.value.empty()) {
      std::memcpy(&i, w.value.data(), std::min<size_t>(8, w.value.size()));
      std::memcpy(&f, w.value.data(), std::min<size_t>(8, w.value.size()));
    }
    switch (w.type) {
      case 0: sqlite3_bind_int64(insert, 3, i); break;
      case 1: sqlite3_bind_double(insert, 3, f); break;
      case 2:
        sqlite3_bind_text(insert, 3, reinterpret_cast<const char*>(w.value.data()), static_cast<int>(w.value.size()),
                          SQLITE_TRANSIENT);
        break;
      case 3: sqlite3_bind_blob(insert, 3, w.value.data(), static_cast<int>(w.value.size()), SQLITE_TRANSIENT); break;
      default: sqlite3_bind_null(insert, 3); break;
    }
    if (sqlite3_step(insert) == SQLITE_DONE) rows.push_back(std::move(w));
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  // A later row of the same key replaced the earlier one.
  std::vector<Written> last;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    bool seen = false;
    for (const Written& l : last) seen = seen || l.key == it->key;
    if (!seen) last.push_back(*it);
  }

  if (!protectedStore) {
    plat::prefs::KeyValueStore plain(files.store);
    for (const Written& w : last) {
      const bool expected = w.kind >= 0 && w.kind <= 2;
      if (plain.HasKey(w.key) != expected) Fail("plain store kept the wrong rows", w.key);
      (void)plain.GetInt(w.key, 7);
      (void)plain.GetFloat(w.key, 7.0f);
      const std::string text = plain.GetString(w.key, "d");
      if (w.kind == 2 && w.type >= 2 && w.type <= 3 && text != std::string(w.value.begin(), w.value.end()))
        Fail("text read back changed", w.key);
      if (auto bytes = plain.GetBytes(w.key)) {
        if (*plat::prefs::Base64Decode(plat::prefs::Base64Encode(*bytes)) != *bytes) Fail("base64 round trip", w.key);
      }
    }
  } else {
    plat::prefs::ProtectedStore sealed(files.store, files.keyFile);
    for (const Written& w : last) {
      (void)sealed.GetInt(w.key, 7);
      (void)sealed.GetFloat(w.key, 7.0f);
      (void)sealed.GetString(w.key, "d");
      (void)sealed.GetBytes(w.key);
      if (sealed.HasKey(w.key) && !(w.kind == 3 && w.sealed && w.type >= 2 && w.type <= 3))
        Fail("protected store took a value that was never sealed", w.key);
    }
  }
  return 0;
}
