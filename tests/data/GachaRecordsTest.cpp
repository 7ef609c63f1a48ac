/*
 * Checks the rows behind card packs, their payment options, bonuses and roulettes: key mapping,
 * map header size, opening windows and the multi-line text dumps. Lines and ExpectTextLines serve
 * the dump tests, one splitting the text and the other checking its columns. The exact expected
 * strings pin the values as well, and later steps change single fields to reach null, empty and
 * brace-filled texts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "data/MasterTableCheck.h"
#include "data/RecordFixture.h"
#include "data/master/GachaRecords.h"

namespace Vantor::Tests {
namespace {

using namespace MasterData;

// The line feed is dropped from each entry, and a final one adds no empty entry: "a\nb\n" gives
// "a" and "b", and an empty text gives no lines. Whether the last line feed is present therefore
// has to be checked on the raw text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Every line is a label padded to 19 characters, then "[value]", then a line feed.
void ExpectTextLines(const std::string& text, const std::vector<std::string>& labels) {
  // A failed ASSERT returns from this helper only, and the calling test goes on. It is needed here
  // because back() on an empty string is undefined.
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  const std::vector<std::string> lines = Lines(text);
  // Equal counts are required before the loop, which uses one index for both vectors. A value
  // holding a line feed would add a line and fail here.
  ASSERT_EQ(lines.size(), labels.size()) << text;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // 19 characters of padded label plus the two brackets make 21, the length of a line with an
    // empty value. It also keeps the access to line[19] in range.
    ASSERT_GE(line.size(), 21u) << line;
    EXPECT_EQ(line.substr(0, labels[i].size() + 1), labels[i] + ":") << "line " << i;
    // The search starts just after the colon. For "id" that is position 3, so sixteen spaces must
    // follow; for "stock_over_rarity", 17 characters long, a single space is left before the
    // bracket at 19.
    EXPECT_EQ(line.find_first_not_of(' ', labels[i].size() + 1), 19u) << "line " << i << ": " << line;
    EXPECT_EQ(line[19], '[') << line;
    EXPECT_EQ(line.back(), ']') << line;
  }
}

TEST(GachaRecordsTest, SampleRows) {
  RecordRowCheck<MGacha> g("MGacha");
  // This record has 20 keys, which matters for the header size tested further down.
  g.Field("i", &MGacha::id).Field("n", &MGacha::name).Field("ne", &MGacha::name_en).Field("s", &MGacha::sort);
  g.Field("d", &MGacha::invalid_display).Field("pi", &MGacha::pickup_group_id);
  g.Field("ns", &MGacha::normal_sleeve_id).Field("rs", &MGacha::rare_sleeve_id);
  g.Field("ls", &MGacha::legend_sleeve_id).Field("p", &MGacha::pack_num).Field("sc", &MGacha::stock_count);
  g.Field("st", &MGacha::stock_over_rarity).Field("fi", &MGacha::fix_rarity).Field("lt", &MGacha::limit_type);
  // Packs keep their window under "sa" and "ea". Bonuses and roulettes use "s" and "e" instead,
  // while "s" is the sort order in MGacha, MGachaConsumption and MRouletteItem.
  g.Field("la", &MGacha::limit_amount).Field("sa", &MGacha::start_at).Field("ea", &MGacha::end_at);
  g.Field("a", &MGacha::gacha_asset_path).Field("c", &MGacha::is_collabo).Field("pa", &MGacha::pack_asset_id);
  g.ExpectComplete();

  using P = MGachaPickup;
  RecordRowCheck<P> p("MGachaPickup");
  p.Field("i", &P::id).Field("p", &P::pickup_group_id).Field("c", &P::m_card_id).Field("d", &P::description);
  p.Field("de", &P::description_en);
  p.ExpectComplete();

  using C = MGachaConsumption;
  RecordRowCheck<C> c("MGachaConsumption");
  // "m" is the parent's id: the pack here and in bonuses and roulettes, but the roulette in
  // MRouletteItem.
  c.Field("i", &C::id).Field("m", &C::m_gacha_id).Field("d", &C::description).Field("de", &C::description_en);
  c.Field("s", &C::sort).Field("cs", &C::consumption_sort).Field("ci", &C::consumption_id);
  c.Field("cn", &C::consumption_num).Field("fp", &C::is_fix_pack).Field("fs", &C::fix_pack_spin_num);
  c.Field("lt", &C::limit_type).Field("la", &C::limit_amount).Field("a", &C::asset_path);
  c.ExpectComplete();

  using R = MGachaReward;
  RecordRowCheck<R> r("MGachaReward");
  r.Field("i", &R::id).Field("m", &R::gacha_id).Field("n", &R::name).Field("t", &R::target_consumption_id);
  r.Field("rt", &R::reward_type).Field("ri", &R::reward_id).Field("rn", &R::reward_num);
  r.Field("s", &R::start_at).Field("e", &R::end_at);
  r.ExpectComplete();

  RecordRowCheck<MRoulette> ro("MRoulette");
  ro.Field("i", &MRoulette::id).Field("m", &MRoulette::gacha_id).Field("n", &MRoulette::name);
  ro.Field("s", &MRoulette::start_at).Field("e", &MRoulette::end_at).Field("a", &MRoulette::asset_path);
  ro.Field("ci", &MRoulette::consumption_id).Field("cn", &MRoulette::consumption_num);
  ro.ExpectComplete();

  using I = MRouletteItem;
  RecordRowCheck<I> item("MRouletteItem");
  item.Field("i", &I::id).Field("m", &I::roulette_id).Field("n", &I::name).Field("a", &I::asset_id);
  item.Field("rt", &I::reward_type).Field("ri", &I::reward_id).Field("rn", &I::reward_num);
  item.Field("g", &I::grade).Field("r", &I::rate).Field("s", &I::sort);
  item.ExpectComplete();
}

TEST(GachaRecordsTest, EncodedMapSizes) {
  // 20 entries need a map 16 header; 13 still fit a fix map.
  const std::vector<uint8_t> gacha = Serializer::Serialize(MGacha{});
  // The map 16 header takes three bytes, all of which are read below.
  ASSERT_GE(gacha.size(), 3u);
  // A fix map stores its count in four bits and ends at 15 entries. Beyond that, 0xde is followed
  // by the count as two bytes, high byte first, so 20 is written as 00 14.
  EXPECT_EQ(gacha[0], 0xde);
  EXPECT_EQ((gacha[1] << 8) | gacha[2], 20);
  const std::vector<uint8_t> option = Serializer::Serialize(MGachaConsumption{});
  ASSERT_FALSE(option.empty());
  // The count sits in the low half of the byte: 0x80 | 13 is 0x8d. Adding fields up to 15 changes
  // only this byte, but a sixteenth would change the header form.
  EXPECT_EQ(option[0], 0x80 | 13);
}

TEST(GachaRecordsTest, TablesReadAsArrays) {
  ExpectTableReads<MGacha>("MGacha");
  ExpectTableReads<MGachaPickup>("MGachaPickup");
  ExpectTableReads<MGachaConsumption>("MGachaConsumption");
  ExpectTableReads<MGachaReward>("MGachaReward");
  ExpectTableReads<MRoulette>("MRoulette");
  ExpectTableReads<MRouletteItem>("MRouletteItem");
}

TEST(GachaRecordsTest, IsOpened) {
  ExpectIsOpenedTable<MGachaReward>("MGachaReward");
  ExpectIsOpenedTable<MRoulette>("MRoulette");
}

TEST(GachaRecordsTest, BonusAndRouletteWindowsComeFromShortKeys) {
  ExpectWindowFromShortKeys<MGachaReward>("MGachaReward");
  ExpectWindowFromShortKeys<MRoulette>("MRoulette");

  // The store keys leave both ends 0, which reads as always open.
  for (const char* name : {"MGachaReward", "MRoulette"}) {
    Json row = LoadRecordRow(name);
    // The window values move to the keys that packs use. These records do not know those keys, so
    // the values are skipped and no window is read.
    row["sa"] = row["s"];
    row["ea"] = row["e"];
    row.erase("s");
    row.erase("e");
    // The record type is a template argument and cannot be picked by a runtime name, hence the
    // branch.
    if (std::string(name) == "MGachaReward") {
      // The latest possible time shows that no end is in force; an end of 0 taken literally would
      // make the row closed.
      EXPECT_TRUE(ReadRow<MGachaReward>(row).IsOpened(INT64_MAX)) << name;
    } else {
      EXPECT_TRUE(ReadRow<MRoulette>(row).IsOpened(INT64_MAX)) << name;
    }
  }
}

TEST(GachaRecordsTest, GachaTextForm) {
  const MGacha gacha = ReadRow<MGacha>(LoadRecordRow("MGacha"));
  // The dump shows 13 of the 20 fields; the English name, the display flag, both times, the
  // collaboration flag and the asset fields are left out.
  EXPECT_EQ(gacha.ToString(),
            "id:                [1301]\n"
            "name:              [第1弾パック]\n"
            "sort:              [1302]\n"
            "pickup_group_id:   [1303]\n"
            "normal_sleeve_id:  [1304]\n"
            "rare_sleeve_id:    [1305]\n"
            "legend_sleeve_id:  [1306]\n"
            "pack_num:          [5]\n"
            "stock_count:       [100]\n"
            "stock_over_rarity: [4]\n"
            "fix_rarity:        [3]\n"
            "limit_type:        [1]\n"
            "limit_amount:      [1307]\n");
  ExpectTextLines(gacha.ToString(), {"id", "name", "sort", "pickup_group_id", "normal_sleeve_id", "rare_sleeve_id",
                                     "legend_sleeve_id", "pack_num", "stock_count", "stock_over_rarity",
                                     "fix_rarity", "limit_type", "limit_amount"});

  // Working on a copy keeps the other fields as they are, so name stays on the second line.
  MGacha unnamed = gacha;
  unnamed.name.reset();
  const std::vector<std::string> lines = Lines(unnamed.ToString());
  ASSERT_GE(lines.size(), 2u);
  // Null and empty names print the same, so the dump cannot tell them apart.
  EXPECT_EQ(lines[1], "name:              []");
  unnamed.name = "";
  EXPECT_EQ(Lines(unnamed.ToString())[1], "name:              []");
  unnamed.name = "{0} [x]";  // a value is never read as a format
  // Brackets inside a value are not escaped; the line simply ends in two of them.
  EXPECT_EQ(Lines(unnamed.ToString())[1], "name:              [{0} [x]]");
}

TEST(GachaRecordsTest, ConsumptionTextForm) {
  MGachaConsumption option = ReadRow<MGachaConsumption>(LoadRecordRow("MGachaConsumption"));
  // Here consumption_sort comes before sort, and the flag prints as True or False with a capital
  // letter. Of the 13 fields, only description_en is missing.
  EXPECT_EQ(option.ToString(),
            "id:                [1321]\n"
            "m_gacha_id:        [1301]\n"
            "description:       [10連ガチャ]\n"
            "consumption_sort:  [1323]\n"
            "sort:              [1322]\n"
            "consumption_id:    [1001]\n"
            "consumption_num:   [1324]\n"
            "is_fix_pack:       [True]\n"
            "fix_pack_spin_num: [10]\n"
            "limit_type:        [3]\n"
            "limit_amount:      [1325]\n"
            "asset_path:        [UIGachaButton10]\n");
  ExpectTextLines(option.ToString(),
                  {"id", "m_gacha_id", "description", "consumption_sort", "sort", "consumption_id",
                   "consumption_num", "is_fix_pack", "fix_pack_spin_num", "limit_type", "limit_amount",
                   "asset_path"});

  option.is_fix_pack = false;
  option.description.reset();
  option.asset_path.reset();
  const std::vector<std::string> lines = Lines(option.ToString());
  // Null texts still take up a line, which keeps the count at 12 and the fixed indices below
  // valid.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[2], "description:       []");
  EXPECT_EQ(lines[7], "is_fix_pack:       [False]");
  EXPECT_EQ(lines[11], "asset_path:        []");
}

}  // namespace
}  // namespace Vantor::Tests
