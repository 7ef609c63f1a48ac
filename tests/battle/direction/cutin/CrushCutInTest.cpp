#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/direction/cutin/BattleCutInCrushAnimation.h"
#include "battle/direction/cutin/BattleCutInLayouts.h"
#include "core/korvet/Format.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tween.h"

namespace {

using namespace Vantor;
using eng::Vector3;

constexpr double kStep = 0.01;

struct CrushWorld : ::testing::Test {
  eng::testing::Host host;
  BattleCutInCrushAnimation* crush = nullptr;

  void SetUp() override {
    tw::settings().autoPlay = false;
    eng::PrefabRegistry& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    layouts::RegisterBattleCutInCrushLayouts(registry);
    auto prefab = registry.Get(Korvet::Format("battle/cutin/prefabs/{0}", layouts::kBattleCutInCrushName));
    ASSERT_NE(prefab, nullptr);
    crush = eng::Instantiate(*prefab).GetComponent<BattleCutInCrushAnimation>();
    ASSERT_NE(crush, nullptr);
  }
  // A unit picture with an inactive "Image" below it, as the caller hands it over.
  std::vector<BattleCutInCrushItem> Units(int n, const std::string& prefix) {
    std::vector<BattleCutInCrushItem> items;
    for (int i = 0; i < n; ++i) {
      BattleCutInCrushItem item(prefix + std::to_string(i));
      eng::SceneObject& chara = eng::CreateObject(item.Name, nullptr, true);
      chara.transform().SetLocalPosition({7, 7, 7});
      chara.SetActive(false);
      eng::SceneObject& body = eng::CreateObject("Body", &chara.transform(), true);
      eng::SceneObject& image = eng::CreateObject("Image", &body.transform(), true);
      image.AddComponent<eng::ui::Image>();
      image.SetActive(false);
      item.CharaObj = &chara;
      items.push_back(item);
    }
    return items;
  }
  // Seconds from the play until `done`, in 10 ms frames.
  double PlayAndTime(int& done) {
    crush->Play([&] { ++done; });
    host.Frame(kStep);
    double t = 0;
    while (done == 0 && t < 10) {
      host.Frame(kStep);
      t += kStep;
    }
    return t;
  }
  float Alpha(eng::SceneObject* o) { return o->GetComponent<eng::ui::CanvasGroup>()->alpha; }
};

TEST_F(CrushWorld, EmptyListsRunOnlyTheClosingAndCompleteAfterItsLength) {
  crush->background->GetComponent<eng::ui::Image>()->SetColor({0, 0, 0, 0.8f});
  const Vector3 playerSet = crush->p_playerSet->transform().localPosition();
  const Vector3 enemySet = crush->e_playerSet->transform().localPosition();
  crush->Setup(nullptr, nullptr);
  int done = 0;
  const double t = PlayAndTime(done);
  EXPECT_NEAR(t, 0.4, 0.015);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(host.log().Count("sequence0.4"), 1u);
  EXPECT_FLOAT_EQ(crush->background->GetComponent<eng::ui::Image>()->color().a, 0);
  EXPECT_EQ(crush->p_playerSet->transform().localPosition(), playerSet);
  EXPECT_EQ(crush->e_playerSet->transform().localPosition(), enemySet);
}

TEST_F(CrushWorld, LaterUnitsPlayFasterOnEachSide) {
  struct Case {
    int index;
    bool player;
    float block;
  } cases[] = {{0, true, 1.2f},  {1, true, 1.0f},  {2, true, 1.2f / 1.75f}, {5, true, 1.2f / 1.75f},
               {0, false, 1.2f}, {1, false, 1.0f}, {2, false, 1.2f / 1.4f}, {3, false, 1.2f / 1.75f}};
  for (const Case& c : cases)
    EXPECT_NEAR(1.2f / BattleCutInCrushAnimation::BlockSpeed(c.index, c.player), c.block, 1e-4f)
        << c.index << (c.player ? " player" : " opponent");

  // Three evacuated units: 0.3 lead-in, blocks of 1.2, 1.0 and ~0.686, then the 0.4 closing.
  std::vector<BattleCutInCrushItem> evacuated = Units(3, "ev");
  crush->Setup(nullptr, &evacuated);
  int done = 0;
  EXPECT_NEAR(PlayAndTime(done), 0.3 + 1.2 + 1.0 + 1.2 / 1.75 + 0.4, 0.02);

  // Three smashed units: ~0.857 for the third.
  std::vector<BattleCutInCrushItem> smashed = Units(3, "sm");
  crush->Setup(&smashed, nullptr);
  done = 0;
  EXPECT_NEAR(PlayAndTime(done), 0.3 + 1.2 + 1.0 + 1.2 / 1.4 + 0.4, 0.02);

  // Both: the player's block starts 0.3 later and ends last.
  smashed = Units(3, "sm");
  evacuated = Units(3, "ev");
  crush->Setup(&smashed, &evacuated);
  done = 0;
  EXPECT_NEAR(PlayAndTime(done), 0.6 + 1.2 + 1.0 + 1.2 / 1.75 + 0.4, 0.02);
}

TEST_F(CrushWorld, SetupStacksThePlatesAndPicturesAndHidesTheTemplate) {
  const Vector3 plate = crush->p_nameSet->transform().localPosition();
  const Vector3 enemyPlate = crush->e_nameSet->transform().localPosition();
  const float bgY = crush->p_bg->transform().localPosition().y;
  const float enemyBgY = crush->e_bg->transform().localPosition().y;
  std::vector<BattleCutInCrushItem> evacuated = Units(3, "ev");
  std::vector<BattleCutInCrushItem> smashed = Units(2, "sm");
  crush->Setup(&smashed, &evacuated);

  ASSERT_EQ(crush->evacuationList.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    const BattleCutInCrushItem& item = crush->evacuationList[static_cast<size_t>(k)];
    ASSERT_TRUE(item.NameObj);
    EXPECT_EQ(item.NameObj->GetComponent<BattleCutInCrushNameSetView>()->NameText->text(), "ev" + std::to_string(k));
    EXPECT_FLOAT_EQ(item.NameObj->transform().localPosition().y, plate.y - 300.0f * static_cast<float>(k));
    EXPECT_EQ(item.CharaObj->transform().parent(), &crush->p_charaAnchor->transform());
    EXPECT_EQ(item.CharaObj->transform().localPosition(), (Vector3{-200.0f * static_cast<float>(k), 0, 0}));
  }
  EXPECT_FLOAT_EQ(crush->smashList[1].NameObj->transform().localPosition().y, enemyPlate.y + 300);
  EXPECT_EQ(crush->smashList[1].CharaObj->transform().localPosition(), (Vector3{200, 0, 0}));
  EXPECT_FALSE(crush->p_nameSet->activeSelf());
  EXPECT_FALSE(crush->e_nameSet->activeSelf());
  EXPECT_FLOAT_EQ(crush->p_bg->transform().localPosition().y, bgY - 300);
  EXPECT_FLOAT_EQ(crush->e_bg->transform().localPosition().y, enemyBgY + 300);

  // A second Setup destroys the first pictures and plates and starts from the saved places.
  eng::Ref<eng::SceneObject> oldChara = crush->evacuationList[0].CharaObj;
  eng::Ref<eng::SceneObject> oldPlate = crush->evacuationList[0].NameObj;
  std::vector<BattleCutInCrushItem> next = Units(1, "nx");
  crush->Setup(nullptr, &next);
  host.Frame(kStep);
  EXPECT_FALSE(oldChara);
  EXPECT_FALSE(oldPlate);
  EXPECT_TRUE(crush->smashList.empty());
  EXPECT_EQ(crush->evacuationList.size(), 1u);
  EXPECT_FLOAT_EQ(crush->p_bg->transform().localPosition().y, bgY - 300);
}

TEST_F(CrushWorld, TheCounterStripStepsPerUnitThePicturesShowAndTheEndClearsThem) {
  const float stripX = crush->e_numImage->transform().localPosition().x;
  const float playerStripX = crush->p_numImage->transform().localPosition().x;
  std::vector<BattleCutInCrushItem> smashed = Units(3, "sm");
  std::vector<BattleCutInCrushItem> evacuated = Units(2, "ev");
  eng::Ref<eng::SceneObject> picture = smashed[0].CharaObj;
  crush->Setup(&smashed, &evacuated);
  crush->Play(AnimationBase::Callback([] {}));
  host.Frame(kStep);
  EXPECT_TRUE(picture->activeSelf());
  EXPECT_FLOAT_EQ(Alpha(crush->p_playerSet.get()), 0);
  EXPECT_EQ(picture->transform().localScale(), (Vector3{2, 2, 2}));  // "from" applies at once

  double t = 0;
  while (t < 3.3) {  // the third smashed unit's step is at 2.86 s, the end at 3.76 s
    host.Frame(kStep);
    t += kStep;
  }
  // Before the end: three steps on the opponent's strip, two on the player's.
  EXPECT_FLOAT_EQ(crush->e_numImage->transform().localPosition().x, stripX - 900);
  EXPECT_FLOAT_EQ(crush->p_numImage->transform().localPosition().x, playerStripX - 600);
  EXPECT_FLOAT_EQ(Alpha(crush->e_playerSet.get()), 1);
  eng::ui::Image* image = picture->transform().Find("Body/Image")->sceneObject().GetComponent<eng::ui::Image>();
  EXPECT_EQ(image->color(), crush->enemyColor);

  while (crush->IsPlaying() && t < 6.0) {
    host.Frame(kStep);
    t += kStep;
  }
  host.Frame(kStep);
  EXPECT_FALSE(picture);
  EXPECT_TRUE(crush->smashList.empty());
  crush->Setup(nullptr, nullptr);
  EXPECT_FLOAT_EQ(crush->e_numImage->transform().localPosition().x, stripX);
  EXPECT_FLOAT_EQ(crush->p_numImage->transform().localPosition().x, playerStripX);
}

TEST(CounterCutInTest, CompletesOneSecondAfterPlayWithTheCoverOpaque) {
  eng::testing::Host host;
  tw::settings().autoPlay = false;
  eng::PrefabRegistry& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  layouts::RegisterBattleCutInCrushLayouts(registry);
  auto prefab = registry.Get(Korvet::Format("battle/cutin/prefabs/{0}", layouts::kBattleCutInCounterName));
  ASSERT_NE(prefab, nullptr);
  auto* counter = eng::Instantiate(*prefab).GetComponent<BattleCutinCounterAnimation>();
  ASSERT_NE(counter, nullptr);
  auto* cover = counter->cover->GetComponent<eng::ui::CanvasGroup>();
  cover->alpha = 0.5f;
  int done = 0;
  counter->Play([&] { ++done; });
  EXPECT_FLOAT_EQ(cover->alpha, 0);
  host.Frame(kStep);
  double t = 0;
  while (done == 0 && t < 3) {
    host.Frame(kStep);
    t += kStep;
    if (std::abs(t - 0.5) < 1e-6) EXPECT_LT(cover->alpha, 0.9f);
  }
  EXPECT_NEAR(t, 1.0, 0.015);
  EXPECT_FLOAT_EQ(cover->alpha, 1);
}

}  // namespace
