/*
 * Pairs each screen's view with the presenter that runs it. The views turn button presses into
 * events, and the presenters subscribe once the view has loaded and do their work state by state
 * in OnUpdateSelect. Setup comes first, since it starts the load and, for the input screen, fixes
 * the mode that picks texts and branch. What one state learns reaches the next through the
 * presenter's members.
 */
#pragma once
// The developer-ID (Harwick ID) input screen, in its two modes: linking the device's game account
// (Cooperate) or finding the game account linked to it to switch to (SwitchAccount); and its help page.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/korvet/nsFlag.h"
#include "core/korvet/nsInputFieldView.h"
#include "data/player/AccountRecords.h"
#include "features/title/account/AccountConnectionStates.h"
#include "features/title/account/AccountScreenParts.h"
#include "features/title/account/HarwickIdStates.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonPlayerViewItem.h"
#include "ui/widgets/CommonScreenModalViewItem.h"

namespace Vantor {

// Chosen once in Setup; it decides the wording and which state a press in Main leads to.
enum class SwitchAccountOrCooperate : int32_t { SwitchAccount = 0, Cooperate = 1 };

// Can be applied again to a view already on screen, as happens when the account turns out to be
// linked elsewhere.
struct CooperateHarwickIdInputViewModel {
  std::string titleText;
  std::string buttonText;
  std::optional<std::string> email;  // written into its field when set
  std::optional<std::string> password;
  // Emphasises the warning of the modal frame.
  bool hasError = false;
};

// Knows nothing of the mode or the requests: it keeps the input, shows the model and passes
// presses on.
class CooperateHarwickIdInputView : public eng::ComponentT<CooperateHarwickIdInputView, ViewBase> {
 public:
  void Setup(IBehaviour* parent, const CooperateHarwickIdInputViewModel& model);
  // Sends the stored input as it is, empty or not; the presenter's listener does the checking.
  void OnPressCooperateOrLogin() { m_OnPressCooperateHarwickIdInputButton.Invoke(m_InputEmail, m_InputPassword); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  // The text of the last finished edit, or the value the last Setup wrote.
  std::string m_InputEmail;
  std::string m_InputPassword;
  eng::Ref<CommonScreenModalViewItem> m_CommonScreenModalViewItem;
  eng::Ref<eng::ui::Text> m_TitleText;
  eng::Ref<Korvet::nsInputFieldView> m_EmailInputFieldView;
  eng::Ref<Korvet::nsInputFieldView> m_PasswordInputFieldView;
  eng::Ref<eng::ui::Text> m_ButtonText;
  eng::ui::Event<std::string, std::string> m_OnPressCooperateHarwickIdInputButton;
  eng::ui::Event<> m_OnPressCancel;
};

class CooperateHarwickIdInputPresenter : public UIPresenter<CooperateHarwickIdInputView> {
 public:
  static constexpr const char* kViewAsset = "UIMenu_AccountHarwickLogin_ScreenModal";
  enum class Flag : uint32_t { None = 0, OnPressLoginOrCooperate = 1 };
  // Linking goes from 0 to 1. Switching goes from 0 through 2 and 3 to 4, each step needing what
  // the one before it stored. A failed request returns to 0 once its toast closes.
  enum class State : int32_t {
    Main = 0,
    Cooperate = 1,
    SwitchAccountGetToken = 2,
    SwitchAccountGetUserData = 3,
    SwitchAccount = 4
  };

  using UIPresenter::UIPresenter;

  // `playerInfo`: the device's account, null when it has none.
  void Setup(std::shared_ptr<CommonPlayerTextViewItemModel> playerInfo, SwitchAccountOrCooperate mode);
  void OnLoaded(CooperateHarwickIdInputView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnKill() override;

  std::string GetTitleText() const;
  std::string GetButtonText() const;
  SwitchAccountOrCooperate mode() const { return m_SwitchAccountOrCooperate; }
  // Null until a lookup finds an account other than the device's. It is not cleared on the way
  // back to Main, so it can hold the account of an earlier attempt.
  const std::shared_ptr<PlayerData::PlayerInfo>& targetPlayerInfo() const { return m_TargetPlayerInfo; }

 private:
  void ToMain();
  // A toast of the failed kind (sub text key) whose close goes back to Main.
  void FailedToast(const char* subKey);
  void UpdateCooperate(SubState& state);
  void UpdateGetToken(SubState& state);
  void UpdateGetUserData(SubState& state);
  void EnterSwitchAccount();

  std::shared_ptr<CommonPlayerTextViewItemModel> m_PlayerTextViewItemModel;
  SwitchAccountOrCooperate m_SwitchAccountOrCooperate = SwitchAccountOrCooperate::Cooperate;
  // Taken from the view on each accepted press, and emptied with the password when the ID is
  // already in use.
  std::string m_Email;
  std::string m_Password;
  // From the latest successful token request; both the player lookup and the confirmation screen
  // use it.
  std::string m_Token;
  std::shared_ptr<PlayerData::PlayerInfo> m_TargetPlayerInfo;
  // One reference for each request state, set on enter and cleared when the result is read. A null
  // reference after enter therefore means that the result was handled.
  NodeRef<AssociateHarwickIdState> associateHarwickIdState;
  NodeRef<FetchHarwickIdTokenState> fetchHarwickIdTokenState;
  NodeRef<FetchPlayerDataByTakeOverConnectionState> fetchPlayerDataByHarwickIdState;
  AccountFlagSet<Flag> flag;
};

// Only forwards its two presses; the presenter decides what they do.
class MenuHelpHarwickIIDView : public eng::ComponentT<MenuHelpHarwickIIDView, ViewBase> {
 public:
  void Setup() {}
  void OnPressLink() { m_OnPressLink.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::ui::Event<> m_OnPressLink;
  eng::ui::Event<> m_OnPressClose;
};

// The link button has no target yet: a press moves the page to Link and straight back to Wait.
class MenuHelpHarwickIIDPresenter : public UIPresenter<MenuHelpHarwickIIDView> {
 public:
  static constexpr const char* kViewAsset = "UITitle_Support_HelpHarwickID_ScreenModal";
  enum class Flag : int32_t { OnPressLink = 0 };
  enum class State : int32_t { Wait = 0, Link = 1 };

  using UIPresenter::UIPresenter;

  void Setup();
  void OnLoaded(MenuHelpHarwickIIDView& view) override;
  void OnUpdateSelect(SubState& state) override;

  int links() const { return links_; }

 private:
  Korvet::nsFlag<Flag> flag;
  // Passes through the Link state since this presenter was created.
  int links_ = 0;
};

}  // namespace Vantor
