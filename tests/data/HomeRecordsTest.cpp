/*
 * Checks the rows shown around the home screen, namely closures, banners, notices, missions and
 * login bonuses, by mapping each short key to its member. Later tests cover what absent and
 * unknown keys do, and how stored numbers become enum values. The last one walks two enums by
 * number to prove that their ranges are unbroken.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "data/MasterTableCheck.h"
#include "data/RecordFixture.h"
#include "core/app/ActionLimitType.h"
#include "data/master/HomeRecords.h"
#include "data/master/LoginBonusRecords.h"
#include "data/master/MissionRecords.h"
#include "data/master/RewardType.h"

namespace Vantor::Tests {
namespace {

using namespace MasterData;

TEST(HomeRecordsTest, HomeRows) {
  using A = MActionLimit;
  RecordRowCheck<A> a("MActionLimit");
  // "t" is the numeric kind that GetUiType later turns into an ActionLimitType; "ut" and "tt" are
  // texts.
  a.Field("i", &A::id).Field("t", &A::ui_type).Field("ut", &A::ui_text).Field("tt", &A::toast_text);
  a.Field("sa", &A::start_at).Field("ea", &A::end_at);
  a.ExpectComplete();

  using B = MBannerItem;
  RecordRowCheck<B> b("MBannerItem");
  // A banner has two time ranges, "s" and "e" for start_at and end_at, "ss" and "se" for the show
  // times. In the other home rows with a window, "sa" and "ea" hold it; in notifications and promo
  // images, "s" is the sort order.
  b.Field("i", &B::id).Field("a", &B::asset_id).Field("s", &B::start_at).Field("e", &B::end_at);
  b.Field("ss", &B::show_start_at).Field("se", &B::show_end_at).Field("h", &B::hide_term);
  b.Field("b", &B::banner_action).Field("p", &B::param).Field("p2", &B::param2);
  b.ExpectComplete();

  using N = MNotification;
  RecordRowCheck<N> n("MNotification");
  n.Field("i", &N::id).Field("n", &N::news_text).Field("ne", &N::news_text_en).Field("sa", &N::start_at);
  n.Field("ea", &N::end_at).Field("s", &N::sort);
  n.ExpectComplete();

  using P = MPromoImage;
  RecordRowCheck<P> p("MPromoImage");
  p.Field("i", &P::id).Field("f", &P::image_file).Field("sa", &P::start_at).Field("ea", &P::end_at);
  p.Field("s", &P::sort);
  p.ExpectComplete();

  using R = MRelease;
  RecordRowCheck<R> r("MRelease");
  // A release has no start and end pair, just a maintenance date and a release time under keys of
  // their own.
  r.Field("i", &R::id).Field("n", &R::name).Field("md", &R::maintenance_date).Field("ra", &R::release_at);
  r.ExpectComplete();
}

TEST(HomeRecordsTest, MissionRows) {
  using M = MMission;
  RecordRowCheck<M> m("MMission");
  // The mission records share the reward keys "r1t", "r1i" and "r1n", and "se" is the sequence id
  // in all four. In a banner, the same "se" is the end of the show time.
  m.Field("i", &M::id).Field("d", &M::description).Field("de", &M::description_en).Field("s", &M::sort);
  m.Field("n", &M::num).Field("r1t", &M::reward1_type).Field("r1i", &M::reward1_id);
  m.Field("r1n", &M::reward1_num).Field("se", &M::sequence_id);
  m.ExpectComplete();

  using D = MDailyMission;
  RecordRowCheck<D> d("MDailyMission");
  d.Field("i", &D::id).Field("d", &D::description).Field("de", &D::description_en).Field("s", &D::sort);
  // "is" marks a newbie mission here but a rotating bonus in MLoginBonus.
  d.Field("n", &D::num).Field("is", &D::is_newbie).Field("r1t", &D::reward1_type);
  d.Field("r1i", &D::reward1_id).Field("r1n", &D::reward1_num).Field("se", &D::sequence_id);
  d.ExpectComplete();

  using E = MEventMission;
  RecordRowCheck<E> e("MEventMission");
  e.Field("i", &E::id).Field("d", &E::description).Field("de", &E::description_en).Field("s", &E::sort);
  e.Field("n", &E::num).Field("r1t", &E::reward1_type).Field("r1i", &E::reward1_id);
  // Only event missions carry times, and their keys "stu" and "eu" match no other record in these
  // checks.
  e.Field("r1n", &E::reward1_num).Field("stu", &E::start_at_unix).Field("eu", &E::end_at_unix);
  e.Field("se", &E::sequence_id);
  e.ExpectComplete();

  using B = MNewbieMission;
  RecordRowCheck<B> b("MNewbieMission");
  // "s" is the sheet number in this record, where the other missions keep their sort order; it has
  // no sort field.
  b.Field("i", &B::id).Field("s", &B::sheet_no).Field("p", &B::position).Field("d", &B::description);
  b.Field("de", &B::description_en).Field("n", &B::num).Field("r1t", &B::reward1_type);
  b.Field("r1i", &B::reward1_id).Field("r1n", &B::reward1_num).Field("se", &B::sequence_id);
  b.ExpectComplete();
}

TEST(HomeRecordsTest, LoginBonusRows) {
  using L = MLoginBonus;
  RecordRowCheck<L> l("MLoginBonus");
  l.Field("i", &L::id).Field("n", &L::name).Field("ne", &L::name_en).Field("u", &L::ui_type);
  l.Field("is", &L::is_rotation).Field("p", &L::prefab_path);
  l.ExpectComplete();

  using R = MLoginBonusReward;
  RecordRowCheck<R> r("MLoginBonusReward");
  // The day occupies "d", so the description moves to "de" and the English one to "dee". In the
  // missions, "de" is already the English text, so the two field lists cannot be swapped.
  r.Field("i", &R::id).Field("m", &R::m_login_bonus_id).Field("d", &R::day).Field("rt", &R::reward_type);
  r.Field("ri", &R::reward_id).Field("rn", &R::reward_num).Field("f", &R::featured);
  r.Field("de", &R::description).Field("dee", &R::description_en);
  r.ExpectComplete();
}

TEST(HomeRecordsTest, TablesReadAsArraysAndReleaseHasNone) {
  ExpectTableReads<MActionLimit>("MActionLimit");
  ExpectTableReads<MBannerItem>("MBannerItem");
  ExpectTableReads<MMission>("MMission");
  ExpectTableReads<MDailyMission>("MDailyMission");
  ExpectTableReads<MEventMission>("MEventMission");
  ExpectTableReads<MNewbieMission>("MNewbieMission");
  ExpectTableReads<MLoginBonus>("MLoginBonus");
  ExpectTableReads<MLoginBonusReward>("MLoginBonusReward");
  ExpectTableReads<MNotification>("MNotification");
  ExpectTableReads<MPromoImage>("MPromoImage");
  // Releases are checked as a single record with no table of their own, so they go through a
  // different helper.
  ExpectRecordWithoutTable<MRelease>("MRelease");
}

TEST(HomeRecordsTest, AbsentKeysLeaveZeroAndUnknownKeysAreSkipped) {
  // A banner row with only an id and an unknown key: every other field at 0 or null.
  const MBannerItem banner = ReadRow<MBannerItem>(Json{{"i", 7}, {"zz", "ignored"}});
  EXPECT_EQ(banner.id, 7);
  // Numbers fall back to 0, which a caller cannot tell from a 0 that was sent; texts stay null, so
  // their absence remains visible below.
  EXPECT_EQ(banner.start_at, 0);
  EXPECT_EQ(banner.show_end_at, 0);
  EXPECT_EQ(banner.banner_action, 0);
  EXPECT_FALSE(banner.param.has_value());
  EXPECT_FALSE(banner.param2.has_value());

  // A row without even its id is accepted, so a missing key is never a decoding error in this
  // record.
  const MDailyMission daily = ReadRow<MDailyMission>(Json{{"se", 3}});
  EXPECT_FALSE(daily.is_newbie);
  EXPECT_EQ(daily.sequence_id, 3);
}

TEST(HomeRecordsTest, TypedGettersOfTheSampleRows) {
  // The getters turn the stored integers into enum values; the raw numbers were already checked in
  // the row tests above.
  EXPECT_EQ(ReadRow<MActionLimit>(LoadRecordRow("MActionLimit")).GetUiType(), ActionLimitType::SHOP_PASSPORT);
  EXPECT_EQ(ReadRow<MBannerItem>(LoadRecordRow("MBannerItem")).GetBannerAction(),
            HomeBannerActionType::WebBrowser);
  EXPECT_EQ(ReadRow<MLoginBonusReward>(LoadRecordRow("MLoginBonusReward")).GetRewardType(), RewardType::SPECIAL);
}

// The closure kinds run 0 to 24 without a gap, and the reward kinds 1 to 8, each with its own name.
TEST(HomeRecordsTest, ActionLimitAndRewardKindsHaveNoGap) {
  // A set exposes duplicates: if two numbers shared a name, it would end up with fewer entries
  // than numbers tried.
  std::set<std::string> names;
  for (int32_t v = 0; v <= 24; ++v) {
    const std::string_view name = Korvet::EnumMemberName(static_cast<ActionLimitType>(v));
    // An empty name means the number has no enumerator, so a gap is reported with its value.
    EXPECT_FALSE(name.empty()) << v;
    names.insert(std::string(name));
  }
  EXPECT_EQ(names.size(), 25u);
  // The 25 names found above already fill the table, which leaves no room for an enumerator
  // outside 0 to 24.
  EXPECT_EQ(NameTable(ActionLimitType{}).size(), 25u);
  EXPECT_EQ(Korvet::EnumMemberName(ActionLimitType::WeekEnd_Challenge), "WeekEnd_Challenge");

  // The set is reused, and names left over from the closure kinds would spoil the count.
  names.clear();
  for (int32_t v = 1; v <= 8; ++v) names.insert(std::string(Korvet::EnumMemberName(static_cast<RewardType>(v))));
  // Numbers without a name all add the same empty string. Removing it makes a gap count: if 5 had
  // no name, the set would hold seven names plus "", and seven after this line.
  names.erase("");
  EXPECT_EQ(names.size(), 8u);
  EXPECT_EQ(static_cast<int32_t>(RewardType::ITEM_SET), 8);
}

}  // namespace
}  // namespace Vantor::Tests
