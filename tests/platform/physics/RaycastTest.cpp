/*
 * Checks ray casts against 3D and 2D colliders, the world bounds of colliders under turned and
 * scaled parents, and the layer table the casts filter by. Helpers build the scene objects, and
 * hit lists are flattened into strings such as "B@900" so that one comparison covers names,
 * distances and order. The table tests run the cast for the full list and the cast for a single
 * hit with the same arguments and require them to agree on the first collider. A host is created
 * before any scene object and lives as long as the test's scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/engine/physics/Physics.h"
#include "platform/testing/Host.h"

namespace {

using namespace eng;
using namespace eng::physics;
using eng::testing::Host;

// The collider comes back by reference and belongs to the new scene object. Position is the centre
// of the box, and size is its full extent, so a depth of 2 at z = 10 covers 9..11.
BoxCollider& AddBox(const std::string& name, Vector3 position, Vector3 size, int layer = 0, bool trigger = false) {
  SceneObject& o = CreateObject(name);
  o.transform().SetPosition(position);
  o.layer = layer;
  auto& box = o.AddComponent<BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

SphereCollider& AddSphere(const std::string& name, Vector3 position, float radius, int layer = 0) {
  SceneObject& o = CreateObject(name);
  o.transform().SetPosition(position);
  o.layer = layer;
  auto& s = o.AddComponent<SphereCollider>();
  s.radius = radius;
  return s;
}

// Keeps the order of the hits and does no sorting, so a wrongly ordered list fails the comparison.
// Distances are rounded to hundredths: 9 becomes 900, and an error of 0.001 does not show.
std::string Names(const std::vector<RaycastHit>& hits) {
  std::string out;
  for (const auto& h : hits) {
    if (!out.empty()) out += " ";
    out += h.collider->sceneObject().name() + "@" + std::to_string(static_cast<int>(h.distance * 100 + 0.5f));
  }
  return out;
}

// Along the z axis: box B (z 9..11), trigger box T (14..16), sphere S (19..21), box M on layer "Chara" (24..26).
struct RayScene : ::testing::Test {
  Host host;
  int chara = LayerMask::NameToLayer("Chara");
  void SetUp() override {
    AddBox("B", {0, 0, 10}, {2, 2, 2});
    AddBox("T", {0, 0, 15}, {2, 2, 2}, 0, true);
    AddSphere("S", {0, 0, 20}, 1);
    AddBox("M", {0, 0, 25}, {2, 2, 2}, chara);
  }
};

// The expected strings follow from the scene's extents. From z = 0 the entries are at 9, 14, 19
// and 24; from z = 40 looking back they are the far faces, so M at 26 gives 14.
TEST_F(RayScene, TableOfCastsInReturnedOrder) {
  const int all = LayerMask::kDefaultRaycastLayers;
  const int defaultOnly = LayerMask::GetMask({"Default"});
  const int charaOnly = LayerMask::GetMask({"Chara"});
  using Q = QueryTriggerInteraction;
  // A negative, zero-length or out-of-reach ray is written as an empty expected string and has to
  // give an empty list, not an error.
  struct Case {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    int mask;
    Q triggers;
    const char* expected;  // name@distance*100, in the order returned
  };
  // A ray at x = 1 still counts as touching. It runs along the box faces and meets the sphere at
  // its widest point, z = 20, which gives S@2000 instead of 1900. Distances are in world units
  // whatever the length of the direction: {0, 0, 5} with a maximum of 10 still gives B@900 and
  // does not reach T at 14.
  const Case cases[] = {
      {"all along +z", {0, 0, 0}, {0, 0, 1}, Mathf::Infinity, all, Q::UseGlobal, "B@900 T@1400 S@1900 M@2400"},
      {"triggers ignored", {0, 0, 0}, {0, 0, 1}, Mathf::Infinity, all, Q::Ignore, "B@900 S@1900 M@2400"},
      {"triggers hit", {0, 0, 0}, {0, 0, 1}, Mathf::Infinity, all, Q::Collide, "B@900 T@1400 S@1900 M@2400"},
      {"masked layer left out", {0, 0, 0}, {0, 0, 1}, Mathf::Infinity, defaultOnly, Q::UseGlobal, "B@900 T@1400 S@1900"},
      {"only the masked-in layer", {0, 0, 0}, {0, 0, 1}, Mathf::Infinity, charaOnly, Q::UseGlobal, "M@2400"},
      {"maximum distance reaching an entry exactly", {0, 0, 0}, {0, 0, 1}, 19, all, Q::UseGlobal, "B@900 T@1400 S@1900"},
      {"beyond the maximum distance", {0, 0, 0}, {0, 0, 1}, 18.9f, all, Q::UseGlobal, "B@900 T@1400"},
      {"everything behind the origin", {0, 0, 30}, {0, 0, 1}, Mathf::Infinity, all, Q::UseGlobal, ""},
      {"origin inside a box: that box is not hit", {0, 0, 10}, {0, 0, 1}, Mathf::Infinity, all, Q::UseGlobal,
       "T@400 S@900 M@1400"},
      {"origin inside the sphere", {0, 0, 20}, {0, 0, 1}, Mathf::Infinity, all, Q::UseGlobal, "M@400"},
      {"origin on a face, entering", {0, 0, 9}, {0, 0, 1}, Mathf::Infinity, all, Q::UseGlobal, "B@0 T@500 S@1000 M@1500"},
      {"grazing the box faces and the sphere", {1, 0, 0}, {0, 0, 1}, Mathf::Infinity, all, Q::UseGlobal,
       "B@900 T@1400 S@2000 M@2400"},
      {"just past the grazing line", {1.001f, 0, 0}, {0, 0, 1}, Mathf::Infinity, all, Q::UseGlobal, ""},
      {"backwards from the far end", {0, 0, 40}, {0, 0, -1}, Mathf::Infinity, all, Q::UseGlobal,
       "M@1400 S@1900 T@2400 B@2900"},
      {"unnormalised direction", {0, 0, 0}, {0, 0, 5}, 10, all, Q::UseGlobal, "B@900"},
      {"zero direction", {0, 0, 0}, {0, 0, 0}, Mathf::Infinity, all, Q::UseGlobal, ""},
      {"negative maximum distance", {0, 0, 0}, {0, 0, 1}, -1, all, Q::UseGlobal, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<RaycastHit> hits = RaycastAll(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
    EXPECT_EQ(Names(hits), c.expected);
    // Declared anew for every case, so a hit left from the case before cannot pass for a result of
    // this one.
    RaycastHit nearest;
    bool any = Raycast(c.origin, c.direction, nearest, c.maxDistance, c.mask, c.triggers);
    // An assertion, not an expectation: the branch below reads the first list entry, which exists
    // only if both casts agree.
    ASSERT_EQ(any, !hits.empty());
    if (any) {
      EXPECT_EQ(nearest.collider.get(), hits.front().collider.get());
      EXPECT_FLOAT_EQ(nearest.distance, hits.front().distance);
    } else {
      EXPECT_FALSE(nearest);
      EXPECT_EQ(nearest.distance, 0);
    }
  }
}

TEST_F(RayScene, HitNamesPointNormalAndTheGlobalTriggerSetting) {
  RaycastHit hit;
  // Off the axis on purpose, so that the hit point has to carry the ray's own x and y and not the
  // collider's centre.
  ASSERT_TRUE(Raycast(Vector3(0.5f, 0.25f, 0), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.collider->sceneObject().name(), "B");
  EXPECT_EQ(hit.point, Vector3(0.5f, 0.25f, 9));
  EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
  EXPECT_EQ(hit.transform(), &hit.collider->transform());

  // Straight down at z = 20, between the boxes that end at 16 and begin at 24, so only the
  // sphere's top at y = 1 is in the way.
  ASSERT_TRUE(Raycast(Vector3(0, 5, 20), Vector3(0, -1, 0), hit));
  EXPECT_EQ(hit.collider->sceneObject().name(), "S");
  EXPECT_EQ(hit.point, Vector3(0, 1, 20));
  EXPECT_EQ(hit.normal, Vector3(0, 1, 0));

  // Applies to casts that name no trigger mode. The ray of 16 reaches both B at 9 and the trigger
  // T at 14, so T's absence comes from the setting, and the explicit Collide in the second cast
  // overrides it.
  SetQueriesHitTriggers(false);
  EXPECT_EQ(Names(RaycastAll(Vector3(0, 0, 0), Vector3(0, 0, 1), 16)), "B@900");
  EXPECT_EQ(Names(RaycastAll(Vector3(0, 0, 0), Vector3(0, 0, 1), 16, LayerMask::kDefaultRaycastLayers,
                             QueryTriggerInteraction::Collide)),
            "B@900 T@1400");
}

// Removes three colliders by three different means, leaving M as the only hit. B is then enabled
// again and M destroyed, to show that later casts follow both changes.
TEST_F(RayScene, DisabledInactiveDestroyedAndIgnoreRaycastCollidersAreNotHit) {
  auto* b = FindObject("B")->GetComponent<BoxCollider>();
  b->SetEnabled(false);
  FindObject("T")->SetActive(false);
  // Works through the default mask, which leaves this layer out; the collider itself stays
  // enabled.
  FindObject("S")->layer = LayerMask::NameToLayer("Ignore Raycast");
  EXPECT_EQ(Names(RaycastAll(Vector3(0, 0, 0), Vector3(0, 0, 1))), "M@2400");
  b->SetEnabled(true);
  DestroyImmediate(*FindObject("M"));
  EXPECT_EQ(Names(RaycastAll(Vector3(0, 0, 0), Vector3(0, 0, 1))), "B@900");
  // A hit kept past its collider's end reads absent.
  std::vector<RaycastHit> kept = RaycastAll(Vector3(0, 0, 0), Vector3(0, 0, 1));
  DestroyImmediate(*FindObject("B"));
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_FALSE(kept[0]);
}

TEST(RaycastShapes, WorldShapesUnderRotatedAndScaledParents) {
  Host host;
  // Parent scaled 2 along its x and turned 90 degrees about y: its x axis points along world -z.
  SceneObject& parent = CreateObject("Parent");
  parent.transform().SetLocalScale({2, 1, 1});
  parent.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
  SceneObject& child = CreateObject("Box", &parent.transform());
  child.transform().SetLocalPosition({1, 0, 0});
  auto& box = child.AddComponent<BoxCollider>();
  Bounds b = box.bounds();
  // The child's local x of 1 is doubled by the parent's scale and then turned onto -z, giving -2.
  // The default unit box is stretched along the same axis, so it covers z -3..-1.
  EXPECT_EQ(b.center, Vector3(0, 0, -2));
  EXPECT_EQ(b.extents, Vector3(0.5f, 0.5f, 1));
  RaycastHit hit;
  ASSERT_TRUE(Raycast(Vector3(0, 0, -10), Vector3(0, 0, 1), hit));
  EXPECT_NEAR(hit.distance, 7, 1e-4);
  // The two rays pass on either side of the edge at z = -3, which checks the cast against the same
  // stretched shape that the bounds report.
  EXPECT_TRUE(Raycast(Vector3(-5, 0, -2.9f), Vector3(1, 0, 0), hit));
  EXPECT_FALSE(Raycast(Vector3(-5, 0, -3.1f), Vector3(1, 0, 0), hit));

  // A sphere takes the largest scale component.
  SceneObject& tall = CreateObject("Tall");
  tall.transform().SetLocalScale({1, 3, 2});
  tall.transform().SetPosition({10, 0, 0});
  auto& sphere = tall.AddComponent<SphereCollider>();
  sphere.offset = {0, 1, 0};
  // The offset is scaled per axis, 1 * 3 in y, while the default radius of 0.5 grows by the
  // largest component to 1.5 on every axis.
  EXPECT_EQ(sphere.bounds().center, Vector3(10, 3, 0));
  EXPECT_EQ(sphere.bounds().extents, Vector3(1.5f, 1.5f, 1.5f));

  // A child turned 45 degrees under a parent scaled along x is a rhombus (|x|/sqrt2 + |z|/(sqrt2/2) <= 1 at
  // y = 0), not a box: at z = 0.3 its left edge is at x = -sqrt2 * (1 - 0.3 * sqrt2).
  SceneObject& wide = CreateObject("Wide");
  wide.transform().SetPosition({0, 0, 50});
  wide.transform().SetLocalScale({2, 1, 1});
  SceneObject& turned = CreateObject("Turned", &wide.transform());
  turned.transform().SetLocalRotation(Quaternion::Euler(0, 45, 0));
  auto& rhombus = turned.AddComponent<BoxCollider>();
  float sqrt2 = Mathf::Sqrt(2);
  // Turning the unit square puts its corners 0.707 from the centre; the parent's scale then
  // doubles x to 1.414 and leaves z alone.
  EXPECT_NEAR(rhombus.bounds().extents.x, sqrt2, 1e-4);
  EXPECT_NEAR(rhombus.bounds().extents.z, sqrt2 / 2, 1e-4);
  ASSERT_TRUE(Raycast(Vector3(-10, 0, 50.3f), Vector3(1, 0, 0), hit));
  EXPECT_EQ(hit.collider.get(), &rhombus);
  // At z = 0.3 the left edge is at about x = -0.814, so the distance is about 9.186. A cast
  // against the bounds would stop at 8.586.
  EXPECT_NEAR(hit.distance, 10 - sqrt2 * (1 - 0.3f * sqrt2), 1e-3);
  // The corner region of the axis-aligned bounds is empty.
  EXPECT_FALSE(Raycast(Vector3(-10, 0, 50.6f), Vector3(1, 0, 0), hit, 9.5f));

  // A flat box (depth 0) is hit on its plane; moving the parent moves it.
  SceneObject& card = CreateObject("Card");
  auto& flat = card.AddComponent<BoxCollider>();
  flat.size = {2, 3, 0};
  // Moved after the collider was added and sized, so the cast has to use the current position. The
  // card then reaches up to y = 101.5, between the two rays at 101.4 and 101.6.
  card.transform().SetPosition({0, 100, 0});
  ASSERT_TRUE(Raycast(Vector3(0.9f, 101.4f, -5), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.collider.get(), &flat);
  EXPECT_NEAR(hit.distance, 5, 1e-5);
  EXPECT_FALSE(Raycast(Vector3(0.9f, 101.6f, -5), Vector3(0, 0, 1), hit));
}

TEST(Raycast2DTest, RaysInThePlaneWithDepthRangeAndBodies) {
  Host host;
  // The return type is spelled out because the two branches return different collider classes. The
  // circle keeps its default radius, which the caller may change.
  auto make = [](const std::string& name, Vector3 position, bool circle) -> Collider2D& {
    SceneObject& o = CreateObject(name);
    o.transform().SetPosition(position);
    if (circle) return o.AddComponent<CircleCollider2D>();
    auto& b = o.AddComponent<BoxCollider2D>();
    b.size = {2, 2};
    return b;
  };
  make("A", {0, 0, 0}, false);                 // x -1..1, depth 0
  Collider2D& c = make("C", {5, 0, 1}, true);  // radius 0.5: x 4.5..5.5, depth 1
  // The cast holds because this collider was made with circle set to true. The radius of 1 widens
  // it to x 4..6, which is why a ray from x = -5 meets it at 9.
  static_cast<CircleCollider2D&>(c).radius = 1;
  make("D", {10, 0, 5}, false).isTrigger = true;  // depth 5, a trigger

  auto names = [](const std::vector<RaycastHit2D>& hits) {
    std::string out;
    for (const auto& h : hits) {
      if (!out.empty()) out += " ";
      out += h.collider->sceneObject().name() + "@" + std::to_string(static_cast<int>(h.distance * 100 + 0.5f));
    }
    return out;
  };
  const int all = LayerMask::kDefaultRaycastLayers;
  struct Case {
    const char* name;
    Vector2 origin, direction;
    float distance, minDepth, maxDepth;
    const char* expected;
  };
  // Unlike the 3D cast, an origin inside a box reports that box at distance 0. Depth limits
  // include both ends and may be given in either order: 5 and 1 still admit C at depth 1 and D at
  // depth 5. The maximum distance is inclusive too, so 9 just reaches C.
  const Case cases[] = {
      {"every depth", {-5, 0}, {1, 0}, Mathf::Infinity, Mathf::NegativeInfinity, Mathf::Infinity, "A@400 C@900 D@1400"},
      {"depth range 0..1", {-5, 0}, {1, 0}, Mathf::Infinity, 0, 1, "A@400 C@900"},
      {"depth range given backwards", {-5, 0}, {1, 0}, Mathf::Infinity, 5, 1, "C@900 D@1400"},
      {"distance", {-5, 0}, {1, 0}, 9, Mathf::NegativeInfinity, Mathf::Infinity, "A@400 C@900"},
      {"origin inside hits at 0", {0, 0}, {1, 0}, Mathf::Infinity, Mathf::NegativeInfinity, Mathf::Infinity,
       "A@0 C@400 D@900"},
      {"grazing the box edge", {-5, 1}, {1, 0}, Mathf::Infinity, Mathf::NegativeInfinity, Mathf::Infinity,
       "A@400 C@1000 D@1400"},
      {"missing above", {-5, 1.5f}, {1, 0}, Mathf::Infinity, Mathf::NegativeInfinity, Mathf::Infinity, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto hits = RaycastAll2D(k.origin, k.direction, k.distance, all, k.minDepth, k.maxDepth);
    EXPECT_EQ(names(hits), k.expected);
    RaycastHit2D first = Raycast2D(k.origin, k.direction, k.distance, all, k.minDepth, k.maxDepth);
    // A miss comes back as a hit without a collider, which matches the null expected for an empty
    // list.
    EXPECT_EQ(first.collider.get(), hits.empty() ? nullptr : hits.front().collider.get());
  }

  RaycastHit2D hit = Raycast2D({-5, 0.5f}, {1, 0});
  EXPECT_EQ(hit.point, Vector2(-1, 0.5f));
  EXPECT_EQ(hit.normal, Vector2(-1, 0));

  // A body that is not simulated takes its colliders out of the queries.
  auto& body = c.sceneObject().AddComponent<Rigidbody2D>();
  body.simulated = false;
  EXPECT_EQ(names(RaycastAll2D({-5, 0}, {1, 0})), "A@400 D@1400");
  // Put back because the depth rays below have to find C again.
  body.simulated = true;

  // A 3D ray meets each 2D collider on its depth plane.
  auto through = GetRayIntersectionAll2D(Ray({5, 0, -10}, {0, 0, 1}));
  ASSERT_EQ(through.size(), 1u);
  EXPECT_EQ(through[0].collider.get(), &c);
  EXPECT_NEAR(through[0].distance, 11, 1e-5);
  // Ten units end at z = 0, one short of C's plane.
  EXPECT_TRUE(GetRayIntersectionAll2D(Ray({5, 0, -10}, {0, 0, 1}), 10).empty());
  // This ray runs parallel to the depth planes at z = -10 and never crosses one.
  EXPECT_TRUE(GetRayIntersectionAll2D(Ray({5, 0, -10}, {1, 0, 0})).empty());
}

TEST(Bounds2DTest, BoxUnderRotatedScaledParent) {
  Host host;
  SceneObject& parent = CreateObject("Parent");
  parent.transform().SetLocalScale({2, 2, 1});
  parent.transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
  parent.transform().SetPosition({0, 0, 3});
  SceneObject& o = CreateObject("Box", &parent.transform());
  auto& box = o.AddComponent<BoxCollider2D>();
  box.size = {2, 1};
  box.offset = {1, 0};
  Bounds b = box.bounds();
  // The offset of 1 is doubled and turned from x onto y, giving 2; the depth of 3 comes from the
  // parent's position.
  EXPECT_EQ(b.center, Vector3(0, 2, 3));
  // The box is 4 x 2 after scaling, and the quarter turn swaps the sides: x -1..1 and y 0..4. The
  // extent in z is 0 because a 2D collider has no thickness.
  EXPECT_EQ(b.extents, Vector3(1, 2, 0));
  EXPECT_TRUE(box.OverlapPoint({0.9f, 3.9f}));
  EXPECT_FALSE(box.OverlapPoint({1.1f, 2}));
  auto& circle = o.AddComponent<CircleCollider2D>();
  EXPECT_EQ(circle.bounds().extents, Vector3(1, 1, 0));
}

TEST(LayerTableTest, DefaultsNamesAndMasks) {
  // Asked before any host exists: the default names do not depend on a running engine.
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::LayerToName(5), "UI");
  {
    Host host;
    for (const char* n : {"Default", "UI", "Background", "Chara", "Effect"}) EXPECT_GE(LayerMask::NameToLayer(n), 0) << n;
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // A slot without a name and an index outside 0..31 both read as an empty string.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // Unknown names add no bit, so the result is 1 + 32 = 33.
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI", "Nope"}), (1 << 0) | (1 << 5));
    LayerMask::SetLayerName(31, "Top");
    EXPECT_EQ(LayerMask::NameToLayer("Top"), 31);
    // Shifted as unsigned because bit 31 is the sign bit of an int; the mask is a negative number
    // and still has to work in Contains.
    EXPECT_EQ(LayerMask::GetMask({"Top"}), static_cast<int>(1u << 31));
    EXPECT_TRUE(LayerMask::Contains(LayerMask::GetMask({"Top"}), 31));
    // Even a mask with every bit set contains no layer outside 0..31.
    EXPECT_FALSE(LayerMask::Contains(LayerMask::kEverything, 32));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::kEverything, -1));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::kDefaultRaycastLayers, LayerMask::kIgnoreRaycastLayer));
  }
  // The inner block has ended the first host by now, so the two engines do not overlap and the
  // name given to layer 31 is gone.
  Host fresh;  // a new engine starts from the defaults
  EXPECT_EQ(LayerMask::NameToLayer("Top"), -1);
}

}  // namespace
