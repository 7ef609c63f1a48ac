/*
 * Drives the age verification screen through its view's input handlers and checks what the view
 * shows, what is sent and how the screen closes. Two clocks matter: the device's year bounds the
 * birth years that are accepted, while the age is counted on the server clock that CrystalWorld
 * sets. AgeScreen opens the screen and records its closing, so tests wait for closed and then look
 * at answer. The last test fetches the shop status in the same world.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CrystalWorld.h"
#include "features/shop/crystal/AgeVerification.h"
#include "platform/engine/core/Engine.h"
#include "ui/presenter/UIAnswer.h"

namespace {

using crystal_test::CrystalWorld;
using Vantor::AgeVerificationPresenter;
using Vantor::AgeVerificationView;
using Vantor::UIType;

// Uses the engine's local time, not the server clock. The time is floored to whole days because
// year_month_day converts from a day count.
int32_t DeviceYear() {
  const auto local = eng::Engine::Current().clock().LocalNow();
  return static_cast<int32_t>(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(local)}.year());
}

struct AgeScreen {
  explicit AgeScreen(CrystalWorld& world) : w(world) {
    screen = dynamic_cast<AgeVerificationPresenter*>(w.ui->Create(UIType::AgeVerification, false));
    // Attached before Setup so that no closing can be missed. The listener keeps this, so the
    // object must stay at its address and alive for as long as its screen may close.
    screen->onClose().AddListener([this](const Vantor::UIAnswerPtr& answer) {
      closed = true;
      this->answer = answer;
    });
    screen->Setup();
    // The view and the select state may appear only after some frames, and v() and the state
    // checks dereference them without a test for null.
    w.host.RunUntil([&] { return screen->view() != nullptr && screen->selectState() != nullptr; });
  }
  AgeVerificationView& v() { return *screen->view(); }
  void Enter(const std::string& year, const std::string& month) {
    v().OnValueChangedYear(year);
    v().OnValueChangedMonth(month);
  }

  CrystalWorld& w;
  AgeVerificationPresenter* screen = nullptr;
  bool closed = false;
  Vantor::UIAnswerPtr answer;
};

TEST(AgeVerification, ABirthDateIsValidFrom1891ToFiveYearsBeforeTheDevicesYear) {
  CrystalWorld w;
  AgeScreen a(w);
  const int32_t y = DeviceYear();
  struct Case {
    std::string year;
    std::string month;
    bool invalid;
  };
  // Both edges are tried from each side: 1890 fails and 1891 passes, y - 5 passes and y - 4 fails,
  // month 12 passes and 13 fails. A year that is not a plain number is invalid too.
  const std::vector<Case> cases = {
      {"1890", "5", true},  {"1891", "5", false}, {std::to_string(y - 5), "5", false},
      {std::to_string(y - 4), "5", true}, {"2000", "0", true}, {"2000", "13", true},
      {"2000", "12", false}, {"20x0", "5", true}, {"", "5", true}, {"0", "1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year + "/" + c.month);
    // One screen serves all cases, so an invalid date after a valid one must also clear the age
    // text that the valid one left.
    a.Enter(c.year, c.month);
    EXPECT_EQ(a.v().IsInvalidBirthday(), c.invalid);
    EXPECT_EQ(a.v().m_AgeText->text().empty(), c.invalid);
  }
}

TEST(AgeVerification, TheAgeByTheServerClockDecidesTheLimit) {
  struct Case {
    int32_t monthOffset;  // from the server clock's month
    int32_t age;
    bool limit;
  };
  // The birth year is 20 years back. A birth month equal to the current one still gives 19, and
  // only the month before it gives 20, so the birth month itself does not yet count as completed.
  for (const Case& c : std::vector<Case>{{0, 19, true}, {1, 19, true}, {-1, 20, false}}) {
    SCOPED_TRACE(c.monthOffset);
    CrystalWorld w;
    // Read after the world is built, since its constructor sets the clock that this call uses.
    const Vantor::TimeData now = Vantor::TimeData::CreateTimeDataFromNow();
    // The offset is added to the month without carrying into the year, so a clock set to January
    // or December would make a case meaningless; these checks stop the test then.
    ASSERT_GT(now.Month + c.monthOffset, 0);
    ASSERT_LE(now.Month + c.monthOffset, 12);
    const int32_t year = now.Year - 20;
    AgeScreen a(w);
    a.Enter(std::to_string(year), std::to_string(now.Month + c.monthOffset));
    EXPECT_EQ(a.v().m_AgeText->text(), "age " + std::to_string(c.age));
    a.v().OnPressDecide();
    ASSERT_TRUE(w.host.RunUntil([&] { return a.closed; }));
    EXPECT_EQ(w.Count("shop/verify_age"), 1);
    // A successful check closes with a SystemDialog answer of Select01. That is how callers can
    // tell it from a failed request, which closes without one.
    auto* ok = dynamic_cast<Vantor::UIAnswer::SystemDialog*>(a.answer.get());
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->answerType, Vantor::UIAnswer::SystemDialog::AnswerType::Select01);
  }
}

TEST(AgeVerification, TheRequestCarriesTheLimitAndTheDateAsEntered) {
  struct Case {
    const char* what;
    bool noLimit;
    std::string year, month;
    nlohmann::json params;
  };
  // Built straight from kNow, because no world exists yet to set the clock.
  const Vantor::TimeData now = Vantor::TimeData::CreateTimeData(crystal_test::kNow);
  // The toggle wins over the date: a birth year 15 years back sends purchase_limit true without it
  // and false with it, while year and month go out unchanged. With nothing entered, both are sent
  // as -1.
  const std::vector<Case> cases = {
      {"a minor", false, std::to_string(now.Year - 15), "1",
       {{"purchase_limit", true}, {"birth_year", now.Year - 15}, {"birth_month", 1}}},
      {"no limit declared, nothing entered", true, "", "", {{"purchase_limit", false}, {"birth_year", -1}, {"birth_month", -1}}},
      {"no limit declared over a minor's date", true, std::to_string(now.Year - 15), "1",
       {{"purchase_limit", false}, {"birth_year", now.Year - 15}, {"birth_month", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CrystalWorld w;
    nlohmann::json sent;
    // Replaces the world's route with one that copies params first and then hands over to
    // w.Answer, so replies and the method count work as before. The parse is told not to throw;
    // malformed text gives a discarded value that fails the comparison.
    w.host.web().ClearRoutes();
    w.host.web().Route("*", std::string(seqbase_test::kBase) + "*", [&](const plat::web::FakeRequest& request) {
      for (const auto& [name, value] : request.FormFields())
        if (name == "params") sent = nlohmann::json::parse(value, nullptr, false);
      return w.Answer(request);
    });
    AgeScreen a(w);
    if (!c.year.empty()) a.Enter(c.year, c.month);
    // Set after the date is entered, because turning it on makes both input fields
    // non-interactable.
    a.v().OnValueChangedLimitToggle(c.noLimit);
    EXPECT_EQ(a.v().m_YearInputField->interactable(), !c.noLimit);
    EXPECT_EQ(a.v().m_MonthInputField->interactable(), !c.noLimit);
    a.v().OnPressDecide();
    ASSERT_TRUE(w.host.RunUntil([&] { return a.closed; }));
    EXPECT_EQ(sent, c.params);
  }
}

TEST(AgeVerification, AnInvalidDateNeverReachesTheServerAndAFailedRequestClosesWithoutAnswer) {
  CrystalWorld w;
  {
    AgeScreen a(w);
    a.Enter("1890", "5");
    a.v().OnPressDecide();
    w.host.Frames(5);
    EXPECT_EQ(w.ToastTexts(), std::vector<std::string>{"AgeVerification_Title|AgeVerification_InvalidBirthday"});
    EXPECT_EQ(w.Count("shop/verify_age"), 0);
    EXPECT_FALSE(a.closed);
    // The screen is back in, or still in, Wait, so the user can correct the date and decide again.
    EXPECT_TRUE(a.screen->selectState()->IsState(static_cast<int>(AgeVerificationPresenter::State::Wait)));
  }
  // Answer reads this map for each request, so the entry only affects requests sent from here on.
  w.statuses["shop/verify_age"] = "-1";
  AgeScreen b(w);
  b.Enter("2000", "5");
  b.v().OnPressDecide();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Dialog() != nullptr; }));
  EXPECT_EQ(w.Dialog()->model->messageLabel, "Download_AgeVerificationFailed");
  w.AnswerDialog();
  ASSERT_TRUE(w.host.RunUntil([&] { return b.closed; }));
  // The cast gives null both for no answer and for an answer of another type, so either one counts
  // as closing without a decision.
  EXPECT_EQ(dynamic_cast<Vantor::UIAnswer::SystemDialog*>(b.answer.get()), nullptr);
}

TEST(FetchShopStatusData, KeepsTheRemainingAmount) {
  CrystalWorld w;
  auto status = Vantor::MakeNode<Vantor::FetchShopStatusData>(*w.sequence);
  ASSERT_TRUE(w.host.RunUntil([&] { return status->IsSucceed() || status->IsFailed(); }));
  ASSERT_TRUE(status->IsSucceed());
  EXPECT_EQ(status->data->remaining_payment_amount, 5000);
  EXPECT_TRUE(w.host.log().Contains("ショップの状態を取得"));
}

}  // namespace
