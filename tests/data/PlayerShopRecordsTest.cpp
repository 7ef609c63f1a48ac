/*
 * Checks the shop, purchase and gift records against sample rows, exact bytes and text forms.
 * Beyond the plain key mapping it fixes the rules that callers lean on: the order in which keys
 * are written, flags as real MessagePack booleans, gifts matched by full key names, and which
 * records offer an Id and of what type. The tests use no shared state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "data/PlayerRecordCheck.h"
#include "data/player/IdPlayeData.h"
#include "data/player/ShopRecords.h"

namespace Vantor::Tests {
namespace {

using namespace PlayerData;
using Kind = MessagePack::SerializationError::Kind;

// Keys are local to each record, so a letter must not be carried over from one to another: "c" is
// the consumption time in TGacha but a master id in TGachaConsumption, and "s" is a stock count, a
// start time or a supply id.
TEST(PlayerShopRecordsTest, ShopSampleRows) {
  RecordRowCheck<TGacha>("TGacha")
      .Field("i", &TGacha::id)
      .Field("m", &TGacha::m_gacha_id)
      .Field("s", &TGacha::stock_count)
      .Field("c", &TGacha::consumed_at_unix)
      .ExpectComplete();
  RecordRowCheck<TGachaConsumption>("TGachaConsumption")
      .Field("i", &TGachaConsumption::id)
      .Field("c", &TGachaConsumption::m_gacha_consumption_id)
      .Field("m", &TGachaConsumption::m_gacha_id)
      .Field("a", &TGachaConsumption::amount)
      .Field("u", &TGachaConsumption::consumed_at_unix)
      .ExpectComplete();
  RecordRowCheck<TLimitedItem>("TLimitedItem")
      .Field("i", &TLimitedItem::id)
      .Field("st", &TLimitedItem::stock_type)
      .Field("si", &TLimitedItem::stock_id)
      .Field("a", &TLimitedItem::amount)
      .Field("t", &TLimitedItem::last_bought_at_unix)
      .ExpectComplete();
  RecordRowCheck<TOneTimeShop>("TOneTimeShop")
      .Field("i", &TOneTimeShop::id)
      .Field("m", &TOneTimeShop::m_one_time_shop_id)
      .Field("s", &TOneTimeShop::start_at_unix)
      .Field("p", &TOneTimeShop::purchased)
      .ExpectComplete();
  RecordRowCheck<TPassport>("TPassport")
      .Field("i", &TPassport::id)
      .Field("m", &TPassport::m_passport_shop_id)
      .Field("p", &TPassport::period)
      .ExpectComplete();
  RecordRowCheck<TSupply>("TSupply").Field("i", &TSupply::id).Field("s", &TSupply::m_supply_id).ExpectComplete();
  RecordRowCheck<TDeckBuild>("TDeckBuild")
      .Field("i", &TDeckBuild::id)
      .Field("s", &TDeckBuild::m_deck_build_id)
      .ExpectComplete();
  RecordRowCheck<TShopStatus>("TShopStatus")
      .Field("p", &TShopStatus::purchase_limit)
      .Field("y", &TShopStatus::birth_year)
      .Field("m", &TShopStatus::birth_month)
      .ExpectComplete();
  RecordRowCheck<TFirstPurchaseStatus>("TFirstPurchaseStatus")
      .Field("i", &TFirstPurchaseStatus::id)
      .Field("m", &TFirstPurchaseStatus::m_first_purchase_id)
      .Field("n", &TFirstPurchaseStatus::num)
      .Field("r", &TFirstPurchaseStatus::received)
      .Field("ra", &TFirstPurchaseStatus::received_at_unix)
      .ExpectComplete();
  // Here "i" holds the campaign bonus id, not a row id as in the other short-key records; the row
  // has no separate id of its own.
  RecordRowCheck<TCampaignPurchaseBonus>("TCampaignPurchaseBonus")
      .Field("i", &TCampaignPurchaseBonus::m_campaign_purchase_bonus_id)
      .Field("c", &TCampaignPurchaseBonus::purchase_count)
      .ExpectComplete();
  RecordRowCheck<TGift>("TGift")
      .Field("id", &TGift::id)
      .Field("gift_from", &TGift::gift_from)
      .Field("gift_type", &TGift::gift_type)
      .Field("gift_category", &TGift::gift_category)
      .Field("gift_id", &TGift::gift_id)
      .Field("gift_num", &TGift::gift_num)
      .Field("status", &TGift::status)
      .Field("m_message_id", &TGift::m_message_id)
      .Field("message_text", &TGift::message_text)
      .Field("created_at_unix", &TGift::created_at_unix)
      .Field("expired_at_unix", &TGift::expired_at_unix)
      .Field("updated_at_unix", &TGift::updated_at_unix)
      .ExpectComplete();
}

TEST(PlayerShopRecordsTest, LimitedItemKeyOrderAndStockType) {
  TLimitedItem item{7, 2, 301, 4, 1700000000};
  // 85 opens a map of five entries, then keys and values follow in member order: "i" 7, "st" 2,
  // "si" cd 01 2d = 301, "a" 4, and "t" ce 65 53 f1 00 = 1700000000. Reordering the fields changes
  // these bytes even though readers would still accept the row.
  EXPECT_EQ(HexBytes(Serializer::Serialize(item)),
            "85 a1 69 07 a2 73 74 02 a2 73 69 cd 01 2d a1 61 04 a1 74 ce 65 53 f1 00");
  EXPECT_EQ(item.stockType(), StockType::GACHA);
  struct Case {
    int32_t raw;
    StockType type;
  };
  // Together with the raw 2 above, this covers 0 to 3. The same item is reused, so stockType has
  // to work from the current number and not from an earlier result.
  for (const Case& c :
       {Case{0, StockType::NONE}, Case{1, StockType::PURCHASE}, Case{3, StockType::GACHA_CONSUMPTION}}) {
    item.stock_type = c.raw;
    EXPECT_EQ(item.stockType(), c.type) << c.raw;
  }
}

TEST(PlayerShopRecordsTest, GiftMatchesOnlyItsFullFieldNames) {
  const Json shortKeys = {{"i", 5}, {"s", 1}, {"m", 3}, {"n", 2}, {"t", 7}};
  // None of these short keys belongs to TGift, so they are skipped as unknown and the record stays
  // at its defaults without an error.
  EXPECT_EQ(ReadRow<TGift>(shortKeys), TGift{});
  // The gift replies carry a list of them; an entry may be nil.
  const Json list = Json::array({LoadRecordRow("TGift"), nullptr});
  const auto gifts = ReadRow<std::vector<std::shared_ptr<TGift>>>(list);
  // The size and null checks are ASSERTs because the lines below index the list and dereference
  // its first entry.
  ASSERT_EQ(gifts.size(), 2u);
  ASSERT_NE(gifts[0], nullptr);
  EXPECT_EQ(*gifts[0], ReadRow<TGift>(LoadRecordRow("TGift")));
  EXPECT_EQ(gifts[1], nullptr);
  // The null entry must be written back as nil in its place. Dropping it would shorten the list
  // and change the bytes.
  EXPECT_EQ(HexBytes(Serializer::Serialize(gifts)), HexBytes(PackRow(list)));
}

TEST(PlayerShopRecordsTest, FlagsAreMessagePackBooleans) {
  EXPECT_EQ(WrittenKeys(TOneTimeShop{}), (std::vector<std::string>{"i", "m", "s", "p"}));
  // The bytes are read back with the generic JSON reader, which shows the type on the wire.
  // Reading them into the record again would not reveal a flag written as 1 by a matching writer
  // and reader.
  const Json oneTime = Json::from_msgpack(Serializer::Serialize(TOneTimeShop{1, 2, 3, true}));
  EXPECT_TRUE(oneTime.at("p").is_boolean());
  const Json status = Json::from_msgpack(Serializer::Serialize(TShopStatus{true, 2000, 1}));
  EXPECT_TRUE(status.at("p").is_boolean());
  // The strictness also holds when reading: the integer 1 and nil are refused, and only c2 and c3
  // are booleans in MessagePack. The last row holds just "p", which is enough for a read.
  EXPECT_EQ(ReadFailure<TOneTimeShop>(ByteList({0x81, 0xa1, 'p', 0x01})), Kind::WrongType);
  EXPECT_EQ(ReadFailure<TShopStatus>(ByteList({0x81, 0xa1, 'p', 0xc0})), Kind::WrongType);
  EXPECT_TRUE(Serializer::Deserialize<TShopStatus>(ByteList({0x81, 0xa1, 'p', 0xc3})).purchase_limit);
}

TEST(PlayerShopRecordsTest, RowIds) {
  // The second argument is the type of the id. It is 64 bits wide for the row ids and 32 bits for
  // TCampaignPurchaseBonus, whose key is the campaign number.
  static_assert(IdPlayeData<TGacha, int64_t> && IdPlayeData<TGachaConsumption, int64_t> &&
                IdPlayeData<TLimitedItem, int64_t> && IdPlayeData<TOneTimeShop, int64_t> &&
                IdPlayeData<TPassport, int64_t> && IdPlayeData<TSupply, int64_t> && IdPlayeData<TDeckBuild, int64_t> &&
                IdPlayeData<TFirstPurchaseStatus, int64_t> && IdPlayeData<TCampaignPurchaseBonus, int32_t>);
  // TGift has an id member and still does not qualify, so having such a member is not sufficient.
  static_assert(!IdPlayeData<TShopStatus, int64_t> && !IdPlayeData<TGift, int64_t>);
  // Keyed by the campaign: two rows of one campaign share a key.
  EXPECT_EQ((TCampaignPurchaseBonus{12, 1}).Id(), (TCampaignPurchaseBonus{12, 5}).Id());
  EXPECT_EQ((TCampaignPurchaseBonus{12, 1}).Id(), 12);
}

TEST(PlayerShopRecordsTest, TextForms) {
  // The flag is printed as "True" with a capital letter, unlike the "true" or 1 of a C++ stream.
  EXPECT_EQ((TOneTimeShop{3, 40, 1700000000, true}).ToString(),
            "ID:[3] m_one_time_shop_id:[40] start_at_unix:[1700000000] purchased:[True]");
  EXPECT_EQ((TPassport{5, 6, 0}).ToString(), "ID:[5] m_passport_shop_id:[6] period:[0]");
}

}  // namespace
}  // namespace Vantor::Tests
