#pragma once
// A development sequence that runs one tutorial battle directly: it puts the player data on the step at
// which the battle begins (so that the player counts as being in the tutorial), plays it on the local
// tutorial server (1 to 4) or the battle server (5), and goes back to the title at the end. No step is
// reported to the server.

#include <cstdint>
#include <memory>

#include "assets/ManagedPrefab.h"
#include "battle/flow/BattleMessageData.h"
#include "battle/flow/IBattleServerConnection.h"
#include "battle/flow/Room.h"
#include "battle/tutorial/TutorialBattleCache.h"
#include "core/korvet/MaskFlag.h"
#include "sequence/SequenceBase.h"
#include "data/player/TutorialStep.h"

namespace Vantor {

class BattleController;
class ITutorialBattleServer;

class DebugTutorialBattleSequence : public SequenceBase {
 public:
  enum class Flag : uint32_t { None = 0, SetupReady = 1, GameEnd = 2 };
  enum class State : int32_t { Init = 0, Battle = 1, End = 2 };
  enum class BattleState : int32_t { WaitLoading = 0, WaitSetup = 1, Ready = 2, GameEnd = 3 };

  // Clears its Ready flag and hides the footer, the header and the header items at once.
  DebugTutorialBattleSequence(IBehaviour* parent, eng::Transform* transform);
  ~DebugTutorialBattleSequence() override;

  void OnUpdateSequence(SubState& state) override;
  // Clears the VM's battle message manager.
  void OnKill() override;

  // The steps of Init and End (public so that a tool can run them on their own). Init throws
  // std::invalid_argument for a battle index without a begin step (any but 1 to 4).
  void EnterInit();
  void EnterEnd();
  void OnReady(const Room& message);
  void OnBattleStart(const BattleMessageData& message);

  // The step at which battle `index` begins: 1: 10, 2: 13, 3: 16, 4: 18; std::invalid_argument otherwise.
  static TutorialStep GetBeginStep(int32_t index);

  BattleController* battleController() const;

  std::shared_ptr<TutorialBattleCache> cache;
  Korvet::MaskFlag<Flag> flags;
  // Stands in for the local tutorial server (tests); none: the local server.
  std::shared_ptr<ITutorialBattleServer> localServer;
  // Builds the free battle's connection (tests); none: the web socket.
  std::shared_ptr<IBattleServerManagerBuilder> serverBuilder;

 private:
  void EnterBattle();
  void UpdateBattle(SubState& state);
  void OnBattleAssetLoaded();
  void StartFreeBattle();
  ManagedPrefab<BattleController>& battleAsset();

  std::unique_ptr<ManagedPrefab<BattleController>> m_BattleAsset;
};

}  // namespace Vantor
