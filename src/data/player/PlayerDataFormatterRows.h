#pragma once

#include <vector>

#include "data/player/AccountRecords.h"
#include "data/player/CollectionRecords.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/ProgressRecords.h"
#include "data/player/ShopRecords.h"
#include "data/player/TPlayer.h"
#include "net/msgpack/Formatters.h"
#include "net/msgpack/GeneratedResolver.h"

namespace PlayerData {

// The registry rows of the player records: every record, the array of each record that a table or a reply
// holds, and the list of TGift.
std::vector<Vantor::FormatterRow> PlayerDataFormatterRows();

// One formatter per record, all the shared field-table formatter.
template <class T>
using PlayerRecordFormatter = Vantor::MessagePack::RecordFormatter<T>;
using PlayerDataSetFormatter = PlayerRecordFormatter<PlayerDataSet>;
using TPlayerFormatter = PlayerRecordFormatter<TPlayer>;
using TPlayerStatusFormatter = PlayerRecordFormatter<TPlayerStatus>;
using PlayerInfoFormatter = PlayerRecordFormatter<PlayerInfo>;
using TTutorialFormatter = PlayerRecordFormatter<TTutorial>;
using TSubTutorialFormatter = PlayerRecordFormatter<TSubTutorial>;
using TakeOverInfoFormatter = PlayerRecordFormatter<TakeOverInfo>;
using AssociationStatusFormatter = PlayerRecordFormatter<AssociationStatus>;
using TCardFormatter = PlayerRecordFormatter<TCard>;
using TItemFormatter = PlayerRecordFormatter<TItem>;
using TDeckFormatter = PlayerRecordFormatter<TDeck>;
using TDeckCardFormatter = PlayerRecordFormatter<TDeckCard>;
using TIconFormatter = PlayerRecordFormatter<TIcon>;
using TTitleFormatter = PlayerRecordFormatter<TTitle>;
using TAvatarFormatter = PlayerRecordFormatter<TAvatar>;
using TSleeveFormatter = PlayerRecordFormatter<TSleeve>;
using TSpecialFormatter = PlayerRecordFormatter<TSpecial>;
using TStoryStatusFormatter = PlayerRecordFormatter<TStoryStatus>;
using TStoryProgressFormatter = PlayerRecordFormatter<TStoryProgress>;
using TScenarioCompleteFormatter = PlayerRecordFormatter<TScenarioComplete>;
using TBattleEventCompleteFormatter = PlayerRecordFormatter<TBattleEventComplete>;
using TEventStoryStatusFormatter = PlayerRecordFormatter<TEventStoryStatus>;
using TEventStoryProgressFormatter = PlayerRecordFormatter<TEventStoryProgress>;
using TEventStoryClearedRecordFormatter = PlayerRecordFormatter<TEventStoryClearedRecord>;
using TEventStoryBattleClearedRecordFormatter = PlayerRecordFormatter<TEventStoryBattleClearedRecord>;
using TEventStoryBattleHistoryFormatter = PlayerRecordFormatter<TEventStoryBattleHistory>;
using TPuzzleProgressFormatter = PlayerRecordFormatter<TPuzzleProgress>;
using TWecStatusFormatter = PlayerRecordFormatter<TWecStatus>;
using TDailyMissionStatusFormatter = PlayerRecordFormatter<TDailyMissionStatus>;
using UpdatedMissionFormatter = PlayerRecordFormatter<UpdatedMission>;
using TGachaFormatter = PlayerRecordFormatter<TGacha>;
using TGachaConsumptionFormatter = PlayerRecordFormatter<TGachaConsumption>;
using TLimitedItemFormatter = PlayerRecordFormatter<TLimitedItem>;
using TOneTimeShopFormatter = PlayerRecordFormatter<TOneTimeShop>;
using TPassportFormatter = PlayerRecordFormatter<TPassport>;
using TSupplyFormatter = PlayerRecordFormatter<TSupply>;
using TDeckBuildFormatter = PlayerRecordFormatter<TDeckBuild>;
using TShopStatusFormatter = PlayerRecordFormatter<TShopStatus>;
using TFirstPurchaseStatusFormatter = PlayerRecordFormatter<TFirstPurchaseStatus>;
using TCampaignPurchaseBonusFormatter = PlayerRecordFormatter<TCampaignPurchaseBonus>;
using TGiftFormatter = PlayerRecordFormatter<TGift>;

}  // namespace PlayerData
