#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/services/prefs/KeyValueStore.h"
#include "platform/services/prefs/ProtectedStore.h"
#include "platform/testing/Host.h"

using plat::prefs::KeyValueStore;
using plat::prefs::ProtectedStore;

namespace {

struct StoreDir {
  std::filesystem::path path;
  StoreDir() {
    char pattern[] = "/tmp/prefs_test_XXXXXX";
    path = ::mkdtemp(pattern);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
  ~StoreDir() { std::filesystem::remove_all(path); }
};

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Mode(const std::filesystem::path& p) {
  struct stat s {};
  ::stat(p.c_str(), &s);
  return s.st_mode & 0777;
}

void Exec(const std::filesystem::path& db, const char* sql) {
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(h);
}

void FlipByte(const std::filesystem::path& db, const char* key, int index) {
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  sqlite3_stmt* read = nullptr;
  sqlite3_prepare_v2(h, "SELECT value FROM prefs WHERE key = ?1", -1, &read, nullptr);
  sqlite3_bind_text(read, 1, key, -1, SQLITE_STATIC);
  ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
  auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(read, 0));
  std::vector<unsigned char> blob(p, p + sqlite3_column_bytes(read, 0));
  sqlite3_finalize(read);
  ASSERT_GT(blob.size(), static_cast<std::size_t>(index));
  blob[index] ^= 0x01;
  sqlite3_stmt* write = nullptr;
  sqlite3_prepare_v2(h, "UPDATE prefs SET value = ?1 WHERE key = ?2", -1, &write, nullptr);
  sqlite3_bind_blob(write, 1, blob.data(), static_cast<int>(blob.size()), SQLITE_STATIC);
  sqlite3_bind_text(write, 2, key, -1, SQLITE_STATIC);
  ASSERT_EQ(sqlite3_step(write), SQLITE_DONE);
  sqlite3_finalize(write);
  sqlite3_close(h);
}

}  // namespace

TEST(KeyValueStore, VisibleAtOnceDurableOnlyAfterSave) {
  StoreDir dir;
  auto file = dir.path / "prefs.db";
  auto fill = [](KeyValueStore& s) {
    s.SetInt("CARD_LIST_TYPE", 2);
    s.SetFloat("f", 0.5f);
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
    EXPECT_FALSE(s.HasKey("CARD_LIST_TYPE"));
    EXPECT_EQ(s.GetInt("CARD_LIST_TYPE", 1), 1);
    fill(s);
    s.SetString("gone", "y");
    s.DeleteKey("gone");
    ASSERT_TRUE(s.Save());
  }
  KeyValueStore s(file);
  EXPECT_EQ(s.GetInt("CARD_LIST_TYPE"), 2);
  EXPECT_FLOAT_EQ(s.GetFloat("f"), 0.5f);
  EXPECT_EQ(s.GetString("NOT_SHOW_PROMO_IMAGE_TODAY12'; DROP TABLE prefs; --"), "x");
  ASSERT_NE(s.GetBytes("b"), nullptr);
  EXPECT_EQ(*s.GetBytes("b"), (std::vector<std::uint8_t>{0, 255, 7}));
  EXPECT_FALSE(s.HasKey("gone"));
  EXPECT_EQ(Mode(file), 0600);
  s.DeleteAll();
  ASSERT_TRUE(s.Save());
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
    s.SetInt("a", 2);
    s.DeleteKey("b");
    s.SetInt("z", 3);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(s.GetInt("a"), 2);  // memory keeps the new values
  }
  KeyValueStore s(file);
  EXPECT_EQ(s.GetInt("a"), 1);
  EXPECT_EQ(s.GetInt("b"), 1);
  EXPECT_FALSE(s.HasKey("z"));
}

TEST(KeyValueStore, NotAStoreFileIsMovedAside) {
  StoreDir dir;
  auto file = dir.path / "prefs.db";
  std::ofstream(file) << "this is not sqlite, just some bytes that are long enough to look like a header.....";
  KeyValueStore s(file);
  s.SetInt("a", 1);
  EXPECT_TRUE(s.Save());
  EXPECT_TRUE(std::filesystem::exists(dir.path / "prefs.db.bad"));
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
  EXPECT_EQ(bytes.find("SECRET"), std::string::npos);
  {
    ProtectedStore s(file, key);
    EXPECT_EQ(s.GetString("AUTH_DATA"), secret);
    EXPECT_EQ(s.GetInt("other"), 42);
  }
  // Flip one bit of the sealed credential's ciphertext.
  FlipByte(file, "AUTH_DATA", 20);
  ProtectedStore s(file, key);
  EXPECT_FALSE(s.HasKey("AUTH_DATA"));
  EXPECT_EQ(s.GetString("AUTH_DATA", "absent"), "absent");
  EXPECT_EQ(s.GetInt("other"), 42);
  EXPECT_TRUE(host.log().Contains("AUTH_DATA", eng::LogType::Warning));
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
  Exec(file, "UPDATE prefs SET value = (SELECT value FROM prefs WHERE key = 'a') WHERE key = 'b'");
  ProtectedStore s(file, key);
  EXPECT_EQ(s.GetString("a"), "one");
  EXPECT_FALSE(s.HasKey("b"));
}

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
