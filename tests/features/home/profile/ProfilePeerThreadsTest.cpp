/*
 * Runs the profile screen, its pickers and the rename pop-up against a scripted API peer, and
 * checks which requests go out, with which parameters, and which toast, dialog or state follows. A
 * test waits for a screen's Main state, presses through its view and waits again with RunReal,
 * since a reply does not arrive within the press. Fixtures and failures have to be chosen before
 * the press that sends the request. PeerWorld supplies the message texts and the helpers that find
 * new screens and answer dialogs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ApiPeer.h"
#include "support/DialogAnswers.h"
#include "data/player/PlayerPrefsController.h"
#include "features/home/mission/MissionPeer.h"
#include "features/home/profile/ProfileWorld.h"
#include "platform/services/device/Device.h"
#include "ui/dialog/SystemDialogPresenter.h"

namespace profile_peer_test {

using home_test::HomeUIController;
using Vantor::MenuChangeTitleIconPresenter;
using Vantor::MenuChangeUserIconPresenter;
using Vantor::MenuChangeUserNamePresenter;
using Vantor::MenuProfilePresenter;
using Vantor::UIType;
using Answer = Vantor::UIAnswer::SystemDialog::AnswerType;
using Vantor::Testing::DialogAnswer;
using Vantor::Testing::IsDialogAnswer;


struct PeerWorld : profile_test::ProfileWorld<mission_test::PeerWorld<home_test::HomeWorld>> {
  // Each key has a different text, so the text on a toast or dialog shows which key was used.
  PeerWorld()
      : ProfileWorld(mission_test::TextRows{{"Common_CopyedShare", "コピーしました"},
                                            {"Common_Failed", "失敗"},
                                            {"TitleIcon_Change_ErrorTitle", "称号"},
                                            {"TitleIcon_Change_ErrorLocked", "未獲得"},
                                            {"UserName_Change_NoName", "名前なし"},
                                            {"UserName_Change_Success", "変更完了"},
                                            {"UserName_Change_FailedNGWord", "NGワード"},
                                            {"UserName_Change_FailedNotEnoughCrystal", "クリスタル不足"},
                                            {"Common_ChangeIconFailed", "変更失敗"}}) {}
  // Tests the reference, the view and the state machine in that order on each poll, so the wait
  // may start before the view and state machine exist.
  template <class T>
  bool UntilInReal(T& screen, typename T::State s) {
    Vantor::NodeRef<T> ref(&screen);
    return RunReal([&] { return ref && ref->view() && ref->selectState() && ref->selectState()->IsState(static_cast<int>(s)); });
  }
  // `before` is the number of screens of this type created so far, closed ones included: 0 for the
  // first icon picker, 1 for the second. Too low a number would return at once with the old
  // picker. The result is null if no new screen appears or if it is not a T, so callers check it.
  template <class T>
  T* NewestReal(UIType type, int before) {
    if (!RunReal([&] { return ui->Count(type) > before; })) return nullptr;
    // Searches from the back, because the newest screen is the last one added. Entries can be null
    // and are skipped.
    for (auto it = ui->screens.rbegin(); it != ui->screens.rend(); ++it)
      if (auto* s = it->get(); s && s->uiType() == type) return dynamic_cast<T*>(s);
    return nullptr;
  }
  // Answers the next system dialog.
  bool AnswerDialog(Answer type) {
    // Answered dialogs still count, so with one answered this waits for a count of 2 and cannot
    // answer the first one again.
    if (!RunReal([&] { return ui->Count(UIType::SystemDialog) > answered; })) return false;
    ++answered;
    HomeUIController::Answer(*ui->Last(UIType::SystemDialog), DialogAnswer(type));
    return true;
  }
  // Counts the dialogs answered through AnswerDialog. Answering a system dialog in another way
  // would put it out of step with the controller's count.
  int answered = 0;
};

TEST(ProfileShare, TheLinkIsCopiedUnlessItIsNoWebAddressOrCarriesTheAccountId) {
  struct Case {
    const char* fixture;
    bool copied;
  };
  for (const Case& c : {Case{"default", true}, Case{"holding_uuid", false}, Case{"not_web", false}}) {
    SCOPED_TRACE(c.fixture);
    // A new world for each fixture lets toasts and calls start from nothing.
    PeerWorld w;
    // The request takes its uid from the stored credentials, so they must be saved before the
    // press.
    Vantor::PlayerPrefsController::SaveAuthData(Vantor::AuthData("uuid-share-7", "pw"));
    // The "default" round does copy a link. Resetting the clipboard keeps that text from being
    // taken for the outcome of a later round.
    plat::device::Clipboard::SetText("");
    w.api.UseFixture("sdk/invite", c.fixture);
    MenuProfilePresenter& p = w.OpenProfile();
    ASSERT_TRUE(w.UntilInReal(p, MenuProfilePresenter::State::Main));
    p.view()->OnPressShare();
    ASSERT_TRUE(w.RunReal([&] { return w.Toast() != nullptr; }));
    // The request is sent in all three cases. The link is judged after the reply, so a refusal
    // shows in the toast and the clipboard and not in the calls.
    EXPECT_EQ(w.LastParams("sdk/invite")["uid"], "uuid-share-7");
    EXPECT_EQ(w.Toast()->data->subText, c.copied ? "コピーしました" : "失敗");
    EXPECT_EQ(plat::device::Clipboard::GetText(), c.copied ? "https://share.vantor.test/profile/1001" : "");
    ASSERT_TRUE(w.UntilInReal(p, MenuProfilePresenter::State::Main));
    // The part after the loop relies on no credentials being stored.
    Vantor::PlayerPrefsController::DeleteAuthData();
  }
  // Without stored credentials nothing is sent.
  PeerWorld w;
  MenuProfilePresenter& p = w.OpenProfile();
  ASSERT_TRUE(w.UntilInReal(p, MenuProfilePresenter::State::Main));
  p.view()->OnPressShare();
  ASSERT_TRUE(w.RunReal([&] { return w.Toast() != nullptr; }));
  EXPECT_EQ(w.Toast()->data->subText, "失敗");
  // The toast is the same as for a refused link, so the call count is what shows that the screen
  // stopped before sending.
  EXPECT_EQ(w.Calls("sdk/invite"), 0);
}

TEST(ProfilePickers, AnotherIconIsSentAndTheEquippedOneOrALockedTitleIsNot) {
  PeerWorld w;
  MenuProfilePresenter& p = w.OpenProfile();
  ASSERT_TRUE(w.UntilInReal(p, MenuProfilePresenter::State::Main));
  // The equipped icon: closed without a request.
  p.view()->OnPressChangeUserIcon();
  auto* icons = w.NewestReal<MenuChangeUserIconPresenter>(UIType::Menu_Change_UserIcon, 0);
  ASSERT_NE(icons, nullptr);
  ASSERT_TRUE(w.UntilInReal(*icons, MenuChangeUserIconPresenter::State::Main));
  // No cell was pressed, so the selection is still the equipped icon and there is nothing to
  // change.
  icons->view()->OnPressApply();
  ASSERT_TRUE(w.UntilInReal(p, MenuProfilePresenter::State::Main));
  EXPECT_EQ(w.Calls("player/update_icon"), 0);
  // This is the starting point for the check after the second picker, where the same mark must
  // have turned true.
  EXPECT_FALSE(p.profileSwitched->isSwitched);

  // Another one: sent, and the player stream redraws the profile.
  p.view()->OnPressChangeUserIcon();
  // The picker closed above still counts, hence 1: the search waits for a second one.
  icons = w.NewestReal<MenuChangeUserIconPresenter>(UIType::Menu_Change_UserIcon, 1);
  ASSERT_NE(icons, nullptr);
  ASSERT_TRUE(w.UntilInReal(*icons, MenuChangeUserIconPresenter::State::Main));
  ASSERT_EQ(icons->view()->m_ScrollView->items().size(), 2u);
  icons->view()->OnPressCell(icons->data->icons[0]);  // icon 2, sorted first
  EXPECT_EQ(icons->view()->m_IconName->text(), "icon2");
  icons->view()->OnPressApply();
  ASSERT_TRUE(w.UntilInReal(p, MenuProfilePresenter::State::Main));
  EXPECT_EQ(w.LastParams("player/update_icon")["icon_id"], 2);
  EXPECT_TRUE(p.profileSwitched->isSwitched);

  // A locked title: the toast, no request.
  p.view()->OnPressChangeUserTitle();
  auto* titles = w.NewestReal<MenuChangeTitleIconPresenter>(UIType::Menu_Change_TitleIcon, 0);
  ASSERT_NE(titles, nullptr);
  ASSERT_TRUE(w.UntilInReal(*titles, MenuChangeTitleIconPresenter::State::Main));
  // A locked title can be selected, which shows the lock at once. The refusal comes later, at
  // Apply.
  titles->view()->OnPressCell(titles->data->titles[1]);
  EXPECT_TRUE(titles->view()->m_titleLockObject->activeSelf());
  titles->view()->OnPressApply();
  // Waits for the title and not for just any toast, as the title names the reason for the refusal.
  ASSERT_TRUE(w.RunReal([&] { return w.ToastTitle() == "称号"; }));
  EXPECT_EQ(w.Toast()->data->subText, "未獲得");
  EXPECT_EQ(w.Calls("player/update_title"), 0);
}

TEST(ProfilePickers, AFailedRequestStillClosesSwitched) {
  PeerWorld w;
  api_peer::Injection failure;
  failure.status = "-1";
  // The failure is tied to this one path, so the calls needed to open the profile are not
  // affected.
  w.api.InjectFor("player/update_icon", failure);
  MenuProfilePresenter& p = w.OpenProfile();
  ASSERT_TRUE(w.UntilInReal(p, MenuProfilePresenter::State::Main));
  p.view()->OnPressChangeUserIcon();
  auto* icons = w.NewestReal<MenuChangeUserIconPresenter>(UIType::Menu_Change_UserIcon, 0);
  ASSERT_NE(icons, nullptr);
  ASSERT_TRUE(w.UntilInReal(*icons, MenuChangeUserIconPresenter::State::Main));
  icons->view()->OnPressCell(icons->data->icons[0]);
  icons->view()->OnPressApply();
  // The picker reports the failure in a dialog, and it has to be answered before the profile
  // returns to Main.
  ASSERT_TRUE(w.AnswerDialog(Answer::Select01));  // "Common_ChangeIconFailed"
  ASSERT_TRUE(w.UntilInReal(p, MenuProfilePresenter::State::Main));
  // The mark is set although the server refused the icon. It therefore means that a change was
  // sent, and must not be read as proof of success.
  EXPECT_TRUE(p.profileSwitched->isSwitched);
}

TEST(ProfileRename, ABlankNameToastsTheRefusalsShowTheirDialogAndTooFewCrystalsOpenTheShop) {
  PeerWorld w;
  // The pop-up is created without a profile screen around it, so a listener on its own close event
  // counts the closes. The listener is added before Setup.
  auto& rename = *dynamic_cast<MenuChangeUserNamePresenter*>(w.ui->Create(UIType::Menu_Change_UserName, false));
  int closes = 0;
  rename.onClose().AddListener([&](const Vantor::UIAnswerPtr&) { ++closes; });
  rename.Setup();
  ASSERT_TRUE(w.UntilInReal(rename, MenuChangeUserNamePresenter::State::Main));
  // Nothing has been typed yet, so there is no name to send and the pop-up stays open with a
  // toast.
  rename.view()->OnPressDecide();
  ASSERT_TRUE(w.RunReal([&] { return w.Toast() != nullptr; }));
  EXPECT_EQ(w.Toast()->data->subText, "名前なし");
  w.CloseToast();

  // Both refusals: the banned-word text, then the crystal shop until it ends; the text stays.
  w.api.UseFixture("player/update_name", "both");
  rename.view()->OnEndEditName("ミオ");
  rename.view()->OnPressDecide();
  ASSERT_TRUE(w.AnswerDialog(Answer::Select01));  // the confirmation
  ASSERT_TRUE(w.RunReal([&] { return w.Calls("player/update_name") == 1; }));
  EXPECT_EQ(w.LastParams("player/update_name")["name"], "ミオ");
  // The confirmation was the first system dialog, so a count of 2 means that the refusal has
  // opened.
  ASSERT_TRUE(w.RunReal([&] { return w.ui->Count(UIType::SystemDialog) == 2; }));
  auto* refusal = dynamic_cast<Vantor::SystemDialogPresenter*>(w.ui->Last(UIType::SystemDialog));
  ASSERT_NE(refusal, nullptr);
  ASSERT_TRUE(refusal->model);
  EXPECT_EQ(refusal->model->messageLabel, "NGワード");
  ASSERT_TRUE(w.AnswerDialog(Answer::Select01));
  ASSERT_TRUE(w.RunReal([&] { return w.ui->Count(UIType::Shop_CrystalStore) == 1; }));
  // The pop-up remains in its request state while the shop is open, and returns to Main after the
  // shop has been answered.
  EXPECT_TRUE(rename.selectState()->IsState(static_cast<int>(MenuChangeUserNamePresenter::State::ChangeUserName)));
  HomeUIController::Answer(*w.ui->Last(UIType::Shop_CrystalStore));
  ASSERT_TRUE(w.UntilInReal(rename, MenuChangeUserNamePresenter::State::Main));
  // The typed name survives the refusals, so the next press can send it again without another
  // edit.
  EXPECT_EQ(rename.view()->inputName, std::optional<std::string>("ミオ"));
  EXPECT_EQ(closes, 0);

  // A clean rename: the success toast, then the pop-up closes.
  w.api.UseFixture("player/update_name", "default");
  rename.view()->OnPressDecide();
  ASSERT_TRUE(w.AnswerDialog(Answer::Select01));
  // A toast without a title can look like no toast at all, so the pointer is tested as well before
  // its text is read.
  ASSERT_TRUE(w.RunReal([&] { return w.ToastTitle().empty() && w.Toast() && w.Toast()->data->subText == "変更完了"; }));
  w.CloseToast();
  ASSERT_TRUE(w.RunReal([&] { return closes == 1; }));
  // The stored name comes from the server's reply and not from the text field: "ミオ" was typed and
  // "Renamed" is what the player data holds.
  EXPECT_EQ(Vantor::PlayerDataManager::GetPlayerDataSet()->t_player->name, std::optional<std::string>("Renamed"));
}

}  // namespace profile_peer_test
