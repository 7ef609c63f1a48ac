#pragma once
// The battle's short overlays: the turn-change banner, the deck-out, the special cut-in, the win/lose
// cut-in, the waiting-for-opponent notice, the tutorial reaction and the tutorial loading label. The
// self-closing ones close as soon as their view is in and last as long as their close animation.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/direction/IDirectionAction.h"
#include "battle/screen/ReplayControllEventType.h"
#include "core/korvet/TimeData.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/view/ViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// Opens without the view's initialise and enter steps and closes on reaching its interactive phase.
void OpenSelfClosing(UIPresenterBase& presenter);

class BattleTurnChangeView : public eng::ComponentT<BattleTurnChangeView, AnimatorView> {
 public:
  static constexpr const char* kViewAsset = "battlecutinturnchange";
  eng::Ref<eng::ui::Text> m_TurnText;
};

class BattleTurnChangePresenter : public UIPresenter<BattleTurnChangeView> {
 public:
  using UIPresenter::UIPresenter;
  void Setup(bool opponent, int32_t turn);
  // The turn number, and the close variant: 1 for the opponent's turn, 0 for the own.
  void OnLoaded(BattleTurnChangeView& view) override;

  bool isOpponent = false;
  int32_t turnCount = 0;
};

class BattleDeckOutView : public eng::ComponentT<BattleDeckOutView, AnimatorView> {
 public:
  static constexpr const char* kViewAsset = "battle_draw_dead2";
};

class BattleDeckOutPresenter : public UIPresenter<BattleDeckOutView>, public IDirectionAction {
 public:
  using UIPresenter::UIPresenter;
  void Setup(bool opponent);
  void OnLoaded(BattleDeckOutView& view) override;
  bool IsCompleted() const override { return IsKilled(); }

  bool isOpponent = false;
};

class BattleUltimateView : public eng::ComponentT<BattleUltimateView, AnimatorView> {};

class BattleUltimatePresenter : public UIPresenter<BattleUltimateView>, public IDirectionAction {
 public:
  using UIPresenter::UIPresenter;
  // "battle/ultimate/prefabs/<name>"; a name that is no plain relative asset name is refused with an error
  // line and the cut-in ends at once.
  void Setup(const std::string& name);
  bool IsCompleted() const override { return IsKilled(); }
};

class BattleWinLoseView : public eng::ComponentT<BattleWinLoseView, AnimatorView> {};

class BattleWinLosePresenter : public UIPresenter<BattleWinLoseView> {
 public:
  // Won, lost, puzzle cleared, puzzle failed.
  static constexpr const char* kViewAssets[4] = {"BattleCutInResultWin", "BattleCutInResultLose",
                                                 "BattleCutInResultSuccess", "BattleCutInResultMiss"};
  static const char* AssetName(bool isWin, bool isPuzzleStage) {
    return kViewAssets[2 * (isPuzzleStage ? 1 : 0) + (isWin ? 0 : 1)];
  }

  using UIPresenter::UIPresenter;
  void Setup(bool isWin, bool isPuzzleStage, std::function<void()> onCloseEnd);
  // The action runs when the result's close animation ends.
  void OnLoaded(BattleWinLoseView& view) override;

  std::function<void()> onAnimationCloseEnd;
};

class BattleWaitOpponentView : public eng::ComponentT<BattleWaitOpponentView, ViewBase> {
 public:
  static constexpr const char* kViewAsset = "Battle_UIOpponentLog";
  eng::Ref<eng::ui::Text> m_DisplayText;
};

class BattleWaitOpponentPresenter : public UIPresenter<BattleWaitOpponentView> {
 public:
  using UIPresenter::UIPresenter;
  void Setup(const std::string& message);
  void OnLoaded(BattleWaitOpponentView& view) override;

  std::string text;
};

// The tutorial battle's reaction popup (its presenter is the tutorial's).
class BattleTutorialReactionView : public eng::ComponentT<BattleTutorialReactionView, AnimatorView> {
 public:
  static constexpr const char* kViewAsset = "uitutorial_battlereaction";
};

// The tutorial battle's loading label.
class BattleSetupProgress : public eng::ComponentT<BattleSetupProgress, ViewBase> {
 public:
  // "Loading...{0}" with the number.
  void SetProgress(int32_t value);

  eng::Ref<eng::ui::Text> progress;
};

using ReplayControllEvent = eng::ui::Event<ReplayControllEventType>;

// The replay control panel: Pause, Play, Step, and the old-version marker.
class ReplayControllView : public eng::ComponentT<ReplayControllView, AnimatorView> {
 public:
  static constexpr const char* kViewAsset = "Battle_UIReplay";
  // Bound to the buttons by the layout.
  void OnPressPause() { m_OnPressControll.Invoke(ReplayControllEventType::Pause); }
  void OnPressPlay() { m_OnPressControll.Invoke(ReplayControllEventType::Play); }
  void OnPressStep() { m_OnPressControll.Invoke(ReplayControllEventType::Step); }

  eng::Ref<eng::SceneObject> m_OldVersion;
  ReplayControllEvent m_OnPressControll;
};

// Closes itself after 5 whole seconds without a press (checked each second), and on Pause or Play.
class ReplayControllPresenter : public UIPresenter<ReplayControllView> {
 public:
  static constexpr float kAutoCloseTime = 5.0f;

  using UIPresenter::UIPresenter;
  void Setup(bool oldVersion);
  void OnLoaded(ReplayControllView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void ResetTimer() { m_LastReset = TimeData::NowDatetime(); }
  void OnPress(ReplayControllEventType type);

  bool isOldVersion = false;
  ReplayControllEvent onPressControll;

 private:
  TimeData::DateTime m_LastReset{};
};

// The short notice of a control event: one of Play, Pause, Next shown; it plays in and closes by itself.
class ReplayControllToastView : public eng::ComponentT<ReplayControllToastView, AnimatorView> {
 public:
  static constexpr const char* kViewAsset = "Battle_UIReplay_Toast";
  void Setup(ReplayControllEventType type);

  eng::Ref<eng::SceneObject> m_Play;
  eng::Ref<eng::SceneObject> m_Pause;
  eng::Ref<eng::SceneObject> m_Next;
};

class ReplayControllToastPresenter : public UIPresenter<ReplayControllToastView> {
 public:
  using UIPresenter::UIPresenter;
  void Setup(ReplayControllEventType type);
  void OnLoaded(ReplayControllToastView& view) override { view.Setup(eventType); }

  ReplayControllEventType eventType = ReplayControllEventType::Pause;
};

// The overlays' view templates.
void RegisterBattleOverlayLayouts(eng::PrefabRegistry& registry);
// A special cut-in "battle/ultimate/prefabs/<name>" (the direction scripts name them): a plain close
// animation.
void RegisterBattleUltimateLayout(eng::PrefabRegistry& registry, const std::string& name);

}  // namespace Vantor
