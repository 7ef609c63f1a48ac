// The registry answers exactly the types of one table: each by its full name, with the kind of formatter it
// gets, and no type besides.

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "api/BattleFreeMatch.h"
#include "api/BattleInviteList.h"
#include "api/ConfirmSMSVerification.h"
#include "api/FriendAccept.h"
#include "api/FriendList.h"
#include "api/FriendReject.h"
#include "api/FriendRequest.h"
#include "api/FriendSearch.h"
#include "api/GiftCode.h"
#include "api/GiftDiscard.h"
#include "api/GiftHistoryGet.h"
#include "api/GiftListGet.h"
#include "api/GiftReceive.h"
#include "api/HomeGet.h"
#include "api/InfoRead.h"
#include "api/LoginBonus.h"
#include "api/MasterAssetBundle.h"
#include "api/MissionCheck.h"
#include "api/MissionListGet.h"
#include "api/MissionNewbieList.h"
#include "api/MissionReceive.h"
#include "api/MissionSkip.h"
#include "api/PlayerAdd.h"
#include "data/player/PlayerDataSetLoad.h"
#include "api/PlayerGet.h"
#include "api/PlayerGetAssociation.h"
#include "api/PlayerGetByTargetUid.h"
#include "api/PlayerGetByUID.h"
#include "api/PlayerLogin.h"
#include "api/PlayerNotifyActionAuth.h"
#include "api/PlayerNotifyActionNoAuth.h"
#include "api/PlayerRegenerateTakeover.h"
#include "api/PlayerReview.h"
#include "api/PlayerSendTakeOverInfo.h"
#include "api/PlayerTutorial.h"
#include "api/PlayerTutorialGacha.h"
#include "api/PlayerTutorialUpdateName.h"
#include "api/PlayerTutorialUpdateStep.h"
#include "api/PlayerUpdateDeviceId.h"
#include "api/PlayerUpdateIcon.h"
#include "api/PlayerUpdateName.h"
#include "api/PlayerUpdateTitle.h"
#include "api/PlayerUpdateToken.h"
#include "api/RankingCard.h"
#include "api/RankingOrg.h"
#include "api/RankingPlayerPoint.h"
#include "api/RankingRankPoint.h"
#include "api/RankingShared.h"
#include "api/ReleaseGetLast.h"
#include "api/ReversionParameter.h"
#include "api/RuziRegistry.h"
#include "api/SDKInvite.h"
#include "api/SendSMSVerification.h"
#include "api/StoryEnd.h"
#include "api/StoryStart.h"
#include "api/SubTutorialRead.h"
#include "api/SwitchAccount.h"
#include "api/TitleAssetSize.h"
#include "api/TitleInquire.h"
#include "api/TitleMaintenance.h"
#include "api/TitleScreen.h"
#include "api/battle/BattleResult.h"
#include "api/battle/BattleRoomRecords.h"
#include "api/battle/BattleStartRecords.h"
#include "battle/flow/ReplayListRecords.h"
#include "api/battle/WeekEndChallengeRecords.h"
#include "api/card/CardBreakup.h"
#include "api/card/CardCreate.h"
#include "api/deck/DeckAdd.h"
#include "api/deck/DeckCancelFavorite.h"
#include "api/deck/DeckCancelLike.h"
#include "api/deck/DeckCopyShared.h"
#include "api/deck/DeckDelete.h"
#include "api/deck/DeckEdit.h"
#include "api/deck/DeckFavorite.h"
#include "api/deck/DeckGenerateShared.h"
#include "api/deck/DeckLike.h"
#include "api/deck/DeckMySharedList.h"
#include "api/deck/DeckRecommend.h"
#include "api/deck/DeckSetAvatar.h"
#include "api/deck/DeckSetSleeve.h"
#include "api/deck/DeckShare.h"
#include "api/deck/DeckSharedGetByCode.h"
#include "api/deck/DeckSharedList.h"
#include "api/deck/DeckSort.h"
#include "api/deck/DeckUnshare.h"
#include "api/gacha/GachaProduct.h"
#include "api/gacha/GachaRouletteSpin.h"
#include "api/gacha/GachaSpin.h"
#include "api/purchase/FirstPurchaseGet.h"
#include "api/purchase/PurchaseCheck.h"
#include "api/purchase/PurchaseGenerateOrder.h"
#include "api/purchase/PurchaseOrder.h"
#include "api/shop/OneTimeShopNew.h"
#include "api/shop/OneTimeShopPurchase.h"
#include "api/shop/PassportPurchase.h"
#include "api/shop/ShopCrystalList.h"
#include "api/shop/ShopDeckBuildPurchase.h"
#include "api/shop/ShopStatus.h"
#include "api/shop/ShopSupplyPurchase.h"
#include "api/shop/ShopSupplySpin.h"
#include "api/shop/ShopVerifyAge.h"
#include "battle/flow/AffectedSkill.h"
#include "battle/flow/BattleActionShareData.h"
#include "battle/flow/BattleMessageData.h"
#include "battle/flow/BattlePlayer.h"
#include "battle/flow/BattleRequests.h"
#include "battle/flow/BattleServerEndpoint.h"
#include "battle/flow/CardTypeNum.h"
#include "battle/flow/DeletedValue.h"
#include "battle/flow/FieldObjectSkill.h"
#include "battle/flow/GameData.h"
#include "battle/flow/HandCardData.h"
#include "battle/flow/MapData.h"
#include "battle/flow/MariganCard.h"
#include "battle/flow/MinionAttackTarget.h"
#include "battle/flow/Player.h"
#include "battle/flow/PlayerBase.h"
#include "battle/flow/PlayerStatus.h"
#include "battle/flow/ReconMulligan.h"
#include "battle/flow/ReplayBattleData.h"
#include "battle/flow/RequestMessage.h"
#include "battle/flow/Room.h"
#include "battle/flow/SelectSummonObj.h"
#include "battle/flow/SelectableSingleTargetParam.h"
#include "battle/flow/SvCall.h"
#include "battle/flow/SyncValues.h"
#include "battle/rules/FieldObject.h"
#include "cards/DeckCostData.h"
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
#include "data/master/MMessage.h"
#include "data/master/MRange.h"
#include "data/master/MSpecial.h"
#include "data/master/MTarget.h"
#include "data/master/MasterDataSet.h"
#include "data/master/MasterVersion.h"
#include "data/master/MissionRecords.h"
#include "data/master/OneTimeShopRecords.h"
#include "data/master/PassportRecords.h"
#include "data/master/PracticeRecords.h"
#include "data/master/ProfileRecords.h"
#include "data/master/PurchaseRecords.h"
#include "net/ServerConstDefine.h"
#include "core/app/SkillType.h"
#include "data/master/StoryRecords.h"
#include "data/master/SupplyRecords.h"
#include "data/master/WecRecords.h"
#include "data/player/AccountRecords.h"
#include "data/player/CollectionRecords.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/ProgressRecords.h"
#include "data/player/ShopRecords.h"
#include "data/player/TDeck.h"
#include "data/player/TDeckCard.h"
#include "data/player/TItem.h"
#include "data/player/TPlayer.h"
#include "data/player/TStoryStatus.h"
#include "debug/DebugMasterDataSetDownloader.h"
#include "debug/DebugPlayerRecords.h"
#include "battle/rules/SkillType.h"
#include "features/tutorial/BattleServerMessage.h"
#include "data/connection/ConnectionBase.h"
#include "net/Parameter.h"
#include "data/connection/RPCParameter.h"
#include "net/TakeOverProfileConnectionBase.h"
#include "net/WWWClient.h"
#include "net/msgpack/GeneratedResolver.h"

