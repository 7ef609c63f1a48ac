/*
 * Drives CacheManager, a store whose entries can be addressed by a CacheKey enumerator or by that
 * enumerator's name as a string. Set replaces whatever a key held, Get and its typed variants read
 * it, and the Once variants also take the entry out. The tests set through one form of key and
 * often read through the other, so they break if the two stop meeting in the same entry. They also
 * pin down how a missing key, a null entry and an entry of another type differ.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/Cache.h"
#include "core/korvet/CacheManager.h"

namespace cache_test {

using Korvet::CacheValue;
using Korvet::InvalidCastException;
using Vantor::CacheKey;
using Vantor::CacheManager;

struct WorldCache {
  int worldId = 0;
};
struct StoryCache {
  int stageId = 0;
};

TEST(CacheTest, EveryKeyIsStoredUnderItsMemberName) {
  CacheManager manager;
  // The entries pile up in one manager over the loop, so two enumerators sharing a name would also
  // make the size check below come up short.
  for (const auto& entry : NameTable(CacheKey{})) {
    manager.Set(entry.value, static_cast<int32_t>(entry.value));
    EXPECT_TRUE(manager.ContainsKey(std::string(entry.name))) << entry.name;
    // Written by enumerator and read back by name; a name that leads nowhere would give the
    // default -1.
    EXPECT_EQ(manager.GetInt(std::string(entry.name), -1), static_cast<int32_t>(entry.value)) << entry.name;
  }
  // Tied to the number of CacheKey enumerators: adding or dropping a key means changing this
  // figure.
  EXPECT_EQ(manager.cache().Caches.size(), 24u);
  EXPECT_TRUE(manager.cache().Caches.contains("RouletteResult"));
  manager.Clear();
  EXPECT_TRUE(manager.cache().Caches.empty());
}

TEST(CacheTest, RecordsAreSharedNotCopied) {
  CacheManager manager;
  auto world = std::make_shared<WorldCache>();
  manager.Set(CacheKey::World, world);
  EXPECT_TRUE(manager.ContainsKey("World"));
  EXPECT_EQ(manager.Get<WorldCache>("World"), world);
  // Writes through the pointer the cache hands out; the caller's own pointer sees the 5 because
  // both refer to one object.
  manager.Get<WorldCache>(CacheKey::World)->worldId = 5;
  EXPECT_EQ(world->worldId, 5);

  // Replacing the entry.
  auto other = std::make_shared<WorldCache>();
  manager.Set("World", other);
  EXPECT_EQ(manager.Get<WorldCache>(CacheKey::World), other);
  EXPECT_EQ(&manager.cache(), &manager.cache());
}

TEST(CacheTest, TypedReadsAndTakes) {
  CacheManager manager;
  auto world = std::make_shared<WorldCache>();

  manager.Set(CacheKey::World, world);
  EXPECT_EQ(manager.GetOnce<WorldCache>(CacheKey::World), world);
  // The first take emptied the slot, so the second finds nothing and gives null.
  EXPECT_EQ(manager.GetOnce<WorldCache>(CacheKey::World), nullptr);
  EXPECT_FALSE(manager.ContainsKey(CacheKey::World));

  manager.Set(CacheKey::World, world);
  // A record of another type reads as null instead of throwing, and a plain Get leaves it in
  // place.
  EXPECT_EQ(manager.Get<StoryCache>(CacheKey::World), nullptr);
  EXPECT_TRUE(manager.ContainsKey(CacheKey::World));
  // GetOnce drops the entry even when the type does not match, so the record is gone although the
  // caller got null. The failed GetIntOnce further down behaves the other way round and keeps its
  // entry.
  EXPECT_EQ(manager.GetOnce<StoryCache>(CacheKey::World), nullptr);
  EXPECT_FALSE(manager.ContainsKey(CacheKey::World));

  // A null entry exists; typed reads of it give null.
  manager.Set(CacheKey::Story, nullptr);
  EXPECT_TRUE(manager.ContainsKey("Story"));
  EXPECT_EQ(manager.Get<StoryCache>(CacheKey::Story), nullptr);
  // An empty shared_ptr is stored as an entry too; setting it does not remove the key.
  manager.Set(CacheKey::Story, std::shared_ptr<StoryCache>());
  EXPECT_TRUE(manager.ContainsKey(CacheKey::Story));

  manager.Remove(CacheKey::Story);
  // Removing a key that was never set is accepted without an error.
  manager.Remove("Missing");
  EXPECT_FALSE(manager.ContainsKey(CacheKey::Story));
}

// The stored value of a row; absent when the key is not set.
struct Stored {
  // Two levels of absence: an empty optional means Set is not called at all, while
  // CacheValue(nullptr) means a null is stored.
  std::optional<CacheValue> value;
};

TEST(CacheTest, BoolIntAndStringReads) {
  enum class Read { Bool, Int, String };
  struct Case {
    const char* what;
    Stored stored;
    Read read;
    // When this is true, expected is not looked at.
    bool throws;
    std::optional<std::string> expected;  // the read's result as text; nullopt for a null string
  };
  // Conversions are strict: an int is not read from a bool, from the text "42" or from a 64-bit
  // 42. Null is refused for bool and int but is a valid string result.
  const std::vector<Case> cases = {
      {"absent bool gives the default", {}, Read::Bool, false, "true"},
      {"stored bool", {CacheValue(false)}, Read::Bool, false, "false"},
      {"bool of null", {CacheValue(nullptr)}, Read::Bool, true, {}},
      {"bool of an int", {CacheValue(1)}, Read::Bool, true, {}},
      {"absent int gives the default", {}, Read::Int, false, "7"},
      {"stored int", {CacheValue(int32_t{42})}, Read::Int, false, "42"},
      {"int of a string", {CacheValue("42")}, Read::Int, true, {}},
      {"int of null", {CacheValue(nullptr)}, Read::Int, true, {}},
      {"int of a 64-bit integer", {CacheValue(int64_t{42})}, Read::Int, true, {}},
      {"int of a bool", {CacheValue(true)}, Read::Int, true, {}},
      {"absent string gives the default", {}, Read::String, false, "fallback"},
      {"stored string", {CacheValue(std::string("text"))}, Read::String, false, "text"},
      {"string of null is null, not the default", {CacheValue(nullptr)}, Read::String, false, std::nullopt},
      {"string of an int", {CacheValue(3)}, Read::String, true, {}},
      {"string of a record", {CacheValue(std::make_shared<WorldCache>())}, Read::String, true, {}},
  };
  for (const Case& c : cases) {
    CacheManager manager;
    if (c.stored.value) manager.Set(CacheKey::Menu, *c.stored.value);
    std::function<std::optional<std::string>()> read;
    switch (c.read) {
      case Read::Bool:
        // The default true is the opposite of the stored false in the table, so the two outcomes
        // cannot be confused.
        read = [&] { return std::optional<std::string>(manager.GetBool(CacheKey::Menu, true) ? "true" : "false"); };
        break;
      case Read::Int:
        // Stored under the enumerator but read by name.
        read = [&] { return std::optional<std::string>(std::to_string(manager.GetInt("Menu", 7))); };
        break;
      case Read::String:
        read = [&] { return manager.GetString(CacheKey::Menu, "fallback"); };
        break;
    }
    if (c.throws) {
      EXPECT_THROW(read(), InvalidCastException) << c.what;
      // A read that throws must not remove or replace the entry.
      EXPECT_TRUE(manager.ContainsKey(CacheKey::Menu)) << c.what;
    } else {
      EXPECT_EQ(read(), c.expected) << c.what;
    }
  }
}

TEST(CacheTest, OnceReadsRemoveTheEntry) {
  CacheManager manager;
  manager.Set(CacheKey::Menu, true);
  manager.Set(CacheKey::Ranking, 3);
  EXPECT_TRUE(manager.GetBoolOnce(CacheKey::Menu, false));
  // The stored true was taken by the line above, so this is the default false.
  EXPECT_FALSE(manager.GetBoolOnce(CacheKey::Menu, false));
  EXPECT_EQ(manager.GetIntOnce(CacheKey::Ranking, 0), 3);
  EXPECT_EQ(manager.GetIntOnce(CacheKey::Ranking, 9), 9);

  // A failed read leaves the entry.
  manager.Set(CacheKey::Ranking, "three");
  EXPECT_THROW(manager.GetIntOnce(CacheKey::Ranking, 0), InvalidCastException);
  EXPECT_EQ(manager.GetString("Ranking", std::nullopt), "three");
}

}  // namespace cache_test
