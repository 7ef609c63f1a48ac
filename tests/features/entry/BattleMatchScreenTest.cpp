/*
 * Checks the matching screen on its own: the weighted choice of its loading picture, the placing
 * of the tips page and the delay before cancel can be used. The weight tests call the view
 * directly, while the screen tests open the presenter through a ScreenWorld, which registers the
 * screen and records the answer it closes with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/entry/BattleMatchPresenter.h"
#include "platform/engine/core/Random.h"
#include "support/DialogAnswers.h"
#include "support/Legibility.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/screens/CreateScreen.h"

namespace {

using Vantor::BattleMatchLoadInfo;
using Vantor::BattleMatchPresenter;
using Vantor::BattleMatchView;
using Vantor::UIType;

// Draws run from 1 to the total and each entry takes as many of them as its weight. With weights 3
// and 1, draws 1 to 3 give id 11, draw 4 gives id 12, and 5 lies past the total and gives nothing.
TEST(BattleMatchViewTest, APictureIsPickedByWeight) {
  const std::vector<BattleMatchLoadInfo> rates = {{11, 3}, {12, 1}};
  EXPECT_EQ(BattleMatchView::TotalRate(rates), 4);
  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE(r);
    const auto pick = BattleMatchView::Pick(rates, r);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->m_Id, r <= 3 ? 11 : 12);
  }
  EXPECT_FALSE(BattleMatchView::Pick(rates, 5));
  // A weight of 0 is never picked.
  EXPECT_EQ(BattleMatchView::Pick({{1, 0}, {2, 2}}, 1)->m_Id, 2);
}

struct ScreenWorld : dialog_test::DialogWorld {
  ScreenWorld() { Vantor::RegisterBattleMatchScreens(); }
  // The factory's registration is global, so it is taken back with the world.
  ~ScreenWorld() { Vantor::UIPresenterFactory::Unregister(UIType::Battle_Match); }

  BattleMatchPresenter* Open() {
    auto* screen = dynamic_cast<BattleMatchPresenter*>(Vantor::CreateScreen(vm, UIType::Battle_Match));
    if (!screen) return nullptr;
    screen->onClose().AddListener([this](const Vantor::UIAnswerPtr& answer) { closedWith = answer; });
    screen->Setup();
    return screen;
  }

  // Optional around the pointer, so that not closed yet differs from closed with a null answer.
  std::optional<Vantor::UIAnswerPtr> closedWith;
};

TEST(BattleMatchScreenTest, LoadsTheSeededPictureOfTheBuiltInRateList) {
  ScreenWorld w;
  eng::Random::InitState(1234);
  BattleMatchPresenter* screen = w.Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(w.host.RunUntil([&] { return screen->view() != nullptr; }, 30));
  BattleMatchView& view = *screen->view();
  ASSERT_FALSE(view.m_RateList.empty());
  // A second generator with the same seed repeats the view's draw. This holds only while the
  // picture is the first draw taken from eng::Random after the seeding.
  eng::RandomState same(1234);
  // The upper bound is exclusive, so the total itself needs the added 1 to be drawn.
  const int r = same.Range(1, BattleMatchView::TotalRate(view.m_RateList) + 1);
  const auto pick = BattleMatchView::Pick(view.m_RateList, r);
  ASSERT_TRUE(pick);
  ASSERT_NE(view.loading(), nullptr);
  char path[64];
  std::snprintf(path, sizeof path, "interface/prefab/ItemSkillManual%04d", pick->m_Id);
  EXPECT_EQ(view.loading()->path(), path);
  // The tips page lies inside the portrait canvas (a 1200-unit anchor ran its text off both edges).
  const auto rectOf = [](const eng::SceneObject& o) { return legibility::WorldRect(*o.rectTransform()); };
  const eng::Rect canvas = rectOf(view.sceneObject());
  EXPECT_FLOAT_EQ(canvas.width, 720);
  EXPECT_TRUE(legibility::Inside(rectOf(view.m_LoadingAnchor->sceneObject()), canvas));
}

TEST(BattleMatchScreenTest, ARateListWithoutWeightLoadsNoPicture) {
  ScreenWorld w;
  auto& view = eng::CreateObject("BattleFullLoading").AddComponent<BattleMatchView>();
  // Neither weight is positive, so there is no draw that could pick an entry.
  view.m_RateList = {{1, 0}, {2, -3}};
  view.Setup();
  EXPECT_EQ(view.loading(), nullptr);
}

TEST(BattleMatchScreenTest, CancelIsUsableOnlyAfterTwoSecondsAndAnswersCancel) {
  ScreenWorld w;
  BattleMatchPresenter* screen = w.Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(w.UntilSelect(*screen));
  ASSERT_NE(screen->view(), nullptr);
  eng::ui::Button* cancel = screen->view()->m_CancelButton.get();
  ASSERT_NE(cancel, nullptr);
  EXPECT_FALSE(cancel->interactable());
  // Nineteen frames make 1.9 s, just short of the limit. The three that follow reach 2.2 s, which
  // leaves room for rounding in the summed frame times.
  for (int i = 0; i < 19; ++i) w.host.Frame(0.1);
  EXPECT_FALSE(cancel->interactable());
  w.host.Frame(0.1);
  w.host.Frame(0.1);
  w.host.Frame(0.1);
  EXPECT_TRUE(cancel->interactable());
  screen->view()->OnPressCancel();
  w.host.Frames(30);
  ASSERT_TRUE(w.closedWith);
  EXPECT_TRUE(Vantor::Testing::IsDialogAnswer(*w.closedWith, Vantor::UIAnswer::SystemDialog::AnswerType::Cancel));
}

}  // namespace
