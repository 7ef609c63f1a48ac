/*
 * Drives the SMS verification, user policy and first-language screens through their views and
 * checks what they send, show and store. ConsentWorld puts toast settings and canned SMS answers
 * in place, and its Make brings a presenter to the state where it takes input. A test then calls a
 * press method on the view and runs frames, because the presenter acts on a press in a later
 * frame. Results are read from the recorded calls, the open toasts, the select state and the
 * player prefs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "features/sdk/web/WebViewPresenter.h"
#include "features/title/TitleConsentScreens.h"
#include "features/title/TitleWorld.h"
#include "platform/testing/FakePage.h"

namespace title_consent_test {
namespace {

using title_test::Envelope;
using title_test::TitleWorld;
using Vantor::LanguagePresenter;
using Vantor::SMSVerificationPresenter;
using Vantor::UIType;
using Vantor::UserPolicyPresenter;

// Toasts of every type these screens show.
struct ConsentWorld : TitleWorld {
  // The base world is built first, so dir is set by the time the file is written here. The stream
  // creates no folders, so Settings must already exist in it.
  ConsentWorld() {
    std::ofstream(dir / "Settings" / "ToastSettings.json") << R"({"settings": [
      {"toastTypeStr": "CommonSuccess", "toastType": 1, "toastIconType": 0, "toastColorType": 0},
      {"toastTypeStr": "CommonFailed", "toastType": 2, "toastIconType": 1, "toastColorType": "Warning"}]})";
    // Both SMS methods get the same default Envelope as their reply; SmsCalls later tells which of
    // them went out.
    Answer("smsv", Envelope());
    Answer("smsvlogin", Envelope());
  }
  // Builds the screen, sets it up and runs until it can take input. The SMS screen is made
  // directly as a node under the controller, the others come from the controller's Create and are
  // cast down, so T must match the type passed in.
  template <class T>
  T& Make(UIType type) {
    T* p = type == UIType::SMSVerification ? Vantor::MakeNode<T>(*controller, controller->refTransform(),
                                                                 Vantor::UISetting{}).get()
                                           : dynamic_cast<T*>(controller->Create(type));
    EXPECT_NE(p, nullptr);
    p->Setup();
    EXPECT_TRUE(UntilSelect(*p));
    return *p;
  }
  // The SMS methods sent, with their params text.
  std::vector<std::string> SmsCalls() const {
    std::vector<std::string> out;
    // The recorded calls can hold other methods too, so the list is filtered; it keeps the order
    // in which the two were sent.
    for (const std::string& m : calls)
      if (m == "smsv" || m == "smsvlogin") out.push_back(m);
    return out;
  }
  // Waits up to 900 frames, since the tests look at the select state or the cool-down again after
  // the toast has left.
  bool ToastGone() {
    return RunTo([&] { return Open(UIType::Toast).empty(); }, 900);
  }
};

TEST(SMSVerification, ASecondSendInsideTheCoolDownSendsNothingAndShowsNothing) {
  ConsentWorld w;
  auto& p = w.Make<SMSVerificationPresenter>(UIType::SMSVerification);
  Vantor::SMSVerificationView& view = *p.view();
  EXPECT_EQ(view.m_SendButton->Label()->text(), "发送");
  view.OnEndEditPhoneNum("13800000000");
  view.OnPressSend();
  ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::Toast).empty(); }));
  EXPECT_EQ(w.SmsCalls(), (std::vector<std::string>{"smsv"}));
  ASSERT_TRUE(w.ToastGone());
  // The cool-down runs again once the screen is back in its waiting state.
  ASSERT_TRUE(w.RunTo([&] { return p.timeCount < 10.0f; }, 120));
  // The count is caught between 10 and 0, so the next press falls inside the cool-down.
  EXPECT_GT(p.timeCount, 0.0f);
  EXPECT_EQ(view.m_SendButton->Label()->text(), SMSVerificationPresenter::SendText(p.timeCount));
  view.OnPressSend();
  w.host.Frames(5);
  EXPECT_EQ(w.SmsCalls().size(), 1u);
  EXPECT_TRUE(w.Open(UIType::Toast).empty());
  EXPECT_EQ(p.selectState()->GetState(), 0);
  // After the cool-down the button reads "send" again and a send goes out.
  ASSERT_TRUE(w.RunTo([&] { return p.timeCount == 0.0f; }, 700));
  // The count is exactly 0 by now; one more frame lets the label follow it.
  w.host.Frame();
  EXPECT_EQ(view.m_SendButton->Label()->text(), "发送");
  view.OnPressSend();
  ASSERT_TRUE(w.RunTo([&] { return w.SmsCalls().size() == 2u; }));
}

// Seconds are cut, not rounded: 9.5 reads (9). At 0.2 the text is still (0), because the send
// caption comes back at 0 and not merely below one second.
TEST(SMSVerification, TheCoolDownTextCountsWholeSeconds) {
  EXPECT_EQ(SMSVerificationPresenter::SendText(10.0f), "(10)");
  EXPECT_EQ(SMSVerificationPresenter::SendText(9.5f), "(9)");
  EXPECT_EQ(SMSVerificationPresenter::SendText(0.2f), "(0)");
  EXPECT_EQ(SMSVerificationPresenter::SendText(0.0f), "发送");
}

TEST(SMSVerification, EmptyFieldsToastAndConfirmWinsTheFrameAndVerifies) {
  {
    SCOPED_TRACE("empty phone number");
    ConsentWorld w;
    w.texts->texts["Common_InputField_PhoneNumberEmpty"] = "番号がありません";
    auto& p = w.Make<SMSVerificationPresenter>(UIType::SMSVerification);
    p.view()->OnPressSend();
    ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::Toast).empty(); }));
    EXPECT_TRUE(w.SmsCalls().empty());
    // A refused send must not start the cool-down, or the player would have to wait after merely
    // forgetting the number.
    EXPECT_EQ(p.timeCount, 0.0f);
    ASSERT_TRUE(w.ToastGone());
    w.host.Frame();
    EXPECT_EQ(p.selectState()->GetState(), 0);
  }
  {
    SCOPED_TRACE("empty code");
    ConsentWorld w;
    auto& p = w.Make<SMSVerificationPresenter>(UIType::SMSVerification);
    // The phone number is filled in, so the missing code is what stops the confirm.
    p.view()->OnEndEditPhoneNum("13800000000");
    p.view()->OnPressConfirm();
    ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::Toast).empty(); }));
    EXPECT_TRUE(w.SmsCalls().empty());
  }
  {
    SCOPED_TRACE("send and confirm in one frame");
    ConsentWorld w;
    auto& p = w.Make<SMSVerificationPresenter>(UIType::SMSVerification);
    p.view()->OnEndEditPhoneNum("13800000000");
    p.view()->OnEndEditVerificationCode("123456");
    // Send is pressed first, yet the expected call is smsvlogin alone: the winner is set by
    // priority and not by the order of the presses.
    p.view()->OnPressSend();
    p.view()->OnPressConfirm();
    ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::Toast).empty(); }));
    EXPECT_EQ(w.SmsCalls(), (std::vector<std::string>{"smsvlogin"}));
    ASSERT_TRUE(w.ToastGone());
    w.host.Frame();
    // After a verified code the screen rests in state 3 and does not go back to the waiting state
    // 0.
    EXPECT_EQ(p.selectState()->GetState(), 3);
  }
}

TEST(UserPolicy, DecideCountsOnlyWithTheToggleOnAndStoresTheConsent) {
  {
    ConsentWorld w;
    Vantor::PlayerPrefsController::SaveTermsAgreementStatus(0);
    auto& p = w.Make<UserPolicyPresenter>(UIType::UserPolicy);
    // Closing may destroy the presenter, so the wait asks the NodeRef, which tests false once the
    // node is gone. A plain reference could not tell.
    Vantor::NodeRef<UserPolicyPresenter> ref(&p);
    p.view()->OnPressDecide();
    w.host.Frames(3);
    EXPECT_FALSE(ref->IsClosing());
    EXPECT_FALSE(Vantor::PlayerPrefsController::LoadTermsAgreementStatus());
    // The same press now counts; the toggle is the one thing that has changed since the refused
    // attempt.
    p.view()->m_Agree->SetIsOn(true);
    p.view()->OnPressDecide();
    ASSERT_TRUE(w.RunTo([&] { return !ref || ref->IsClosing(); }, 10));
    EXPECT_TRUE(Vantor::PlayerPrefsController::LoadTermsAgreementStatus());
    if (ref) EXPECT_TRUE(ref->isConsent);
  }
  {
    SCOPED_TRACE("cancel");
    ConsentWorld w;
    Vantor::PlayerPrefsController::SaveTermsAgreementStatus(0);
    auto& p = w.Make<UserPolicyPresenter>(UIType::UserPolicy);
    Vantor::NodeRef<UserPolicyPresenter> ref(&p);
    // The toggle is on here, so a consent that stays unset can be put down to the cancel and not
    // to a missing tick.
    p.view()->m_Agree->SetIsOn(true);
    p.view()->OnPressCancel();
    ASSERT_TRUE(w.RunTo([&] { return !ref || ref->IsClosing(); }, 10));
    EXPECT_FALSE(Vantor::PlayerPrefsController::LoadTermsAgreementStatus());
  }
}

TEST(UserPolicy, TermsAndPrivacyOpenTheirPagesInTheirFrames) {
  struct Case {
    // A pointer to the view's press method lets both links run through the same steps.
    void (Vantor::UserPolicyView::*press)();
    const char* url;
    const char* frame;
  };
  const Case cases[] = {
      {&Vantor::UserPolicyView::OnPressTermsOfService, "http://127.0.0.1:8080/support/terms?1", "UIWebView_Terms"},
      {&Vantor::UserPolicyView::OnPressPrivacyPolicy, "http://127.0.0.1:8080/support/privacy?1", "UIWebView_Privacy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    ConsentWorld w;
    w.host.pages();
    auto& p = w.Make<UserPolicyPresenter>(UIType::UserPolicy);
    (p.view()->*c.press)();
    ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::WebView).empty(); }, 10));
    auto* web = dynamic_cast<Vantor::WebViewPresenter*>(w.Open(UIType::WebView).front());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->url(), c.url);
    EXPECT_EQ(web->uiPath(), c.frame);
    web->Close(nullptr, false);
    // Closing the page must bring the policy screen back to state 0, where it takes presses again.
    ASSERT_TRUE(w.RunTo([&] { return p.selectState()->GetState() == 0; }, 60));
  }
}

TEST(FirstLanguage, EitherChoiceIsStoredAndClosesEvenWhenItIsTheCurrentLanguage) {
  for (auto [press, language] : {std::pair{&Vantor::LanguageView::OnPressJa, Korvet::nsLanguageType::JAPANESE},
                                 std::pair{&Vantor::LanguageView::OnPressEn, Korvet::nsLanguageType::ENGLISH}}) {
    ConsentWorld w;
    // With Japanese already set, the Japanese choice changes nothing in the texts, yet it must
    // still be stored and close the screen.
    w.texts->currentLanguage = Korvet::nsLanguageType::JAPANESE;
    Vantor::PlayerPrefsController::SaveFirstLanguage(0);
    auto& p = w.Make<LanguagePresenter>(UIType::Language);
    Vantor::NodeRef<LanguagePresenter> ref(&p);
    (p.view()->*press)();
    ASSERT_TRUE(w.RunTo([&] { return !ref || ref->IsClosing(); }, 10));
    EXPECT_EQ(w.texts->currentLanguage, language);
    EXPECT_FALSE(Vantor::PlayerPrefsController::IsFirstLanguage());
  }
}

}  // namespace
}  // namespace title_consent_test
