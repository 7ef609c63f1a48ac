#pragma once
// The account switch: the screen that names another game account (take-over id and password, the
// developer ID, Twitter, LINE), the login confirmation that switches the device to it, and the switch
// states with their factory.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "api/ReplyState.h"
#include "api/SwitchAccount.h"
#include "core/korvet/nsInputFieldView.h"
#include "data/player/AccountRecords.h"
#include "features/title/TitleDataStates.h"
#include "features/title/account/AccountConnectionStates.h"
#include "features/title/account/AccountScreenParts.h"
#include "data/connection/FetchDataState.h"
#include "net/HttpDefine.h"
#include "ui/connection/LoadingStateBase.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonPlayerViewItem.h"
#include "ui/widgets/CommonScreenModalViewItem.h"

namespace Vantor {

class VM;

// Drops what belongs to the account the device leaves: the account-bound local keys, the player data,
// the cached requests and the queued ones; a new HTTP engine then reads the stored login again.
void ClearAccountBoundState(VM& vm);

// ---- switch states

class SwitchAccountState : public LoadingStateBase {
 public:
  using Result = WWWKit::HttpDefine::AccountAuthorizationConnectionResult;

  explicit SwitchAccountState(IBehaviour* parent) : LoadingStateBase(parent, true) {}

  bool IsDone() override { return !m_Waiting; }
  bool HasError() override { return result != Result::Success; }
  void OnSuccess() override;
  virtual Result GetResult() const { return result; }

  bool m_Waiting = true;
  Result result = Result::FirebaseError;

 protected:
  void Answer(Result value) {
    result = value;
    m_Waiting = false;
  }
  // Runs an operation of the identity service; FirebaseError when the build has none.
  template <class Call>
  void CallIdentityService(const char* what, Call call);
};

// The HTTP layer never answers a Twitter switch: it ends at once with FirebaseError.
class SwitchAccountWithTwitterState : public SwitchAccountState {
 public:
  SwitchAccountWithTwitterState(IBehaviour* parent, std::string token, std::string secret);
  void OnAfterLoadingInitialize() override;

 private:
  std::string m_Token;
  std::string m_Secret;
};

class SwitchAccountWithCustomTokenState : public SwitchAccountState {
 public:
  SwitchAccountWithCustomTokenState(IBehaviour* parent, std::string token);
  void OnAfterLoadingInitialize() override;

 private:
  std::string m_Token;
};

// Without stored credentials the authentication client would sign a new account up instead of switching:
// then the switch is not asked for at all (FirebaseError).
class SwitchAccountWithTakeOverIdState : public SwitchAccountState {
 public:
  SwitchAccountWithTakeOverIdState(IBehaviour* parent, std::string id, std::string pw);
  void OnAfterLoadingInitialize() override;

 private:
  std::string m_Id;
  std::string m_Pw;
};

class SwitchAccountWithHarwickIdState : public SwitchAccountState {
 public:
  SwitchAccountWithHarwickIdState(IBehaviour* parent, std::string token);
  void OnAfterLoadingInitialize() override;

 private:
  std::string m_Token;
};

class SwitchAccountStateFactory {
 public:
  using TakeOverConnectionType = WWWKit::HttpDefine::TakeOverConnectionType;

  static SwitchAccountStateFactory ConnectionType(TakeOverConnectionType type);
  SwitchAccountStateFactory& HarwickIdToken(std::string token);
  SwitchAccountStateFactory& TokenOrSecret(std::string tokenOrId, std::string secretOrPw);
  SwitchAccountStateFactory& CustomToken(std::string token);
  // A new switch state under `parent`; std::invalid_argument when its credentials are missing.
  NodeRef<SwitchAccountState> Build(IBehaviour* parent) const;

  TakeOverConnectionType m_ConnectionType = TakeOverConnectionType::TAKE_OVER_ID;
  std::string m_HarwickIdToken;
  std::string m_TokenOrid;
  std::string m_SecretOrpw;
  std::string m_CustomToken;
};

// "player/takeover": the device's login now plays the account of the take-over pair. Claims no status.
class SwitchAccountWithIdPwState : public CallState<SwitchAccount> {
 public:
  SwitchAccountWithIdPwState(IBehaviour* parent, std::string id, std::string password);
  void ModifyParameter(ConnectionBase& record) override;

