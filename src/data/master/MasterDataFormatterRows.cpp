/*
 * Builds the list of formatter rows for the master records, with one call per record type. A
 * record that has a table goes through AddTable, which adds a row for the array and one for the
 * record; a record without a table goes through AddRecord. The row for MasterDataSet itself comes
 * last. No state is kept between calls, so each call builds a fresh list.
 */
#include "data/master/MasterDataFormatterRows.h"

#include <memory>

#include "data/master/CardCatalogue.h"
#include "data/master/DeckBuildRecords.h"
#include "data/master/EventStoryRecords.h"
#include "data/master/GachaRecords.h"
#include "data/master/HomeRecords.h"
#include "data/master/LoginBonusRecords.h"
#include "data/master/MCard.h"
#include "data/master/MCardSkill.h"
#include "data/master/MCondition.h"
#include "data/master/MEffect.h"
#include "data/master/MItem.h"
#include "data/master/MasterDataSetFormatter.h"
#include "data/master/MMessage.h"
#include "data/master/MRange.h"
#include "data/master/MSpecial.h"
#include "data/master/MTarget.h"
#include "data/master/MissionRecords.h"
#include "data/master/OneTimeShopRecords.h"
#include "data/master/PassportRecords.h"
#include "data/master/PracticeRecords.h"
#include "data/master/ProfileRecords.h"
#include "data/master/PurchaseRecords.h"
#include "data/master/StoryRecords.h"
#include "data/master/SupplyRecords.h"
#include "data/master/WecRecords.h"
#include "net/msgpack/Formatters.h"

