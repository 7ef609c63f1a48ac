#pragma once
// The battle menu (Battle_Menu): both players' details (in story and puzzle battles the stage's rules in
// their place) and the actions that leave or pause the battle: retire, settings, back to the battle, help,
// retry (puzzles), reconnection and, in a replay, stopping the replay. One press is served per frame, and
// the dialogs and screens it opens are waited for before the next.

#include <cstdint>

#include "core/korvet/Format.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/IBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

namespace UIEvent {
KORVET_ENUM_NAMES(BattleMenuAction, {BattleMenuAction::Retire, "Retire"}, {BattleMenuAction::Setting, "Setting"},
                  {BattleMenuAction::ReturnBattle, "ReturnBattle"}, {BattleMenuAction::Help, "Help"},
                  {BattleMenuAction::Retry, "Retry"}, {BattleMenuAction::Reconnection, "Reconnection"},
                  {BattleMenuAction::CancelReplay, "CancelReplay"})
}  // namespace UIEvent

class BattleController;
class BattleData;
class BattleMenuPlayerDetail;
class BattleStageRuleView;
class CommonButtonViewItem;
class DelayExecuter;
struct BattleStageRuleViewModel;

class BattleMenuView : public eng::ComponentT<BattleMenuView, AnimatorView> {
 public:
  static constexpr const char* kViewAsset = "battle_uimenu";
  // How long the reconnection button stays locked after a press.
  static constexpr int32_t kReconnectionLockSeconds = 5;

  // The common layout: both players' details shown, reconnection and stop-replay hidden.
  void Setup(BattleController* controller, const BattleData* yourData, const BattleData* opponentData);
  // The stage rules in place of the opponent's detail (none given: the detail stays).
  void SetupStoryMenu(BattleController* controller, const BattleData* yourData, const BattleData* opponentData,
                      const BattleStageRuleViewModel* ruleModel);
  // The retry button and the puzzle rules, without the players' details.
  void SetupPuzzleMenu(BattleController* controller, const BattleData* yourData, const BattleData* opponentData,
                       const BattleStageRuleViewModel* ruleModel);
  // Retire and settings hidden, stop-replay shown.
  void SetupReplayMenu(BattleController* controller, const BattleData* yourData, const BattleData* opponentData);

  // Bound to the buttons.
  void OnPressRetire();
  void OnPressSetting();
  void OnPressReturnBattle();
  void OnPressHelp();
  void OnPressRetry();
  void OnPressReconnection();
  void OnPressCancelReplay();

  UIEvent::OnPressBattleMenu& onPressBattleMenu() { return m_OnPressBattleMenu; }
  UIEvent::OnPressBattleMenu& onPressIBattleMenu() { return m_OnPressIBattleMenu; }
  DelayExecuter* reconnectionButtonLock() const { return m_ReconnectionButtonLock->get(); }
  // Kills a pending lock first.
  void SetReconnectionButtonLock(NodeRef<DelayExecuter> lock);

  eng::Ref<BattleMenuPlayerDetail> yourDetail;
  eng::Ref<BattleMenuPlayerDetail> opponentDetail;
  eng::Ref<eng::SceneObject> m_RetireObj;
  eng::Ref<CommonButtonViewItem> retireButton;
  eng::Ref<eng::SceneObject> m_SettingObj;
  eng::Ref<CommonButtonViewItem> settingButton;
  eng::Ref<CommonButtonViewItem> returnBattleButton;
  eng::Ref<CommonButtonViewItem> m_RetryPuzzleButton;
  eng::Ref<BattleStageRuleView> m_StageRuleView;
  eng::Ref<eng::SceneObject> m_opponentAnchor;
  eng::Ref<eng::SceneObject> m_PlayerAnchor;
  eng::Ref<BattleStageRuleView> m_PuzzleRuleView;
  eng::Ref<eng::SceneObject> m_ReconnectionObj;
  eng::Ref<CommonButtonViewItem> m_ReconnectionButton;
  eng::Ref<eng::SceneObject> m_CancelReplayObj;
  eng::Ref<CommonButtonViewItem> m_CancelReplay;

 private:
  UIEvent::OnPressBattleMenu m_OnPressBattleMenu;
  UIEvent::OnPressBattleMenu m_OnPressIBattleMenu;
  eng::Transient<BattleController*> controller;
  eng::Transient<NodeRef<DelayExecuter>> m_ReconnectionButtonLock;
};

class BattleMenuPresenter : public UIPresenter<BattleMenuView> {
 public:
  // Bit values: a member ordinal set would put 32 and 64 on one bit.
  enum class Flag : uint32_t {
    None = 0,
    OnRetire = 1,
    OnSetting = 2,
    OnReturnBattle = 4,
    OnHelp = 8,
    OnRetry = 16,
    OnReconnection = 32,
    OnCancelReplay = 64,
  };
  enum class State : int32_t {
    Wait = 0,
    Retire = 1,
    Setting = 2,
    ReturnBattle = 3,
    Help = 4,
    Retry = 5,
    Reconnection = 6,
    CancelReplay = 7,
  };

  using UIPresenter::UIPresenter;

  // Notes the real time, keeps both sides and the controller, loads the view and opens without auto-run.
  void Setup(BattleController* battleController, const BattleData* yourData, const BattleData* opponentData);

  void OnLoaded(BattleMenuView& view) override;
  void OnUpdateSelect(SubState& state) override;

  const BattleData* playerData = nullptr;
  const BattleData* opponentData = nullptr;
  BattleController* controller = nullptr;
  // Seconds of real time at Setup; on a confirmed retire the seconds since then.
  float battleTimer = 0;
  Korvet::MaskFlag<Flag> flags;

 private:
  void OnPressBattleMenu(UIEvent::BattleMenuAction action);
  void UpdateWait(SubState& state);
  void EnterState(State state, SubState& select);
  // A yes-no system dialog; its answer goes to OnDialogAnswer while the menu is still in `state`.
  void OpenDialog(State state, const char* title, const char* message, const char* yes);
  void OnDialogAnswer(State state, const UIAnswerPtr& answer);
  // A screen of the HUD under its front anchor; back to Wait when it closes.
  IUIPresenter* OpenFrontScreen(State state, UIType type);
  void BackToWait(State from);
  void ConfirmRetire();
  void ConfirmRetry();
};

// The menu's view asset.
void RegisterBattleMenuLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