  std::string id;
  std::string password;
};

// ---- login confirmation

enum class OnPressAccountLoginConfirmButtonType : int32_t { Login = 0 };

struct AccountLoginConfirmViewModel {
  CommonPlayerTextViewItemModel commonPlayerTextViewItemModel;
};

class AccountLoginConfirmView : public eng::ComponentT<AccountLoginConfirmView, ViewBase> {
 public:
  void Setup(IBehaviour* parent, const AccountLoginConfirmViewModel& model);
  void OnPressLogin() { m_OnPressAccountLoginConfirmButton.Invoke(OnPressAccountLoginConfirmButtonType::Login); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<CommonPlayerTextViewItem> m_CommonPlayerTextViewItem;
  eng::Ref<CommonScreenModalViewItem> m_CommonScreenModalViewItem;
  eng::ui::Event<OnPressAccountLoginConfirmButtonType> m_OnPressAccountLoginConfirmButton;
  eng::ui::Event<> m_OnPressClose;
};

// Shows the account to switch to, asks (with the logout alert when the device has an account) and
// switches. It answers AccountSwitched {isSwitched: true} only after a switch that succeeded; a failed one
// shows its dialog and answers false, so the opener keeps its screen and the stored login stays.
class AccountLoginConfirmPresenter : public UIPresenter<AccountLoginConfirmView> {
 public:
  static constexpr const char* kViewAsset = "UIMenu_AccountLoginConfirm_ScreenModal";
  using TakeOverConnectionType = WWWKit::HttpDefine::TakeOverConnectionType;
  enum class Flag : uint32_t { None = 0, OnPressLogin = 1 };
  enum class State : int32_t { Main = 0, Alert = 1, Login = 2, Login2 = 3 };

  using UIPresenter::UIPresenter;

  using PlayerText = std::shared_ptr<CommonPlayerTextViewItemModel>;
  using Target = std::shared_ptr<PlayerData::PlayerInfo>;
  // The developer ID.
  void Setup(PlayerText playerInfo, std::string token, Target targetPlayerInfo);
  // Twitter (token, secret) or the take-over pair (id, password).
  void Setup(PlayerText playerInfo, TakeOverConnectionType connectionType, std::string tokenOrId,
             std::string secretOrPw, Target targetPlayerInfo);
  // LINE.
  void Setup(PlayerText playerInfo, TakeOverConnectionType connectionType, std::string token, Target targetPlayerInfo);

  void OnLoaded(AccountLoginConfirmView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnKill() override;

  TakeOverConnectionType connectionType() const { return m_ConnectionType; }
  const Target& targetPlayerInfo() const { return m_TargetPlayerInfo; }

 private:
  void StartLoading();
  State LoginState() const;
  void UpdateAlert(SubState& state);
  void UpdateLogin(SubState& state);
  void UpdateLogin2(SubState& state);
  void Answer(bool switched);
  void FailedDialog();

  PlayerText m_PlayerTextViewItemModel;
  TakeOverConnectionType m_ConnectionType = TakeOverConnectionType::TAKE_OVER_ID;
  std::string m_HarwickToken;
  std::string m_TokenOrId;
  std::string m_SecretOrPw;
  std::string m_CustomToken;
  Target m_TargetPlayerInfo;
  NodeRef<SwitchAccountWithIdPwState> switchAccountState2;
  NodeRef<SwitchAccountState> switchAccountState;
  int m_Login2Child = 0;
  AccountFlagSet<Flag> flag;
};

// ---- switch screen

enum class OnPressAccountSwitchButtonType : int32_t { TwitterLogin = 0, LineLogin = 1, HarwickIdLogin = 2, WhatIsHarwickId = 3 };

struct AccountSwitchViewModel {
  std::shared_ptr<CommonPlayerTextViewItemModel> commonPlayerTextViewItemModel;
  std::optional<std::string> takeOverIdInputId;
  std::optional<std::string> takeOverIdInputPw;
};

class AccountSwitchView : public eng::ComponentT<AccountSwitchView, ViewBase> {
 public:
  void Setup(IBehaviour* parent, const AccountSwitchViewModel& model);
  void OnPressTwitterLogin() { m_OnPressAccountSwitchButton.Invoke(OnPressAccountSwitchButtonType::TwitterLogin); }
  void OnPressLineLogin() { m_OnPressAccountSwitchButton.Invoke(OnPressAccountSwitchButtonType::LineLogin); }
  void OnPressHarwickIdLogin() { m_OnPressAccountSwitchButton.Invoke(OnPressAccountSwitchButtonType::HarwickIdLogin); }
  void OnPressWhatIsHarwickId() { m_OnPressAccountSwitchButton.Invoke(OnPressAccountSwitchButtonType::WhatIsHarwickId); }
  void OnPressTakeOverIdLogin() { m_OnPressTakeOverIdAccountSwitchButton.Invoke(m_InputId, m_InputPw); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<CommonPlayerTextViewItem> m_CommonPlayerTextViewItem;
  eng::Ref<CommonButtonViewItem> m_TwitterLoginButton;
  eng::Ref<CommonButtonViewItem> m_LineLoginButton;
  eng::Ref<CommonButtonViewItem> m_HarwickIdLogin;
  eng::Ref<CommonButtonViewItem> m_WhatIsHarwickIdButton;
  eng::Ref<Korvet::nsInputFieldView> m_TakeOverIdInputField;
  eng::Ref<Korvet::nsInputFieldView> m_TakeOverPwInputField;
  eng::Ref<CommonButtonViewItem> m_TakeOverIdLoginButton;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  std::string m_InputId;
  std::string m_InputPw;
  eng::ui::Event<OnPressAccountSwitchButtonType> m_OnPressAccountSwitchButton;
  eng::ui::Event<std::string, std::string> m_OnPressTakeOverIdAccountSwitchButton;
  eng::ui::Event<> m_OnPressClose;
};

class AccountSwitchPresenter : public UIPresenter<AccountSwitchView> {
 public:
  static constexpr const char* kViewAsset = "UIMenu_AccountSwitch_FullScreen";
  enum class Flag : uint32_t {
    None = 0,
    OnPressTwitterLogin = 1,
    OnPressLineLogin = 2,
    OnPressHarwickIdLogin = 4,
    OnPressWhatIsHarwick = 8,
    OnPressTakeOverIdLogin = 16,
    OnAccountNotFound = 32,
    OnAccountSessionExpired = 64,
    OnAccountInternalServerError = 128,
    OnAccountUserCanceled = 256,
    OnFetchPlayerDataWithTwitter = 512,
    OnFetchPlayerDataWithLine = 1024,
  };
  enum class State : int32_t {
    Login = 0,
    Main = 1,
    FetchTwitterToken = 2,
    FetchPlayerDataWithTwitter = 3,
    TwitterLogin = 4,
    FetchLineToken = 5,
    FetchPlayerDataWithLine = 6,
    LineLogin = 7,
    HarwickIdLogin = 8,
    WhatIsHarwickId = 9,
    FetchPlayerDataByTakeOverId = 10,
    TakeOverIdLogin = 11,
    AccountNotFound = 12,
    AccountSessionExpired = 13,
    AccountInternalServerError = 14,
    AccountUserCanceled = 15,
  };

