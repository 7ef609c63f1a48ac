#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleReversionPresenter.h"
#include "battle/screen/BattleTimerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/BattleVsPresenter.h"
#include "battle/rules/BattleData.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/screens/PendingPresenter.h"

namespace battleui_test {
namespace {

using namespace Vantor;

struct ScreenWorld : dialog_test::DialogWorld {
  ScreenWorld() { RegisterBattleScreens(); }
  ~ScreenWorld() {
    for (UIType t : {UIType::Battle_UI, UIType::Battle_SelectCard, UIType::Battle_SelectTarget,
                     UIType::Battle_SelectCounter, UIType::Battle_Reversion, UIType::Battle_VS})
      UIPresenterFactory::Unregister(t);
  }
  // The battle screen from the factory, set up and run until it reports its view and panels in.
  BattleUIPresenter* Loaded() {
    auto* screen = dynamic_cast<BattleUIPresenter*>(controller->Create(UIType::Battle_UI));
    if (!screen) return nullptr;
    screen->Setup(nullptr);
    NodeRef<BattleUIPresenter> held(screen);
    if (!host.RunUntil([held] { return held && held->IsLoadingDone() && held->IsLoadingDonePresenterAll(); }, 30))
      return nullptr;
    return screen;
  }
};

TEST(BattleUIPresenterTest, TheViewBringsItsAnchorsTwoPanelsWithTheirHandsAndTheTimer) {
  ScreenWorld w;
  BattleUIPresenter* screen = w.Loaded();
  ASSERT_NE(screen, nullptr);
  BattleUIView* view = screen->view();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(screen->uiAnchor, nullptr);
  EXPECT_EQ(screen->uiAnchor, view->m_UIAnchor.get());
  EXPECT_EQ(screen->uiAnchor->sceneObject().name(), "UIAnchor");
  ASSERT_NE(screen->uiFrontAnchor, nullptr);
  EXPECT_EQ(screen->uiFrontAnchor->sceneObject().name(), "UIFrontAnchor");
  for (auto* anchor : {view->m_PlayerViewAnchor.get(), view->m_opponentViewAnchor.get(), view->m_FieldViewAnchor.get(),
                       view->m_TimerAnchor.get()}) {
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->parent(), &view->transform());
  }

  ASSERT_NE(screen->playerPresenter, nullptr);
  ASSERT_NE(screen->opponentPresenter, nullptr);
  EXPECT_NE(screen->playerPresenter, screen->opponentPresenter);
  ASSERT_NE(screen->playerPresenter->handPresenter, nullptr);
  ASSERT_NE(screen->opponentPresenter->handPresenter, nullptr);
  EXPECT_NE(screen->playerPresenter->handPresenter, screen->opponentPresenter->handPresenter);
  ASSERT_NE(screen->timerPresenter, nullptr);
  EXPECT_EQ(screen->timerPresenter->posType, BattleTimerPresenter::PosType::None);
  EXPECT_FALSE(screen->HasActivePresenter());
}

TEST(BattleUIPresenterTest, PanelsAreNotReportedBeforeTheViewHasLoaded) {
  ScreenWorld w;
  auto* screen = dynamic_cast<BattleUIPresenter*>(w.controller->Create(UIType::Battle_UI));
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->IsLoadingDonePresenterAll());
  EXPECT_EQ(screen->playerPresenter, nullptr);
  screen->Kill();
}

TEST(BattleUIPresenterTest, AnOpenChildScreenCountsAsActiveUntilItCloses) {
  ScreenWorld w;
  BattleUIPresenter* screen = w.Loaded();
  ASSERT_NE(screen, nullptr);
  IUIPresenter* dialog = w.controller->CreateChild(static_cast<IUIPresenter&>(*screen), UIType::Battle_SelectCard);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(screen->HasActivePresenter());
  w.host.Frames(3);
  EXPECT_TRUE(screen->HasActivePresenter());
  dialog->Close(false);
  EXPECT_TRUE(w.host.RunUntil([&] { return !screen->HasActivePresenter(); }, 60));
}

TEST(BattleUIPresenterTest, ItsCallsAreWrittenDown) {
  ScreenWorld w;
  BattleUIPresenter* screen = w.Loaded();
  ASSERT_NE(screen, nullptr);
  BattleData side;
  screen->OnOpenCemetery(side);
  screen->OnSpecialActive(true);
  screen->OnSpecialActive(false);
  screen->RequestToast("T", "M");
  screen->CloseDetails();
  EXPECT_EQ(screen->calls, (std::vector<std::string>{"OnOpenCemetery", "OnSpecialActive:opponent",
                                                     "OnSpecialActive:own", "RequestToast:T|M", "CloseDetails"}));
}

TEST(BattleUIPresenterTest, TheChoiceScreensAndTheReconnectingOverlayOpenThePendingScreen) {
  ScreenWorld w;
  for (UIType type : {UIType::Battle_SelectCard, UIType::Battle_SelectTarget, UIType::Battle_SelectCounter,
                      UIType::Battle_Reversion}) {
    SCOPED_TRACE(static_cast<int>(type));
    IUIPresenter* screen = w.controller->Create(type);
    EXPECT_NE(dynamic_cast<PendingPresenter*>(screen), nullptr);
    if (screen) screen->Close(true);
  }
}

TEST(BattleUIPresenterTest, TheVersusCutInCountsAsPlayedOnceItsViewIsInAndTheOverlayShowsItsText) {
  ScreenWorld w;
  auto* vs = dynamic_cast<BattleVsPresenter*>(w.controller->Create(UIType::Battle_VS));
  ASSERT_NE(vs, nullptr);
  BattleData own, opponent;
  int completed = 0;
  NodeRef<BattleVsPresenter> cutIn(vs);
  vs->Setup(own, opponent, true, [&] { ++completed; });
  EXPECT_TRUE(vs->isFirst);
  EXPECT_EQ(completed, 0);
  ASSERT_TRUE(w.host.RunUntil([&] { return completed == 1; }, 30));
  w.host.Frame();
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(cutIn.killed()) << "the cut-in closes itself";

  auto* overlay = dynamic_cast<BattleReversionPresenter*>(w.controller->Create(UIType::Battle_Reversion));
  ASSERT_NE(overlay, nullptr);
  overlay->Setup("Recovering");
  NodeRef<BattleReversionPresenter> held(overlay);
  ASSERT_TRUE(w.host.RunUntil([&] { return held && held->view(); }, 30));
  ASSERT_NE(held->view()->m_MessageText, nullptr);
  EXPECT_EQ(held->view()->m_MessageText->text(), "Recovering");
  held->Close(true);
}

}  // namespace
}  // namespace battleui_test
