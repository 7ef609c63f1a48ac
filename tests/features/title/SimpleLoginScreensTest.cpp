/*
 * Tests the account login and register screens, first each on its own and then within the whole
 * title flow. LoginWorld adds toast settings, texts and a banned word list to TitleWorld and
 * records the answer a screen closes with. Typed values go to the view, a confirm press hands them
 * to the presenter, and a later frame shows a toast or calls the fake auth service, whose recorded
 * calls the tests read. Outcomes of that service are set before the confirm press. Texts mostly
 * equal their keys, so a toast names the check that failed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "features/sdk/FilterSensitiveWords.h"
#include "features/sdk/IdentityCard.h"
#include "features/title/SimpleLoginScreens.h"
#include "features/title/TitleInfoScreens.h"
#include "features/title/TitleWorld.h"
#include "platform/engine/assets/AssetTypes.h"
#include "ui/toast/ToastPresenter.h"

namespace simple_login_test {
namespace {

using title_test::TitleWorld;
using title_test::TS;
using Vantor::SimpleLoginPresenter;
using Vantor::SimpleRegisterPresenter;
using Vantor::UIType;
using Action = Vantor::UIAnswer::SuccessOrCancel::Action;

// Born 1949-12-31.
constexpr const char* kAdultId = "11010519491231002X";

// Builds an 18-character number: six digits of region, eight of birth date, three of sequence and
// a check character. The date is computed from today because a fixed one would stop being a
// minor's with time.
std::string MinorId() {
  // Born today 17 years ago: a minor for a year yet.
  const Vantor::IdentityCard::Date today = Vantor::IdentityCard::Today();
  char birth[16];
  // February 29 needs a leap year, and 17 years before a leap year is an odd year. The 28th is
  // used then, as the date would not exist otherwise.
  std::snprintf(birth, sizeof birth, "%04d%02d%02d", today.year - 17, today.month, today.month == 2 && today.day == 29 ? 28 : today.day);
  // Position weights of the identity number's checksum, one for each of the first 17 digits.
  static const int w[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  // Indexed by the weighted sum modulo 11. For the digits of kAdultId the sum is 167, 167 % 11 is
  // 2, and index 2 gives the x that kAdultId ends with.
  static const char check[] = "10x98765432";
  std::string body = std::string("110105") + birth + "001";
  int sum = 0;
  for (int i = 0; i < 17; ++i) sum += (body[i] - '0') * w[i];
  return body + check[sum % 11];
}

struct LoginWorld : TitleWorld {
  LoginWorld() {
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before a toast can need it.
    std::ofstream(dir / "Settings" / "ToastSettings.json") << R"({"settings": [
      {"toastTypeStr": "None", "toastType": 0, "toastIconType": 0, "toastColorType": 0}]})";
    texts->texts["Common_InputField_Error"] = "入力エラー";
    // Each check's text is its key, so a toast shows which check failed.
    for (const char* key : {"Common_InputField_AccountEmpty", "Common_InputField_PasswordEmpty"}) texts->texts[key] = key;
    // One banned word per line. The asset has to be in place before Initialize is called.
    host.AddTestAsset("sensitivewords", std::make_shared<eng::TextAsset>("sensitivewords", "ばか\nfool"));
    Vantor::FilterSensitiveWords::Initialize();
  }
  // The word list is static and would otherwise carry over into later tests.
  ~LoginWorld() { Vantor::FilterSensitiveWords::Unload(); }

  // Creates a screen, sets it up and waits until it takes input. The close listener is attached
  // before Setup so that no answer can be missed.
  template <class T>
  T& Make(UIType type) {
    auto* p = dynamic_cast<T*>(controller->Create(type));
    EXPECT_NE(p, nullptr);
    p->onClose().AddListener([this](const Vantor::UIAnswerPtr& a) { closedWith = a; });
    p->Setup();
    EXPECT_TRUE(UntilSelect(*p));
    return *p;
  }
  // Toasts stay for a while, hence a limit well above the 60 or 120 used for other waits.
  bool ToastGone() {
    return RunTo([&] { return Open(UIType::Toast).empty(); }, 900);
  }
  // Stays null until a screen closes with an answer; closing with a null answer looks the same.
  // Shared ownership keeps the answer readable after its screen is gone.
  Vantor::UIAnswerPtr closedWith;
  static void Type(Vantor::SimpleRegisterView& v, std::vector<std::string> values) {
    // Missing values become empty strings and all five fields are sent, so nothing typed for an
    // earlier case survives.
    values.resize(5);
    v.OnEndEditAccount(values[0]);
    v.OnEndEditPassword(values[1]);
    v.OnEndEditRepeatPassword(values[2]);
    v.OnEndEditRealName(values[3]);
    v.OnEndEditIDNumber(values[4]);
  }
};

// Null when nothing has been answered yet or when the answer is of another type.
template <class Answer>
std::shared_ptr<const Answer> AnswerOf(const LoginWorld& w) {
  return std::dynamic_pointer_cast<const Answer>(w.closedWith);
}

TEST(SimpleLogin, EmptyFieldsToastAndARegisterPressInTheSameFrameWins) {
  {
    LoginWorld w;
    auto& p = w.Make<SimpleLoginPresenter>(UIType::SimpleLogin);
    p.view()->OnPressConfirmBtn();
    ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::Toast).empty(); }));
    EXPECT_EQ(w.Toasts(), std::vector<std::string>{"Common_InputField_AccountEmpty"});
    ASSERT_TRUE(w.ToastGone());
    // The toast is gone, but the state machine needs one more frame to return to state 0, where
    // input is taken again.
    w.host.Frame();
    EXPECT_EQ(p.selectState()->GetState(), 0);
    // Just the account is filled in now, so the second toast must move on to the password.
    p.view()->OnEndEditAccount("aoi");
    p.view()->OnPressConfirmBtn();
    ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::Toast).empty(); }));
    EXPECT_EQ(w.Toasts(), std::vector<std::string>{"Common_InputField_PasswordEmpty"});
  }
  {
    LoginWorld w;
    auto& p = w.Make<SimpleLoginPresenter>(UIType::SimpleLogin);
    p.view()->OnEndEditAccount("aoi");
    p.view()->OnEndEditPassword("secret");
    p.view()->OnPressConfirmBtn();
    // Both presses fall into one frame with a complete login typed, so the answer tells which of
    // the two is looked at first.
    p.view()->OnPressRegisterBtn();
    ASSERT_TRUE(w.RunTo([&] { return w.closedWith != nullptr; }, 60));
    auto answer = AnswerOf<Vantor::UIAnswer::LoginOrRegister>(w);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->action, Vantor::UIAnswer::LoginOrRegister::Action::Register);
  }
}

TEST(SimpleRegister, TheChecksInOrderWithOnlyTheFirstFailureShown) {
  struct Case {
    std::vector<std::string> typed;  // account, password, repeated, legal name, id
    const char* key;
  };
  // Each group of rows gets one check further than the one before, and an empty key means that all
  // checks passed. The repeated password is compared with case. Names fail with one character,
  // with six, with a Latin letter or with a middle dot, while two and four characters pass. An id
  // fails with 17 characters or a wrong check character; the older 15-digit form, which has no
  // check character, passes.
  const std::vector<Case> cases = {
      {{}, "Common_InputField_AccountEmpty"},
      {{"myfool1"}, "Common_InputField_Account_FailedNGWords"},
      {{"aoi"}, "Common_InputField_PasswordEmpty"},
      {{"aoi", "pw"}, "Common_InputField_ReinputPasswordEmpty"},
      {{"aoi", "pw", "pW"}, "Common_InputField_ReinputPassword_NotSame"},
      {{"aoi", "pw", "pw"}, "Common_InputField_RealNameEmpty"},
      {{"aoi", "pw", "pw", "张"}, "Common_InputField_RealName_FormatError"},
      {{"aoi", "pw", "pw", "爱新觉罗溥仪"}, "Common_InputField_RealName_FormatError"},
      {{"aoi", "pw", "pw", "张a"}, "Common_InputField_RealName_FormatError"},
      {{"aoi", "pw", "pw", "阿凡·达"}, "Common_InputField_RealName_FormatError"},
      {{"aoi", "pw", "pw", "张三"}, "Common_InputField_IDNumberEmpty"},
      {{"aoi", "pw", "pw", "张三", "11010519491231002"}, "Common_InputField_IDNumber_FormatError"},
      {{"aoi", "pw", "pw", "张三", "110105194912310021"}, "Common_InputField_IDNumber_FormatError"},
      {{"aoi", "pw", "pw", "张三", kAdultId}, ""},
      {{"aoi", "pw", "pw", "欧阳娜娜", "110105750301123"}, ""},
  };
  // One screen serves all cases, because without frames it never reacts to a press and stays open.
  LoginWorld w;
  auto& p = w.Make<SimpleRegisterPresenter>(UIType::SimpleRegister);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    LoginWorld::Type(*p.view(), c.typed);
    // No frame runs between the cases: the press only hands the values over.
    p.view()->OnPressConfirmBtn();
    // Returns the text key of the first check that fails for the values just handed over.
    EXPECT_EQ(p.FirstInputError(), c.key);
  }
}

TEST(SimpleRegister, AllFieldsEmptyShowsOnlyTheAccountToastAndSendsNothing) {
  LoginWorld w;
  auto& p = w.Make<SimpleRegisterPresenter>(UIType::SimpleRegister);
  p.view()->OnPressConfirmBtn();
  ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::Toast).empty(); }));
  // If the remaining empty fields had toasts of their own, they would appear during these frames.
  w.host.Frames(5);
  EXPECT_EQ(w.Toasts(), std::vector<std::string>{"Common_InputField_AccountEmpty"});
  EXPECT_TRUE(w.auth->registrations.empty());
  ASSERT_TRUE(w.ToastGone());
  w.host.Frame();
  EXPECT_EQ(p.selectState()->GetState(), 0);
}

TEST(SimpleRegister, ARefusalShowsItsMessageOrTheConnectionErrorAndKeepsTheTypedValues) {
  // An empty message stands for a refusal without a reason, for which the general connection error
  // is shown.
  for (const char* message : {"この名前は使われています", ""}) {
    SCOPED_TRACE(message);
    LoginWorld w;
    w.texts->texts["Common_Connection_Error"] = "通信エラー";
    w.auth->registerOutcome = false;
    w.auth->registerError = message;
    auto& p = w.Make<SimpleRegisterPresenter>(UIType::SimpleRegister);
    LoginWorld::Type(*p.view(), {"aoi", "pw", "pw", "张三", kAdultId});
    p.view()->OnPressConfirmBtn();
    ASSERT_TRUE(w.RunTo([&] { return w.Dialog() != nullptr; }));
    EXPECT_EQ(w.Dialog()->model->messageLabel, *message ? message : "通信エラー");
    // The loading screen must be closed by the time the dialog is up.
    EXPECT_TRUE(w.Open(UIType::NowLoading_Simple).empty());
    ASSERT_EQ(w.auth->registrations.size(), 1u);
    EXPECT_EQ(w.auth->registrations[0].account, "aoi");
    EXPECT_EQ(w.auth->registrations[0].IDNumber, kAdultId);
    ASSERT_TRUE(w.AnswerDialog(title_test::Answer::Select01));
    // Dismissing the dialog leads back to input and not out of the screen.
    ASSERT_TRUE(w.RunTo([&] { return p.selectState()->GetState() == 0; }, 60));
    EXPECT_FALSE(p.IsClosing());
    // The form still holds what was typed: confirming again sends the same registration.
    EXPECT_EQ(p.view()->m_InputRealName, "张三");
    // The service accepts from here on. Nothing is typed again, so the second registration can
    // only come from the values the form kept.
    w.auth->registerOutcome = true;
    p.view()->OnPressConfirmBtn();
    ASSERT_TRUE(w.RunTo([&] { return w.auth->registrations.size() == 2u; }));
    EXPECT_EQ(w.auth->registrations[1].IDNumber, kAdultId);
  }
}

TEST(SimpleRegister, AMinorSeesTheAntiAddictionNoticeBeforeSuccess) {
  for (bool minor : {true, false}) {
    SCOPED_TRACE(minor ? "minor" : "adult");
    LoginWorld w;
    w.auth->registerOutcome = true;
    w.texts->texts["Register_CompleteText"] = "登録しました";
    auto& p = w.Make<SimpleRegisterPresenter>(UIType::SimpleRegister);
    // The screen may be destroyed once it closes, which would leave p dangling. The checks after
    // the dialog go through this reference, which tests false when the screen is gone.
    Vantor::NodeRef<SimpleRegisterPresenter> ref(&p);
    LoginWorld::Type(*p.view(), {"aoi", "pw", "pw", "张三", minor ? MinorId() : std::string(kAdultId)});
    p.view()->OnPressConfirmBtn();
    ASSERT_TRUE(w.RunTo([&] { return w.Dialog() != nullptr; }));
    EXPECT_EQ(w.Dialog()->model->messageLabel, "登録しました");
    ASSERT_TRUE(w.AnswerDialog(title_test::Answer::Select01));
    if (minor) {
      ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::Announcement).empty(); }, 120));
      auto* notice = dynamic_cast<Vantor::AnnouncementPresenter*>(w.Open(UIType::Announcement).front());
      ASSERT_NE(notice, nullptr);
      EXPECT_NE(notice->url.find("r2.txt"), std::string::npos);
      w.host.Frames(5);
      ASSERT_TRUE(ref);
      EXPECT_FALSE(ref->IsClosing()) << "the screen waits for the notice";
      // Closing has to wait until the notice has its state machine, which it does not have right
      // after opening.
      ASSERT_TRUE(w.RunTo([&] { return notice->selectState() != nullptr; }, 120));
      notice->Close(nullptr, false);
    }
    // Either outcome counts as closed: the screen is on its way out or already destroyed.
    ASSERT_TRUE(w.RunTo([&] { return !ref || ref->IsClosing(); }, 120));
    ASSERT_TRUE(w.RunTo([&] { return w.closedWith != nullptr; }, 120));
    auto answer = AnswerOf<Vantor::UIAnswer::SuccessOrCancel>(w);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->action, Action::Success);
    // An adult must get to success without the notice ever being opened.
    if (!minor) EXPECT_TRUE(w.Open(UIType::Announcement).empty());
  }
}

TEST(SimpleLoginTitle, TheTypedValuesReachTheLogin) {
  LoginWorld w;
  TitleWorld::Player();
  // Without a stored token there is no automatic login, so the tap has to bring up the login form.
  w.auth->autoToken.reset();
  w.Start();
  ASSERT_TRUE(w.RunToState(TS::WaitTap));
  ASSERT_TRUE(w.Tap());
  ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::SimpleLogin).empty(); }, 60));
  auto* login = dynamic_cast<SimpleLoginPresenter*>(w.Open(UIType::SimpleLogin).front());
  ASSERT_NE(login, nullptr);
  ASSERT_TRUE(w.UntilSelect(*login));
  login->view()->OnEndEditAccount("aoi");
  login->view()->OnEndEditPassword("secret");
  login->view()->OnPressConfirmBtn();
  ASSERT_TRUE(w.RunTo([&] { return w.auth->logins == 1; }, 60));
  EXPECT_EQ(w.auth->loginAccount, std::optional<std::string>("aoi"));
  EXPECT_EQ(w.auth->loginPassword, std::optional<std::string>("secret"));
  // The login stays pending until the test completes it, which allows the recorded values to be
  // checked first.
  w.auth->Succeed("tok-1");
  ASSERT_TRUE(w.RunToEnd());
  EXPECT_TRUE(w.WentTo(Vantor::SequenceType::Home, false));
}

TEST(SimpleLoginTitle, AfterRegisteringTheLoginTakesTheNewAccountWithoutAskingAgain) {
  LoginWorld w;
  TitleWorld::Player();
  w.auth->registerOutcome = true;
  w.Start();
  ASSERT_TRUE(w.RunToState(TS::WaitTap));
  ASSERT_TRUE(w.Tap());
  ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::SimpleLogin).empty(); }, 60));
  auto* login = dynamic_cast<SimpleLoginPresenter*>(w.Open(UIType::SimpleLogin).front());
  ASSERT_TRUE(login && w.UntilSelect(*login));
  login->view()->OnPressRegisterBtn();
  ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::SimpleRegister).empty(); }, 60));
  auto* form = dynamic_cast<SimpleRegisterPresenter*>(w.Open(UIType::SimpleRegister).front());
  ASSERT_TRUE(form && w.UntilSelect(*form));
  // The account differs from the other tests' and nothing is typed into the login form, so "rin"
  // can reach the login only through the registration.
  LoginWorld::Type(*form->view(), {"rin", "pw-9", "pw-9", "张三", kAdultId});
  form->view()->OnPressConfirmBtn();
  ASSERT_TRUE(w.RunTo([&] { return w.Dialog() != nullptr; }));
  ASSERT_TRUE(w.AnswerDialog(title_test::Answer::Select01));
  ASSERT_TRUE(w.RunToEnd());
  EXPECT_EQ(w.auth->loginAccount, std::optional<std::string>("rin"));
  EXPECT_EQ(w.auth->loginPassword, std::optional<std::string>("pw-9"));
  const std::vector<int> trace = w.Trace();
  // The login state is entered twice, once to show the form that leads to registering and once
  // afterwards, when it goes on with the new account by itself.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), static_cast<int>(TS::SimpleLogin)), 2);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), static_cast<int>(TS::Register)), 1);
  EXPECT_TRUE(w.WentTo(Vantor::SequenceType::Home, false));
}

}  // namespace
}  // namespace simple_login_test
