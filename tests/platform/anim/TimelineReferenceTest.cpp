/*
 * Checks how an exposed reference finds its object through a player. The reference holds a name
 * and a default; the player passed to Resolve holds the value set under that name, so one
 * reference can yield a different object for each player. When the player has no usable value, the
 * default is returned.
 */
#include <gtest/gtest.h>

#include "platform/engine/anim/TimelinePlayer.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace {

using eng::anim::ExposedReference;
using eng::anim::TimelinePlayer;

TEST(TimelineReferenceTest, ClipReferencesResolveThroughEachPlayersValues) {
  eng::testing::Host host;
  auto& first = eng::CreateObject("First").AddComponent<TimelinePlayer>();
  auto& second = eng::CreateObject("Second").AddComponent<TimelinePlayer>();
  eng::SceneObject& a = eng::CreateObject("A");
  eng::SceneObject& b = eng::CreateObject("B");
  eng::SceneObject& fallback = eng::CreateObject("Fallback");

  ExposedReference<eng::Transform> ref;
  ref.exposedName = "locator";
  ref.defaultValue = &fallback.transform();
  first.SetReferenceValue("locator", &a.transform());
  second.SetReferenceValue("locator", &b.transform());
  EXPECT_EQ(ref.Resolve(first), &a.transform());
  EXPECT_EQ(ref.Resolve(second), &b.transform());

  // Replacing keeps one entry; a value of the wrong kind, a cleared id or a gone object gives the default.
  first.SetReferenceValue("locator", &b.transform());
  EXPECT_EQ(ref.Resolve(first), &b.transform());
  // This stores the scene object itself while the reference asks for a Transform, so the lookup
  // falls back.
  first.SetReferenceValue("locator", &b);
  EXPECT_EQ(ref.Resolve(first), &fallback.transform());
  second.ClearReferenceValue("locator");
  EXPECT_EQ(second.GetReferenceValue("locator"), nullptr);
  EXPECT_EQ(ref.Resolve(second), &fallback.transform());
  first.SetReferenceValue("locator", &a.transform());
  eng::DestroyImmediate(a);
  EXPECT_EQ(ref.Resolve(first), &fallback.transform());

  // With neither a name nor a default there is nothing to fall back on, and the result is null.
  ExposedReference<eng::Transform> unnamed;
  EXPECT_EQ(unnamed.Resolve(first), nullptr);
}

}  // namespace
