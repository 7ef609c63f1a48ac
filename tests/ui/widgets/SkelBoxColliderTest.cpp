/*
 * Checks that the component finds a box collider and keeps it disabled on every frame, even after
 * something enables it again. The collider is settled on the first frame: one assigned beforehand
 * is preferred, otherwise the object's own is taken, and a failed search is not repeated.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/testing/Host.h"
#include "ui/widgets/SkelBoxCollider.h"

namespace {

using Vantor::SkelBoxCollider;

TEST(SkelBoxCollider, KeepsItsBoxColliderOffEveryLatePass) {
  eng::testing::Host host;
  eng::SceneObject& object = eng::CreateObject("Chara");
  auto& own = object.AddComponent<eng::physics::BoxCollider>();
  auto& skel = object.AddComponent<SkelBoxCollider>();
  EXPECT_FLOAT_EQ(skel.maxWidth(), 1.0f);
  EXPECT_FLOAT_EQ(skel.maxHeight(), 1.0f);
  host.Frame();
  EXPECT_EQ(skel.boxCollider(), &own);
  EXPECT_FALSE(own.enabled());
  // Enabled again from outside, the collider must be off after one more frame, so disabling it
  // once at the start would not be enough.
  own.SetEnabled(true);
  host.Frame();
  EXPECT_FALSE(own.enabled());

  // A collider set in the layout wins over the one on the object.
  eng::SceneObject& other = eng::CreateObject("Other");
  auto& set = other.AddComponent<eng::physics::BoxCollider>();
  eng::SceneObject& second = eng::CreateObject("Chara2");
  auto& secondOwn = second.AddComponent<eng::physics::BoxCollider>();
  auto& skel2 = second.AddComponent<SkelBoxCollider>();
  // Assigned before the first frame, because that is when the component looks for a collider.
  skel2.m_BoxCollider = &set;
  host.Frame();
  EXPECT_FALSE(set.enabled());
  // The object's own collider is left untouched when another one has been assigned.
  EXPECT_TRUE(secondOwn.enabled());
}

TEST(SkelBoxCollider, WithoutAColliderLooksOnceAndDoesNothing) {
  eng::testing::Host host;
  eng::SceneObject& object = eng::CreateObject("Chara");
  auto& skel = object.AddComponent<SkelBoxCollider>();
  host.Frame();
  EXPECT_EQ(skel.boxCollider(), nullptr);
  // Looked up once: a collider added later is not taken.
  auto& late = object.AddComponent<eng::physics::BoxCollider>();
  host.Frame();
  EXPECT_EQ(skel.boxCollider(), nullptr);
  EXPECT_TRUE(late.enabled());
}

}  // namespace
