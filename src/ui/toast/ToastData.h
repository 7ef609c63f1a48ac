#pragma once
// What a toast shows; built from a toast type, whose settings row gives the icon and the colour.

#include <functional>
#include <memory>
#include <string>

#include "core/screen/IUIAnswer.h"
#include "core/tree/IBehaviour.h"
#include "platform/engine/core/Math.h"
#include "ui/toast/ToastType.h"

namespace Vantor {

class IUIPresenter;
class ToastPresenter;
class VM;
namespace UISubState {
class Toast;
}

class ToastData : public std::enable_shared_from_this<ToastData> {
 public:
  using CloseListenerFn = std::function<void(UIAnswerPtr)>;

  std::string titleText;
  std::string subText;
  eng::Color textColor{1, 1, 1, 1};
  ToastIconType toastIconType = ToastIconType::Exclamation;
  CloseListenerFn onClose;

  // Throws NotImplementedError ("未定義の色") when the row's colour type has no colour.
  static std::shared_ptr<ToastData> Build(ToastType toastType, const std::string& titleText, const std::string& subText);

  std::shared_ptr<ToastData> TitleText(std::string text);
  std::shared_ptr<ToastData> SubText(std::string text);
  std::shared_ptr<ToastData> CloseListener(CloseListenerFn listener);

  // Creates the toast screen of `vm` (the close listener first), then sets it up; null when the screen
  // cannot be created.
  ToastPresenter* Presenter(VM& vm);
  // The toast sub-state under `parent`, for its StartSubState.
  NodeRef<UISubState::Toast> SubState(IUIPresenter& parent);
};

using ToastDataPtr = std::shared_ptr<ToastData>;

}  // namespace Vantor
