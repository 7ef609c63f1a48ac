/*
 * Declares the home view as a two-way adapter between the model and whoever listens to its events.
 * Data comes in through Setup, which spreads one HomeViewModel over the referenced items; input
 * goes out through the OnPress, OnFlick and similar handlers, which turn a call into an event and
 * change nothing in the view. Plain presses share one event and are told apart by Type, while
 * banner and notice input has events of its own because it carries a value. The penalty timer is
 * the one piece of running state, read by IsPenaltyActive and OnUpdateState.
 */
#pragma once
// The home screen's view: four badge buttons, the feature buttons with their action-limit overlays, the
// rating text, the rank-match penalty timer, the first purchase and login bonus items. Every reference may
// be absent from the asset; each use skips an absent one. Button handlers only raise onPressHomeButton.

#include <cstdint>
#include <memory>
#include <string>

#include "core/korvet/Format.h"
#include "data/master/HomeRecords.h"
#include "data/master/WecRecords.h"
#include "features/home/HomeViewItems.h"
#include "features/home/HomeViewModel.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonActionLimitViewItem.h"
#include "ui/widgets/CommonBadgeIcon.h"
#include "ui/widgets/PenaltyTimer.h"

namespace Vantor {

// One badge button: label, "!" badge and the action-limit overlay of one limit type.
class HomeButtonViewItem : public eng::ComponentT<HomeButtonViewItem, eng::Behaviour> {
 public:
  // `type` is an ActionLimitType passed as a plain int; it is cast back for the badge test and
  // handed on unchanged to the overlay.
  void Setup(const CommonBadgeViewModel& model, int type);

  eng::Ref<eng::ui::Button> m_Button;
  eng::Ref<eng::ui::Text> m_Label;
  eng::Ref<CommonBadgeIcon> m_BadgeIcon;
  // Gets its Setup after the badge; the badge makes its own limit check, so it is right even when
  // this overlay is absent.
  eng::Ref<CommonActionLimitViewItem> m_ActionLimit;
};

// The first purchase entry: shown while not all is received; its badge while something can be received.
class HomeFirstPurchaseViewItem : public eng::ComponentT<HomeFirstPurchaseViewItem, eng::Behaviour> {
 public:
  // Sets the badge from canReceive and visibility from allFinished, two separate flags: with
  // nothing to receive today but some left for later, the entry shows without a badge.
  void Setup(const std::shared_ptr<HomeFirstPurchaseCellData>& cell);
  eng::Ref<CommonBadgeIcon> m_BadgeIcon;
};

// The login bonus entry: shown while a campaign runs; its badge until the bonus was watched today.
class HomeLoginBonusViewItem : public eng::ComponentT<HomeLoginBonusViewItem, eng::Behaviour> {
 public:
  // Visibility comes from the cell, the badge from the player prefs, so the cell's isReceived has
  // no effect here.
  void Setup(const std::shared_ptr<HomeLoginBonusCellData>& cell);
  eng::Ref<CommonBadgeIcon> m_BadgeIcon;
};

class HomeView : public eng::ComponentT<HomeView, AnimatorView> {
 public:
  // Tells listeners of onPressHomeButton which button was pressed. The values are written out, so
  // a new entry should take the next free number, 18, and leave the others as they are; it also
  // needs a line in the name table below the class.
  enum class Type : int32_t {
    Gift = 0,
    Information = 1,
    Friend = 2,
    Mission = 3,
    RankMatch = 4,
    WeekEndChallenge = 5,
    Story = 6,
    Ranking = 7,
    Passport = 8,
    NewbieMission = 9,
    Mirrativ = 10,
    BattleRecord = 11,
    BattleReplay = 12,
    Roulette = 13,
    RuziPassOffer = 14,
    SeasonRanking = 15,
    FirstPurchase = 16,
    LoginBonus = 17,
  };

