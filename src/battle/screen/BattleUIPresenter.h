#pragma once
// The battle screen's HUD root (Battle_UI): it loads "battle_ui", makes the field HUD, the two player
// panels and the turn timer, opens one HUD window at a time (log, menu, rule, cemetery, special confirm,
// help) from the requests kept in `flags`, shows the waiting notice while someone keeps asking for it,
// routes taps on the field to the card detail and the active-skill window, and offers the battle flow the
// turn, overlay and special-select calls.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "battle/screen/BattleUIView.h"
#include "core/korvet/MaskFlag.h"
#include "platform/engine/ui/Event.h"
#include "ui/presenter/UIPresenter.h"

namespace eng {
class Transform;
}

namespace Vantor {

class BattleActiveSkillPresenter;
class BattleCardData;
class BattleCardDetailPresenter;
class BattleCardDetailViewModel;
class BattleCemeteryPresenter;
class BattleController;
class BattleData;
class BattleDeckOutPresenter;
class BattleFieldPresenter;
class BattleHelpPresenter;
class BattleLogPresenter;
class BattleMenuPresenter;
class BattlePlayerPresenter;
class BattleSpecialActiveConfirmPresenter;
class BattleSpecialSelectPresenter;
class BattleTimerPresenter;
class BattleTurnChangePresenter;
class BattleWaitOpponentPresenter;
class BattleWinLosePresenter;
class IFieldObject;
class ReplayControllPresenter;
class ReplayControllToastPresenter;
class NavigationTarget;

// The HUD's pending window requests (bit values).
enum class BattleUIPresenterFlag : uint32_t {
  None = 0,
  OnLog = 1,
  OnMenu = 2,
  OnCemetery = 4,
  OnSpecial = 8,
  OnSpecialOpponent = 16,
  WaitOpponent = 32,
  OnRule = 64,
  OnRuleFirst = 128,
  OnTutorial = 256,
};

// The own special's marks (bit values).
enum class BattleUIPresenterSpecialFlag : uint32_t { None = 0, Request = 1, Used = 2 };

class BattleUIPresenter : public UIPresenter<BattleUIView> {
 public:
  static constexpr const char* kViewAsset = "battle_ui";

  // The select sub-state: which HUD window is open.
  enum class State : int32_t {
    Wait = 0,
    Log = 1,
    Menu = 2,
    Rule = 3,
    Rule_First = 4,
    Field = 5,
    Cemetery = 6,
    Special = 7,
    SpecialOpponent = 8,
    Tutorial = 9,
  };
  using Flag = BattleUIPresenterFlag;
  using SpecialFlag = BattleUIPresenterSpecialFlag;

  BattleUIPresenter(IBehaviour* parent, eng::Transform* transform, UISetting setting);
  ~BattleUIPresenter() override;

  // Stores the controller, starts loading the view, subscribes the battle events and opens.
  virtual void Setup(BattleController* battleController);
  // The view has loaded; virtual here so a test can script the load.
  virtual bool IsLoadingDone() const { return UIPresenterBase::IsLoadingDone(); }
  // Both player panels and both hands exist and have loaded.
  virtual bool IsLoadingDonePresenterAll() const;
  // One of the six blocking windows is up: special select, log, menu, cemetery, turn change, waiting.
  virtual bool HasActivePresenter() const;
  // Only in the main state: the cemetery of that side opens at the next wait.
  virtual void OnOpenCemetery(const BattleData& side);
  // Only in the main state and when the tutorial allows the special button.
  virtual void OnSpecialActive(bool isOpponent);
  virtual void OnSpecialUse(bool isOpponent);

  // A CommonFailed toast over the HUD.
  virtual void RequestToast(const std::string& title, const std::string& message);
  // Closes the card detail, then the active-skill window.
  virtual void CloseDetails();
  // Closes the active-skill window when the tutorial allows the cancel.
  virtual void CloseActiveSkill();
  virtual void CloseSpecialActiveConfirm();
  virtual void CloseCardDetail();
  // Closes the open detail when it shows the same card unless forced; then opens the detail of the model.
  virtual void OpenCardDetail(std::shared_ptr<BattleCardDetailViewModel> detailModel, bool force);
  virtual void OpenActiveSkill(IFieldObject& invoker);

  // The turn's end time as the server's timestamp.
  virtual void SetTurnChange(int64_t timestamp);
  virtual void OpenTurnChange(bool isOpponent, int32_t turn);
  // The banner has played (and is forgotten).
  virtual bool IsTurnChangeEnd() const;
  virtual void SetTurnStart(bool isActive, int32_t turnCount);
  virtual void SetTurnEnd();
  virtual void OpenDeckOut(bool isOpponent);
  virtual bool IsDeckOutEnd() const;
  // The win or lose cut-in (success or miss for a puzzle); onClose runs when its close animation ends.
  virtual void OpenWinLose(bool isWin, bool isPuzzleStage, std::function<void()> onClose);
  virtual bool IsWinLoseEnd() const;
  // In replays: toggles the replay control panel.
  virtual void OpenReplayControll();
  // The waiting notice stays for as long as this is asked every frame.
  virtual void WaitOpponent();
  // The open special selection, or a new one for those specials.
  virtual IUIPresenter* CreateSpecialSelectPresenter(const std::vector<int32_t>& specialIds);
  virtual void CloseSpecialSelectPresenter(bool force);
  // The screen's view from transparent (0) to opaque (1).
  virtual void SetViewAlpha(float alpha);

