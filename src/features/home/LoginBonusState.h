#pragma once
// The login bonus flow the home screen runs when its login bonus button is pressed: every ordinary bonus in
// the calendar screen, then every special bonus in its own screen, then every urgent notice, one screen at a
// time, then End.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "api/LoginBonus.h"
#include "core/tree/NUIBehaviour.h"
#include "ui/screens/UIController.h"

namespace Vantor {

class LoginBonusState : public NUIBehaviour {
 public:
  enum class State : int32_t { LoginBonus = 0, LoginBonusSpecial = 1, UrgentInformation = 2, End = 3 };
  using Bonuses = std::vector<std::shared_ptr<ConnectionDatas::LoginBonus::ReceivedLoginBonus>>;
  using Notices = std::vector<std::shared_ptr<ConnectionDatas::LoginBonus::UrgentInformation>>;

  // Splits the received bonuses by their campaign's ui_type (1 ordinary, 2 special; a campaign missing from
  // the master data drops its entry) and keeps the notices that name a screen asset. Absent lists stay null.
  LoginBonusState(IBehaviour* parent, eng::Transform* transform, std::shared_ptr<ConnectionDatas::LoginBonus::Result> data);

  bool IsEnd() { return state().IsState(static_cast<int>(State::End)); }
  void OnUpdateState() override;

  std::optional<Bonuses> loginBonusDatas;
  std::optional<Bonuses> loginBonusSpecialDatas;
  std::optional<Notices> urgentInformationDatas;
  int32_t index = 0;

 private:
  size_t CountOf(State s) const;
  // Opens the screen of entry `index` of the state's list; false when it could not be made.
  bool OpenScreen(State s);

  UIPresenterRef m_Screen;
  bool m_Waiting = false;
  bool m_Closed = false;
};

}  // namespace Vantor
