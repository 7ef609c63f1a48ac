// What each screen's usual opener hands it, for the gallery: the screens whose Setup takes nothing, and those
// whose arguments the demo's data gives (its pack, its expansion, the returning player).

#include "debug/GalleryOpeners.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/app/VM.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/card/DeckCardListPresenter.h"
#include "features/deck/decks/DeckCodePresenter.h"
#include "features/deck/decks/DeckCreateNewPresenter.h"
#include "features/deck/decks/DeckPresenter.h"
#include "features/deck/editor/DeckEditModals.h"
#include "features/deck/recipe/DeckRecipeConfirms.h"
#include "features/deck/recipe/DeckRecipeContentViewItemModel.h"
#include "features/deck/recipe/DeckRecipeDetailPresenter.h"
#include "features/deck/recipe/DeckRecipeFilterPresenter.h"
#include "features/deck/recipe/DeckRecipePresenter.h"
#include "features/entry/BattleLobbyInputRoomIdPresenter.h"
#include "features/entry/BattleLobbyInviteFriendPresenter.h"
#include "features/entry/BattlePresenter.h"
#include "features/entry/BattleRoomSelectPresenter.h"
#include "features/entry/RankGauge.h"
#include "features/entry/ReplayPresenter.h"
#include "features/entry/ReplaySearchPresenters.h"
#include "features/entry/SeasonRankingPresenter.h"
#include "features/entry/WeekEndChallengeRulePresenter.h"
#include "features/home/ItemListPresenter.h"
#include "features/home/MenuProfilePresenter.h"
#include "features/home/friend/FriendPresenter.h"
#include "features/home/friend/FriendSearchByIdPresenter.h"
#include "features/home/gift/GiftPresenter.h"
#include "features/home/menu/ConfigPresenter.h"
#include "features/home/menu/MenuLanguagePresenter.h"
#include "features/home/menu/MenuPresenter.h"
#include "features/home/mission/MissionPresenter.h"
#include "features/home/profile/MenuChangeUserNamePresenter.h"
#include "features/home/ranking/RankingPresenter.h"
#include "features/home/support/MenuContactPresenter.h"
#include "features/home/support/MenuSupportPopups.h"
#include "features/shop/ShopPackContents.h"
#include "features/shop/ShopPackStore.h"
#include "features/shop/ShopPresenter.h"
#include "features/shop/crystal/AgeVerification.h"
#include "features/shop/crystal/FirstPurchase.h"
#include "features/shop/crystal/ShopCrystalStore.h"
#include "features/shop/deckbuild/ShopDeckBuildStore.h"
#include "features/shop/onetime/ShopOneTimeStore.h"
#include "features/shop/passport/ShopPassportStore.h"
#include "features/shop/roulette/ShopPackStoreRouletteDetail.h"
#include "features/shop/supply/ShopSupplyStore.h"
#include "features/shop/supply/SlotMachine.h"
#include "features/title/SimpleLoginScreens.h"
#include "features/title/TitleConsentScreens.h"
#include "features/title/TitleInfoScreens.h"
#include "features/title/UserNameRegisterPresenter.h"
#include "features/title/account/AccountConfigScreen.h"
#include "features/title/account/AccountDialogs.h"
#include "features/title/account/AccountSwitchScreens.h"
#include "features/title/account/HarwickIdScreens.h"
#include "features/tutorial/BattleTutorialOverlays.h"
#include "features/tutorial/GuidePresenter.h"
#include "features/tutorial/TutorialManualPresenter.h"
#include "features/tutorial/TutorialSkipPresenter.h"
#include "core/screen/IUIPresenter.h"

