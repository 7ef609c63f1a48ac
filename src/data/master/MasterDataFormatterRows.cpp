#include "data/master/MasterDataFormatterRows.h"

#include <memory>

#include "data/master/CardCatalogue.h"
#include "data/master/DeckBuildRecords.h"
#include "data/master/GachaRecords.h"
#include "data/master/HomeRecords.h"
#include "data/master/LoginBonusRecords.h"
#include "data/master/MCard.h"
#include "data/master/MCardSkill.h"
#include "data/master/MCondition.h"
#include "data/master/MEffect.h"
#include "data/master/MItem.h"
#include "data/master/MMessage.h"
#include "data/master/MRange.h"
#include "data/master/MSpecial.h"
#include "data/master/MTarget.h"
#include "data/master/MissionRecords.h"
#include "data/master/OneTimeShopRecords.h"
#include "data/master/PassportRecords.h"
#include "data/master/ProfileRecords.h"
#include "data/master/PurchaseRecords.h"
#include "data/master/SupplyRecords.h"
#include "net/msgpack/Formatters.h"

namespace MasterData {

namespace {

// A master table is an array of rows, each of which may be nil.
template <class R>
void AddTable(std::vector<Vantor::FormatterRow>& rows) {
  rows.push_back(Vantor::MessagePack::ArrayRow<std::shared_ptr<R>>());
  rows.push_back(Vantor::MessagePack::RecordRow<R>());
}

// A record that no table holds: its record row alone.
template <class R>
void AddRecord(std::vector<Vantor::FormatterRow>& rows) {
  rows.push_back(Vantor::MessagePack::RecordRow<R>());
}

}  // namespace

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
  AddTable<MItemSet>(rows);
  AddTable<MMessage>(rows);
  AddTable<MOrg>(rows);
  AddTable<MRange>(rows);
  AddTable<MRank>(rows);
  AddTable<MSleeve>(rows);
  AddTable<MSpecial>(rows);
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
  AddRecord<MRelease>(rows);
  // Shops.
  AddTable<MSupplyExpansion>(rows);
  AddTable<MSupply>(rows);
  AddTable<MSupplyConsumption>(rows);
  AddTable<MSupplyReward>(rows);
  AddTable<MSupplyGachaConsumption>(rows);
  AddTable<MSupplyGachaReward>(rows);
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
  return rows;
}

}  // namespace MasterData
