/*
 * Checks that freezing a SkeletonGraphic stops its track time and that thawing resumes from the
 * same place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/core/World.h"
#include "platform/kits/skel/AnimationState.h"
#include "platform/kits/skel/SkeletonAnimation.h"
#include "platform/kits/skel/SkeletonData.h"
#include "platform/testing/Host.h"

namespace {

using namespace kit::skel;

TEST(SkeletonGraphicFreezeTest, AFrozenGraphicHoldsItsTrackTimeUntilThawed) {
  eng::testing::HostOptions options;
  // A step of 1/64 s is exact in binary, so 16 frames add up to exactly 0.25 s.
  options.frameRate = 64;
  eng::testing::Host host(options);
  std::string error;
  auto data = SkeletonData::FromJson(R"({"skeleton": {}, "bones": [{"name": "root"}],
    "animations": {"idle": {"duration": 1.0}}})", "unit", &error);
  ASSERT_TRUE(data) << error;
  auto& graphic = eng::CreateObject("UnitUI", nullptr, true).AddComponent<SkeletonGraphic>();
  graphic.skeletonDataAsset = data;
  graphic.Initialize(false);
  ASSERT_NE(graphic.state(), nullptr);
  auto entry = graphic.state()->SetAnimation(0, "idle", true);

  host.Frames(16);
  EXPECT_FLOAT_EQ(entry->trackTime, 0.25f);
  graphic.freeze = true;
  host.Frames(16);
  EXPECT_FLOAT_EQ(entry->trackTime, 0.25f);
  graphic.freeze = false;
  host.Frames(16);
  // The frozen frames are not caught up: 0.25 + 0.25 gives 0.5, not 0.75.
  EXPECT_FLOAT_EQ(entry->trackTime, 0.5f);
}

}  // namespace
