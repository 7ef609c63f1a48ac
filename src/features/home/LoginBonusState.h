#pragma once
// The login bonus flow the home screen runs when its login bonus button is pressed: one login bonus screen
// per received bonus, in order, then End. The urgent notices come with the notices' screen.

#include <cstdint>
#include <memory>

#include "api/LoginBonus.h"
#include "core/tree/NUIBehaviour.h"
#include "ui/screens/UIController.h"

namespace Vantor {

class LoginBonusState : public NUIBehaviour {
 public:
  enum class State : int32_t { LoginBonus = 0, LoginBonusSpecial = 1, UrgentInformation = 2, End = 3 };

  LoginBonusState(IBehaviour* parent, eng::Transform* transform, std::shared_ptr<ConnectionDatas::LoginBonus::Result> data);

  bool IsEnd() { return state().IsState(static_cast<int>(State::End)); }
  void OnUpdateState() override;

  std::shared_ptr<ConnectionDatas::LoginBonus::Result> data;
  size_t index = 0;

 private:
  UIPresenterRef m_Screen;
  bool m_Waiting = false;
  bool m_Closed = false;
};

}  // namespace Vantor
