/*
 * Pins the wire form of the master set, a MessagePack map from table name to rows, in both
 * directions. Most tests edit the JSON fixture and go through DecodeSet without Setup, because
 * Setup fills absent tables and would hide whether a key was missing, nil or an empty array. Where
 * Json can't express the input, the bytes are built by hand. Tests that may reach Serializer
 * before DecodeSet touch kRecordSerializerReady first, as DecodeSet does itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/MasterDataSetFixture.h"
#include "core/korvet/SerializationError.h"
#include "net/msgpack/Writer.h"

namespace Vantor::Tests {
namespace {

using MasterData::MasterDataSet;
using SetPtr = std::shared_ptr<MasterDataSet>;

TEST(MasterDataSetFormatTest, FixtureDecodesWithNilAndUnknownTables) {
  const SetPtr set = DecodeSet(LoadMiniMaster());
  ASSERT_NE(set, nullptr);
  ASSERT_TRUE(set->m_card_list.has_value());
  ASSERT_EQ(set->m_card_list->size(), 2u);
  EXPECT_EQ(set->m_card_list->at(1)->name, "Warden");
  EXPECT_EQ(set->m_card_skill_list->at(0)->effect6, 9);
  EXPECT_EQ(set->m_gacha_list->at(0)->end_at, kEnd);
  // Carried as nil, and not carried at all: both absent until Setup.
  EXPECT_FALSE(set->m_notification_list.has_value());
  EXPECT_FALSE(set->m_stage_list.has_value());
}

TEST(MasterDataSetFormatTest, MissingCardKeyLeavesTheCardTableAbsent) {
  Json doc = LoadMiniMaster();
  doc.erase("m_card_list");
  doc["m_org_list"] = Json::array();
  const SetPtr set = DecodeSet(doc);
  // A default-constructed set starts with an empty card table, so an absent one here shows that
  // decoding does not leave that default behind when the key is missing.
  EXPECT_FALSE(set->m_card_list.has_value());
  ASSERT_TRUE(set->m_org_list.has_value());
  EXPECT_TRUE(set->m_org_list->empty());
}

TEST(MasterDataSetFormatTest, NilDocumentIsANullSet) {
  (void)kRecordSerializerReady;
  // 0xc0 is MessagePack's nil. A null pointer maps to it both ways, which keeps "no set" apart
  // from a set without tables.
  const std::vector<uint8_t> nil = {0xc0};
  EXPECT_EQ(Serializer::Deserialize<SetPtr>(nil), nullptr);
  EXPECT_EQ(Serializer::Serialize(SetPtr{}), nil);
}

TEST(MasterDataSetFormatTest, RepeatedTableKeyTakesTheLastValue) {
  (void)kRecordSerializerReady;
  auto org = std::make_shared<MasterData::MOrg>();
  org->id = 3;
  // Written by hand because a Json object holds one value per key. The header counts all three
  // entries, repeated name included. The values carry 0, 2 and 1 rows, so a reader that kept the
  // first one would end with 0.
  MessagePack::Writer w;
  w.WriteMapHeader(3);
  w.WriteString("m_org_list");
  w.WriteRaw(Serializer::Serialize(std::vector<std::shared_ptr<MasterData::MOrg>>{}));
  w.WriteString("M_ORG_LIST");  // keys compare exactly
  w.WriteRaw(Serializer::Serialize(std::vector<std::shared_ptr<MasterData::MOrg>>{org, org}));
  w.WriteString("m_org_list");
  w.WriteRaw(Serializer::Serialize(std::vector<std::shared_ptr<MasterData::MOrg>>{org}));
  const SetPtr set = Serializer::Deserialize<SetPtr>(w.Take());
  ASSERT_TRUE(set->m_org_list.has_value());
  ASSERT_EQ(set->m_org_list->size(), 1u);
  EXPECT_EQ(set->m_org_list->at(0)->id, 3);
}

TEST(MasterDataSetFormatTest, WriterEmitsEveryTableInOrderAndRoundTrips) {
  const SetPtr set = DecodeSet(LoadMiniMaster());
  const std::vector<uint8_t> bytes = Serializer::Serialize(set);

  const Json written = Json::from_msgpack(bytes);
  // Tables without a value are written too, as nil, so the count does not depend on what the
  // fixture carries.
  ASSERT_EQ(written.size(), 92u);
  std::vector<std::string> keys;
  for (const auto& [key, value] : written.items()) keys.push_back(key);
  // The positions mean something only because Json keeps keys in the order read; a sorted object
  // would put m_banner_item_list before m_card_list.
  EXPECT_EQ(keys.front(), "m_card_list");
  EXPECT_EQ(keys[54], "m_effect_list");
  EXPECT_EQ(keys[84], "m_event_stage_battle_list");
  EXPECT_EQ(keys.back(), "m_tutorial_message_list");
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 92u);
  EXPECT_TRUE(written["m_notification_list"].is_null());
  EXPECT_TRUE(written["m_stage_list"].is_null());
  EXPECT_EQ(written["m_card_list"].size(), 2u);

  const SetPtr back = Serializer::Deserialize<SetPtr>(bytes);
  EXPECT_FALSE(back->m_notification_list.has_value());
  ASSERT_TRUE(back->m_effect_list.has_value());
  EXPECT_EQ(back->m_effect_list->at(1)->value, 90);
  // Equal bytes compare the whole set at once, without naming each field.
  EXPECT_EQ(Serializer::Serialize(back), bytes);

  // A set that Setup made ready writes its empty tables as empty arrays.
  back->Setup();
  const Json ready = Json::from_msgpack(Serializer::Serialize(back));
  EXPECT_TRUE(ready["m_notification_list"].is_array());
  EXPECT_TRUE(ready["m_puzzle_list"].is_null());
}

TEST(MasterDataSetFormatTest, EveryProperPrefixFailsToDecode) {
  (void)kRecordSerializerReady;
  const std::vector<uint8_t> bytes = Json::to_msgpack(LoadMiniMaster());
  // The full document has to decode first, otherwise the loop could pass for a reason other than
  // the cut. The loop starts at 0, the empty input, and stops one byte short of the whole.
  ASSERT_NO_THROW((void)Serializer::Deserialize<SetPtr>(bytes));
  for (size_t n = 0; n < bytes.size(); ++n) {
    const std::span<const uint8_t> prefix(bytes.data(), n);
    EXPECT_THROW((void)Serializer::Deserialize<SetPtr>(prefix), MessagePack::SerializationError) << n;
  }
}

TEST(MasterDataSetFormatTest, WrongShapesAreErrors) {
  (void)kRecordSerializerReady;
  struct Case {
    const char* what;
    Json doc;
  };
  // Each document is well-formed MessagePack, so the error must come from the type or range check.
  // 4294967296 is 2^32: cut down to 32 bits it would silently become id 0.
  const std::vector<Case> cases = {
      {"document is an array", Json::array({1, 2})},
      {"table is a map", Json{{"m_card_list", {{"i", 1}}}}},
      {"row is a number", Json{{"m_card_list", Json::array({5})}}},
      {"id overflows 32 bits", Json{{"m_card_list", Json::array({{{"i", 4294967296LL}}})}}},
  };
  for (const Case& c : cases) {
    EXPECT_THROW((void)DecodeSet(c.doc), MessagePack::SerializationError) << c.what;
  }
}

}  // namespace
}  // namespace Vantor::Tests
