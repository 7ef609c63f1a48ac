#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "data/MasterTableCheck.h"
#include "data/PlayerRecordCheck.h"
#include "net/msgpack/GeneratedResolver.h"

namespace Vantor::Tests {
namespace {

using namespace PlayerData;

template <class T>
using Table = std::vector<std::shared_ptr<T>>;

// Every player record type.
using Records =
    std::tuple<AssociationStatus, PlayerInfo, TakeOverInfo, TAvatar, TBattleEventComplete, TCampaignPurchaseBonus,
               TCard, TDailyMissionStatus, TDeck, TDeckBuild, TDeckCard, TEventStoryBattleClearedRecord,
               TEventStoryBattleHistory, TEventStoryClearedRecord, TEventStoryProgress, TEventStoryStatus,
               TFirstPurchaseStatus, TGacha, TGachaConsumption, TGift, TIcon, TItem, TLimitedItem, TOneTimeShop,
               TPassport, TPlayer, TPlayerStatus, TPuzzleProgress, TScenarioComplete, TShopStatus, TSleeve, TSpecial,
               TStoryProgress, TStoryStatus, TSubTutorial, TSupply, TTitle, TTutorial, TWecStatus, UpdatedMission>;

// The arrays that a table or a reply holds, and the gift list.
using Arrays =
    std::tuple<Table<TAvatar>, Table<TBattleEventComplete>, Table<TCampaignPurchaseBonus>, Table<TCard>, Table<TDeck>,
               Table<TDeckBuild>, Table<TDeckCard>, Table<TEventStoryProgress>, Table<TFirstPurchaseStatus>,
               Table<TGacha>, Table<TGachaConsumption>, Table<TIcon>, Table<TItem>, Table<TLimitedItem>,
               Table<TOneTimeShop>, Table<TPassport>, Table<TScenarioComplete>, Table<TSleeve>, Table<TSpecial>,
               Table<TStoryProgress>, Table<TSubTutorial>, Table<TSupply>, Table<TTitle>, Table<TWecStatus>,
               Table<UpdatedMission>, Table<TGift>>;

// Single records that no array holds.
using NotArrays =
    std::tuple<Table<AssociationStatus>, Table<PlayerInfo>, Table<TakeOverInfo>, Table<TDailyMissionStatus>,
               Table<TEventStoryBattleClearedRecord>, Table<TEventStoryBattleHistory>, Table<TEventStoryClearedRecord>,
               Table<TEventStoryStatus>, Table<TPlayer>, Table<TPlayerStatus>, Table<TPuzzleProgress>,
               Table<TShopStatus>, Table<TStoryStatus>, Table<TTutorial>>;

template <class Tuple, class F>
void ForEachType(F&& f) {
  std::apply([&](auto... none) { (f(none), ...); }, Tuple{});
}

TEST(PlayerRecordRegistryTest, EveryRecordAndArrayHasOneFormatterObject) {
  const GeneratedResolver& resolver = GeneratedResolver::Instance();
  size_t records = 0, arrays = 0;
  ForEachType<Records>([&](auto none) {
    using T = decltype(none);
    const auto* formatter = resolver.GetFormatter<T>();
    EXPECT_NE(formatter, nullptr) << typeid(T).name();
    EXPECT_EQ(resolver.GetFormatter<T>(), formatter) << typeid(T).name();
    EXPECT_NE(GeneratedResolverGetFormatterHelper::GetFormatter(typeid(T)), nullptr) << typeid(T).name();
    ++records;
  });
  ForEachType<Arrays>([&](auto none) {
    using T = decltype(none);
    EXPECT_NE(resolver.GetFormatter<T>(), nullptr) << typeid(T).name();
    ++arrays;
  });
  EXPECT_EQ(records, 40u);
  EXPECT_EQ(arrays, 26u);
}

// Each array reads its sample row and a nil row, and writes the same bytes again.
TEST(PlayerRecordRegistryTest, ArraysReadWithNilRows) {
  ExpectTableReads<TAvatar>("TAvatar");
  ExpectTableReads<TBattleEventComplete>("TBattleEventComplete");
  ExpectTableReads<TCampaignPurchaseBonus>("TCampaignPurchaseBonus");
  ExpectTableReads<TCard>("TCard");
  ExpectTableReads<TDeck>("TDeck");
  ExpectTableReads<TDeckBuild>("TDeckBuild");
  ExpectTableReads<TDeckCard>("TDeckCard");
  ExpectTableReads<TEventStoryProgress>("TEventStoryProgress");
  ExpectTableReads<TFirstPurchaseStatus>("TFirstPurchaseStatus");
  ExpectTableReads<TGacha>("TGacha");
  ExpectTableReads<TGachaConsumption>("TGachaConsumption");
  ExpectTableReads<TIcon>("TIcon");
  ExpectTableReads<TItem>("TItem");
  ExpectTableReads<TLimitedItem>("TLimitedItem");
  ExpectTableReads<TOneTimeShop>("TOneTimeShop");
  ExpectTableReads<TPassport>("TPassport");
  ExpectTableReads<TScenarioComplete>("TScenarioComplete");
  ExpectTableReads<TSleeve>("TSleeve");
  ExpectTableReads<TSpecial>("TSpecial");
  ExpectTableReads<TStoryProgress>("TStoryProgress");
  ExpectTableReads<TSubTutorial>("TSubTutorial");
  ExpectTableReads<TSupply>("TSupply");
  ExpectTableReads<TTitle>("TTitle");
  ExpectTableReads<TWecStatus>("TWecStatus");
  ExpectTableReads<UpdatedMission>("UpdatedMission");
  ExpectTableReads<TGift>("TGift");
}

TEST(PlayerRecordRegistryTest, NearbyTypesAreNotAnswered) {
  const GeneratedResolver& resolver = GeneratedResolver::Instance();
  ForEachType<NotArrays>([&](auto none) {
    using T = decltype(none);
    EXPECT_EQ(resolver.GetFormatter<T>(), nullptr) << typeid(T).name();
  });
  // Arrays of records by value, and a record with the same shape, are other types.
  EXPECT_EQ(GeneratedResolverGetFormatterHelper::GetFormatter(typeid(std::vector<TDeck>)), nullptr);
  EXPECT_EQ(GeneratedResolverGetFormatterHelper::GetFormatter(typeid(std::shared_ptr<TDeck>)), nullptr);
}

}  // namespace
}  // namespace Vantor::Tests
