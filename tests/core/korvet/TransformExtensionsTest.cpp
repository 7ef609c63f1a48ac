/*
 * Drives the transform and rect-transform helpers on real scene objects and reads the result back
 * from the transform itself. Each test first builds its own Host, because the objects it creates
 * live in that host's world, and being declared first the host also outlives the references taken
 * after it. Computed positions and scales go through ExpectNear, while values that are merely
 * stored are compared exactly. World and local results are checked separately, with parents that
 * are moved, scaled or turned so that the two differ.
 */
#include <gtest/gtest.h>

#include "core/korvet/ext/TransformExtensions.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace transform_ext_test {

using Korvet::AnchorPresets;
using Korvet::PivotPresets;
using Korvet::RectTransformExtensions;
using Korvet::TransformExtensions;
using eng::Vector2;
using eng::Vector3;

// The checks are non-fatal, so one call reports each axis that is off. The tolerance of 1e-4
// absorbs the float rounding that parent scales and rotations bring in.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(TransformExtensionsTest, OneCoordinateSettersKeepTheOthers) {
  eng::testing::Host host;
  eng::Transform& t = eng::CreateObject("T").transform();
  TransformExtensions::SetPosition(t, 1, 2, 3);
  TransformExtensions::SetPositionY(t, 5);
  ExpectNear(t.position(), {1, 5, 3});
  TransformExtensions::AddPositionX(t, -1);
  // Only x and z are written here, so the 5 stored in y by the earlier call has to survive.
  TransformExtensions::SetPositionXZ(t, 7, 8);
  ExpectNear(t.position(), {7, 5, 8});

  // The parent sits at (7, 5, 8), so a helper that wrote world coordinates by mistake would give
  // local values far from the expected ones.
  eng::Transform& l = eng::CreateObject("L", &t).transform();
  TransformExtensions::SetLocalPosition(l, 0, 0, 0);
  TransformExtensions::AddLocalPositionZ(l, -1);
  ExpectNear(l.localPosition(), {0, 0, -1});
  TransformExtensions::SetLocalPositionXY(l, 2, 3);
  EXPECT_FLOAT_EQ(TransformExtensions::GetLocalPositionZ(l), -1);

  // The three calls build on each other: (2, 2, 2), then y alone gives (2, 3, 2), then doubling
  // gives (4, 6, 4).
  TransformExtensions::SetScale(l, 2.0f);
  TransformExtensions::SetScaleY(l, 3);
  TransformExtensions::MultipleScale(l, 2);
  ExpectNear(l.localScale(), {4, 6, 4});

  // A quarter turn about z carries up from (0, 1, 0) to (-1, 0, 0) and leaves forward, the axis of
  // the turn, where it was.
  TransformExtensions::SetLocalRotation(l, 0, 0, 90);
  ExpectNear(TransformExtensions::GetLocalUp(l), {-1, 0, 0});
  ExpectNear(TransformExtensions::GetLocalForward(l), {0, 0, 1});
}

TEST(TransformExtensionsTest, ResetInTheWorldDividesByTheWorldScaleAndKeepsAZeroAxis) {
  eng::testing::Host host;
  eng::Transform& parent = eng::CreateObject("P").transform();
  parent.SetLocalScale({2, 2, 2});
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 0, 30});
  eng::Transform& child = eng::CreateObject("C", &parent).transform();
  child.SetLocalPosition({1, 1, 1});

  // With false the reset works in world space. The parent doubles every axis, so the child needs a
  // local scale of 1 / 2 = 0.5 to reach a world scale of 1, and its local position and rotation
  // must cancel the parent's offset and 30 degree turn.
  TransformExtensions::Reset(child, false);
  ExpectNear(child.position(), {0, 0, 0});
  ExpectNear(child.localScale(), {0.5f, 0.5f, 0.5f});
  ExpectNear(child.lossyScale(), {1, 1, 1});
  // One angle to the identity covers the whole rotation, so the four components need no check of
  // their own.
  EXPECT_NEAR(eng::Quaternion::Angle(child.rotation(), eng::Quaternion::identity), 0, 1e-2f);

  // With true the parent is ignored and the local values themselves become zero and one.
  TransformExtensions::Reset(child, true);
  ExpectNear(child.localPosition(), {0, 0, 0});
  ExpectNear(child.localScale(), {1, 1, 1});

  // A flattened parent: that axis cannot reach 1 and keeps its local scale.
  eng::Transform& flat = eng::CreateObject("Flat").transform();
  // The divisions give 1 / 2 = 0.5 and 1 / 4 = 0.25. On y a division by zero is avoided and the
  // leaf keeps the 1 it was created with.
  flat.SetLocalScale({2, 0, 4});
  eng::Transform& leaf = eng::CreateObject("Leaf", &flat).transform();
  TransformExtensions::Reset(leaf, false);
  ExpectNear(leaf.localScale(), {0.5f, 1, 0.25f});
}

TEST(TransformExtensionsTest, IsLastSiblingIsTrueForTheParentsLastChildAndARoot) {
  eng::testing::Host host;
  eng::Transform& p = eng::CreateObject("P").transform();
  eng::Transform& first = eng::CreateObject("a", &p).transform();
  eng::Transform& last = eng::CreateObject("b", &p).transform();
  eng::CreateObject("grandchild", &first);  // its own children do not matter
  EXPECT_FALSE(TransformExtensions::IsLastSibling(first));
  EXPECT_TRUE(TransformExtensions::IsLastSibling(last));
  EXPECT_TRUE(TransformExtensions::IsLastSibling(p));
}

