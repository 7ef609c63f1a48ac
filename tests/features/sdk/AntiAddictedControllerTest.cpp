#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "features/sdk/AntiAddictedController.h"
#include "platform/engine/core/World.h"
#include "platform/services/prefs/KeyValueStore.h"
#include "platform/services/prefs/ProtectedStore.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/Host.h"

namespace anti_addicted_test {
namespace {

using Dunrow::AntiAddicted::AntiAddictedController;
using Dunrow::AntiAddicted::ReadHolidayReply;
using plat::web::FakeReply;
using namespace std::chrono;

constexpr const char* kHoliday = "http://127.0.0.1:8080/api/holiday.php*";

struct ControllerWorld {
  explicit ControllerWorld(FakeReply holiday = FakeReply::Text(200, R"({"code":"0"})")) {
    plat::prefs::KeyValueStore::Default().DeleteAll();
    plat::prefs::ProtectedStore::Default().DeleteAll();
    At(2026, 5, 1, 10);
    host.web().Route("GET", kHoliday, std::move(holiday));
    controller = &eng::CreateObject("AntiAddicted").AddComponent<AntiAddictedController>();
    host.Frames(3);
  }
  void At(int y, unsigned m, unsigned d, int hour) {
    host.clock().SetUtcNow(sys_days{year{y} / month{m} / day{d}} + hours{hour});
  }
  int32_t Plain(const char* key) { return plat::prefs::KeyValueStore::Default().GetInt(key, -1); }
  std::vector<std::string> HolidayAsks() {
    std::vector<std::string> out;
    for (const auto& r : host.web().requests())
      if (r.url.find("api/holiday.php") != std::string::npos) out.push_back(r.url);
    return out;
  }
  eng::testing::Host host;
  AntiAddictedController* controller = nullptr;
};

TEST(AntiAddictedController, TheTallyKeepsTodayAndTheTotal) {
  ControllerWorld w;
  w.host.clock().Advance(100);
  w.host.Pause(true);  // a pause loses focus
  EXPECT_EQ(w.Plain(AntiAddictedController::PLAYER_ONLINE_DURATION), 100);
  EXPECT_EQ(w.Plain(AntiAddictedController::PLAYER_TODAY_ONLINE_DURATION), 100);
  EXPECT_EQ(plat::prefs::KeyValueStore::Default().GetString(AntiAddictedController::PLAYER_LAST_ONLINE_DATE),
            "2026-05-01");
  // Losing focus again counts nothing more.
  w.host.engine().SetFocused(false);
  EXPECT_EQ(w.Plain(AntiAddictedController::PLAYER_ONLINE_DURATION), 100);

  w.At(2026, 5, 2, 9);
  w.host.engine().SetFocused(true);
  w.host.clock().Advance(50);
  w.host.engine().SetFocused(false);
  EXPECT_EQ(w.Plain(AntiAddictedController::PLAYER_TODAY_ONLINE_DURATION), 50);
  EXPECT_EQ(w.Plain(AntiAddictedController::PLAYER_ONLINE_DURATION), 150);
  EXPECT_EQ(plat::prefs::KeyValueStore::Default().GetString(AntiAddictedController::PLAYER_LAST_ONLINE_DATE),
            "2026-05-02");
  w.host.Pause(false);
  w.host.clock().Advance(30);
  w.host.Pause(true);
  EXPECT_EQ(w.Plain(AntiAddictedController::PLAYER_TODAY_ONLINE_DURATION), 80);
  EXPECT_EQ(w.Plain(AntiAddictedController::PLAYER_ONLINE_DURATION), 180);
}

TEST(AntiAddictedController, HolidayRepliesPickTheAllowance) {
  struct Case {
    const char* label;
    FakeReply reply;
    bool looked;  // a lookup succeeded
    bool holiday;
  };
  const std::vector<Case> cases = {
      {"working day", FakeReply::Text(200, R"({"code":"0","name":"x"})"), true, false},
      {"holiday", FakeReply::Text(200, R"({"code":"1"})"), true, true},
      {"festival", FakeReply::Text(200, R"({"code":"2","extra":0})"), true, true},
      {"not found", FakeReply::Text(404, "<html>not here</html>"), false, false},
      {"server error", FakeReply::Text(500, R"({"code":"1"})"), false, false},
      {"transport error", FakeReply::Error(), false, false},
      {"empty body", FakeReply::Text(200, ""), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ControllerWorld w(c.reply);
    ASSERT_TRUE(w.host.RunUntil([&] { return !w.controller->isHolidayChecking(); }, 60));
    ASSERT_EQ(w.HolidayAsks().size(), 1u);
    EXPECT_EQ(w.HolidayAsks()[0], "http://127.0.0.1:8080/api/holiday.php?d=20260501");
    EXPECT_EQ(w.controller->lastCheckHolidayTime().has_value(), c.looked);
    EXPECT_EQ(w.controller->IsHoliday(), c.holiday);
    EXPECT_EQ(w.controller->UnderageDurationMax(), c.holiday ? 10800.0f : 5400.0f);
    // A failed lookup is asked again at the next question; a good one only on another day.
    w.host.Frames(3);
    w.controller->IsHoliday();
    w.host.Frames(3);
    EXPECT_EQ(w.HolidayAsks().size(), c.looked ? 1u : 3u);
  }
  {
    SCOPED_TRACE("the next day");
    ControllerWorld w(FakeReply::Text(200, R"({"code":"1"})"));
    ASSERT_TRUE(w.host.RunUntil([&] { return !w.controller->isHolidayChecking(); }, 60));
    EXPECT_TRUE(w.controller->IsHoliday());
    w.At(2026, 5, 2, 10);
    EXPECT_FALSE(w.controller->IsHoliday()) << "false until the new day's reply";
    ASSERT_TRUE(w.host.RunUntil([&] { return !w.controller->isHolidayChecking(); }, 60));
    EXPECT_EQ(w.HolidayAsks().back(), "http://127.0.0.1:8080/api/holiday.php?d=20260502");
    EXPECT_TRUE(w.controller->IsHoliday());
  }
}

TEST(AntiAddictedController, TheHolidayReplyDecoder) {
  EXPECT_EQ(ReadHolidayReply(true, 200, R"({"code":"0"})"), std::optional<bool>(false));
  EXPECT_EQ(ReadHolidayReply(true, 204, R"("1")"), std::optional<bool>(true));
  EXPECT_EQ(ReadHolidayReply(true, 200, "0"), std::optional<bool>(true)) << "a bare 0 is not the working-day code";
  EXPECT_EQ(ReadHolidayReply(true, 301, R"("1")"), std::nullopt);
  EXPECT_EQ(ReadHolidayReply(true, 404, R"("1")"), std::nullopt);
  EXPECT_EQ(ReadHolidayReply(false, 200, R"("1")"), std::nullopt);
  EXPECT_EQ(ReadHolidayReply(true, 200, ""), std::nullopt);
  EXPECT_EQ(ReadHolidayReply(true, 200, std::string_view("\"1\"\0", 4)), std::nullopt);
  EXPECT_EQ(ReadHolidayReply(true, 200, "\xff\xfe\"1\""), std::nullopt);
}

TEST(AntiAddictedController, TheFormStoresIdentityDataOnlyInTheProtectedStore) {
  ControllerWorld w;
  AntiAddictedController& c = *w.controller;
  auto& form = eng::CreateObject("Form");
  auto& name = eng::CreateObject("Name").AddComponent<eng::ui::InputField>();
  auto& id = eng::CreateObject("Id").AddComponent<eng::ui::InputField>();
  auto& tip = eng::CreateObject("Tip").AddComponent<eng::ui::Text>();
  c.AntiUI = &form;
  c.nameInput = &name;
  c.IDCardInput = &id;
  c.tipTxt = &tip;
  EXPECT_EQ(c.PlayerAge(), -1) << "no birth date stored";
  c.OpenVerificationUI(nullptr);
  EXPECT_TRUE(form.activeSelf());

  name.SetText("张3");
  id.SetText("11010519491231002x");
  c.ClickQD_btn();
  EXPECT_EQ(tip.text(), AntiAddictedController::kVerifyFailedText);
  EXPECT_TRUE(form.activeSelf());
  EXPECT_TRUE(w.host.log().Contains("名字里包含非汉字 ：2"));

  name.SetText("张三");
  id.SetText("10010519491231002x");  // region 10
  c.ClickQD_btn();
  EXPECT_TRUE(c.PlayerIDCard().empty());

  id.SetText("11010519491231002x");
  c.ClickQD_btn();
  EXPECT_FALSE(form.activeSelf());
  EXPECT_EQ(c.PlayerIDCard(), "11010519491231002x");
  EXPECT_EQ(c.PlayerName(), "张三");
  EXPECT_FALSE(plat::prefs::KeyValueStore::Default().HasKey(AntiAddictedController::PLAYER_IDCARD));
  EXPECT_FALSE(plat::prefs::KeyValueStore::Default().HasKey(AntiAddictedController::PLAYER_NAME));
  EXPECT_EQ(plat::prefs::KeyValueStore::Default().GetString(AntiAddictedController::PLAYER_BIRTH), "1949-12-31");
  EXPECT_EQ(c.PlayerAge(), 76);
  EXPECT_FALSE(w.host.log().Contains("11010519491231002x"));
  EXPECT_FALSE(w.host.log().Contains("张三"));

  // Fifteen digits keep "YY-MM-DD" and read as the 1900s: born 1975, an adult.
  c.SaveInfo("110105750301123", "张三");
  EXPECT_EQ(plat::prefs::KeyValueStore::Default().GetString(AntiAddictedController::PLAYER_BIRTH), "75-03-01");
  EXPECT_EQ(c.PlayerAge(), 51);
  // The day before the 18th birthday.
  c.SaveInfo("110105200805020017", "张三");
  EXPECT_EQ(c.PlayerAge(), 17);
  w.At(2026, 5, 2, 10);
  EXPECT_EQ(c.PlayerAge(), 18);
}

TEST(AntiAddictedController, TheLastOneMadeIsTheInstance) {
  ControllerWorld w;
  auto* second = &eng::CreateObject("Second").AddComponent<AntiAddictedController>();
  EXPECT_EQ(AntiAddictedController::Instance(), second);
}

}  // namespace
}  // namespace anti_addicted_test
