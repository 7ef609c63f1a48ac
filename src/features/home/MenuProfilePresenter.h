#pragma once
// The player's profile screen (Menu_Profile): icon, title, name, display id, points and rank with its
// gauge, and the door to changing icon, title and name, plus shortcuts (rank list, guide, items, asset
// re-download, settings, gift codes, sharing an invitation link, the channel's privacy page, account
// cancellation, back to title, copying the display id). Its close answers a UIAnswer::ProfileSwitched.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "core/korvet/nsFlag.h"
#include "core/korvet/nsGuageSlider.h"
#include "data/player/TPlayer.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace WWWKit {
class HKWWW;
}

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

struct MenuProfileData {
  int32_t iconId = 0;
  int32_t iconAssetId = 0;
  int64_t userId = 0;
  std::string userName;
  int32_t playerPoint = 0;
  int32_t ratingPoint = 0;
  int32_t titleId = 0;
  int32_t titleAssetId = 0;
  int32_t rankId = 0;
  int32_t rankAssetId = 0;
  std::optional<std::string> rankName;
  int32_t rankGaugeMin = 0;
  int32_t rankGaugeMax = 0;

  // From the player record and the master data; an empty master table keeps the field's default.
  static MenuProfileData Build(const PlayerData::TPlayer& player);
};

using OnPressMenuProfileButtonType = UIEvent::OnPressMenuProfileButtonType;

class MenuProfileView : public eng::ComponentT<MenuProfileView, AnimatorView> {
 public:
  static constexpr const char* kRankAtlas = "Atlas/UIRank/UIRank";
  // "ui_rank_lbl_" and the rank id with at least two digits.
  static std::string RankLabelSprite(int32_t rankId);

  void Setup(const MenuProfileData& data);

  void OnPressChangeUserIcon() { Press(OnPressMenuProfileButtonType::ChangeUserIcon); }
  void OnPressChangeUserTitle() { Press(OnPressMenuProfileButtonType::ChangeUserTitle); }
  void OnPressChangeUserName() { Press(OnPressMenuProfileButtonType::ChangeUserName); }
  void OnPressGuide() { Press(OnPressMenuProfileButtonType::Guide); }
  void OnPressItemList() { Press(OnPressMenuProfileButtonType::ItemList); }
  void OnPressReacquisition() { Press(OnPressMenuProfileButtonType::Reacquisition); }
  void OnPressSetting() { Press(OnPressMenuProfileButtonType::Setting); }
  void OnPressCopyUserId() { Press(OnPressMenuProfileButtonType::CopyUserId); }
  void OnPressRankingList() { Press(OnPressMenuProfileButtonType::RankingList); }
  void OnPressBackToTitle() { Press(OnPressMenuProfileButtonType::BackToTitle); }
  void OnPressGiftPackage() { Press(OnPressMenuProfileButtonType::GiftPackage); }
  void OnPressShare() { Press(OnPressMenuProfileButtonType::Share); }
  void OnPressPrivacy() { Press(OnPressMenuProfileButtonType::Privacy); }
  void OnPressAccountCancel() { Press(OnPressMenuProfileButtonType::AccountCancel); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<eng::Transform> m_AvatarAnchor;
  eng::Ref<eng::ui::Text> m_UserName;
  eng::Ref<eng::ui::Text> m_userIdText;
  eng::Ref<eng::Transform> m_TitleAnchor;
  eng::Ref<eng::ui::Text> m_playerPointText;
  eng::Ref<eng::ui::Text> m_ratingPointText;
  ManagedImage m_RankImage;
  eng::Ref<eng::ui::Text> m_rankingNameText;
  ManagedAtlasSprite m_RankName;
  eng::Ref<Korvet::nsGuageSlider> m_rankingGuageSlider;
  eng::Ref<CommonButtonViewItem> m_ShareButton;
  eng::Ref<CommonButtonViewItem> m_AccountCancelButton;
  eng::ui::Event<OnPressMenuProfileButtonType> m_OnPressMenuProfileButton;
  eng::ui::Event<> m_OnPressClose;

 private:
  void Press(OnPressMenuProfileButtonType type) { m_OnPressMenuProfileButton.Invoke(type); }
  // The instances are the view's own, made on their anchors when first needed.
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Avatar;
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Title;
};

class MenuProfilePresenter : public UIPresenter<MenuProfileView> {
 public:
  enum class ProfileFlag : int32_t {
    OnPressChangeUserIcon = 0,
    OnPressChangeUserTitle = 1,
    OnPressRankingList = 2,
    OnPressChangeUserName = 3,
    OnPressGuide = 4,
    OnPressItemList = 5,
    OnPressReacquisition = 6,
    OnPressSetting = 7,
    OnPressBackToTitle = 8,
    OnPressGiftPackage = 9,
    OnPressShare = 10,
    OnPressPrivacy = 11,
    OnPressAccountCancel = 12,
  };
  enum class State : int32_t {
    Main = 0,
    ChangeIcon = 1,
    ChangeTitle = 2,
    ChangeName = 3,
    CheckRank = 4,
    Guide = 5,
    CheckItem = 6,
    Reacquisition = 7,
    CheckSetting = 8,
    BackToTitle = 9,
    GiftPackage = 10,
    Share = 11,
    Privacy = 12,
    AccountCancel = 13,
  };
  static constexpr const char* kViewAsset = "UIMenu_Profile";
  // How long back to title waits for a channel's logout answer that may never come.
  static constexpr float kLogoutWaitSeconds = 5.0f;

  using UIPresenter::UIPresenter;

  virtual void Setup(std::shared_ptr<PlayerData::TPlayer> player);
  void OnLoaded(MenuProfileView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnKill() override;

  eng::ui::Event<>& onGuideTutorialBattle() { return m_OnGuideTutorialBattle; }

  Korvet::nsFlag<ProfileFlag> profileFlag;
  MenuProfileData profileData;
  std::shared_ptr<UIAnswer::ProfileSwitched> profileSwitched = std::make_shared<UIAnswer::ProfileSwitched>();
  // Raised when the guide opened from this screen has its tutorial-battle list open again.
  eng::ui::Event<> m_OnGuideTutorialBattle;

 private:
  void OnPress(OnPressMenuProfileButtonType type);
  void EnterAction(SubState& state, State entry);
  // Opens `type` over the screen; its close hands the answer to OnChildClosed. Null (back in Main) when
  // the screen cannot be made.
  IUIPresenter* OpenOver(SubState& state, UIType type);
  void OnChildClosed(State entry, const UIAnswerPtr& answer);
  void ChangeToTitle(SubState& state);
  void UpdateBackToTitle(SubState& state);
  void StartShare(SubState& state);
  void OnShareAnswered(WWWKit::HKWWW& reply);
  void ShareEnded(bool copied);
  void Toast(bool success, const std::string& subText);

  UIPresenterRef m_ShareLoading;
  std::string m_ShareUuid;
  bool m_LoggedOut = false;
};

// The factory rows of the profile screen and its pickers, and their templates in the running engine's
// registry when they are not there yet.
void RegisterMenuProfileScreen();
void RegisterMenuProfileLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
