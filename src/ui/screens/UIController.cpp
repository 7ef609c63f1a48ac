#include "ui/screens/UIController.h"

#include "core/app/Core.h"
#include "core/app/VM.h"

namespace Vantor {

void UIController::OnWake() {
  UIRootBehaviour::OnWake();
  if (!vm() && Core::IsEnable())
    if (VM* vm = Core::vm()) Init(*vm);
}

void UIController::Init(VM& vm) {
  SetVm(&vm);
  vm.uiController = this;
}

std::vector<UIPresenterRef> UIController::CloseAll() { return {}; }

UIPresenterRef UIController::CreateScreenEffect(ScreenEffectType type) { return {}; }

void UIController::Remove(IUIPresenter& presenter) {}

}  // namespace Vantor
