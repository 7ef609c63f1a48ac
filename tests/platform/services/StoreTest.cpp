/*
 * Runs the plain and the protected key-value stores against real SQLite files in throwaway
 * folders, checking what is left on disk as well as what the stores return. The usual path is to
 * set values, call Save, let the store go out of scope and open another on the same file, so that
 * answers come from disk and not from memory. Some helpers reach past the stores: they read and
 * change the table through SQLite directly, or redo the sealing with OpenSSL. The failure tests
 * put a refused write, a full disk, a wrong key or a folder in the way, then compare file bytes,
 * folder listings and log lines.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/prefs/Database.h"
#include "platform/services/prefs/KeyValueStore.h"
#include "platform/services/prefs/ProtectedStore.h"
#include "platform/testing/Host.h"
#include "support/FullDisk.h"

using plat::prefs::KeyValueStore;
using plat::prefs::ProtectedStore;

namespace {

// Owns a fresh folder and deletes it with everything inside. Declare it before the stores that use
// it: locals are destroyed in reverse order, so the stores close their files before the folder
// goes.
struct StoreDir {
  std::filesystem::path path;
  StoreDir() {
    // mkdtemp writes the chosen name over the X characters, so the pattern must be a writable
    // array and not a pointer to a literal.
    char pattern[] = "/tmp/prefs_test_XXXXXX";
    path = ::mkdtemp(pattern);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
  ~StoreDir() { std::filesystem::remove_all(path); }
};

// Reads in binary so that byte-for-byte comparisons hold. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Mode(const std::filesystem::path& p) {
  struct stat s {};
  ::stat(p.c_str(), &s);
  // The mask drops the file type bits and leaves the nine permission bits, so results compare
  // directly with octal values such as 0600.
  return s.st_mode & 0777;
}

// Runs one or more statements on its own connection, outside the stores. sqlite3_open creates a
// missing file, which lets the format test build a store file from nothing. A failing ASSERT
// returns from this helper only: the test is marked failed, but its body goes on.
void Exec(const std::filesystem::path& db, const char* sql) {
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(h);
}

// Changes one bit of a stored value by reading the blob, altering a copy and writing it back, so
// the row and the database stay well formed and only the sealed bytes are wrong.
void FlipByte(const std::filesystem::path& db, const char* key, int index) {
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  sqlite3_stmt* read = nullptr;
  sqlite3_prepare_v2(h, "SELECT value FROM prefs WHERE key = ?1", -1, &read, nullptr);
  sqlite3_bind_text(read, 1, key, -1, SQLITE_STATIC);
  ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
  auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(read, 0));
  // The pointer from sqlite3_column_blob is valid only until the statement is stepped again or
  // finalized, so the bytes are copied out first.
  std::vector<unsigned char> blob(p, p + sqlite3_column_bytes(read, 0));
  sqlite3_finalize(read);
  ASSERT_GT(blob.size(), static_cast<std::size_t>(index));
  // XOR with 1 turns the lowest bit over, so the byte differs from before whatever its value was.
  blob[index] ^= 0x01;
  sqlite3_stmt* write = nullptr;
  sqlite3_prepare_v2(h, "UPDATE prefs SET value = ?1 WHERE key = ?2", -1, &write, nullptr);
  // SQLITE_STATIC makes SQLite use the caller's buffer without copying it; blob has to stay alive
  // and unchanged until the statement is finalized.
  sqlite3_bind_blob(write, 1, blob.data(), static_cast<int>(blob.size()), SQLITE_STATIC);
  sqlite3_bind_text(write, 2, key, -1, SQLITE_STATIC);
  ASSERT_EQ(sqlite3_step(write), SQLITE_DONE);
  sqlite3_finalize(write);
  sqlite3_close(h);
}

// The rows of a store file as text: key, kind, the value's SQLite type and its quoted value.
std::vector<std::string> Rows(const std::filesystem::path& db) {
  std::vector<std::string> rows;
  sqlite3* h = nullptr;
  // EXPECT and not ASSERT, because the ASSERT macros return without a value and so compile only in
  // void functions.
  EXPECT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  // typeof and quote keep apart values that would look alike as plain text: the integer 2 gives
  // CARD_LIST_TYPE|0|integer|2, while a text 2 would show as text|'2'. Sorting by key makes two
  // listings comparable whatever order the rows were inserted in.
  sqlite3_prepare_v2(h, "SELECT key, kind, typeof(value), quote(value) FROM prefs ORDER BY key", -1, &s, nullptr);
  while (sqlite3_step(s) == SQLITE_ROW) {
    std::string row;
    for (int c = 0; c < 4; ++c)
      row += std::string(c ? "|" : "") + reinterpret_cast<const char*>(sqlite3_column_text(s, c));
    rows.push_back(row);
  }
  sqlite3_finalize(s);
  sqlite3_close(h);
  return rows;
}

// A protected value as the store seals it: format 1 | nonce | AES-256-GCM of (kind byte | payload), the key
// text as associated data | tag. Written here by hand so the stored form is checked apart from the store.
std::vector<unsigned char> SealByHand(const std::vector<unsigned char>& key, const std::string& name,
                                      const std::vector<unsigned char>& plain) {
  // One format byte, 12 of nonce, the ciphertext at the plain text's own length, and 16 of tag. A
  // 5-byte plain value gives 34 bytes: ciphertext at 13 to 17, tag at 18 to 33.
  std::vector<unsigned char> out(1 + 12 + plain.size() + 16);
  out[0] = 1;
  // A fixed nonce makes the hand-made blob the same on each run. It is stored in the blob, so the
  // reader takes it from there.
  for (int i = 0; i < 12; ++i) out[1 + i] = static_cast<unsigned char>(0xA0 + i);
  EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
  int len = 0;
  // GCM in OpenSSL takes a 12-byte nonce by default, so no length has to be set before the nonce
  // is passed in.
  EVP_EncryptInit_ex(c, EVP_aes_256_gcm(), nullptr, key.data(), out.data() + 1);
  // A null output buffer tells OpenSSL that this input is associated data: it is covered by the
  // tag but not encrypted. It must go in before the plain text.
  EVP_EncryptUpdate(c, nullptr, &len, reinterpret_cast<const unsigned char*>(name.data()),
                    static_cast<int>(name.size()));
  EVP_EncryptUpdate(c, out.data() + 13, &len, plain.data(), static_cast<int>(plain.size()));
  EVP_EncryptFinal_ex(c, out.data() + 13 + plain.size(), &len);
  // The tag exists only once EncryptFinal has run, so it is fetched last and written straight
  // after the ciphertext.
  EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_GET_TAG, 16, out.data() + 13 + plain.size());
  EVP_CIPHER_CTX_free(c);
  return out;
}

// The plain bytes of a sealed value; empty when it does not open.
std::vector<unsigned char> OpenByHand(const std::vector<unsigned char>& key, const std::string& name,
                                      std::vector<unsigned char> sealed) {
  // 29 is the size of format byte, nonce and tag together. The check also keeps the subtraction
  // below from wrapping around for a short or empty blob.
  if (sealed.size() < 29 || sealed[0] != 1) return {};
  const std::size_t size = sealed.size() - 29;
  std::vector<unsigned char> plain(size);
  EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
  int len = 0;
  EVP_DecryptInit_ex(c, EVP_aes_256_gcm(), nullptr, key.data(), sealed.data() + 1);
  EVP_DecryptUpdate(c, nullptr, &len, reinterpret_cast<const unsigned char*>(name.data()),
                    static_cast<int>(name.size()));
  EVP_DecryptUpdate(c, plain.data(), &len, sealed.data() + 13, static_cast<int>(size));
  // The expected tag has to be set before DecryptFinal, which is the call that compares it.
  EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_TAG, 16, sealed.data() + 13 + size);
  const bool ok = EVP_DecryptFinal_ex(c, plain.data() + size, &len) == 1;
  EVP_CIPHER_CTX_free(c);
  // DecryptUpdate has already filled plain before the tag was checked, so those bytes are handed
  // out only when the final call accepts them.
  return ok ? plain : std::vector<unsigned char>{};
}

// Fetches the raw sealed bytes of one key. Rows of a kind other than 3 do not match, so a value
// stored unsealed gives an empty result, just as a missing key does, and then fails the caller's
// comparison.
std::vector<unsigned char> SealedBlob(const std::filesystem::path& db, const std::string& key) {
  sqlite3* h = nullptr;
  EXPECT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(h, "SELECT value FROM prefs WHERE key = ?1 AND kind = 3", -1, &s, nullptr);
  sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_STATIC);
  std::vector<unsigned char> blob;
  if (sqlite3_step(s) == SQLITE_ROW) {
    auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(s, 0));
    blob.assign(p, p + sqlite3_column_bytes(s, 0));
  }
  sqlite3_finalize(s);
  sqlite3_close(h);
  return blob;
}

}  // namespace

TEST(KeyValueStore, VisibleAtOnceDurableOnlyAfterSave) {
  StoreDir dir;
  auto file = dir.path / "prefs.db";
  // Shared by both rounds below, so the values lost without Save and those kept by it are the same
  // ones.
  auto fill = [](KeyValueStore& s) {
    s.SetInt("CARD_LIST_TYPE", 2);
    s.SetFloat("f", 0.5f);
    // The key holds a quote and an SQL statement. If it were pasted into the SQL text, the insert
    // would break or the table would go; reading it back under the same name shows it was handled
    // as data.
    s.SetString("NOT_SHOW_PROMO_IMAGE_TODAY12'; DROP TABLE prefs; --", "x");
    s.SetBytes("b", {0, 255, 7});
  };
  {
    KeyValueStore s(file);
    fill(s);
    EXPECT_EQ(s.GetInt("CARD_LIST_TYPE", 1), 2);
    EXPECT_EQ(s.GetString("CARD_LIST_TYPE", "d"), "d");  // another kind reads the default
    EXPECT_TRUE(s.HasKey("f"));
  }
  {
    KeyValueStore s(file);  // never saved
    // The first store went out of scope without Save, so this shows that destruction alone writes
    // nothing.
    EXPECT_FALSE(s.HasKey("CARD_LIST_TYPE"));
    EXPECT_EQ(s.GetInt("CARD_LIST_TYPE", 1), 1);
    fill(s);
    // Set and deleted before the same Save: the key must leave no row behind.
    s.SetString("gone", "y");
    s.DeleteKey("gone");
    ASSERT_TRUE(s.Save());
  }
  KeyValueStore s(file);
  EXPECT_EQ(s.GetInt("CARD_LIST_TYPE"), 2);
  EXPECT_FLOAT_EQ(s.GetFloat("f"), 0.5f);
  EXPECT_EQ(s.GetString("NOT_SHOW_PROMO_IMAGE_TODAY12'; DROP TABLE prefs; --"), "x");
  // GetBytes returns a pointer, null when there is nothing to give, so the test has to stop here
  // before the next line dereferences it.
  ASSERT_NE(s.GetBytes("b"), nullptr);
  EXPECT_EQ(*s.GetBytes("b"), (std::vector<std::uint8_t>{0, 255, 7}));
  EXPECT_FALSE(s.HasKey("gone"));
  EXPECT_EQ(Mode(file), 0600);
  s.DeleteAll();
  ASSERT_TRUE(s.Save());
  // DeleteAll, like any other change, reaches the file through Save. A separate store opened on
  // the path confirms that the rows are gone from disk.
  EXPECT_FALSE(KeyValueStore(file).HasKey("f"));
}

TEST(KeyValueStore, FailingSaveKeepsTheLastSavedState) {
  StoreDir dir;
  auto file = dir.path / "prefs.db";
  {
    KeyValueStore s(file);
    s.SetInt("a", 1);
    s.SetInt("b", 1);
    ASSERT_TRUE(s.Save());
  }
  // The write fails part-way, after the old rows were deleted inside the transaction.
  Exec(file, "CREATE TRIGGER fail BEFORE INSERT ON prefs WHEN NEW.key = 'z' BEGIN SELECT RAISE(ABORT, 'disk'); END");
  {
    KeyValueStore s(file);
    // An overwrite, a deletion and a new key go into one Save. Only z trips the trigger, so if the
    // save were not one transaction, the changes to a or b could be left in the file.
    s.SetInt("a", 2);
    s.DeleteKey("b");
    s.SetInt("z", 3);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(s.GetInt("a"), 2);  // memory keeps the new values
  }
  // Reopening shows the rolled-back file: a is 1 again, b is back and z was never stored.
  KeyValueStore s(file);
  EXPECT_EQ(s.GetInt("a"), 1);
  EXPECT_EQ(s.GetInt("b"), 1);
  EXPECT_FALSE(s.HasKey("z"));
}

// Content that SQLite rejects must not block the store: the file is renamed with .bad added, and a
// new database takes its place, so the Save here succeeds.
TEST(KeyValueStore, NotAStoreFileIsMovedAside) {
  StoreDir dir;
  auto file = dir.path / "prefs.db";
  std::ofstream(file) << "this is not sqlite, just some bytes that are long enough to look like a header.....";
  KeyValueStore s(file);
  s.SetInt("a", 1);
  EXPECT_TRUE(s.Save());
  EXPECT_TRUE(std::filesystem::exists(dir.path / "prefs.db.bad"));
}

// Files written by earlier builds read back, and are saved again in the same rows: kinds 0 (int), 1 (float
// as REAL), 2 (text) in the plain store, kind 3 (sealed blob) in the protected one.
TEST(StoreFormat, RowsOfEarlierBuildsReadBackAndAreWrittenAgainTheSame) {
  eng::testing::Host host;
  StoreDir dir;
  auto plainFile = dir.path / "prefs.db";
  // The value column has no declared type, so SQLite keeps each value as it was given: 2 as an
  // integer, 0.25 as a real, text as text. 0.25 is exact in a float, so reading and saving it
  // again cannot shift its digits.
  Exec(plainFile,
       "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
       "INSERT INTO prefs VALUES ('CARD_LIST_TYPE', 0, 2), ('ratio', 1, 0.25), ('name', 2, 'Ash and Stars'),"
       "('bytes', 2, 'AP8H'), ('negative', 0, -7);");
  const std::vector<std::string> before = Rows(plainFile);
  {
    KeyValueStore s(plainFile);
    EXPECT_EQ(s.GetInt("CARD_LIST_TYPE"), 2);
    EXPECT_EQ(s.GetInt("negative"), -7);
    EXPECT_FLOAT_EQ(s.GetFloat("ratio"), 0.25f);
    EXPECT_EQ(s.GetString("name"), "Ash and Stars");
    ASSERT_NE(s.GetBytes("bytes"), nullptr);
    // Byte arrays share kind 2 with text and are kept as Base64: the bytes 0, 255, 7 are 00 FF 07
    // in hex, which encodes as AP8H.
    EXPECT_EQ(*s.GetBytes("bytes"), (std::vector<std::uint8_t>{0, 255, 7}));
    EXPECT_EQ(s.GetInt("name", 9), 9);  // another kind reads the default
    ASSERT_TRUE(s.Save());
  }
  // Compares kinds, SQLite types and values after the save, so a change such as writing the float
  // as text would show even if the store could still read it.
  EXPECT_EQ(Rows(plainFile), before);

  auto sealedFile = dir.path / "protected.db";
  auto keyFile = dir.path / "protected.key";
  std::vector<unsigned char> key(32);
  for (int i = 0; i < 32; ++i) key[i] = static_cast<unsigned char>(i + 1);
  // The stream is a temporary, closed at the end of this statement, so the key is fully on disk
  // before its permissions are set and the store reads it.
  std::ofstream(keyFile, std::ios::binary).write(reinterpret_cast<const char*>(key.data()), 32);
  std::filesystem::permissions(keyFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::int32_t level = 1234567;
  float volume = 0.75f;
  // The first byte is the kind, 0 for int, 1 for float and 2 for text; the payload follows.
  // Numbers are copied in the machine's own byte order: on a little-endian machine 1234567
  // (0x12D687) becomes 00 87 D6 12 00.
  std::vector<unsigned char> levelPlain{0, 0, 0, 0, 0}, volumePlain{1, 0, 0, 0, 0}, authPlain{2};
  std::memcpy(levelPlain.data() + 1, &level, 4);
  std::memcpy(volumePlain.data() + 1, &volume, 4);
  const std::string auth = "uuid-7f3e";
  authPlain.insert(authPlain.end(), auth.begin(), auth.end());
  const std::vector<std::pair<std::string, std::vector<unsigned char>>> plains = {
      {"AUTH_DATA", authPlain}, {"level", levelPlain}, {"volume", volumePlain}};
  Exec(sealedFile, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
  {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(sealedFile.c_str(), &h), SQLITE_OK);
    for (const auto& [name, plain] : plains) {
      std::vector<unsigned char> blob = SealByHand(key, name, plain);
      sqlite3_stmt* s = nullptr;
      sqlite3_prepare_v2(h, "INSERT INTO prefs VALUES (?1, 3, ?2)", -1, &s, nullptr);
      sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_blob(s, 2, blob.data(), static_cast<int>(blob.size()), SQLITE_STATIC);
      EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
      sqlite3_finalize(s);
    }
    // Closed before the store opens the same file, so that no second connection is left on it.
    sqlite3_close(h);
  }
  {
    ProtectedStore s(sealedFile, keyFile);
    EXPECT_EQ(s.GetString("AUTH_DATA"), auth);
    EXPECT_EQ(s.GetInt("level"), level);
    EXPECT_FLOAT_EQ(s.GetFloat("volume"), volume);
    // The kind is sealed inside the value, and a read as another kind still falls back to the
    // default: level holds an int, so asking for a float gives -1.
    EXPECT_EQ(s.GetFloat("level", -1.0f), -1.0f);
    ASSERT_TRUE(s.Save());
  }
  EXPECT_FALSE(host.log().Contains("Protected value unreadable"));
  // Compares the opened bytes and not the blobs: sealing again under another nonce changes the
  // whole blob while the value stays the same.
  for (const auto& [name, plain] : plains)
    EXPECT_EQ(OpenByHand(key, name, SealedBlob(sealedFile, name)), plain) << name;
}

TEST(ProtectedStore, SealedValuesAreNotInTheFileAndTamperingReadsAbsent) {
  eng::testing::Host host;  // for the log
  StoreDir dir;
  auto file = dir.path / "protected.db";
  auto key = dir.path / "protected.key";
  const std::string secret = "uuid-7f3e-SECRET-pw-0123456789";
  {
    ProtectedStore s(file, key);
    s.SetString("AUTH_DATA", secret);
    s.SetInt("other", 42);
    ASSERT_TRUE(s.Save());
  }
  EXPECT_EQ(Mode(file), 0600);
  EXPECT_EQ(Mode(key), 0600);
  EXPECT_EQ(std::filesystem::file_size(key), 32u);
  std::string bytes = ReadFile(file);
  EXPECT_EQ(bytes.find(secret), std::string::npos);
  // The shorter search also catches a secret stored in pieces, which the search for the whole
  // string would miss.
  EXPECT_EQ(bytes.find("SECRET"), std::string::npos);
  {
    ProtectedStore s(file, key);
    EXPECT_EQ(s.GetString("AUTH_DATA"), secret);
    EXPECT_EQ(s.GetInt("other"), 42);
  }
  // Flip one bit of the sealed credential's ciphertext.
  FlipByte(file, "AUTH_DATA", 20);
  // Byte 20 lies in the ciphertext, which starts at 13 with the kind byte, so the flip hits the
  // seventh character of the secret. The tag no longer matches and the value reads as absent,
  // while the other entry, sealed on its own, still opens.
  ProtectedStore s(file, key);
  EXPECT_FALSE(s.HasKey("AUTH_DATA"));
  EXPECT_EQ(s.GetString("AUTH_DATA", "absent"), "absent");
  EXPECT_EQ(s.GetInt("other"), 42);
  EXPECT_TRUE(host.log().Contains("AUTH_DATA", eng::LogType::Warning));
  // The warning may name the key but must never carry the value.
  EXPECT_FALSE(host.log().Contains(secret));
}

TEST(ProtectedStore, AValueMovedToAnotherKeyDoesNotOpen) {
  eng::testing::Host host;
  StoreDir dir;
  auto file = dir.path / "protected.db";
  auto key = dir.path / "protected.key";
  {
    ProtectedStore s(file, key);
    s.SetString("a", "one");
    s.SetString("b", "two");
    ASSERT_TRUE(s.Save());
  }
  // The copied blob is intact and sealed with the right key. It fails under b only because the key
  // text a went into its tag as associated data.
  Exec(file, "UPDATE prefs SET value = (SELECT value FROM prefs WHERE key = 'a') WHERE key = 'b'");
  ProtectedStore s(file, key);
  EXPECT_EQ(s.GetString("a"), "one");
  EXPECT_FALSE(s.HasKey("b"));
}

// Default() takes its files from the engine's data path, so the Host has to exist first. The
// folder must be closed to other users, and so must the key file.
TEST(PrefsService, DefaultStoresLiveInTheDataFolder) {
  eng::testing::Host host;
  auto& store = KeyValueStore::Default();
  store.SetInt("x", 1);
  ASSERT_TRUE(store.Save());
  std::filesystem::path data = eng::Application::persistentDataPath();
  EXPECT_TRUE(std::filesystem::exists(data / "prefs.db"));
  EXPECT_EQ(Mode(data), 0700);
  ProtectedStore::Default().SetString("AUTH_DATA", "z");
  ASSERT_TRUE(ProtectedStore::Default().Save());
  EXPECT_EQ(Mode(data / "protected.key"), 0600);
}

// ---- a data folder that cannot be written, a full disk, a key that no longer opens the store

namespace {

// The superuser passes every permission check, so what cannot be written is named to the stores instead.
struct ReadOnly {
  explicit ReadOnly(std::function<bool(const std::filesystem::path&)> readOnly) {
    // The hook asks whether a path may be written, the opposite of the predicate given here, hence
    // the negation.
    plat::prefs::detail::SetWriteCheck([readOnly](const std::filesystem::path& p) { return !readOnly(p); });
  }
  // The check is set outside this object, so it is cleared here; otherwise later stores would
  // still be refused their writes.
  ~ReadOnly() { plat::prefs::detail::SetWriteCheck(nullptr); }
};

using Vantor::Tests::FullDisk;

// Directory iteration has no defined order, so the names are sorted to compare with a fixed list.
// Leftover journal files or .bad copies show up here too.
std::vector<std::string> Names(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A data folder with a saved plain value and a saved login.
void SaveBoth(const std::filesystem::path& dir) {
  KeyValueStore plain(dir / "prefs.db");
  plain.SetInt("CARD_LIST_TYPE", 2);
  ASSERT_TRUE(plain.Save());
  ProtectedStore sealed(dir / "protected.db", dir / "protected.key");
  sealed.SetString("AUTH_DATA", "uuid-1:pw-1");
  ASSERT_TRUE(sealed.Save());
}

}  // namespace

TEST(StoreFailures, AReadOnlyFolderOrFileIsReadAndKeptAsItIs) {
  struct Case {
    const char* what;
    std::function<bool(const std::filesystem::path&, const std::filesystem::path&)> readOnly;  // (path, folder)
  };
  // The two cases complement each other: in the first only the folder is refused, in the second
  // everything except the folder.
  const Case cases[] = {
      {"folder", [](const auto& p, const auto& dir) { return p == dir; }},
      {"files", [](const auto& p, const auto& dir) { return p != dir; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::testing::Host host;
    StoreDir dir;
    SaveBoth(dir.path);
    const std::string plainBytes = ReadFile(dir.path / "prefs.db");
    const std::string sealedBytes = ReadFile(dir.path / "protected.db");
    // Drops what SaveBoth logged, so the count of messages below covers the read-only stretch
    // alone.
    host.log().Clear();
    {
      const std::filesystem::path folder = dir.path;
      // The predicate refers to c and folder, which outlive it. The stores are declared after it
      // and so are destroyed while the refusal still holds.
      ReadOnly locked([&](const std::filesystem::path& p) { return c.readOnly(p, folder); });
      KeyValueStore plain(dir.path / "prefs.db");
      ProtectedStore sealed(dir.path / "protected.db", dir.path / "protected.key");
      EXPECT_EQ(plain.GetInt("CARD_LIST_TYPE"), 2);
      EXPECT_EQ(sealed.GetString("AUTH_DATA"), "uuid-1:pw-1");  // the login is still used
      plain.SetInt("CARD_LIST_TYPE", 3);
      sealed.SetString("AUTH_DATA", "uuid-2:pw-2");
      EXPECT_FALSE(plain.Save());
      EXPECT_FALSE(sealed.Save());
      // A second failing Save on the same store, so that the log check below can tell one message
      // for a run of failures from one per attempt.
      EXPECT_FALSE(plain.Save());
      EXPECT_EQ(plain.GetInt("CARD_LIST_TYPE"), 3);  // kept in memory for the run
    }
    EXPECT_EQ(ReadFile(dir.path / "prefs.db"), plainBytes);
    EXPECT_EQ(ReadFile(dir.path / "protected.db"), sealedBytes);
    EXPECT_EQ(Names(dir.path), (std::vector<std::string>{"prefs.db", "protected.db", "protected.key"}));
    EXPECT_TRUE(host.log().Contains("Store file opened read-only, changes will not be kept: prefs.db",
                                    eng::LogType::Warning));
    EXPECT_TRUE(host.log().Contains("Store file opened read-only, changes will not be kept: protected.db"));
    EXPECT_EQ(host.log().Count("Store could not be saved: prefs.db"), 1u);  // once while it keeps failing
    EXPECT_FALSE(host.log().Contains("unreadable"));
    EXPECT_FALSE(host.log().Contains("moved aside"));
    EXPECT_FALSE(host.log().Contains("uuid-"));
  }
}

TEST(StoreFailures, AReadOnlyFolderWithoutStoresMakesNoFiles) {
  eng::testing::Host host;
  StoreDir dir;
  const std::filesystem::path folder = dir.path;
  ReadOnly locked([&](const std::filesystem::path& p) { return p == folder; });
  KeyValueStore plain(dir.path / "prefs.db");
  plain.SetInt("a", 1);
  // With no file to open and none allowed to be made, the value stays in memory and Save reports
  // failure without leaving an empty database behind.
  EXPECT_FALSE(plain.Save());
  EXPECT_TRUE(Names(dir.path).empty());
  EXPECT_FALSE(host.log().Contains("moved aside"));
}

TEST(StoreFailures, AFullDiskKeepsTheOldFilesWholeAndLeavesNoFileItMade) {
  eng::testing::Host host;
  {
    SCOPED_TRACE("a fresh folder");
    StoreDir dir;
    // Declared outside the inner block to carry the results past the end of the full disk, and
    // started as true so that only a Save returning false satisfies the checks.
    bool plainSaved = true, sealedSaved = true;
    {
      // Created before the stores, so opening the database and making the key file meet the full
      // disk too. In the second part it comes after them, and only the saves do.
      FullDisk full;
      KeyValueStore plain(dir.path / "prefs.db");
      plain.SetInt("a", 1);
      plainSaved = plain.Save();
      ProtectedStore sealed(dir.path / "protected.db", dir.path / "protected.key");
      sealed.SetString("AUTH_DATA", "uuid-1:pw-1");
      sealedSaved = sealed.Save();
    }
    EXPECT_FALSE(plainSaved);
    EXPECT_FALSE(sealedSaved);
    EXPECT_TRUE(Names(dir.path).empty());  // no empty store, no key file that lost its bytes, no .bad copy
    EXPECT_TRUE(host.log().Contains("Store could not be saved: prefs.db (", eng::LogType::Warning));
    EXPECT_TRUE(host.log().Contains("Protected store could not be saved: protected.db ("));
    EXPECT_TRUE(host.log().Contains("Protected store key file cannot be written: protected.key"));
    EXPECT_FALSE(host.log().Contains("unreadable"));
    // Space again: the next start makes everything afresh.
    SaveBoth(dir.path);
    EXPECT_EQ(KeyValueStore(dir.path / "prefs.db").GetInt("CARD_LIST_TYPE"), 2);
  }
  {
    SCOPED_TRACE("stored data");
    StoreDir dir;
    SaveBoth(dir.path);
    const std::string plainBytes = ReadFile(dir.path / "prefs.db");
    host.log().Clear();
    bool plainSaved = true, sealedSaved = true;
    {
      KeyValueStore plain(dir.path / "prefs.db");
      ProtectedStore sealed(dir.path / "protected.db", dir.path / "protected.key");
      // The small file has no room for 100000 characters in the pages it already holds, so saving
      // this value has to make the file grow.
      plain.SetString("big", std::string(100000, 'x'));
      sealed.SetString("AUTH_DATA", "uuid-2:pw-2");
      FullDisk full;
      plainSaved = plain.Save();
      sealedSaved = sealed.Save();
    }
    EXPECT_FALSE(plainSaved);
    EXPECT_FALSE(sealedSaved);
    EXPECT_EQ(ReadFile(dir.path / "prefs.db"), plainBytes);
    EXPECT_EQ(KeyValueStore(dir.path / "prefs.db").GetInt("CARD_LIST_TYPE"), 2);
    // The old login still opens, which shows that neither the sealed row nor the key file was
    // replaced by the failed save.
    EXPECT_EQ(ProtectedStore(dir.path / "protected.db", dir.path / "protected.key").GetString("AUTH_DATA"),
              "uuid-1:pw-1");
    EXPECT_EQ(Names(dir.path), (std::vector<std::string>{"prefs.db", "protected.db", "protected.key"}));
    EXPECT_FALSE(host.log().Contains("moved aside"));
  }
}

TEST(StoreFailures, AStoreItsKeyNoLongerOpensIsKeptAsideBeforeANewOneIsWritten) {
  struct Case {
    const char* what;
    std::size_t keyBytes;
    std::vector<std::string> left;
  };
  // A file of 32 bytes is accepted as a key but opens nothing, so only the database is set aside.
  // One of 7 bytes cannot be a key, so it is kept as .bad as well and a new key is made.
  const Case cases[] = {
      {"another key of the right size", 32, {"protected.db", "protected.db.bad", "protected.key"}},
      {"a key file of the wrong size", 7, {"protected.db", "protected.db.bad", "protected.key", "protected.key.bad"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::testing::Host host;
    StoreDir dir;
    const auto file = dir.path / "protected.db";
    const auto key = dir.path / "protected.key";
    {
      ProtectedStore s(file, key);
      s.SetString("AUTH_DATA", "uuid-1:pw-1");
      ASSERT_TRUE(s.Save());
    }
    const std::string sealedBytes = ReadFile(file);
    std::ofstream(key, std::ios::binary | std::ios::trunc) << std::string(c.keyBytes, '\x5a');
    {
      ProtectedStore s(file, key);
      EXPECT_FALSE(s.HasKey("AUTH_DATA"));
      // Opening and reading must leave the database alone, even though nothing in it can be
      // opened. It is moved aside only when the Save below needs its place, so putting the right
      // key back before then would still recover the login.
      EXPECT_EQ(ReadFile(file), sealedBytes);  // nothing is lost by reading
      s.SetString("AUTH_DATA", "uuid-2:pw-2");
      ASSERT_TRUE(s.Save());
    }
    EXPECT_EQ(ReadFile(dir.path / "protected.db.bad"), sealedBytes);
    EXPECT_EQ(ProtectedStore(file, key).GetString("AUTH_DATA"), "uuid-2:pw-2");
    std::vector<std::string> left = Names(dir.path);
    EXPECT_EQ(left, c.left);
    EXPECT_TRUE(host.log().Contains("Store file does not open with its key, moved aside: protected.db",
                                    eng::LogType::Warning));
    EXPECT_FALSE(host.log().Contains("uuid-"));
  }
}

// A folder in a store's or the key's place once threw out of the first frame, on every start.
TEST(StoreFailures, AFolderInAStoreOrKeyPlaceIsMovedAsideAndTheStartGoesOn) {
  struct Case {
    const char* name;
    bool loginKept;  // the login lives in protected.db, sealed with protected.key
  };
  const Case cases[] = {{"prefs.db", true}, {"protected.db", false}, {"protected.key", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreDir dir;
    SaveBoth(dir.path);
    std::filesystem::remove(dir.path / c.name);
    std::filesystem::create_directory(dir.path / c.name);
    // A file inside makes the folder non-empty, and finding it later under the .bad name shows
    // that the folder was moved whole and not deleted or emptied.
    std::ofstream(dir.path / c.name / "inside") << "keep";
    {
      eng::testing::HostOptions options;
      // Points the engine's data path at the prepared folder, so Default() meets the misplaced
      // folder as it would at a real start.
      options.dataDir = dir.path;
      eng::testing::Host host(options);
      KeyValueStore* plain = nullptr;
      ProtectedStore* sealed = nullptr;
      ASSERT_NO_THROW(plain = &KeyValueStore::Default());
      ASSERT_NO_THROW(sealed = &ProtectedStore::Default());
      // Only the store whose place was taken loses its values: the number falls back to 0 for
      // prefs.db and stays 2 otherwise. The login is lost with either the sealed database or its
      // key, since both are needed to open it.
      EXPECT_EQ(plain->GetInt("CARD_LIST_TYPE"), std::string(c.name) == "prefs.db" ? 0 : 2);
      EXPECT_EQ(sealed->GetString("AUTH_DATA"), c.loginKept ? "uuid-1:pw-1" : "");
      EXPECT_TRUE(host.log().Contains(std::string("moved aside: ") + c.name, eng::LogType::Warning));
      plain->SetInt("CARD_LIST_TYPE", 5);
      sealed->SetString("AUTH_DATA", "uuid-2:pw-2");
      EXPECT_TRUE(plain->Save());
      EXPECT_TRUE(sealed->Save());
      EXPECT_FALSE(host.log().Contains("uuid-"));
    }
    EXPECT_EQ(ReadFile(dir.path / (std::string(c.name) + ".bad") / "inside"), "keep");
    EXPECT_EQ(KeyValueStore(dir.path / "prefs.db").GetInt("CARD_LIST_TYPE"), 5);
    EXPECT_EQ(ProtectedStore(dir.path / "protected.db", dir.path / "protected.key").GetString("AUTH_DATA"),
              "uuid-2:pw-2");
  }
}

TEST(StoreFailures, OnlyBytesThatFailTheirCheckAreMovedAside) {
  eng::testing::Host host;
  StoreDir dir;
  // SQLite takes a zero-length file as a valid empty database, so unlike the text file in
  // NotAStoreFileIsMovedAside it is used where it stands and no .bad copy appears.
  std::ofstream(dir.path / "prefs.db");  // empty: a store with nothing in it yet
  {
    KeyValueStore s(dir.path / "prefs.db");
    EXPECT_FALSE(s.HasKey("a"));
    s.SetInt("a", 1);
    EXPECT_TRUE(s.Save());
  }
  EXPECT_EQ(KeyValueStore(dir.path / "prefs.db").GetInt("a"), 1);
  EXPECT_EQ(Names(dir.path), std::vector<std::string>{"prefs.db"});
  EXPECT_FALSE(host.log().Contains("moved aside"));
}
