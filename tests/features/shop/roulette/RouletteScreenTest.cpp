/*
 * Drives the roulette screen from the first tap to the result and its close. The normal path runs
 * through WaitTap, Spin, Stop, WaitResult and Result; a skip goes from Spin straight to Result,
 * and a prize that is not on the wheel is shown without a spin. ScreenWorld opens the screen for a
 * prize already drawn, so taps only affect timing, never the prize. Many checks depend on exact
 * times, so added frames can move a tap or check across a limit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RouletteWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/presenter/UIAnswer.h"

namespace {

using home_test::HomeUIController;
using roulette_test::PrizeId;
using roulette_test::RouletteWorld;
using Vantor::ShopRouletteOperationPresenter;
using Vantor::ShopRoulettePresenter;
using Vantor::ShopRouletteResultPresenter;
using Vantor::UIType;
using ScreenState = ShopRoulettePresenter::State;

// The roulette screen over its stand-in template, the result screen made by the factory, its close and the
// start and stop raised by the view counted.
struct ScreenWorld : RouletteWorld {
  ScreenWorld() { ui->factoryTypes = {UIType::RouletteResult}; }

  // The drawn id is fixed here, before any tap. The close listener is added before Setup so that
  // no close is missed.
  ShopRoulettePresenter& Open(int32_t drawn) {
    Apply();
    auto made = Vantor::MakeNode<ShopRoulettePresenter>(*ui, nullptr, Vantor::UISetting{});
    screen = Vantor::NodeRef<ShopRoulettePresenter>(made.get());
    made->SetUiType(UIType::Roulette);
    made->onClose().AddListener([this](const Vantor::UIAnswerPtr& answer) { closedWith.push_back(answer); });
    made->Setup(roulette_test::kGacha, drawn);
    return *made;
  }
  bool In(ScreenState s) { return screen && screen->selectState() && screen->selectState()->IsState(static_cast<int>(s)); }
  bool Until(ScreenState s, int frames = 600) { return host.RunUntil([&] { return In(s); }, frames); }
  // The press only takes effect when the screen next updates, hence the frame.
  void Tap() {
    screen->view()->OnPressTap();
    host.Frames(1);
  }
  // The start and stop signs opened under the screen, in order.
  std::vector<ShopRouletteOperationPresenter::OperationType> Signs() const {
    // Walks the screen's direct children and keeps the signs. A sign that has closed is no longer
    // found, so an empty list means that none is open.
    std::vector<ShopRouletteOperationPresenter::OperationType> out;
    for (Vantor::IBehaviour* c = screen->child(); c; c = c->next())
      if (auto* sign = dynamic_cast<ShopRouletteOperationPresenter*>(c)) out.push_back(sign->operationType);
    return out;
  }
  ShopRouletteResultPresenter* Result() const { return ui->Last<ShopRouletteResultPresenter>(UIType::RouletteResult); }

  Vantor::NodeRef<ShopRoulettePresenter> screen;
  std::vector<Vantor::UIAnswerPtr> closedWith;
};

TEST(ShopRoulettePresenter, TapsWithinTwoSecondsOfTheStartAreLostAndATapAfterThemStopsTheWheel) {
  ScreenWorld w;
  ShopRoulettePresenter& p = w.Open(PrizeId(3));
  int starts = 0, stops = 0;
  ASSERT_TRUE(w.Until(ScreenState::WaitTap));
  // Added once the screen waits for its tap, so the counts cover the presses that follow.
  p.view()->m_OnStart.AddListener([&] { ++starts; });
  p.view()->m_OnStop.AddListener([&] { ++stops; });
  EXPECT_FALSE(p.view()->m_SkipButton->sceneObject().activeSelf());
  EXPECT_TRUE(p.view()->m_TouchToStart->activeSelf());

  w.Tap();
  ASSERT_TRUE(w.In(ScreenState::Spin));
  EXPECT_TRUE(p.view()->m_SkipButton->sceneObject().activeSelf());
  EXPECT_FALSE(p.view()->m_TouchToStart->activeSelf());
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(p.rouletteObject->flag().HasFlag(Vantor::ShopRouletteObjectController::Flag::Run));
  EXPECT_EQ(w.Signs(), (std::vector{ShopRouletteOperationPresenter::OperationType::Start}));
  w.host.Seconds(1.0);
  EXPECT_TRUE(w.Signs().empty());  // the sign closes by itself: what shows is its closing
  // Lost taps at about 1.0 and 1.9 seconds, both inside the 2 seconds. The next 0.2 passes the
  // limit, and only a new tap then stops the wheel.
  w.Tap();
  w.host.Seconds(0.9);
  w.Tap();
  EXPECT_TRUE(w.In(ScreenState::Spin));
  w.host.Seconds(0.2);
  EXPECT_TRUE(w.In(ScreenState::Spin));  // the lost taps did not wait for the 2 s
  w.Tap();
  ASSERT_TRUE(w.In(ScreenState::Stop));
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(p.rouletteObject->flag().HasFlag(Vantor::ShopRouletteObjectController::Flag::Stop));
  // Only the stop sign is left, as the start sign had closed before.
  EXPECT_EQ(w.Signs(), (std::vector{ShopRouletteOperationPresenter::OperationType::Stop}));
}

TEST(ShopRoulettePresenter, ASkipRightAfterTheStartShowsTheDrawnPrizeWithTheWheelStillTurning) {
  ScreenWorld w;
  ShopRoulettePresenter& p = w.Open(PrizeId(6));
  ASSERT_TRUE(w.Until(ScreenState::WaitTap));
  w.Tap();
  // A skip, unlike a tap, works at once and does not wait out the 2 seconds.
  p.view()->OnPressSkip();
  w.host.Frames(1);
  ASSERT_TRUE(w.In(ScreenState::Result));
  ShopRouletteResultPresenter* result = w.Result();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->name, "prize6");
  EXPECT_EQ(result->assetId, 6);
  // The wheel's own label is hidden, since the wheel still turns and would name other prizes
  // beside the result.
  EXPECT_FALSE(p.rouletteObject->rouletteObject()->m_ItemName->sceneObject().activeSelf());
  // The result does not halt the wheel: a second later it still has speed and has not completed.
  w.host.Seconds(1.0);
  EXPECT_FALSE(p.rouletteObject->IsComplete());
  EXPECT_GT(p.rouletteObject->speed(), 0.0f);
  // The prize asset of the result, and its close closes the roulette screen with the default answer.
  ASSERT_TRUE(w.host.RunUntil([&] { return result->view() && result->view()->itemPrefab() &&
                                           result->view()->itemPrefab()->instance(); }));
  // The asset id is padded to two digits in the path, so 6 becomes item06.
  EXPECT_EQ(result->view()->itemPrefab()->path(), "shoproulette/prefab/reward/item06");
  EXPECT_EQ(result->view()->m_ItemName->text(), "prize6");
  result->view()->OnPressClose();
  w.host.Frames(2);
  ASSERT_EQ(w.closedWith.size(), 1u);
  EXPECT_EQ(w.closedWith[0], Vantor::UIAnswer::closeOneSelf);
  EXPECT_EQ(w.ui->Count(UIType::RouletteResult), 1);
}

TEST(ShopRoulettePresenter, TheResultOpensOneAndAThirdSecondsAfterTheWheelCompletes) {
  ScreenWorld w;
  ShopRoulettePresenter& p = w.Open(PrizeId(2));
  ASSERT_TRUE(w.Until(ScreenState::WaitTap));
  w.Tap();
  // Just past the 2 seconds in which taps are lost, so the next tap stops the wheel.
  w.host.Seconds(2.05);
  w.Tap();
  ASSERT_TRUE(w.In(ScreenState::Stop));
  // The wheel needs time to run down, so the wait is far longer than the default.
  ASSERT_TRUE(w.host.RunUntil([&] { return p.rouletteObject->IsComplete(); }, 60 * 60));
  // The screen, the wheel's parent, sees the completion in its next update.
  EXPECT_TRUE(w.In(ScreenState::Stop));
  w.host.Frames(1);
  EXPECT_TRUE(w.In(ScreenState::WaitResult));
  // Brackets the delay of about 1.33 seconds: nothing at 1.25, the result at 1.35.
  w.host.Seconds(1.25);
  EXPECT_EQ(w.Result(), nullptr);
  w.host.Seconds(0.1);
  ASSERT_NE(w.Result(), nullptr);
  EXPECT_EQ(w.Result()->name, "prize2");
  // A skip now changes nothing.
  p.view()->OnPressSkip();
  w.host.Frames(2);
  // Still one result, so the late skip has not opened a second.
  EXPECT_EQ(w.ui->Count(UIType::RouletteResult), 1);
}

TEST(ShopRoulettePresenter, ADrawnPrizeOffTheWheelIsNotSpunAndShowsTheMasterPrizeOfItsId) {
  ScreenWorld w;
  // The prize exists in the master data but belongs to gacha 8, while the screen is opened for
  // gacha 5.
  w.rouletteItems.push_back(roulette_test::Prize(99, 8, 1));  // of another roulette
  w.rouletteItems.back()->name = "ほかの景品";
  w.rouletteItems.back()->asset_id = 4;
  ShopRoulettePresenter& p = w.Open(99);
  // Already true when Open returns: no wheel is built for such a prize, and no tap is needed to
  // reach the result.
  EXPECT_FALSE(p.rouletteObject);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Result() != nullptr; }));
  EXPECT_EQ(w.Result()->name, "ほかの景品");
  EXPECT_EQ(w.Result()->assetId, 4);
  EXPECT_TRUE(w.host.log().Contains("Roulette prize 99 is not on the wheel of gacha 5"));
}

TEST(ShopRoulettePresenter, ADrawnPrizeTheMasterDataLacksEndsInAnErrorDialogThatClosesTheScreen) {
  ScreenWorld none;
  none.texts->texts = {{"Common_Connection_Error_DefaultMessage", "エラー"}};
  // No prize row has the id 100, so there is no name or asset to show.
  none.Open(100);
  ASSERT_TRUE(none.host.RunUntil([&] { return none.ui->Last(UIType::SystemDialog) != nullptr; }));
  EXPECT_EQ(none.Result(), nullptr);
  auto* dialog = none.ui->Last<Vantor::SystemDialogPresenter>(UIType::SystemDialog);
  ASSERT_TRUE(dialog && dialog->model);
  EXPECT_EQ(dialog->model->messageLabel, "エラー");
  // The screen stays open behind the dialog and closes only when the dialog is answered.
  EXPECT_TRUE(none.closedWith.empty());
  HomeUIController::Answer(*dialog);
  none.host.Frames(2);
  EXPECT_EQ(none.closedWith.size(), 1u);
}

}  // namespace
