/*
 * Tests the account confirmation dialogs and the dialog that shows and regenerates the transfer ID
 * and password, using scripted replies. DialogsWorld starts with a held login, and its Show()
 * opens a dialog and records how it closes. CheckFixture builds on that for the transfer pair,
 * where Regenerate() presses the button, answers the question and waits for the request to finish.
 * The pair on screen may change after a successful reply, but a cancel or a failed fetch has to
 * leave it as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/PlayerRegenerateTakeover.h"
#include "features/title/TitleWorld.h"
#include "features/title/account/AccountCheckPresenter.h"
#include "features/title/account/AccountDialogs.h"
#include "platform/engine/core/Engine.h"
#include "ui/toast/ToastPresenter.h"

namespace title_test {
namespace {

using Vantor::UIAnswerPtr;

// Layouts and screens are registered here, before Show() asks the controller to create one. The
// auth client gets its data, token and status directly, so the tests start logged in without
// running a login.
struct DialogsWorld : TitleWorld {
  DialogsWorld() {
    Vantor::RegisterAccountLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    Vantor::RegisterAccountScreens();
    auth->authData = Vantor::AuthData("uuid-1", "pw-1");
    auth->token = "tok-held";
    auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
    Player();
  }

  // Creates the screen, lets `setup` set it up, waits for its view and records its close answer.
  template <class P>
  P* Show(UIType type, const std::function<void(P&)>& setup) {
    // A presenter of another type and a view that does not appear both return null, so a test
    // needs one check on the result.
    auto* presenter = dynamic_cast<P*>(controller->Create(type, false));
    if (!presenter) return nullptr;
    closed = false;
    // The listener is added before setup runs, so a close during set-up would be recorded too. It
    // captures this world, which must outlive the dialog.
    presenter->onClose().AddListener([this](const UIAnswerPtr& answer) {
      closed = true;
      answerGot = answer;
    });
    // The caller passes the set-up because each presenter's Setup() takes different arguments:
    // none, an address, a model or a pair.
    setup(*presenter);
    if (!RunTo([&] { return presenter->view() != nullptr; })) return nullptr;
    host.Frame();
    return presenter;
  }

  bool closed = false;
  // Read this after closed is true. Show() resets closed but not the answer, so an older answer
  // can still be here while a new dialog is open.
  UIAnswerPtr answerGot;
};

// The new pair travels as an update to the player data, under updated, so a test using it also
// covers the path from that update to the text on screen.
Reply RegeneratedPair(const std::string& id, const std::string& pw) {
  Vantor::PlayerRegenerateTakeover::ResponseData reply;
  reply.result = std::make_shared<Vantor::PlayerRegenerateTakeover::Result>();
  reply.result->updated = std::make_shared<PlayerData::PlayerDataSet>();
  reply.result->updated->take_over_info = std::make_shared<PlayerData::TakeOverInfo>();
  reply.result->updated->take_over_info->id = id;
  reply.result->updated->take_over_info->pw = pw;
  return Body(reply);
}

TEST(AccountConfirmDialogsTest, TheButtonAnswersSelect01AndCloseAnswersNothing) {
  struct Case {
    const char* name;
    std::function<Vantor::IUIPresenter*(DialogsWorld&)> show;
    std::function<void(Vantor::IUIPresenter&, bool button)> press;
  };
  // The three views share the name OnPressClose, but each confirm handler has its own name, so
  // that one comes in as a member pointer. The view type is deduced for each call.
  const auto pressOn = [](auto* view, bool button, auto buttonPress) {
    if (button)
      (view->*buttonPress)();
    else
      view->OnPressClose();
  };
  const std::vector<Case> cases = {
      {"unlink alert",
       [](DialogsWorld& w) -> Vantor::IUIPresenter* {
         return w.Show<Vantor::AccountReleaseAlertPresenter>(UIType::CancelCooperate, [](auto& p) { p.Setup(); });
       },
       [&](Vantor::IUIPresenter& p, bool button) {
         pressOn(dynamic_cast<Vantor::AccountReleaseAlertPresenter&>(p).view(), button,
                 &Vantor::AccountReleaseAlertView::OnPressAccountRelease);
       }},
      {"mail confirmation",
       [](DialogsWorld& w) -> Vantor::IUIPresenter* {
         return w.Show<Vantor::AccountMailConfirmPresenter>(UIType::AccountMailConfirm,
                                                            [](auto& p) { p.Setup("mail@example.com"); });
       },
       [&](Vantor::IUIPresenter& p, bool button) {
         pressOn(dynamic_cast<Vantor::AccountMailConfirmPresenter&>(p).view(), button,
                 &Vantor::AccountMailConfirmView::OnPressSendMail);
       }},
      {"logout alert",
       [](DialogsWorld& w) -> Vantor::IUIPresenter* {
         return w.Show<Vantor::AccountLogoutAlertPresenter>(UIType::AccountLogoutAlert, [](auto& p) {
           Vantor::CommonPlayerTextViewItemModel model;
           model.userName = "Rin";
           p.Setup(model);
         });
       },
       [&](Vantor::IUIPresenter& p, bool button) {
         pressOn(dynamic_cast<Vantor::AccountLogoutAlertPresenter&>(p).view(), button,
                 &Vantor::AccountLogoutAlertView::OnPressSwitchAccount);
       }},
  };
  for (const Case& c : cases) {
    // Both ways out are tried for each dialog, each in a new world, which makes six runs. An
    // answer left by the button run cannot then pass for the close run's.
    for (bool button : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (button ? " button" : " close"));
      DialogsWorld w;
      Vantor::IUIPresenter* dialog = c.show(w);
      ASSERT_NE(dialog, nullptr);
      c.press(*dialog, button);
      ASSERT_TRUE(w.RunTo([&] { return w.closed; }));
      // The cast gives null for an answer of any other type, so the first check below also proves
      // that the button closed with a SystemDialog.
      const auto* answer = dynamic_cast<const Vantor::UIAnswer::SystemDialog*>(w.answerGot.get());
      if (button) {
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->answerType, Answer::Select01);
      } else {
        // The closing answer is compared with the shared closeOneSelf value itself, which callers
        // can tell from a choice made in the dialog.
        EXPECT_EQ(w.answerGot, Vantor::UIAnswer::closeOneSelf);
      }
    }
  }
}

TEST(AccountConfirmDialogsTest, TheMailConfirmationShowsTheAddressToBeSent) {
  DialogsWorld w;
  auto* dialog = w.Show<Vantor::AccountMailConfirmPresenter>(UIType::AccountMailConfirm,
                                                             [](auto& p) { p.Setup("take.over@example.com"); });
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->view()->m_EmailText.get(), nullptr);
  // The text shown and the address the presenter holds are checked apart, since one could be right
  // without the other.
  EXPECT_EQ(dialog->view()->m_EmailText->text(), "take.over@example.com");
  EXPECT_EQ(dialog->email(), "take.over@example.com");
}

struct CheckFixture {
  DialogsWorld w;
  Vantor::AccountCheckPresenter* check = nullptr;

  CheckFixture() {
    w.texts->texts["AccountConfig_RegenerateTakeOverId"] = "再発行しますか";
    // Stays null when the dialog does not open, so tests check it before they use view(), Id() or
    // Secret().
    check = w.Show<Vantor::AccountCheckPresenter>(UIType::Account_Check,
                                                  [](auto& p) { p.Setup("1111111111", "old001"); });
  }
  Vantor::AccountCheckView& view() { return *check->view(); }
  std::string Id() { return view().m_TakeOverId->text(); }
  // Returns what is on screen, which is the mask until the password is revealed. Press reveal
  // first to compare a real password.
  std::string Secret() { return view().m_TakeOverSecret->text(); }

  // Presses regenerate and answers the question; true once the dialog is back at its waiting state.
  bool Regenerate(Answer answer) {
    view().OnPressRegenerate();
    if (!w.RunTo([&] { return w.Dialog() != nullptr; })) return false;
    // The count is taken before the answer, because the request goes out after it. On a second
    // regeneration before is 1 and the wait is for 2, so the first request cannot satisfy it.
    const auto before = w.Count("player/regenerate_takeover");
    w.AnswerDialog(answer);
    // Any answer but Select01 sends nothing, so there is no request to wait for and the closed
    // question is enough.
    if (answer != Answer::Select01) return w.RunTo([&] { return w.Dialog() == nullptr; });
    // State 0 by itself could be seen before the request starts, so the count has to rise as well.
    // The dialog check keeps an open error dialog from passing as a finished regeneration.
    return w.RunTo([&] {
      return w.Count("player/regenerate_takeover") == before + 1 && check->selectState() &&
             check->selectState()->IsState(0) && w.Dialog() == nullptr;
    });
  }
};

TEST(AccountCheckTest, ShowsTheSecondPairAfterTwoRegenerations) {
  CheckFixture f;
  ASSERT_NE(f.check, nullptr);
  EXPECT_EQ(f.Id(), "1111111111");
  f.w.Answer("player/regenerate_takeover", RegeneratedPair("2222222222", "new002"));
  ASSERT_TRUE(f.Regenerate(Answer::Select01));
  EXPECT_EQ(f.Id(), "2222222222");
  // The reply is replaced before the second press. With the first reply left in place the ID would
  // not change, and a stale screen could not be told from a fresh one.
  f.w.Answer("player/regenerate_takeover", RegeneratedPair("3333333333", "new003"));
  ASSERT_TRUE(f.Regenerate(Answer::Select01));
  f.w.host.Frames(3);
  EXPECT_EQ(f.Id(), "3333333333");
  f.view().OnPressReveal();
  EXPECT_EQ(f.Secret(), "new003");
  EXPECT_FALSE(f.w.Open(UIType::Toast).empty());
  EXPECT_FALSE(f.w.closed);
  // A third press answered Cancel keeps the second pair.
  ASSERT_TRUE(f.Regenerate(Answer::Cancel));
  f.w.host.Frames(3);
  EXPECT_EQ(f.Id(), "3333333333");
  // No second reveal is needed: the password shown before the cancelled question is still shown
  // after it.
  EXPECT_EQ(f.Secret(), "new003");
  EXPECT_EQ(f.w.Count("player/regenerate_takeover"), 2u);
}

TEST(AccountCheckTest, CancelKeepsThePairAndSendsNothing) {
  CheckFixture f;
  ASSERT_NE(f.check, nullptr);
  ASSERT_TRUE(f.Regenerate(Answer::Cancel));
  // A request sent by mistake after the cancel gets a few frames to appear before the count is
  // read.
  f.w.host.Frames(3);
  EXPECT_EQ(f.w.Count("player/regenerate_takeover"), 0u);
  EXPECT_EQ(f.Id(), "1111111111");
  // Asked again after a cancel.
  f.view().OnPressRegenerate();
  EXPECT_TRUE(f.w.RunTo([&] { return f.w.Dialog() != nullptr; }));
}

TEST(AccountCheckTest, AFailedRegenerationKeepsTheOldPair) {
  CheckFixture f;
  ASSERT_NE(f.check, nullptr);
  f.w.texts->texts["AccountConfig_RegenerateTakeOverId_Failed"] = "再発行失敗";
  // The status says SUCCESS, yet the last flag makes the fetch fail, so the dialog cannot go by
  // the status alone.
  f.w.Answer("player/regenerate_takeover", Reply{ResponseStatus::SUCCESS, {}, true});
  // Regenerate() does not fit here, as it waits for no dialog to be open, while a failed fetch
  // opens one that has to be answered first.
  f.view().OnPressRegenerate();
  ASSERT_TRUE(f.w.RunTo([&] { return f.w.Dialog() != nullptr; }));
  f.w.AnswerDialog(Answer::Select01);
  // The fetch's error dialog, then back at the wait.
  ASSERT_TRUE(f.w.RunTo([&] { return f.w.Dialog() != nullptr; }));
  f.w.AnswerDialog(Answer::Select01);
  ASSERT_TRUE(f.w.RunTo([&] { return f.check->selectState() && f.check->selectState()->IsState(0); }));
  EXPECT_EQ(f.Id(), "1111111111");
  f.view().OnPressReveal();
  // The ID and the password are both checked, because a failure must not leave half of a new pair
  // on screen.
  EXPECT_EQ(f.Secret(), "old001");
}

TEST(AccountCheckTest, ThePasswordIsMaskedUntilRevealedAndCancelClosesWithoutAnswer) {
  CheckFixture f;
  ASSERT_NE(f.check, nullptr);
  EXPECT_EQ(f.Secret(), "******");
  // The flag and the displayed text are checked together, so a mask shown over an already revealed
  // state would be noticed.
  EXPECT_FALSE(f.view().secretRevealed());
  f.view().OnPressReveal();
  EXPECT_EQ(f.Secret(), "old001");
  f.view().OnPressCancel();
  ASSERT_TRUE(f.w.RunTo([&] { return f.w.closed; }));
  // Leaving with cancel gives the same closing answer as the close button of the confirmation
  // dialogs.
  EXPECT_EQ(f.w.answerGot, Vantor::UIAnswer::closeOneSelf);
}

}  // namespace
}  // namespace title_test
