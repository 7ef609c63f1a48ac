#pragma once
// The menu ("Other", screen type Menu): each entry opens a screen over the menu and waits for its close,
// opens a web page, or leaves the menu by a sequence change (Ranking, Title).

#include <cstdint>

#include "core/korvet/MaskFlag.h"
#include "core/screen/UIType.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonActionLimitViewItem.h"

namespace Vantor {

class MenuView : public eng::ComponentT<MenuView, AnimatorView> {
 public:
  using ButtonType = UIEvent::OnPressUIMenuButtonType;

  // The ranking button (when present) shows the ranking action limit.
  void Setup();

  void OnPressProfile() { Press(ButtonType::Profile); }
  void OnPressSetting() { Press(ButtonType::Setting); }
  void OnPressRanking() { Press(ButtonType::Ranking); }
  void OnPressEntertainment() { Press(ButtonType::Entertainment); }
  void OnPressGuide() { Press(ButtonType::Guide); }
  void OnPressAccountSetting() { Press(ButtonType::AccountSetting); }
  void OnPressAccountSwitch() { Press(ButtonType::AccountSwitch); }
  void OnPressHelp() { Press(ButtonType::Help); }
  void OnPressTermsofservice() { Press(ButtonType::Termsofservice); }
  void OnPressPrivacyPolicy() { Press(ButtonType::PrivacyPolicy); }
  void OnPressVariousNotation() { Press(ButtonType::VariousNotation); }
  void OnPressContactUs() { Press(ButtonType::ContactUs); }
  void OnPressBackToTitle() { Press(ButtonType::BackToTitle); }
  void OnPressReacquisition() { Press(ButtonType::Reacquisition); }
  void OnPressItemList() { Press(ButtonType::ItemList); }

  eng::Ref<CommonActionLimitViewItem> m_RankingButton;
  UIEvent::OnPressUIMenuButton m_OnPressUIMenuButton;

 private:
  void Press(ButtonType type) { m_OnPressUIMenuButton.Invoke(type); }
};

class MenuPresenter : public UIPresenter<MenuView> {
 public:
  enum class Flag : uint32_t {
    None = 0,
    OnPressProfile = 1,
    OnPressSetting = 2,
    OnPressRanking = 4,
    OnPressEntertainment = 8,
    OnPressGuide = 16,
    OnPressAccountSetting = 32,
    OnPressAccountSwitch = 64,
    OnPressHelp = 128,
    OnPressPrivacyPolicy = 256,
    OnPressTermOfService = 512,
    OnPressVariousNotation = 1024,
    OnPressContactUs = 2048,
    OnPressBackToTitle = 4096,
    OnPressReacquisition = 8192,
    OnPressItemList = 32768,
  };
  enum class State : int32_t {
    WaitSelect = 0,
    Profile = 1,
    Settings = 2,
    Ranking = 3,
    Entertainment = 4,
    Guide = 5,
    AccountSetting = 6,
    AccountSwitch = 7,
    Help = 8,
    Reacquisition = 9,
    PrivacyPolicy = 10,
    TermOfService = 11,
    VariousNotation = 12,
    ContactUs = 13,
    BackToTitle = 14,
    ItemList = 15,
  };
  using MenuPresenterFlag = Korvet::MaskFlag<Flag>;
  static constexpr const char* kViewAsset = "UIMenu";

  using UIPresenter::UIPresenter;

  // Starts loading "UIMenu" and opens without auto-run.
  virtual void Setup();
  void OnLoaded(MenuView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // The press of a menu button: one bit of `flag`, or the ranking limit's toast.
  void OnPressUIMenuButton(UIEvent::OnPressUIMenuButtonType type);
  // Raised when the guide opened from here reports its tutorial-battle list open again; the guide's own
  // event is hooked to it when the guide screen is opened.
  void OnGuideTutorialBattle() { m_OnGuideTutorialBattle.Invoke(); }
  eng::ui::Event<>& onGuideTutorialBattle() { return m_OnGuideTutorialBattle; }

  MenuPresenterFlag flag;

 private:
  static void GoTo(SubState& state, State next) { state.SetState(static_cast<int>(next), true); }
  void EnterEntry(SubState& state, State entry);
  // Opens `type`; its close answer picks the next state (WaitSelect when `next` gives none). A screen that
  // cannot be made sends the menu back to WaitSelect at once.
  IUIPresenter* OpenOver(SubState& state, UIType type);
  void ReturnToWaitSelect();
  void OnEntryClosed(State entry, const UIAnswerPtr& answer);
  void ChangeToTitle();
  // Logs out (keeping the switched account's credentials after a switch), stops the heartbeat, changes
  // to Title and ends the select state.
  void BackToTitle(SubState& state);

  eng::ui::Event<> m_OnGuideTutorialBattle;
  // The back-to-title step follows a confirmed account switch.
  bool m_AccountSwitched = false;
};

}  // namespace Vantor
