/*
 * Drives the account settings screen against a peer server and checks which child screens open,
 * which requests go out and how the screen gets back to its Main state. ConfigFixture fills the
 * player data and the server's default links, then opens the screen. The tests press view
 * handlers, close child screens by hand with the answer a player would give, and wait with
 * RunReal. Request counts show whether the server was contacted, and several tests also search the
 * log for secrets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/title/account/AccountConfigScreen.h"
#include "features/title/account/PeerAccountWorld.h"
#include "platform/testing/FakeDevice.h"
#include "ui/toast/ToastPresenter.h"

namespace title_test {
namespace {

using State = Vantor::AccountConfigPresenter::State;

// A constructor cannot end a test, so a failed set-up leaves screen null. Check screen before
// anything else, because view(), In() and AtMain() dereference it.
struct ConfigFixture {
  PeerAccountWorld w;
  Vantor::AccountConfigPresenter* screen = nullptr;
  bool closed = false;

  // The device's links, as the player data holds them.
  explicit ConfigFixture(bool line = false, bool harwickId = false) {
    for (const char* key : {"Common_Connection_Error", "Common_Connection_Error_TimeOut",
                            "AccountCommon_RemoveCooperate_Complete", "AccountCommon_RemoveCooperate_CompleteSub",
                            "Common_InputField_EmailEmpty"})
      w.texts->texts[key] = key;
    // New status and transfer objects replace whatever the player data held, so a fixture does not
    // start from an earlier one's links. This comes before Setup(), which the screen needs to show
    // them.
    auto set = Vantor::PlayerDataManager::GetPlayerDataSet();
    set->association_status = std::make_shared<PlayerData::AssociationStatus>();
    set->association_status->line_associated = line;
    set->association_status->harwick_id_associated = harwickId;
    set->take_over_info = std::make_shared<PlayerData::TakeOverInfo>();
    set->take_over_info->id = "1111111111";
    set->take_over_info->pw = "own001";
    // The links the server answers with, unless a test says otherwise: the same as the device's.
    w.api.SetResult("player/get_association",
                    {{"updated", {{"association_status", {{"c", harwickId}, {"l", line}}}}},
                     {"deleted", nullptr},
                     {"updated_missions", nlohmann::json::array()}});
    screen = dynamic_cast<Vantor::AccountConfigPresenter*>(w.controller->Create(UIType::Menu_Account_Config));
    if (!screen) return;
    screen->onClose().AddListener([this](const Vantor::UIAnswerPtr&) { closed = true; });
    screen->Setup();
    // A view or state that does not come up in time also clears screen, so the one null check in a
    // test covers every set-up failure.
    if (!w.RunReal([&] { return screen->view() && screen->selectState(); })) screen = nullptr;
  }
  Vantor::AccountConfigView& view() { return *screen->view(); }
  bool In(State s) { return screen->selectState()->IsState(static_cast<int>(s)); }
  // Main can be the current state while a toast is still up, as after a refused mail press.
  // Waiting for the toast to go as well keeps it from being taken for the next one.
  bool AtMain() { return In(State::Main) && w.Open(UIType::Toast).empty(); }
  size_t Calls(const std::string& method) {
    size_t n = 0;
    // Some calls are known by their method and others by their path, so "remove_associate_line" is
    // also found as "/remove_associate_line". The || binds tighter than ?:, so a request that
    // matches both ways counts once.
    for (const auto& r : w.api.Requests()) n += r.method == method || r.path == "/" + method ? 1 : 0;
    return n;
  }
  std::string ToastText() {
    auto open = w.Open(UIType::Toast);
    auto* toast = open.empty() ? nullptr : dynamic_cast<Vantor::ToastPresenter*>(open.back());
    // The marker stands for no toast, another presenter type or a toast without data, so a failed
    // check does not look like an empty text.
    return toast && toast->data ? toast->data->subText : "<none>";
  }
};

TEST(AccountConfigOverPeer, ThePasswordIsMaskedUntilRevealedAndTheLinksShowTheirButtons) {
  ConfigFixture f(/*line=*/true);
  ASSERT_NE(f.screen, nullptr);
  EXPECT_EQ(f.view().m_DisplayTakeOverIdText->text(), "1111111111");
  EXPECT_EQ(f.view().m_DisplayTakeOverPwText->text(), "******");
  f.view().OnPressRevealTakeOverPw();
  EXPECT_EQ(f.view().m_DisplayTakeOverPwText->text(), "own001");
  // Each account shows one of its two buttons: a linked one offers the unlink, an unlinked one
  // offers the link. Here LINE alone is linked.
  EXPECT_FALSE(f.view().m_LineCooperate->activeSelf());
  EXPECT_TRUE(f.view().m_LineCancelCooperate->activeSelf());
  EXPECT_TRUE(f.view().m_HarwickIdCooperate->activeSelf());
  EXPECT_FALSE(f.view().m_HarwickIdCancelCooperate->activeSelf());
  // The reveal above has put the password on screen, so this also covers a reveal that would log
  // it.
  for (const auto& line : f.w.host.log().lines()) EXPECT_EQ(line.message.find("own001"), std::string::npos);
}

