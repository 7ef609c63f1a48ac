#pragma once
// The answer of a screen that a state machine opened, kept from the screen's close until the state takes it,
// so that a state reacts to the answer in its own step rather than inside the close callback.

#include <memory>
#include <optional>

#include "core/screen/IUIPresenter.h"
#include "ui/presenter/UIAnswer.h"

namespace Vantor {

class ScreenAnswer {
 public:
  // Listens to `screen`'s close; without a screen the wait is over at once with no answer.
  void Await(IUIPresenter* screen) {
    m_Slot = std::make_shared<std::optional<UIAnswerPtr>>();
    if (!screen) {
      *m_Slot = UIAnswerPtr();
      return;
    }
    std::weak_ptr<std::optional<UIAnswerPtr>> slot = m_Slot;
    screen->onClose().AddListener([slot](const UIAnswerPtr& answer) {
      if (auto held = slot.lock(); held && !*held) *held = answer;
    });
  }
  // The answer once the screen has closed (null for the default one), after which nothing is awaited; none
  // while the screen is open. With nothing awaited the answer is null at once.
  std::optional<UIAnswerPtr> Take() {
    if (!m_Slot) return UIAnswerPtr();
    if (!*m_Slot) return std::nullopt;
    std::optional<UIAnswerPtr> answer = std::move(*m_Slot);
    m_Slot.reset();
    return answer;
  }
  bool IsWaiting() const { return m_Slot && !*m_Slot; }
  void Reset() { m_Slot.reset(); }

 private:
  std::shared_ptr<std::optional<UIAnswerPtr>> m_Slot;
};

}  // namespace Vantor
