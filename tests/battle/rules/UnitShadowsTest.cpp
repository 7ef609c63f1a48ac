#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "battle/rules/SkelLegShadow.h"
#include "battle/rules/SkelObjectShadow.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/kits/skel/SkeletonData.h"
#include "platform/testing/Host.h"
#include "platform/testing/LogCapture.h"

namespace Vantor::Tests {
namespace {

std::shared_ptr<kit::skel::SkeletonData> Legs(bool withCore = true) {
  std::string bones = R"([{"name": "root"}, {"name": "footL", "parent": "root"}, {"name": "footR", "parent": "root"})";
  if (withCore) bones += R"(, {"name": "core", "parent": "root", "y": 1})";
  std::string error;
  auto data = kit::skel::SkeletonData::FromJson(
      R"({"skeleton": {"x": -1, "y": 0, "width": 4, "height": 2}, "bones": )" + bones + "]}", "legs", &error);
  EXPECT_TRUE(data) << error;
  return data;
}

// A unit: its root (mirrored by a negative x scale), the figure with its skeleton at (2, 0, 5) and the
// shadow beside it.
struct ShadowedUnit {
  explicit ShadowedUnit(bool withCore = true) {
    eng::SceneObject& root = eng::CreateObject("Unit");
    unit = &root.transform();
    eng::SceneObject& figure = eng::CreateObject("Figure", unit);
    figure.transform().SetLocalPosition({2, 0, 5});
    skel = &figure.AddComponent<kit::skel::SkeletonAnimation>();
    skel->skeletonDataAsset = Legs(withCore);
    skel->Initialize(true);
    shadow = &eng::CreateObject("Shadow", unit).transform();
  }
  // Moves a bone; its world place follows in the next animation pass.
  void Bone(const char* name, float x, float y) {
    kit::skel::Bone* bone = skel->skeleton()->FindBone(name);
    ASSERT_NE(bone, nullptr) << name;
    bone->x = x;
    bone->y = y;
  }
  SkelLegShadow& Leg(std::initializer_list<const char*> names) {
    auto& leg = shadow->sceneObject().AddComponent<SkelLegShadow>();
    leg.m_SkeletonRenderer = skel;
    for (const char* name : names) leg.m_Targets.push_back({name, {}});
    leg.Init();  // as on enabling a view whose asset holds these
    return leg;
  }

