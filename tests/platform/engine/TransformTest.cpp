/*
 * Checks how transforms behave in a hierarchy: conversion between local and world placement, angle
 * normalisation, child lookup and order, and activation through parents. Expected values are
 * worked out by hand from simple parents, such as a quarter turn with a uniform scale of 2. Where
 * the order of hooks matters, a Tracer component records them, and the trace is emptied just
 * before the step being checked.
 */
#include <gtest/gtest.h>

#include "Tracer.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/Host.h"

namespace {

void ExpectNear(eng::Vector3 a, eng::Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
// A quaternion and its negative describe the same rotation, so the sign of the dot product is
// dropped and only its distance from 1 counts.
void ExpectSameRotation(eng::Quaternion a, eng::Quaternion b) {
  EXPECT_NEAR(std::abs(eng::Quaternion::Dot(a, b)), 1.0f, 1e-5f);
}

// The parent's scale is uniform, so the turned child is not skewed and its world scale has an
// exact answer in both modes.
TEST(Transform, SetParentUnderRotatedScaledParent) {
  eng::testing::Host host;
  auto& parent = eng::CreateObject("Parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 2});
  for (bool stays : {true, false}) {
    SCOPED_TRACE(stays ? "world placement kept" : "local placement kept");
    auto& child = eng::CreateObject("Child");
    child.transform().SetPosition({1, 2, 3});
    child.transform().SetEulerAngles({30, 0, 0});
    child.transform().SetLocalScale({1, 3, 1});
    child.transform().SetParent(&parent.transform(), stays);
    EXPECT_EQ(child.transform().parent(), &parent.transform());
    if (stays) {
      // Keeping the world placement means that local values absorb the parent: the child's local
      // scale has to become (0.5, 1.5, 0.5) to still measure (1, 3, 1) in the world.
      ExpectNear(child.transform().position(), {1, 2, 3});
      ExpectSameRotation(child.transform().rotation(), eng::Quaternion::Euler(30, 0, 0));
      ExpectNear(child.transform().lossyScale(), {1, 3, 1});
      // local = parent^-1: (1-10, 2, 3) turned by -90 about z and halved.
      ExpectNear(child.transform().localPosition(), {1.0f, 4.5f, 1.5f});
    } else {
      ExpectNear(child.transform().localPosition(), {1, 2, 3});
      // world = (10, 0, 0) + Rz(90) * 2 * (1, 2, 3) = (10 - 4, 2, 6)
      ExpectNear(child.transform().position(), {6, 2, 6});
      ExpectNear(child.transform().lossyScale(), {2, 6, 2});
    }
    ExpectNear(child.transform().TransformPoint({0, 0, 0}), child.transform().position());
    ExpectNear(child.transform().InverseTransformPoint(child.transform().TransformPoint({0.5f, -1, 2})), {0.5f, -1, 2});
    // Moving the parent moves the child (cached world values are refreshed).
    parent.transform().SetPosition({10, 1, 0});
    // This read makes the child compute its world position with the parent raised by 1. If the
    // value were kept after the parent moves back, the next comparison would be off by that 1.
    eng::Vector3 before = child.transform().position();
    parent.transform().SetPosition({10, 0, 0});
    ExpectNear(child.transform().position(), before - eng::Vector3(0, 1, 0));
    // Removed at once, so the next round begins with a child that has no parent or earlier
    // placement.
    eng::DestroyImmediate(child);
  }
}

// Angles are set in any range but read back from 0 up to, not including, 360. So 370 reads as 10
// and -10 as 350, and a full turn must read as 0.
TEST(Transform, EulerAnglesInZeroTo360) {
  eng::testing::Host host;
  auto& p = eng::CreateObject("P");
  auto& o = eng::CreateObject("O", &p.transform());
  p.transform().SetEulerAngles({0, 0, -30});
  struct Case {
    eng::Vector3 set, expected;
  };
  for (const auto& c : std::vector<Case>{{{-90, 0, 0}, {270, 0, 0}},
                                         {{0, -45, 0}, {0, 315, 0}},
                                         {{0, 0, 360}, {0, 0, 0}},
                                         {{10, 370, -10}, {10, 10, 350}},
                                         {{0, 0, 0}, {0, 0, 0}}}) {
    o.transform().SetLocalEulerAngles(c.set);
    eng::Vector3 local = o.transform().localEulerAngles();
    eng::Vector3 world = o.transform().eulerAngles();
    // The world angles have no expected value here; with the tilted parent they are checked only
    // for their range.
    for (float v : {local.x, local.y, local.z, world.x, world.y, world.z}) {
      EXPECT_GE(v, 0.0f);
      EXPECT_LT(v, 360.0f);
    }
    ExpectNear(local, c.expected, 1e-3f);
  }
  o.transform().SetLocalEulerAngles({0, 0, 10});
  // The parent's -30 and the local 10 add up to -20 about the same axis, which reads as 340.
  ExpectNear(o.transform().eulerAngles(), {0, 0, 340}, 1e-3f);
}

TEST(Transform, HierarchyOperations) {
  enginetest::Trace trace;  // outlives the host: hooks run while it shuts down
  eng::testing::Host host;
  auto& root = eng::CreateObject("Root");
  auto& a = eng::CreateObject("A", &root.transform());
  auto& b = eng::CreateObject("B", &a.transform());
  auto& c = eng::CreateObject("C", &root.transform());
  auto& d = eng::CreateObject("D", &root.transform());
  EXPECT_EQ(root.transform().Find("A/B"), &b.transform());
  EXPECT_EQ(root.transform().Find("C"), &c.transform());
  EXPECT_EQ(root.transform().Find("A/X"), nullptr);
  EXPECT_EQ(root.transform().Find("B"), nullptr);  // direct children only, per segment
  b.SetActive(false);
  EXPECT_EQ(root.transform().Find("A/B"), &b.transform());  // inactive found too

  EXPECT_EQ(root.transform().childCount(), 3);
  EXPECT_EQ(d.transform().GetSiblingIndex(), 2);
  // The order below the root is now D, A, C, which moves A from index 0 to 1.
  d.transform().SetAsFirstSibling();
  EXPECT_EQ(&root.transform().GetChild(0), &d.transform());
  EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
  // An index past the end is clamped to the last place, giving D, C, A. GetChild is strict instead
  // and throws for an index outside 0 to 2.
  a.transform().SetSiblingIndex(99);
  EXPECT_EQ(&root.transform().GetChild(2), &a.transform());
  EXPECT_THROW(root.transform().GetChild(3), std::out_of_range);

  // A parent inside the own subtree is refused.
  root.transform().SetParent(&b.transform());
  EXPECT_EQ(root.transform().parent(), nullptr);
  EXPECT_TRUE(host.log().Contains("lies below it", eng::LogType::Error));

  // The parent-changed hook, on the moved object and below it.
  c.AddComponent<enginetest::Tracer>(trace, "c");
  // Drops the lines that adding the component produced, so that only the parent change is
  // compared.
  trace.Take();
  c.transform().SetParent(&a.transform());
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"0 c.parent"}));

