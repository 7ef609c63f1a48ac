/*
 * Copies a finished HomeViewModel into the home screen's widgets and decides which of them show.
 * HomeView::Setup handles a whole refresh: it passes each part of the model to a helper or an
 * item, and the badge buttons also ask the master data for a current action limit. The weekend
 * challenge differs, as its remaining battles and time are read from master and player data during
 * Setup and not from the model. Between refreshes OnUpdateState ties the rank button to the
 * penalty timer.
 */
#include "features/home/HomeView.h"

#include "assets/T.h"
#include "core/app/VM.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerPrefsController.h"
#include "ui/widgets/UIGrayScaleCanvasGroup.h"

namespace Vantor {

namespace {

// True while the master data has a limit of this type for the present moment. Without master data
// it is false, so a badge then depends on its count alone.
bool LimitActive(ActionLimitType type) {
  auto master = MasterDataManager::MasterDataSet();
  return master && master->GetActionLimit(type, TimeData::CreateTimeDataFromNow()) != nullptr;
}

void SetObjectActive(const eng::Ref<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* o = object.get()) o->SetActive(active);
}

void SetupButton(const eng::Ref<HomeButtonViewItem>& item, const CommonBadgeViewModel& badge, ActionLimitType type) {
  if (HomeButtonViewItem* button = item.get()) button->Setup(badge, static_cast<int>(type));
}

}  // namespace

void HomeButtonViewItem::Setup(const CommonBadgeViewModel& model, int type) {
  if (eng::ui::Text* label = m_Label.get()) label->SetText(model.label);
  // An active limit hides the mark even with news waiting: count 3 shows "!" without a limit and
  // nothing under one, and count 0 shows nothing either way.
  if (CommonBadgeIcon* badge = m_BadgeIcon.get())
    badge->DispExclamation(!LimitActive(static_cast<ActionLimitType>(type)) && model.count > 0);
  if (CommonActionLimitViewItem* limit = m_ActionLimit.get()) limit->Setup(type);
}

void HomeFirstPurchaseViewItem::Setup(const std::shared_ptr<HomeFirstPurchaseCellData>& cell) {
  // A null cell changes neither visibility nor badge.
  if (!cell) return;
  if (CommonBadgeIcon* badge = m_BadgeIcon.get()) badge->DispExclamation(cell->canReceive);
  sceneObject().SetActive(!cell->allFinished);
}

void HomeLoginBonusViewItem::Setup(const std::shared_ptr<HomeLoginBonusCellData>& cell) {
  if (!cell) return;
  sceneObject().SetActive(cell->show);
  // The watched state comes from the player prefs and not from the cell, so two calls with the
  // same cell can give different badges.
  if (CommonBadgeIcon* badge = m_BadgeIcon.get()) badge->DispExclamation(!PlayerPrefsController::IsWatchedLoginBonus());
}

void HomeView::Setup(const std::shared_ptr<HomeViewModel>& model) {
  if (!model) return;
  SetupGiftViewItem(model->gift);
  SetupFriendViewItem(model->friend_);
  SetupInformationViewItem(model->information);
  SetupMissionViewItem(model->mission);
  // The banner, notice and side bar items take the view as parent because their Setup attaches
  // them as nodes under it.
  if (HomeBannerViewItem* banner = m_HomeBanner.get()) banner->Setup(this, model->banners);
  if (HomeNotificationViewItem* notices = m_HomeNotification.get()) notices->Setup(this, model->notifications);
  if (HomeSideBarViewItem* sideBar = m_HomePassport.get()) sideBar->Setup(this, model->passports);
  SetupFirstPurchaseViewItem(model->firstPurchase);
  SetupLoginBonusViewItem(model->loginBonus);
  if (eng::ui::Text* rating = m_RatingPoint.get()) rating->SetText(UI::T::_("Home_RatingPoint", {model->ratingPoint}));
  if (CommonActionLimitViewItem* ranking = m_RankingButton.get()) ranking->Setup(static_cast<int>(ActionLimitType::RANKING));
  if (CommonActionLimitViewItem* rank = m_RankBattleButton.get()) {
    // One flag drives both buttons: it hides the rank button here and the challenge button below
    // when it is false, so the two tests must stay opposite.
    if (model->isOpenWeekEndChallenge) {
      rank->sceneObject().SetActive(false);
    } else {
      rank->Setup(static_cast<int>(ActionLimitType::BATTLE_RANK));
    }
  }
  if (CommonActionLimitViewItem* wec = m_WeekEndChallengeMainButton.get()) {
    if (model->isOpenWeekEndChallenge) {
      SetupWeekEndChallenge(*wec);
    } else {
      wec->sceneObject().SetActive(false);
    }
  }
  if (CommonActionLimitViewItem* story = m_StoryButton.get()) story->Setup(static_cast<int>(ActionLimitType::STORY));
  if (PenaltyTimer* timer = m_PaneltyTimer.get())
    timer->Setup(UI::T::_("Common_Lock_RankMatch"), model->rankMatchPaneltyTimeAtUnix);
  // The objects given a plain false here are switched off whatever the model holds; the other two
  // follow their model flags.
  SetObjectActive(m_NewbieMissionObj, false);
  SetObjectActive(m_MirrativBtnObj, model->isEnableMirrativ);
  SetObjectActive(m_BattleRecordBtnObj, false);
  SetObjectActive(m_RouletteBtnObj, model->isEnableRoulette);
  SetObjectActive(m_RuziPassOfferBtnObj, false);
}