TEST(TransformExtensionsTest, RemoveChildrenDetachesAtOnceAndDestroysAtTheFrameEnd) {
  eng::testing::Host host;
  eng::Transform& p = eng::CreateObject("P").transform();
  // A Ref turns false once its object is destroyed, which a plain reference could not show.
  eng::Ref<eng::SceneObject> a = &eng::CreateObject("a", &p);
  eng::Ref<eng::SceneObject> b = &eng::CreateObject("b", &p);

  // Two moments are told apart: right after the call the parent has no children but both objects
  // still exist, and only the frame that follows destroys them.
  TransformExtensions::RemoveChildren(p);
  EXPECT_EQ(p.childCount(), 0);
  EXPECT_TRUE(a);
  EXPECT_TRUE(b);
  host.Frame();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
}

TEST(RectTransformExtensionsTest, SetAnchorPlacesFirstAndKeepsAnchorsForBottomStretchAndUnknownValues) {
  eng::testing::Host host;
  eng::RectTransform& r = *eng::CreateObject("R", nullptr, true).rectTransform();
  struct Case {
    AnchorPresets preset;
    Vector2 min, max;
  };
  // No preset in the table yields these anchors, so finding them afterwards proves that SetAnchor
  // left the anchors alone.
  const Vector2 keepMin{0.2f, 0.3f}, keepMax{0.6f, 0.7f};
  const Case cases[] = {
      {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
      {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
      {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
      {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
      {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
      {AnchorPresets::BottomStretch, keepMin, keepMax},
      {static_cast<AnchorPresets>(99), keepMin, keepMax},
  };
  for (const auto& c : cases) {
    // Both anchors are put back before each case; otherwise a preset that writes none would show
    // the anchors of the case before it.
    r.SetAnchorMin(keepMin);
    r.SetAnchorMax(keepMax);
    RectTransformExtensions::SetAnchor(r, c.preset, 3, 4);
    EXPECT_EQ(r.anchorMin(), c.min) << static_cast<int>(c.preset);
    EXPECT_EQ(r.anchorMax(), c.max) << static_cast<int>(c.preset);
    // The offset (3, 4) is expected in every case, also where the preset leaves the anchors
    // unchanged.
    EXPECT_EQ(r.anchoredPosition(), Vector2(3, 4)) << static_cast<int>(c.preset);
  }

  RectTransformExtensions::SetPivot(r, PivotPresets::BottomCenter);
  EXPECT_EQ(r.pivot(), Vector2(0.5f, 0));
  // 42 matches no preset, so the pivot set just before must remain.
  RectTransformExtensions::SetPivot(r, static_cast<PivotPresets>(42));
  EXPECT_EQ(r.pivot(), Vector2(0.5f, 0));
}

TEST(RectTransformExtensionsTest, PivotMovesWithoutMovingTheElement) {
  eng::testing::Host host;
  eng::SceneObject& parent = eng::CreateObject("Parent", nullptr, true);
  eng::RectTransform& r = *eng::CreateObject("R", &parent.transform(), true).rectTransform();
  RectTransformExtensions::SetSizeDelta(r, 100, 50);
  r.SetLocalPosition({0, 0, 0});
  const auto before = r.GetWorldCorners();

  // The pivot goes from the centre to the lower left corner. On a 100 by 50 element that is half
  // the size, so the local position has to move by (-50, -25) for the corners to stay in place.
  RectTransformExtensions::SetPivotWithoutChangePosition(r, 0, 0);
  ExpectNear(r.localPosition(), {-50, -25, 0});
  const auto after = r.GetWorldCorners();
  for (int i = 0; i < 4; ++i) ExpectNear(after[i], before[i]);

  // Only y of the pivot changes, and x keeps its 0. Size and rotation are untouched, so an error
  // could only shift the element as a whole and one corner is enough to see it.
  RectTransformExtensions::SetPivotWithoutChangePositionY(r, 1);
  EXPECT_EQ(r.pivot(), Vector2(0, 1));
  ExpectNear(r.GetWorldCorners()[0], before[0]);
}

TEST(RectTransformExtensionsTest, SizesAnchorsAndWorldBounds) {
  eng::testing::Host host;
  eng::RectTransform& r = *eng::CreateObject("R", nullptr, true).rectTransform();
  RectTransformExtensions::SetSizeDelta(r, 100, 50);
  RectTransformExtensions::SetSizeDeltaWidth(r, 120);
  RectTransformExtensions::SetSizeDeltaHeight(r, 60);
  EXPECT_EQ(r.sizeDelta(), Vector2(120, 60));
  RectTransformExtensions::SetSizeDelta(r, Vector2(100, 50));
  RectTransformExtensions::SetAnchoredPosition(r, 10, 20);
  RectTransformExtensions::AddAnchoredPositionY(r, 5);
  EXPECT_EQ(r.anchoredPosition(), Vector2(10, 25));
  // Each setter writes one coordinate of one anchor; the 0.5 values in the expectations are the
  // ones it must not touch.
  RectTransformExtensions::SetAnchorMinX(r, 0.25f);
  RectTransformExtensions::SetAnchorMaxY(r, 0.75f);
  EXPECT_EQ(r.anchorMin(), Vector2(0.25f, 0.5f));
  EXPECT_EQ(r.anchorMax(), Vector2(0.5f, 0.75f));

  // This brings the two anchors back to one point, so the element's size is its sizeDelta alone,
  // 100 by 50, with no share of a parent's span added.
  RectTransformExtensions::SetAnchor(r, AnchorPresets::MiddleCenter, 30, 40);
  const eng::Bounds b = RectTransformExtensions::GetWorldBounds(r);
  ExpectNear(b.size(), {100, 50, 1});
  const auto corners = r.GetWorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre of the rectangle.
  ExpectNear(b.center, (corners[0] + corners[2]) * 0.5f);
}

}  // namespace transform_ext_test
