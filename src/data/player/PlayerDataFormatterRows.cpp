#include "data/player/PlayerDataFormatterRows.h"

#include <memory>
#include <utility>

#include "data/player/PlayerDataSet.h"
#include "data/player/PlayerDataSetLoad.h"

namespace PlayerData {

namespace {

using Vantor::FormatterRow;

// A record that a table or a reply holds as an array (or, for TGift, a list; both are one vector).
template <class R>
void AddTable(std::vector<FormatterRow>& rows) {
  rows.push_back(Vantor::MessagePack::ArrayRow<std::shared_ptr<R>>());
  rows.push_back(Vantor::MessagePack::RecordRow<R>());
}

// A single record of the set, or one that no array holds.
template <class R>
void AddRecord(std::vector<FormatterRow>& rows) {
  rows.push_back(Vantor::MessagePack::RecordRow<R>());
}

}  // namespace

std::vector<FormatterRow> PlayerDataFormatterRows() {
  std::vector<FormatterRow> rows;
  AddRecord<PlayerDataSet>(rows);
  // Account records.
  AddRecord<TPlayer>(rows);
  AddRecord<TPlayerStatus>(rows);
  AddRecord<PlayerInfo>(rows);
  AddRecord<TTutorial>(rows);
  AddTable<TSubTutorial>(rows);
  AddRecord<TakeOverInfo>(rows);
  AddRecord<AssociationStatus>(rows);
  // Collection records.
  AddTable<TCard>(rows);
  AddTable<TItem>(rows);
  AddTable<TDeck>(rows);
  AddTable<TDeckCard>(rows);
  AddTable<TIcon>(rows);
  AddTable<TTitle>(rows);
  AddTable<TAvatar>(rows);
  AddTable<TSleeve>(rows);
  AddTable<TSpecial>(rows);
  // Progress records.
  AddRecord<TStoryStatus>(rows);
  AddTable<TStoryProgress>(rows);
  AddTable<TScenarioComplete>(rows);
  AddTable<TBattleEventComplete>(rows);
  AddRecord<TEventStoryStatus>(rows);
  AddTable<TEventStoryProgress>(rows);
  AddRecord<TEventStoryClearedRecord>(rows);
  AddRecord<TEventStoryBattleClearedRecord>(rows);
  AddRecord<TEventStoryBattleHistory>(rows);
  AddRecord<TPuzzleProgress>(rows);
  AddTable<TWecStatus>(rows);
  AddRecord<TDailyMissionStatus>(rows);
  AddTable<UpdatedMission>(rows);
  // Shop, gacha, purchase and gift records.
  AddTable<TGacha>(rows);
  AddTable<TGachaConsumption>(rows);
  AddTable<TLimitedItem>(rows);
  AddTable<TOneTimeShop>(rows);
  AddTable<TPassport>(rows);
  AddTable<TSupply>(rows);
  AddTable<TDeckBuild>(rows);
  AddRecord<TShopStatus>(rows);
  AddTable<TFirstPurchaseStatus>(rows);
  AddTable<TCampaignPurchaseBonus>(rows);
  // The gift replies hold a list of TGift, not an array.
  rows.push_back(Vantor::MessagePack::ListRow<std::shared_ptr<TGift>>());
  AddRecord<TGift>(rows);
  // The login reply that carries the whole set.
  for (FormatterRow& row : Vantor::ConnectionDatas::PlayerDataSetLoadFormatterRows()) rows.push_back(std::move(row));
  return rows;
}

}  // namespace PlayerData