// Picks the challenge afresh, since the model carries only the open flag. GetBeforeMWec is asked
// only when GetOpenShowMWec has none.
void HomeView::SetupWeekEndChallenge(CommonActionLimitViewItem& button) {
  const TimeData now = TimeData::CreateTimeDataFromNow();
  auto master = MasterDataManager::MasterDataSet();
  std::shared_ptr<MasterData::MWec> challenge;
  if (master) {
    challenge = master->GetOpenShowMWec(now);
    if (!challenge) challenge = master->GetBeforeMWec(now);
  }
  button.Setup(static_cast<int>(ActionLimitType::WeekEnd_Challenge));
  // The limit overlay is already set by now; without a challenge the two texts keep what they had.
  if (!challenge) return;
  auto player = PlayerDataManager::PlayerDataSet();
  auto status = player ? player->GetTWecStatus(challenge->id) : nullptr;
  // A player without a status row counts as having fought no battles: battle_num 5 leaves 5, and
  // with battle_count 2 it leaves 3.
  const int32_t left = challenge->battle_num - (status ? status->battle_count : 0);
  if (eng::ui::Text* count = m_WeekEndNum.get()) count->SetText(UI::T::_("Home_WeekEndChallengeRemineNum", {left}));
  if (eng::ui::Text* time = m_WeekEndOpenTime.get()) time->SetText(GetWeekEndChallengeOpenTimeStr(*challenge));
}

std::string HomeView::GetWeekEndChallengeOpenTimeStr(const MasterData::MWec& challenge) {
  // Both ends are read in the device's zone; with one offset the span is the plain difference.
  int64_t left = challenge.end_at - TimeData::NowTimestamp();
  if (left < 0) left = 0;
  // 93784 seconds give 1 day and 2 hours (7384 / 3600); 5400 give 1 hour and 30 minutes; 3599 stay
  // in the minute text with 59, while 3600 move to the hour text as 1 and 0.
  const int64_t days = left / 86400;
  const int64_t hours = left % 86400 / 3600;
  const int64_t minutes = left % 3600 / 60;
  if (days >= 1) return UI::T::_("Home_WeekEndChallengeTime_Day", {days, hours});
  if (left < 3600) return UI::T::_("Home_WeekEndChallengeTime_Min", {minutes});
  return UI::T::_("Home_WeekEndChallengeTime_Hour", {hours, minutes});
}

// The type given here reaches both the badge test and the overlay; of the four badge buttons only
// the mission one passes a type other than NONE.
void HomeView::SetupGiftViewItem(const CommonBadgeViewModel& badge) { SetupButton(m_GiftViewItem, badge, ActionLimitType::NONE); }
void HomeView::SetupInformationViewItem(const CommonBadgeViewModel& badge) {
  SetupButton(m_InformationViewItem, badge, ActionLimitType::NONE);
}
void HomeView::SetupFriendViewItem(const CommonBadgeViewModel& badge) {
  SetupButton(m_FriendViewItem, badge, ActionLimitType::NONE);
}
void HomeView::SetupMissionViewItem(const CommonBadgeViewModel& badge) {
  SetupButton(m_MissionViewItem, badge, ActionLimitType::MISSION);
}
void HomeView::SetupFirstPurchaseViewItem(const std::shared_ptr<HomeFirstPurchaseCellData>& cell) {
  if (HomeFirstPurchaseViewItem* item = m_HomeFirstPurchase.get()) item->Setup(cell);
}
void HomeView::SetupLoginBonusViewItem(const std::shared_ptr<HomeLoginBonusCellData>& cell) {
  if (HomeLoginBonusViewItem* item = m_HomeLoginBonus.get()) item->Setup(cell);
}

bool HomeView::IsPenaltyActive() const { return IsPenaltyRunning(m_PaneltyTimer.get()); }

// Runs on state updates, so the rank button can follow the timer without another Setup.
void HomeView::OnUpdateState() { GreyWhilePenalty(m_PaneltyTimer.get(), m_RankBattleButton.get()); }

}  // namespace Vantor
