// Stored records read back whole after a restart, whatever bytes their key texts hold.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/services/prefs/KeyValueStore.h"
#include "platform/services/prefs/ProtectedStore.h"

namespace {

using plat::prefs::KeyValueStore;
using plat::prefs::ProtectedStore;
using namespace std::string_literals;

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    char pattern[] = "/tmp/prefs_record_XXXXXX";
    path = ::mkdtemp(pattern);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

// Keys with NUL used to come back cut at the first NUL, so two of them fell together into one.
const std::string kKeys[] = {"\0"s, "a\0b"s, "a\0c"s, "a"s, "\0\0"s, "tail\0"s};

TEST(StoreRecordTest, KeysWithNulReadBackWholeInBothStores) {
  TempDir dir;
  {
    KeyValueStore plain(dir.path / "prefs.db");
    ProtectedStore sealed(dir.path / "protected.db", dir.path / "protected.key");
    int n = 0;
    for (const std::string& key : kKeys) {
      plain.SetInt(key, ++n);
      sealed.SetString(key, "v" + std::to_string(n));
    }
    ASSERT_TRUE(plain.Save());
    ASSERT_TRUE(sealed.Save());
  }
  KeyValueStore plain(dir.path / "prefs.db");
  ProtectedStore sealed(dir.path / "protected.db", dir.path / "protected.key");
  int n = 0;
  for (const std::string& key : kKeys) {
    ++n;
    SCOPED_TRACE(n);
    EXPECT_EQ(plain.GetInt(key, -1), n);
    EXPECT_EQ(sealed.GetString(key, "absent"), "v" + std::to_string(n));
  }
}

}  // namespace