namespace Vantor::Tests {
namespace {

using K = MessagePack::FormatterKind;

// One expected registration. The tests check it from several sides: the type is looked up at run
// time and compared with the rows the game registers, the kind is compared with that of the
// formatter found, the name with the demangled type name, and the function pointer reaches the
// lookup that takes the type as a template argument.
struct Registered {
    // A view, not a copy, so the text has to outlive the table. Entry is called with string
    // literals here, which last for the whole program.
    std::string_view name;
    // Identifies the C++ type exactly, wrapper included: a vector of std::optional<T> and a vector
    // of std::shared_ptr<T> are two different types and would need two rows.
    std::type_index type;
    // Cannot be worked out from the C++ type alone, since both arrays and lists are std::vector;
    // it has to be stated for each row.
    K kind;
    // Keeps the compile-time type reachable from a run-time loop. The type_index above cannot be
    // turned back into a template argument, so each row carries a function already instantiated
    // for its type. The tests use the result only as an address, compared with null and with a
    // second call, and do not read through it.
    const void* (*cached)();
};

// Drops the formatter's type, which differs with T, so that the functions for all rows share one
// signature and fit in the same field of Registered.
template <class T>
const void* CachedFormatter() {
    // Goes through the shared resolver instance and its typed lookup, not through the type_index
    // lookup that the tests also use. The two paths are therefore checked separately for each row.
    return GeneratedResolver::Instance().GetFormatter<T>();
}

// Builds a row from one template argument, so that the type_index and the function pointer cannot
// name different types. The name and the kind are written by hand and are what the tests check. T
// must be given explicitly, because no parameter mentions it.
template <class T>
Registered Entry(std::string_view name, K kind) {
    // Taking the address of CachedFormatter<T> makes the compiler instantiate the typed lookup for
    // this T, so a row whose type the resolver cannot compile for is an error at build time and
    // not a failing test.
    return {name, typeid(T), kind, &CachedFormatter<T>};
}

// Every type the registry answers, by its full name, with the kind of formatter it gets.
const std::vector<Registered>& Table() {
    // Built once, on the first call, and shared by the tests by reference. Rows run arrays first,
    // then lists, enumerations, unions and records, though no test depends on that order. The
    // element wrapper belongs to the type: some arrays hold std::optional<T>, others
    // std::shared_ptr<T>, and inner arrays such as int[][] are std::optional vectors. Records
    // stand bare, while unions stand as std::shared_ptr of their base. A type added to or removed
    // from the game's registration needs the same change here and in the count that
    // TheGameRegistersExactlyTheTable expects.
    static const std::vector<Registered> table = {
        Entry<std::vector<std::optional<::Vantor::AffectedSkill>>>("Vantor.AffectedSkill[]", K::Array),
        Entry<std::vector<std::optional<::Vantor::AffectedSkillEffect>>>("Vantor.AffectedSkillEffect[]", K::Array),
        Entry<std::vector<std::optional<::Vantor::BattlePlayer>>>("Vantor.BattlePlayer[]", K::Array),
        Entry<std::vector<std::optional<::Vantor::CardTypeNum>>>("Vantor.CardTypeNum[]", K::Array),
        Entry<std::vector<std::optional<::Vantor::CemeteryCardData>>>("Vantor.CemeteryCardData[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::BattleInviteList::RoomInvite>>>("Vantor.ConnectionDatas.BattleInviteList.RoomInvite[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::DeckMySharedList::SharedDeckData>>>("Vantor.ConnectionDatas.DeckMySharedList.SharedDeckData[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::DeckSharedList::SharedDeckData>>>("Vantor.ConnectionDatas.DeckSharedList.SharedDeckData[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::FirstPurchaseGet::FirstPurchaseData>>>("Vantor.ConnectionDatas.FirstPurchaseGet.FirstPurchaseData[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::FriendAccept::Error>>>("Vantor.ConnectionDatas.FriendAccept.Error[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::FriendList::Friend>>>("Vantor.ConnectionDatas.FriendList.Friend[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::FriendRequest::Error>>>("Vantor.ConnectionDatas.FriendRequest.Error[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::GachaSpin::GachaSpinResult>>>("Vantor.ConnectionDatas.GachaSpin.GachaSpinResult[]", K::Array),
        Entry<std::vector<std::optional<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::GachaSpin::GachaSpinResult>>>>>("Vantor.ConnectionDatas.GachaSpin.GachaSpinResult[][]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::LoginBonus::ReceivedLoginBonus>>>("Vantor.ConnectionDatas.LoginBonus.ReceivedLoginBonus[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::LoginBonus::UrgentInformation>>>("Vantor.ConnectionDatas.LoginBonus.UrgentInformation[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::MissionListGet::MissionData>>>("Vantor.ConnectionDatas.MissionListGet.MissionData[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::RankingCard::UsedCardRank>>>("Vantor.ConnectionDatas.RankingCard.UsedCardRank[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::RankingOrg::OrgWinRank>>>("Vantor.ConnectionDatas.RankingOrg.OrgWinRank[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::RankingPlayerPoint::PlayerPointRank>>>("Vantor.ConnectionDatas.RankingPlayerPoint.PlayerPointRank[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::RankingRankPoint::RankPointRank>>>("Vantor.ConnectionDatas.RankingRankPoint.RankPointRank[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::RankingShared::UsedDeckShareRank>>>("Vantor.ConnectionDatas.RankingShared.UsedDeckShareRank[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::ShopCrystalList::ProductData>>>("Vantor.ConnectionDatas.ShopCrystalList.ProductData[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ConnectionDatas::ShopSupplySpin::RewardItem>>>("Vantor.ConnectionDatas.ShopSupplySpin.RewardItem[]", K::Array),
        Entry<std::vector<std::optional<::Vantor::DeckCostData>>>("Vantor.DeckCostData[]", K::Array),
        Entry<std::vector<std::optional<::Vantor::DeckCostSet>>>("Vantor.DeckCostSet[]", K::Array),
        Entry<std::vector<std::optional<::Vantor::DeletedValue>>>("Vantor.DeletedValue[]", K::Array),
        Entry<std::vector<std::optional<::Vantor::FieldObject>>>("Vantor.FieldObject[]", K::Array),
        Entry<std::vector<std::optional<::Vantor::FieldObjectSkill>>>("Vantor.FieldObjectSkill[]", K::Array),
        Entry<std::vector<std::optional<::Vantor::HandCardData>>>("Vantor.HandCardData[]", K::Array),
        Entry<std::vector<std::optional<::Vantor::MinionAttackTarget>>>("Vantor.MinionAttackTarget[]", K::Array),
        Entry<std::vector<std::optional<::Vantor::Player>>>("Vantor.Player[]", K::Array),
        Entry<std::vector<std::optional<::Vantor::PlayerBase>>>("Vantor.PlayerBase[]", K::Array),
        Entry<std::vector<std::optional<::Vantor::PlayerStatus>>>("Vantor.PlayerStatus[]", K::Array),
        Entry<std::vector<std::shared_ptr<::Vantor::ReplayBattleData>>>("Vantor.ReplayBattleData[]", K::Array),
        Entry<std::vector<std::optional<::Vantor::SelectableSingleTargetParam>>>("Vantor.SelectableSingleTargetParam[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MActionLimit>>>("MasterData.MActionLimit[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MArea>>>("MasterData.MArea[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MAvatar>>>("MasterData.MAvatar[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MBannerItem>>>("MasterData.MBannerItem[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MBattleResource>>>("MasterData.MBattleResource[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MCard>>>("MasterData.MCard[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MCardSkill>>>("MasterData.MCardSkill[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MCondition>>>("MasterData.MCondition[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MDailyMission>>>("MasterData.MDailyMission[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MDeckBuild>>>("MasterData.MDeckBuild[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MDeckBuildConsumption>>>("MasterData.MDeckBuildConsumption[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MDeckBuildExpansion>>>("MasterData.MDeckBuildExpansion[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MDeckBuildReward>>>("MasterData.MDeckBuildReward[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MDefeatCondition>>>("MasterData.MDefeatCondition[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MEffect>>>("MasterData.MEffect[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MEvent>>>("MasterData.MEvent[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MEventArea>>>("MasterData.MEventArea[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MEventBattle>>>("MasterData.MEventBattle[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MEventMission>>>("MasterData.MEventMission[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MEventScenario>>>("MasterData.MEventScenario[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MEventStage>>>("MasterData.MEventStage[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MEventStageBannedCard>>>("MasterData.MEventStageBannedCard[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MEventStageBannedCardGroup>>>("MasterData.MEventStageBannedCardGroup[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MEventStageBannedCardInGroup>>>("MasterData.MEventStageBannedCardInGroup[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MEventStageBattleEvent>>>("MasterData.MEventStageBattleEvent[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MEventStageNaviCharacter>>>("MasterData.MEventStageNaviCharacter[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MEventWorld>>>("MasterData.MEventWorld[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MExpansion>>>("MasterData.MExpansion[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MFirstMatchCampaign>>>("MasterData.MFirstMatchCampaign[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MFirstMatchCampaignReward>>>("MasterData.MFirstMatchCampaignReward[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MFirstPurchase>>>("MasterData.MFirstPurchase[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MGacha>>>("MasterData.MGacha[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MGachaConsumption>>>("MasterData.MGachaConsumption[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MGachaPickup>>>("MasterData.MGachaPickup[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MGachaReward>>>("MasterData.MGachaReward[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MIcon>>>("MasterData.MIcon[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MIllustrator>>>("MasterData.MIllustrator[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MItem>>>("MasterData.MItem[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MItemSet>>>("MasterData.MItemSet[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MLoginBonus>>>("MasterData.MLoginBonus[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MLoginBonusReward>>>("MasterData.MLoginBonusReward[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MMessage>>>("MasterData.MMessage[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MMission>>>("MasterData.MMission[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MNewbieMission>>>("MasterData.MNewbieMission[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MNotification>>>("MasterData.MNotification[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MOneTimeConsumption>>>("MasterData.MOneTimeConsumption[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MOneTimeReward>>>("MasterData.MOneTimeReward[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MOneTimeShop>>>("MasterData.MOneTimeShop[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MOrg>>>("MasterData.MOrg[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MPassportConsumption>>>("MasterData.MPassportConsumption[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MPassportReward>>>("MasterData.MPassportReward[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MPassportShop>>>("MasterData.MPassportShop[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MPractice>>>("MasterData.MPractice[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MPromoImage>>>("MasterData.MPromoImage[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MPurchase>>>("MasterData.MPurchase[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MPuzzle>>>("MasterData.MPuzzle[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MPuzzleDifficultyLevel>>>("MasterData.MPuzzleDifficultyLevel[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MRange>>>("MasterData.MRange[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MRank>>>("MasterData.MRank[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MRoulette>>>("MasterData.MRoulette[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MRouletteItem>>>("MasterData.MRouletteItem[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MScenario>>>("MasterData.MScenario[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MSleeve>>>("MasterData.MSleeve[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MSpecial>>>("MasterData.MSpecial[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MSpecialRule>>>("MasterData.MSpecialRule[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MSpecialVoicePattern>>>("MasterData.MSpecialVoicePattern[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MStage>>>("MasterData.MStage[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MStageBannedCard>>>("MasterData.MStageBannedCard[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MStageBannedCardGroup>>>("MasterData.MStageBannedCardGroup[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MStageBannedCardInGroup>>>("MasterData.MStageBannedCardInGroup[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MStageBattle>>>("MasterData.MStageBattle[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MStageBattleEvent>>>("MasterData.MStageBattleEvent[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MStageNaviCharacter>>>("MasterData.MStageNaviCharacter[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MSubTutorial>>>("MasterData.MSubTutorial[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MSupply>>>("MasterData.MSupply[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MSupplyConsumption>>>("MasterData.MSupplyConsumption[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MSupplyExpansion>>>("MasterData.MSupplyExpansion[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MSupplyGachaConsumption>>>("MasterData.MSupplyGachaConsumption[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MSupplyGachaReward>>>("MasterData.MSupplyGachaReward[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MSupplyReward>>>("MasterData.MSupplyReward[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MTarget>>>("MasterData.MTarget[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MTitle>>>("MasterData.MTitle[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MTribe>>>("MasterData.MTribe[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MTutorialMessage>>>("MasterData.MTutorialMessage[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MVictoryCondition>>>("MasterData.MVictoryCondition[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MVoiceActor>>>("MasterData.MVoiceActor[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MWec>>>("MasterData.MWec[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MWecBannedCard>>>("MasterData.MWecBannedCard[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MWecReward>>>("MasterData.MWecReward[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MWecRule>>>("MasterData.MWecRule[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MWorld>>>("MasterData.MWorld[]", K::Array),
        Entry<std::vector<std::shared_ptr<::MasterData::MWorldUnlockKey>>>("MasterData.MWorldUnlockKey[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TAvatar>>>("PlayerData.TAvatar[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TBattleEventComplete>>>("PlayerData.TBattleEventComplete[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TCampaignPurchaseBonus>>>("PlayerData.TCampaignPurchaseBonus[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TCard>>>("PlayerData.TCard[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TDeck>>>("PlayerData.TDeck[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TDeckBuild>>>("PlayerData.TDeckBuild[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TDeckCard>>>("PlayerData.TDeckCard[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TEventStoryProgress>>>("PlayerData.TEventStoryProgress[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TFirstPurchaseStatus>>>("PlayerData.TFirstPurchaseStatus[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TGacha>>>("PlayerData.TGacha[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TGachaConsumption>>>("PlayerData.TGachaConsumption[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TIcon>>>("PlayerData.TIcon[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TItem>>>("PlayerData.TItem[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TLimitedItem>>>("PlayerData.TLimitedItem[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TOneTimeShop>>>("PlayerData.TOneTimeShop[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TPassport>>>("PlayerData.TPassport[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TScenarioComplete>>>("PlayerData.TScenarioComplete[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TSleeve>>>("PlayerData.TSleeve[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TSpecial>>>("PlayerData.TSpecial[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TStoryProgress>>>("PlayerData.TStoryProgress[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TSubTutorial>>>("PlayerData.TSubTutorial[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TSupply>>>("PlayerData.TSupply[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TTitle>>>("PlayerData.TTitle[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::TWecStatus>>>("PlayerData.TWecStatus[]", K::Array),
        Entry<std::vector<std::shared_ptr<::PlayerData::UpdatedMission>>>("PlayerData.UpdatedMission[]", K::Array),
        Entry<std::vector<std::optional<::Vantor::ReceptionCard>>>("List<Vantor.ReceptionCard>", K::List),
        Entry<std::vector<std::shared_ptr<::PlayerData::TGift>>>("List<PlayerData.TGift>", K::List),
        Entry<std::vector<std::optional<std::vector<int32_t>>>>("int[][]", K::Array),
        Entry<::Vantor::SkillType>("Vantor.SkillType", K::Enum),
        Entry<::WWWKit::WWWClient::HttpMethod>("WWWKit.WWWClient.HttpMethod", K::Enum),
        Entry<std::shared_ptr<::Vantor::ConnectionDatas::ConnectionBase>>("Vantor.ConnectionDatas.ConnectionBase", K::Union),
        Entry<std::shared_ptr<::Vantor::ConnectionDatas::Parameter>>("Vantor.ConnectionDatas.Parameter", K::Union),
        Entry<::Vantor::AffectedSkill>("Vantor.AffectedSkill", K::Record),
        Entry<::Vantor::AffectedSkillEffect>("Vantor.AffectedSkillEffect", K::Record),
        Entry<::Vantor::BattleActionShareData>("Vantor.BattleActionShareData", K::Record),
        Entry<::Vantor::BattleMessageData>("Vantor.BattleMessageData", K::Record),
        Entry<::Vantor::BattlePlayer>("Vantor.BattlePlayer", K::Record),
        Entry<::Vantor::BattleServerEndpoint>("Vantor.BattleServerEndpoint", K::Record),
        Entry<::Vantor::CardTypeNum>("Vantor.CardTypeNum", K::Record),
        Entry<::Vantor::CemeteryCardData>("Vantor.CemeteryCardData", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleCancelInvite::ResponseData>("Vantor.ConnectionDatas.BattleCancelInvite.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleCreateRoom>("Vantor.ConnectionDatas.BattleCreateRoom", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleCreateRoom::ResponseData>("Vantor.ConnectionDatas.BattleCreateRoom.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleCreateRoom::Result>("Vantor.ConnectionDatas.BattleCreateRoom.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleFreeMatch>("Vantor.ConnectionDatas.BattleFreeMatch", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleFreeMatch::ResponseData>("Vantor.ConnectionDatas.BattleFreeMatch.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleFreeMatch::Result>("Vantor.ConnectionDatas.BattleFreeMatch.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleInviteFriend::ResponseData>("Vantor.ConnectionDatas.BattleInviteFriend.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleInviteList>("Vantor.ConnectionDatas.BattleInviteList", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleInviteList::ResponseData>("Vantor.ConnectionDatas.BattleInviteList.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleInviteList::Result>("Vantor.ConnectionDatas.BattleInviteList.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleInviteList::RoomInvite>("Vantor.ConnectionDatas.BattleInviteList.RoomInvite", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleJoinInvitedRoom>("Vantor.ConnectionDatas.BattleJoinInvitedRoom", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleJoinInvitedRoom::ResponseData>("Vantor.ConnectionDatas.BattleJoinInvitedRoom.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleJoinInvitedRoom::Result>("Vantor.ConnectionDatas.BattleJoinInvitedRoom.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleJoinRoom>("Vantor.ConnectionDatas.BattleJoinRoom", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleJoinRoom::ResponseData>("Vantor.ConnectionDatas.BattleJoinRoom.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleJoinRoom::Result>("Vantor.ConnectionDatas.BattleJoinRoom.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::BattlePractice>("Vantor.ConnectionDatas.BattlePractice", K::Record),
        Entry<::Vantor::ConnectionDatas::BattlePractice::ResponseData>("Vantor.ConnectionDatas.BattlePractice.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::BattlePractice::Result>("Vantor.ConnectionDatas.BattlePractice.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::BattlePuzzle>("Vantor.ConnectionDatas.BattlePuzzle", K::Record),
        Entry<::Vantor::ConnectionDatas::BattlePuzzle::ResponseData>("Vantor.ConnectionDatas.BattlePuzzle.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::BattlePuzzle::Result>("Vantor.ConnectionDatas.BattlePuzzle.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleRankMatch>("Vantor.ConnectionDatas.BattleRankMatch", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleRankMatch::ResponseData>("Vantor.ConnectionDatas.BattleRankMatch.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleRankMatch::Result>("Vantor.ConnectionDatas.BattleRankMatch.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleRecord>("Vantor.ConnectionDatas.BattleRecord", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleRecord::ResponseData>("Vantor.ConnectionDatas.BattleRecord.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleRecord::Result>("Vantor.ConnectionDatas.BattleRecord.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleResult>("Vantor.ConnectionDatas.BattleResult", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleResult::NextBattleData>("Vantor.ConnectionDatas.BattleResult.NextBattleData", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleResult::ResponseData>("Vantor.ConnectionDatas.BattleResult.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleResult::Result>("Vantor.ConnectionDatas.BattleResult.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleResult::RewardItem>("Vantor.ConnectionDatas.BattleResult.RewardItem", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleResult::StoryBattleResult>("Vantor.ConnectionDatas.BattleResult.StoryBattleResult", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleResult::WecResult>("Vantor.ConnectionDatas.BattleResult.WecResult", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleStory>("Vantor.ConnectionDatas.BattleStory", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleStory::ResponseData>("Vantor.ConnectionDatas.BattleStory.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleStory::Result>("Vantor.ConnectionDatas.BattleStory.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleTutorial>("Vantor.ConnectionDatas.BattleTutorial", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleTutorial::ResponseData>("Vantor.ConnectionDatas.BattleTutorial.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleTutorial::Result>("Vantor.ConnectionDatas.BattleTutorial.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleWec>("Vantor.ConnectionDatas.BattleWec", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleWec::ResponseData>("Vantor.ConnectionDatas.BattleWec.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::BattleWec::Result>("Vantor.ConnectionDatas.BattleWec.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::CardBreakup::ResponseData>("Vantor.ConnectionDatas.CardBreakup.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::CardBreakup::Result>("Vantor.ConnectionDatas.CardBreakup.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::CardCreate::ResponseData>("Vantor.ConnectionDatas.CardCreate.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::CardCreate::Result>("Vantor.ConnectionDatas.CardCreate.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::ConfirmSMSVerification::ResponseData>("Vantor.ConnectionDatas.ConfirmSMSVerification.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::ConfirmSMSVerification::Result>("Vantor.ConnectionDatas.ConfirmSMSVerification.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DebugMasterDataSetDownloader>("Vantor.ConnectionDatas.DebugMasterDataSetDownloader", K::Record),
        Entry<::Vantor::ConnectionDatas::DebugMasterDataSetDownloader::ResponseData>("Vantor.ConnectionDatas.DebugMasterDataSetDownloader.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DebugMasterDataSetDownloader::Result>("Vantor.ConnectionDatas.DebugMasterDataSetDownloader.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DebugPlayerHealStamina>("Vantor.ConnectionDatas.DebugPlayerHealStamina", K::Record),
        Entry<::Vantor::ConnectionDatas::DebugPlayerHealStamina::ResponseData>("Vantor.ConnectionDatas.DebugPlayerHealStamina.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DebugPlayerHealStamina::Result>("Vantor.ConnectionDatas.DebugPlayerHealStamina.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DebugPlayerTutorialReset>("Vantor.ConnectionDatas.DebugPlayerTutorialReset", K::Record),
        Entry<::Vantor::ConnectionDatas::DebugPlayerTutorialReset::ResponseData>("Vantor.ConnectionDatas.DebugPlayerTutorialReset.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DebugPlayerTutorialReset::Result>("Vantor.ConnectionDatas.DebugPlayerTutorialReset.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckAdd::ResponseData>("Vantor.ConnectionDatas.DeckAdd.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckAdd::Result>("Vantor.ConnectionDatas.DeckAdd.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckCancelFavorite::ResponseData>("Vantor.ConnectionDatas.DeckCancelFavorite.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckCancelFavorite::Result>("Vantor.ConnectionDatas.DeckCancelFavorite.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckCancelLike::ResponseData>("Vantor.ConnectionDatas.DeckCancelLike.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckCancelLike::Result>("Vantor.ConnectionDatas.DeckCancelLike.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckCopyShared::ResponseData>("Vantor.ConnectionDatas.DeckCopyShared.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckCopyShared::Result>("Vantor.ConnectionDatas.DeckCopyShared.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckDelete::ResponseData>("Vantor.ConnectionDatas.DeckDelete.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckDelete::Result>("Vantor.ConnectionDatas.DeckDelete.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckEdit::ResponseData>("Vantor.ConnectionDatas.DeckEdit.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckEdit::Result>("Vantor.ConnectionDatas.DeckEdit.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckFavorite::ResponseData>("Vantor.ConnectionDatas.DeckFavorite.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckFavorite::Result>("Vantor.ConnectionDatas.DeckFavorite.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckGenerateShared::ResponseData>("Vantor.ConnectionDatas.DeckGenerateShared.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckGenerateShared::Result>("Vantor.ConnectionDatas.DeckGenerateShared.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckLike::ResponseData>("Vantor.ConnectionDatas.DeckLike.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckLike::Result>("Vantor.ConnectionDatas.DeckLike.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckMySharedList::ResponseData>("Vantor.ConnectionDatas.DeckMySharedList.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckMySharedList::Result>("Vantor.ConnectionDatas.DeckMySharedList.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckMySharedList::SharedDeckData>("Vantor.ConnectionDatas.DeckMySharedList.SharedDeckData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckRecommend::ResponseData>("Vantor.ConnectionDatas.DeckRecommend.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckRecommend::Result>("Vantor.ConnectionDatas.DeckRecommend.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckSetAvatar::ResponseData>("Vantor.ConnectionDatas.DeckSetAvatar.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckSetAvatar::Result>("Vantor.ConnectionDatas.DeckSetAvatar.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckSetSleeve::ResponseData>("Vantor.ConnectionDatas.DeckSetSleeve.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckSetSleeve::Result>("Vantor.ConnectionDatas.DeckSetSleeve.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckShare::ResponseData>("Vantor.ConnectionDatas.DeckShare.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckShare::Result>("Vantor.ConnectionDatas.DeckShare.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckSharedGetByCode::ResponseData>("Vantor.ConnectionDatas.DeckSharedGetByCode.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckSharedGetByCode::Result>("Vantor.ConnectionDatas.DeckSharedGetByCode.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckSharedList::ResponseData>("Vantor.ConnectionDatas.DeckSharedList.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckSharedList::Result>("Vantor.ConnectionDatas.DeckSharedList.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckSharedList::SharedDeckData>("Vantor.ConnectionDatas.DeckSharedList.SharedDeckData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckSort::ResponseData>("Vantor.ConnectionDatas.DeckSort.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckSort::Result>("Vantor.ConnectionDatas.DeckSort.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckUnshare::RequestData>("Vantor.ConnectionDatas.DeckUnshare.RequestData", K::Record),
        Entry<::Vantor::ConnectionDatas::DeckUnshare::ResponseData>("Vantor.ConnectionDatas.DeckUnshare.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::FirstPurchaseGet::FirstPurchaseData>("Vantor.ConnectionDatas.FirstPurchaseGet.FirstPurchaseData", K::Record),
        Entry<::Vantor::ConnectionDatas::FirstPurchaseGet::ResponseData>("Vantor.ConnectionDatas.FirstPurchaseGet.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::FirstPurchaseGet::Result>("Vantor.ConnectionDatas.FirstPurchaseGet.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::FriendAccept::Error>("Vantor.ConnectionDatas.FriendAccept.Error", K::Record),
        Entry<::Vantor::ConnectionDatas::FriendAccept::ResponseData>("Vantor.ConnectionDatas.FriendAccept.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::FriendAccept::Result>("Vantor.ConnectionDatas.FriendAccept.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::FriendCancel::ResponseData>("Vantor.ConnectionDatas.FriendCancel.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::FriendList::Friend>("Vantor.ConnectionDatas.FriendList.Friend", K::Record),
        Entry<::Vantor::ConnectionDatas::FriendList::ResponseData>("Vantor.ConnectionDatas.FriendList.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::FriendList::Result>("Vantor.ConnectionDatas.FriendList.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::FriendReject::RequestData>("Vantor.ConnectionDatas.FriendReject.RequestData", K::Record),
        Entry<::Vantor::ConnectionDatas::FriendReject::ResponseData>("Vantor.ConnectionDatas.FriendReject.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::FriendRemove::ResponseData>("Vantor.ConnectionDatas.FriendRemove.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::FriendRequest::Error>("Vantor.ConnectionDatas.FriendRequest.Error", K::Record),
        Entry<::Vantor::ConnectionDatas::FriendRequest::ResponseData>("Vantor.ConnectionDatas.FriendRequest.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::FriendRequest::Result>("Vantor.ConnectionDatas.FriendRequest.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::FriendSearch::ResponseData>("Vantor.ConnectionDatas.FriendSearch.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::FriendSearch::Result>("Vantor.ConnectionDatas.FriendSearch.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::GachaProduct::ResponseData>("Vantor.ConnectionDatas.GachaProduct.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::GachaProduct::Result>("Vantor.ConnectionDatas.GachaProduct.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::GachaRouletteSpin::ResponseData>("Vantor.ConnectionDatas.GachaRouletteSpin.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::GachaRouletteSpin::Result>("Vantor.ConnectionDatas.GachaRouletteSpin.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::GachaSpin::GachaSpinResult>("Vantor.ConnectionDatas.GachaSpin.GachaSpinResult", K::Record),
        Entry<::Vantor::ConnectionDatas::GachaSpin::ResponseData>("Vantor.ConnectionDatas.GachaSpin.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::GachaSpin::Result>("Vantor.ConnectionDatas.GachaSpin.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::GiftDiscard::ResponseData>("Vantor.ConnectionDatas.GiftDiscard.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::GiftDiscard::Result>("Vantor.ConnectionDatas.GiftDiscard.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::GiftHistoryGet::ResponseData>("Vantor.ConnectionDatas.GiftHistoryGet.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::GiftHistoryGet::Result>("Vantor.ConnectionDatas.GiftHistoryGet.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::GiftListGet::ResponseData>("Vantor.ConnectionDatas.GiftListGet.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::GiftListGet::Result>("Vantor.ConnectionDatas.GiftListGet.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::GiftReceive::ResponseData>("Vantor.ConnectionDatas.GiftReceive.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::GiftReceive::Result>("Vantor.ConnectionDatas.GiftReceive.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::HomeGet::ResponseData>("Vantor.ConnectionDatas.HomeGet.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::InfoRead::ResponseData>("Vantor.ConnectionDatas.InfoRead.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::LoginBonus::ReceivedLoginBonus>("Vantor.ConnectionDatas.LoginBonus.ReceivedLoginBonus", K::Record),
        Entry<::Vantor::ConnectionDatas::LoginBonus::ResponseData>("Vantor.ConnectionDatas.LoginBonus.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::LoginBonus::Result>("Vantor.ConnectionDatas.LoginBonus.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::LoginBonus::UrgentInformation>("Vantor.ConnectionDatas.LoginBonus.UrgentInformation", K::Record),
        Entry<::Vantor::ConnectionDatas::MasterAssetBundle>("Vantor.ConnectionDatas.MasterAssetBundle", K::Record),
        Entry<::Vantor::ConnectionDatas::MasterAssetBundle::ResponseData>("Vantor.ConnectionDatas.MasterAssetBundle.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::MasterAssetBundle::Result>("Vantor.ConnectionDatas.MasterAssetBundle.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::MasterVersion>("Vantor.ConnectionDatas.MasterVersion", K::Record),
        Entry<::Vantor::ConnectionDatas::MasterVersion::ResponseData>("Vantor.ConnectionDatas.MasterVersion.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::MasterVersion::Result>("Vantor.ConnectionDatas.MasterVersion.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::MissionCheck::ResponseData>("Vantor.ConnectionDatas.MissionCheck.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::MissionListGet::MissionData>("Vantor.ConnectionDatas.MissionListGet.MissionData", K::Record),
        Entry<::Vantor::ConnectionDatas::MissionListGet::ResponseData>("Vantor.ConnectionDatas.MissionListGet.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::MissionListGet::Result>("Vantor.ConnectionDatas.MissionListGet.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::MissionNewbieList::ResponseData>("Vantor.ConnectionDatas.MissionNewbieList.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::MissionNewbieList::Result>("Vantor.ConnectionDatas.MissionNewbieList.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::MissionReceive::ResponseData>("Vantor.ConnectionDatas.MissionReceive.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::MissionReceive::Result>("Vantor.ConnectionDatas.MissionReceive.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::MissionSkip::ResponseData>("Vantor.ConnectionDatas.MissionSkip.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::MissionSkip::Result>("Vantor.ConnectionDatas.MissionSkip.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::RuziRegistry::ResponseData>("Vantor.ConnectionDatas.RuziRegistry.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::RuziRegistry::Result>("Vantor.ConnectionDatas.RuziRegistry.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::OneTimeShopNew::ResponseData>("Vantor.ConnectionDatas.OneTimeShopNew.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::OneTimeShopNew::Result>("Vantor.ConnectionDatas.OneTimeShopNew.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::OneTimeShopPurchase::ResponseData>("Vantor.ConnectionDatas.OneTimeShopPurchase.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::OneTimeShopPurchase::Result>("Vantor.ConnectionDatas.OneTimeShopPurchase.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PassportPurchase::ResponseData>("Vantor.ConnectionDatas.PassportPurchase.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PassportPurchase::Result>("Vantor.ConnectionDatas.PassportPurchase.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerAdd::ResponseData>("Vantor.ConnectionDatas.PlayerAdd.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerAdd::Result>("Vantor.ConnectionDatas.PlayerAdd.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerDataSetLoad::ResponseData>("Vantor.ConnectionDatas.PlayerDataSetLoad.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerFirstMatchInfo::ResponseData>("Vantor.ConnectionDatas.PlayerFirstMatchInfo.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerFirstMatchInfo::Result>("Vantor.ConnectionDatas.PlayerFirstMatchInfo.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerGet::ResponseData>("Vantor.ConnectionDatas.PlayerGet.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerGet::Result>("Vantor.ConnectionDatas.PlayerGet.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerGetAssociation::ResponseData>("Vantor.ConnectionDatas.PlayerGetAssociation.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerGetAssociation::Result>("Vantor.ConnectionDatas.PlayerGetAssociation.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerGetByTargetUid::ResponseData>("Vantor.ConnectionDatas.PlayerGetByTargetUid.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerGetByTargetUid::Result>("Vantor.ConnectionDatas.PlayerGetByTargetUid.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerGetByUID::ResponseData>("Vantor.ConnectionDatas.PlayerGetByUID.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerGetByUID::Result>("Vantor.ConnectionDatas.PlayerGetByUID.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerLogin::ResponseData>("Vantor.ConnectionDatas.PlayerLogin.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerLogin::Result>("Vantor.ConnectionDatas.PlayerLogin.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerNotifyActionAuth::ResponseData>("Vantor.ConnectionDatas.PlayerNotifyActionAuth.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerNotifyActionNoAuth::ResponseData>("Vantor.ConnectionDatas.PlayerNotifyActionNoAuth.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerRegenerateTakeover::ResponseData>("Vantor.ConnectionDatas.PlayerRegenerateTakeover.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerRegenerateTakeover::Result>("Vantor.ConnectionDatas.PlayerRegenerateTakeover.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerReview::ResponseData>("Vantor.ConnectionDatas.PlayerReview.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerSendTakeOverInfo::ResponseData>("Vantor.ConnectionDatas.PlayerSendTakeOverInfo.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerSendTakeOverInfo::Result>("Vantor.ConnectionDatas.PlayerSendTakeOverInfo.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerTutorial::ResponseData>("Vantor.ConnectionDatas.PlayerTutorial.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerTutorial::Result>("Vantor.ConnectionDatas.PlayerTutorial.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerTutorialGacha::ResponseData>("Vantor.ConnectionDatas.PlayerTutorialGacha.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerTutorialGacha::Result>("Vantor.ConnectionDatas.PlayerTutorialGacha.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerTutorialUpdateName::ResponseData>("Vantor.ConnectionDatas.PlayerTutorialUpdateName.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerTutorialUpdateName::Result>("Vantor.ConnectionDatas.PlayerTutorialUpdateName.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerTutorialUpdateStep::ResponseData>("Vantor.ConnectionDatas.PlayerTutorialUpdateStep.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerTutorialUpdateStep::Result>("Vantor.ConnectionDatas.PlayerTutorialUpdateStep.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerUpdateDeviceId::ResponseData>("Vantor.ConnectionDatas.PlayerUpdateDeviceId.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerUpdateDeviceId::Result>("Vantor.ConnectionDatas.PlayerUpdateDeviceId.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerUpdateIcon::ResponseData>("Vantor.ConnectionDatas.PlayerUpdateIcon.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerUpdateIcon::Result>("Vantor.ConnectionDatas.PlayerUpdateIcon.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerUpdateName::ResponseData>("Vantor.ConnectionDatas.PlayerUpdateName.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerUpdateName::Result>("Vantor.ConnectionDatas.PlayerUpdateName.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerUpdateTitle::ResponseData>("Vantor.ConnectionDatas.PlayerUpdateTitle.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerUpdateTitle::Result>("Vantor.ConnectionDatas.PlayerUpdateTitle.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerUpdateToken::ResponseData>("Vantor.ConnectionDatas.PlayerUpdateToken.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PlayerUpdateToken::Result>("Vantor.ConnectionDatas.PlayerUpdateToken.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PurchaseCheck::ResponseData>("Vantor.ConnectionDatas.PurchaseCheck.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PurchaseCheck::Result>("Vantor.ConnectionDatas.PurchaseCheck.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PurchaseGenerateOrder::ResponseData>("Vantor.ConnectionDatas.PurchaseGenerateOrder.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PurchaseGenerateOrder::Result>("Vantor.ConnectionDatas.PurchaseGenerateOrder.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::PurchaseOrder::ResponseData>("Vantor.ConnectionDatas.PurchaseOrder.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::PurchaseOrder::Result>("Vantor.ConnectionDatas.PurchaseOrder.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::RankingCard::ResponseData>("Vantor.ConnectionDatas.RankingCard.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::RankingCard::Result>("Vantor.ConnectionDatas.RankingCard.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::RankingCard::UsedCardRank>("Vantor.ConnectionDatas.RankingCard.UsedCardRank", K::Record),
        Entry<::Vantor::ConnectionDatas::RankingOrg::OrgWinRank>("Vantor.ConnectionDatas.RankingOrg.OrgWinRank", K::Record),
        Entry<::Vantor::ConnectionDatas::RankingOrg::ResponseData>("Vantor.ConnectionDatas.RankingOrg.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::RankingOrg::Result>("Vantor.ConnectionDatas.RankingOrg.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::RankingPlayerPoint::PlayerPointRank>("Vantor.ConnectionDatas.RankingPlayerPoint.PlayerPointRank", K::Record),
        Entry<::Vantor::ConnectionDatas::RankingPlayerPoint::ResponseData>("Vantor.ConnectionDatas.RankingPlayerPoint.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::RankingPlayerPoint::Result>("Vantor.ConnectionDatas.RankingPlayerPoint.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::RankingRankPoint::RankPointRank>("Vantor.ConnectionDatas.RankingRankPoint.RankPointRank", K::Record),
        Entry<::Vantor::ConnectionDatas::RankingRankPoint::ResponseData>("Vantor.ConnectionDatas.RankingRankPoint.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::RankingRankPoint::Result>("Vantor.ConnectionDatas.RankingRankPoint.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::RankingShared::ResponseData>("Vantor.ConnectionDatas.RankingShared.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::RankingShared::Result>("Vantor.ConnectionDatas.RankingShared.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::RankingShared::UsedDeckShareRank>("Vantor.ConnectionDatas.RankingShared.UsedDeckShareRank", K::Record),
        Entry<::Vantor::ConnectionDatas::ReleaseGetLast::ResponseData>("Vantor.ConnectionDatas.ReleaseGetLast.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::ReleaseGetLast::Result>("Vantor.ConnectionDatas.ReleaseGetLast.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::ReplayMyList::ResponseData>("Vantor.ConnectionDatas.ReplayMyList.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::ReplayMyList::Result>("Vantor.ConnectionDatas.ReplayMyList.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::ReplayOtherList::ResponseData>("Vantor.ConnectionDatas.ReplayOtherList.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::ReplayOtherList::Result>("Vantor.ConnectionDatas.ReplayOtherList.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::ReplaySearch::ResponseData>("Vantor.ConnectionDatas.ReplaySearch.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::ReplaySearch::Result>("Vantor.ConnectionDatas.ReplaySearch.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::ReversionParameter>("Vantor.ConnectionDatas.ReversionParameter", K::Record),
        Entry<::Vantor::ConnectionDatas::RPCParameter::ModifiablePlayerResult>("Vantor.ConnectionDatas.RPCParameter.ModifiablePlayerResult", K::Record),
        Entry<::Vantor::ConnectionDatas::RPCParameter::ResponseData>("Vantor.ConnectionDatas.RPCParameter.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::SendSMSVerification::ResponseData>("Vantor.ConnectionDatas.SendSMSVerification.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::SendSMSVerification::Result>("Vantor.ConnectionDatas.SendSMSVerification.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::ServerConstDefine>("Vantor.ConnectionDatas.ServerConstDefine", K::Record),
        Entry<::Vantor::ConnectionDatas::ShopCrystalList::ProductData>("Vantor.ConnectionDatas.ShopCrystalList.ProductData", K::Record),
        Entry<::Vantor::ConnectionDatas::ShopCrystalList::ResponseData>("Vantor.ConnectionDatas.ShopCrystalList.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::ShopCrystalList::Result>("Vantor.ConnectionDatas.ShopCrystalList.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::ShopDeckBuildPurchase::ResponseData>("Vantor.ConnectionDatas.ShopDeckBuildPurchase.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::ShopDeckBuildPurchase::Result>("Vantor.ConnectionDatas.ShopDeckBuildPurchase.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::ShopStatus>("Vantor.ConnectionDatas.ShopStatus", K::Record),
        Entry<::Vantor::ConnectionDatas::ShopStatus::ResponseData>("Vantor.ConnectionDatas.ShopStatus.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::ShopStatus::Result>("Vantor.ConnectionDatas.ShopStatus.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::ShopSupplyPurchase::ResponseData>("Vantor.ConnectionDatas.ShopSupplyPurchase.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::ShopSupplyPurchase::Result>("Vantor.ConnectionDatas.ShopSupplyPurchase.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::ShopSupplySpin::ResponseData>("Vantor.ConnectionDatas.ShopSupplySpin.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::ShopSupplySpin::Result>("Vantor.ConnectionDatas.ShopSupplySpin.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::ShopSupplySpin::RewardItem>("Vantor.ConnectionDatas.ShopSupplySpin.RewardItem", K::Record),
        Entry<::Vantor::ConnectionDatas::ShopVerifyAge::ResponseData>("Vantor.ConnectionDatas.ShopVerifyAge.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::ShopVerifyAge::Result>("Vantor.ConnectionDatas.ShopVerifyAge.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::StoryEnd>("Vantor.ConnectionDatas.StoryEnd", K::Record),
        Entry<::Vantor::ConnectionDatas::StoryEnd::ResponseData>("Vantor.ConnectionDatas.StoryEnd.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::StoryEnd::Result>("Vantor.ConnectionDatas.StoryEnd.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::StoryStart>("Vantor.ConnectionDatas.StoryStart", K::Record),
        Entry<::Vantor::ConnectionDatas::StoryStart::ResponseData>("Vantor.ConnectionDatas.StoryStart.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::StoryStart::Result>("Vantor.ConnectionDatas.StoryStart.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::SubTutorialRead::ResponseData>("Vantor.ConnectionDatas.SubTutorialRead.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::SubTutorialRead::Result>("Vantor.ConnectionDatas.SubTutorialRead.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::SwitchAccount::ResponseData>("Vantor.ConnectionDatas.SwitchAccount.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::SwitchAccount::Result>("Vantor.ConnectionDatas.SwitchAccount.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::TakeOverProfileConnectionBase::ResponseData>("Vantor.ConnectionDatas.TakeOverProfileConnectionBase.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::TitleAssetSize::ResponseData>("Vantor.ConnectionDatas.TitleAssetSize.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::TitleAssetSize::Result>("Vantor.ConnectionDatas.TitleAssetSize.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::TitleInquire::ResponseData>("Vantor.ConnectionDatas.TitleInquire.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::TitleInquire::Result>("Vantor.ConnectionDatas.TitleInquire.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::TitleMaintenance::ResponseData>("Vantor.ConnectionDatas.TitleMaintenance.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::TitleMaintenance::Result>("Vantor.ConnectionDatas.TitleMaintenance.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::TitleScreen::ResponseData>("Vantor.ConnectionDatas.TitleScreen.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::TitleScreen::Result>("Vantor.ConnectionDatas.TitleScreen.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::WecInit>("Vantor.ConnectionDatas.WecInit", K::Record),
        Entry<::Vantor::ConnectionDatas::WecInit::ResponseData>("Vantor.ConnectionDatas.WecInit.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::WecInit::Result>("Vantor.ConnectionDatas.WecInit.Result", K::Record),
        Entry<::Vantor::ConnectionDatas::WecReset>("Vantor.ConnectionDatas.WecReset", K::Record),
        Entry<::Vantor::ConnectionDatas::WecReset::ResponseData>("Vantor.ConnectionDatas.WecReset.ResponseData", K::Record),
        Entry<::Vantor::ConnectionDatas::WecReset::Result>("Vantor.ConnectionDatas.WecReset.Result", K::Record),
        Entry<::Vantor::DeckCostData>("Vantor.DeckCostData", K::Record),
        Entry<::Vantor::DeckCostSet>("Vantor.DeckCostSet", K::Record),
        Entry<::Vantor::DeletedValue>("Vantor.DeletedValue", K::Record),
        Entry<::Vantor::EventMessage>("Vantor.EventMessage", K::Record),
        Entry<::Vantor::FieldObject>("Vantor.FieldObject", K::Record),
        Entry<::Vantor::FieldObjectSkill>("Vantor.FieldObjectSkill", K::Record),
        Entry<::Vantor::GameData>("Vantor.GameData", K::Record),
        Entry<::Vantor::GameState>("Vantor.GameState", K::Record),
        Entry<::Vantor::HandCardData>("Vantor.HandCardData", K::Record),
        Entry<::Vantor::MapData>("Vantor.MapData", K::Record),
        Entry<::Vantor::MariganCard>("Vantor.MariganCard", K::Record),
        Entry<::Vantor::MinionAttackTarget>("Vantor.MinionAttackTarget", K::Record),
        Entry<::Vantor::MsgSummon>("Vantor.MsgSummon", K::Record),
        Entry<::Vantor::Player>("Vantor.Player", K::Record),
        Entry<::Vantor::PlayerBase>("Vantor.PlayerBase", K::Record),
        Entry<::Vantor::PlayerStatus>("Vantor.PlayerStatus", K::Record),
        Entry<::Vantor::ReceptionCard>("Vantor.ReceptionCard", K::Record),
        Entry<::Vantor::ReceptionSkill>("Vantor.ReceptionSkill", K::Record),
        Entry<::Vantor::ReconMulligan>("Vantor.ReconMulligan", K::Record),
        Entry<::Vantor::ReplayBattleData>("Vantor.ReplayBattleData", K::Record),
        Entry<::Vantor::ReplayPlayerData>("Vantor.ReplayPlayerData", K::Record),
        Entry<::Vantor::RequesetCardPlay>("Vantor.RequesetCardPlay", K::Record),
        Entry<::Vantor::RequestDebug>("Vantor.RequestDebug", K::Record),
        Entry<::Vantor::RequestMessage>("Vantor.RequestMessage", K::Record),
        Entry<::Vantor::RequestMinionAttack>("Vantor.RequestMinionAttack", K::Record),
        Entry<::Vantor::RequestMulligan>("Vantor.RequestMulligan", K::Record),
        Entry<::Vantor::RequestSpecialSelect>("Vantor.RequestSpecialSelect", K::Record),
        Entry<::Vantor::RequestSpecialUse>("Vantor.RequestSpecialUse", K::Record),
        Entry<::Vantor::ResponseDeckId>("Vantor.ResponseDeckId", K::Record),
        Entry<::Vantor::ResponseMessage>("Vantor.ResponseMessage", K::Record),
        Entry<::Vantor::Room>("Vantor.Room", K::Record),
        Entry<::Vantor::SelectableSingleTargetParam>("Vantor.SelectableSingleTargetParam", K::Record),
        Entry<::Vantor::SelectSummonObj>("Vantor.SelectSummonObj", K::Record),
        Entry<::Vantor::SkillTargetRequest>("Vantor.SkillTargetRequest", K::Record),
        Entry<::Vantor::SvCall>("Vantor.SvCall", K::Record),
        Entry<::Vantor::SyncValues>("Vantor.SyncValues", K::Record),
        Entry<::GiftCode::ResponseData>("GiftCode.ResponseData", K::Record),
        Entry<::GiftCode::Result>("GiftCode.Result", K::Record),
        Entry<::MasterData::MActionLimit>("MasterData.MActionLimit", K::Record),
        Entry<::MasterData::MArea>("MasterData.MArea", K::Record),
        Entry<::MasterData::MasterDataSet>("MasterData.MasterDataSet", K::Record),
        Entry<::MasterData::MAvatar>("MasterData.MAvatar", K::Record),
        Entry<::MasterData::MBannerItem>("MasterData.MBannerItem", K::Record),
        Entry<::MasterData::MBattleResource>("MasterData.MBattleResource", K::Record),
        Entry<::MasterData::MCampaignPurchaseBonus>("MasterData.MCampaignPurchaseBonus", K::Record),
        Entry<::MasterData::MCard>("MasterData.MCard", K::Record),
        Entry<::MasterData::MCardSkill>("MasterData.MCardSkill", K::Record),
        Entry<::MasterData::MCondition>("MasterData.MCondition", K::Record),
        Entry<::MasterData::MDailyMission>("MasterData.MDailyMission", K::Record),
        Entry<::MasterData::MDeckBuild>("MasterData.MDeckBuild", K::Record),
        Entry<::MasterData::MDeckBuildConsumption>("MasterData.MDeckBuildConsumption", K::Record),
        Entry<::MasterData::MDeckBuildExpansion>("MasterData.MDeckBuildExpansion", K::Record),
        Entry<::MasterData::MDeckBuildReward>("MasterData.MDeckBuildReward", K::Record),
        Entry<::MasterData::MDefeatCondition>("MasterData.MDefeatCondition", K::Record),
        Entry<::MasterData::MEffect>("MasterData.MEffect", K::Record),
        Entry<::MasterData::MEvent>("MasterData.MEvent", K::Record),
        Entry<::MasterData::MEventArea>("MasterData.MEventArea", K::Record),
        Entry<::MasterData::MEventBattle>("MasterData.MEventBattle", K::Record),
        Entry<::MasterData::MEventMission>("MasterData.MEventMission", K::Record),
        Entry<::MasterData::MEventScenario>("MasterData.MEventScenario", K::Record),
        Entry<::MasterData::MEventStage>("MasterData.MEventStage", K::Record),
        Entry<::MasterData::MEventStageBannedCard>("MasterData.MEventStageBannedCard", K::Record),
        Entry<::MasterData::MEventStageBannedCardGroup>("MasterData.MEventStageBannedCardGroup", K::Record),
        Entry<::MasterData::MEventStageBannedCardInGroup>("MasterData.MEventStageBannedCardInGroup", K::Record),
        Entry<::MasterData::MEventStageBattleEvent>("MasterData.MEventStageBattleEvent", K::Record),
        Entry<::MasterData::MEventStageNaviCharacter>("MasterData.MEventStageNaviCharacter", K::Record),
        Entry<::MasterData::MEventWorld>("MasterData.MEventWorld", K::Record),
        Entry<::MasterData::MExpansion>("MasterData.MExpansion", K::Record),
        Entry<::MasterData::MFirstMatchCampaign>("MasterData.MFirstMatchCampaign", K::Record),
        Entry<::MasterData::MFirstMatchCampaignReward>("MasterData.MFirstMatchCampaignReward", K::Record),
        Entry<::MasterData::MFirstPurchase>("MasterData.MFirstPurchase", K::Record),
        Entry<::MasterData::MGacha>("MasterData.MGacha", K::Record),
        Entry<::MasterData::MGachaConsumption>("MasterData.MGachaConsumption", K::Record),
        Entry<::MasterData::MGachaPickup>("MasterData.MGachaPickup", K::Record),
        Entry<::MasterData::MGachaReward>("MasterData.MGachaReward", K::Record),
        Entry<::MasterData::MIcon>("MasterData.MIcon", K::Record),
        Entry<::MasterData::MIllustrator>("MasterData.MIllustrator", K::Record),
        Entry<::MasterData::MItem>("MasterData.MItem", K::Record),
        Entry<::MasterData::MItemSet>("MasterData.MItemSet", K::Record),
        Entry<::MasterData::MLoginBonus>("MasterData.MLoginBonus", K::Record),
        Entry<::MasterData::MLoginBonusReward>("MasterData.MLoginBonusReward", K::Record),
        Entry<::MasterData::MMessage>("MasterData.MMessage", K::Record),
        Entry<::MasterData::MMission>("MasterData.MMission", K::Record),
        Entry<::MasterData::MNewbieMission>("MasterData.MNewbieMission", K::Record),
        Entry<::MasterData::MNotification>("MasterData.MNotification", K::Record),
        Entry<::MasterData::MOneTimeConsumption>("MasterData.MOneTimeConsumption", K::Record),
        Entry<::MasterData::MOneTimeReward>("MasterData.MOneTimeReward", K::Record),
        Entry<::MasterData::MOneTimeShop>("MasterData.MOneTimeShop", K::Record),
        Entry<::MasterData::MOrg>("MasterData.MOrg", K::Record),
        Entry<::MasterData::MPassportConsumption>("MasterData.MPassportConsumption", K::Record),
        Entry<::MasterData::MPassportReward>("MasterData.MPassportReward", K::Record),
        Entry<::MasterData::MPassportShop>("MasterData.MPassportShop", K::Record),
        Entry<::MasterData::MPractice>("MasterData.MPractice", K::Record),
        Entry<::MasterData::MPromoImage>("MasterData.MPromoImage", K::Record),
        Entry<::MasterData::MPurchase>("MasterData.MPurchase", K::Record),
        Entry<::MasterData::MPuzzle>("MasterData.MPuzzle", K::Record),
        Entry<::MasterData::MPuzzleDifficultyLevel>("MasterData.MPuzzleDifficultyLevel", K::Record),
        Entry<::MasterData::MRange>("MasterData.MRange", K::Record),
        Entry<::MasterData::MRank>("MasterData.MRank", K::Record),
        Entry<::MasterData::MRelease>("MasterData.MRelease", K::Record),
        Entry<::MasterData::MRoulette>("MasterData.MRoulette", K::Record),
        Entry<::MasterData::MRouletteItem>("MasterData.MRouletteItem", K::Record),
        Entry<::MasterData::MScenario>("MasterData.MScenario", K::Record),
        Entry<::MasterData::MSleeve>("MasterData.MSleeve", K::Record),
        Entry<::MasterData::MSpecial>("MasterData.MSpecial", K::Record),
        Entry<::MasterData::MSpecialRule>("MasterData.MSpecialRule", K::Record),
        Entry<::MasterData::MSpecialVoicePattern>("MasterData.MSpecialVoicePattern", K::Record),
        Entry<::MasterData::MStage>("MasterData.MStage", K::Record),
        Entry<::MasterData::MStageBannedCard>("MasterData.MStageBannedCard", K::Record),
        Entry<::MasterData::MStageBannedCardGroup>("MasterData.MStageBannedCardGroup", K::Record),
        Entry<::MasterData::MStageBannedCardInGroup>("MasterData.MStageBannedCardInGroup", K::Record),
        Entry<::MasterData::MStageBattle>("MasterData.MStageBattle", K::Record),
        Entry<::MasterData::MStageBattleEvent>("MasterData.MStageBattleEvent", K::Record),
        Entry<::MasterData::MStageNaviCharacter>("MasterData.MStageNaviCharacter", K::Record),
        Entry<::MasterData::MSubTutorial>("MasterData.MSubTutorial", K::Record),
        Entry<::MasterData::MSupply>("MasterData.MSupply", K::Record),
        Entry<::MasterData::MSupplyConsumption>("MasterData.MSupplyConsumption", K::Record),
        Entry<::MasterData::MSupplyExpansion>("MasterData.MSupplyExpansion", K::Record),
        Entry<::MasterData::MSupplyGachaConsumption>("MasterData.MSupplyGachaConsumption", K::Record),
        Entry<::MasterData::MSupplyGachaReplaceReward>("MasterData.MSupplyGachaReplaceReward", K::Record),
        Entry<::MasterData::MSupplyGachaReward>("MasterData.MSupplyGachaReward", K::Record),
        Entry<::MasterData::MSupplyReward>("MasterData.MSupplyReward", K::Record),
        Entry<::MasterData::MTarget>("MasterData.MTarget", K::Record),
        Entry<::MasterData::MTitle>("MasterData.MTitle", K::Record),
        Entry<::MasterData::MTribe>("MasterData.MTribe", K::Record),
        Entry<::MasterData::MTutorialMessage>("MasterData.MTutorialMessage", K::Record),
        Entry<::MasterData::MVictoryCondition>("MasterData.MVictoryCondition", K::Record),
        Entry<::MasterData::MVoiceActor>("MasterData.MVoiceActor", K::Record),
        Entry<::MasterData::MWec>("MasterData.MWec", K::Record),
        Entry<::MasterData::MWecBannedCard>("MasterData.MWecBannedCard", K::Record),
        Entry<::MasterData::MWecReward>("MasterData.MWecReward", K::Record),
        Entry<::MasterData::MWecRule>("MasterData.MWecRule", K::Record),
        Entry<::MasterData::MWorld>("MasterData.MWorld", K::Record),
        Entry<::MasterData::MWorldUnlockKey>("MasterData.MWorldUnlockKey", K::Record),
        Entry<::PlayerData::AssociationStatus>("PlayerData.AssociationStatus", K::Record),
        Entry<::PlayerData::PlayerDataSet>("PlayerData.PlayerDataSet", K::Record),
        Entry<::PlayerData::PlayerInfo>("PlayerData.PlayerInfo", K::Record),
        Entry<::PlayerData::TakeOverInfo>("PlayerData.TakeOverInfo", K::Record),
        Entry<::PlayerData::TAvatar>("PlayerData.TAvatar", K::Record),
        Entry<::PlayerData::TBattleEventComplete>("PlayerData.TBattleEventComplete", K::Record),
        Entry<::PlayerData::TCampaignPurchaseBonus>("PlayerData.TCampaignPurchaseBonus", K::Record),
        Entry<::PlayerData::TCard>("PlayerData.TCard", K::Record),
        Entry<::PlayerData::TDailyMissionStatus>("PlayerData.TDailyMissionStatus", K::Record),
        Entry<::PlayerData::TDeck>("PlayerData.TDeck", K::Record),
        Entry<::PlayerData::TDeckBuild>("PlayerData.TDeckBuild", K::Record),
        Entry<::PlayerData::TDeckCard>("PlayerData.TDeckCard", K::Record),
        Entry<::PlayerData::TEventStoryBattleClearedRecord>("PlayerData.TEventStoryBattleClearedRecord", K::Record),
        Entry<::PlayerData::TEventStoryBattleHistory>("PlayerData.TEventStoryBattleHistory", K::Record),
        Entry<::PlayerData::TEventStoryClearedRecord>("PlayerData.TEventStoryClearedRecord", K::Record),
        Entry<::PlayerData::TEventStoryProgress>("PlayerData.TEventStoryProgress", K::Record),
        Entry<::PlayerData::TEventStoryStatus>("PlayerData.TEventStoryStatus", K::Record),
        Entry<::PlayerData::TFirstPurchaseStatus>("PlayerData.TFirstPurchaseStatus", K::Record),
        Entry<::PlayerData::TGacha>("PlayerData.TGacha", K::Record),
        Entry<::PlayerData::TGachaConsumption>("PlayerData.TGachaConsumption", K::Record),
        Entry<::PlayerData::TGift>("PlayerData.TGift", K::Record),
        Entry<::PlayerData::TIcon>("PlayerData.TIcon", K::Record),
        Entry<::PlayerData::TItem>("PlayerData.TItem", K::Record),
        Entry<::PlayerData::TLimitedItem>("PlayerData.TLimitedItem", K::Record),
        Entry<::PlayerData::TOneTimeShop>("PlayerData.TOneTimeShop", K::Record),
        Entry<::PlayerData::TPassport>("PlayerData.TPassport", K::Record),
        Entry<::PlayerData::TPlayer>("PlayerData.TPlayer", K::Record),
        Entry<::PlayerData::TPlayerStatus>("PlayerData.TPlayerStatus", K::Record),
        Entry<::PlayerData::TPuzzleProgress>("PlayerData.TPuzzleProgress", K::Record),
        Entry<::PlayerData::TScenarioComplete>("PlayerData.TScenarioComplete", K::Record),
        Entry<::PlayerData::TShopStatus>("PlayerData.TShopStatus", K::Record),
        Entry<::PlayerData::TSleeve>("PlayerData.TSleeve", K::Record),
        Entry<::PlayerData::TSpecial>("PlayerData.TSpecial", K::Record),
        Entry<::PlayerData::TStoryProgress>("PlayerData.TStoryProgress", K::Record),
        Entry<::PlayerData::TStoryStatus>("PlayerData.TStoryStatus", K::Record),
        Entry<::PlayerData::TSubTutorial>("PlayerData.TSubTutorial", K::Record),
        Entry<::PlayerData::TSupply>("PlayerData.TSupply", K::Record),
        Entry<::PlayerData::TTitle>("PlayerData.TTitle", K::Record),
        Entry<::PlayerData::TTutorial>("PlayerData.TTutorial", K::Record),
        Entry<::PlayerData::TWecStatus>("PlayerData.TWecStatus", K::Record),
        Entry<::PlayerData::UpdatedMission>("PlayerData.UpdatedMission", K::Record),
        Entry<::SDKInvite::ResponseData>("SDKInvite.ResponseData", K::Record),
        Entry<::SDKInvite::Result>("SDKInvite.Result", K::Record),
    };
    // Returned by reference to the static, so the rows and the type indexes in them stay valid for
    // as long as a test needs them.
    return table;
}

// Turns a kind into a word so that a failed comparison prints, for example, "array" against "list"
// and not two bare numbers.
const char* KindName(K kind) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added.
    switch (kind) {
        case K::Array: return "array";
        // Lists need their own word, because a list and an array can hold the same elements in the
        // same std::vector and differ only in their kind.
        case K::List: return "list";
        case K::Enum: return "enumeration";
        case K::Union: return "union";
        case K::Record: return "record";
    }
    // Reached only for a value without a case above, and needed because the function must return
    // something on that path. Give a new kind its own case: two kinds that both ended here would
    // give the same text and compare as equal.
    return "?";
}

// Walks the table and asks the registry for each type in both ways it can be asked: by type_index
// at run time, and by template argument through the row's function. It covers one direction only,
// that the table is contained in the registry; TheGameRegistersExactlyTheTable covers the other.
TEST(RegisteredTypes, EveryTypeOfTheTableGetsAFormatterOfItsKind) {
    for (const Registered& row : Table()) {
        // Adds the type's name to any failure in this pass of the loop and is withdrawn at its
        // end. The messages below would not tell otherwise which row they are about. The view is
        // turned into a std::string to be used as the message.
        SCOPED_TRACE(std::string(row.name));
        // The lookup by type_index reports an unknown type by returning null, which
        // NearMissesAreLeftToTheBuiltInFormatters relies on as well.
        const auto made = GeneratedResolverGetFormatterHelper::GetFormatter(row.type);
        // Stops the test, because the next line calls a method through this pointer. The rows
        // after a missing one are then not looked at in that run.
        ASSERT_NE(made, nullptr) << "no row";
        // Compares the text of the two words, not their addresses. This is where a type registered
        // with another sort of formatter shows up, for instance a List<...> row registered as an
        // array.
        EXPECT_STREQ(KindName(made->Kind()), KindName(row.kind));
        // The first call may create the formatter and the later one must find it again, so the
        // result is kept to compare the two.
        const void* first = row.cached();
        EXPECT_NE(first, nullptr);
        // The same address from a second call shows that the formatter is kept per type and not
        // made anew for each request. The null check before it matters here, since two null
        // results would also be equal.
        EXPECT_EQ(row.cached(), first);
    }
}

// Shows that the table and the game's registrations are the same set of types. It takes three
// steps: no type stands twice in the table, each registered type is in the table, and both sets
// have the same size. Each step alone leaves a gap: a registry with one type missing would pass
// the second and is caught only by the third.
TEST(RegisteredTypes, TheGameRegistersExactlyTheTable) {
    // A set of type_index values, so that equality is that of the C++ types. The names play no
    // part in this comparison and are used only in messages.
    std::set<std::type_index> table;
    // Fills the set and checks for duplicates in the same pass, because insert reports through its
    // second result whether the type was new.
    for (const Registered& row : Table()) {
        // Two names of the table that are one type in the code would count once here.
        EXPECT_TRUE(table.insert(row.type).second) << row.name << " is the same type as an earlier name";
    }
    // A fixed number, so that a type dropped from both the table and the registration does not go
    // unnoticed; the comparison of the two sets would still hold in that case. It has to be
    // changed on purpose together with the table.
    EXPECT_EQ(table.size(), 622u);

    // Counts rows as they are listed, repeats included, to be compared afterwards with the number
    // of distinct types.
    size_t rows = 0;
    // Collects the distinct types over all the lists, so a type registered in two different lists
    // is found as well as one repeated within a list.
    std::set<std::type_index> registered;
    // The registration is split into several lists, each given as a function that returns its
    // rows. They are gathered here into one count and one set, so it does not matter which list a
    // type stands in.
    for (FormatterRowList list : GameFormatterRowLists()) {
        for (const FormatterRow& row : list()) {
            // Raised for each row before the insertion, which ignores a type it already has. If a
            // type were listed twice, rows would be one more than registered.size().
            ++rows;
            registered.insert(row.type);
            // Names the extra type directly, which the comparison of sizes below could not do. The
            // name printed is the implementation's own form of it, as a type outside the table has
            // no table name.
            EXPECT_EQ(table.count(row.type), 1u) << "registered but not in the table: " << row.type.name();
        }
    }
    // If rows is larger than the set, at least one insertion met a type already present.
    EXPECT_EQ(rows, registered.size()) << "a type is listed twice";
    // The registered types were each checked to be in the table, so equal sizes make the two sets
    // equal. With 621 registered types, all of them in the table, the check in the loop would pass
    // and this one would fail.
    EXPECT_EQ(registered.size(), table.size());
}

// A type's full name in the code, each "::" written "."; a template instance (a record shaped as another's)
// has no name of its own and gives none.
std::optional<std::string> CodeName(const std::type_index& type) {
    // Set by the demangler: 0 means success, and a negative value means that it failed.
    int status = 0;
    // With a null buffer, __cxa_demangle allocates the result with malloc and leaves it to the
    // caller. It therefore has to be released with std::free and not with delete, and the
    // unique_ptr does that on each return path below, including the early ones.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    // A name that cannot be demangled gives no result instead of a failure; the caller then leaves
    // the type out and relies on its minimum count to notice if that happens too often.
    if (status != 0 || !demangled) return std::nullopt;
    // Copies the text out of the demangler's buffer, which is freed when the function returns, and
    // gives a string that can be edited.
    std::string name = demangled.get();
    // An angle bracket means that template arguments are part of the name. Besides records that
    // are template instances, this turns away std::vector and std::shared_ptr types, whose table
    // names are written in another form.
    if (name.find('<') != std::string::npos) return std::nullopt;
    // Each pass replaces two characters by one and searches on from the same place, so the loop
    // ends once no "::" is left. For "Vantor::ConnectionDatas::StoryEnd" the first match is at 6
    // and the next at 22, after the text has become one character shorter, giving
    // "Vantor.ConnectionDatas.StoryEnd".
    for (size_t at = 0; (at = name.find("::", at)) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

// The table's names are the code's: a record, enumeration or union stands in the namespace and under the
// outer record the table names, not in one the code happened to choose.
TEST(RegisteredTypes, EachNamedTypeStandsUnderItsTableName) {
    // Counts the rows that are really compared, because the loop passes over some rows without a
    // word.
    size_t checked = 0;
    for (const Registered& row : Table()) {
        // Array and list rows are std::vector types, and their names, such as "Vantor.Player[]" or
        // "List<PlayerData.TGift>", are a notation of the table that no C++ name would equal.
        if (row.kind == K::Array || row.kind == K::List) continue;
        // Worked out from the type_index of the row, and so from the type itself; the text in the
        // table has no influence on it.
        const std::optional<std::string> name = CodeName(row.type);
        // Skips types without a plain name. That includes the two union rows, whose registered
        // type is a std::shared_ptr, so the comparison below is made for enumerations and records.
        if (!name) continue;
        ++checked;
        // Compares the whole path and not just the last part. Many records share a last part such
        // as ResponseData or Result, and only the outer record and the namespace tell them apart.
        // It also catches a row whose name and template argument were paired wrongly, which the
        // other tests would not notice.
        EXPECT_EQ(*name, row.name);
    }
    // Keeps the test from passing with nothing checked: if demangling failed throughout, each row
    // would be skipped and no comparison would be made. The limit is a floor and not the exact
    // number, so adding or removing a few records does not touch it.
    EXPECT_GT(checked, 300u);
}

// Types next to registered ones that the registry does not answer: an array of a record kept only as a
// record, a container of another element form, an array of int (the built-in formatters' own), and an
// array of the battle envelope (a replay file is read element by element).
TEST(RegisteredTypes, NearMissesAreLeftToTheBuiltInFormatters) {
    // Each entry lies close to a row of the table. MRelease and ResponseMessage are registered as
    // records but not as arrays. TCard and TGift have vector rows, but with std::shared_ptr
    // elements and not std::optional ones. A vector of int32_t appears in the table only as the
    // inner part of int[][]. MasterData::SkillType shares its last name with the registered
    // Vantor::SkillType and is another type. Registering one of these makes this test fail, and
    // its entry then has to move to the table.
    const std::type_index nearMisses[] = {
        typeid(std::vector<std::shared_ptr<MasterData::MRelease>>),
        typeid(std::vector<std::optional<PlayerData::TCard>>),
        typeid(std::vector<std::optional<PlayerData::TGift>>),
        typeid(std::vector<int32_t>),
        typeid(std::vector<std::optional<std::string>>),
        typeid(std::vector<std::optional<ResponseMessage>>),
        typeid(MasterData::SkillType),
        typeid(MaintenanceWindowType),
    };
    // Only the run-time lookup is asked, since the list holds type indexes and has no function for
    // the typed one.
    for (const std::type_index& type : nearMisses) {
        // These types have no table name, so the implementation's own name is used to tell the
        // entries apart in a failure.
        SCOPED_TRACE(type.name());
        // Null is the registry's way of saying that a type is not its own. An answer here would
        // mean that types are matched by something looser than their exact C++ type, such as the
        // element without its wrapper.
        EXPECT_EQ(GeneratedResolverGetFormatterHelper::GetFormatter(type), nullptr);
    }
}

}  // namespace
}  // namespace Vantor::Tests
