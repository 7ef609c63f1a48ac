/*
 * Checks the opening animation of the multiplayer menu: its start values, its timing, its rest
 * state and its behaviour when parts are missing. The fixture instantiates the registered menu
 * layout and finds the animation component on it, while the last test builds a bare object tree by
 * hand. Expected positions midway are computed with the same easing function from the sequence's
 * own elapsed time, so they do not depend on frame length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assets/PathUtility.h"
#include "features/entry/MultiScreens.h"
#include "features/entry/UIRoomBattleAnimation.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tw.h"

namespace {

using namespace Vantor;

// Eased progress of a tween that starts at `at`. At 0.2 seconds, one starting at 0.16 and lasting
// 0.2 is a fifth through before easing; the clamp holds a tween at 0 before its start and at 1
// after its end.
float RoomShare(tw::Ease ease, float elapsed, float at, float duration) {
  return tw::Evaluate(ease, std::clamp((elapsed - at) / duration, 0.0f, 1.0f));
}
float RoomLerp(float a, float b, float t) { return a + (b - a) * t; }
float LocalY(eng::SceneObject& o) { return o.transform().localPosition().y; }

struct SlideInTest : ::testing::Test {
  eng::testing::Host host;
  eng::SceneObject* menu = nullptr;
  UIRoomBattleAnimation* anim = nullptr;

  void SetUp() override {
    tw::settings().autoPlay = false;
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    RegisterMultiLayouts(registry);
    auto prefab = registry.Get(PathUtility::GetUIPrefabPath("UIMulti"));
    // A fatal failure in SetUp keeps the test body from running, so the tests use `menu` and
    // `anim` without checking them.
    ASSERT_NE(prefab, nullptr);
    menu = &eng::Instantiate(*prefab);
    anim = menu->GetComponent<UIRoomBattleAnimation>();
    ASSERT_NE(anim, nullptr);
  }
  // The path must name an existing child, since the result of Find is dereferenced directly.
  eng::SceneObject& Part(const std::string& path) { return menu->transform().Find(path)->sceneObject(); }
  void RunUntilRest() {
    // A failure here returns from this helper only; the calling test goes on to its next line.
    ASSERT_TRUE(host.RunUntil([&] { return !anim->IsPlaying(); }, 300));
  }
};

TEST_F(SlideInTest, TheButtonsStartEightHundredthsApartAndTheWholeOpeningTakesFiftySixHundredths) {
  ASSERT_EQ(anim->buttonList.size(), 3u);
  EXPECT_EQ(anim->buttonList[2]->name(), "BtnRoom");
  eng::SceneObject& rank = Part("BtnRank");
  eng::SceneObject& room = Part("BtnRoom");
  eng::SceneObject& roomCover = Part("BtnRoom/TransitionBtnBase/TransitionBtnBg/Cover");
  eng::SceneObject& bottom = Part("BtnFree/TransitionBtnBase/Decoration/Deco2");
  eng::SceneObject& line = Part("BtnFree/TransitionBtnBase/Decoration/LightLineYellow");
  // Read before In, which moves the parts to their start values at once.
  const float rankY = LocalY(rank), roomY = LocalY(room), coverY = LocalY(roomCover), bottomY = LocalY(bottom);

  bool done = false;
  anim->In([&] { done = true; });
  ASSERT_TRUE(anim->slideInSequence->has_value());
  // BtnRoom is third, so it starts at 2 × 0.08 = 0.16. Its cover starts at 0.26 and runs 0.3,
  // ending at 0.56, the length of the whole sequence.
  EXPECT_NEAR((*anim->slideInSequence)->Duration(), 0.56f, 1e-4f);
  EXPECT_EQ(LocalY(rank), -200);
  EXPECT_EQ(room.GetComponent<eng::ui::CanvasGroup>()->alpha, 0);
  EXPECT_EQ(LocalY(bottom), bottomY + 20);
  EXPECT_EQ(line.transform().localScale().x, 0);

  host.Seconds(0.2);
  // Frames need not add up to exactly 0.2, so the real elapsed time is used.
  const float e = (*anim->slideInSequence)->Elapsed();
  EXPECT_NEAR(LocalY(room), RoomLerp(-200, roomY, RoomShare(tw::Ease::OutExpo, e, 0.16f, 0.2f)), 0.05f);
  // Around 0.2 seconds the cover's start at 0.26 is still ahead, so the expected value is its
  // start, 230.
  EXPECT_NEAR(LocalY(roomCover), RoomLerp(230, coverY, RoomShare(tw::Ease::OutExpo, e, 0.26f, 0.3f)), 0.05f);
  RunUntilRest();
  EXPECT_TRUE(done);
  EXPECT_EQ(LocalY(rank), rankY);
  EXPECT_NEAR(LocalY(bottom), bottomY, 0.05f);
  EXPECT_NEAR(line.transform().localScale().x, 1, 1e-4f);
}

TEST_F(SlideInTest, ReopeningPutsTheButtonsBackBeforeItsSequenceRuns) {
  eng::SceneObject& free = Part("BtnFree");
  const eng::Vector3 placed = free.transform().localPosition();
  anim->In();
  host.Seconds(0.05);  // cut short
  // Far from the resting place, so a missing reset would show in x, which the slide in y does not
  // correct.
  free.transform().SetLocalPosition({999, 999, 0});
  free.GetComponent<eng::ui::CanvasGroup>()->alpha = 0.3f;
  anim->Stop();
  anim->In();
  // The from value of y, the stored x: the button was put back first.
  EXPECT_EQ(free.transform().localPosition().x, placed.x);
  RunUntilRest();
  EXPECT_EQ(free.transform().localPosition(), placed);
  EXPECT_EQ(free.GetComponent<eng::ui::CanvasGroup>()->alpha, 1);
}

TEST(UIRoomBattleAnimation, AMissingObjectIsSkippedWithAWarning) {
  eng::testing::Host host;
  tw::settings().autoPlay = false;
  eng::SceneObject& root = eng::CreateObject("Menu");
  eng::SceneObject& free = eng::CreateObject("BtnFree", &root.transform(), true);
  eng::CreateObject("TransitionBtnBase", &free.transform(), true);
  auto& anim = root.AddComponent<UIRoomBattleAnimation>();
  // A missing button is left out of the list, while a missing cover leaves an empty entry at its
  // button's index.
  ASSERT_EQ(anim.buttonList.size(), 1u);
  EXPECT_FALSE(anim.backGroundList[0]);
  EXPECT_TRUE(host.log().Contains("UIRoomBattleAnimation: no Menu/BtnRank"));
  EXPECT_TRUE(host.log().Contains("UIRoomBattleAnimation: no BtnFree/TransitionBtnBase/TransitionBtnBg/Cover"));
  anim.In();
  ASSERT_TRUE(host.RunUntil([&] { return !anim.IsPlaying(); }, 300));
  // The button was created at y 0, so that is where the slide has to end even without its cover.
  EXPECT_EQ(free.transform().localPosition().y, 0);
}

}  // namespace
