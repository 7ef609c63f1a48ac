/*
 * Reads sample rows of six record types into their structs and writes two of those types back to
 * bytes. The first test ties the short row keys to struct members, the second reads whole tables,
 * and the third puts large times into a sample row and compares both the decoded member and the
 * re-encoded bytes. Rows are found by a name string beside the template argument, so the two have
 * to be changed together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/MasterTableCheck.h"
#include "data/RecordFixture.h"
#include "data/master/WecRecords.h"

namespace Vantor::Tests {
namespace {

using namespace MasterData;

TEST(WecRecordsTest, SampleRows) {
  RecordRowCheck<MWec> w("MWec");
  w.Field("i", &MWec::id).Field("n", &MWec::name).Field("r", &MWec::m_wec_rule_id).Field("b", &MWec::battle_num);
  w.Field("ci", &MWec::consumption_id).Field("cn", &MWec::consumption_num).Field("sa", &MWec::start_at);
  w.Field("ea", &MWec::end_at).Field("ssa", &MWec::show_start_at).Field("sea", &MWec::show_end_at);
  w.ExpectComplete();

  using R = MWecReward;
  RecordRowCheck<R> r("MWecReward");
  r.Field("i", &R::id).Field("m", &R::m_wec_id).Field("w", &R::win_count).Field("rt", &R::m_reward_type);
  r.Field("ri", &R::m_reward_id).Field("rn", &R::m_reward_num);
  r.ExpectComplete();
  // The getter is checked on the record the row check has read, so this depends on the reward type
  // stored in the sample row.
  EXPECT_EQ(r.record().GetRewardType(), RewardType::ITEM_SET);

  RecordRowCheck<MWecRule> rule("MWecRule");
  rule.Field("i", &MWecRule::id).Field("d", &MWecRule::description);
  rule.ExpectComplete();

  using B = MWecBannedCard;
  RecordRowCheck<B> b("MWecBannedCard");
  b.Field("i", &B::id).Field("w", &B::m_wec_id).Field("c", &B::m_card_id);
  b.ExpectComplete();

  using C = MFirstMatchCampaign;
  RecordRowCheck<C> c("MFirstMatchCampaign");
  c.Field("i", &C::id).Field("n", &C::name).Field("sa", &C::start_at).Field("ea", &C::end_at);
  c.ExpectComplete();

  using F = MFirstMatchCampaignReward;
  RecordRowCheck<F> f("MFirstMatchCampaignReward");
  f.Field("i", &F::id).Field("mfc", &F::m_fist_match_campaign_id).Field("n", &F::num);
  f.Field("rt", &F::reward_type).Field("ri", &F::reward_id).Field("rn", &F::reward_num);
  f.Field("m", &F::m_message_id);
  f.ExpectComplete();
  EXPECT_EQ(f.record().GetRewardType(), RewardType::ICON);
}

TEST(WecRecordsTest, TablesReadAsArrays) {
  ExpectTableReads<MWec>("MWec");
  ExpectTableReads<MWecReward>("MWecReward");
  ExpectTableReads<MWecRule>("MWecRule");
  ExpectTableReads<MWecBannedCard>("MWecBannedCard");
  ExpectTableReads<MFirstMatchCampaign>("MFirstMatchCampaign");
  ExpectTableReads<MFirstMatchCampaignReward>("MFirstMatchCampaignReward");
}

// Times beyond the 32-bit range read unchanged and are written back in nlohmann's form.
TEST(WecRecordsTest, TimesAre64Bit) {
  // The casts come before the additions so that the sums are 64-bit: UINT32_MAX + 1 gives
  // 4294967296 here, where unsigned 32-bit arithmetic would wrap to 0.
  const std::vector<int64_t> values = {INT64_MAX, INT64_MIN, int64_t{1} << 40, -(int64_t{1} << 33),
                                       int64_t{INT32_MAX} + 1, int64_t{UINT32_MAX} + 1};
  for (int64_t v : values) {
    for (const std::string key : {"sa", "ea", "ssa", "sea"}) {
      // The row is loaded afresh for each key, so a single time differs from the sample.
      Json row = LoadRecordRow("MWec");
      row[key] = v;
      const MWec wec = ReadRow<MWec>(row);
      // The last branch takes whatever key is left, so a key added to the list above needs a
      // branch of its own.
      const int64_t got = key == "sa"    ? wec.start_at
                          : key == "ea"  ? wec.end_at
                          : key == "ssa" ? wec.show_start_at
                                         : wec.show_end_at;
      EXPECT_EQ(got, v) << "MWec " << key;
      // Comparing the whole packed row also catches a changed key order or integer width, which
      // comparing the member alone would miss.
      EXPECT_EQ(HexBytes(Serializer::Serialize(wec)), HexBytes(PackRow(row))) << "MWec " << key << " " << v;
    }
    for (const std::string key : {"sa", "ea"}) {
      Json row = LoadRecordRow("MFirstMatchCampaign");
      row[key] = v;
      const MFirstMatchCampaign campaign = ReadRow<MFirstMatchCampaign>(row);
      EXPECT_EQ(key == "sa" ? campaign.start_at : campaign.end_at, v) << "MFirstMatchCampaign " << key;
      EXPECT_EQ(HexBytes(Serializer::Serialize(campaign)), HexBytes(PackRow(row))) << key << " " << v;
    }
  }
}

}  // namespace
}  // namespace Vantor::Tests