  // Refreshes everything from one model and may be called again with a newer one; a null model
  // leaves the screen as it is. The helpers below refresh a single item without touching the rest.
  void Setup(const std::shared_ptr<HomeViewModel>& model);
  void SetupGiftViewItem(const CommonBadgeViewModel& badge);
  void SetupInformationViewItem(const CommonBadgeViewModel& badge);
  void SetupFriendViewItem(const CommonBadgeViewModel& badge);
  void SetupMissionViewItem(const CommonBadgeViewModel& badge);
  void SetupFirstPurchaseViewItem(const std::shared_ptr<HomeFirstPurchaseCellData>& cell);
  void SetupLoginBonusViewItem(const std::shared_ptr<HomeLoginBonusCellData>& cell);

  // The rank-match lock countdown is shown and running.
  bool IsPenaltyActive() const;

  // The press handlers down to OnPressLoginBonus make no check of limits or of the penalty; a
  // listener that must refuse a press has to test that itself, for example with IsPenaltyActive.
  void OnPressGiftButton() { Raise(Type::Gift); }
  void OnPressInformationButton() { Raise(Type::Information); }
  void OnPressFriendButton() { Raise(Type::Friend); }
  void OnPressMissionButton() { Raise(Type::Mission); }
  void OnPressRankMatchButton() { Raise(Type::RankMatch); }
  void OnPressWeekEndChallengeButton() { Raise(Type::WeekEndChallenge); }
  void OnPressStoryButton() { Raise(Type::Story); }
  void OnPressRankingButton() { Raise(Type::Ranking); }
  void OnPressSeasonRankingButton() { Raise(Type::SeasonRanking); }
  void OnPressRoulette() { Raise(Type::Roulette); }
  void OnPressPassportButton() { Raise(Type::Passport); }
  void OnPressNewbieMission() { Raise(Type::NewbieMission); }
  void OnPressMirrativ() { Raise(Type::Mirrativ); }
  void OnPressBattleRecord() { Raise(Type::BattleRecord); }
  // The handler's name differs from its value: it raises BattleReplay.
  void OnPressBattleReply() { Raise(Type::BattleReplay); }
  void OnPressRuziPassOffer() { Raise(Type::RuziPassOffer); }
  void OnPressFirstPurchase() { Raise(Type::FirstPurchase); }
  void OnPressLoginBonus() { Raise(Type::LoginBonus); }
  // The banner is taken by value and moved on, so the event receives the caller's pointer without
  // a further copy here.
  void OnPressBanner(std::shared_ptr<MasterData::MBannerItem> banner) { onPressBanner.Invoke(std::move(banner)); }
  void OnPagerActionBanner(UIEvent::PageAction action) { onPagerActionBanner.Invoke(action); }
  void OnFlickBanner(UIEvent::FlickDirection direction) { onFlickBanner.Invoke(direction); }
  // The index is passed on without a range check, as it is in OnChangeNotification.
  void OnSelectIndexBanner(int32_t index) { onSelectIndexBanner.Invoke(index); }
  void OnPagerActionNotification(UIEvent::PageAction action) { onPagerActionNotification.Invoke(action); }
  void OnFlickNotification(UIEvent::FlickDirection direction) { onFlickNotification.Invoke(direction); }
  void OnChangeNotification(int32_t index) { onChangeNotification.Invoke(index); }

  // The time left of the challenge (end_at minus now): days and hours, hours and minutes, or minutes; an
  // ended challenge reads as 0 minutes.
  static std::string GetWeekEndChallengeOpenTimeStr(const MasterData::MWec& challenge);

  void OnUpdateState() override;

