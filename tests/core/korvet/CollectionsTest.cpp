/*
 * Covers the container helpers: null and empty checks, filling, copying, random picks, set-like
 * adds and removes, lookups with a default, chunking and picking by key. Many of them accept a
 * reference or a pointer that may be null, and the tests try both forms. Several helpers change
 * the list in place, while Chunk gives a view that reads its source as it is walked. The edge
 * cases matter most: empty input, negative numbers, duplicates and ties.
 */
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/korvet/ext/IEnumerableExtensions.h"
#include "core/korvet/ext/nsDictionaryExtensions.h"
#include "core/korvet/ext/nsLinqExtensions.h"
#include "core/korvet/ext/nsListExtensions.h"
#include "platform/engine/core/Random.h"

using Korvet::IEnumerableExtensions;
using Korvet::nsDictionaryExtensions;
using Korvet::nsLinqExtensions;
using Korvet::nsListExtensions;

namespace {

using Strings = std::vector<std::string>;

// Walks the chunks and copies each one out so that they can be compared. The walk is what makes a
// Chunk result read its source.
template <class Chunks>
std::vector<Strings> Collect(Chunks&& chunks) {
  std::vector<Strings> out;
  for (const auto& c : chunks) out.push_back(c);
  return out;
}

TEST(Collections, NullOrEmpty) {
  const std::vector<int>* absent = nullptr;
  const std::vector<int> empty;
  const std::vector<int> one = {1};
  EXPECT_TRUE(nsListExtensions::IsNullOrEmpty(absent));
  EXPECT_TRUE(nsListExtensions::IsNullOrEmpty(&empty));
  EXPECT_FALSE(nsListExtensions::IsNullOrEmpty(&one));
  EXPECT_TRUE(nsListExtensions::IsNullOrEmpty(empty));
  EXPECT_FALSE(nsListExtensions::IsNullOrEmpty(one));
  // An optional without a value counts as null.
  EXPECT_TRUE(nsListExtensions::IsNullOrEmpty(std::optional<std::vector<int>>()));
  EXPECT_FALSE(nsListExtensions::IsNullOrEmpty(std::optional<std::vector<int>>(one)));
  EXPECT_TRUE(nsListExtensions::IsEmpty(empty));
  // An array of one zero still has one element; the check looks at the count, not at the contents.
  EXPECT_FALSE(nsListExtensions::IsEmpty(std::array<int, 1>{}));

  const std::map<int, int>* noMap = nullptr;
  const std::map<int, int> emptyMap;
  const std::map<int, int> oneMap = {{1, 2}};
  EXPECT_TRUE(nsDictionaryExtensions::IsNullOrEmpty(noMap));
  EXPECT_TRUE(nsDictionaryExtensions::IsNullOrEmpty(&emptyMap));
  EXPECT_TRUE(nsDictionaryExtensions::IsNullOrEmpty(emptyMap));
  EXPECT_FALSE(nsDictionaryExtensions::IsNullOrEmpty(oneMap));
}

TEST(Collections, FillValueKeepsTheCount) {
  std::vector<int> list = {1, 2, 3};
  nsListExtensions::FillValue(list, 7);
  EXPECT_EQ(list, (std::vector<int>{7, 7, 7}));
  std::vector<int> empty;
  nsListExtensions::FillValue(empty, 7);
  EXPECT_TRUE(empty.empty());
}

TEST(Collections, ToListExCopiesInOrder) {
  const std::list<std::string> source = {"a", "b"};
  // Takes a std::list and gives a vector, so the source need not have random access.
  std::vector<std::string> copy = nsListExtensions::ToListEx(source);
  EXPECT_EQ(copy, (Strings{"a", "b"}));
  // Changing the copy must leave the source as it was.
  copy[0] = "z";
  EXPECT_EQ(source.front(), "a");
  // Unlike the empty checks, copying refuses a null source, and the error text names the
  // parameter.
  const std::set<int>* absent = nullptr;
  try {
    nsListExtensions::ToListEx(absent);
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("source"), std::string::npos);
  }
}