  using TakeOverConnectionType = WWWKit::HttpDefine::TakeOverConnectionType;
  using UIPresenter::UIPresenter;

  void Setup();
  void OnLoaded(AccountSwitchView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnKill() override;
  // The outside return links are not handled by this build.
  [[noreturn]] void OnTwitterDynamicLink();
  [[noreturn]] void OnLineDynamicLink();

  const std::shared_ptr<CommonPlayerTextViewItemModel>& playerText() const { return m_CommonPlayerTextViewItemModel; }
  const std::shared_ptr<PlayerData::PlayerInfo>& targetPlayerInfo() const { return m_TargetPlayerInfo; }
  // Whether a fresh login for an outside page is awaited.
  bool waitingForLogin() const { return reLogin_.waiting(); }

 private:
  void ToMain();
  void Toast(ToastType type, const std::string& titleKey, const std::string& subKey);
  void SetViewUp();
  void UpdateLogin(SubState& state);
  void UpdateMain(SubState& state);
  void UpdateLookUpByTakeOverId(SubState& state);
  void UpdateLookUpByTwitter(SubState& state);
  void UpdateLookUpByLine(SubState& state);
  void EnterConfirmation(TakeOverConnectionType type);
  void CloseSwitched();
  bool SameAccount(const std::shared_ptr<PlayerData::PlayerInfo>& found) const;

  std::shared_ptr<CommonPlayerTextViewItemModel> m_CommonPlayerTextViewItemModel;
  std::string m_TakeOverId;
  std::string m_TakeOverPw;
  std::string m_TwitterOAuthToken;
  std::string m_TwitterOAuthSecret;
  std::string m_LineLoginCustomToken;
  std::shared_ptr<PlayerData::PlayerInfo> m_TargetPlayerInfo;
  NodeRef<FetchPlayerInfoState> fetchPlayerInfoState;
  NodeRef<FetchPlayerDataByTakeOverConnectionState> fetchPlayerDataByTakeOverConnectionState;
  NodeRef<FetchPlayerDataByCustomTokenState> fetchPlayerDataByCustomTokenState;
  NodeRef<FetchPlayerDataByTwitterState> fetchPlayerDataByTwitterState;
  AccountFlagSet<Flag> flag;
  AuthorizationPageOpener reLogin_;
};

}  // namespace Vantor
