#pragma once
// The sequence of a running battle (type Battle): it loads the battle scene, waits until its controller has
// set up, and then watches the battle connection: it reconnects after an unexpected close (an overlay, a
// time per attempt, a limited number of attempts) and leaves for the title with a dialog when the
// connection is lost for good or the server's state can no longer be followed.

#include <cstdint>
#include <memory>

#include "assets/ManagedPrefab.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/WebSocketState.h"
#include "core/korvet/MaskFlag.h"
#include "sequence/SequenceBase.h"

namespace Vantor {

class BattleController;
class VM;

class BattleSequence : public SequenceBase {
 public:
  enum class Flag : uint32_t {
    None = 0,
    SetupReady = 1,
    Reconnection = 2,       // an unexpected close asks for a reconnection
    ReconnectionReady = 4,  // the connection is open again
    Disconnect = 8,         // the server closed with an application error
    OutOfSync = 16,
    Reconnecting = 32,      // a reconnection is under way
    Failed = 64,            // the battle controller cannot go on; its way out is taken
  };
  using BattleSequenceFlag = Korvet::MaskFlag<Flag>;
  enum class State : int32_t { WaitLoading = 0, WaitSetup = 1, Ready = 2, Reconnection = 3, Disconnect = 4, OutOfSync = 5 };

  // The wait before a reopened connection is noticed.
  static constexpr float kReconnectionSettle = 0.5f;

  // Hides the footer, the header and the header item bar at once.
  BattleSequence(IBehaviour* parent, eng::Transform* transform);
  ~BattleSequence() override;

  // Not ready until set-up; starts loading the battle scene and watches the connection.
  void OnCreate() override;
  void OnUpdateSequence(SubState& state) override;
  // Drops the battle connection and ends fast play.
  void OnKill() override;

  // Closes and out-of-sync reports after the client's own retire, the battle's end, a move to another
  // server or the client's exit.
  static bool IsIgnoredHandler(int32_t handlerId);
  // The replay's ways out: the change to the replay list, forced, with its screen effect.
  static void BackToReplays(VM* vm);

  void OnConnectionChanged(const WebSocketState& state);
  void OnConnectionOutOfSync(MessageHandlerID id);

  // The battle scene's handle, made on first use with this sequence as its owner.
  ManagedPrefab<BattleController>& battleAsset();
  BattleController* battleController() const;

  State preState = State::Ready;
  // The reconnecting overlay while a reconnection runs.
  UIPresenterRef reconnectionPresenter;
  // Attempts after the first one of each reconnection; never reset during the battle.
  int32_t reconectionCount = 0;
  BattleSequenceFlag flags;

 private:
  void OnBattleAssetLoaded();
  void UpdateReady(SubState& state);
  void UpdateReconnection(SubState& state);
  void StartReconnection();
  void OpenReconnectionOverlay();
  void CloseReconnectionOverlay();
  void LeaveForTitle(const char* titleKey, const char* mainKey, const char* yesKey);
  // A battle that cannot go on leaves as a lost connection does; a replay goes back to the replay list.
  bool LeaveWhenFailed(SubState& state);

  std::unique_ptr<ManagedPrefab<BattleController>> m_BattleAsset;
};

}  // namespace Vantor
