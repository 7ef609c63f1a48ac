/*
 * Copies a prepared view model into the widgets of the side panel. Setup writes the texts first,
 * then the rank bar, the badges and the button labels. A reference that is not set is skipped at
 * each step, so a template that lacks some widgets still gets the rest filled.
 */
#include "features/home/support/SideMenuPresenter.h"

namespace Vantor {

namespace {

void SideMenuSetText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// The count only switches the mark on or off: 3 shows it, while 0 or a negative count hides it.
void SideMenuSetBadge(const eng::Ref<CommonBadgeIcon>& badge, const CommonBadgeViewModel& model) {
  if (badge) badge->DispExclamation(model.count > 0);
}

}  // namespace

// The casts come before the division, because whole-number division would give 0 for 30 of 120
// points instead of 0.25.
float SideMenuView::RankFraction(int32_t rankPoint, int32_t rankMaxPoint) {
  return rankMaxPoint == 0 ? 0.0f : static_cast<float>(rankPoint) / static_cast<float>(rankMaxPoint);
}

void SideMenuView::Setup(const SideMenuViewModel& model) {
  SideMenuSetText(m_UserName, model.userName);
  SideMenuSetText(m_PlayerPointText, model.playerPointTitle);
  SideMenuSetText(m_PlayerPoint, model.playerPoint);
  SideMenuSetText(m_RatingPointText, model.ratingPointTitle);
  SideMenuSetText(m_RatingPoint, model.ratingPoint);
  SideMenuSetText(m_RankText, model.rankText);
  SideMenuSetText(m_UserIdText, model.userIdTitle);
  SideMenuSetText(m_UserId, model.userId);
  SideMenuSetText(m_InformationText, model.informationBadge.label);
  SideMenuSetText(m_GiftText, model.giftBadge.label);
  SideMenuSetText(m_MissionText, model.missionBadge.label);
  SideMenuSetText(m_FriendText, model.friendTitle);
  SideMenuSetText(m_FriendStatus, model.friendStatus);
  SideMenuSetText(m_VersionInfoText, model.versionTitle);
  SideMenuSetText(m_VersionInfo, model.versionInfo);
  if (m_RankSlider) m_RankSlider->SetValue(RankFraction(model.rankPoint, model.rankMaxPoint));
  SideMenuSetBadge(m_InformationBadge, model.informationBadge);
  SideMenuSetBadge(m_GiftBadge, model.giftBadge);
  SideMenuSetBadge(m_MissionBadge, model.missionBadge);
  // The button item is tested before its m_Label is read; SideMenuSetText then tests the label
  // itself.
  if (m_CopyButton) SideMenuSetText(m_CopyButton->m_Label, model.copyTitle);
  if (m_VersionUpdateButton) SideMenuSetText(m_VersionUpdateButton->m_Label, model.versionButton);
}

}  // namespace Vantor