  // The taps the battle event hub reports.
  void OnSelectPermanent(IFieldObject* fieldObject);
  void OnSelectCard(const std::shared_ptr<BattleCardData>& card);

  void OnLoaded(BattleUIView& view) override;
  void OnUpdateSelect(SubState& state) override;

  eng::ui::Event<>& onTurnChange() { return m_OnTurnChange; }
  eng::ui::Event<>& onTurnStart() { return m_OnTurnStart; }
  eng::ui::Event<>& onTurnEnd() { return m_OnTurnEnd; }
  // The six blocking windows, in their order (absent ones included).
  std::vector<IUIPresenter*> battleUIPresenters() const;

  BattleController* controller = nullptr;
  BattleTimerPresenter* timerPresenter = nullptr;
  NodeRef<BattleSpecialSelectPresenter> specialSelectPresenter;
  NodeRef<BattleLogPresenter> logPresenter;
  NodeRef<BattleMenuPresenter> menuPresenter;
  // The weekend challenge's rule window.
  NodeRef<UIPresenterBase> rulePresenter;
  NodeRef<BattleWaitOpponentPresenter> waitOpponentPresenter;
  NodeRef<BattleCemeteryPresenter> cemeteryPresenter;
  const BattleData* cemeteryBattleData = nullptr;
  NodeRef<BattleCardDetailPresenter> cardDetailPresenter;
  BattlePlayerPresenter* playerPresenter = nullptr;
  BattlePlayerPresenter* opponentPresenter = nullptr;
  NodeRef<BattleFieldPresenter> fieldPresenter;
  NodeRef<BattleActiveSkillPresenter> activeSkillPresenter;
  NodeRef<BattleSpecialActiveConfirmPresenter> specialActiveConfirmPresenter;
  mutable NodeRef<BattleTurnChangePresenter> turnChangePresenter;
  mutable NodeRef<BattleDeckOutPresenter> deckOutPresenter;
  mutable NodeRef<BattleWinLosePresenter> winLosePresenter;
  NodeRef<ReplayControllPresenter> replayControllPresenter;
  NodeRef<ReplayControllToastPresenter> replayControllToast;
  NodeRef<BattleHelpPresenter> helpPresenter;
  Korvet::MaskFlag<Flag> flags;
  Korvet::MaskFlag<SpecialFlag> specialFlags;

  // The view's anchors, taken when it has loaded.
  eng::Transform* uiAnchor = nullptr;
  eng::Transform* uiFrontAnchor = nullptr;
  eng::Transform* selectCardViewAnchor = nullptr;
  // Where a story scene inside the battle is placed.
  eng::Transform* storyViewAnchor = nullptr;

 protected:
  // The tutorial's check of a tap or press (no navigation manager: allowed).
  bool CanNavigation(const NavigationTarget& source) const;
  // The field layer's reset of its selection (card detail and active-skill window close).
  void PressField();

 private:
  struct Panels;

  template <class T>
  T* CreateChildAt(UIType type, eng::Transform* anchor);
  // A HUD window into its field: back to Wait on its own close (while the HUD is in one of `states`),
  // forgotten then when asked; none (and back to Wait) when it cannot be made.
  template <class T>
  T* OpenWindow(NodeRef<T> BattleUIPresenter::*field, UIType type, eng::Transform* anchor,
                std::initializer_list<State> states, bool forgetOnClose);
  void SubscribeBattleEvents();
  void OnPressBattleUI(BattleUIAction action);
  void UpdateWait(SubState& state);
  void UpdateWaitOpponent();
  void EnterWindow(State window);
  void BackToWait();
  void OpenSpecialActiveConfirm(bool isOpponent);
  void OnActiveCounter();
  void OnChangeReplayControll(int32_t eventType);
  void CloseActiveSkillWindow();
  bool InMainState() const;
  bool IsWeekEndChallenge() const;
  int32_t WeekEndChallengeId() const;

  std::unique_ptr<Panels> m_Panels;
  eng::ui::Event<> m_OnTurnChange;
  eng::ui::Event<> m_OnTurnStart;
  eng::ui::Event<> m_OnTurnEnd;
  // The special confirm's turn listeners and the special request's turn-end listener.
  int m_ConfirmTurnChangeToken = 0;
  int m_ConfirmTurnStartToken = 0;
  int m_RequestTurnEndToken = 0;
};

// The battle screen's rows of the screen factory and their view templates; the choice screens still
// without their own presenter open the pending screen.
void RegisterBattleScreens();

}  // namespace Vantor