namespace Vantor {

namespace {

// Maps a screen's UIType to a callable that hands an existing presenter the arguments its Setup
// takes. Four factories make these callables and differ in where the arguments come from: nowhere,
// values fixed when the table is built, the player's first deck, or the VM's local data. A
// callable casts the presenter it is given and does nothing if the class is not the expected one.
// GalleryOpeners() builds this table on its first call, merges the other features' tables into it
// and returns the same map from then on.
template <class P>
GalleryOpener Setup() {
  return [](IUIPresenter& p) {
    // The pointer form of dynamic_cast gives null on a mismatch, where the reference form would
    // throw. A row that pairs a UIType with the wrong presenter class therefore fails silently:
    // the screen's Setup simply never runs.
    if (auto* screen = dynamic_cast<P*>(&p)) screen->Setup();
  };
}

// A row names P and the argument types are deduced by value, so a string literal would be kept as
// a const char*. That is why rows spell out std::string("Silver") or int64_t{500100200} when the
// type matters.
template <class P, class... A>
GalleryOpener SetupWith(A... args) {
  // The arguments must be captured by copy: they are parameters of this function and end with it,
  // while the callable lives on in a static map.
  return [=](IUIPresenter& p) {
    // The lambda is not mutable, so Setup sees the stored arguments as const. Each opening of the
    // screen thus starts from the same values.
    if (auto* screen = dynamic_cast<P*>(&p)) screen->Setup(args...);
  };
}

// The returning player's first deck as a recipe record, as the share screen builds it before sharing.
DeckRecipeModelPtr FirstDeckRecord() {
  auto set = PlayerDataManager::GetPlayerDataSet();
  // The null test has to come first, and the empty test must precede front(), which is undefined
  // on an empty list. The null returned here tells WithFirstDeckRecord to leave the screen alone.
  if (!set || set->GetDeckList().empty()) return nullptr;
  const auto deck = set->GetDeckList().front();
  // The cards are looked up by the id of the deck just taken, so the record pairs a deck with its
  // own cards.
  return DeckRecipeContentViewItemModel::Build(deck, set->GetDeckCardList(deck->id));
}

// Serves the recipe screens whose Setup takes one deck record: the copy, delete and share
// confirmations and the detail.
template <class P>
GalleryOpener WithFirstDeckRecord() {
  // Nothing is captured, because the record is built when the opener runs. Building it with the
  // static table would freeze whatever deck the player had at that first call.
  return [](IUIPresenter& p) {
    // The record is built only once the cast has succeeded, and a player without decks means no
    // Setup call rather than one with a null record.
    if (auto* screen = dynamic_cast<P*>(&p))
      if (DeckRecipeModelPtr record = FirstDeckRecord()) screen->Setup(record);
  };
}

// The screens that take the player's local settings from the VM.
template <class P, class... A>
GalleryOpener WithLocalData(A... args) {
  // Only the extra arguments are copied in; the local data is read from the screen's VM at each
  // opening.
  return [=](IUIPresenter& p) {
    // The screen is tested before vm() is called on it. The local data goes first and the extras
    // follow: Menu_Config passes playerLocalData and ActivateFrom::Menu, Shop_PackStore passes
    // playerLocalData alone.
    if (auto* screen = dynamic_cast<P*>(&p); screen && screen->vm()) screen->Setup(screen->vm()->playerLocalData, args...);
  };
}

// The demo's pack (gacha 1) and its expansion (the Core Set, 1).
constexpr int32_t kDemoGacha = 1;
// Equal to kDemoGacha in value but a different kind of id, so mixing the two up would not show
// with the demo's data.
constexpr int32_t kDemoExpansion = 1;

}  // namespace

// The reference is to a function-local static, so callers may keep it. A UIType without a row is
// simply absent from the map.
const std::map<UIType, GalleryOpener>& GalleryOpeners() {
  // Holds this table's own rows, before the merge below. Keys must be unique: a UIType listed
  // twice would keep one row without any error.
  static const std::map<UIType, GalleryOpener> rows = {
      {UIType::AgeVerification, Setup<AgeVerificationPresenter>()},
      {UIType::CancelCooperate, Setup<AccountReleaseAlertPresenter>()},
      {UIType::CustomerSupport, Setup<CustomerSupportPresenter>()},
      {UIType::Deck, Setup<DeckPresenter>()},
      {UIType::Deck_ArchTypeHelp, Setup<DeckArchTypeHelpPresenter>()},
      {UIType::Deck_AutoEdit_Comfirm, Setup<DeckAutoEditComformPresenter>()},
      {UIType::Deck_ChangeInfluence_Comfirm, Setup<DeckChangeInfluenceComfirmPresenter>()},
      {UIType::Deck_Code, Setup<DeckCodePresenter>()},
      {UIType::Deck_CreateNew, Setup<DeckCreateNewPresenter>()},
      {UIType::Deck_InfluenceHelp, Setup<DeckInfluenceHelpPresenter>()},
      {UIType::Deck_Recipe, Setup<DeckRecipePresenter>()},
      {UIType::Deck_Save_Alert_Confirm, Setup<DeckSaveAlertComfirmPresenter>()},
      {UIType::FirstPurchase, Setup<FirstPurchasePresenter>()},
      {UIType::Home_Gift, Setup<GiftPresenter>()},
      {UIType::Home_Mission, Setup<MissionPresenter>()},
      {UIType::Language, Setup<LanguagePresenter>()},
      {UIType::Lobby_InputRoomId, Setup<BattleLobbyInputRoomIdPresenter>()},
      {UIType::Lobby_InviteFriend, Setup<BattleLobbyInviteFriendPresenter>()},
      {UIType::Menu, Setup<MenuPresenter>()},
      {UIType::MenuGiftPackage, Setup<MenuGiftPackagePresenter>()},
      {UIType::Menu_Account_Config, Setup<AccountConfigPresenter>()},
      {UIType::Menu_Account_Switch, Setup<AccountSwitchPresenter>()},
      {UIType::Menu_AssetReacquisition, Setup<MenuAssetReacquisitionPresenter>()},
      {UIType::Menu_Change_UserName, Setup<MenuChangeUserNamePresenter>()},
      {UIType::Menu_Contact, Setup<MenuContactPresenter>()},
      {UIType::Menu_Guide, Setup<GuidePresenter>()},
      {UIType::Menu_Guide_SubTutorial, Setup<GuideSubTutorialPresenter>()},
      {UIType::Menu_Guide_Tips, Setup<GuideTipsPresenter>()},
      {UIType::Menu_Guide_TutorialBattle, Setup<GuideTutorialBattlePresenter>()},
      {UIType::Menu_HelpHarwickID, Setup<MenuHelpHarwickIIDPresenter>()},
      {UIType::Menu_ItemList, Setup<ItemListPresenter>()},
      {UIType::Menu_Language, Setup<MenuLanguagePresenter>()},
      {UIType::Menu_OpinionConfirm, Setup<MenuOpinionConfirmPresenter>()},
      {UIType::Ranking, Setup<RankingPresenter>()},
      {UIType::Replay, Setup<ReplayPresenter>()},
      {UIType::ReplaySearchById, Setup<ReplayIdSearchPresenter>()},
      {UIType::SeasonRanking, Setup<SeasonRankingPresenter>()},
      {UIType::Shop_CrystalLack, Setup<ShopCrystalLackPresenter>()},
      {UIType::Shop_CrystalStore, Setup<ShopCrystalStorePresenter>()},
      {UIType::Shop_CrystalThanks, Setup<ShopCrystalThanksPresenter>()},
      {UIType::Shop_DeckBuildStore, Setup<ShopDeckBuildStorePresenter>()},
      {UIType::Shop_OneTimeStore, Setup<ShopOneTimeStorePresenter>()},
      {UIType::Shop_PackHelpLegendCount, Setup<ShopPackHelpLegendCountPresenter>()},
      {UIType::Shop_PassportStore, Setup<ShopPassportStorePresenter>()},
      {UIType::Shop_SupplyStore, Setup<ShopSupplyStorePresenter>()},
      {UIType::SimpleLogin, Setup<SimpleLoginPresenter>()},
      {UIType::SimpleRegister, Setup<SimpleRegisterPresenter>()},
      {UIType::TutorialManual, Setup<TutorialManualPresenter>()},
      {UIType::TutorialSkip, Setup<TutorialSkipPresenter>()},
      {UIType::UserNameRegister, Setup<UserNameRegisterPresenter>()},
      {UIType::UserPolicy, Setup<UserPolicyPresenter>()},
      {UIType::Shop, SetupWith<ShopPresenter>(ShopType::Center)},
      {UIType::Shop_ExpansionPackage, SetupWith<ShopExpansionPackagePresenter>(kDemoExpansion)},
      {UIType::Shop_CardList, SetupWith<ShopPackCardListPresenter>(kDemoGacha)},
      {UIType::RouletteDetail, SetupWith<ShopPackStoreRouletteDetailPresenter>(kDemoGacha)},
      {UIType::Deck_CardList, SetupWith<DeckCardListPresenter>(CardListType::LIST)},
      {UIType::Home_Friend, SetupWith<FriendPresenter>(false)},
      {UIType::Multi_Top, SetupWith<BattlePresenter>(UIBattleType::Free)},
      {UIType::Multi_RoomSelect, SetupWith<BattleRoomSelectPresenter>(false)},
      {UIType::Announcement, SetupWith<AnnouncementPresenter>(AnnouncementPresenter::AnnouncementType::Anti_Addiction_Common)},
      {UIType::Deck_RecipeCopyConfirm, WithFirstDeckRecord<DeckRecipeCopyConfirmPresenter>()},
      {UIType::Deck_RecipeDeleteConfirm, WithFirstDeckRecord<DeckRecipeDeleteConfirmPresenter>()},
      {UIType::Deck_RecipeShareConfirm, WithFirstDeckRecord<DeckRecipeShareConfirmPresenter>()},
      {UIType::Deck_RecipeDetail, WithFirstDeckRecord<DeckRecipeDetailPresenter>()},
      {UIType::Shop_PackStore, WithLocalData<ShopPackStorePresenter>()},
      {UIType::Menu_Config, WithLocalData<ConfigPresenter>(ConfigPresenter::ActivateFrom::Menu)},
      {UIType::Battle_Config, WithLocalData<ConfigPresenter>(ConfigPresenter::ActivateFrom::Battle)},
      {UIType::Rank_Change, SetupWith<RankChangePresenter>(2, std::string("Silver"), true)},
      {UIType::Friend_SearchById, SetupWith<FriendSearchByIdPresenter>(int64_t{500100200})},
      {UIType::Menu_Opinion, SetupWith<MenuOpinionPresenter>(200)},
      {UIType::AccountMailConfirm, SetupWith<AccountMailConfirmPresenter>(std::string("player@example.com"))},
      {UIType::SlotSkip, SetupWith<SlotSkipPresenter>(std::string("Gold"), 100)},
      {UIType::WeekEndChallenge_Rule, SetupWith<WeekEndChallengeRulePresenter>(1, false)},
      {UIType::Shop_PickupCards,
       [](IUIPresenter& p) {
         // As the pack's contents open them: the featured cards of the demo's pack.
         auto pickups = ShopExpansionPackagePresenter::BuildViewModel(kDemoGacha).pickupCards;
         // Both the screen and the pickups are tested before the dereference, so a pack without
         // featured cards leaves the screen without its Setup.
         if (auto* screen = dynamic_cast<ShopPickupCardPresenter*>(&p); screen && pickups) screen->Setup(*pickups);
       }},
      {UIType::Menu_Profile,
       [](IUIPresenter& p) {
         auto set = PlayerDataManager::GetPlayerDataSet();
         // The set is tested in the same condition because t_player is read through it.
         if (auto* screen = dynamic_cast<MenuProfilePresenter*>(&p); screen && set) screen->Setup(set->t_player);
       }},
  };
  // The lambda is called on the spot, so the merge runs once, on the first call. The feature
  // tables must not call GalleryOpeners() while they are built, since re-entering a static's
  // initialization is undefined.
  static const std::map<UIType, GalleryOpener> all = [] {
    // Starts from a copy because rows is const and the inserts need a map they can change.
    std::map<UIType, GalleryOpener> out = rows;
    // Order matters, as a map's insert keeps an existing key. If a feature table also had
    // UIType::Shop, the ShopType::Center row above would stay; between two feature tables, the one
    // named earlier wins.
    for (const auto* feature : {&GalleryHomeOpeners(), &GalleryDeckOpeners(), &GalleryEntryOpeners(),
                                &GalleryShopOpeners(), &GalleryResultOpeners()})
      out.insert(feature->begin(), feature->end());
    return out;
  }();
  // Returning rows instead would still compile but would lose the feature tables' screens.
  return all;
}

}  // namespace Vantor
