#pragma once
// The road from a cold start or any restart to the first playable screen: the title look, the channel
// SDK, the account login, the maintenance check, the player login, the asset binds, the first name, and
// the routing to Home, a tutorial sequence or a battle reconnection. Every failure on the road restarts
// the title from its first state; the sequence never returns.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "api/ReversionParameter.h"
#include "api/TitleScreen.h"
#include "core/screen/IUIAnswer.h"
#include "core/screen/IUIPresenter.h"
#include "sequence/SequenceBase.h"
#include "data/player/TutorialStep.h"

namespace Vantor {

class AssetBundleBinder;
class FetchMaintenanceData;
class FetchPlayerDataByLogin;
class FetchTitleScreenData;
class IDownloadAssets;
class LoginState;
class SDKLoginState;
class TitlePresenter;
class TutorialUpdateStepState;

class TitleSequence : public SequenceBase {
 public:
  enum class State : int32_t {
    Init = 0,
    FetchTitleScreenData = 1,
    SDKInit = 2,
    WaitTap = 3,
    SelectLanguage = 4,
    SDKLogin = 5,
    SimpleLogin = 6,
    Register = 7,
    AntiAddiction = 8,
    Login = 9,
    FetchMaintenanceData = 10,
    FetchPlayerData = 11,
    FetchExternalServicePlayerData = 12,
    UpdateFCMToken = 13,
    CreateTakeOverID = 14,
    UpdateDeviceId = 15,
    UpdateAsset = 16,
    InitTutorial = 17,
    ConfirmBalanceAdjustment = 18,
    InputUserName = 19,
    ConfigSetting = 20,
    UpdateAsset2 = 21,
    ConfirmSkipTutorial = 22,
    GoPrologue = 23,
    GoDownload = 24,
    End = 25,
    ConfirmReconnection = 26,
  };
  enum class SubStateUpdateAsset : int32_t {
    BindAssetBundle = 0,
    FetchAssetBundle = 1,
    LoadPersistent = 2,
    CreateCardPool = 3,
    LoadSound = 4,
  };
  enum class SubStateResult : int32_t { Continue = 0, Complete = 1, Failed = 2, Canceled = 3 };
  enum class UpdateTutorialStepResult : int32_t { Continue = 0, Success = 1, Failed = 2 };

  // No header, header item or footer bar during the title.
  TitleSequence(IBehaviour* parent, eng::Transform* transform);
  ~TitleSequence() override;

  void OnUpdateSequence(SubState& state) override;
  // Adds nothing: every connection of the title uses the common status handlers.
  void SetUniqueConnectionCallBack(Parameter& parameter) override {}

  // The unfinished battle the player login reported; null when none.
  const std::shared_ptr<ReversionParameter>& reversionParameter() const { return m_ReversionParameter; }
  void SetReversionParameter(std::shared_ptr<ReversionParameter> value) { m_ReversionParameter = std::move(value); }

  // At most once per instance: drops every downloaded bundle, the binder, the persistent assets and the
  // stored download state.
  void ClearAssetbundleCache();
  // The asset step machine on `subState`: Continue until the sound set has loaded. `download`: the downloadable
  // bundles are brought up to date after the bind (a player outside the tutorial, whose bundles no background
  // download fetches); else that step passes on.
  SubStateResult UpdateAsset(SubState& subState, bool download = false);

  // On entry of `subState` reports `step` ("player/tutorial"); Success or Failed once it has ended (the
  // report is killed then), Continue before. No state of the road calls it.
  UpdateTutorialStepResult UpdateTutorialStep(SubState& subState, TutorialStep step);

  TitlePresenter* titlePresenter() const;
  bool isCacheCleared() const { return m_IsCacheCleared; }
  bool assetReacquisition() const { return m_AssetReacquisition; }
  const std::optional<ConnectionDatas::TitleScreen::Result>& titleScreenResult() const { return m_TitleScreenResult; }

  // The shared answer to the channel's own log-out: forget the account and restart the title.
  static void OnSDKLogout();

 private:
  // Changes to the title with force, kills `failed` (if any) and ends this sequence's steps.
  void Restart(SubState& state, NUIBehaviour* failed = nullptr);
  // Not forced; then Term.
  void GoTo(SubState& state, SequenceType type);
  // Fire-and-forget reports of how far the road came.
  void ReportNoAuth(int32_t actionType, const std::string& extra);
  void ReportAuth(int32_t actionType, const std::string& extra);

  void UpdateSDKInit(SubState& state);
  void UpdateWaitTap(SubState& state);
  void UpdateSDKLogin(SubState& state);
  void UpdateSimpleLogin(SubState& state);
  void UpdateRegister(SubState& state);
  void UpdateAntiAddiction(SubState& state);
  void UpdateLogin(SubState& state);
  void UpdateFetchMaintenanceData(SubState& state);
  void UpdateFetchPlayerData(SubState& state);
  void UpdateInputUserName(SubState& state);
  void UpdateConfirmSkipTutorial(SubState& state);
  void UpdateGoPrologue(SubState& state);
  void UpdateEnd(SubState& state);
  void UpdateConfirmReconnection(SubState& state);
  // Opens a screen of `type` and runs `onClose` with its answer (dropped once this sequence is gone);
  // null when the screen could not be made.
  IUIPresenter* OpenScreen(UIType type, std::function<void(const UIAnswerPtr&)> onClose);

  NodeRef<SDKLoginState> m_SdkState;
  NodeRef<LoginState> m_LoginState;
  NodeRef<FetchPlayerDataByLogin> m_ConnectionState;
  NodeRef<TutorialUpdateStepState> m_StepState;
  NodeRef<IDownloadAssets> m_DownloadAssets;
  NodeRef<FetchTitleScreenData> m_FetchTitleScreenData;
  std::optional<ConnectionDatas::TitleScreen::Result> m_TitleScreenResult;
  UIPresenterRef m_TitlePresenter;
  NodeRef<FetchMaintenanceData> m_FetchMaintenanceData;
  std::shared_ptr<AssetBundleBinder> m_Binder;
  std::shared_ptr<ReversionParameter> m_ReversionParameter;
  bool m_AssetReacquisition = false;
  bool m_IsCacheCleared = false;
  // Typed on the login screen, or just registered; none with stored credentials.
  std::optional<std::string> m_Account;
  std::optional<std::string> m_Password;
  // Whether the shipped bundles are bound and the stored downloads are being bound.
  bool m_BindingRemote = false;
  bool m_SdkFailedShown = false;
};

}  // namespace Vantor
