/*
 * Checks how JsonMapper turns records into JSON text and back, and how the Dictionary wrapper is
 * stored. The two sample records describe their members in different ways, one through a
 * JsonFields tuple and one through a MessagePack field table, and both go through the same ToJson
 * and ToObject calls. Most tests compare exact text, so field order and number format are part of
 * what is held fixed.
 */
#include "core/korvet/JsonMapper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/korvet/JsonDictionary.h"

namespace {

using Korvet::JsonData;
using Korvet::JsonException;
using Korvet::JsonMapper;

struct Numbers {
  float f = 0;
  int64_t big = 0;
  // A non-zero default, so a field missing from the text can be told apart from one read as 0.
  int32_t small = 7;
  double d = 0;

  static auto JsonFields() {
    using Korvet::JsonField;
    return std::tuple(JsonField("f", &Numbers::f), JsonField("big", &Numbers::big), JsonField("small", &Numbers::small),
                      JsonField("d", &Numbers::d));
  }
};

enum class Kind : int32_t { A = 0, B = 5 };

struct Tabled {
  int32_t id = 1;
  std::optional<std::string> name;
  Kind kind = Kind::A;
  std::optional<std::vector<int64_t>> list;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<Tabled>(Field("id", &Tabled::id), Field("name", &Tabled::name), Field("kind", &Tabled::kind),
                              Field("list", &Tabled::list));
  }
};

TEST(JsonMapper, FloatsAreWrittenAsDoublesAndNarrowedBack) {
  // A double holds each float exactly, so widening on write and narrowing on read must return the
  // same value, even at both ends of the range.
  for (float f : {0.1f, 1.0f / 3.0f, -123.456f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()}) {
    Numbers n;
    n.f = f;
    const std::string json = JsonMapper::ToJson(n);
    EXPECT_EQ(JsonMapper::ToObject<Numbers>(json).f, f) << json;
  }
  EXPECT_EQ(JsonMapper::ToJson(Numbers{0.1f, 0, 0, 0}), R"({"f":0.10000000149011612,"big":0,"small":0,"d":0.0})");
  // A double in the text is narrowed into the float member.
  EXPECT_EQ(JsonMapper::ToObject<Numbers>(R"({"f":0.1})").f, 0.1f);
}

TEST(JsonMapper, SixtyFourBitIntegersRoundTripAndSmallOnesWiden) {
  // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; a detour through
  // double would return 9007199254740992.
  for (int64_t v : {int64_t{0}, int64_t{9007199254740993}, std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}) {
    Numbers n;
    n.big = v;
    EXPECT_EQ(JsonMapper::ToObject<Numbers>(JsonMapper::ToJson(n)).big, v);
  }
  EXPECT_EQ(JsonMapper::ToObject<Numbers>(R"({"big":5})").big, 5);
  // Out-of-range numbers must fail instead of being cut: 2^32 would become 0 in 32 bits, and 2^64
  // - 1 would become -1 in 64.
  EXPECT_THROW(JsonMapper::ToObject<Numbers>(R"({"small":4294967296})"), JsonException);
  EXPECT_THROW(JsonMapper::ToObject<Numbers>(R"({"big":18446744073709551615})"), JsonException);
  EXPECT_THROW(JsonMapper::ToObject<Numbers>(R"({"big":1.5})"), JsonException);
}

TEST(JsonMapper, RecordsKeepOrderDefaultsAndSkipUnknownKeys) {
  Tabled t;
  t.id = 9;
  t.name = "名前";
  t.kind = Kind::B;
  EXPECT_EQ(JsonMapper::ToJson(t), R"({"id":9,"name":"名前","kind":5,"list":null})");

  // The keys come in another order than the field table, and the unknown one holds a nested value
  // that must be skipped whole for "list" to be read.
  const auto read = JsonMapper::ToObject<Tabled>(R"({"extra":{"x":[1]},"list":[3,4],"name":"n"})");
  EXPECT_EQ(read.id, 1);  // absent: default kept
  EXPECT_EQ(read.name, "n");
  EXPECT_EQ(read.list, (std::vector<int64_t>{3, 4}));

  EXPECT_THROW(JsonMapper::ToObject<Tabled>("[1,2]"), JsonException);
  EXPECT_THROW(JsonMapper::ToObject<Tabled>("{\"id\":"), JsonException);
  EXPECT_THROW(JsonMapper::ToObject<Tabled>(R"({"name":5})"), JsonException);
}

TEST(JsonMapper, GenericNodeType) {
  const auto node = JsonMapper::ToObject<JsonData>(R"({"b":1,"a":[true,null]})");
  EXPECT_EQ(node["b"], 1);
  // "b" stays ahead of "a", so the node keeps the order of the text and does not sort its keys.
  EXPECT_EQ(JsonMapper::ToJson(node), R"({"b":1,"a":[true,null]})");
}

using Dict = Korvet::Json::Dictionary<std::string, int32_t>;

TEST(JsonDictionary, StoredAsTwoLists) {
  Dict d(std::map<std::string, int32_t>{{"a", 1}, {"b", 2}});
  const std::string json = JsonMapper::ToJson(d);
  EXPECT_EQ(json, R"({"keys":["a","b"],"values":[1,2]})");
  EXPECT_EQ(JsonMapper::ToObject<Dict>(json).Get(), d.Get());
}

TEST(JsonDictionary, UnequalListsUseTheShorterLength) {
  // Keys and values are paired by index up to the shorter list: three keys and two values give a=1
  // and b=2. A missing list counts as length 0, so the last case yields an empty map.
  EXPECT_EQ(JsonMapper::ToObject<Dict>(R"({"keys":["a","b","c"],"values":[1,2]})").Get(),
            (std::map<std::string, int32_t>{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(JsonMapper::ToObject<Dict>(R"({"keys":["a"],"values":[1,2,3]})").Get(), (std::map<std::string, int32_t>{{"a", 1}}));
  EXPECT_TRUE(JsonMapper::ToObject<Dict>(R"({"values":[1]})").Get().empty());
}

TEST(JsonDictionary, RepeatedKeyFails) {
  // The repeat surfaces as std::invalid_argument, not JsonException, so a caller that catches only
  // the latter would miss it.
  EXPECT_THROW(JsonMapper::ToObject<Dict>(R"({"keys":["a","a"],"values":[1,2]})"), std::invalid_argument);
  // Beyond the shorter length the repeat is never read.
  EXPECT_NO_THROW(JsonMapper::ToObject<Dict>(R"({"keys":["a","b","a"],"values":[1,2]})"));
}

}  // namespace