  root.transform().SetPosition({5, 0, 0});
  // Detached children keep their world placement: A had local position zero under a root at (5, 0,
  // 0) and now stands at (5, 0, 0) itself.
  root.transform().DetachChildren();
  EXPECT_EQ(root.transform().childCount(), 0);
  EXPECT_EQ(a.transform().parent(), nullptr);
  ExpectNear(a.transform().position(), {5, 0, 0});
  // The roots are Root, A and D. C was moved below A earlier and, like B, stays there, since only
  // direct children are detached.
  EXPECT_EQ(host.engine().world().startScene().rootCount(), 3);
  ExpectNear(a.transform().up(), {0, 1, 0});
  a.transform().SetEulerAngles({0, 90, 0});
  // A quarter turn about y carries forward from +z to +x and right from +x to -z.
  ExpectNear(a.transform().forward(), {1, 0, 0});
  ExpectNear(a.transform().right(), {0, 0, -1});
}

// An object under an inactive parent becomes inactive itself and recovers when it leaves, without
// its own active flag being touched. In both directions the activation hook comes before the
// parent-changed hook, so code in the latter already sees the new activation state.
TEST(Transform, ParentChangeUpdatesActivation) {
  enginetest::Trace trace;  // outlives the host: hooks run while it shuts down
  eng::testing::Host host;
  auto& off = eng::CreateObject("Off");
  off.SetActive(false);
  auto& o = eng::CreateObject("O");
  o.AddComponent<enginetest::Tracer>(trace, "t").traceUpdates = false;
  trace.Take();
  o.transform().SetParent(&off.transform());
  EXPECT_FALSE(o.activeInHierarchy());
  o.transform().SetParent(nullptr);
  EXPECT_TRUE(o.activeInHierarchy());
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"0 t.disabled", "0 t.parent", "0 t.enabled", "0 t.parent"}));
}

}  // namespace
