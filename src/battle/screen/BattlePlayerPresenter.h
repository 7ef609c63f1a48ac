#pragma once
// One side's player panel (Battle_Player): owns the side's reactive numbers, hosts the side's hand, the
// special gauge and, on the opponent panel, the opponent's remaining-time gauge; on the own panel it runs
// the turn-end button with its lock and glow and sends the turn end.

#include <cstdint>
#include <memory>

#include "battle/rules/PlayerParam.h"
#include "battle/screen/BattlePlayerModel.h"
#include "battle/screen/BattlePlayerOpponentTimer.h"
#include "battle/screen/BattlePlayerView.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/IBehaviour.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class BattleController;
class BattleData;
class BattleHandPresenter;
class BattlePlayerAutoAttack;
class FieldEffectPlayer;

enum class BattlePlayerPresenterFlag : uint32_t {
  None = 0,
  NothingCanDo = 1,
  CanUseSpecialEffectPlayed = 2,
  CanTurnEnd = 4,
  CanNotTurnEnd = 8,
};

class BattlePlayerPresenter : public UIPresenter<BattlePlayerView> {
 public:
  static constexpr const char* kPlayerViewAsset = "battle_uiplayer";
  static constexpr const char* kOpponentViewAsset = "battle_uiplayeropponent";
  static constexpr const char* kManaDownEffect = "g_eff_Lostmana";
  static constexpr const char* kWaitCounterEffect = "g_eff_counter_wait";

  // The own panel's select sub-state.
  enum class State : int32_t { Playable = 0, NothingCanDo = 1, NotPlayable = 2 };
  using Flag = BattlePlayerPresenterFlag;

  // The lock of the turn-end button after a press.
  struct TurnEndWaitTime {
    static constexpr float turnEndSplitTime = 3.0f;
    void SetSplitTime() {
      turnEndWaitTime = turnEndSplitTime;
      enable = true;
    }
    void SubTime(float t) { turnEndWaitTime -= t; }
    bool IsEnd() const { return turnEndWaitTime <= 0.0f; }
    void Reset() {
      turnEndWaitTime = 0.0f;
      enable = false;
    }
    bool enable = false;
    float turnEndWaitTime = 0.0f;
  };

  using UIPresenter::UIPresenter;
  ~BattlePlayerPresenter() override;

  // Keeps the controller and the side's parameters, makes the model and loads the side's view.
  virtual void Setup(BattleController* battleController, const PlayerParam& param);
  // Whether the panel's view has loaded; virtual so a test can script it.
  virtual bool IsLoadingDone() const { return UIPresenterBase::IsLoadingDone(); }
  void OnLoaded(BattlePlayerView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // Raises the request to show or hide the turn-end button; the next update applies it.
  virtual void SetTurnEndButton(bool isActive);
  // The turn-end press after its checks, and the tutorial's turn-end command: tells the battle, then lets
  // the units attack first when the auto-attack setting is on, else sends the turn end, hides the button
  // and starts the lock.
  virtual void DoTurnEndStuff();
  virtual void UpdateSpecialGauge();
  void SetSpecialGaugeInternal(int32_t turnCount, int32_t limitCount, bool canUseSpecial);
  virtual void OnSpecialChanged(const BattleData& battleData);
  virtual void SetSpecialUsed(bool used);
  // The opponent's gauge shown or hidden, with its end time as the server's timestamp.
  virtual void SetOpponentTimer(bool isShow, int64_t timeStamp);
  eng::Transform* GetDeckViewAnchor() const;
  void PlayManaDownEffect();
  void PlayWaitCounterEffect();
  void StopWaitCounterEffect();

  // One frame of the lock by the engine's fixed step: it runs down only while the local player is active in
  // the main state (the button comes back at its end) and is dropped otherwise, the button left hidden.
  void UpdateTurnEndLock(float fixedStep);

  BattleController* controller = nullptr;
  // The side's hand, a screen of its own; absent once it is gone.
  NodeRef<BattleHandPresenter> handPresenter;
  PlayerParam playerParam;
  std::shared_ptr<BattlePlayerModel> playerModel;
  NodeRef<FieldEffectPlayer> waitCounterEffect;
  // The opponent's remaining-time gauge; only on a panel whose view has the opponent slider.
  NodeRef<BattlePlayerOpponentTimer> opponentTimerGuage;
  TurnEndWaitTime turnEndWaitTime;
  Korvet::MaskFlag<Flag> flags;

  // The last automatic attack started from this panel, or none.
  BattlePlayerAutoAttack* autoAttack() const { return m_AutoAttack.get(); }

 private:
  void OnPressTurnEnd();
  void ShowTurnEndButton(bool on);
  bool OwnSideActive() const;

  NodeRef<BattlePlayerAutoAttack> m_AutoAttack;
};

}  // namespace Vantor
