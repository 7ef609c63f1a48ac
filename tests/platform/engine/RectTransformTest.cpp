/*
 * Checks how anchors, pivot, size delta and anchored position combine into the placement of a
 * rectangle, and how that placement reacts to its surroundings. Nearly all tests build a 400 x 300
 * root centred on the origin, hang rectangles below it and compare corners or positions with
 * numbers worked out by hand. Setters are followed directly by reads, with no frame run in
 * between, so layout has to be current as soon as a setter returns. The later tests cover
 * reparenting, edge insets, screen point conversion with and without a camera, and turning a plain
 * transform into a rectangle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

using namespace eng;

namespace {

::testing::AssertionResult NearPoint(Vector3 a, Vector3 b, float tol = 1e-3f) {
  // Each axis is compared on its own and the tolerance is inclusive. A NaN coordinate makes its
  // comparison false, so it ends in the failure branch rather than passing unnoticed.
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

// GoogleTest builds a new fixture object for each test, so every test gets its own host and no
// objects carry over from the one before.
class RectTransformTest : public ::testing::Test {
 protected:
  // The third argument asks for an object with a rectangle transform, which is why the result of
  // rectTransform() can be dereferenced here. The conversion test leaves it out to get a plain
  // transform.
  RectTransform& MakeRect(const std::string& name, Transform* parent = nullptr) {
    return *CreateObject(name, parent, true).rectTransform();
  }
  // A 400 x 300 root centred on the origin: its rect is (-200, -150) to (200, 150).
  RectTransform& MakeRoot() {
    RectTransform& root = MakeRect("Root");
    root.SetSizeDelta({400, 300});
    return root;
  }

  eng::testing::Host host;
};

}  // namespace

// Walks through point anchors, full stretch and stretch along one axis. The size is the span
// between the anchors plus the size delta, and the position is the anchor reference point plus the
// anchored position. For "stretch with margins" the span is 400 x 300, the delta (-20, -40) leaves
// 380 x 260, and centring that on (5, 0) gives x from -185 to 195 and y from -130 to 130.
TEST_F(RectTransformTest, CornersPerAnchorKind) {
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Vector2 localPos, bottomLeft, topRight;
  };
  // With stretched anchors the reference point lies between them at the pivot's fraction. In
  // "stretch, pivot 1" that is the top right (200, 150), so the 100 units taken off the width come
  // off the left side and it starts at -100.
  const Case cases[] = {
      {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {10, 20}, {-40, -5}, {60, 45}},
      {"bottom-left point, pivot 0", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {0, 0}, {-200, -150}, {-200, -150}, {-100, -100}},
      {"top-right point, pivot 1", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {190, 140}, {90, 90}, {190, 140}},
      {"centre point, pivot 0", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0, 0}, {0, 0}, {0, 0}, {100, 50}},
      {"stretch all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {-200, -150}, {200, 150}},
      {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {5, 0}, {5, 0}, {-185, -130}, {195, 130}},
      {"stretch, pivot 0", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {-200, -150}, {-200, -150}, {200, 150}},
      {"stretch, pivot 1", {0, 0}, {1, 1}, {1, 1}, {-100, 0}, {0, 0}, {200, 150}, {-100, -150}, {200, 150}},
      {"stretch across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0}, {0, 150}, {-200, 70}, {200, 150}},
      {"stretch down the left", {0, 0}, {0, 1}, {0, 0.5f}, {60, -20}, {10, 0}, {-190, 0}, {-190, -140}, {-130, 140}},
  };
  RectTransform& root = MakeRoot();
  for (const Case& c : cases) {
    RectTransform& r = MakeRect(c.what, &root);
    r.SetAnchorMin(c.anchorMin);
    r.SetAnchorMax(c.anchorMax);
    r.SetPivot(c.pivot);
    r.SetSizeDelta(c.sizeDelta);
    r.SetAnchoredPosition(c.anchored);
    EXPECT_TRUE(NearPoint(r.localPosition(), c.localPos)) << c.what;
    auto w = r.GetWorldCorners();
    EXPECT_TRUE(NearPoint(w[0], c.bottomLeft)) << c.what;
    // The corners run clockwise from the bottom left: 0 bottom left, 1 top left, 2 top right, 3
    // bottom right.
    EXPECT_TRUE(NearPoint(w[1], {c.bottomLeft.x, c.topRight.y, 0})) << c.what;
    EXPECT_TRUE(NearPoint(w[2], c.topRight)) << c.what;
    EXPECT_TRUE(NearPoint(w[3], {c.topRight.x, c.bottomLeft.y, 0})) << c.what;
    Rect rect = r.rect();
    EXPECT_NEAR(rect.width, c.topRight.x - c.bottomLeft.x, 1e-3f) << c.what;
    // rect() is measured from the rectangle's own pivot, so its left edge lies at minus the
    // pivot's share of the width: 0 for pivot 0, and -50 for a width of 100 with pivot 0.5.
    EXPECT_NEAR(rect.x, -c.pivot.x * rect.width, 1e-3f) << c.what;
    // The offsets are the corners relative to their anchors.
    Rect pr = r.parentRect();
    // Anchors are fractions of the parent's rect, so they are scaled by its size and then shifted
    // by its lower left corner. Anchor (1, 1) in the root gives (-200, -150) + (400, 300) = (200,
    // 150).
    Vector2 minAnchorPoint = pr.position() + Vector2::Scale(c.anchorMin, pr.size());
    Vector2 maxAnchorPoint = pr.position() + Vector2::Scale(c.anchorMax, pr.size());
    EXPECT_TRUE(NearPoint(r.offsetMin(), Vector2(c.bottomLeft) - minAnchorPoint)) << c.what;
    EXPECT_TRUE(NearPoint(r.offsetMax(), Vector2(c.topRight) - maxAnchorPoint)) << c.what;
  }
}

// The item spans (0, -5) to (20, 5) in the root's space. A point has to go through scale, rotation
// and translation in that order, and any other order would give different corners.
TEST_F(RectTransformTest, WorldCornersFollowAMovedRotatedScaledParent) {
  RectTransform& root = MakeRoot();
  root.SetLocalPosition({100, 50, 0});
  root.SetLocalRotation(Quaternion::Euler(0, 0, 90));
  root.SetLocalScale({2, 2, 1});
  RectTransform& r = MakeRect("Item", &root);
  r.SetSizeDelta({20, 10});
  r.SetAnchoredPosition({10, 0});
  auto w = r.GetWorldCorners();
  // Local (0, -5) turned a quarter to the left, doubled, moved.
  EXPECT_TRUE(NearPoint(w[0], {110, 50, 0}));
  // Local (20, 5) turns into (-5, 20), doubles to (-10, 40) and moves to (90, 90).
  EXPECT_TRUE(NearPoint(w[2], {90, 90, 0}));
  EXPECT_TRUE(NearPoint(r.position(), {100, 70, 0}));
}

// The corner is two levels below the rectangle that is resized, so its new position shows that a
// size change passes through the stretched panel and on to the panel's own children.
TEST_F(RectTransformTest, ParentResizeMovesStretchedAndAnchoredChildren) {
  RectTransform& root = MakeRoot();
  RectTransform& panel = MakeRect("Panel", &root);
  panel.SetAnchorMin({0, 0});
  panel.SetAnchorMax({1, 1});
  panel.SetSizeDelta({0, 0});
  RectTransform& corner = MakeRect("Corner", &panel);
  corner.SetAnchorMin({1, 1});
  corner.SetAnchorMax({1, 1});
  corner.SetPivot({1, 1});
  corner.SetSizeDelta({10, 10});
  EXPECT_TRUE(NearPoint(corner.position(), {200, 150, 0}));

  // The root grows by 200 on both axes around its centre, so its top right corner, and the child
  // pinned there, moves by 100 on each.
  root.SetSizeDelta({600, 500});
  EXPECT_EQ(panel.rect().size(), Vector2(600, 500));
  EXPECT_TRUE(NearPoint(corner.position(), {300, 250, 0}));
  EXPECT_TRUE(NearPoint(corner.localPosition(), {300, 250, 0}));
  // The offset from the anchor is the stored layout value and has to survive a relayout, while the
  // local position is derived from it.
  EXPECT_EQ(corner.anchoredPosition(), Vector2(0, 0));

  root.SetPivot({0, 0});  // the root's rect now starts at its origin
  // With pivot (0, 0) the 600 x 500 rect runs from the origin to (600, 500), and the pinned child
  // goes along to the new top right corner.
  EXPECT_TRUE(NearPoint(corner.GetWorldCorners()[2], {600, 500, 0}));
}

// Contrasts the two modes of SetParent: one keeps the world placement and recomputes the anchored
// position, the other keeps the anchored position and lets the world placement change.
TEST_F(RectTransformTest, SetParentIntoAStretchedParent) {
  RectTransform& root = MakeRoot();
  RectTransform& panel = MakeRect("Panel", &root);
  panel.SetAnchorMin({0, 0});
  panel.SetAnchorMax({1, 1});
  panel.SetSizeDelta({-100, -100});  // 300 x 200
  panel.SetAnchoredPosition({20, 10});

  RectTransform& item = MakeRect("Item", &root);
  item.SetSizeDelta({40, 40});
  item.SetAnchoredPosition({50, 50});
  auto before = item.GetWorldCorners();

  item.SetParent(panel, true);  // world placement kept
  // The panel's centre is at (20, 10), so an item at world (50, 50) needs an anchored position of
  // (30, 40) there.
  EXPECT_EQ(item.anchoredPosition(), Vector2(30, 40));
  EXPECT_EQ(item.sizeDelta(), Vector2(40, 40));
  auto after = item.GetWorldCorners();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(NearPoint(after[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)])) << i;

  // Going back to the root with the anchored position kept puts the item at world (30, 40). The
  // next call must therefore move it by the panel's centre to (50, 50) again.
  item.SetParent(root, false);
  item.SetParent(panel, false);  // anchored position kept instead
  EXPECT_EQ(item.anchoredPosition(), Vector2(30, 40));
  EXPECT_TRUE(NearPoint(item.position(), {50, 50, 0}));

  RectTransform& fill = MakeRect("Fill", &root);
  fill.SetAnchorMin({0, 0});
  fill.SetAnchorMax({1, 1});
  fill.SetSizeDelta({0, 0});
  EXPECT_EQ(fill.rect().size(), Vector2(400, 300));
  fill.SetParent(panel, false);
  EXPECT_EQ(fill.rect().size(), Vector2(300, 200));
  // The panel is 300 x 200 around (20, 10), so its lower left corner is (20 - 150, 10 - 100) =
  // (-130, -90).
  EXPECT_TRUE(NearPoint(fill.GetWorldCorners()[0], {-130, -90, 0}));
  panel.SetSizeDelta({0, 0});  // the panel grows, the fill follows
  EXPECT_TRUE(NearPoint(fill.GetWorldCorners()[0], {-180, -140, 0}));
}

// Local and anchored position describe the same placement from two origins, so writing either must
// update the other. Here the anchor sits at the root's lower left corner (-200, -150), so local
// (-150, -100) is anchored (50, 50). The z value has no anchor and passes through unchanged.
TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionStayConsistent) {
  RectTransform& root = MakeRoot();
  RectTransform& r = MakeRect("Item", &root);
  r.SetAnchorMin({0, 0});
  r.SetAnchorMax({0, 0});
  r.SetSizeDelta({100, 50});
  r.SetLocalPosition({-150, -100, 5});
  EXPECT_EQ(r.anchoredPosition(), Vector2(50, 50));
  EXPECT_EQ(r.anchoredPosition3D(), Vector3(50, 50, 5));
  r.SetPosition({0, 0, 5});
  EXPECT_EQ(r.anchoredPosition(), Vector2(200, 150));
  r.SetAnchoredPosition3D({1, 2, 3});
  EXPECT_TRUE(NearPoint(r.localPosition(), {-199, -148, 3}));

  // Moving the pivot and shifting the local position by the pivot change keeps the rect in place.
  RectTransform& m = MakeRect("Moved", &root);
  m.SetSizeDelta({100, 50});
  auto before = m.GetWorldCorners();
  // Taken before SetPivot, because it depends on the old pivot: (0.5, 0.5) times 100 x 50 gives
  // (50, 25). Changing only the pivot would move the rect right and up by that amount.
  Vector2 shift = Vector2::Scale(m.pivot() - Vector2(0, 0), m.rect().size());
  m.SetPivot({0, 0});
  m.SetLocalPosition(m.localPosition() - Vector3(shift));
  EXPECT_TRUE(NearPoint(m.localPosition(), {-50, -25, 0}));
  EXPECT_TRUE(NearPoint(m.GetWorldCorners()[0], before[0]));
  EXPECT_TRUE(NearPoint(m.GetWorldCorners()[2], before[2]));
}

TEST_F(RectTransformTest, OffsetsAndEdgeSetters) {
  RectTransform& root = MakeRoot();
  RectTransform& r = MakeRect("Item", &root);
  r.SetAnchorMin({0, 0});
  r.SetAnchorMax({1, 1});
  // With full stretch the offsets are plain margins to the parent's edges: the left edge is -200 +
  // 10 = -190 and the top edge 150 - 40 = 110.
  r.SetOffsetMin({10, 20});
  r.SetOffsetMax({-30, -40});
  EXPECT_EQ(r.rect().size(), Vector2(360, 240));
  EXPECT_TRUE(NearPoint(r.GetWorldCorners()[0], {-190, -130, 0}));
  EXPECT_TRUE(NearPoint(r.GetWorldCorners()[2], {170, 110, 0}));

  // The anchors stay stretched over 400 units, so a width of 100 corresponds to a size delta of
  // -300. The check on anchorMin makes sure that the anchors were not moved to reach the size.
  r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_EQ(r.rect().width, 100);
  EXPECT_EQ(r.anchorMin(), Vector2(0, 0));

  struct Case {
    RectTransform::Edge edge;
    float inset, size;
    Vector3 bottomLeft, topRight;  // only the edge's axis is checked
  };
  // The inset counts inwards from the named edge. For Right it is 200 - 10 = 190 for the outer
  // side and 190 - 50 = 140 for the inner one.
  const Case cases[] = {
      {RectTransform::Edge::Left, 10, 50, {-190, 0, 0}, {-140, 0, 0}},
      {RectTransform::Edge::Right, 10, 50, {140, 0, 0}, {190, 0, 0}},
      {RectTransform::Edge::Bottom, 5, 20, {0, -145, 0}, {0, -125, 0}},
      {RectTransform::Edge::Top, 5, 20, {0, 125, 0}, {0, 145, 0}},
  };
  for (const Case& c : cases) {
    RectTransform& e = MakeRect("Edge", &root);
    // An off-centre pivot, different on each axis, so that a placement which left the pivot out or
    // swapped the axes would miss the expected edges.
    e.SetPivot({0.25f, 0.75f});
    e.SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
    auto w = e.GetWorldCorners();
    int axis = (c.edge == RectTransform::Edge::Left || c.edge == RectTransform::Edge::Right) ? 0 : 1;
    EXPECT_NEAR(w[0][axis], c.bottomLeft[axis], 1e-3f) << static_cast<int>(c.edge);
    EXPECT_NEAR(w[2][axis], c.topRight[axis], 1e-3f) << static_cast<int>(c.edge);
  }
}

namespace {
// A camera looking down +z from z = -10, one world unit per pixel.
struct FlatCamera : ScreenProjection {
  Vector3 WorldToScreenPoint(Vector3 w) const override { return {w.x + 1, w.y + 1, w.z + 10}; }
  void ScreenPointToRay(Vector2 s, Vector3& origin, Vector3& dir) const override {
    origin = {s.x - 1, s.y - 1, -10};
    dir = Vector3::forward;
  }
};
}  // namespace

TEST_F(RectTransformTest, ScreenPointsOnAnOverlayCanvasRoot) {
  RectTransform& canvas = MakeRect("Canvas");
  canvas.SetLocalScale({2, 2, 1});
  // The size is given in the canvas's own units, before its scale. The corners checked below also
  // show that the rectangle is placed with its lower left at the world origin, so screen and world
  // coordinates coincide.
  canvas.SetRootSize({360, 640});  // a 720 x 1280 screen at scale 2
  auto w = canvas.GetWorldCorners();
  EXPECT_TRUE(NearPoint(w[0], {0, 0, 0}));
  EXPECT_TRUE(NearPoint(w[2], {720, 1280, 0}));

  RectTransform& button = MakeRect("Button", &canvas);
  button.SetAnchorMin({0, 0});
  button.SetAnchorMax({0, 0});
  button.SetPivot({0, 0});
  button.SetSizeDelta({100, 50});
  button.SetAnchoredPosition({10, 10});  // screen (20, 20) to (220, 120)

  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(button, {120, 70}, nullptr, local));
  // The point is (100, 50) screen pixels from the button's corner at (20, 20), and the canvas
  // scale of 2 halves that to (50, 25).
  EXPECT_TRUE(NearPoint(local, {50, 25, 0}));
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(button, {20, 20}));
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(button, {219, 119}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button, {221, 70}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button, {19, 70}));
  EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, button.position()), Vector2(20, 20));

  FlatCamera cam;
  // The camera takes screen (21, 21) to world (20, 20), exactly the button's corner, which counts
  // as inside.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(button, {21, 21}, &cam));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button, {20, 20}, &cam));  // shifted by one
  EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(&cam, {5, 6, 0}), Vector2(6, 7));

  // Turned edge-on to the view: the ray never meets the rect's plane.
  button.SetLocalRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(button, {120, 70}, nullptr, local));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button, {120, 70}));
}

TEST_F(RectTransformTest, ConvertingAPlainTransformKeepsItsPlacement) {
  RectTransform& root = MakeRoot();
  SceneObject& o = CreateObject("Plain", &root);
  o.transform().SetLocalPosition({30, 40, 2});
  RectTransform& r = o.ConvertToRectTransform();
  EXPECT_TRUE(NearPoint(r.localPosition(), {30, 40, 2}));
  // The root's pivot and the new anchors are both centred, so the anchored position equals the
  // local x and y.
  EXPECT_EQ(r.anchoredPosition(), Vector2(30, 40));
  root.SetSizeDelta({500, 300});  // a relayout keeps it where it was (centre anchors)
  EXPECT_TRUE(NearPoint(r.localPosition(), {30, 40, 2}));
}