  eng::Transform* unit = nullptr;
  eng::Transform* shadow = nullptr;
  kit::skel::SkeletonAnimation* skel = nullptr;
};

void ExpectVector(eng::Vector3 got, eng::Vector3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

class UnitShadowsTest : public ::testing::Test {
 protected:
  eng::testing::Host host;
};

TEST_F(UnitShadowsTest, OneBoneGivesWidthThreeWhereverItStandsAndFeetApartGiveTheirSpreadAtTheirMeanX) {
  {
    ShadowedUnit u;
    u.Leg({"footL"});
    u.Bone("footL", 1, 2);
    host.Frame();
    // Width 3 against a sprite of 0.5: scale 6, and 0.9 of it in y; the first height is the reference.
    ExpectVector(u.shadow->position(), {3, 0, 5}, "first");
    ExpectVector(u.shadow->localScale(), {6, 5.4f, 1}, "first");
    u.Bone("footL", -4, 2);
    host.Frame();
    ExpectVector(u.shadow->position(), {-2, 0, 5}, "moved");
    ExpectVector(u.shadow->localScale(), {6, 5.4f, 1}, "moved");
  }
  {
    ShadowedUnit u;
    u.Leg({"footL", "footR"});
    u.Bone("footL", 1, 0.2f);
    u.Bone("footR", 2, 0.6f);
    host.Frame();
    ExpectVector(u.shadow->position(), {3.5f, 0, 5}, "two feet");
    ExpectVector(u.shadow->localScale(), {6, 5.4f, 1}, "two feet");
  }
}

TEST_F(UnitShadowsTest, AMirroredUnitMirrorsTheShadowsXAndItsScale) {
  ShadowedUnit u;
  u.unit->SetLocalScale({-1, 1, 1});  // the figure now stands at world x -2
  u.Leg({"footL"});
  u.Bone("footL", 1, 2);
  host.Frame();
  ExpectVector(u.shadow->position(), {-3, 0, 5}, "position");
  // The local scale is set as it is, in the mirrored parent.
  ExpectVector(u.shadow->localScale(), {-6, 5.4f, 1}, "scale");
}

TEST_F(UnitShadowsTest, TheFirstHeightIsTheReferenceAndTheFactorIsClamped) {
  ShadowedUnit u;
  SkelLegShadow& leg = u.Leg({"footL"});
  struct Case {
    float boneY;
    float factor;
  };
  // Half the bone's height is the body's: 1 at first.
  for (const Case c : {Case{2, 1}, Case{4, 0.5f}, Case{400, 0.3f}, Case{1, 1.05f}, Case{2, 1}}) {
    u.Bone("footL", 0, c.boneY);
    host.Frame();
    EXPECT_FLOAT_EQ(leg.defaultHeight, 1);
    ExpectVector(u.shadow->localScale(), eng::Vector3(6, 5.4f, 1) * c.factor, "bone at " + std::to_string(c.boneY));
  }
}

TEST_F(UnitShadowsTest, AMissingBoneFallsBackToCoreAndWithoutCoreEachFrameSaysSoAndPlacesNothing) {
  {
    eng::testing::LogCapture log;
    ShadowedUnit u;
    SkelLegShadow& leg = u.Leg({"footL", "tail"});
    EXPECT_TRUE(log.Contains("Fallback"));
    ASSERT_EQ(leg.targets().size(), 1u);
    EXPECT_EQ(leg.targets()[0].m_BoneName, "core");
    host.Frame();
    ExpectVector(u.shadow->position(), {2, 0, 5}, "core");  // core stands at x 0, y 1
    EXPECT_FALSE(log.Contains("Bone Not Found"));
  }
  {
    ShadowedUnit u(false);
    u.shadow->SetPosition({9, 9, 9});
    eng::testing::LogCapture log;
    u.Leg({"tail"});
    host.Frames(2);
    EXPECT_EQ(log.Count("Bone Not Found: core"), 2u);
    ExpectVector(u.shadow->position(), {9, 9, 9}, "no bone");
  }
}

TEST_F(UnitShadowsTest, ZeroOrUnusableHeightsAndWidthsPlaceNothing) {
  struct Case {
    const char* what;
    float boneY;
    float width;
  };
  for (const Case c : {Case{"zero height", 0, 0.5f}, Case{"zero width", 2, 0}, Case{"negative width", 2, -1},
                       Case{"infinite height", std::numeric_limits<float>::infinity(), 0.5f}}) {
    ShadowedUnit u;
    u.shadow->SetPosition({9, 9, 9});
    SkelLegShadow& leg = u.Leg({"footL"});
    leg.m_ShadowWidth = c.width;
    u.Bone("footL", 1, c.boneY);
    host.Frame();
    ExpectVector(u.shadow->position(), {9, 9, 9}, c.what);
    ExpectVector(u.shadow->localScale(), {1, 1, 1}, c.what);
    EXPECT_FLOAT_EQ(leg.defaultHeight, 0) << c.what;
  }
}

TEST_F(UnitShadowsTest, AnInvalidRendererIsRetriedEachFrameAndARebuildLooksTheBonesUpAgain) {
  ShadowedUnit u;
  auto data = u.skel->skeletonDataAsset;
  u.skel->skeletonDataAsset = nullptr;
  u.skel->Initialize(true);
  u.shadow->SetPosition({9, 9, 9});
  SkelLegShadow& leg = u.Leg({"footL"});
  host.Frame();
  EXPECT_FALSE(leg.valid());
  ExpectVector(u.shadow->position(), {9, 9, 9}, "invalid");

  u.skel->skeletonDataAsset = data;
  u.skel->Initialize(true);  // the rebuild notice sets the shadow up at once
  EXPECT_TRUE(leg.valid());
  u.Bone("footL", 1, 2);
  host.Frame();
  ExpectVector(u.shadow->position(), {3, 0, 5}, "valid");

  // A rebuilt skeleton has new bones: the shadow follows them, not the old ones.
  u.skel->Initialize(true);
  u.Bone("footL", -1, 2);
  host.Frame();
  ExpectVector(u.shadow->position(), {1, 0, 5}, "rebuilt");
}

TEST_F(UnitShadowsTest, TheObjectShadowCentresUnderTheBoundsOnTheGroundAndShrinksAsTheSkeletonRises) {
  ShadowedUnit u;
  u.skel->transform().SetLocalPosition({2, 1, 5});
  auto& shadow = u.shadow->sceneObject().AddComponent<SkelObjectShadow>();
  shadow.m_SkeletonRenderer = u.skel;
  struct Case {
    float figureY;
    float factor;
  };
  // Bounds x -1, width 4: centre 1; the first height is 1 + 2 × 0.5 = 2.
  for (const Case c : {Case{1, 1}, Case{3, 0.5f}, Case{1000, 0.1f}, Case{-0.5f, 1.2f}}) {
    u.skel->transform().SetLocalPosition({2, c.figureY, 5});
    host.Frame();
    const std::string what = "figure at " + std::to_string(c.figureY);
    ExpectVector(u.shadow->position(), {3, 0, 5}, what);
    ExpectVector(u.shadow->localScale(), eng::Vector3(8, 3.6f, 1) * c.factor, what);
    EXPECT_FLOAT_EQ(shadow.defaultHeight, 2) << what;
  }
  // The bounds follow the skeleton's root.
  u.Bone("root", 1, 0);
  host.Frame();
  ExpectVector(u.shadow->position(), {4, 0, 5}, "root moved");
  // A mirrored shadow takes the centre on the other side.
  u.Bone("root", 0, 0);
  u.unit->SetLocalScale({-1, 1, 1});  // the figure at world x -2, and the shadow mirrored with it
  host.Frame();
  ExpectVector(u.shadow->position(), {-3, 0, 5}, "mirrored");
}

}  // namespace
}  // namespace Vantor::Tests
