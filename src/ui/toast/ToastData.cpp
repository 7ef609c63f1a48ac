/*
 * Builds a toast's data from the settings row of its type and hands it on for display. Build
 * fetches the icon and colour, the chained setters replace the texts or the close listener, and
 * Presenter or SubState passes the same shared object on. A close listener has to be set before
 * either of those two, since each attaches it during its own call.
 */
#include "ui/toast/ToastData.h"

#include "core/app/Core.h"
#include "core/app/VM.h"
#include "ui/screens/UIController.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastPresenter.h"
#include "ui/toast/ToastSettingDataAsset.h"

namespace Vantor {

std::shared_ptr<ToastData> ToastData::Build(ToastType toastType, const std::string& titleText,
                                            const std::string& subText) {
  // Without a screen controller there are no settings: the row of a type without one.
  ToastSetting row = ToastSettingDataAsset{}.GetData(toastType);
  if (UIController* controller = Core::IsEnable() ? Core::uiController() : nullptr)
    row = controller->toastSettings().GetData(toastType);
  auto data = std::make_shared<ToastData>();
  data->titleText = titleText;
  data->subText = subText;
  data->toastIconType = row.toastIconType;
  data->textColor = ToastColorTypeExtension::GetColor(row.toastColorType);
  return data;
}

std::shared_ptr<ToastData> ToastData::TitleText(std::string text) {
  titleText = std::move(text);
  // shared_from_this needs an object already owned by a shared_ptr, as Build returns; on a plain
  // local one it throws std::bad_weak_ptr.
  return shared_from_this();
}

std::shared_ptr<ToastData> ToastData::SubText(std::string text) {
  subText = std::move(text);
  return shared_from_this();
}

std::shared_ptr<ToastData> ToastData::CloseListener(CloseListenerFn listener) {
  onClose = std::move(listener);
  return shared_from_this();
}

ToastPresenter* ToastData::Presenter(VM& vm) {
  UIController* controller = vm.uiController.get();
  if (!controller) return nullptr;
  // The cast gives null both when nothing was created and when the screen is of another class.
  auto* presenter = dynamic_cast<ToastPresenter*>(controller->Create(UIType::Toast));
  if (!presenter) return nullptr;
  if (onClose) presenter->onClose().AddListener(onClose);
  presenter->Setup(shared_from_this());
  return presenter;
}

NodeRef<UISubState::Toast> ToastData::SubState(IUIPresenter& parent) {
  NodeRef<UISubState::Toast> state = UISubState::Toast::Make(parent, shared_from_this());
  if (onClose) state->AddOnCloseListener(onClose);
  return state;
}

}  // namespace Vantor
