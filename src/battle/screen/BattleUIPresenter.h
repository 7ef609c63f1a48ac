#pragma once
// The battle screen as the field manager reaches it: failure toasts, closing the open details, and the
// field HUD's view.

#include <string>

namespace Vantor {

struct BattleFieldView;

class BattleUIPresenter {
 public:
  virtual ~BattleUIPresenter() = default;

  // A failure toast with that title and text.
  virtual void RequestToast(const std::string& /*title*/, const std::string& /*message*/) {}
  // Closes the card detail view and the active-skill window.
  virtual void CloseDetails() {}

  BattleFieldView* fieldView = nullptr;
};

}  // namespace Vantor
