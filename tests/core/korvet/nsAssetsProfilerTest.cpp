/*
 * Checks the profiler's snapshot of loaded objects: its text summary, its lists per kind and the
 * comparison of two snapshots. Objects enter through Load, which records them for the profiler;
 * constructing an nsAssetsProfiler then captures what is loaded, so later changes show up in a new
 * snapshot and not in an old one. Diff yields the entries that both snapshots share, and GetDiff
 * is tried on hand-made lists without a host.
 */
#include "core/korvet/nsAssetsProfiler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/korvet/LoadedObjectRegistry.h"
#include "platform/engine/core/Object.h"
#include "platform/testing/Host.h"

namespace profiler_test {

using Korvet::nsAssetsProfiler;
using Korvet::TrackLoadedObject;
using Type = nsAssetsProfiler::AssetType;

int32_t Kind(Type t) { return static_cast<int32_t>(t); }

class AssetsProfilerTest : public ::testing::Test {
 public:
  std::shared_ptr<eng::Object> Load(Type type, std::string name, int64_t size) {
    auto object = std::make_shared<eng::Object>(std::move(name));
    TrackLoadedObject(Kind(type), *object, size);
    // The fixture holds a reference, so an object whose pointer the test ignores stays alive until
    // a snapshot is taken.
    objects.push_back(object);
    return object;
  }

  eng::testing::Host host;
  std::vector<std::shared_ptr<eng::Object>> objects;
};

TEST_F(AssetsProfilerTest, SummaryCountsAndSizesPerKind) {
  host.clock().Advance(1.234);
  // 1.23 is the clock's 1.234 seconds at two decimals, with no separator before the first kind.
  // Kinds without objects still get a line.
  EXPECT_EQ(nsAssetsProfiler().ToStringSimple(),
            "1.23Texture: Num:0 Size:0.0\nMesh: Num:0 Size:0.0\nMaterial: Num:0 Size:0.0\nShader: Num:0 Size:0.0\n"
            "Animation: Num:0 Size:0.0\nAnimationClip: Num:0 Size:0.0\nSkeleton: Num:0 Size:0.0\n");

  Load(Type::Texture, "atlas", 1024 * 1024);
  Load(Type::Texture, "icon", 1);  // any remainder counts as a whole megabyte
  Load(Type::Skeleton, "hero", 10);
  nsAssetsProfiler snapshot;
  const std::string text = snapshot.ToStringSimple();
  EXPECT_NE(text.find("Texture: Num:2 Size:2.0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Mesh: Num:0 Size:0.0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Skeleton: Num:1 Size:1.0\n"), std::string::npos) << text;
  // The seven kinds have a list each, though just textures and a skeleton are loaded.
  ASSERT_EQ(snapshot.dict.size(), 7u);
  ASSERT_EQ(snapshot.dict[Kind(Type::Texture)].size(), 2u);
  const auto& atlas = snapshot.dict[Kind(Type::Texture)][0];
  EXPECT_EQ(atlas.type, Type::Texture);
  EXPECT_EQ(atlas.name, "atlas");
  EXPECT_EQ(atlas.size, 1024 * 1024);
  EXPECT_EQ(atlas.hash, Korvet::LoadedObjectRegistry::HashCode(*objects[0]));
}

TEST_F(AssetsProfilerTest, DiffListsWhatBothSnapshotsHold) {
  auto texture = Load(Type::Texture, "tex", 100);
  // Loaded before the material but listed after it below, because the result follows the kinds and
  // not the load order.
  auto clip = Load(Type::AnimationClip, "walk", 7);
  auto material = Load(Type::Material, "mat", 5);
  nsAssetsProfiler before;

  {
    nsAssetsProfiler same;
    const auto diff = same.Diff(before);
    std::vector<std::string> names;
    for (const auto& p : diff) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"tex", "mat", "walk"})) << "every object once, kinds in order";
  }

  // Tracking the same object again replaces its size, so the hash still matches but 100 against
  // 200 does not, and the texture drops out.
  TrackLoadedObject(Kind(Type::Texture), *texture, 200);  // its size changed
  // Index 2 is the material, third in load order. Both this reference and the local pointer have
  // to go before the object is freed.
  objects.erase(objects.begin() + 2);                      // the material is freed
  material.reset();
  Load(Type::Material, "new", 5);  // loaded since
  nsAssetsProfiler after;
  const auto diff = after.Diff(before);
  ASSERT_EQ(diff.size(), 1u);
  EXPECT_EQ(diff[0].name, "walk");
}

TEST(AssetsProfilerGetDiffTest, MatchesByHashAndSize) {
  using P = nsAssetsProfiler::AssetParam;
  const std::vector<P> r = {{Type::Mesh, "a", 1, 10}, {Type::Mesh, "b", 2, 20}, {Type::Mesh, "c", 3, 30}};
  struct Case {
    const char* what;
    std::vector<P> l;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"none", {}, {}},
      {"same hash, other size", {{Type::Mesh, "a", 1, 11}}, {}},
      {"same size, other hash", {{Type::Mesh, "a", 9, 10}}, {}},
      {"name does not matter", {{Type::Mesh, "renamed", 2, 20}}, {"b"}},
      {"once per match", {{Type::Mesh, "x", 3, 30}, {Type::Mesh, "y", 3, 30}}, {"c", "c"}},
      {"in the order of the other list", {{Type::Mesh, "c", 3, 30}, {Type::Mesh, "a", 1, 10}}, {"a", "c"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    // Results are entries of the first list, in that list's order. An entry is repeated for as
    // many matches as the second list has, so two entries with hash 3 and size 30 give c twice.
    for (const P& p : nsAssetsProfiler::GetDiff(r, c.l)) names.push_back(p.name);
    EXPECT_EQ(names, c.names) << c.what;
  }
}

}  // namespace profiler_test
