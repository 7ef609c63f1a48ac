#include "features/home/LoginBonusState.h"

#include <exception>

#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

LoginBonusState::LoginBonusState(IBehaviour* parent, eng::Transform* transform,
                                 std::shared_ptr<ConnectionDatas::LoginBonus::Result> _data)
    : NUIBehaviour(parent, transform), data(std::move(_data)) {}

void LoginBonusState::OnUpdateState() {
  SubState& s = state();
  if (!s.IsState(static_cast<int>(State::LoginBonus))) {
    if (!s.IsState(static_cast<int>(State::End))) s.SetState(static_cast<int>(State::End));
    return;
  }
  if (m_Waiting) {
    // A screen gone without its close event counts as closed.
    if (!m_Closed && m_Screen) return;
    m_Waiting = false;
    m_Screen.Reset();
  }
  const size_t count = data && data->received_bonus_list ? data->received_bonus_list->size() : 0;
  if (index >= count) {
    s.SetState(static_cast<int>(State::End));
    return;
  }
  ++index;
  IUIPresenter* screen = CreateScreen(vm(), UIType::Home_LoginBonus);
  if (!screen) return;
  m_Screen = screen;
  m_Waiting = true;
  m_Closed = false;
  NodeRef<LoginBonusState> self(this);
  screen->onClose().AddListener([self](const UIAnswerPtr&) {
    if (LoginBonusState* state = self.get()) state->m_Closed = true;
  });
}

}  // namespace Vantor
