#pragma once
// The battle screen (Battle_UI) as the controller, the field manager and the battle flow reach it: it loads
// its view "battle_ui", makes the two player panels with their hands and the turn timer once the view is
// in, and offers its anchors. This form opens none of the screen's own windows: the calls it takes are
// written down in `calls`.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/screen/BattleUIView.h"
#include "core/korvet/MaskFlag.h"
#include "ui/presenter/UIPresenter.h"

namespace eng {
class Transform;
}

namespace Vantor {

class BattleController;
class BattleData;
class BattleHandPresenter;
class BattlePlayerPresenter;
class BattleTimerPresenter;
struct BattleFieldView;

// Requests the battle flow leaves for the screen to act on.
enum class BattleUIPresenterFlag : uint32_t { None = 0, OnRuleFirst = 128 };

class BattleUIPresenter : public UIPresenter<BattleUIView> {
 public:
  static constexpr const char* kViewAsset = "battle_ui";

  BattleUIPresenter(IBehaviour* parent, eng::Transform* transform, UISetting setting);
  ~BattleUIPresenter() override;

  // Stores the controller, starts loading the view and opens.
  virtual void Setup(BattleController* battleController);
  // The view has loaded; virtual here so a test can script the load.
  virtual bool IsLoadingDone() const { return UIPresenterBase::IsLoadingDone(); }
  // Both player panels and both hands have loaded.
  virtual bool IsLoadingDonePresenterAll() const;
  // A child presenter (a dialog of the battle screen) is open.
  virtual bool HasActivePresenter() const;
  virtual void OnOpenCemetery(const BattleData& side);
  virtual void OnSpecialActive(bool isOpponent);

  // A failure toast with that title and text.
  virtual void RequestToast(const std::string& title, const std::string& message);
  // Closes the card detail view and the active-skill window.
  virtual void CloseDetails();
  virtual void CloseActiveSkill();
  virtual void CloseSpecialActiveConfirm();
  virtual void OnSpecialUse(bool isOpponent);

  // The turn's end time as the server's timestamp.
  virtual void SetTurnChange(int64_t timestamp);
  // The turn change cut-in of the own or the opponent's turn.
  virtual void OpenTurnChange(bool isOpponent, int32_t turn);
  // The cut-in has played (this form plays none).
  virtual bool IsTurnChangeEnd() const { return true; }
  // A step of a turn starts.
  virtual void SetTurnStart(bool isActive, int32_t turnCount);
  virtual void SetTurnEnd();
  virtual void OpenReplayControll();
  virtual void CloseCardDetail();
  // The client waits for the opponent's mulligan.
  virtual void WaitOpponent();
  // The win or lose cut-in (success or miss for a puzzle); onClose runs when it closes (at once here, as
  // this form plays none).
  virtual void OpenWinLose(bool isWin, bool isPuzzleStage, std::function<void()> onClose);
  virtual bool IsWinLoseEnd() const { return true; }
  // The special selection dialog for those specials; none while it is not built.
  virtual IUIPresenter* CreateSpecialSelectPresenter(const std::vector<int32_t>& specialIds);
  virtual void CloseSpecialSelectPresenter(bool force);
  // The screen's view from transparent (0) to opaque (1).
  virtual void SetViewAlpha(float alpha);

  void OnLoaded(BattleUIView& view) override;

  BattleFieldView* fieldView = nullptr;
  BattleController* controller = nullptr;
  eng::Transform* uiAnchor = nullptr;
  eng::Transform* uiFrontAnchor = nullptr;
  BattlePlayerPresenter* playerPresenter = nullptr;
  BattlePlayerPresenter* opponentPresenter = nullptr;
  BattleTimerPresenter* timerPresenter = nullptr;
  // Where a story scene inside the battle is placed.
  eng::Transform* storyViewAnchor = nullptr;
  Korvet::MaskFlag<BattleUIPresenterFlag> flags;
  // The calls this form took, by name, in order.
  std::vector<std::string> calls;

 private:
  struct Panel;
  std::unique_ptr<Panel> m_Player;
  std::unique_ptr<Panel> m_Opponent;
  std::unique_ptr<BattleTimerPresenter> m_Timer;
};

// The battle screen's row of the screen factory and its view template; the battle's choice screens and the
// reconnecting overlay open the pending screen until they are built.
void RegisterBattleScreens();

}  // namespace Vantor
