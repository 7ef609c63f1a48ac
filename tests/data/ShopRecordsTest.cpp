/*
 * Checks that the shop's master records tie each short wire key to the right member, and that the
 * values derived from them hold. The row tests name the key and member pairs of one record after
 * another through RecordRowCheck and end each with ExpectComplete, which catches a forgotten key
 * or different output bytes. Later tests read tables as arrays, or change a sample row and read it
 * again with ReadRow. The same short key often means different things in neighbouring records, so
 * a pair can't be copied from one record to the next unchecked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/MasterTableCheck.h"
#include "data/RecordFixture.h"
#include "data/master/DeckBuildRecords.h"
#include "data/master/OneTimeShopRecords.h"
#include "data/master/PassportRecords.h"
#include "data/master/PurchaseRecords.h"
#include "data/master/ShopEnums.h"
#include "data/master/SupplyRecords.h"

namespace Vantor::Tests {
namespace {

using namespace MasterData;

// Key "s" changes its meaning within this group: it is the sort order in MSupplyExpansion and
// MSupply, but the supply id in MSupplyConsumption and MSupplyReward.
TEST(ShopRecordsTest, SupplyRows) {
  RecordRowCheck<MSupplyExpansion> ex("MSupplyExpansion");
  // Field returns the checker itself, so calls can be chained and split over statements freely;
  // their order doesn't matter, since the names are collected in a set.
  ex.Field("i", &MSupplyExpansion::id).Field("n", &MSupplyExpansion::name).Field("ne", &MSupplyExpansion::name_en);
  ex.Field("sa", &MSupplyExpansion::start_at).Field("ea", &MSupplyExpansion::end_at);
  ex.Field("s", &MSupplyExpansion::sort).Field("k", &MSupplyExpansion::kind);
  ex.ExpectComplete();

  // "e" is the id of the expansion the supply belongs to, not an end time as it is in
  // MCampaignPurchaseBonus.
  RecordRowCheck<MSupply> supply("MSupply");
  supply.Field("i", &MSupply::id).Field("e", &MSupply::expansion_id).Field("n", &MSupply::name);
  supply.Field("ne", &MSupply::name_en).Field("s", &MSupply::sort);
  supply.ExpectComplete();

  using SC = MSupplyConsumption;
  RecordRowCheck<SC> price("MSupplyConsumption");
  price.Field("i", &SC::id).Field("s", &SC::supply_id).Field("ci", &SC::consumption_id);
  price.Field("cn", &SC::consumption_num);
  price.ExpectComplete();

  using SR = MSupplyReward;
  RecordRowCheck<SR> content("MSupplyReward");
  content.Field("i", &SR::id).Field("s", &SR::supply_id).Field("rt", &SR::reward_type);
  content.Field("ri", &SR::reward_id).Field("rn", &SR::reward_num);
  content.ExpectComplete();

  using GC = MSupplyGachaConsumption;
  // The gacha records refer to the expansion through "e", where the plain price and content
  // records refer to a supply through "s".
  RecordRowCheck<GC> spin("MSupplyGachaConsumption");
  spin.Field("i", &GC::id).Field("e", &GC::expansion_id).Field("ci", &GC::consumption_id);
  spin.Field("cn", &GC::consumption_num);
  spin.ExpectComplete();

  using GR = MSupplyGachaReward;
  RecordRowCheck<GR> prize("MSupplyGachaReward");
  // "r" is the rate and "o" the org; the reward itself keeps the keys "rt", "ri" and "rn" that
  // MSupplyReward uses.
  prize.Field("i", &GR::id).Field("e", &GR::expansion_id).Field("r", &GR::rate).Field("o", &GR::org);
  prize.Field("rt", &GR::reward_type).Field("ri", &GR::reward_id).Field("rn", &GR::reward_num);
  prize.ExpectComplete();

  using RR = MSupplyGachaReplaceReward;
  // Carries the same reward triple as MSupplyGachaReward but neither "r" nor "o". ExpectComplete
  // compares the row's size with the record's field count, so adding either key to the sample row
  // would fail here.
  RecordRowCheck<RR> replace("MSupplyGachaReplaceReward");
  replace.Field("i", &RR::id).Field("e", &RR::expansion_id).Field("rt", &RR::reward_type);
  replace.Field("ri", &RR::reward_id).Field("rn", &RR::reward_num);
  replace.ExpectComplete();
}

TEST(ShopRecordsTest, PurchaseRows) {
  using P = MPurchase;
  RecordRowCheck<P> p("MPurchase");
  // "o" is the store's number, which GetOsType turns into PurchaseOsType. The crystal pair is "ci"
  // and "cn", the keys that price records use for consumption_id and consumption_num.
  p.Field("i", &P::id).Field("o", &P::os).Field("ci", &P::crystal_id).Field("cn", &P::crystal_num);
  p.Field("pi", &P::product_id).Field("n", &P::name).Field("ne", &P::name_en).Field("d", &P::description);
  p.Field("de", &P::description_en).Field("p", &P::price).Field("lt", &P::limit_type);
  p.Field("la", &P::limit_amount).Field("sa", &P::start_at).Field("ea", &P::end_at).Field("s", &P::sort);
  p.Field("ap", &P::atlas_path).Field("ip", &P::image_path);
  p.ExpectComplete();

  using B = MCampaignPurchaseBonus;
  RecordRowCheck<B> b("MCampaignPurchaseBonus");
  // The time window is under "s" and "e" here, while MPurchase keeps its own under "sa" and "ea"
  // and uses "s" for the sort order.
  b.Field("i", &B::id).Field("mp", &B::m_purchase_id).Field("s", &B::start_at).Field("e", &B::end_at);
  b.Field("rt", &B::reward_type).Field("ri", &B::reward_id).Field("rn", &B::reward_num);
  b.Field("mm", &B::m_message_id).Field("l", &B::limited);
  b.ExpectComplete();

  using F = MFirstPurchase;
  RecordRowCheck<F> f("MFirstPurchase");
  // In this record "rt" is the receive type and not a reward type. The rewards are under "r" and
  // "rr" as text, and the window is under "stu" and "eu".
  f.Field("i", &F::id).Field("n", &F::name).Field("d", &F::description).Field("rd", &F::reward_description);
  f.Field("s", &F::sort).Field("nu", &F::num).Field("rt", &F::receive_type).Field("rl", &F::receive_limit);
  f.Field("r", &F::first_rewards).Field("rr", &F::remain_rewards).Field("stu", &F::start_at_unix);
  f.Field("eu", &F::end_at_unix);
  f.ExpectComplete();
}

TEST(ShopRecordsTest, DeckBuildRows) {
  using E = MDeckBuildExpansion;
  RecordRowCheck<E> e("MDeckBuildExpansion");
  e.Field("i", &E::id).Field("n", &E::name).Field("ne", &E::name_en).Field("d", &E::description);
  e.Field("de", &E::description_en).Field("sa", &E::start_at).Field("ea", &E::end_at).Field("s", &E::sort);
  e.ExpectComplete();

  using D = MDeckBuild;
  // Here "di" is the deck's id, but in the price and reward records below the same key is the id
  // of the deck build that owns the row.
  RecordRowCheck<D> d("MDeckBuild");
  d.Field("i", &D::id).Field("ei", &D::expansion_id).Field("di", &D::deck_id).Field("n", &D::name);
  d.Field("ne", &D::name_en).Field("d", &D::description).Field("de", &D::description_en);
  d.Field("o1", &D::org1).Field("o2", &D::org2).Field("o3", &D::org3).Field("ap", &D::asset_path);
  d.Field("s", &D::sort);
  d.ExpectComplete();

  using C = MDeckBuildConsumption;
  // Joined to its deck build through "di"; "ci" and "cn" say what is consumed and how many.
  RecordRowCheck<C> c("MDeckBuildConsumption");
  c.Field("i", &C::id).Field("di", &C::deck_build_id).Field("ci", &C::consumption_id);
  c.Field("cn", &C::consumption_num);
  c.ExpectComplete();

  using R = MDeckBuildReward;
  RecordRowCheck<R> r("MDeckBuildReward");
  r.Field("i", &R::id).Field("di", &R::deck_build_id).Field("rt", &R::reward_type).Field("ri", &R::reward_id);
  r.Field("rn", &R::reward_num);
  r.ExpectComplete();
}

TEST(ShopRecordsTest, OneTimeAndPassportRows) {
  using O = MOneTimeShop;
  // "t" is the condition type here and the passport type in MPassportShop, so the two shop records
  // are not interchangeable although many of their other keys agree.
  RecordRowCheck<O> o("MOneTimeShop");
  o.Field("i", &O::id).Field("n", &O::name).Field("ne", &O::name_en).Field("d", &O::description);
  o.Field("de", &O::description_en).Field("t", &O::condition_type).Field("v", &O::valid_time);
  o.Field("s", &O::sort).Field("a", &O::asset_path).Field("ih", &O::is_home).Field("sa", &O::start_at);
  o.Field("ea", &O::end_at);
  o.ExpectComplete();

  using OC = MOneTimeConsumption;
  RecordRowCheck<OC> oc("MOneTimeConsumption");
  // "o" refers back to the one-time shop; in MPurchase the same key is the store's number.
  oc.Field("i", &OC::id).Field("o", &OC::m_one_time_shop_id).Field("ci", &OC::consumption_id);
  oc.Field("cn", &OC::consumption_num);
  oc.ExpectComplete();

  using OR = MOneTimeReward;
  // The variable can't be called `or`, because C++ reserves that word as another spelling of ||.
  RecordRowCheck<OR> orw("MOneTimeReward");
  orw.Field("i", &OR::id).Field("o", &OR::m_one_time_shop_id).Field("rt", &OR::reward_type);
  orw.Field("ri", &OR::reward_id).Field("rn", &OR::reward_num);
  orw.ExpectComplete();

  using PS = MPassportShop;
  RecordRowCheck<PS> ps("MPassportShop");
  ps.Field("i", &PS::id).Field("t", &PS::passport_type).Field("n", &PS::name).Field("ne", &PS::name_en);
  // "p" is the passport's period in this record, while in the price and reward records below it is
  // the id of the passport shop.
  ps.Field("d", &PS::description).Field("de", &PS::description_en).Field("p", &PS::period);
  ps.Field("s", &PS::sort).Field("a", &PS::asset_path).Field("sa", &PS::start_at).Field("ea", &PS::end_at);
  ps.ExpectComplete();

  using PC = MPassportConsumption;
  RecordRowCheck<PC> pc("MPassportConsumption");
  pc.Field("i", &PC::id).Field("p", &PC::m_passport_shop_id).Field("ci", &PC::consumption_id);
  pc.Field("cn", &PC::consumption_num);
  pc.ExpectComplete();

  using PR = MPassportReward;
  RecordRowCheck<PR> pr("MPassportReward");
  pr.Field("i", &PR::id).Field("p", &PR::m_passport_shop_id).Field("rt", &PR::reward_type);
  pr.Field("ri", &PR::reward_id).Field("rn", &PR::reward_num);
  pr.ExpectComplete();
}

// The two lists together cover the 20 records of the row tests: 18 with a table and 2 without. A
// new record needs a line in one of them as well as its own row check.
TEST(ShopRecordsTest, TablesReadAsArraysAndTheTwoLooseRecordsHaveNone) {
  ExpectTableReads<MSupplyExpansion>("MSupplyExpansion");
  ExpectTableReads<MSupply>("MSupply");
  ExpectTableReads<MSupplyConsumption>("MSupplyConsumption");
  ExpectTableReads<MSupplyReward>("MSupplyReward");
  ExpectTableReads<MSupplyGachaConsumption>("MSupplyGachaConsumption");
  ExpectTableReads<MSupplyGachaReward>("MSupplyGachaReward");
  ExpectTableReads<MPurchase>("MPurchase");
  ExpectTableReads<MFirstPurchase>("MFirstPurchase");
  ExpectTableReads<MDeckBuildExpansion>("MDeckBuildExpansion");
  ExpectTableReads<MDeckBuild>("MDeckBuild");
  ExpectTableReads<MDeckBuildConsumption>("MDeckBuildConsumption");
  ExpectTableReads<MDeckBuildReward>("MDeckBuildReward");
  ExpectTableReads<MOneTimeShop>("MOneTimeShop");
  ExpectTableReads<MOneTimeConsumption>("MOneTimeConsumption");
  ExpectTableReads<MOneTimeReward>("MOneTimeReward");
  ExpectTableReads<MPassportShop>("MPassportShop");
  ExpectTableReads<MPassportConsumption>("MPassportConsumption");
  ExpectTableReads<MPassportReward>("MPassportReward");

  // These two records have row checks above like the others, but go to a different helper because
  // they are expected to have no table.
  ExpectRecordWithoutTable<MCampaignPurchaseBonus>("MCampaignPurchaseBonus");
  ExpectRecordWithoutTable<MSupplyGachaReplaceReward>("MSupplyGachaReplaceReward");
}

TEST(ShopRecordsTest, OneTimeShopIsOpened) { ExpectIsOpenedTable<MOneTimeShop>("MOneTimeShop"); }

// Follows a kind through its three steps: the raw number in the row, the SupplyShopType made from
// it, and the asset path chosen by that type.
TEST(ShopRecordsTest, SupplyTabKindAndSlotMachineAsset) {
  // The constructed default differs from what a read gives: MSupplyExpansion{} has kind 1, but a
  // map without "k" reads as 0, as the first case below shows. Both end as a Default tab, yet code
  // that looks at the raw kind sees two numbers.
  EXPECT_EQ(MSupplyExpansion{}.kind, 1) << "a constructed tab is a Default tab";

  struct Case {
    const char* what;
    std::optional<int32_t> k;  // absent: no "k" in the map
    // The raw number as stored. It is kept even when the type falls back, so "k" 4 gives kind 4
    // together with SupplyShopType::Default.
    int32_t kind;
    SupplyShopType type;
    const char* asset;
  };
  const std::vector<Case> cases = {
      {"no k", std::nullopt, 0, SupplyShopType::Default, "ShopSlot/Prefabs/Slot"},
      {"k 0", 0, 0, SupplyShopType::Default, "ShopSlot/Prefabs/Slot"},
      {"k 1", 1, 1, SupplyShopType::Default, "ShopSlot/Prefabs/Slot"},
      {"k 2", 2, 2, SupplyShopType::Gacha, "ShopSlot/Prefabs/SlotB"},
      {"k 3", 3, 3, SupplyShopType::GachaGold, "ShopSlot/Prefabs/SlotA"},
      {"k 4", 4, 4, SupplyShopType::Default, "ShopSlot/Prefabs/Slot"},
  };
  for (const Case& c : cases) {
    Json row = LoadRecordRow("MSupplyExpansion");
    // The sample row holds a "k", so it has to go first for the absent case to be real. When it is
    // set again it lands at the end of the ordered map, which does no harm because this test reads
    // by key and doesn't compare bytes.
    row.erase("k");
    if (c.k) row["k"] = *c.k;
    const MSupplyExpansion tab = ReadRow<MSupplyExpansion>(row);
    EXPECT_EQ(tab.kind, c.kind) << c.what;
    EXPECT_EQ(tab.GetSupplyShopType(), c.type) << c.what;
    EXPECT_EQ(SupplyShopTypeExtension::GetAssetPath(tab.GetSupplyShopType()), c.asset) << c.what;
  }

  // The raw kinds outside the two slot machines, 0 and 4 included, name the plain machine.
  for (int32_t raw : {0, 1, 4, -1}) {
    // The cast skips GetSupplyShopType, so GetAssetPath itself meets numbers such as 4 and -1 and
    // must have its own fallback. The loop above can't show that, since it passes a type that has
    // already been reduced to Default.
    EXPECT_EQ(SupplyShopTypeExtension::GetAssetPath(static_cast<SupplyShopType>(raw)), "ShopSlot/Prefabs/Slot")
        << raw;
  }
  EXPECT_EQ(SupplyShopTypeExtension::GetAssetPath(SupplyShopType::Gacha), "ShopSlot/Prefabs/SlotB");
  EXPECT_EQ(SupplyShopTypeExtension::GetAssetPath(SupplyShopType::GachaGold), "ShopSlot/Prefabs/SlotA");
}

// EDITOR and IOS are two names for the value 1. A switch therefore can't have a case for each, and
// a product with os 1 equals both.
TEST(ShopRecordsTest, EditorBuysAsTheIosStore) {
  EXPECT_EQ(static_cast<int32_t>(PurchaseOsType::EDITOR), 1);
  EXPECT_EQ(PurchaseOsType::EDITOR, PurchaseOsType::IOS);
  EXPECT_EQ(static_cast<int32_t>(PurchaseOsType::ANDROID), 2);

  MPurchase product;
  product.os = 1;
  EXPECT_EQ(product.GetOsType(), PurchaseOsType::EDITOR);
  product.os = 2;
  EXPECT_EQ(product.GetOsType(), PurchaseOsType::ANDROID);
}

TEST(ShopRecordsTest, CampaignBonusWindowComesFromShortKeys) {
  ExpectWindowFromShortKeys<MCampaignPurchaseBonus>("MCampaignPurchaseBonus");
}

// Both reward members hold the text exactly as received: it isn't parsed, reformatted or validated
// while reading. Text that isn't JSON therefore doesn't fail the row.
TEST(ShopRecordsTest, FirstPurchaseRewardsStayTheirJsonText) {
  struct Case {
    const char* what;
    // Json rather than std::string, so that a case can hold nil. A literal such as "[]" becomes a
    // JSON string here, not an empty array.
    Json first, remain;
  };
  const std::vector<Case> cases = {
      {"empty first rewards", "[]", "[{\"reward_type\":2,\"reward_id\":100125,\"reward_num\":1}]"},
      {"spacing and order kept", "[ {\"reward_num\": 300, \"reward_type\": 1, \"reward_id\": 1001} ]", "[]"},
      {"not JSON at all is still kept", "not json", ""},
      {"nil texts", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    Json row = LoadRecordRow("MFirstPurchase");
    // Assigning to a key that is already in the row keeps its position. The byte comparison below
    // depends on that, because the record writes its keys in a fixed order; erasing and adding the
    // key again would move it to the end.
    row["r"] = c.first;
    row["rr"] = c.remain;
    const MFirstPurchase bonus = ReadRow<MFirstPurchase>(row);
    // Nil must be handled before get<std::string>(), which throws on a null value. An empty string
    // stays a present, empty text and is not turned into an absent one.
    const auto expected = [](const Json& v) {
      return v.is_null() ? std::optional<std::string>() : std::optional<std::string>(v.get<std::string>());
    };
    EXPECT_EQ(bonus.first_rewards, expected(c.first)) << c.what;
    EXPECT_EQ(bonus.remain_rewards, expected(c.remain)) << c.what;
    EXPECT_EQ(bonus.id, row["i"].get<int32_t>()) << c.what;
    // Compared with the changed row, so spacing, the order inside the text and nil must survive
    // the way back too.
    EXPECT_EQ(HexBytes(Serializer::Serialize(bonus)), HexBytes(PackRow(row))) << c.what;
  }
}

}  // namespace
}  // namespace Vantor::Tests
