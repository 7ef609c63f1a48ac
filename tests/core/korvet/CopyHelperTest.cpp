/*
 * Checks that a deep copy rebuilds an object graph faithfully and that the serializer beneath
 * refuses damaged bytes. The sample types describe their members in Fields tables, and a UnionOf
 * specialisation lists which derived types may stand behind a Shape pointer. The copy tests fill a
 * graph, copy it and compare values as well as pointer identity. The byte tests serialize a graph,
 * then shorten or lengthen the result before reading it back.
 */
#include "core/korvet/CopyHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/nsBuildInfoData.h"
#include "core/korvet/SerializationError.h"

namespace {

using Korvet::CopyHelper;
using Vantor::MessagePack::SerializationError;

struct Item {
  int32_t id = 0;
  std::optional<std::string> name;
  // The table ties a name to each member pointer. A member added to the struct has to be added
  // here too, or the copy will leave it at its default.
  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<Item>(Field("id", &Item::id), Field("name", &Item::name));
  }
};

// The virtual destructor makes the type polymorphic, which dynamic_pointer_cast below needs in
// order to find the real type of the copy.
struct Shape {
  virtual ~Shape() = default;
};
struct Circle : Shape {
  int32_t r = 0;
  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<Circle>(Field("r", &Circle::r));
  }
};
// This type has a complete Fields table but is deliberately not listed in the union below, so only
// the missing case can make its copy fail.
struct Square : Shape {
  int32_t side = 0;
  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<Square>(Field("side", &Square::side));
  }
};

}  // namespace

// The unnamed namespace is closed around this, because a specialisation has to stand in a
// namespace that encloses its template. It must also come before the first use of Shape in a copy.
// Number 0 stands for Circle.
template <>
struct Vantor::MessagePack::UnionOf<Shape> {
  static constexpr std::string_view kTypeName = "Shape";
  using Cases = std::tuple<UnionCase<0, Circle>>;
};

namespace {

enum class Mode : int32_t { Off = 0, On = 3 };

// Holds one member for each kind of value the copy has to deal with: numbers, an enum, bytes, raw
// data, shared pointers, a nullable list, an inline struct and a polymorphic pointer.
struct Graph {
  int64_t stamp = 0;
  Mode mode = Mode::Off;
  std::optional<std::vector<uint8_t>> blob;
  Vantor::MessagePack::RawValue raw;
  std::shared_ptr<Item> first, second, none;
  std::optional<std::vector<std::shared_ptr<Item>>> list;
  std::optional<Item> inlineItem;
  std::shared_ptr<Shape> shape;
  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<Graph>(Field("stamp", &Graph::stamp), Field("mode", &Graph::mode), Field("blob", &Graph::blob),
                             Field("raw", &Graph::raw), Field("first", &Graph::first), Field("second", &Graph::second),
                             Field("none", &Graph::none), Field("list", &Graph::list),
                             Field("inlineItem", &Graph::inlineItem), Field("shape", &Graph::shape));
  }
};

TEST(CopyHelper, CopiesEverythingAndKeepsSharing) {
  Graph g;
  g.stamp = -5;
  g.mode = Mode::On;
  g.blob = std::vector<uint8_t>{0, 255};
  g.raw.bytes = {0x91, 0x01};
  g.first = std::make_shared<Item>(Item{1, "one"});
  // The same Item is now reachable through first, second and the first list entry, so the copy
  // must create one new Item for these three places and not three.
  g.second = g.first;
  // The list also holds an Item without a name and a null pointer, both of which must survive as
  // they are.
  g.list = std::vector<std::shared_ptr<Item>>{g.first, std::make_shared<Item>(Item{2, std::nullopt}), nullptr};
  g.inlineItem = Item{3, "three"};
  auto circle = std::make_shared<Circle>();
  circle->r = 4;
  g.shape = circle;

  const Graph c = CopyHelper::DeepCopy(g);
  EXPECT_EQ(c.stamp, -5);
  EXPECT_EQ(c.mode, Mode::On);
  EXPECT_EQ(c.blob, g.blob);
  EXPECT_EQ(c.raw, g.raw);
  ASSERT_TRUE(c.first);
  EXPECT_NE(c.first, g.first);  // a copy, not the original
  EXPECT_EQ(c.first->name, "one");
  EXPECT_EQ(c.second, c.first);  // shared stays shared
  EXPECT_EQ((*c.list)[0], c.first);
  EXPECT_EQ((*c.list)[1]->id, 2);
  EXPECT_EQ((*c.list)[2], nullptr);
  EXPECT_EQ(c.none, nullptr);
  EXPECT_EQ(c.inlineItem->name, "three");
  // The cast succeeds only if the copy is a real Circle. A copy made through the base type alone
  // would lose r.
  auto copiedCircle = std::dynamic_pointer_cast<Circle>(c.shape);
  ASSERT_TRUE(copiedCircle);
  EXPECT_NE(copiedCircle, circle);
  EXPECT_EQ(copiedCircle->r, 4);

  // Changing the original after the copy shows that the two graphs share no Item.
  g.first->name = "changed";
  EXPECT_EQ(c.first->name, "one");
}

TEST(CopyHelper, UnlistedUnionCaseIsASerialisationError) {
  Graph g;
  // The other members keep their defaults, so the shape is the only possible cause of the
  // exception.
  g.shape = std::make_shared<Square>();
  EXPECT_THROW(CopyHelper::DeepCopy(g), SerializationError);
}

TEST(CopyHelper, BuildInfoCollection) {
  Korvet::nsBuildInfoDataCollection col;
  // Missing entries, missing strings and empty strings are mixed on purpose: they are different
  // values, and the comparison fails if one turns into another.
  col.infos = std::vector<std::optional<Korvet::nsBuildInfoData>>{
      Korvet::nsBuildInfoData{"a/b.png", "abcd", "ui"}, std::nullopt, Korvet::nsBuildInfoData{std::nullopt, "", "x"}};
  EXPECT_EQ(CopyHelper::DeepCopy(col), col);
}

TEST(GraphSerializer, ShortOrForeignBytesAreErrors) {
  Graph g;
  g.first = std::make_shared<Item>(Item{1, "one"});
  g.second = g.first;
  const auto bytes = Korvet::GraphSerializer::Serialize(g);
  // Each proper prefix is tried, from 0 bytes up to one byte short of the full length. The full
  // length is left out because it is valid.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    EXPECT_THROW(Korvet::GraphSerializer::Deserialize<Graph>(part), SerializationError) << cut;
  }
  // One extra byte after a complete graph is also an error, so the reader has to check that it has
  // used up its input.
  auto longer = bytes;
  longer.push_back(0);
  EXPECT_THROW(Korvet::GraphSerializer::Deserialize<Graph>(longer), SerializationError);
}

}  // namespace