namespace MasterData {

namespace {

// A master table is an array of rows, each of which may be nil.
template <class R>
void AddTable(std::vector<Vantor::FormatterRow>& rows) {
  // The element type is a shared_ptr, as in MasterTable, so a nil row can stay in its place as a
  // null pointer.
  rows.push_back(Vantor::MessagePack::ArrayRow<std::shared_ptr<R>>());
  // The record gets its own row because the array and its element are different types.
  // AddTable<MCard> thus appends two rows: first the array of shared_ptr<MCard>, then MCard.
  rows.push_back(Vantor::MessagePack::RecordRow<R>());
}

// A record that no table holds: its record row alone.
template <class R>
void AddRecord(std::vector<Vantor::FormatterRow>& rows) {
  // No array row is added here, so a record that later gets a table of its own must move to
  // AddTable.
  rows.push_back(Vantor::MessagePack::RecordRow<R>());
}

}  // namespace

// A new record type needs a line here besides its definition, and nothing in this function checks
// the list against the tables of MasterDataSet. Name each record in one call only: push_back does
// not look for repeats, so a second call would append its rows again.
std::vector<Vantor::FormatterRow> MasterDataFormatterRows() {
  std::vector<Vantor::FormatterRow> rows;
  AddTable<MAvatar>(rows);
  AddTable<MCard>(rows);
  AddTable<MCardSkill>(rows);
  AddTable<MCondition>(rows);
  AddTable<MEffect>(rows);
  AddTable<MExpansion>(rows);
  AddTable<MIcon>(rows);
  AddTable<MIllustrator>(rows);
  AddTable<MItem>(rows);
  // MItemSet is defined in MItem.h next to MItem, so it has no include under its own name.
  AddTable<MItemSet>(rows);
  AddTable<MMessage>(rows);
  AddTable<MOrg>(rows);
  AddTable<MRange>(rows);
  AddTable<MRank>(rows);
  AddTable<MSleeve>(rows);
  AddTable<MSpecial>(rows);
  // Likewise defined beside another record, in MSpecial.h.
  AddTable<MSpecialVoicePattern>(rows);
  AddTable<MTarget>(rows);
  AddTable<MTitle>(rows);
  AddTable<MTribe>(rows);
  AddTable<MVoiceActor>(rows);
  // Home, missions, login bonuses and notices.
  AddTable<MActionLimit>(rows);
  AddTable<MBannerItem>(rows);
  AddTable<MMission>(rows);
  AddTable<MDailyMission>(rows);
  AddTable<MEventMission>(rows);
  AddTable<MNewbieMission>(rows);
  AddTable<MLoginBonus>(rows);
  AddTable<MLoginBonusReward>(rows);
  AddTable<MNotification>(rows);
  AddTable<MPromoImage>(rows);
  // A single row: AddTable here would also register an array type that no table uses.
  AddRecord<MRelease>(rows);
  // Shops.
  AddTable<MSupplyExpansion>(rows);
  AddTable<MSupply>(rows);
  AddTable<MSupplyConsumption>(rows);
  AddTable<MSupplyReward>(rows);
  AddTable<MSupplyGachaConsumption>(rows);
  AddTable<MSupplyGachaReward>(rows);
  // Added alone, unlike its neighbours, so this call contributes one row where MSupplyGachaReward
  // contributes two.
  AddRecord<MSupplyGachaReplaceReward>(rows);
  AddTable<MPurchase>(rows);
  AddRecord<MCampaignPurchaseBonus>(rows);
  AddTable<MFirstPurchase>(rows);
  AddTable<MDeckBuildExpansion>(rows);
  AddTable<MDeckBuild>(rows);
  AddTable<MDeckBuildConsumption>(rows);
  AddTable<MDeckBuildReward>(rows);
  AddTable<MOneTimeShop>(rows);
  AddTable<MOneTimeConsumption>(rows);
  AddTable<MOneTimeReward>(rows);
  AddTable<MPassportShop>(rows);
  AddTable<MPassportConsumption>(rows);
  AddTable<MPassportReward>(rows);
  // Gacha and roulette.
  AddTable<MGacha>(rows);
  AddTable<MGachaPickup>(rows);
  AddTable<MGachaConsumption>(rows);
  AddTable<MGachaReward>(rows);
  AddTable<MRoulette>(rows);
  AddTable<MRouletteItem>(rows);
  // Story.
  AddTable<MWorld>(rows);
  AddTable<MArea>(rows);
  AddTable<MWorldUnlockKey>(rows);
  AddTable<MStage>(rows);
  AddTable<MStageNaviCharacter>(rows);
  AddTable<MStageBattle>(rows);
  AddTable<MStageBattleEvent>(rows);
  AddTable<MStageBannedCard>(rows);
  AddTable<MSpecialRule>(rows);
  AddTable<MVictoryCondition>(rows);
  AddTable<MDefeatCondition>(rows);
  AddTable<MScenario>(rows);
  AddTable<MStageBannedCardGroup>(rows);
  AddTable<MStageBannedCardInGroup>(rows);
  AddTable<MBattleResource>(rows);
  // Event stories.
  AddTable<MEvent>(rows);
  AddTable<MEventArea>(rows);
  AddTable<MEventScenario>(rows);
  AddTable<MEventStage>(rows);
  AddTable<MEventBattle>(rows);
  AddTable<MEventStageBattleEvent>(rows);
  AddTable<MEventStageNaviCharacter>(rows);
  AddTable<MEventWorld>(rows);
  AddTable<MEventStageBannedCard>(rows);
  AddTable<MEventStageBannedCardGroup>(rows);
  AddTable<MEventStageBannedCardInGroup>(rows);
  // Weekend challenge and first-match campaign.
  AddTable<MWec>(rows);
  AddTable<MWecReward>(rows);
  AddTable<MWecRule>(rows);
  AddTable<MWecBannedCard>(rows);
  AddTable<MFirstMatchCampaign>(rows);
  AddTable<MFirstMatchCampaignReward>(rows);
  // Practice, puzzles and tutorials.
  AddTable<MPractice>(rows);
  AddTable<MPuzzle>(rows);
  AddTable<MPuzzleDifficultyLevel>(rows);
  AddTable<MSubTutorial>(rows);
  AddTable<MTutorialMessage>(rows);
  // The whole set, as downloaded.
  rows.push_back(Vantor::MessagePack::RecordRow<MasterDataSet>());
  // The local vector is returned by value without copying its rows, and the caller owns the
  // result.
  return rows;
}

}  // namespace MasterData
