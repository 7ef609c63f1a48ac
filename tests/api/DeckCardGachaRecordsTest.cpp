/*
 * Checks twelve deck, card and gacha records without sending them: their method and flags, the
 * params they write, the MessagePack bytes of their replies and results, and the objects read back
 * from reply bytes. Most tests walk a table of cases under SCOPED_TRACE, so a failure carries the
 * name of its case. Writing goes through Serializer or the params helpers and is compared in
 * member order. Reading goes through Decode, on bytes built by hand or on the peer's fixtures. The
 * shape test also sets the global host URL and has to clear it again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/DeckCardGachaFormatterRows.h"
#include "api/MsgPackBytes.h"
#include "api/ReplyDecode.h"
#include "api/RequestParams.h"
#include "data/player/PlayerDataSet.h"
#include "net/HttpManager.h"
#include "core/korvet/SerializationError.h"
#include "api/RecordChecks.h"
#include "support/HexText.h"

namespace Vantor::ApiTests {
namespace {

using S = ResponseStatus;
using Pack = std::vector<std::tuple<int32_t, bool, bool>>;
// The comma expression calls RegistResolver for its effect and keeps the true, so the registration
// runs when this constant is initialised and not inside a test.
inline const bool kStoreSerializerReady = (Serializer::RegistResolver(), true);

// Packs as (product, new, over) triples; a nil pack reads as an empty one here, a nil card is left out.
std::vector<Pack> Packs(const GachaSpin::PackList& list) {
  // An absent list and a present but empty one both give an empty vector, so a test that cares
  // about the difference has to check has_value() itself.
  std::vector<Pack> out;
  if (list)
    for (const auto& pack : *list) {
      Pack cards;
      if (pack)
        for (const auto& card : *pack)
          if (card) cards.emplace_back(card->product_id, card->is_new, card->is_over);
      // Pushed for a nil pack too, so positions are kept: [nil, [nil, card]] gives two entries, an
      // empty one and one with a single card.
      out.push_back(cards);
    }
  return out;
}

// ---- the record classes

TEST(DeckCardGachaRecordShape, EachRecordsMethodFlagEndpointAndEmptyParams) {
  struct Case {
    // A factory gives each pass a fresh record with untouched callbacks, built after the host is
    // set. It returns RPCParameter because setting the SUCCESS action through that type is what
    // keeps the player-data step chained.
    std::function<std::shared_ptr<RPCParameter>()> make;
    const char* method;
    bool modifies;
  };
  const std::vector<Case> cases = {
      {[] { return std::make_shared<DeckAdd>(); }, "deck/add", true},
      {[] { return std::make_shared<DeckEdit>(); }, "deck/edit", true},
      {[] { return std::make_shared<DeckDelete>(); }, "deck/delete", true},
      {[] { return std::make_shared<DeckSort>(); }, "deck/sort", true},
      {[] { return std::make_shared<DeckRecommend>(); }, "deck/recommend", false},
      {[] { return std::make_shared<DeckSetAvatar>(); }, "deck/set_avatar", true},
      {[] { return std::make_shared<DeckSetSleeve>(); }, "deck/set_sleeve", true},
      {[] { return std::make_shared<CardCreate>(); }, "card/create", true},
      {[] { return std::make_shared<CardBreakup>(); }, "card/break_up", true},
      {[] { return std::make_shared<GachaSpin>(); }, "gacha/spin", true},
      {[] { return std::make_shared<GachaProduct>(); }, "gacha/product", false},
      {[] { return std::make_shared<GachaRouletteSpin>(); }, "gacha/roulette_spin", true},
  };
  // Has to come before the Uri() checks. The host ends in a slash, and the expected address has
  // just one slash before "rpc".
  HttpManager::SetHostUrl("https://api.example.jp/");
  for (const Case& c : cases) {
    const auto record = c.make();
    SCOPED_TRACE(c.method);
    EXPECT_EQ(record->Method(), c.method);
    EXPECT_EQ(record->IsPlayerDataModifie(), c.modifies);
    // Holds for all twelve, including the two that change no player data.
    EXPECT_TRUE(record->AuthenticationRequired());
    EXPECT_EQ(record->Uri(), "https://api.example.jp/rpc");
    EXPECT_EQ(record->Jsonrpc(), "2.0");
    EXPECT_EQ(record->Id(), "1");
    EXPECT_FALSE(record->BatchType());
    EXPECT_EQ(record->Request, nullptr);
    // With no request set the params are an empty object, not null.
    EXPECT_EQ(Params(*record).dump(), "{}");
    EXPECT_EQ(record->GetCallback().at(S::SUCCESS).size(), 1u);
    // A sender's SUCCESS action replaces the entry; the diff step stays behind it only where the reply
    // changes player data.
    record->SetCallbackResult(S::SUCCESS, [](WWWKit::HKWWW&, S) {});
    // For deck/add the count goes from 1 to 2, the sender's action and the diff step. For
    // gacha/product it stays at 1, but that one entry is now the sender's.
    EXPECT_EQ(record->GetCallback().at(S::SUCCESS).size(), c.modifies ? 2u : 1u);
  }
  // The loop uses only EXPECT, so a failed check still gets here. An ASSERT would return early and
  // leave the host set for the tests that run after this one.
  HttpManager::SetHostUrl(std::nullopt);
}

// ---- params

TEST(DeckCardGachaRecordParams, EachRecordWritesItsFieldsInDeclaredOrder) {
  // Takes the fields shared by deck/add and deck/edit, so one filler serves both requests and
  // their expected texts differ only in the deck id.
  const auto content = [](ConnectionDatas::DeckContentFields& r) {
    r.card_ids = std::vector<int32_t>{100, 205};
    r.nums = std::vector<int32_t>{3, 1};
    r.name = "Deck";
    r.description = ConnectionDatas::DeckContentFields::kDescription;
    r.sort = 2;
    r.org1 = 1;
    r.org2 = 3;
    r.org3 = 0;
  };
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Parameter>()> make;
    const char* params;
  };
  // The factories marked [&] refer to the local content and run only in the loop below, while it
  // is still alive.
  const std::vector<Case> cases = {
      {"deck/add", [&] { return WithRequest<DeckAdd>(Made<DeckAdd::RequestData>(content)); },
       R"({"card_ids":[100,205],"nums":[3,1],"name":"Deck","description":"説明文テスト","sort":2,"org1":1,"org2":3,"org3":0})"},
      {"deck/add unfilled: nulls and zeros",
       [] { return WithRequest<DeckAdd>(std::make_shared<DeckAdd::RequestData>()); },
       R"({"card_ids":null,"nums":null,"name":null,"description":null,"sort":0,"org1":0,"org2":0,"org3":0})"},
      {"deck/edit: the deck id first, 64-bit",
       [&] {
         return WithRequest<DeckEdit>(Made<DeckEdit::RequestData>([&](DeckEdit::RequestData& r) {
           content(r);
           // This is 2^32 + 2, so an id cut to 32 bits would be written as 2. It is assigned last
           // yet expected first, which shows that the order comes from the record and not from the
           // assignments.
           r.deck_id = 4294967298;
         }));
       },
       R"({"deck_id":4294967298,"card_ids":[100,205],"nums":[3,1],"name":"Deck","description":"説明文テスト","sort":2,"org1":1,"org2":3,"org3":0})"},
      {"deck/delete: one id from the detail screen",
       [] {
         return WithRequest<DeckDelete>(
             Made<DeckDelete::RequestData>([](auto& r) { r.deck_ids = std::vector<int64_t>{42}; }));
       },
       R"({"deck_ids":[42]})"},
      {"deck/sort: every id in the new order",
       [] {
         // The ids are deliberately unsorted, since their order is the message. The third is 2^40
         // and would become 0 in 32 bits.
         return WithRequest<DeckSort>(
             std::make_shared<DeckSort::RequestData>(std::vector<int64_t>{43, 42, 1099511627776, 7}));
       },
       R"({"deck_ids":[43,42,1099511627776,7]})"},
      {"deck/recommend",
       [] {
         // org3 is left alone and still expected as 0: an unset number is written, not dropped.
         return WithRequest<DeckRecommend>(Made<DeckRecommend::RequestData>([](auto& r) {
           r.card_ids = std::vector<int32_t>{100};
           r.nums = std::vector<int32_t>{2};
           r.org1 = 2;
           r.org2 = 1;
         }));
       },
       R"({"card_ids":[100],"nums":[2],"org1":2,"org2":1,"org3":0})"},
      {"deck/set_avatar",
       [] {
         return WithRequest<DeckSetAvatar>(Made<DeckSetAvatar::RequestData>([](auto& r) {
           r.deck_id = 42;
           r.avatar_id = 7;
         }));
       },
       R"({"deck_id":42,"avatar_id":7})"},
      {"deck/set_sleeve",
       [] {
         return WithRequest<DeckSetSleeve>(Made<DeckSetSleeve::RequestData>([](auto& r) {
           r.deck_id = 42;
           r.sleeve_id = 9;
         }));
       },
       R"({"deck_id":42,"sleeve_id":9})"},
      {"card/create",
       [] { return WithRequest<CardCreate>(Made<CardCreate::RequestData>([](auto& r) { r.id = 100; })); },
       R"({"id":100})"},
      {"card/break_up",
       [] { return WithRequest<CardBreakup>(Made<CardBreakup::RequestData>([](auto& r) { r.id = 101; })); },
       R"({"id":101})"},
      {"gacha/spin",
       [] {
         return WithRequest<GachaSpin>(Made<GachaSpin::RequestData>([](auto& r) {
           r.id = 5;
           r.num = 10;
           r.m_gacha_consumption_id = 51;
         }));
       },
       R"({"id":5,"num":10,"m_gacha_consumption_id":51})"},
      {"gacha/product",
       [] { return WithRequest<GachaProduct>(Made<GachaProduct::RequestData>([](auto& r) { r.gacha_id = 5; })); },
       R"({"gacha_id":5})"},
      {"gacha/roulette_spin",
       [] {
         return WithRequest<GachaRouletteSpin>(Made<GachaRouletteSpin::RequestData>([](auto& r) { r.roulette = 3; }));
       },
       R"({"roulette":3})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ordered_json keeps members in the order they were read, so a swapped pair fails here; plain
    // json sorts its keys and would hide it. Parsing and dumping the expected text puts both sides
    // in the same spacing and escaping.
    EXPECT_EQ(Params(*c.make()).dump(), nlohmann::ordered_json::parse(c.params).dump());
  }
}

TEST(DeckCardGachaRecordParams, ATypedDeckNameArrivesIntactThroughTheWriter) {
  // The second name holds text that, left unescaped, would end the string and add an org1 of 9.
  // The third ends in a control character, which JSON allows only in escaped form.
  for (const std::string name : {std::string("My \"best\"\ndeck"), std::string("a\\b\t\"},\"org1\":9,\"x\":\""),
                                 std::string("デッキ\u0001")}) {
    SCOPED_TRACE(name);
    auto request = std::make_shared<DeckEdit::RequestData>();
    request->name = name;
    request->deck_id = 42;
    // Taken from the client's own function, not the Params helper. The result is the params object
    // itself, so name and org1 are looked up at its top level.
    const std::string text = WWWKit::HttpClient::RequestJson(*WithRequest<DeckEdit>(request));
    const auto parsed = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(parsed.at("name"), name);
    EXPECT_EQ(parsed.at("org1"), 0);  // nothing the name holds became a member
    // Nine is deck_id plus the eight content fields; a member smuggled in by the name would raise
    // it.
    EXPECT_EQ(parsed.size(), 9u);
  }
}

// ---- writing

TEST(DeckCardGachaRecordWriting, TheAllNullEnvelopeIsFortyBytes) {
  // Null members are written, not left out. Each of the five keys costs its length, one byte of
  // prefix and one nil, after a one-byte map header: 1 + 8 (result) + 9 (jsonrpc) + 4 (id) + 7
  // (error) + 11 (app_error) = 40.
  const std::string expected =
      "85 a6 72 65 73 75 6c 74 c0 a7 6a 73 6f 6e 72 70 63 c0 a2 69 64 c0 a5 65 72 72 6f 72 c0 a9 61 70 70 5f 65 72 "
      "72 6f 72 c0";
  EXPECT_EQ(Tests::HexBytes(Serializer::Serialize(DeckAdd::ResponseData{})), expected);
  EXPECT_EQ(Tests::HexBytes(Serializer::Serialize(DeckRecommend::ResponseData{})), expected);
  EXPECT_EQ(Tests::HexBytes(Serializer::Serialize(CardCreate::ResponseData{})), expected);
  EXPECT_EQ(Tests::HexBytes(Serializer::Serialize(GachaProduct::ResponseData{})), expected);
  EXPECT_EQ(Serializer::Serialize(GachaSpin::ResponseData{}).size(), 40u);
}

TEST(DeckCardGachaRecordWriting, TheDrawnCardIsThirtyOneBytes) {
  // One byte of map header, 11 + 2 for product_id, 7 + 1 for is_new and 8 + 1 for is_over make 31.
  // The id takes two bytes because 200 is above 127, the largest positive value MessagePack holds
  // in one.
  EXPECT_EQ(Tests::HexBytes(Serializer::Serialize(GachaSpin::GachaSpinResult{200, true, false})),
            "83 aa 70 72 6f 64 75 63 74 5f 69 64 cc c8 a6 69 73 5f 6e 65 77 c3 a7 69 73 5f 6f 76 65 72 c2");
}

TEST(DeckCardGachaRecordWriting, EveryResultCountsItsMembersInWireOrder) {
  // These three members close each result that can change player data. deck/recommend and
  // gacha/product are expected without them.
  const std::string diff = R"("updated":null,"deleted":null,"updated_missions":null)";
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    // MessagePack marks a map of up to 15 members with 0x80 plus their number. deck/add has 3 of
    // its own and 3 for the diff, so 0x86; gacha/spin has 7 and 3, so 0x8a.
    uint8_t header;
    std::string json;
  };
  const std::vector<Case> cases = {
      {"deck/add", Serializer::Serialize(DeckAdd::Result{}), 0x86,
       R"({"created_deck_id":0,"has_ngword":false,"not_match_org":false,)" + diff + "}"},
      {"deck/edit", Serializer::Serialize(DeckEdit::Result{}), 0x85,
       R"({"has_ngword":false,"not_match_org":false,)" + diff + "}"},
      {"deck/delete", Serializer::Serialize(DeckDelete::Result{}), 0x83, "{" + diff + "}"},
      {"deck/sort", Serializer::Serialize(DeckSort::Result{}), 0x83, "{" + diff + "}"},
      {"deck/recommend", Serializer::Serialize(DeckRecommend::Result{}), 0x85,
       R"({"card_ids":null,"nums":null,"org1":0,"org2":0,"org3":0})"},
      {"deck/set_avatar", Serializer::Serialize(DeckSetAvatar::Result{}), 0x83, "{" + diff + "}"},
      {"deck/set_sleeve", Serializer::Serialize(DeckSetSleeve::Result{}), 0x83, "{" + diff + "}"},
      {"card/create", Serializer::Serialize(CardCreate::Result{}), 0x83, "{" + diff + "}"},
      {"card/break_up", Serializer::Serialize(CardBreakup::Result{}), 0x84, R"({"sell_point":0,)" + diff + "}"},
      {"gacha/spin", Serializer::Serialize(GachaSpin::Result{}), 0x8a,
       R"({"result_list":null,"out_of_term":false,"has_bonus":false,"bonus_group":0,"bonus_id":0,)"
       R"("bonus_item_id":0,"bonus_item_num":0,)" + diff + "}"},
      {"gacha/product", Serializer::Serialize(GachaProduct::Result{}), 0x81, R"({"card_ids":null})"},
      {"gacha/roulette_spin", Serializer::Serialize(GachaRouletteSpin::Result{}), 0x84,
       R"({"reward_id":0,)" + diff + "}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Guards the index on the next line; an empty vector has no first byte to read.
    ASSERT_FALSE(c.bytes.empty());
    EXPECT_EQ(c.bytes[0], c.header);
    // Decoding into ordered_json keeps the order on the wire, so the comparison covers names,
    // order and default values at once.
    EXPECT_EQ(nlohmann::ordered_json::from_msgpack(c.bytes).dump(), c.json);
  }

  // Filled members: a wide deck id takes its wide form; packs and nil elements as arrays and nil.
  DeckAdd::Result made;
  made.created_deck_id = int64_t{1} << 40;
  const std::string madeText = Written(made);
  // Only the start of the text is compared, as the table above already covers the members that
  // follow.
  EXPECT_TRUE(madeText.starts_with(R"({"created_deck_id":1099511627776,)")) << madeText;
  GachaSpin::Result drawn;
  // The list is an optional and starts absent; it has to be made present before push_back can be
  // called through it.
  drawn.result_list.emplace();
  drawn.result_list->push_back(std::nullopt);
  // A null card inside a pack is written as null and keeps its place ahead of the real one.
  drawn.result_list->push_back(std::vector<std::shared_ptr<GachaSpin::GachaSpinResult>>{
      nullptr, std::make_shared<GachaSpin::GachaSpinResult>(GachaSpin::GachaSpinResult{7, false, true})});
  const std::string drawnText = Written(drawn);
  EXPECT_TRUE(drawnText.starts_with(R"({"result_list":[null,[null,{"product_id":7,"is_new":false,"is_over":true}]],)"))
      << drawnText;
}

TEST(DeckCardGachaRecordWriting, TheRegistryHoldsEveryReplyAndResult) {
  // Twelve records with a reply and a result each, plus the card type of gacha/spin, make 25 types
  // over the two calls. The list is kept by hand, so a new record has to be added here as well.
  ExpectRegistered<DeckAdd::ResponseData, DeckAdd::Result, DeckEdit::ResponseData, DeckEdit::Result,
                   DeckDelete::ResponseData, DeckDelete::Result, DeckSort::ResponseData, DeckSort::Result,
                   DeckRecommend::ResponseData, DeckRecommend::Result, DeckSetAvatar::ResponseData,
                   DeckSetAvatar::Result, DeckSetSleeve::ResponseData, DeckSetSleeve::Result>();
  ExpectRegistered<CardCreate::ResponseData, CardCreate::Result, CardBreakup::ResponseData, CardBreakup::Result,
                   GachaSpin::ResponseData, GachaSpin::Result, GachaSpin::GachaSpinResult,
                   GachaProduct::ResponseData, GachaProduct::Result, GachaRouletteSpin::ResponseData,
                   GachaRouletteSpin::Result>();
}

// ---- reading

const Bytes kDiffEntries = Cat({Str("updated"), Entries({{"t_item_list", Cat({Array(1), Entries({{"m", Int(9)}, {"n", Int(2)}})})}}),
                                Str("deleted"), Nil(), Str("updated_missions"), Array(0)});

TEST(DeckCardGachaRecordReading, KeysInAnyOrderUnknownOnesSkippedTheLastRepeatKept) {
  struct Case {
    const char* name;
    Bytes result;
    int64_t id;
    bool ngword;
    bool notMatch;
    bool hasDiff;
  };
  // The map header counts key and value pairs: three written here plus the three in kDiffEntries,
  // which has no header of its own. A wrong count would make the reader stop early or run past the
  // result.
  const Bytes wire = Cat({Map(6), Str("created_deck_id"), Int(77), Str("has_ngword"), True(), Str("not_match_org"),
                          Bytes{0xc2}, kDiffEntries});
  // The unknown array and map contain known keys, such as a created_deck_id of 5. They must be
  // skipped whole: a reader that took nested keys for its own would lose the 77. That case counts
  // 9 pairs: three known, three unknown and three of the diff.
  const std::vector<Case> cases = {
      {"wire order", wire, 77, true, false, true},
      {"reversed, diff first",
       Cat({Map(6), kDiffEntries, Str("not_match_org"), Bytes{0xc2}, Str("has_ngword"), True(), Str("created_deck_id"),
            Int(77)}),
       77, true, false, true},
      {"an extra scalar, array and nested map",
       Cat({Map(9), Str("x_scalar"), Str("text"), Str("created_deck_id"), Int(77), Str("x_array"),
            Cat({Array(3), Int(1), Nil(), Entries({{"created_deck_id", Int(5)}})}), Str("has_ngword"), True(),
            Str("x_map"), Entries({{"has_ngword", Bytes{0xc2}}, {"deep", Entries({{"updated", Array(0)}})}}),
            Str("not_match_org"), Bytes{0xc2}, kDiffEntries}),
       77, true, false, true},
      {"a repeated key keeps the last",
       Cat({Map(8), Str("created_deck_id"), Int(1), Str("has_ngword"), Bytes{0xc2}, Str("created_deck_id"), Int(77),
            Str("has_ngword"), True(), Str("not_match_org"), Bytes{0xc2}, kDiffEntries}),
       77, true, false, true},
      {"missing keys: 0, false, null", Cat({Map(1), Str("not_match_org"), True()}), 0, false, true, false},
      {"a key differing only in case is another key", Cat({Map(2), Str("Created_deck_id"), Int(5), Str("HAS_NGWORD"), True()}),
       0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = Decode<DeckAdd::ResponseData>(Reply(c.result));
    ASSERT_TRUE(read && read->result);
    EXPECT_EQ(read->result->created_deck_id, c.id);
    EXPECT_EQ(read->result->has_ngword, c.ngword);
    EXPECT_EQ(read->result->not_match_org, c.notMatch);
    EXPECT_EQ(read->result->updated != nullptr, c.hasDiff);
    // The missions are sent as an empty array, which reads as present and empty, while a missing
    // key reads as absent. One flag can therefore stand for both this and the updated check.
    EXPECT_EQ(read->result->updated_missions.has_value(), c.hasDiff);
    // Null in each case, whether the key was sent as nil or not sent at all.
    EXPECT_EQ(read->result->deleted, nullptr);
    EXPECT_EQ(read->jsonrpc, std::optional<std::string>("2.0"));
  }
  // The envelope's own keys in another order, with one it does not know.
  const auto shuffled = Decode<DeckAdd::ResponseData>(
      Cat({Map(6), Str("id"), Str("9"), Str("server_time"), Int(1), Str("error"), Nil(), Str("result"), wire,
           Str("app_error"), Str("E1"), Str("jsonrpc"), Str("2.0")}));
  // Six pairs, the five known keys and server_time. The result comes after the unknown key here,
  // so it is only found if that key's value was skipped correctly.
  ASSERT_TRUE(shuffled && shuffled->result);
  EXPECT_EQ(shuffled->id, std::optional<std::string>("9"));
  EXPECT_EQ(shuffled->app_error, std::optional<std::string>("E1"));
  EXPECT_EQ(shuffled->result->created_deck_id, 77);
}

TEST(DeckCardGachaRecordReading, TheCreatedDeckIdTakesEveryIntegerWidth) {
  // The form is chosen apart from the value, so -3 travels as a full 32-bit integer although it
  // would fit in one byte. 2^31 as an unsigned 32-bit value catches a reader that goes through
  // int32, where it would turn negative.
  for (const auto& [value, form] : std::vector<std::pair<int64_t, IntForm>>{
           {5, IntForm::FixInt}, {200, IntForm::UInt8}, {60000, IntForm::UInt16}, {-3, IntForm::Int32},
           {int64_t{1} << 31, IntForm::UInt32}, {int64_t{1} << 40, IntForm::Int64}}) {
    SCOPED_TRACE(value);
    const auto read = Decode<DeckAdd::ResponseData>(Reply(Entries({{"created_deck_id", Int(value, form)}})));
    ASSERT_TRUE(read && read->result);
    EXPECT_EQ(read->result->created_deck_id, value);
  }
  // uint64 at 2^40, as the peer's hex fixture sends it, with its diff.
  const auto wide = Decode<DeckAdd::ResponseData>(FixtureHexBody("deck/add", "wide_id"));
  // Each link is checked before the next is followed, because the checks below read through the
  // whole chain.
  ASSERT_TRUE(wide && wide->result && wide->result->updated && wide->result->updated->t_deck_list);
  EXPECT_EQ(wide->result->created_deck_id, int64_t{1} << 40);
  EXPECT_FALSE(wide->result->has_ngword);  // repeated: the later false
  EXPECT_TRUE(wide->result->not_match_org);
  // The id inside the diff is as wide as the created id, so both paths have to keep 64 bits.
  EXPECT_EQ(wide->result->updated->t_deck_list->at(0)->id, int64_t{1} << 40);
}

TEST(DeckCardGachaRecordReading, PacksOfTheDraw) {
  struct Case {
    const char* name;
    Bytes list;
    bool present;
    std::vector<Pack> packs;
    // Counted apart from packs because Packs() hides them: a nil pack looks empty there and a nil
    // card disappears.
    size_t nilPacks;
    size_t nilCards;
  };
  // The keys are out of order, one is unknown, and 200 is sent in 16 bits although 8 would do. All
  // of this has to read as an ordinary card.
  const Bytes card = Entries({{"is_over", True()}, {"extra", Array(0)}, {"product_id", Int(200, IntForm::UInt16)},
                              {"is_new", True()}});
  // In the third case Packs() gives an empty pack and one with card 200, while the counters find
  // one nil pack and one nil card. In the fourth the card carries only its product_id, so both
  // flags read false.
  const std::vector<Case> cases = {
      {"empty", Array(0), true, {}, 0, 0},
      {"nil", Nil(), false, {}, 0, 0},
      {"[nil, [nil, card]]", Cat({Array(2), Nil(), Array(2), Nil(), card}), true, {{}, {{200, true, true}}}, 1, 1},
      {"two packs", Cat({Array(2), Array(1), Entries({{"product_id", Int(1)}}), Array(0)}), true, {{{1, false, false}}, {}},
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = Decode<GachaSpin::ResponseData>(Reply(Entries({{"result_list", c.list}})));
    ASSERT_TRUE(read && read->result);
    // Tells a nil list from an empty one; the comparison on the next line sees no difference
    // between them.
    EXPECT_EQ(read->result->result_list.has_value(), c.present);
    EXPECT_EQ(Packs(read->result->result_list), c.packs);
    size_t nilPacks = 0, nilCards = 0;
    if (read->result->result_list)
      for (const auto& pack : *read->result->result_list) {
        if (!pack) {
          ++nilPacks;
          // A nil pack has no cards to walk, and the loop below would dereference it.
          continue;
        }
        for (const auto& drawn : *pack) nilCards += drawn ? 0 : 1;
      }
    EXPECT_EQ(nilPacks, c.nilPacks);
    EXPECT_EQ(nilCards, c.nilCards);
    // Without the bonus keys: false and 0.
    EXPECT_FALSE(read->result->has_bonus);
    // A missing number reads as 0, so the value alone does not tell whether the key was sent.
    EXPECT_EQ(read->result->bonus_item_id, 0);
    EXPECT_EQ(read->result->bonus_item_num, 0);
    EXPECT_FALSE(read->result->out_of_term);
  }
}

TEST(DeckCardGachaRecordReading, EveryFixtureReplyOfThePeerReads) {
  const auto spin = Decode<GachaSpin::ResponseData>(FixtureBody("gacha/spin"));
  ASSERT_TRUE(spin && spin->result && spin->result->updated);
  EXPECT_EQ(Packs(spin->result->result_list),
            (std::vector<Pack>{{{100, true, false}, {101, false, false}}, {{205, true, true}}}));
  EXPECT_TRUE(spin->result->has_bonus);
  // The tuples compare all four bonus values at once, in the order group, bonus, item and count:
  // 2, 3, 3001 and 5.
  EXPECT_EQ(std::make_tuple(spin->result->bonus_group, spin->result->bonus_id, spin->result->bonus_item_id,
                            spin->result->bonus_item_num),
            std::make_tuple(2, 3, 3001, 5));
  EXPECT_TRUE(Decode<GachaSpin::ResponseData>(FixtureBody("gacha/spin", "out_of_term"))->result->out_of_term);
  const auto nilElements = Decode<GachaSpin::ResponseData>(FixtureHexBody("gacha/spin", "nil_elements"));
  ASSERT_TRUE(nilElements && nilElements->result);
  // The leading empty pack is the nil one, and the nil card next to 200 is left out by Packs().
  EXPECT_EQ(Packs(nilElements->result->result_list), (std::vector<Pack>{{}, {{200, true, true}}}));
  EXPECT_EQ(nilElements->result->bonus_item_num, 5);

  const auto recommend = Decode<DeckRecommend::ResponseData>(FixtureBody("deck/recommend"));
  ASSERT_TRUE(recommend && recommend->result);
  EXPECT_EQ(recommend->result->card_ids, (std::vector<int32_t>{100, 101, 205}));
  EXPECT_EQ(recommend->result->nums, (std::vector<int32_t>{3, 3, 2}));
  EXPECT_EQ(recommend->result->org1, 1);
  const auto bare = Decode<DeckRecommend::ResponseData>(FixtureBody("deck/recommend", "without_arrays"));
  ASSERT_TRUE(bare && bare->result);
  // Arrays missing from the reply read as absent, not as empty vectors, so a reader of this result
  // has to check before using them.
  EXPECT_FALSE(bare->result->card_ids.has_value());
  EXPECT_FALSE(bare->result->nums.has_value());

  const auto crafted = Decode<CardCreate::ResponseData>(FixtureBody("card/create", "with_extra"));
  ASSERT_TRUE(crafted && crafted->result && crafted->result->updated && crafted->result->updated->t_card_list);
  EXPECT_EQ(crafted->result->updated->t_card_list->at(0)->num, 2);
  EXPECT_EQ(Decode<CardBreakup::ResponseData>(FixtureBody("card/break_up"))->result->sell_point, 50);
  // The same reply type gave 50 just above; without the key it falls back to 0 and the reply still
  // reads.
  EXPECT_EQ(Decode<CardBreakup::ResponseData>(FixtureBody("card/break_up", "without_sell_point"))->result->sell_point,
            0);
  const auto product = Decode<GachaProduct::ResponseData>(FixtureBody("gacha/product"));
  EXPECT_EQ(product->result->card_ids, (std::vector<int32_t>{100, 101, 205, 300}));
  // Tests the optional itself: no list at all, which is not the same as a list with no cards.
  EXPECT_FALSE(Decode<GachaProduct::ResponseData>(FixtureBody("gacha/product", "without_cards"))->result->card_ids);
  EXPECT_EQ(Decode<GachaRouletteSpin::ResponseData>(FixtureBody("gacha/roulette_spin"))->result->reward_id, 4);
  EXPECT_TRUE(Decode<DeckEdit::ResponseData>(FixtureBody("deck/edit", "ng_word"))->result->has_ngword);
  // One reply type reads all five methods. Keys that DeckDelete's result does not have, such as
  // those of deck/add, are skipped as unknown, so this shows only that each body decodes and holds
  // a result.
  for (const char* method : {"deck/add", "deck/delete", "deck/sort", "deck/set_avatar", "deck/set_sleeve"}) {
    SCOPED_TRACE(method);
    EXPECT_NE(Decode<DeckDelete::ResponseData>(FixtureBody(method))->result, nullptr);
  }
}

TEST(DeckCardGachaRecordReading, AMemberOfTheWrongTypeIsADecodingErrorAndNothingIsCached) {
  struct Case {
    const char* name;
    Bytes body;
    std::function<void(WWWKit::HKWWW&)> read;
  };
  // The value is discarded because only the exception matters. The template argument decides which
  // reply type the bytes are read as, so each case has to be paired with the right reader.
  const auto deck = [](WWWKit::HKWWW& reply) { (void)reply.GetData<DeckAdd::ResponseData>(); };
  const auto spin = [](WWWKit::HKWWW& reply) { (void)reply.GetData<GachaSpin::ResponseData>(); };
  // Most bodies here are well-formed MessagePack with one value of the wrong type, and none is
  // converted: 1 is not taken for true, nor the text "1" for an id. The one cut short announces a
  // six-letter key and ends after three of its letters.
  const std::vector<Case> cases = {
      {"an id as text", Reply(Entries({{"created_deck_id", Str("1")}})), deck},
      {"a flag as a number", Reply(Entries({{"has_ngword", Int(1)}})), deck},
      {"a result that is an array", Reply(Array(0)), deck},
      {"cut short", Bytes{0x85, 0xa6, 'r', 'e', 's'}, deck},
      {"a map where the packs are due", Reply(Entries({{"result_list", Map(0)}})), spin},
      {"a card that is a number", Reply(Entries({{"result_list", Cat({Array(1), Array(1), Int(3)})}})), spin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new reply for each case, so what one case left behind cannot affect the cache check of the
    // next.
    WWWKit::HKWWW reply = WWWKit::HKWWW::CreateDebugData(std::string());
    reply.DebugResponseBytes = c.body;
    EXPECT_THROW(c.read(reply), MessagePack::SerializationError);
    // The throw must leave no half-read object behind as if it were the finished reply.
    EXPECT_FALSE(reply.AlreadyUnpacked());
  }
}

}  // namespace
}  // namespace Vantor::ApiTests