TEST(AccountConfigOverPeer, AnUnlinkOfALinkNotMadeRefreshesAtOnceWithoutAnAlertOrToast) {
  ConfigFixture f;
  ASSERT_NE(f.screen, nullptr);
  f.view().OnPressCancelCooperateLine();
  // AtMain() can hold before the press has been served, so the wait also asks for the request. The
  // same pairing is used wherever a refresh is expected.
  ASSERT_TRUE(f.w.RunReal([&] { return f.Calls("player/get_association") == 1 && f.AtMain(); }));
  EXPECT_TRUE(f.w.Open(UIType::CancelCooperate).empty());
  EXPECT_EQ(f.Calls("remove_associate_line"), 0u);
  EXPECT_FALSE(f.closed);
}

TEST(AccountConfigOverPeer, ACancelledDeveloperIdInputGoesBackWithoutARefreshAndALinkRefreshes) {
  ConfigFixture f;
  ASSERT_NE(f.screen, nullptr);
  f.view().OnPressCooperateHarwickId();
  ASSERT_TRUE(f.w.RunReal([&] { return !f.w.Open(UIType::Cooperate_HarwickId_Input).empty(); }));
  // A null answer stands for leaving the input screen without a change.
  f.w.Close(UIType::Cooperate_HarwickId_Input, nullptr);
  ASSERT_TRUE(f.w.RunReal([&] { return f.AtMain(); }));
  // The extra frames give an unwanted refresh time to be sent before the count is read.
  f.w.host.Frames(3);
  EXPECT_EQ(f.Calls("player/get_association"), 0u);

  // A link made: the input screen answers a change, and the links are fetched again.
  f.view().OnPressCooperateHarwickId();
  ASSERT_TRUE(f.w.RunReal([&] { return !f.w.Open(UIType::Cooperate_HarwickId_Input).empty(); }));
  auto change = std::make_shared<Vantor::UIAnswer::ChangeAccountCooperationInfo>();
  change->hasChange = true;
  // The new links must be in place before the close below, since the close is what starts the
  // refresh. The "c" flag is the developer ID and "l" is LINE, as in the fixture.
  f.w.api.SetResult("player/get_association", {{"updated", {{"association_status", {{"c", true}, {"l", false}}}}},
                                               {"deleted", nullptr},
                                               {"updated_missions", nlohmann::json::array()}});
  f.w.Close(UIType::Cooperate_HarwickId_Input, change);
  ASSERT_TRUE(f.w.RunReal([&] { return f.Calls("player/get_association") == 1 && f.AtMain(); }));
  // The button changes because the fetched links say so; the fixture started with this account
  // unlinked.
  EXPECT_TRUE(f.view().m_HarwickIdCancelCooperate->activeSelf());
  EXPECT_FALSE(f.closed);
}

TEST(AccountConfigOverPeer, TwoPressesInOneFrameAreServedInTableOrder) {
  ConfigFixture f(/*line=*/true);
  ASSERT_NE(f.screen, nullptr);
  // The check is pressed first, but the unlink comes first in the table.
  f.view().OnPressCheckTakeOverId();
  // No frame runs between the two presses, so both are pending when the screen next looks. The
  // order of service then comes from its table and not from the order of the presses.
  f.view().OnPressCancelCooperateLine();
  ASSERT_TRUE(f.w.RunReal([&] { return !f.w.Open(UIType::CancelCooperate).empty(); }));
  EXPECT_EQ(f.w.Dialog(), nullptr);
  // The alert's close button goes back without a server call; then the check's question.
  f.w.Close(UIType::CancelCooperate, nullptr);
  // The second press is kept while the first is served, and its question opens without another
  // press.
  ASSERT_TRUE(f.w.RunReal([&] { return f.w.Dialog() != nullptr; }));
  EXPECT_EQ(f.Calls("remove_associate_line"), 0u);
  f.w.AnswerDialog(Answer::Select01);
  ASSERT_TRUE(f.w.RunReal([&] { return !f.w.Open(UIType::Account_Check).empty(); }));
  f.w.Close(UIType::Account_Check, nullptr);
  ASSERT_TRUE(f.w.RunReal([&] { return f.AtMain(); }));
}

