/*
 * Covers the player's rows for decks, cards, items and cosmetics: which short key fills which
 * member, what Id() returns, the exact bytes written, and how damaged input fails. Sample rows
 * pass from LoadRecordRow through ReadRow or PackRow, while the malformed inputs are built byte by
 * byte. Failures are compared by SerializationError kind, so an input rejected for the wrong
 * reason also fails the test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "data/player/DeckOrgData.h"
#include "data/PlayerRecordCheck.h"
#include "data/player/CollectionRecords.h"
#include "data/player/IdPlayeData.h"

namespace Vantor::Tests {
namespace {

using namespace PlayerData;
using Kind = MessagePack::SerializationError::Kind;

TEST(DeckRecordsTest, CollectionSampleRows) {
  // Each Field call ties a key of the encoded map to the member that must receive its value.
  RecordRowCheck<TItem>("TItem").Field("m", &TItem::m_item_id).Field("n", &TItem::num).ExpectComplete();
  // Since "s" is the sort order here, the sleeve travels under "l"; in TSleeve below, "s" is the
  // master sleeve id. Keys have meaning only within their own record.
  RecordRowCheck<TDeck>("TDeck")
      .Field("i", &TDeck::id)
      .Field("n", &TDeck::name)
      .Field("d", &TDeck::description)
      .Field("s", &TDeck::sort)
      .Field("o", &TDeck::org1)
      .Field("o2", &TDeck::org2)
      .Field("o3", &TDeck::org3)
      .Field("a", &TDeck::avatar_id)
      .Field("l", &TDeck::sleeve_id)
      .ExpectComplete();
  RecordRowCheck<TDeckCard>("TDeckCard")
      .Field("i", &TDeckCard::id)
      .Field("t", &TDeckCard::t_deck_id)
      .Field("m", &TDeckCard::m_card_id)
      .Field("n", &TDeckCard::num)
      .ExpectComplete();
  RecordRowCheck<TCard>("TCard").Field("i", &TCard::m_card_id).Field("n", &TCard::num).ExpectComplete();
  RecordRowCheck<TIcon>("TIcon").Field("i", &TIcon::id).Field("m", &TIcon::m_icon_id).ExpectComplete();
  RecordRowCheck<TTitle>("TTitle").Field("i", &TTitle::id).Field("m", &TTitle::m_title_id).ExpectComplete();
  RecordRowCheck<TAvatar>("TAvatar").Field("i", &TAvatar::id).Field("a", &TAvatar::m_avatar_id).ExpectComplete();
  RecordRowCheck<TSleeve>("TSleeve").Field("i", &TSleeve::id).Field("s", &TSleeve::m_sleeve_id).ExpectComplete();
  RecordRowCheck<TSpecial>("TSpecial").Field("i", &TSpecial::id).Field("m", &TSpecial::m_special_id).ExpectComplete();
}

// Which member Id() returns, and its width.
TEST(DeckRecordsTest, RowIds) {
  // Checked at compile time, so a changed id width stops the build. Cards, items and deck card
  // lines use 32 bits; decks and the cosmetic rows use 64.
  static_assert(std::is_same_v<IdOf<TCard>, int32_t> && std::is_same_v<IdOf<TItem>, int32_t> &&
                std::is_same_v<IdOf<TDeckCard>, int32_t> && std::is_same_v<IdOf<TDeck>, int64_t> &&
                std::is_same_v<IdOf<TIcon>, int64_t> && std::is_same_v<IdOf<TTitle>, int64_t> &&
                std::is_same_v<IdOf<TAvatar>, int64_t> && std::is_same_v<IdOf<TSleeve>, int64_t> &&
                std::is_same_v<IdOf<TSpecial>, int64_t>);
  const TCard card = ReadRow<TCard>(LoadRecordRow("TCard"));
  // TCard and TItem are keyed by the master id they refer to, unlike TDeckCard, whose Id() is its
  // own row id and not m_card_id.
  EXPECT_EQ(card.Id(), card.m_card_id);
  const TItem item = ReadRow<TItem>(LoadRecordRow("TItem"));
  EXPECT_EQ(item.Id(), item.m_item_id);
  const TDeck deck = ReadRow<TDeck>(LoadRecordRow("TDeck"));
  EXPECT_EQ(deck.Id(), deck.id);
  const TDeckCard line = ReadRow<TDeckCard>(LoadRecordRow("TDeckCard"));
  EXPECT_EQ(line.Id(), line.id);
  // The two members differ (8 and 2), so returning the master sleeve id by mistake would show.
  EXPECT_EQ((TSleeve{8, 2}).Id(), 8);
  // A 64-bit value does not fit the 32-bit row id of a card line.
  EXPECT_EQ(ReadFailure<TDeckCard>(ByteList({0x81, 0xa1, 'i', 0xcf, 0, 0, 0, 1, 0, 0, 0, 0})), Kind::Overflow);
}

// In the expected bytes, 89 opens a map of nine entries, a1 introduces a one-character key and a2
// a two-character one such as "o2", c0 is nil and 00 is zero. Reordering the fields changes these
// bytes even though a reader that looks keys up by name would still accept them.
TEST(DeckRecordsTest, DeckAndCardLineKeyOrder) {
  // Byte for byte: i n d s o o2 o3 a l, the strings nil.
  EXPECT_EQ(HexBytes(Serializer::Serialize(TDeck{})),
            "89 a1 69 00 a1 6e c0 a1 64 c0 a1 73 00 a1 6f 00 a2 6f 32 00 a2 6f 33 00 a1 61 00 a1 6c 00");
  EXPECT_EQ(WrittenKeys(TDeckCard{}), (std::vector<std::string>{"i", "t", "m", "n"}));

  // Without "o2" and "o3" the sub-factions read 0.
  Json row = LoadRecordRow("TDeck");
  const TDeck full = ReadRow<TDeck>(row);
  row.erase("o2");
  row.erase("o3");
  // Starting from the full row means the comparison also proves that the other fields survive the
  // missing keys.
  TDeck expected = full;
  expected.org2 = 0;
  expected.org3 = 0;
  EXPECT_EQ(ReadRow<TDeck>(row), expected);
}

TEST(DeckRecordsTest, CopiedDeckChangedBySetOrgLeavesTheSourceAlone) {
  const TDeck source = ReadRow<TDeck>(LoadRecordRow("TDeck"));
  TDeck copy(source);
  EXPECT_EQ(copy, source);
  // SetOrg spreads its three values over org1, org2 and org3 in argument order, giving 1, 3 and 9
  // here; the first is the one GetMainOrg reports.
  copy.SetOrg(DeckOrgData(Org::ZUZADA, Org::RAZEVUR, Org::NEUTRAL));
  EXPECT_EQ((std::vector<int32_t>{copy.org1, copy.org2, copy.org3}), (std::vector<int32_t>{1, 3, 9}));
  EXPECT_EQ(copy.GetMainOrg(), Org::ZUZADA);
  EXPECT_EQ(ReadRow<TDeck>(LoadRecordRow("TDeck")), source);
  // Shows that the sample deck did not already have ZUZADA as its main org, in which case the
  // change would prove nothing.
  EXPECT_NE(copy.org1, source.org1);
  // The reverse direction.
  EXPECT_EQ(DeckOrgData(copy), DeckOrgData(Org::ZUZADA, Org::RAZEVUR, Org::NEUTRAL));

  // Positional order is id, t_deck_id, m_card_id, num, so 4 is the count that the copy changes to
  // 1.
  const TDeckCard line{1, 2, 3, 4};
  TDeckCard lineCopy(line);
  lineCopy.num = 1;
  EXPECT_EQ(line.num, 4);
  EXPECT_EQ(lineCopy, (TDeckCard{1, 2, 3, 1}));
}

// Every cut of a deck's encoding fails with a decoding error.
TEST(DeckRecordsTest, TruncatedDeckFailsAtEveryOffset) {
  const std::vector<uint8_t> bytes = PackRow(LoadRecordRow("TDeck"));
  // Guards against a nearly empty sample, with which the loop below would check next to nothing.
  ASSERT_GT(bytes.size(), 20u);
  for (size_t n = 0; n < bytes.size(); ++n) {
    // The span exposes only the first n bytes, from none at all up to one short of the full
    // length. The map header announces its entry count up front, so any missing tail is noticed as
    // the end of input and never passes for a shorter record.
    EXPECT_EQ(ReadFailure<TDeck>(std::span<const uint8_t>(bytes.data(), n)), Kind::EndOfInput) << "cut at " << n;
  }
  // The uncut buffer must decode, which shows that the failures above come from the cuts alone.
  EXPECT_NO_THROW((void)Serializer::Deserialize<TDeck>(bytes));
}

TEST(DeckRecordsTest, NestingPastTheDepthLimitFails) {
  // An unknown key holding arrays nested far deeper than any record.
  std::vector<uint8_t> bytes = ByteList({0x82, 0xa1, 'i', 0x05, 0xa1, 'x'});
  // Each 0x91 opens an array of one element, giving 1000 nested levels, and the 0x90 after them is
  // the empty array that ends the chain. The input is therefore well formed, and depth is the only
  // reason to reject it.
  bytes.insert(bytes.end(), 1000, 0x91);
  bytes.push_back(0x90);
  // The key "x" belongs to no field, so the limit has to hold while a value is being skipped, not
  // just while fields are read.
  EXPECT_EQ(ReadFailure<TDeck>(bytes), Kind::Depth);
  // The same inside a deck table.
  std::vector<uint8_t> table = ByteList({0x91});
  // 0x91 makes a table of one row, so the same map is now reached through a vector of shared
  // pointers.
  table.insert(table.end(), bytes.begin(), bytes.end());
  EXPECT_EQ(ReadFailure<std::vector<std::shared_ptr<TDeck>>>(table), Kind::Depth);
}

TEST(DeckRecordsTest, TextForms) {
  TDeck deck;
  deck.id = 10;
  deck.name = "赤単";
  deck.description = "fast";
  deck.sort = 2;
  deck.org1 = 1;
  deck.org2 = 2;
  deck.org3 = 3;
  deck.avatar_id = 4;
  // Set on purpose although the text leaves it out: the expected line ends with the avatar.
  deck.sleeve_id = 5;
  EXPECT_EQ(deck.ToString(), "id:10 name:赤単 description:fast sort:2 org1:1 org2:2 org3:3 avatar:4");
  // The labels deckId and cardId stand for t_deck_id and m_card_id.
  EXPECT_EQ((TDeckCard{1, 10, 300, 3}).ToString(), "id:1 deckId:10 cardId:300 num:3");
  EXPECT_EQ((TItem{1001, 50}).ToString(), "m_item_id:[1001] num:[50]");
}

}  // namespace
}  // namespace Vantor::Tests
