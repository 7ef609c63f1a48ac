#pragma once
// Finding the screens a test opened: the first screen of a type that is neither killed nor closing, and
// waiting (in frames of the host) until it is interactive or gone.

#include "core/screen/UIType.h"
#include "platform/testing/Host.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"

namespace Vantor::Testing {

template <class T = IUIPresenter>
T* FrontScreen(const UIController& controller, UIType type) {
  for (const UIPresenterRef& p : controller.presenters())
    if (p && !p.killed() && !p->IsClosing() && p->uiType() == type) return dynamic_cast<T*>(p.get());
  return nullptr;
}

inline bool UntilScreenSelect(eng::testing::Host& host, const UIController& controller, UIType type, int frames) {
  return host.RunUntil([&] {
    auto* p = FrontScreen<UIPresenterBase>(controller, type);
    return p && p->uiState() == UIPresenterState::SELECT;
  }, frames);
}

inline bool UntilScreenGone(eng::testing::Host& host, const UIController& controller, UIType type, int frames) {
  return host.RunUntil([&] { return FrontScreen(controller, type) == nullptr; }, frames);
}

}  // namespace Vantor::Testing