TEST(Collections, RandomPicksByTheSharedGenerator) {
  const std::vector<std::string> list = {"a", "b", "c", "d"};
  const std::array<int, 3> array = {10, 20, 30};
  // Records 32 draws from a seed, then seeds again with the same number and expects the same
  // picks. This holds only if Random draws exactly once per call, with Range(0, count); an extra
  // draw would shift all later picks.
  eng::Random::InitState(7);
  std::vector<int> indices;
  for (int i = 0; i < 32; ++i) indices.push_back(eng::Random::Range(0, 4));
  eng::Random::InitState(7);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(nsListExtensions::Random(list), list[static_cast<size_t>(indices[static_cast<size_t>(i)])]);
  for (int i = 0; i < 32; ++i) {
    const int v = nsListExtensions::Random(array);
    EXPECT_TRUE(v == 10 || v == 20 || v == 30);
  }
  EXPECT_EQ(nsListExtensions::Random(std::vector<int>{5}), 5);
  // There is no default for an empty list: picking from one throws.
  EXPECT_THROW(nsListExtensions::Random(std::vector<int>{}), std::out_of_range);
}

TEST(Collections, RemoveRange) {
  struct Case {
    int32_t index;
    Strings expected;
  };
  // Cuts everything from the index to the end: index 1 of a, b, c leaves just a. An index at or
  // past the end removes nothing and is not an error.
  const Case cases[] = {{0, {}}, {1, {"a"}}, {2, {"a", "b"}}, {3, {"a", "b", "c"}}, {5, {"a", "b", "c"}}};
  for (const Case& c : cases) {
    Strings list = {"a", "b", "c"};
    nsListExtensions::RemoveRange(list, c.index);
    EXPECT_EQ(list, c.expected) << c.index;
  }
  Strings list = {"a"};
  // A negative index is refused before the list is touched.
  EXPECT_THROW(nsListExtensions::RemoveRange(list, -1), std::out_of_range);
  EXPECT_EQ(list, Strings{"a"});
}

TEST(Collections, SetLikeAddsAndRemoves) {
  std::vector<int> list;
  // Each item is checked against the list as it grows, so the second 1 finds the first and is
  // skipped.
  nsListExtensions::AddRangeIfNotContains(list, std::vector<int>{1, 1, 2});
  EXPECT_EQ(list, (std::vector<int>{1, 2}));

  std::vector<int> two = {2};
  nsListExtensions::AddRangeIfNotContains(two, std::vector<int>{1, 1, 2});
  // The 2 already there keeps its place, and the 1 goes to the end.
  EXPECT_EQ(two, (std::vector<int>{2, 1}));

  const std::vector<int>* absent = nullptr;
  // A null range is treated as an empty one.
  nsListExtensions::AddRangeIfNotContains(two, absent);
  nsListExtensions::AddRangeIfNotContains(two, std::vector<int>{});
  EXPECT_EQ(two, (std::vector<int>{2, 1}));

  nsListExtensions::AddIfNotContains(two, 2);
  nsListExtensions::AddIfNotContains(two, 3);
  EXPECT_EQ(two, (std::vector<int>{2, 1, 3}));

  std::vector<int> repeated = {1, 2, 1};
  // Removes the first match only: 1, 2, 1 becomes 2, 1.
  nsListExtensions::RemoveIfContains(repeated, 1);
  EXPECT_EQ(repeated, (std::vector<int>{2, 1}));
  nsListExtensions::RemoveIfContains(repeated, 9);
  EXPECT_EQ(repeated, (std::vector<int>{2, 1}));
}