TEST(AccountConfigOverPeer, AnEmptyAddressIsRefusedAtThePressAndAnAddressIsMailedAfterItsConfirmation) {
  ConfigFixture f;
  ASSERT_NE(f.screen, nullptr);
  f.view().OnPressSendTakeOverId();
  f.w.host.Frames(5);
  // The refusal happens in the press itself: the state stays Main, and neither the confirmation
  // nor a request follows.
  EXPECT_TRUE(f.In(State::Main));
  EXPECT_TRUE(f.w.Open(UIType::AccountMailConfirm).empty());
  EXPECT_EQ(f.Calls("player/send_take_over_info"), 0u);

  f.view().m_TakeOverIdMailInputText->InputField->SetText("me@example.com");
  // The end-of-edit handler is called by hand, as leaving the field would do, so the view learns
  // of the address as well as the input field.
  f.view().m_TakeOverIdMailInputText->OnEndEdit("me@example.com");
  f.w.host.Frames(30);  // the refusal's toast goes
  f.view().OnPressSendTakeOverId();
  ASSERT_TRUE(f.w.RunReal([&] { return !f.w.Open(UIType::AccountMailConfirm).empty(); }));
  auto yes = std::make_shared<Vantor::UIAnswer::SystemDialog>();
  yes->answerType = Answer::Select01;
  f.w.Close(UIType::AccountMailConfirm, yes);
  ASSERT_TRUE(f.w.RunReal([&] { return !f.w.Open(UIType::Toast).empty(); }));
  EXPECT_EQ(f.Calls("player/send_take_over_info"), 1u);
  for (const auto& line : f.w.host.log().lines()) EXPECT_EQ(line.message.find("me@example.com"), std::string::npos);
}

TEST(AccountConfigOverPeer, AnUnlinkTimeOutSaysSoForTheDeveloperIdButNotForLine) {
  struct Case {
    const char* name;
    bool line;
    // A pointer to the view's handler lets one loop press a different button for each case.
    void (Vantor::AccountConfigView::*press)();
    const char* path;
    const char* toast;
  };
  const std::vector<Case> cases = {
      {"developer ID", false, &Vantor::AccountConfigView::OnPressCancelCooperateHarwickId,
       "remove_associate_harwick_id", "Common_Connection_Error_TimeOut"},
      {"LINE", true, &Vantor::AccountConfigView::OnPressCancelCooperateLine, "remove_associate_line",
       "Common_Connection_Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case links just the account it unlinks. Without the link the press would refresh at
    // once and the confirmation awaited below would not open.
    ConfigFixture f(c.line, !c.line);
    ASSERT_NE(f.screen, nullptr);
    api_peer::Injection late;
    // The reply has to come later than the client's time-out in this world. A shorter delay would
    // let the unlink succeed and no error toast would show.
    late.delayMs = 1500;
    f.w.api.InjectFor(c.path, late);
    (f.view().*c.press)();
    ASSERT_TRUE(f.w.RunReal([&] { return !f.w.Open(UIType::CancelCooperate).empty(); }));
    auto yes = std::make_shared<Vantor::UIAnswer::SystemDialog>();
    yes->answerType = Answer::Select01;
    f.w.Close(UIType::CancelCooperate, yes);
    ASSERT_TRUE(f.w.RunPastTimeOut([&] { return !f.w.Open(UIType::Toast).empty(); }));
    EXPECT_EQ(f.ToastText(), c.toast);
    // The toast is closed by hand because AtMain() does not hold while one is open.
    f.w.Close(UIType::Toast, nullptr);
    // Every change ends in a refresh, then Main.
    ASSERT_TRUE(f.w.RunReal([&] { return f.Calls("player/get_association") == 1 && f.AtMain(); }));
    EXPECT_FALSE(f.closed);
  }
}

TEST(AccountConfigOverPeer, TheLinePageOpensWithAFreshTokenThatNoLogLineHolds) {
  ConfigFixture f;
  ASSERT_NE(f.screen, nullptr);
  // The URL below must carry this refreshed token, so a page opened with a token held from before
  // would fail the comparison.
  f.w.auth->refreshToken = "fresh-tok";
  f.view().OnPressCooperateLine();
  ASSERT_TRUE(f.w.RunReal([&] { return !f.w.host.device().openedUrls.empty(); }));
  EXPECT_EQ(f.w.host.device().openedUrls.back(), f.w.api.BaseUrl() + "line_authorize_url?bt=fresh-tok&at=1");
  ASSERT_TRUE(f.w.RunReal([&] { return f.AtMain(); }));
  // The loading cover must be gone too, or the player would come back from the browser to a
  // blocked screen.
  EXPECT_TRUE(f.w.Open(UIType::NowLoading_Simple).empty());
  for (const auto& line : f.w.host.log().lines())
    EXPECT_EQ(line.message.find("fresh-tok"), std::string::npos) << line.message;
}

}  // namespace
}  // namespace title_test
