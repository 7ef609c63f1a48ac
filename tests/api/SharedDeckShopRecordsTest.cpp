/*
 * Checks the shared deck, shop and purchase records piece by piece: what a new record looks like,
 * which params it writes, how results are written as MessagePack, how replies are read, and which
 * replies change the player data. Requests are examined through Params, while replies are placed
 * in an HKWWW by Decode and unpacked there, either from hand-built bytes or from the peer's
 * fixtures. The formatters must be registered before anything is serialized, which a constant at
 * namespace level takes care of. The base URL in HttpManager and the data set in PlayerDataManager
 * are shared by the whole process, so tests that change the URL reset it and the merge test
 * restores the data for each case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/MergeTrace.h"
#include "api/MsgPackBytes.h"
#include "api/RecordChecks.h"
#include "api/ReplyDecode.h"
#include "api/RequestParams.h"
#include "api/SharedDeckShopFormatterRows.h"
#include "net/HttpManager.h"
#include "core/korvet/SerializationError.h"
#include "support/HexText.h"

namespace Vantor::ApiTests {
namespace {

using S = ResponseStatus;
// The comma expression calls RegistResolver while the program's globals are initialized, before a
// test body can run. The constant exists for that side effect and not for its value; the
// serializer calls below rely on it.
inline const bool kShopSerializerReady = (Serializer::RegistResolver(), true);

// 2^35 is 34359738368 and 2^40 is 1099511627776. The low 32 bits of both are zero, so a member cut
// to 32 bits would read as 0 and not as something close to the right number.
constexpr int64_t k2Pow35 = int64_t{1} << 35;
constexpr int64_t k2Pow40 = int64_t{1} << 40;

// ---- the record classes

TEST(SharedDeckShopRecordShape, EachRecordsMethodFlagEndpointAndFirstParams) {
  struct Case {
    // A factory and not a finished record, so each case gets a new object. The loop adds a
    // callback to it, which must not be seen by another case.
    std::function<std::shared_ptr<RPCParameter>()> make;
    const char* method;
    // Used twice: compared with the record's own flag, and later to choose how many SUCCESS
    // entries are expected.
    bool modifies;
    const char* path;    // after the API base URL
    const char* params;  // what a record sends when its sender sets nothing
    // The params alone cannot tell this. A new DeckShare has no request and a new OneTimeShopNew
    // has one without fields, yet both send the empty object.
    bool carriesRequest;
  };
  const char* rpc = "rpc";
  // A new record type needs a row here. PurchaseOrder is the only row whose path is not the common
  // one, and ShopCrystalList is marked as not modifying although its result carries a diff, which
  // the merge test at the end returns to.
  const std::vector<Case> cases = {
      {[] { return std::make_shared<DeckShare>(); }, "deck/share", true, rpc, "{}", false},
      {[] { return std::make_shared<DeckUnshare>(); }, "deck/unshare", true, rpc, "{}", false},
      {[] { return std::make_shared<DeckGenerateShared>(); }, "deck/generate_shared", true, rpc, "{}", false},
      {[] { return std::make_shared<DeckCopyShared>(); }, "deck/copy_shared", false, rpc, "{}", false},
      {[] { return std::make_shared<DeckLike>(); }, "deck/like", false, rpc, "{}", false},
      {[] { return std::make_shared<DeckCancelLike>(); }, "deck/cancel_like", false, rpc, "{}", false},
      {[] { return std::make_shared<DeckFavorite>(); }, "deck/favorite", false, rpc, "{}", false},
      {[] { return std::make_shared<DeckCancelFavorite>(); }, "deck/cancel_favorite", false, rpc, "{}", false},
      {[] { return std::make_shared<DeckSharedList>(); }, "deck/shared_list", false, rpc, "{}", false},
      {[] { return std::make_shared<DeckMySharedList>(); }, "deck/my_shared_list", false, rpc, "{}", false},
      {[] { return std::make_shared<DeckSharedGetByCode>(); }, "deck/get_by_code", false, rpc, "{}", false},
      {[] { return std::make_shared<OneTimeShopNew>(); }, "one_time_shop/new", true, rpc, "{}", true},
      {[] { return std::make_shared<OneTimeShopPurchase>(); }, "one_time_shop/purchase", true, rpc,
       R"({"m_one_time_shop_id":0,"m_one_time_consumption_id":0})", true},
      {[] { return std::make_shared<PassportPurchase>(); }, "passport/purchase", true, rpc,
       R"({"m_passport_shop_id":0,"m_passport_consumption_id":0})", true},
      {[] { return std::make_shared<ShopStatus>(); }, "shop/status", true, rpc, "{}", false},
      {[] { return std::make_shared<ShopVerifyAge>(); }, "shop/verify_age", true, rpc,
       R"({"purchase_limit":false,"birth_year":0,"birth_month":0})", true},
      {[] { return std::make_shared<ShopCrystalList>(); }, "shop/crystal_list", false, rpc, "{}", false},
      {[] { return std::make_shared<ShopSupplyPurchase>(); }, "supply/purchase", true, rpc,
       R"({"supply_id":0,"consumption_id":0})", true},
      {[] { return std::make_shared<ShopSupplySpin>(); }, "supply/spin", true, rpc,
       R"({"expansion_id":0,"consumption_id":0})", true},
      {[] { return std::make_shared<ShopDeckBuildPurchase>(); }, "deck_build/purchase", true, rpc,
       R"({"deck_build_id":0,"consumption_id":0})", true},
      {[] { return std::make_shared<PurchaseGenerateOrder>(); }, "purchase/generate", false, rpc, "{}", false},
      {[] { return std::make_shared<PurchaseCheck>(); }, "purchase/check", true, rpc, "{}", false},
      {[] { return std::make_shared<PurchaseOrder>(); }, "purchase/order", true, "purchase/order", "{}", false},
      {[] { return std::make_shared<FirstPurchaseGet>(); }, "player/first_purchase", false, rpc, "{}", true},
  };
  // The base ends in a slash and the expected URL is a plain concatenation, so the paths in the
  // table have no leading slash.
  HttpManager::SetHostUrl("https://api.example.jp/");
  for (const Case& c : cases) {
    const auto record = c.make();
    SCOPED_TRACE(c.method);
    EXPECT_EQ(record->Method(), c.method);
    EXPECT_EQ(record->IsPlayerDataModifie(), c.modifies);
    EXPECT_TRUE(record->AuthenticationRequired());
    EXPECT_EQ(record->HttpMethod(), WWWKit::WWWClient::HttpMethod::POST);
    EXPECT_EQ(record->Uri(), std::string("https://api.example.jp/") + c.path);
    EXPECT_EQ(record->Jsonrpc(), "2.0");
    EXPECT_EQ(record->Id(), "1");
    EXPECT_FALSE(record->BatchType());
    EXPECT_EQ(record->Request != nullptr, c.carriesRequest);
    // The expected text is parsed and dumped too, so spacing in the table does not matter, but key
    // order does because both sides are ordered.
    EXPECT_EQ(Params(*record).dump(), nlohmann::ordered_json::parse(c.params).dump());
    // A new record already holds one SUCCESS entry from its constructor.
    EXPECT_EQ(record->GetCallback().at(S::SUCCESS).size(), 1u);
    record->SetCallbackResult(S::SUCCESS, [](WWWKit::HKWWW&, S) {});
    // For a modifying record the sender's callback is added beside the record's own, giving two,
    // so the merge still happens. For other records the count stays at one, because the sender's
    // callback takes the place of the record's own.
    EXPECT_EQ(record->GetCallback().at(S::SUCCESS).size(), c.modifies ? 2u : 1u);
  }
  // The purchase order's URL follows the base URL of the moment.
  HttpManager::SetHostUrl("http://127.0.0.1:9000/");
  EXPECT_EQ(PurchaseOrder().Uri(), "http://127.0.0.1:9000/purchase/order");
  // The host is process-wide, so it is cleared to keep later tests from building their URLs on
  // this address.
  HttpManager::SetHostUrl(std::nullopt);
}

// ---- params

TEST(SharedDeckShopRecordParams, EachRecordWritesItsFieldsInDeclaredOrder) {
  struct Case {
    const char* name;
    // Returns the common Parameter type, because Params needs nothing more than that and the rows
    // build different records.
    std::function<std::shared_ptr<Parameter>()> make;
    const char* params;
  };
  const std::vector<Case> cases = {
      {"deck/share",
       [] {
         return WithRequest<DeckShare>(Made<DeckShare::RequestData>([](auto& r) {
           r.deck_id = k2Pow40;
           r.arch_type = 1;
           r.key_card_ids = std::vector<int32_t>{100, 205, 300};
           // Holds quotation marks and a line break. In the expected raw string both appear as
           // JSON escapes, so the text must be escaped once and not twice.
           r.deck_name = "My \"best\"\ndeck";
         }));
       },
       R"({"deck_id":1099511627776,"arch_type":1,"key_card_ids":[100,205,300],"deck_name":"My \"best\"\ndeck"})"},
      {"deck/unshare, set after construction",
       [] { return WithRequest<DeckUnshare>(Made<DeckUnshare::RequestData>([](auto& r) { r.shared_deck_id = 9001; })); },
       R"({"shared_deck_id":9001})"},
      {"deck/copy_shared",
       [] { return WithRequest<DeckCopyShared>(Made<DeckCopyShared::RequestData>([](auto& r) { r.shared_deck_id = 9; })); },
       R"({"shared_deck_id":9})"},
      {"deck/like, 64-bit through the constructor",
       [] { return WithRequest<DeckLike>(std::make_shared<DeckLike::RequestData>(k2Pow40)); },
       R"({"shared_deck_id":1099511627776})"},
      {"deck/cancel_like", [] { return WithRequest<DeckCancelLike>(std::make_shared<DeckCancelLike::RequestData>(3)); },
       R"({"shared_deck_id":3})"},
      {"deck/favorite", [] { return WithRequest<DeckFavorite>(std::make_shared<DeckFavorite::RequestData>(4)); },
       R"({"shared_deck_id":4})"},
      {"deck/cancel_favorite",
       [] { return WithRequest<DeckCancelFavorite>(std::make_shared<DeckCancelFavorite::RequestData>(5)); },
       R"({"shared_deck_id":5})"},
      {"deck/generate_shared",
       [] {
         // Here the code has no special characters. The get_by_code row covers a code that does.
         return WithRequest<DeckGenerateShared>(
             Made<DeckGenerateShared::RequestData>([](auto& r) { r.deck_code = "ABCD-1234"; }));
       },
       R"({"deck_code":"ABCD-1234"})"},
      {"deck/get_by_code, a typed code intact",
       [] {
         // The typed code contains the text that would close the string and open a second
         // deck_code key if params were glued together. The expected JSON has a single key with
         // the quotation marks escaped inside its value.
         return WithRequest<DeckSharedGetByCode>(
             Made<DeckSharedGetByCode::RequestData>([](auto& r) { r.deck_code = "x\",\"deck_code\":\"y"; }));
       },
       R"({"deck_code":"x\",\"deck_code\":\"y"})"},
      {"deck/shared_list unfilled: zeros and nulls",
       [] { return WithRequest<DeckSharedList>(std::make_shared<DeckSharedList::RequestData>()); },
       R"({"sort_type":0,"order":0,"org_list":null,"arch_type_list":null,"display_deck_types":null,)"
       R"("expansion_id_list":null,"is_favorite":false,"card_id":0,"player_id":0})"},
      {"deck/shared_list without filters, as the recipe screen opens",
       [] {
         return WithRequest<DeckSharedList>(Made<DeckSharedList::RequestData>([](auto& r) {
           r.sort_type = 1;
           // The chained assignment gives each of the four filters its own empty list. An empty
           // list is written as [] while the unfilled request above writes null, so the two states
           // remain distinct on the wire.
           r.org_list = r.arch_type_list = r.display_deck_types = r.expansion_id_list = std::vector<int32_t>{};
         }));
       },
       R"({"sort_type":1,"order":0,"org_list":[],"arch_type_list":[],"display_deck_types":[],)"
       R"("expansion_id_list":[],"is_favorite":false,"card_id":0,"player_id":0})"},
      {"deck/shared_list of a ranked player's favourites",
       [] {
         return WithRequest<DeckSharedList>(Made<DeckSharedList::RequestData>([](auto& r) {
           r.sort_type = 3;
           r.org_list = std::vector<int32_t>{1, 4};
           r.arch_type_list = std::vector<int32_t>{2};
           r.display_deck_types = std::vector<int32_t>{1, 2, 3};
           r.expansion_id_list = std::vector<int32_t>{10001};
           r.is_favorite = true;
           // Written in full as 34359738368, which shows that the player filter is 64 bits wide in
           // the request.
           r.player_id = k2Pow35;
         }));
       },
       R"({"sort_type":3,"order":0,"org_list":[1,4],"arch_type_list":[2],"display_deck_types":[1,2,3],)"
       R"("expansion_id_list":[10001],"is_favorite":true,"card_id":0,"player_id":34359738368})"},
      {"one_time_shop/purchase",
       [] {
         return WithRequest<OneTimeShopPurchase>(Made<OneTimeShopPurchase::RequestData>([](auto& r) {
           r.m_one_time_shop_id = 40;
           r.m_one_time_consumption_id = 401;
         }));
       },
       R"({"m_one_time_shop_id":40,"m_one_time_consumption_id":401})"},
      {"passport/purchase",
       [] {
         return WithRequest<PassportPurchase>(Made<PassportPurchase::RequestData>([](auto& r) {
           r.m_passport_shop_id = 2;
           r.m_passport_consumption_id = 21;
         }));
       },
       R"({"m_passport_shop_id":2,"m_passport_consumption_id":21})"},
      {"shop/verify_age",
       [] {
         return WithRequest<ShopVerifyAge>(Made<ShopVerifyAge::RequestData>([](auto& r) {
           r.purchase_limit = true;
           r.birth_year = 2010;
           r.birth_month = 4;
         }));
       },
       R"({"purchase_limit":true,"birth_year":2010,"birth_month":4})"},
      {"supply/purchase",
       [] {
         return WithRequest<ShopSupplyPurchase>(Made<ShopSupplyPurchase::RequestData>([](auto& r) {
           r.supply_id = 7;
           r.consumption_id = 71;
         }));
       },
       R"({"supply_id":7,"consumption_id":71})"},
      {"supply/spin",
       [] {
         return WithRequest<ShopSupplySpin>(Made<ShopSupplySpin::RequestData>([](auto& r) {
           r.expansion_id = 10001;
           r.consumption_id = 3;
         }));
       },
       R"({"expansion_id":10001,"consumption_id":3})"},
      {"deck_build/purchase",
       [] {
         return WithRequest<ShopDeckBuildPurchase>(Made<ShopDeckBuildPurchase::RequestData>([](auto& r) {
           r.deck_build_id = 5;
           r.consumption_id = 51;
         }));
       },
       R"({"deck_build_id":5,"consumption_id":51})"},
      {"purchase/generate: the six values in order, price 600 as 600",
       [] {
         // The constructor takes several neighbouring integers that the compiler would let a
         // caller swap. The values 2, 11, 60 and 600 all differ, so a mixed-up argument or member
         // would show in the output.
         return WithRequest<PurchaseGenerateOrder>(
             std::make_shared<PurchaseGenerateOrder::RequestData>(2, true, 11, "crystal_600", 60, 600));
       },
       R"({"sdk_type":2,"is_order_local_notice":true,"purchase_id":11,"product_id":"crystal_600","currency":60,)"
       R"("amount":600})"},
      {"purchase/check",
       [] { return WithRequest<PurchaseCheck>(std::make_shared<PurchaseCheck::RequestData>("ORD-7f3a9c1e")); },
       R"({"transaction_id":"ORD-7f3a9c1e"})"},
      {"purchase/order: the four inherited strings, then the purchase id",
       [] {
         // The inherited members are written before the class's own id. The empty receipt is
         // written as an empty string and is neither left out nor turned into null.
         return WithRequest<PurchaseOrder>(Made<PurchaseOrder::RequestData>([](auto& r) {
           r.product_id = "crystal_600";
           r.product_name = "Crystal 60";
           r.transaction_id = "ORD-7f3a9c1e";
           r.receipt = "";
           r.m_purchase_id = 11;
         }));
       },
       R"({"product_id":"crystal_600","product_name":"Crystal 60","transaction_id":"ORD-7f3a9c1e","receipt":"",)"
       R"("m_purchase_id":11})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record is built, written and discarded within this expression, so the cases share no
    // state.
    EXPECT_EQ(Params(*c.make()).dump(), nlohmann::ordered_json::parse(c.params).dump());
  }
}

TEST(SharedDeckShopRecordParams, PaymentAndAgeParamsDumpTheirKeysOnly) {
  struct Case {
    const char* name;
    std::shared_ptr<Parameter::RequestData> request;
    const char* masked;
  };
  // The product name is left unset on purpose for the comparison below: its key still appears with
  // the mask, so the masked form does not reveal which fields were filled.
  auto order = Made<PurchaseOrder::RequestData>([](auto& r) {
    r.product_id = "crystal_600";
    r.transaction_id = "ORD-7f3a9c1e";
    r.receipt = "receipt-MIIT";
    r.m_purchase_id = 11;
  });
  const std::vector<Case> cases = {
      {"purchase/generate", std::make_shared<PurchaseGenerateOrder::RequestData>(2, true, 11, "crystal_600", 60, 600),
       R"({"sdk_type":"***","is_order_local_notice":"***","purchase_id":"***","product_id":"***","currency":"***",)"
       R"("amount":"***"})"},
      {"purchase/check", std::make_shared<PurchaseCheck::RequestData>("ORD-7f3a9c1e"), R"({"transaction_id":"***"})"},
      {"purchase/order", order,
       R"({"product_id":"***","product_name":"***","transaction_id":"***","receipt":"***","m_purchase_id":"***"})"},
      {"shop/verify_age", Made<ShopVerifyAge::RequestData>([](auto& r) { r.birth_year = 2010; }),
       R"({"purchase_limit":"***","birth_year":"***","birth_month":"***"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ToMessagePack gives the masked form here, whereas Params and ToJson give the real values.
    // Code that needs the payload must therefore not take it from these bytes.
    EXPECT_EQ(nlohmann::ordered_json::from_msgpack(c.request->ToMessagePack().bytes).dump(), c.masked);
  }
  // Seen as its base's params, the order still writes its own field.
  const std::shared_ptr<ConnectionDatas::PurchaseConnectionBase::RequestData> asBase = order;
  // The call goes through a pointer to the base, yet the result includes the derived class's
  // purchase id, 11. Sending code can hold the base type without losing that field.
  EXPECT_EQ(asBase->ToJson().at("m_purchase_id"), 11);
  EXPECT_EQ(asBase->ToJson().at("receipt"), "receipt-MIIT");
}

// ---- writing

TEST(SharedDeckShopRecordWriting, EveryResultAndNestedRecordCountsItsMembersInWireOrder) {
  // The three members of a player data diff, appended after a result's own members. A result that
  // merges data ends with them, so the fragment is kept in one place.
  const std::string diff = R"("updated":null,"deleted":null,"updated_missions":null)";
  // Ten members that both kinds of shared deck entry have in common. An entry of the public list
  // adds two before them and one after them, which makes thirteen.
  const std::string shared =
      R"("deck":null,"deck_cards":null,"likes":0,"copy_num":0,"is_liked":false,"arch_type":0,"key_card_ids":null,)"
      R"("is_favorite":false,"deck_code":null,"share_unix_time":0)";
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    // The first byte of a small MessagePack map is 0x80 plus the number of entries, up to fifteen.
    // DeckShare has two members of its own and three from the diff, so five entries give 0x85; the
    // thirteen of a listed deck give 0x8d.
    uint8_t header;
    std::string json;
  };
  // Each value is default-constructed, so the rows also fix the starting values: numbers are 0,
  // flags are false, and optional or pointer members are written as null and not left out. Adding
  // a member changes both the header and the text of its row.
  const std::vector<Case> cases = {
      {"deck/share", Serializer::Serialize(DeckShare::Result{}), 0x85,
       R"({"already_exists":false,"has_ngword":false,)" + diff + "}"},
      {"deck/generate_shared", Serializer::Serialize(DeckGenerateShared::Result{}), 0x83, "{" + diff + "}"},
      {"deck/copy_shared", Serializer::Serialize(DeckCopyShared::Result{}), 0x81, R"({"copy_num":0})"},
      {"deck/like", Serializer::Serialize(DeckLike::Result{}), 0x81, R"({"likes":0})"},
      {"deck/cancel_like", Serializer::Serialize(DeckCancelLike::Result{}), 0x81, R"({"likes":0})"},
      {"deck/favorite", Serializer::Serialize(DeckFavorite::Result{}), 0x81, R"({"Favorites":0})"},
      {"deck/cancel_favorite", Serializer::Serialize(DeckCancelFavorite::Result{}), 0x81, R"({"favorites":0})"},
      {"deck/shared_list", Serializer::Serialize(DeckSharedList::Result{}), 0x81, R"({"deck_list":null})"},
      {"a listed shared deck: 13", Serializer::Serialize(DeckSharedList::SharedDeckData{}), 0x8d,
       R"({"t_player_id":0,"player_name":null,)" + shared + R"(,"user_deck_recipe_num":0})"},
      {"deck/my_shared_list", Serializer::Serialize(DeckMySharedList::Result{}), 0x81, R"({"data_list":null})"},
      {"one of my shared decks: 10", Serializer::Serialize(DeckMySharedList::SharedDeckData{}), 0x8a,
       "{" + shared + "}"},
      {"deck/get_by_code", Serializer::Serialize(DeckSharedGetByCode::Result{}), 0x82,
       R"({"deck":null,"deck_cards":null})"},
      {"one_time_shop/new: 6", Serializer::Serialize(OneTimeShopNew::Result{}), 0x86,
       R"({"display_review":false,"android_url":null,"new_m_one_time_shop_ids":null,)" + diff + "}"},
      {"one_time_shop/purchase: 4", Serializer::Serialize(OneTimeShopPurchase::Result{}), 0x84,
       R"({"out_of_term":false,)" + diff + "}"},
      {"passport/purchase: 4", Serializer::Serialize(PassportPurchase::Result{}), 0x84,
       R"({"out_of_term":false,)" + diff + "}"},
      {"shop/status", Serializer::Serialize(ShopStatus::Result{}), 0x84,
       R"({"remaining_payment_amount":0,)" + diff + "}"},
      {"shop/verify_age", Serializer::Serialize(ShopVerifyAge::Result{}), 0x83, "{" + diff + "}"},
      {"shop/crystal_list: the diff carried", Serializer::Serialize(ShopCrystalList::Result{}), 0x85,
       R"({"remaining_payment_amount":0,"product_data_list":null,)" + diff + "}"},
      {"a crystal product", Serializer::Serialize(ShopCrystalList::ProductData{}), 0x83,
       R"({"m_purchase_id":0,"limit_amount":0,"end_at":0})"},
      {"supply/purchase", Serializer::Serialize(ShopSupplyPurchase::Result{}), 0x84,
       R"({"out_of_term":false,)" + diff + "}"},
      {"supply/spin: 7", Serializer::Serialize(ShopSupplySpin::Result{}), 0x87,
       R"({"reward_id":0,"slot_items":null,"duplicated":0,"replace_reward":null,)" + diff + "}"},
      {"a replacement reward", Serializer::Serialize(ShopSupplySpin::RewardItem{}), 0x83,
       R"({"reward_type":0,"reward_id":0,"reward_num":0})"},
      {"deck_build/purchase", Serializer::Serialize(ShopDeckBuildPurchase::Result{}), 0x83, "{" + diff + "}"},
      {"purchase/generate", Serializer::Serialize(PurchaseGenerateOrder::Result{}), 0x82,
       R"({"order_id":null,"sign":null})"},
      {"purchase/check", Serializer::Serialize(PurchaseCheck::Result{}), 0x84, R"({"status":0,)" + diff + "}"},
      {"purchase/order", Serializer::Serialize(PurchaseOrder::Result{}), 0x83, "{" + diff + "}"},
      {"player/first_purchase", Serializer::Serialize(FirstPurchaseGet::Result{}), 0x81,
       R"({"first_purchase":null})"},
      {"a first-purchase bonus", Serializer::Serialize(FirstPurchaseGet::FirstPurchaseData{}), 0x84,
       R"({"id":0,"received":false,"num":0,"created_at_unix":0})"},
      {"the unshare params' own form", Serializer::Serialize(DeckUnshare::RequestData(k2Pow40)), 0x81,
       R"({"shared_deck_id":1099511627776})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stops before the first byte is read from an empty buffer.
    ASSERT_FALSE(c.bytes.empty());
    // The count is checked apart from the JSON text because a header that disagrees with the
    // members would make a reader run past them or stop early.
    EXPECT_EQ(c.bytes[0], c.header);
    EXPECT_EQ(nlohmann::ordered_json::from_msgpack(c.bytes).dump(), c.json);
  }

  // The wide members keep their width when written.
  DeckSharedList::SharedDeckData listed;
  listed.t_player_id = k2Pow35;
  // Only the beginning is compared, since the remaining members are covered by the table. Had the
  // id been cut to 32 bits, the text would begin with a 0.
  EXPECT_TRUE(Written(listed).starts_with(R"({"t_player_id":34359738368,)")) << Written(listed);
  // Filled by position in the order purchase id, limit, end time, so moving a member in the struct
  // would change the meaning of this line.
  ShopCrystalList::ProductData product{1, 3, k2Pow40};
  EXPECT_EQ(Written(product), R"({"m_purchase_id":1,"limit_amount":3,"end_at":1099511627776})");
}

TEST(SharedDeckShopRecordWriting, EveryEnvelopeIsTheFiveKeyMap) {
  const std::string expected =
      "85 a6 72 65 73 75 6c 74 c0 a7 6a 73 6f 6e 72 70 63 c0 a2 69 64 c0 a5 65 72 72 6f 72 c0 a9 61 70 70 5f 65 72 "
      "72 6f 72 c0";
  // The result is null in each of these envelopes, so its type leaves no trace and all seven must
  // give identical bytes. Comparing bytes and not JSON text also fixes the encoding of the header
  // and the nulls.
  for (const std::vector<uint8_t>& bytes :
       {Serializer::Serialize(DeckShare::ResponseData{}), Serializer::Serialize(DeckUnshare::ResponseData{}),
        Serializer::Serialize(DeckSharedList::ResponseData{}), Serializer::Serialize(OneTimeShopNew::ResponseData{}),
        Serializer::Serialize(ShopCrystalList::ResponseData{}), Serializer::Serialize(PurchaseOrder::ResponseData{}),
        Serializer::Serialize(FirstPurchaseGet::ResponseData{})})
    EXPECT_EQ(Tests::HexBytes(bytes), expected);
}

TEST(SharedDeckShopRecordWriting, TheRegistryHoldsEveryReplyResultAndEntry) {
  // A type without a formatter is reported under its own name, and the remaining types are still
  // checked. A new reply, result or nested entry type has to be added to these lists. The unshare
  // params are included because they are also serialized as a value of their own.
  ExpectRegistered<DeckShare::ResponseData, DeckShare::Result, DeckUnshare::ResponseData, DeckUnshare::RequestData,
                   DeckGenerateShared::ResponseData, DeckGenerateShared::Result, DeckCopyShared::ResponseData,
                   DeckCopyShared::Result, DeckLike::ResponseData, DeckLike::Result, DeckCancelLike::ResponseData,
                   DeckCancelLike::Result, DeckFavorite::ResponseData, DeckFavorite::Result>();
  ExpectRegistered<DeckCancelFavorite::ResponseData, DeckCancelFavorite::Result, DeckSharedList::ResponseData,
                   DeckSharedList::Result, DeckSharedList::SharedDeckData, DeckMySharedList::ResponseData,
                   DeckMySharedList::Result, DeckMySharedList::SharedDeckData, DeckSharedGetByCode::ResponseData,
                   DeckSharedGetByCode::Result>();
  ExpectRegistered<OneTimeShopNew::ResponseData, OneTimeShopNew::Result, OneTimeShopPurchase::ResponseData,
                   OneTimeShopPurchase::Result, PassportPurchase::ResponseData, PassportPurchase::Result>();
  // ShopStatus itself is listed beside its reply types, since the next test writes and reads the
  // whole record.
  ExpectRegistered<ShopStatus, ShopStatus::ResponseData, ShopStatus::Result, ShopVerifyAge::ResponseData,
                   ShopVerifyAge::Result, ShopCrystalList::ResponseData, ShopCrystalList::Result,
                   ShopCrystalList::ProductData, ShopSupplyPurchase::ResponseData, ShopSupplyPurchase::Result,
                   ShopSupplySpin::ResponseData, ShopSupplySpin::Result, ShopSupplySpin::RewardItem,
                   ShopDeckBuildPurchase::ResponseData, ShopDeckBuildPurchase::Result>();
  ExpectRegistered<PurchaseGenerateOrder::ResponseData, PurchaseGenerateOrder::Result, PurchaseCheck::ResponseData,
                   PurchaseCheck::Result, PurchaseOrder::ResponseData, PurchaseOrder::Result,
                   FirstPurchaseGet::ResponseData, FirstPurchaseGet::Result, FirstPurchaseGet::FirstPurchaseData>();
}

TEST(SharedDeckShopRecordWriting, TheShopStatusRecordWritesNineKeysAndRestoresThree) {
  // Set before writing, because the URL inside the bytes is built from the current base.
  HttpManager::SetHostUrl("http://127.0.0.1:8080/");
  ShopStatus status;
  // One present and one absent entry, so the list must keep its length and write the absent one as
  // null.
  status.RequestList = std::vector<std::optional<std::string>>{"{}", std::nullopt};
  const std::vector<uint8_t> bytes = Serializer::Serialize(status);
  EXPECT_EQ(nlohmann::ordered_json::from_msgpack(bytes).dump(),
            R"({"Request":null,"RequestList":["{}",null],"EncryptFlg":true,"HttpMethod":5,)"
            R"("Uri":"http://127.0.0.1:8080/rpc","Jsonrpc":"2.0","Id":"1","Method":"shop/status","BatchType":false})");
  // Only the request, the request list and the encryption flag are taken from the bytes. The other
  // six keys are written for the record's description and come from the class again after reading.
  const ShopStatus read = Serializer::Deserialize<ShopStatus>(bytes);
  EXPECT_EQ(read.Request, nullptr);
  EXPECT_EQ(read.RequestList, status.RequestList);
  EXPECT_TRUE(read.EncryptFlg);
  EXPECT_EQ(read.GetCallback().at(S::SUCCESS).size(), 1u);  // its constructor's status table

  // The URL is the base of the moment of writing.
  HttpManager::SetHostUrl("https://api.example.jp/");
  // The bytes that were read named the old host, yet writing the copy gives the new one, so a
  // stored record does not hold on to an outdated address.
  EXPECT_EQ(nlohmann::ordered_json::from_msgpack(Serializer::Serialize(read)).at("Uri"), "https://api.example.jp/rpc");

  // Another method, a flag left out and unknown keys: the method stays the class's, the flag false.
  const Bytes other = Entries({{"Method", Str("shop/other")}, {"Uri", Str("http://elsewhere/")},
                               {"Extra", Entries({{"x", Array(0)}})}, {"RequestList", Nil()}});
  // The input has four keys, of which only RequestList belongs to the three that are restored. The
  // nested map under Extra has to be skipped as a whole for the reader to find the key after it.
  const ShopStatus odd = Serializer::Deserialize<ShopStatus>(other);
  EXPECT_EQ(odd.Method(), "shop/status");
  EXPECT_EQ(odd.Uri(), "https://api.example.jp/rpc");
  // A new record has this flag set, as the written form above shows. Reading therefore does not
  // fall back on the constructor's value when the key is missing but gives false.
  EXPECT_FALSE(odd.EncryptFlg);
  EXPECT_FALSE(odd.RequestList.has_value());
  EXPECT_EQ(odd.Request, nullptr);
  // Writing the record again confirms that the foreign method name was not kept anywhere inside
  // it.
  EXPECT_EQ(nlohmann::ordered_json::from_msgpack(Serializer::Serialize(odd)).at("Method"), "shop/status");
  HttpManager::SetHostUrl(std::nullopt);
}

// ---- reading

TEST(SharedDeckShopRecordReading, EachFavouriteReplyReadsOnlyItsOwnSpellingOfTheCount) {
  // Each row gives a key, then the count expected from the favourite reply and from the cancel
  // reply. The two members differ only in their first letter, so a reader that ignored case would
  // give 5 in all of them.
  for (const auto& [key, favorite, cancel] : std::vector<std::tuple<const char*, int32_t, int32_t>>{
           {"Favorites", 5, 0}, {"favorites", 0, 5}, {"FAVORITES", 0, 0}}) {
    SCOPED_TRACE(key);
    // One body is decoded as both reply types. A key that does not match is treated as unknown,
    // which leaves the count at its default of 0.
    const Bytes body = Reply(Entries({{key, Int(5)}}));
    EXPECT_EQ(Decode<DeckFavorite::ResponseData>(body)->result->Favorites, favorite);
    EXPECT_EQ(Decode<DeckCancelFavorite::ResponseData>(body)->result->favorites, cancel);
  }
}

TEST(SharedDeckShopRecordReading, WideIntegersReadWholeAtEveryWidth) {
  struct Case {
    const char* name;
    // Hides the different reply types behind one signature, so each member can be run against the
    // same list of values.
    std::function<int64_t(const Bytes&)> read;  // the member read from a reply with the value
  };
  // Each reader wraps the value in a list of one entry that has only the key under test. The
  // remaining members keep their defaults, and the entry is reached with at(0).
  const std::vector<Case> cases = {
      {"t_player_id",
       [](const Bytes& v) {
         return Decode<DeckSharedList::ResponseData>(
                    Reply(Entries({{"deck_list", Cat({Array(1), Entries({{"t_player_id", v}})})}})))
             ->result->deck_list->at(0)
             ->t_player_id;
       }},
      {"end_at",
       [](const Bytes& v) {
         return Decode<ShopCrystalList::ResponseData>(
                    Reply(Entries({{"product_data_list", Cat({Array(1), Entries({{"end_at", v}})})}})))
             ->result->product_data_list->at(0)
             ->end_at;
       }},
      {"created_at_unix",
       [](const Bytes& v) {
         return Decode<FirstPurchaseGet::ResponseData>(
                    Reply(Entries({{"first_purchase", Cat({Array(1), Entries({{"created_at_unix", v}})})}})))
             ->result->first_purchase->at(0)
             ->created_at_unix;
       }},
      {"share_unix_time",
       [](const Bytes& v) {
         return Decode<DeckMySharedList::ResponseData>(
                    Reply(Entries({{"data_list", Cat({Array(1), Entries({{"share_unix_time", v}})})}})))
             ->result->data_list->at(0)
             ->share_unix_time;
       }},
  };
  // Each value is paired with an encoding that can hold it. 60000 is too large for a signed 16-bit
  // number. 4102444800 is too large for a signed 32-bit one, where it would turn into -192522496.
  // The value -3 makes sure that the sign is extended to 64 bits.
  const std::vector<std::pair<int64_t, IntForm>> values = {
      {7, IntForm::FixInt},   {60000, IntForm::UInt16},        {-3, IntForm::Int32},
      {4102444800, IntForm::UInt32}, {k2Pow35, IntForm::Int64}, {k2Pow40, IntForm::Int64}};
  for (const Case& c : cases)
    for (const auto& [value, form] : values) {
      // The trace names both the member and the value, since a failure inside the shared reader
      // would not say which pair it was.
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(value));
      EXPECT_EQ(c.read(Int(value, form)), value);
    }
  // uint64 at 2^40 as the peer's fixtures send it.
  const auto product = Decode<ShopCrystalList::ResponseData>(FixtureBody("shop/crystal_list"));
  // The hand-built bodies above and the peer's own encoding are separate sources, so the wide
  // values are checked from both.
  ASSERT_TRUE(product && product->result && product->result->product_data_list);
  EXPECT_EQ(product->result->product_data_list->at(0)->end_at, k2Pow40);
  const auto listed = Decode<DeckSharedList::ResponseData>(FixtureBody("deck/shared_list"));
  ASSERT_TRUE(listed && listed->result && listed->result->deck_list);
  EXPECT_EQ(listed->result->deck_list->at(0)->t_player_id, k2Pow35);
}

TEST(SharedDeckShopRecordReading, ASharedDeckReadsInAnyKeyOrderAndMissingKeysAreZero) {
  // The nested deck uses one-letter keys, and its id needs the 16-bit form because 9001 does not
  // fit in a single byte.
  const Bytes deck = Entries({{"i", Int(9001, IntForm::UInt16)}, {"n", Str("Shared A")}});
  const Bytes cards = Cat({Array(1), Entries({{"i", Int(1)}, {"t", Int(9001, IntForm::UInt16)}, {"m", Int(100)},
                                              {"n", Int(3)}})});
  struct Case {
    const char* name;
    Bytes entry;
    // The only expectation that differs between the rows: 4 when the recipe count is sent and 0
    // when it is left out.
    int32_t recipes;
    int32_t likes;
  };
  // Both maps announce thirteen entries. The second has twelve known keys and the unknown x_badge,
  // so the number is right there as well; adding or removing a pair means changing it. The unknown
  // value contains a likes of 99, which must not reach the real member, so 8 is expected in both
  // rows.
  const std::vector<Case> cases = {
      {"all thirteen",
       Cat({Map(13), Str("t_player_id"), Int(7), Str("player_name"), Str("Sharer"), Str("deck"), deck,
            Str("deck_cards"), cards, Str("likes"), Int(8), Str("copy_num"), Int(3), Str("is_liked"), True(),
            Str("arch_type"), Int(2), Str("key_card_ids"), Cat({Array(1), Int(100)}), Str("is_favorite"), True(),
            Str("deck_code"), Str("ABCD"), Str("share_unix_time"), Int(9), Str("user_deck_recipe_num"), Int(4)}),
       4, 8},
      {"reversed, without the recipe count, with an unknown nested key",
       Cat({Map(13), Str("share_unix_time"), Int(9), Str("deck_code"), Str("ABCD"), Str("is_favorite"), True(),
            Str("key_card_ids"), Cat({Array(1), Int(100)}), Str("arch_type"), Int(2), Str("is_liked"), True(),
            Str("x_badge"), Entries({{"likes", Int(99)}, {"deep", Cat({Array(1), Map(0)})}}), Str("copy_num"), Int(3),
            Str("likes"), Int(8), Str("deck_cards"), cards, Str("deck"), deck, Str("player_name"), Str("Sharer"),
            Str("t_player_id"), Int(7)}),
       0, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The entry is spliced as raw bytes into a list of one, which keeps its key order exactly as
    // the row gives it.
    const auto read = Decode<DeckSharedList::ResponseData>(Reply(Entries({{"deck_list", Cat({Array(1), c.entry})}})));
    ASSERT_TRUE(read && read->result && read->result->deck_list && read->result->deck_list->size() == 1);
    const auto& e = *read->result->deck_list->at(0);
    EXPECT_EQ(e.user_deck_recipe_num, c.recipes);
    EXPECT_EQ(e.likes, c.likes);
    EXPECT_EQ(e.t_player_id, 7);
    EXPECT_EQ(e.player_name, std::optional<std::string>("Sharer"));
    // The nested objects are asserted first because the next lines go through both pointers.
    ASSERT_TRUE(e.deck && e.deck_cards);
    EXPECT_EQ(e.deck->id, 9001);
    EXPECT_EQ(e.deck_cards->at(0)->num, 3);
    EXPECT_EQ(e.copy_num, 3);
    EXPECT_TRUE(e.is_liked && e.is_favorite);
    EXPECT_EQ(e.arch_type, 2);
    // The list is an optional, and comparing it with a plain vector fails when it is absent as
    // well as when its contents differ.
    EXPECT_EQ(e.key_card_ids, (std::vector<int32_t>{100}));
    EXPECT_EQ(e.deck_code, std::optional<std::string>("ABCD"));
    EXPECT_EQ(e.share_unix_time, 9);
  }
}

TEST(SharedDeckShopRecordReading, EveryFixtureReplyOfThePeerReads) {
  const auto listed = Decode<DeckSharedList::ResponseData>(FixtureBody("deck/shared_list"));
  ASSERT_TRUE(listed->result->deck_list && listed->result->deck_list->size() == 2);
  const auto& other = *listed->result->deck_list->at(1);
  EXPECT_EQ(other.user_deck_recipe_num, 0);  // left out, beside an unknown key
  EXPECT_FALSE(other.key_card_ids.has_value());
  EXPECT_EQ(other.share_unix_time, 4102444800);
  // A reply without decks leaves the optional unset, so a caller has to test it before asking for
  // the size.
  EXPECT_FALSE(Decode<DeckSharedList::ResponseData>(FixtureBody("deck/shared_list", "empty"))->result->deck_list);
  const auto mine = Decode<DeckMySharedList::ResponseData>(FixtureBody("deck/my_shared_list"));
  ASSERT_TRUE(mine->result->data_list);
  EXPECT_EQ(mine->result->data_list->at(0)->deck_code, std::optional<std::string>("MINE-0001"));
  EXPECT_EQ(mine->result->data_list->at(0)->deck->id, 9003);

  const auto byCode = Decode<DeckSharedGetByCode::ResponseData>(FixtureBody("deck/get_by_code"));
  ASSERT_TRUE(byCode->result->deck && byCode->result->deck_cards);
  EXPECT_EQ(byCode->result->deck_cards->at(0)->m_card_id, 100);
  const auto noDeck = Decode<DeckSharedGetByCode::ResponseData>(FixtureBody("deck/get_by_code", "no_deck"));
  ASSERT_TRUE(noDeck && noDeck->result);
  EXPECT_EQ(noDeck->result->deck, nullptr);

  // The unshare result is the bare diff: only "updated" came.
  const auto unshared = Decode<DeckUnshare::ResponseData>(FixtureBody("deck/unshare"));
  ASSERT_TRUE(unshared->result && unshared->result->updated);
  EXPECT_EQ(unshared->result->deleted, nullptr);
  EXPECT_FALSE(unshared->result->updated_missions.has_value());

  const auto shared = Decode<DeckShare::ResponseData>(FixtureBody("deck/share", "ng_word"));
  EXPECT_TRUE(shared->result->has_ngword);
  EXPECT_FALSE(shared->result->already_exists);
  EXPECT_TRUE(Decode<DeckShare::ResponseData>(FixtureBody("deck/share", "already_exists"))->result->already_exists);
  EXPECT_EQ(Decode<DeckCopyShared::ResponseData>(FixtureBody("deck/copy_shared"))->result->copy_num, 12);
  EXPECT_EQ(Decode<DeckLike::ResponseData>(FixtureBody("deck/like"))->result->likes, 8);
  EXPECT_EQ(Decode<DeckCancelLike::ResponseData>(FixtureBody("deck/cancel_like"))->result->likes, 7);
  EXPECT_EQ(Decode<DeckFavorite::ResponseData>(FixtureBody("deck/favorite"))->result->Favorites, 5);
  // The upper-case spelling gives 0 here, in line with the spelling test above: the cancel reply
  // does not accept the key of its counterpart.
  EXPECT_EQ(Decode<DeckCancelFavorite::ResponseData>(FixtureBody("deck/cancel_favorite", "upper_key"))->result->favorites,
            0);

  const auto offers = Decode<OneTimeShopNew::ResponseData>(FixtureBody("one_time_shop/new", "offers"));
  EXPECT_TRUE(offers->result->display_review);
  EXPECT_EQ(offers->result->new_m_one_time_shop_ids, (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(offers->result->android_url, std::optional<std::string>("https://store.example.jp/review"));
  // Absent ids are an unset optional, which is not the same as an empty list of new offers.
  EXPECT_FALSE(Decode<OneTimeShopNew::ResponseData>(FixtureBody("one_time_shop/new", "without_ids"))
                   ->result->new_m_one_time_shop_ids.has_value());
  EXPECT_TRUE(Decode<OneTimeShopPurchase::ResponseData>(FixtureBody("one_time_shop/purchase", "out_of_term"))
                  ->result->out_of_term);
  EXPECT_TRUE(
      Decode<PassportPurchase::ResponseData>(FixtureBody("passport/purchase", "out_of_term"))->result->out_of_term);
  EXPECT_TRUE(Decode<ShopSupplyPurchase::ResponseData>(FixtureBody("supply/purchase", "out_of_term"))->result->out_of_term);
  EXPECT_EQ(Decode<ShopStatus::ResponseData>(FixtureBody("shop/status"))->result->remaining_payment_amount, 5000);
  const auto age = Decode<ShopVerifyAge::ResponseData>(FixtureBody("shop/verify_age"));
  // The birth year is nested two levels down in the diff, so both pointers are asserted before it
  // is read.
  ASSERT_TRUE(age->result->updated && age->result->updated->t_shop_status);
  EXPECT_EQ(age->result->updated->t_shop_status->birth_year, 2010);

  const auto spin = Decode<ShopSupplySpin::ResponseData>(FixtureBody("supply/spin"));
  EXPECT_EQ(spin->result->reward_id, 12);
  EXPECT_EQ(spin->result->slot_items, (std::vector<int32_t>{11, 12, 13}));
  EXPECT_EQ(spin->result->duplicated, 2);
  ASSERT_TRUE(spin->result->replace_reward);
  const auto& replaced = *spin->result->replace_reward->at(0);
  // Comparing tuples checks the type, the id and the amount of the replacement in one step, so all
  // three are reported together on a failure.
  EXPECT_EQ(std::make_tuple(replaced.reward_type, replaced.reward_id, replaced.reward_num), std::make_tuple(1, 1001, 5));
  const auto fresh = Decode<ShopSupplySpin::ResponseData>(FixtureBody("supply/spin", "new_reward"));
  EXPECT_EQ(fresh->result->duplicated, 0);
  // A reward that is not a duplicate brings no replacement list, so callers can rely on the
  // optional and need not compare counts.
  EXPECT_FALSE(fresh->result->replace_reward.has_value());

  const auto order = Decode<PurchaseGenerateOrder::ResponseData>(FixtureBody("purchase/generate"));
  EXPECT_EQ(order->result->order_id, std::optional<std::string>("ORD-7f3a9c1e"));
  const auto unsigned_ = Decode<PurchaseGenerateOrder::ResponseData>(FixtureBody("purchase/generate", "without_sign"));
  EXPECT_EQ(unsigned_->result->order_id, std::optional<std::string>("ORD-7f3a9c1e"));
  // The order id is still read when the signature is absent, so one missing member does not affect
  // the others.
  EXPECT_FALSE(unsigned_->result->sign.has_value());
  // The statuses pass through as plain integers. The last row uses a bare 2 beside the two named
  // constants, so a value is kept as it came and is not mapped to one of them.
  for (const auto& [name, status] : std::vector<std::pair<const char*, int32_t>>{
           {"default", PurchaseCheck::Result::kPaid}, {"canceled", PurchaseCheck::Result::kCanceled}, {"open", 2}}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Decode<PurchaseCheck::ResponseData>(FixtureBody("purchase/check", name))->result->status, status);
  }
  // Here the whole result is nil: the envelope is decoded but its result pointer is null, so
  // callers have to test it before reading the status.
  EXPECT_EQ(Decode<PurchaseCheck::ResponseData>(FixtureBody("purchase/check", "nil"))->result, nullptr);
  EXPECT_NE(Decode<PurchaseOrder::ResponseData>(FixtureBody("purchase/order"))->result->updated, nullptr);
  const auto bonuses = Decode<FirstPurchaseGet::ResponseData>(FixtureBody("player/first_purchase"));
  ASSERT_TRUE(bonuses->result->first_purchase && bonuses->result->first_purchase->size() == 2);
  EXPECT_TRUE(bonuses->result->first_purchase->at(0)->received);
  EXPECT_EQ(bonuses->result->first_purchase->at(0)->created_at_unix, 4102444800);
  EXPECT_FALSE(bonuses->result->first_purchase->at(1)->received);
  EXPECT_FALSE(Decode<FirstPurchaseGet::ResponseData>(FixtureBody("player/first_purchase", "without_list"))
                   ->result->first_purchase.has_value());
  // The replies of three different methods are read with one type, because only the diff they
  // share is of interest. A key outside it would be skipped as unknown.
  for (const char* method : {"deck/generate_shared", "deck_build/purchase", "passport/purchase"}) {
    SCOPED_TRACE(method);
    EXPECT_NE(Decode<DeckGenerateShared::ResponseData>(FixtureBody(method))->result->updated, nullptr);
  }
}

TEST(SharedDeckShopRecordReading, AMemberOfTheWrongTypeIsADecodingErrorAndNothingIsCached) {
  struct Case {
    const char* name;
    Bytes body;
    // Passed as a function so that the unpacking happens inside EXPECT_THROW, on a reply object
    // the test still holds afterwards.
    std::function<void(WWWKit::HKWWW&)> read;
  };
  const auto list = [](WWWKit::HKWWW& reply) { (void)reply.GetData<DeckSharedList::ResponseData>(); };
  const auto crystals = [](WWWKit::HKWWW& reply) { (void)reply.GetData<ShopCrystalList::ResponseData>(); };
  const auto spin = [](WWWKit::HKWWW& reply) { (void)reply.GetData<ShopSupplySpin::ResponseData>(); };
  // Most rows are complete bodies with one value of the wrong kind. Even an empty map is refused
  // where a list is expected and does not count as an empty list. In the last row the header
  // promises five entries and three reels, and then the body simply ends.
  const std::vector<Case> cases = {
      {"a player id as text", Reply(Entries({{"deck_list", Cat({Array(1), Entries({{"t_player_id", Str("7")}})})}})),
       list},
      {"a deck that is an array", Reply(Entries({{"deck_list", Cat({Array(1), Entries({{"deck", Array(0)}})})}})), list},
      {"a list that is a map", Reply(Entries({{"deck_list", Map(0)}})), list},
      {"products that are a map", Reply(Entries({{"product_data_list", Map(0)}})), crystals},
      {"an end time as a flag", Reply(Entries({{"product_data_list", Cat({Array(1), Entries({{"end_at", True()}})})}})),
       crystals},
      {"a reward that is a number", Reply(Entries({{"replace_reward", Cat({Array(1), Int(3)})}})), spin},
      {"reels cut short", Cat({Map(5), Str("result"), Entries({{"slot_items", Array(3)}})}), spin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built here and not through Decode, which keeps the reply to itself, because the object has
    // to be examined after the exception.
    WWWKit::HKWWW reply = WWWKit::HKWWW::CreateDebugData(std::string());
    reply.DebugResponseBytes = c.body;
    EXPECT_THROW(c.read(reply), MessagePack::SerializationError);
    // A failed read must not mark the reply as unpacked; otherwise a later read could take a
    // half-filled object for a finished one.
    EXPECT_FALSE(reply.AlreadyUnpacked());
  }
}

// ---- the SUCCESS entry

class SharedDeckShopCallbacks : public MergeTraceFixture {};

TEST_F(SharedDeckShopCallbacks, WhichRepliesMergeAndWhen) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<RPCParameter>()> make;
    std::string method, fixture;
    // Decides whether a sender's callback is added before the reply is delivered. This matters
    // most for records that do not modify data, where that callback takes the place of the
    // record's own entry.
    bool withSender;
    // The expected steps in order. The sender's line shows the item count it saw, and a notify
    // line appears only when a merge took place, with the count after it.
    std::vector<std::string> trace;
  };
  // In the first row the sender sees 1001x1 and the notification then reports 1001x3, so the merge
  // follows the sender. The two crystal list rows use the same reply: with a sender nothing is
  // merged, and without one the record's own entry brings the count to 99. The nil check result
  // leaves only the sender's line, as there is no diff to apply.
  const std::vector<Case> cases = {
      {"a banned deck name still merges its diff", [] { return std::make_shared<DeckShare>(); }, "deck/share",
       "ng_word", true, {"sender 1001x1; read", "notify 1001x3;"}},
      {"unshare: the bare diff", [] { return std::make_shared<DeckUnshare>(); }, "deck/unshare", "default", true,
       {"sender 1001x1; read", "notify 1001x4;"}},
      {"an offer out of its term still merges", [] { return std::make_shared<OneTimeShopPurchase>(); },
       "one_time_shop/purchase", "out_of_term", true, {"sender 1001x1; read", "notify 1001x10;"}},
      {"a pass out of its term still merges", [] { return std::make_shared<PassportPurchase>(); }, "passport/purchase",
       "out_of_term", true, {"sender 1001x1; read", "notify 1001x12;"}},
      {"the new offers merge after the home sender", [] { return std::make_shared<OneTimeShopNew>(); },
       "one_time_shop/new", "offers", true, {"sender 1001x1; read", "notify 1001x6;"}},
      {"crystal list: carried, not merged under a sender", [] { return std::make_shared<ShopCrystalList>(); },
       "shop/crystal_list", "default", true, {"sender 1001x1; read"}},
      {"crystal list without a sender: the record's own entry merges",
       [] { return std::make_shared<ShopCrystalList>(); }, "shop/crystal_list", "default", false, {"notify 1001x99;"}},
      {"a paid check merges", [] { return std::make_shared<PurchaseCheck>(); }, "purchase/check", "default", true,
       {"sender 1001x1; read", "notify 1001x600;"}},
      {"a nil check result changes nothing", [] { return std::make_shared<PurchaseCheck>(); }, "purchase/check",
       "nil", true, {"sender 1001x1; read"}},
      {"the order merges the crystals", [] { return std::make_shared<PurchaseOrder>(); }, "purchase/order", "default",
       true, {"sender 1001x1; read", "notify 1001x600;"}},
      {"a like is a plain result", [] { return std::make_shared<DeckLike>(); }, "deck/like", "default", true,
       {"sender 1001x1; read"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts again from a single item 1001. Without this reset the sender's line would
    // show the count left by the case before it.
    PlayerDataManager::SetPlayerDataSet(ReplyTests::Items({ReplyTests::Item(1001, 1)}));
    // Cleared after the reset and before the delivery, so the trace holds only what the delivery
    // itself causes.
    trace.clear();
    Succeed(c.make(), c.method, c.fixture, c.withSender);
    EXPECT_EQ(trace, c.trace);
  }
}

}  // namespace
}  // namespace Vantor::ApiTests
