/*
 * Checks the placeholders shown for screens and sequences that are not built yet: a pending screen
 * for types without a factory row, and a notice dialog raised by a sequence. Registration returns
 * the types it really took, and PendingWorld keeps that list to unregister exactly those. Screen
 * tests create presenters by type through the controller and wait for selection; the sequence test
 * waits for its notice and reads the dialog's model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/PathUtility.h"
#include "sequence/PendingSequence.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Controls.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/PendingPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace {

using Vantor::PendingPresenter;
using Vantor::SequenceType;
using Vantor::UIPresenterFactory;
using Vantor::UIType;

struct PendingWorld : dialog_test::DialogWorld {
  PendingWorld() { Vantor::RegisterPendingLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>()); }
  // Runs before the base world's destructor. A type that already had a row, such as SystemDialog,
  // is not in the list, so its row is left alone here.
  ~PendingWorld() {
    for (UIType type : registered) UIPresenterFactory::Unregister(type);
  }
  std::vector<UIType> registered;
};

TEST(PendingRows, OnlyTypesWithoutARowGetThePendingScreen) {
  PendingWorld w;
  w.registered = Vantor::RegisterPendingPresenters({UIType::SystemDialog, UIType::CustomerSupport, UIType::Maintenance});
  // SystemDialog drops out because the dialog world already gave it a row; the others keep the
  // order of the request.
  EXPECT_EQ(w.registered, (std::vector<UIType>{UIType::CustomerSupport, UIType::Maintenance}));
  EXPECT_NE(dynamic_cast<Vantor::SystemDialogPresenter*>(w.controller->Create(UIType::SystemDialog)), nullptr);
  EXPECT_NE(dynamic_cast<PendingPresenter*>(w.controller->Create(UIType::Maintenance)), nullptr);
  // A second call finds the rows taken and registers nothing.
  EXPECT_TRUE(Vantor::RegisterPendingPresenters({UIType::CustomerSupport}).empty());
  // A type left out still fails as any type without a row does.
  EXPECT_FALSE(UIPresenterFactory::Has(UIType::SimpleLogin));
  EXPECT_THROW(w.controller->Create(UIType::SimpleLogin), std::invalid_argument);
}

TEST(PendingScreen, OpenedByTypeAloneItNamesTheTypeAndClosesOnItsButton) {
  struct Case {
    UIType type;
    const char* text;
  };
  const Case cases[] = {
      {UIType::CustomerSupport, "未実装: CustomerSupport (7)"},
      {UIType::WebView, "未実装: WebView (193)"},
      {UIType::UserNameRegister, "未実装: UserNameRegister (152)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh world per case also removes the row that the previous case registered.
    PendingWorld w;
    // The button label is looked up by this key, so the text must be in place before the screen is
    // created.
    w.texts->texts["Common_Close"] = "閉じる";
    w.registered = Vantor::RegisterPendingPresenters({c.type});
    auto* p = dynamic_cast<PendingPresenter*>(w.controller->Create(c.type));
    ASSERT_NE(p, nullptr);
    Vantor::UIAnswerPtr answer;
    int closes = 0;
    p->onClose().AddListener([&](const Vantor::UIAnswerPtr& a) {
      answer = a;
      ++closes;
    });
    Vantor::NodeRef<PendingPresenter> ref(p);
    // No Setup call comes before this, so the screen has to set itself up.
    ASSERT_TRUE(w.UntilSelect(*p));
    EXPECT_EQ(PendingPresenter::NoticeText(c.type), c.text);
    EXPECT_EQ(p->view()->m_MessageText->text(), c.text);
    EXPECT_EQ(p->view()->m_CloseButton->Label()->text(), "閉じる");

    p->view()->m_CloseButton->m_Button->onClick.Invoke();
    // Waits until the presenter is really destroyed, so a second close notification on the way
    // would show in the count below.
    ASSERT_TRUE(w.host.RunUntil([&] { return !ref; }, 120));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(answer, Vantor::UIAnswer::closeOneSelf);
  }
}

TEST(PendingScreen, SetupCalledByTheOpenerIsNotRunTwice) {
  PendingWorld w;
  w.registered = Vantor::RegisterPendingPresenters({UIType::Maintenance});
  auto* p = dynamic_cast<PendingPresenter*>(w.controller->Create(UIType::Maintenance));
  ASSERT_NE(p, nullptr);
  p->Setup();
  p->Setup();
  ASSERT_TRUE(w.UntilSelect(*p));
  // A single child under the UI root means that one view was made, although Setup was called twice
  // here.
  EXPECT_EQ(w.ui->childCount(), 1);
}

TEST(PendingSequenceNotice, AnUnbuiltSequenceShowsOneNoticeNamingItsType) {
  PendingWorld w;
  EXPECT_EQ(Vantor::PendingSequence::NoticeText(SequenceType::Practice), "未実装: Practice (33)");
  auto sequence = Vantor::MakeNode<Vantor::PendingSequence>(*w.vm, &w.vm->transform());
  // Assigned after the node is made but before a frame runs, so the notice must read the type
  // later than construction.
  sequence->sequenceType = SequenceType::Practice;
  ASSERT_TRUE(w.host.RunUntil([&] { return static_cast<bool>(sequence->notice); }, 10));
  auto* dialog = dynamic_cast<Vantor::SystemDialogPresenter*>(sequence->notice.get());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->model->titleLabel, "未実装");
  EXPECT_EQ(dialog->model->messageLabel, "未実装: Practice (33)");
  // Gives a wrongly repeated notice time to appear before the dialogs are counted.
  w.host.Frames(5);
  int dialogs = 0;
  for (const Vantor::UIPresenterRef& p : w.controller->presenters())
    if (p && p->uiType() == UIType::SystemDialog) ++dialogs;
  EXPECT_EQ(dialogs, 1);
  sequence->Kill();
  // Lets the killed sequence go while the world it belongs to still stands.
  w.host.Frame();
}

}  // namespace
