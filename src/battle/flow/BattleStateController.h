#pragma once
// The outer state machine of one battle: the versus cut-in, the mulligan and the special selection (or a
// restored state), the main phase handed to the play state, and after the win or lose cut-in the result,
// the end of a tutorial battle or the way back to the replay list. A reversion message in the main phase
// rebuilds the board in place once the play state is idle.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/direction/BattleCardActionData.h"
#include "battle/flow/BattleMessageData.h"
#include "battle/rules/BattleConstDefines.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class BattleCardActionManager;
class BattleController;
class BattleDataManager;
class BattleFieldManager;
class BattleReversion;
class BattleStatePlay;
struct BattleMatchCache;

class BattleStateController : public NUIBehaviour {
 public:
  enum class Flag : uint32_t { None = 0, OnMulliganYourComplete = 1, OnMulliganOpponentComplete = 2 };
  using BattleStateControllerFlag = Korvet::MaskFlag<Flag>;

  enum class State : int32_t {
    Init = 0,
    VS = 1,
    Setup = 2,
    Reversion = 3,
    Main = 4,
    GameEnd = 5,
    Result = 6,
    TutorialStart = 7,
    TutorialEnd = 8,
    ViewUI = 9,
    ReversionInstant = 10,
    ReplayEnd = 11,
  };

  // A detached machine that runs nothing (the field's own tests ask it only).
  BattleStateController() : NUIBehaviour(nullptr, nullptr) {}
  BattleStateController(IBehaviour* parent, BattleController* controller);
  ~BattleStateController() override;

  // Starts at Init and listens to the reversion messages.
  virtual void Setup();

  virtual bool IsMulligan() const { return InState(State::Setup); }
  virtual bool IsMain() const { return InState(State::Main); }
  virtual bool IsGameEnd() const { return InState(State::GameEnd); }
  // In Main with the play state idle, playing a message, or at its turn end.
  virtual bool IsMainWait() const;
  virtual bool IsMainPlay() const;
  virtual bool IsMainTurnEnd() const;
  virtual bool IsMainPlayingAction() const;
  // Whether the player may act now.
  virtual bool IsPlayable() const;
  bool IsBattleType(const std::vector<BattleConstDefines::BattleType>& battleTypes) const;
  // A replay of a record made before the current battle version.
  bool IsOldVersion() const;
  int32_t GetFirstState() const;
  // Every state set, in order, those passed within one frame included.
  const std::vector<int32_t>& statesSet() const { return m_StatesSet; }
  void UpdatePlayer(const BattleMessageData& message);

  void OnUpdateState() override;

  BattleController* controller = nullptr;
  BattleDataManager* battleDataManager = nullptr;
  BattleCardActionManager* cardActionManager = nullptr;
  BattleFieldManager* fieldManager = nullptr;
  NodeRef<BattleReversion> battleReversion;
  NodeRef<BattleStatePlay> playState;
  std::shared_ptr<BattleMatchCache> m_BattleMatchCache;
  std::vector<std::shared_ptr<BattleCardDrawActionData>> opponentDrawCards;
  BattleStateControllerFlag flags;

 protected:
  // The versus cut-in under the controller's UI anchor, running onComplete once it has played; false when
  // it cannot open (the battle then goes on to Setup without it).
  virtual bool OpenVs(std::function<void()> onComplete);

 private:
  bool InState(State s) const { return const_cast<BattleStateController*>(this)->state().IsState(static_cast<int32_t>(s)); }
  void SetState(State next, bool loop) { SetState(static_cast<int32_t>(next), loop); }
  void SetState(int32_t next, bool loop) {
    m_StatesSet.push_back(next);
    state().SetState(next, loop);
  }
  std::vector<int32_t> m_StatesSet;
  bool IsBattleType(BattleConstDefines::BattleType type) const;
  bool IsReplay() const { return IsBattleType(BattleConstDefines::BattleType::Replay); }
  bool IsTutorialRunning() const;
  int32_t TutorialBattleIndex() const;
  // Queues one closing or opening tutorial panel and opens it.
  void OpenDescription(int32_t descriptionType, int32_t navigationNumber, bool item);
  bool CommandViewEnded() const;
  void RefreshPanels();
  void SetViewVisible(bool visible);
  void PlayBattleBgm();
  void CreateReversion();
  bool ReversionDone() const;

  void OnReversion(const BattleMessageData& message);

  void UpdateInit();
  void UpdateVS();
  void UpdateSetup();
  void TakeSetupMessage();
  void OnSpecialSelect(const BattleMessageData& message);
  void OnOwnMulliganFinished(const BattleMessageData& message);
  void PlayHeldOpponentDraws();
  void UpdateReversion();
  void UpdateMain();
  void UpdateGameEnd();
  void UpdateResult();
  void UpdateTutorialStart();
  void UpdateTutorialEnd();
  void UpdateViewUI();
  void UpdateReversionInstant();
  void UpdateReplayEnd();
};

}  // namespace Vantor
