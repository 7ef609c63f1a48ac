/*
 * Checks how RenderingManager drives the scene's ambient light: while enabled, a frame sets it to
 * scene light * intensity + target colour * (1 - intensity). The scene light and the starting
 * intensity are captured when the component is enabled, and the blend starts from that captured
 * light, not from the colour last written. The tests change the inputs, run a frame and then read
 * the result.
 */
#include <gtest/gtest.h>

#include "core/app/RenderingManager.h"
#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Screen.h"
#include "platform/testing/Host.h"
#include "support/TestRoot.h"

namespace {

using Vantor::RenderingManager;
using Type = RenderingManager::ColorTargetType;

using Root = test_support::TestRoot;

void ExpectColor(eng::Color actual, eng::Color expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

class RenderingManagerTest : public ::testing::Test {
 protected:
  // The light is set before the component is added, because the manager captures it on creation.
  RenderingManagerTest() {
    eng::RenderSettings::SetAmbientLight(sceneLight);
    auto& root = eng::CreateObject("VM").AddComponent<Root>();
    manager = &eng::CreateObject("RenderingManager").AddComponent<RenderingManager>();
    manager->Attach(&root);
  }

  // Declared first, so the engine exists before the constructor body creates objects in it and is
  // torn down after the other members.
  eng::testing::Host host;
  const eng::Color sceneLight{0.3f, 0.5f, 0.7f, 1.0f};
  RenderingManager* manager = nullptr;
};

TEST_F(RenderingManagerTest, BlendsTheSceneLightTowardsTheTarget) {
  const eng::Color flame = eng::Color32(196, 67, 3, 255);
  struct Case {
    float intensity;
    Type target;
    eng::Color expected;
    const char* what;
  };
  // The cases share one manager and run in order: the last follows black and midnight frames, so
  // it passes only if the captured light survived them.
  const Case cases[] = {
      {1.0f, Type::Flame, sceneLight, "1 keeps the scene's light"},
      {0.0f, Type::Dark, eng::Color(0, 0, 0, 1), "0 with Dark is black"},
      {0.5f, Type::Flame, (sceneLight + flame) * 0.5f, "0.5 with Flame is the mean"},
      {0.0f, Type::Midnight, eng::Color32(64, 74, 156, 255), "0 with Midnight"},
      {1.0f, Type::Dark, sceneLight, "back to 1 restores the light taken when enabled"},
  };
  for (const Case& c : cases) {
    manager->SetAmbientIntensity(c.intensity);
    manager->colorTargetType = c.target;
    host.Frame();
    ExpectColor(eng::RenderSettings::ambientLight(), c.expected, c.what);
    ExpectColor(manager->ambientLight(), c.expected, c.what);
  }
}

TEST_F(RenderingManagerTest, TakesTheSceneValuesWhenEnabled) {
  EXPECT_FLOAT_EQ(manager->ambientIntensity(), 1.0f);
  ExpectColor(manager->defaultAmbientLight, sceneLight, "on creation");

  manager->SetEnabled(false);
  const eng::Color other{0.1f, 0.2f, 0.3f, 1.0f};
  eng::RenderSettings::SetAmbientLight(other);
  // Changed while the manager is disabled, so enabling it again has to pick up both the new light
  // and the new intensity.
  eng::RenderSettings::SetAmbientIntensity(0.25f);
  host.Frame();  // disabled: not walked, the scene keeps what was set
  ExpectColor(eng::RenderSettings::ambientLight(), other, "while disabled");

  manager->SetEnabled(true);
  EXPECT_FLOAT_EQ(manager->ambientIntensity(), 0.25f);
  ExpectColor(manager->defaultAmbientLight, other, "re-enabled");
  manager->colorTargetType = Type::Dark;
  host.Frame();
  // Red is 0.1 * 0.25 + 0 * 0.75 = 0.025; alpha is 0.25 + 0.75 = 1, so darkening leaves it whole.
  ExpectColor(eng::RenderSettings::ambientLight(), other * 0.25f + eng::Color(0, 0, 0, 1) * 0.75f, "blend after");
}

TEST_F(RenderingManagerTest, UnknownTargetTypeGivesMidnight) {
  const eng::Color midnight = eng::Color32(64, 74, 156, 255);
  // A value outside the known targets falls back to a colour rather than throwing.
  ExpectColor(manager->GetTargetColor(static_cast<Type>(7)), midnight, "unknown");
  ExpectColor(manager->GetTargetColor(Type::Flame), eng::Color32(196, 67, 3, 255), "flame");
}

}  // namespace
