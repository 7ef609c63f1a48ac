#pragma once
// The sequence of type TutorialBattle: one scripted tutorial battle (1 to 4, on the local tutorial server) or
// the free tutorial battle (5, on the battle server). It reports the step that begins the battle, builds the
// battle connection, waits for the battle scene, lets the battle code play, reports the step that ends it and
// moves on to the next battle, the tutorial download, or (a replay from the guide menu) back to the menu.

#include <cstdint>
#include <memory>
#include <optional>

#include "assets/ManagedPrefab.h"
#include "battle/flow/BattleMessageData.h"
#include "battle/flow/IBattleServerConnection.h"
#include "battle/flow/Room.h"
#include "battle/flow/WebSocketState.h"
#include "battle/tutorial/TutorialBattleCache.h"
#include "core/korvet/MaskFlag.h"
#include "sequence/SequenceBase.h"
#include "data/player/TutorialStep.h"
#include "ui/screens/UIController.h"

namespace Vantor {

class BattleController;
class BattleSetupProgress;
class ConnectionStateBase;
class ITutorialBattleServer;
class TutorialUpdateStepState;

class TutorialBattleSequence : public SequenceBase {
 public:
  enum class Flag : uint32_t {
    None = 0,
    LoadStart = 1,
    SetupReady = 2,
    GameEnd = 4,
    Reconnection = 8,
    ReconnectionReady = 16,
    Disconnect = 32,
  };
  using TutorialBattleSequenceFlag = Korvet::MaskFlag<Flag>;
  enum class State : int32_t { BeginConnection = 0, Battle = 1, EndConnection = 2, Complete = 3, TimeOut = 4 };
  enum class BattleSubState : int32_t {
    Init = 0,
    WaitLoading = 1,
    WaitSetup = 2,
    Ready = 3,
    GameEnd = 4,
    Reconnection = 5,
    Disconnect = 6,
  };

  static constexpr const char* kSetupProgressAsset = "UITutorial_BattleSetupProgress";

  // Hides the footer, the header and the header items at once.
  TutorialBattleSequence(IBehaviour* parent, eng::Transform* transform);
  ~TutorialBattleSequence() override;

  // Keeps the screen effect up (not ready) and loads the set-up progress view.
  void OnCreate() override;
  void OnUpdateSequence(SubState& state) override;
  // Drops the VM's battle connection.
  void OnKill() override;
  // Releases the battle connection left after a time-out once its exit request has gone.
  void OnPost() override;

  void OnReady(const Room& message);
  void OnBattleStart(const BattleMessageData& message);
  void SetupBattleResource(int32_t battleResourceId);
  void OnConnectionChanged(const WebSocketState& state);

  // The battle a stored step leads to: 10 → 1, 12 and 13 → 2, 15 and 16 → 3, 17 and 18 → 4;
  // std::invalid_argument for any other step.
  static int32_t GetBattleIndex(TutorialStep step);
  // The steps that begin and end battles 1 to 4; std::invalid_argument for any other index.
  static TutorialStep GetBeginStep(int32_t index);
  static TutorialStep GetEndStep(int32_t index);
  // The player's action report of a stored step (10, 12, 13, 16, 18); other steps report nothing.
  static void NotifyAction(TutorialStep step);

  // The battle's 32-bit player id: t_player.id for a guide replay, else t_tutorial.t_player_id; none
  // (logged) when the player data lacks it or it does not fit.
  std::optional<int32_t> GetPlayerId() const;

  BattleController* battleController() const;

  std::shared_ptr<TutorialBattleCache> cache;
  NodeRef<ConnectionStateBase> connectionStateBase;
  BattleSubState preState = BattleSubState::Ready;
  UIPresenterRef reconnectionPresenter;
  int32_t reconectionCount = 0;
  TutorialBattleSequenceFlag flags;
  // Stands in for the local tutorial server of battles 1 to 4 (tests, tools); none: the local server.
  std::shared_ptr<ITutorialBattleServer> localServer;
  // Builds the free battle's connection (tests); none: the web socket.
  std::shared_ptr<IBattleServerManagerBuilder> serverBuilder;

 private:
  void UpdateBeginConnection(SubState& state);
  void UpdateBattle(SubState& state);
  void EnterBattle();
  void UpdateWaitLoading(SubState& state, SubState& step);
  void UpdateReady(SubState& step);
  void UpdateReconnection(SubState& step);
  void UpdateEndConnection(SubState& state);
  void EnterComplete();
  void EnterTimeOut();
  void StartStepReport(TutorialStep step);
  // True once the report has succeeded (and ended); a failure leaves for the title and ends the state machine.
  bool PollStepReport(SubState& state);
  void StartFreeBattle();
  void OnBattleAssetLoaded();
  void SetProgress(int32_t value);
  void HideSetupProgress();
  void ChangeTo(SequenceType type, bool force);
  void ToTitleWithDialog(const char* titleKey, const char* mainKey, const char* yesKey);
  void LeaveForTitleWithoutPlayer();
  void CloseReconnectionScreen();
  void StartReconnection();

  ManagedPrefab<BattleController>& battleAsset();
  ManagedPrefab<BattleSetupProgress>& setupProgress();

  std::unique_ptr<ManagedPrefab<BattleController>> m_BattleAsset;
  std::unique_ptr<ManagedPrefab<BattleSetupProgress>> m_BattleSetupProgress;
  NodeRef<TutorialUpdateStepState> m_StepState;
  bool m_ReleaseAfterExit = false;
};

}  // namespace Vantor