TEST(Collections, GetValueOrDefault) {
  const std::unordered_map<std::string, int> map = {{"a", 1}};
  EXPECT_EQ(nsDictionaryExtensions::GetValueOrDefault(map, "a"), 1);
  // A missing key gives the value type's empty value, here 0, and an empty string or false below.
  EXPECT_EQ(nsDictionaryExtensions::GetValueOrDefault(map, std::string("b")), 0);
  const std::map<int, std::string> empty;
  EXPECT_EQ(nsDictionaryExtensions::GetValueOrDefault(empty, 1), "");
  // A null map acts as one without keys.
  const std::map<int, bool>* absent = nullptr;
  EXPECT_FALSE(nsDictionaryExtensions::GetValueOrDefault(absent, 1));
}

TEST(Collections, ChunkBySizeZeroAndNegative) {
  const Strings source = {"a", "b", "c", "d", "e"};
  const std::vector<Strings> byTwo = {{"a", "b"}, {"c", "d"}, {"e"}};
  EXPECT_EQ(Collect(nsLinqExtensions::Chunk(source, 2)), byTwo);
  // Size 0 means no splitting: the whole source is one chunk.
  EXPECT_EQ(Collect(nsLinqExtensions::Chunk(source, 0)), (std::vector<Strings>{source}));
  // A negative size counts by its magnitude, so -2 splits like 2, with e alone in the last chunk.
  EXPECT_EQ(Collect(nsLinqExtensions::Chunk(source, -2)), byTwo);
  EXPECT_EQ(Collect(nsLinqExtensions::Chunk(source, 5)), (std::vector<Strings>{source}));
  EXPECT_EQ(Collect(nsLinqExtensions::Chunk(source, 9)), (std::vector<Strings>{source}));
  // An empty source gives no chunks at all, not one empty chunk.
  EXPECT_TRUE(Collect(nsLinqExtensions::Chunk(Strings{}, 2)).empty());
  EXPECT_EQ(Collect(nsLinqExtensions::Chunk(Strings{"x", "y", "z"}, 1)), (std::vector<Strings>{{"x"}, {"y"}, {"z"}}));
}

TEST(Collections, ChunkReadsTheSourceWhenEnumerated) {
  Strings source = {"a"};
  // Nothing is copied here. The chunks refer to source, so it has to exist for as long as they are
  // walked.
  auto chunks = nsLinqExtensions::Chunk(source, 2);
  source.push_back("b");
  source.push_back("c");
  EXPECT_EQ(Collect(chunks), (std::vector<Strings>{{"a", "b"}, {"c"}}));
  source.pop_back();
  // Walking the same chunks again starts afresh and sees the shortened source.
  EXPECT_EQ(Collect(chunks), (std::vector<Strings>{{"a", "b"}}));
}

TEST(Collections, FindMinAndMaxTakeTheFirstOfTies) {
  const std::vector<std::pair<int, std::string>> items = {{3, "first"}, {7, "second"}, {7, "third"}, {1, "fourth"}};
  auto key = [](const std::pair<int, std::string>& p) { return p.first; };
  // Both second and third have the key 7; the earlier one wins, so a later item must be strictly
  // greater to replace it.
  EXPECT_EQ(IEnumerableExtensions::FindMax(items, key).second, "second");
  EXPECT_EQ(IEnumerableExtensions::FindMin(items, key).second, "fourth");

  const std::vector<std::pair<int, std::string>> ties = {{1, "a"}, {0, "b"}, {0, "c"}};
  EXPECT_EQ(IEnumerableExtensions::FindMin(ties, key).second, "b");
  // The key alone decides, and the item itself is returned: the keys are -4, -9 and -2, the
  // greatest is -2, so the result is 2.
  EXPECT_EQ(IEnumerableExtensions::FindMax(std::list<int>{4, 9, 2}, [](int v) { return -v; }), 2);

  const std::vector<int> empty;
  // With no items there is nothing to return, so both throw.
  EXPECT_THROW(IEnumerableExtensions::FindMin(empty, [](int v) { return v; }), std::out_of_range);
  EXPECT_THROW(IEnumerableExtensions::FindMax(empty, [](int v) { return v; }), std::out_of_range);
}

}  // namespace
