/*
 * Drives the login, real-name and pay panels the way a player would and checks what they answer,
 * show and ask of the library. A panel test starts the layer, opens its panel and scripts the
 * library's reply with lib.Answer before the press that needs it. The reply arrives in a later
 * frame, so text checked right after a press shows what the press itself did, and checks after
 * host.Frames(2) show what the reply did. loginAnswers grows through a test, which is why its size
 * and order are compared. The card number check needs none of this and runs without a host.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/LogCapture.h"
#include "TallowFixture.h"

namespace tallow_test {
namespace {

using Vantor::Tallow::Login;
using Vantor::Tallow::RNVer;

using Answers = std::vector<std::pair<bool, std::string>>;

TEST_F(TallowTest, TheLoginInputsTakeDigitsUpToTheirLimitsAndLiftThePanelWhileEdited) {
  Started();
  OpenLogin();
  // Twelve phone digits go in and eleven stay; five code digits go in and four stay.
  Fill("138001380001", "12345");
  EXPECT_EQ(login().MobileTxt->text(), "13800138000");
  EXPECT_EQ(login().CodeTxt->text(), "1234");
  host.Type(*login().CodeTxt, "a1");
  EXPECT_EQ(login().CodeTxt->text(), "1234") << "letters never enter, the limit holds";
  // A full field would refuse the digits too, so it is emptied first: "7a8" then shows that the
  // letter alone is dropped and the digits around it stay.
  login().CodeTxt->SetText("");
  host.Type(*login().CodeTxt, "7a8");
  EXPECT_EQ(login().CodeTxt->text(), "78");

  eng::RectTransform& rt = *login().rt;
  // Starts away from x = 0, so a lift that reset x would be seen.
  rt.SetAnchoredPosition(eng::Vector2(35, 0));
  struct Case {
    bool phone, code;
    float y;
  };
  // The code field decides when both are edited (250, not 200). The last case follows one with
  // both active, so it also checks that the panel comes back down to 0.
  for (const Case& c : {Case{true, false, 200}, Case{false, true, 250}, Case{true, true, 250}, Case{false, false, 0}}) {
    SCOPED_TRACE(std::to_string(c.phone) + std::to_string(c.code));
    c.phone ? login().MobileTxt->ActivateInputField() : login().MobileTxt->DeactivateInputField();
    c.code ? login().CodeTxt->ActivateInputField() : login().CodeTxt->DeactivateInputField();
    host.Frame();
    EXPECT_EQ(rt.anchoredPosition(), eng::Vector2(35, c.y)) << "x is kept";
  }
}

TEST_F(TallowTest, TryLoginChecksTheTermsAndTheCodeBeforeAskingTheLibrary) {
  Started();
  OpenLogin();
  // Phone and code are good here, so the terms alone can cause the refusal.
  Fill("13800138000", "1234", false);
  login().TryLogin();
  EXPECT_EQ(Toasts(), std::vector<std::string>{"请勾选条款！"});
  login().CodeTxt->SetText("");
  login().Tog->SetIsOn(true);
  login().TryLogin();
  EXPECT_EQ(Toasts().back(), "请输入正确的手机号码和验证码！");
  EXPECT_EQ(lib.Count("login"), 0u);
  // Time enough for a reply to arrive: a press refused by the panel itself must not answer the
  // login callback.
  host.Frames(2);
  EXPECT_TRUE(loginAnswers.empty());
}

TEST_F(TallowTest, ASuccessfulLoginAnswersTheAccessTokenAndClosesThePanel) {
  Started();
  OpenLogin();
  Fill("13800138000", "1234");
  // A leftover message, to see that TryLogin clears it at the press, before the library replies.
  login().errorText->SetText("old");
  // Captures from before the press, so a token or phone number logged on the way out or back would
  // be found.
  eng::testing::LogCapture log;
  lib.Answer("login", 2, R"({"access_token":"tk-secret-1"})");
  login().TryLogin();
  EXPECT_EQ(login().errorText->text(), "");
  host.Frames(2);
  EXPECT_EQ(loginAnswers, (Answers{{true, "tk-secret-1"}}));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"登录成功！"});
  EXPECT_FALSE(Shown(login()));
  EXPECT_FALSE(canvas().shown());
  EXPECT_EQ(login().MobileTxt->text(), "");
  EXPECT_EQ(login().CodeTxt->text(), "");
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.message.find("tk-secret"), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find("13800138000"), std::string::npos) << line.message;
  }

  // An answer without its token cannot log in: a failure, and the panel stays.
  OpenLogin();
  // The successful login emptied both inputs, so they are typed again.
  Fill("13800138000", "1234");
  lib.Answer("login", 2, "not json");
  login().TryLogin();
  host.Frames(2);
  EXPECT_EQ(loginAnswers.back(), std::make_pair(false, std::string()));
  EXPECT_TRUE(Shown(login()));
}

TEST_F(TallowTest, LoginFailuresShowTheMessageAndKeepThePanelOr1004HandsOverToTheRealNameForm) {
  Started();
  OpenLogin();
  Fill("13800138000", "1234");

  // 1014: the minors' alert; its button answers false once.
  lib.Answer("login", 2, "未成年", 1014);
  login().TryLogin();
  host.Frames(2);
  EXPECT_EQ(login().errorText->text(), "未成年");
  Vantor::Tallow::Alert& alert = *canvas().alert;
  ASSERT_TRUE(Shown(alert));
  EXPECT_EQ(alert.content->text(), Login::kMinorRefused);
  // The failure alone gives no answer yet; the login callback waits for the alert's button.
  EXPECT_TRUE(loginAnswers.empty());
  alert.Confirm();
  alert.Confirm();
  EXPECT_EQ(loginAnswers, (Answers{{false, ""}})) << "the alert's callback runs once";
  EXPECT_FALSE(Shown(alert));
  EXPECT_TRUE(Shown(login()));

  // Any other code answers false; the panel stays for another try.
  lib.Answer("login", 2, "验证码错误", 1001);
  login().TryLogin();
  host.Frames(2);
  EXPECT_EQ(loginAnswers, (Answers{{false, ""}, {false, ""}}));
  EXPECT_EQ(login().errorText->text(), "验证码错误");
  EXPECT_TRUE(Shown(login()));

  // 1004: the real-name form takes over the login callback; its success answers the access token.
  lib.Answer("login", 2, "需要实名", 1004);
  login().TryLogin();
  host.Frames(2);
  EXPECT_EQ(realNameHandOvers, 1);
  EXPECT_FALSE(Shown(login()));
  ASSERT_TRUE(Shown(rnver()));
  // Still the two earlier failures: 1004 passes the callback on without answering it.
  EXPECT_EQ(loginAnswers.size(), 2u);
  host.Type(*rnver().IdNoInput, "11010519900307005X");
  host.Type(*rnver().NameInput, "张三");
  lib.Answer("verifyRealName", 2, R"({"access_token":"tk-rn"})");
  rnver().Confirm();
  host.Frames(2);
  EXPECT_EQ(loginAnswers.back(), std::make_pair(true, std::string("tk-rn")));
  EXPECT_EQ(Toasts().back(), "实名验证成功！");
  EXPECT_FALSE(Shown(rnver()));
  EXPECT_FALSE(canvas().shown());
}

TEST_F(TallowTest, ARefusedRealNameCheckGoesBackToTheLoginPanelWithThePhoneKept) {
  Started();
  OpenLogin();
  Fill("13800138000", "1234");
  lib.Answer("login", 2, "需要实名", 1004);
  login().TryLogin();
  host.Frames(2);
  ASSERT_TRUE(Shown(rnver()));

  // A bad number or an empty name never reaches the library.
  host.Type(*rnver().IdNoInput, "110105199003071238");
  host.Type(*rnver().NameInput, "张三");
  rnver().Confirm();
  EXPECT_EQ(rnver().ErrorText->text(), RNVer::kWrongInput);
  EXPECT_EQ(Toasts().back(), RNVer::kWrongInput);
  EXPECT_EQ(lib.Count("verifyRealName"), 0u);

  rnver().IdNoInput->SetText("110105199003071239");
  lib.Answer("verifyRealName", 2, "信息不符", 1018);
  rnver().Confirm();
  host.Frames(2);
  EXPECT_EQ(rnver().ErrorText->text(), "信息不符");
  EXPECT_TRUE(Shown(rnver())) << "other codes keep the form";
  // One answer so far. The 1004 hand-over and the wrong input gave none; 1018 answered false
  // although the form stays open.
  EXPECT_EQ(loginAnswers, (Answers{{false, ""}}));

  lib.Answer("verifyRealName", 2, "实名被拒", 1019);
  rnver().Confirm();
  host.Frames(2);
  EXPECT_EQ(Toasts().back(), "实名被拒");
  EXPECT_FALSE(Shown(rnver()));
  ASSERT_TRUE(Shown(login()));
  EXPECT_EQ(login().MobileTxt->text(), "13800138000");
  // The phone number is kept but the code must be typed again.
  EXPECT_EQ(login().CodeTxt->text(), "");
  EXPECT_EQ(loginAnswers, (Answers{{false, ""}, {false, ""}}));
}

TEST_F(TallowTest, TheSendLabelCountsDownAtWholeSecondsAndASecondPressRestartsIt) {
  Started();
  OpenLogin();
  Fill("13800138000", "");
  lib.Answer("getSMS", 1, "");
  login().errorText->SetText("old");
  login().GetSmsCode();
  EXPECT_EQ(login().errorText->text(), "");
  host.Frames(2);  // the answer
  EXPECT_EQ(Toasts(), std::vector<std::string>{"获取验证码成功！"});
  eng::ui::Text& label = *login().CodeBtnTxt;
  EXPECT_EQ(label.text(), "60s");

  // Labels seen at each whole second after the start.
  const double start = eng::Time::timeAsDouble() - host.frameLength();
  // Runs the host on to the given second after the start, then reads the label. Time does not run
  // back, so the seconds have to be asked in rising order.
  auto at = [&](double second) {
    host.RunUntil([&] { return eng::Time::timeAsDouble() >= start + second; }, 100000);
    return label.text();
  };
  // The label is 60 less the whole seconds passed: 0.5 s gives 60, 1.01 s gives 59, 58.5 s gives
  // 60 - 58 = 2.
  EXPECT_EQ(at(0.5), "60s");
  EXPECT_EQ(at(1.01), "59s");
  EXPECT_EQ(at(58.5), "2s");
  EXPECT_EQ(at(59.01), "1s");
  EXPECT_EQ(at(59.9), "1s") << "1s stays a second";
  EXPECT_EQ(at(60.01), Login::kSend);
  EXPECT_FALSE(login().coolingDown());
  // The counter is back at its full value, ready for the next press.
  EXPECT_EQ(login().curCoolDown, 60);

  // Pressed during a countdown: a new code and the countdown from 60 again.
  login().GetSmsCode();
  host.Frames(2);
  host.Seconds(10);
  EXPECT_EQ(label.text(), "50s");
  login().GetSmsCode();
  host.Frames(2);
  EXPECT_EQ(label.text(), "60s");
  // The press during the countdown reached the library as well; the label does not block it. The
  // one scripted answer served all three calls.
  EXPECT_EQ(lib.Count("getSMS"), 3u);

  // A failure shows the library's message; ResetInput stops the countdown.
  lib.Answer("getSMS", 1, "发送太频繁", 1009);
  login().GetSmsCode();
  host.Frames(2);
  EXPECT_EQ(login().errorText->text(), "发送太频繁");
  login().ResetInput(false);
  // A countdown still running would write its seconds over the label within this time.
  host.Seconds(2);
  EXPECT_EQ(label.text(), Login::kSend);
  EXPECT_EQ(login().MobileTxt->text(), "13800138000");
}

TEST(TallowCardId, EighteenCharactersWithARealDateAndTheCheckCharacterInCapitals) {
  struct Case {
    const char* id;
    bool ok;
  };
  // The last character comes from the weighted sum of the first 17 digits modulo 11. The first
  // number sums to 178, remainder 2, which stands for X; 110105199003071239 sums to 190, remainder
  // 3, which stands for 9.
  const Case cases[] = {
      {"11010519900307005X", true},
      {"11010519900307005x", false},  // the sum gives X, but only a capital counts
      {"110105199003071239", true},
      {"110105199003071238", false},  // wrong check digit
      {"01010520000229001X", true},   // no region check; 29 February of a leap year
      {"110105199002300001", false},  // 30 February
      {"11010519000229001X", false},  // 1900 was not a leap year
      {"110105900307123", false},     // 15 characters
      {"1101051990030712399", false},
      {"11010519900A071239", false},  // a letter inside
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(RNVer::TestCardId(c.id), c.ok) << c.id;
}

TEST_F(TallowTest, ThePayChooserAnswersTheTypeAndCloses) {
  Started();
  std::vector<int32_t> chosen;
  layer().SelectPayType([&](int32_t t) { chosen.push_back(t); });
  host.Frame();
  Vantor::Tallow::SelectPayType& pay = *canvas().selectPayType;
  ASSERT_TRUE(canvas().shown());
  ASSERT_TRUE(Shown(pay));
  host.Tap(pay.weChatButton->sceneObject());
  // WeChat answers 2 and Alipay, below, answers 1; the same numbers go to the library as the pay
  // type.
  EXPECT_EQ(chosen, std::vector<int32_t>{2});
  EXPECT_FALSE(Shown(pay));
  EXPECT_FALSE(canvas().shown());
  layer().SelectPayType([&](int32_t t) { chosen.push_back(t); });
  host.Frame();
  host.Tap(pay.aliPayButton->sceneObject());
  EXPECT_EQ(chosen, (std::vector<int32_t>{2, 1}));
}

TEST_F(TallowTest, StartLoginReplacesTheRealNameHandOverInsteadOfAddingOne) {
  Started();
  int first = 0, second = 0;
  // The login callback is null in both calls, so the flow has to get through 1004 without one.
  layer().LoginUI(nullptr, [&] { ++first; });
  layer().LoginUI(nullptr, [&] { ++second; });
  host.Frame();
  Fill("13800138000", "1234");
  lib.Answer("login", 2, "需要实名", 1004);
  // 1004 is the reply that runs the hand-over. Had the second LoginUI added its callback to the
  // first, both counters would be 1.
  login().TryLogin();
  host.Frames(2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace tallow_test
