#pragma once
// The side panel with the player's summary and shortcuts. Complete as a view, but no flow opens it: no
// screen type creates the presenter and its Setup loads nothing; the menu, the profile and the home
// screen's side bar serve these functions in the running game.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/core/Transform.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonBadgeIcon.h"

namespace Vantor {

struct SideMenuViewModel {
  int32_t userImageId = 0;
  std::string userName;
  std::string playerPointTitle;
  std::string playerPoint;
  std::string ratingPointTitle;
  std::string ratingPoint;
  int32_t rankId = 0;
  std::string rankText;
  int32_t rankPoint = 0;
  int32_t rankMaxPoint = 0;
  std::string userIdTitle;
  int32_t titleId = 0;
  std::string userId;
  std::string copyTitle;
  CommonBadgeViewModel informationBadge;
  CommonBadgeViewModel giftBadge;
  CommonBadgeViewModel missionBadge;
  std::string friendTitle;
  std::string friendStatus;
  std::string versionTitle;
  std::string versionInfo;
  std::string versionButton;
};

class SideMenuButtonViewItem : public eng::ComponentT<SideMenuButtonViewItem, eng::Behaviour> {
 public:
  eng::Ref<eng::ui::Button> m_Button;
  eng::Ref<eng::ui::Text> m_Label;
};

class SideMenuView : public eng::ComponentT<SideMenuView, ViewBase> {
 public:
  enum class Type : int32_t { CopyUserId = 0, Information = 1, Gift = 2, Mission = 3, Friend = 4, VersionUpdate = 5 };

  void Setup(const SideMenuViewModel& model);
  // The rank bar's fill: 0 when there is no maximum.
  static float RankFraction(int32_t rankPoint, int32_t rankMaxPoint);

  void OnPressCopyUserId() { m_OnPressSideMenu.Invoke(Type::CopyUserId); }
  void OnPressInformation() { m_OnPressSideMenu.Invoke(Type::Information); }
  void OnPressGift() { m_OnPressSideMenu.Invoke(Type::Gift); }
  void OnPressMission() { m_OnPressSideMenu.Invoke(Type::Mission); }
  void OnPressFriend() { m_OnPressSideMenu.Invoke(Type::Friend); }
  void OnPressVersionUpdate() { m_OnPressSideMenu.Invoke(Type::VersionUpdate); }

  eng::Ref<eng::ui::Text> m_UserName, m_PlayerPointText, m_PlayerPoint, m_RatingPointText, m_RatingPoint, m_RankText,
      m_UserIdText, m_UserId, m_InformationText, m_GiftText, m_MissionText, m_FriendText, m_FriendStatus,
      m_VersionInfoText, m_VersionInfo;
  eng::Ref<eng::ui::Slider> m_RankSlider;
  eng::Ref<eng::ui::Image> m_RankIcon;
  eng::Ref<eng::Transform> m_UserImageAnchor;
  eng::Ref<eng::Transform> m_TitleImageAnchor;
  eng::Ref<CommonBadgeIcon> m_InformationBadge, m_GiftBadge, m_MissionBadge;
  eng::Ref<SideMenuButtonViewItem> m_CopyButton, m_VersionUpdateButton;
  eng::ui::Event<Type> m_OnPressSideMenu;
};

class SideMenuPresenter : public UIPresenter<SideMenuView> {
 public:
  using UIPresenter::UIPresenter;
  void Setup() {}
};

}  // namespace Vantor
