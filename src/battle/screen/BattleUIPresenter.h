#pragma once
// The battle screen as the controller and the field manager reach it: its loading, anchors and panels,
// failure toasts, closing the open details, the cemetery list and special confirm, and the field HUD's view.
// This form has no view of its own: it reports itself loaded at once and opens nothing.

#include <string>

namespace eng {
class Transform;
}

namespace Vantor {

class BattleController;
class BattleData;
class BattlePlayerPresenter;
struct BattleFieldView;

class BattleUIPresenter {
 public:
  virtual ~BattleUIPresenter() = default;

  // Starts loading the screen.
  virtual void Setup(BattleController* battleController) { controller = battleController; }
  virtual bool IsLoadingDone() const { return true; }
  // Both player panels and both hands have loaded.
  virtual bool IsLoadingDonePresenterAll() const { return true; }
  // A child presenter (a dialog of the battle screen) is open.
  virtual bool HasActivePresenter() const { return false; }
  virtual void OnOpenCemetery(const BattleData& /*side*/) {}
  virtual void OnSpecialActive(bool /*isOpponent*/) {}

  // A failure toast with that title and text.
  virtual void RequestToast(const std::string& /*title*/, const std::string& /*message*/) {}
  // Closes the card detail view and the active-skill window.
  virtual void CloseDetails() {}

  BattleFieldView* fieldView = nullptr;
  BattleController* controller = nullptr;
  eng::Transform* uiAnchor = nullptr;
  eng::Transform* uiFrontAnchor = nullptr;
  BattlePlayerPresenter* playerPresenter = nullptr;
  BattlePlayerPresenter* opponentPresenter = nullptr;
};

}  // namespace Vantor