  eng::Ref<HomeButtonViewItem> m_GiftViewItem;
  eng::Ref<HomeButtonViewItem> m_InformationViewItem;
  eng::Ref<HomeButtonViewItem> m_FriendViewItem;
  eng::Ref<HomeButtonViewItem> m_MissionViewItem;
  // These three are tree nodes of their own, attached under this view during Setup; the badge
  // buttons above are plain components without that step.
  eng::Ref<HomeBannerViewItem> m_HomeBanner;
  eng::Ref<HomeNotificationViewItem> m_HomeNotification;
  eng::Ref<HomeSideBarViewItem> m_HomePassport;
  eng::Ref<HomeFirstPurchaseViewItem> m_HomeFirstPurchase;
  eng::Ref<HomeLoginBonusViewItem> m_HomeLoginBonus;
  // Setup switches this one off regardless of the model's isNewbieMission.
  eng::Ref<eng::SceneObject> m_NewbieMissionObj;
  eng::Ref<eng::SceneObject> m_MirrativBtnObj;
  eng::Ref<eng::SceneObject> m_BattleRecordBtnObj;
  eng::Ref<eng::SceneObject> m_RouletteBtnObj;
  eng::Ref<eng::SceneObject> m_RuziPassOfferBtnObj;
  eng::Ref<eng::ui::Text> m_RatingPoint;
  // Written together with m_WeekEndOpenTime, and only while the challenge is open and a challenge
  // record is found.
  eng::Ref<eng::ui::Text> m_WeekEndNum;
  eng::Ref<eng::ui::Text> m_WeekEndOpenTime;
  eng::Ref<CommonActionLimitViewItem> m_RankingButton;
  // Hidden while the weekend challenge is open, otherwise set up with the BATTLE_RANK limit.
  // OnUpdateState also hands it to GreyWhilePenalty.
  eng::Ref<CommonActionLimitViewItem> m_RankBattleButton;
  // Counterpart of m_RankBattleButton: Setup hides it while no weekend challenge is open.
  eng::Ref<CommonActionLimitViewItem> m_WeekEndChallengeMainButton;
  eng::Ref<CommonActionLimitViewItem> m_StoryButton;
  // Started by Setup from the model's lock time. It holds the penalty state, and the view keeps no
  // copy of it.
  eng::Ref<PenaltyTimer> m_PaneltyTimer;

  // Carries only the Type, so a listener switches on it to pick the screen or action.
  eng::ui::Event<Type> onPressHomeButton;
  eng::ui::Event<std::shared_ptr<MasterData::MBannerItem>> onPressBanner;
  eng::ui::Event<UIEvent::PageAction> onPagerActionBanner;
  eng::ui::Event<UIEvent::FlickDirection> onFlickBanner;
  eng::ui::Event<int32_t> onSelectIndexBanner;
  eng::ui::Event<UIEvent::PageAction> onPagerActionNotification;
  eng::ui::Event<UIEvent::FlickDirection> onFlickNotification;
  eng::ui::Event<int32_t> onChangeNotification;

 private:
  // Plain presses all leave through here, which makes it the one place for anything that should
  // apply to each of them.
  void Raise(Type type) { onPressHomeButton.Invoke(type); }
  // Takes a reference because Setup has already checked that the button exists.
  void SetupWeekEndChallenge(CommonActionLimitViewItem& button);
};

// Gives each of the 18 values its text. The list is kept by hand and must match the enum; it
// stands outside the class, where HomeView::Type is complete.
KORVET_ENUM_NAMES(HomeView::Type, {HomeView::Type::Gift, "Gift"}, {HomeView::Type::Information, "Information"},
                  {HomeView::Type::Friend, "Friend"}, {HomeView::Type::Mission, "Mission"},
                  {HomeView::Type::RankMatch, "RankMatch"}, {HomeView::Type::WeekEndChallenge, "WeekEndChallenge"},
                  {HomeView::Type::Story, "Story"}, {HomeView::Type::Ranking, "Ranking"},
                  {HomeView::Type::Passport, "Passport"}, {HomeView::Type::NewbieMission, "NewbieMission"},
                  {HomeView::Type::Mirrativ, "Mirrativ"}, {HomeView::Type::BattleRecord, "BattleRecord"},
                  {HomeView::Type::BattleReplay, "BattleReplay"}, {HomeView::Type::Roulette, "Roulette"},
                  {HomeView::Type::RuziPassOffer, "RuziPassOffer"}, {HomeView::Type::SeasonRanking, "SeasonRanking"},
                  {HomeView::Type::FirstPurchase, "FirstPurchase"}, {HomeView::Type::LoginBonus, "LoginBonus"})

}  // namespace Vantor
