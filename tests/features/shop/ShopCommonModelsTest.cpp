/*
 * Checks how many purchases a shop limit still allows, how the time left is written and what the
 * item toasts say. The limit rule is first called directly with a record, a kind, a limit and a
 * time. Then the overloads for the three product types are tested, which find their record in the
 * current player data and so need LimitWorld to put rows and a clock in place. Clock and player
 * data are static state, which is why the tests that fix the clock reset it at their end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/home/HomeWorld.h"
#include "features/home/ItemToastModel.h"
#include "features/shop/LimitTimer.h"
#include "features/shop/ShopUtility.h"
#include "platform/engine/core/World.h"

namespace {

using MasterData::LimitType;
using PlayerData::TLimitedItem;
using Vantor::ShopUtility;
using Vantor::TimeData;

// Builds a timestamp from calendar parts as TimeData reads them, so the midnights in the cases
// below are those the limit rule itself uses.
int64_t At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return TimeData::CreateTimeData(y, mo, d, h, mi, s).Timestamp;
}

// Bought(0, 0) stands for a product never bought. The time is narrowed to 32 bits, which holds
// dates up to January 2038.
TLimitedItem Bought(int32_t amount, int64_t at) {
  TLimitedItem row;
  row.amount = amount;
  row.last_bought_at_unix = static_cast<int32_t>(at);
  return row;
}

TEST(ShopUtilityLimit, TheRuleByKindOnTheServerCalendar) {
  // 2024-03-11 is a Monday in the server zone (UTC+8).
  struct Case {
    const char* what;
    LimitType type;
    int32_t limit;
    TLimitedItem record;
    int64_t now;
    int32_t left;
  };
  // Midnight at the start of the day, so one second less already falls into the day, and the week,
  // before.
  const int64_t monday = At(2024, 3, 11);
  // AMOUNT subtracts and stops at zero: 5 - 2 = 3, while 1 - 4 gives 0. The calendar kinds count
  // the recorded amount only if the purchase lies in the current period, not within a span of
  // hours: the weekly purchase one minute before Monday no longer counts and all 2 are back, while
  // Monday to the next Sunday night is still one week, 2 - 1 = 1. The monthly rule compares the
  // year too, so March 2023 does not count in March 2024.
  const std::vector<Case> cases = {
      {"NONE", LimitType::NONE, 5, Bought(0, 0), monday, 0},
      {"AMOUNT", LimitType::AMOUNT, 5, Bought(2, monday), monday, 3},
      {"AMOUNT bought over the limit", LimitType::AMOUNT, 1, Bought(4, monday), monday, 0},
      {"DAILY, bought up to the limit today", LimitType::DAILY, 3, Bought(3, At(2024, 3, 11, 0, 0, 1)),
       At(2024, 3, 11, 23, 59, 59), 0},
      {"DAILY, bought up to the limit yesterday", LimitType::DAILY, 3, Bought(3, At(2024, 3, 10, 23, 59, 59)),
       monday, 3},
      {"DAILY, never bought", LimitType::DAILY, 3, Bought(0, 0), monday, 3},
      {"WEEKLY, bought Sunday 23:59, now Monday 00:00", LimitType::WEEKLY, 2, Bought(2, At(2024, 3, 10, 23, 59)),
       monday, 2},
      {"WEEKLY, bought Monday, now Sunday night", LimitType::WEEKLY, 2, Bought(1, monday),
       At(2024, 3, 17, 23, 59, 59), 1},
      {"MONTHLY, same month", LimitType::MONTHLY, 4, Bought(1, At(2024, 3, 1)), At(2024, 3, 31, 23), 3},
      {"MONTHLY, next month", LimitType::MONTHLY, 4, Bought(4, At(2024, 3, 31, 23)), At(2024, 4, 1), 4},
      {"MONTHLY, same month a year on", LimitType::MONTHLY, 4, Bought(4, At(2023, 3, 5)), At(2024, 3, 5), 4},
      {"an unknown kind", static_cast<LimitType>(9), 4, Bought(0, 0), monday, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShopUtility::GetLimitAmount(&c.record, c.type, c.limit, c.now, 0), c.left) << c.what;
  // A missing record gives 0 rather than the full 5; a product never bought needs a row with
  // amount 0 to show its whole limit.
  EXPECT_EQ(ShopUtility::GetLimitAmount(nullptr, LimitType::AMOUNT, 5, monday, 0), 0) << "no record";
}

// For this kind the limit is a number of days, not of purchases. The days are 24-hour spans from
// the moment of creation, not calendar days: an account made on 11 March at 15:30 with a limit of
// 7 can buy until 15:29:59 on 18 March.
TEST(ShopUtilityLimit, StartNDaysAllowsOnePurchaseInTheFirstWholeDaysOfTheAccount) {
  const int64_t created = At(2024, 3, 11, 15, 30);
  const TLimitedItem none = Bought(0, 0);
  const TLimitedItem once = Bought(1, created + 60);
  struct Case {
    const char* what;
    const TLimitedItem* record;
    int64_t now;
    int64_t createdAt;
    int32_t left;
  };
  // A clock behind the creation gives a negative age, which still counts as inside the window. A
  // creation time of 0 means unknown and allows nothing, even with no purchase made.
  const std::vector<Case> cases = {
      {"at creation", &none, created, created, 1},
      {"the last second of day 7", &none, created + 7 * 86400 - 1, created, 1},
      {"day 8", &none, created + 7 * 86400, created, 0},
      {"bought once inside the window", &once, created + 86400, created, 0},
      {"a clock behind the creation", &none, created - 100, created, 1},
      {"creation unknown", &none, created, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShopUtility::GetLimitAmount(c.record, LimitType::START_NDAYS, 7, c.now, c.createdAt), c.left) << c.what;
}

// The three product records over the player's rows and the server clock.
struct LimitWorld : home_test::HomeWorld {
  LimitWorld() { TimeData::SetTimestamp(At(2024, 3, 13, 12)); }
  ~LimitWorld() { TimeData::ResetClock(); }
  void Rows(std::vector<TLimitedItem> rows) {
    auto players = std::make_shared<PlayerData::PlayerDataSet>();
    // The list is optional, so it has to be given a value before rows can be pushed through it;
    // with no rows it is then present but empty.
    players->t_limited_item_list.emplace();
    for (TLimitedItem& row : rows) players->t_limited_item_list->push_back(std::make_shared<TLimitedItem>(row));
    Vantor::PlayerDataManager::SetPlayerDataSet(players);
  }
};

// The amounts differ so that reading another product's row would change the result. Stock type 1
// serves purchases (3 - 1 = 2), type 2 gachas (10 - 4 = 6) and type 3 payment options (30 - 12 =
// 18).
TEST(ShopUtilityLimit, ProductRecordsReadTheirOwnStockRows) {
  LimitWorld w;
  // Same id 7 under the three stock types, each with its own amount.
  w.Rows({{.id = 1, .stock_type = 1, .stock_id = 7, .amount = 1},
          {.id = 2, .stock_type = 2, .stock_id = 7, .amount = 4},
          {.id = 3, .stock_type = 3, .stock_id = 7, .amount = 12}});
  auto purchase = std::make_shared<MasterData::MPurchase>();
  // A purchase is matched to its stock row by crystal_id, while the gacha and the option below are
  // matched by their own id.
  purchase->crystal_id = 7;
  purchase->limit_type = static_cast<int32_t>(LimitType::AMOUNT);
  purchase->limit_amount = 3;
  auto gacha = std::make_shared<MasterData::MGacha>();
  gacha->id = 7;
  gacha->limit_type = static_cast<int32_t>(LimitType::AMOUNT);
  gacha->limit_amount = 10;
  auto option = std::make_shared<MasterData::MGachaConsumption>();
  option->id = 7;
  option->limit_type = static_cast<int32_t>(LimitType::AMOUNT);
  option->limit_amount = 30;
  EXPECT_EQ(ShopUtility::GetLimitAmount(purchase), 2);
  EXPECT_EQ(ShopUtility::GetLimitAmount(gacha), 6);
  EXPECT_EQ(ShopUtility::GetLimitAmount(option), 18);

  // A fixed pack counts draws: (30 - 12) / 10.
  option->is_fix_pack = true;
  option->fix_pack_spin_num = 10;
  EXPECT_EQ(ShopUtility::GetLimitAmount(option), 1);
  // Zero draws per pack would divide by zero; the answer is 0 instead.
  option->fix_pack_spin_num = 0;
  EXPECT_EQ(ShopUtility::GetLimitAmount(option), 0);
  option->fix_pack_spin_num = 10;
  option->limit_amount = 5;  // already over: never negative
  EXPECT_EQ(ShopUtility::GetLimitAmount(option), 0);

  // NONE: one crystal product, ten of a gacha or an option, whatever was bought.
  purchase->limit_type = gacha->limit_type = option->limit_type = static_cast<int32_t>(LimitType::NONE);
  // The product overloads answer NONE themselves; the rule called with a record gives 0 for that
  // kind. The option is still a pack of 10 draws with a limit of 5 here, so its 10 shows that NONE
  // is decided before the pack division.
  EXPECT_EQ(ShopUtility::GetLimitAmount(purchase), 1);
  EXPECT_EQ(ShopUtility::GetLimitAmount(gacha), 10);
  EXPECT_EQ(ShopUtility::GetLimitAmount(option), 10);

  // The null pointers carry their type because a bare nullptr could not choose between the
  // overloads.
  EXPECT_EQ(ShopUtility::GetLimitAmount(std::shared_ptr<MasterData::MPurchase>()), 0);
  EXPECT_EQ(ShopUtility::GetLimitAmount(std::shared_ptr<MasterData::MGacha>()), 0);
  EXPECT_EQ(ShopUtility::GetLimitAmount(std::shared_ptr<MasterData::MGachaConsumption>()), 0);
}

TEST(ShopUtilityLimit, WithoutPlayerDataNothingCanBeBought) {
  LimitWorld w;
  Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
  auto gacha = std::make_shared<MasterData::MGacha>();
  gacha->limit_type = static_cast<int32_t>(LimitType::AMOUNT);
  gacha->limit_amount = 10;
  // A limit of 10 still gives 0, since there is no record to count against.
  EXPECT_EQ(ShopUtility::GetLimitAmount(gacha), 0);
}

TEST(LimitTimer, WritesDaysHoursAndMinutesOrTheEndText) {
  const std::string format = "{0}日{1}時間{2}分";
  const int64_t now = 1700000000;
  // Hours and minutes are padded to two digits, days are not, and the 59 spare seconds are dropped
  // rather than rounded up.
  EXPECT_EQ(Vantor::LimitTimer::TextAt(format, "終了", now + 86400 + 3 * 3600 + 5 * 60 + 59, now), "1日03時間05分");
  EXPECT_EQ(Vantor::LimitTimer::TextAt(format, "終了", now + 40 * 86400, now), "40日00時間00分");
  // The end second itself still counts as running; the end text starts one second later.
  EXPECT_EQ(Vantor::LimitTimer::TextAt(format, "終了", now, now), "0日00時間00分");
  EXPECT_EQ(Vantor::LimitTimer::TextAt(format, "終了", now - 1, now), "終了");
}

TEST(LimitTimer, HiddenWithoutAnEndAndStillAfterItsEnd) {
  eng::testing::Host host;
  TimeData::SetTimestamp(1700000000);
  auto& object = eng::CreateObject("Timer");
  auto& label = object.AddComponent<eng::ui::Text>();
  auto& timer = object.AddComponent<Vantor::LimitTimer>();
  // No prefab builds this object, so the label is wired by hand before Setup() writes to it.
  timer.m_Text = &label;
  timer.Setup("{0}/{1}/{2}", "end", 0);
  EXPECT_FALSE(object.activeSelf());

  // 61 seconds left show as one minute. Three seconds later 58 are left, which show as zero
  // minutes.
  timer.Setup("{0}/{1}/{2}", "end", 1700000000 + 61);
  EXPECT_TRUE(object.activeSelf());
  EXPECT_EQ(label.text(), "0/00/01");
  host.Seconds(3);
  EXPECT_EQ(label.text(), "0/00/00");
  // Past the end the text stays as it was: the end text comes only with a new set-up.
  host.Seconds(62);
  EXPECT_EQ(label.text(), "0/00/00");
  timer.Setup("{0}/{1}/{2}", "end", 1700000000 - 5);
  EXPECT_EQ(label.text(), "end");
  // There is no fixture to do this here. The checks above do not end the test when they fail, so
  // this line is still reached.
  TimeData::ResetClock();
}

TEST(ItemToastModel, BothBuildersNameTheItem) {
  home_test::HomeWorld w;
  // The main text takes the name and the count and is shared by both builders. The sub text
  // differs: supply inserts the item's name, bonus uses a fixed text.
  w.texts->texts = {{"Common_ItemToast_MainText", "{0}x{1}"},
                    {"Common_ItemToast_SupplyText", "{0} supply"},
                    {"Common_ItemToast_SubText", "bonus"}};
  auto item = std::make_shared<MasterData::MItem>();
  item->id = 3001;
  item->name = "素材";
  auto supply = Vantor::ItemToastModel::BuildForSupplyGacha(item, 5);
  EXPECT_EQ(supply->item, item);
  EXPECT_EQ(supply->mainText, "素材x5");
  EXPECT_EQ(supply->subText, "素材 supply");
  auto bonus = Vantor::ItemToastModel::BuildForGachaBonus(item, 2);
  EXPECT_EQ(bonus->mainText, "素材x2");
  EXPECT_EQ(bonus->subText, "bonus");
}

}  // namespace
