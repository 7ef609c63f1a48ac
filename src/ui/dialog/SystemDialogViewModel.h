/*
 * Holds the data of one dialog between the code that asks for it and the presenter that shows it.
 * A static builder creates the model, the fluent setters adjust it and return the same object, and
 * Presenter opens the screen with it. A typical chain is BuildYesNo(title,
 * message)->CloseListener(f)->Presenter(vm).
 */
#pragma once
// What a system dialog shows: its type (which selects the buttons), its texts, its close listener.

#include <functional>
#include <memory>
#include <string>

#include "ui/dialog/SystemDialogSettingDataAsset.h"
#include "net/SystemDialogType.h"
#include "core/screen/IUIAnswer.h"

namespace Vantor {

class SystemDialogPresenter;
class VM;

// Create instances through the builders: an object on the stack has no shared owner, and the
// setters and Presenter would throw on it.
class SystemDialogViewModel : public std::enable_shared_from_this<SystemDialogViewModel> {
 public:
  using CloseListenerFn = std::function<void(UIAnswerPtr)>;

  SystemDialogViewModel();

  std::string uiPath;
  // The default holds only for a model made without a builder; Build overwrites it with the
  // requested type.
  SystemDialogType dialogType = SystemDialogType::Message;
  // Off in a bare model, switched on by Build; the view passes it on to its click area.
  bool enableClickArea = false;
  // Set by ErrorDialog and by no builder, so a dialog is an ordinary one unless the caller marks
  // it.
  bool isErrorDialog = false;
  std::string titleLabel;
  std::string messageLabel;
  std::string extraMessageLabel;
  // An empty caption does not hide the button; it makes the view use its default text.
  std::string selectButtonLabel;
  std::string select2ButtonLabel;
  std::string cancelButtonLabel;
  // May be empty, in which case Presenter adds no listener.
  CloseListenerFn onClose;
  // An empty name hides the button. These three names come from the settings row of dialogType, so
  // changing the type after Build leaves them as they were.
  SpriteName selectButtonSprite;
  SpriteName select2ButtonSprite;
  SpriteName cancelButtonSprite;

  // Type, texts and the type's sprites (from the screen controller's dialog settings); the click area on.
  static std::shared_ptr<SystemDialogViewModel> Build(SystemDialogType type, const std::string& titleLabel,
                                                      const std::string& message, const std::string& extraMessage,
                                                      const std::string& selectButtonText,
                                                      const std::string& select2ButtonText,
                                                      const std::string& cancelButtonText);
  // The short forms without a type argument build a SubmitOK dialog.
  static std::shared_ptr<SystemDialogViewModel> Build(const std::string& titleLabel, const std::string& message);
  static std::shared_ptr<SystemDialogViewModel> Build(const std::string& titleLabel, const std::string& message,
                                                      const std::string& okButtonText);
  // The third string is the extra message here, whereas in the three-string Build it is the OK
  // caption.
  static std::shared_ptr<SystemDialogViewModel> BuildWithExtraMessage(const std::string& titleLabel,
                                                                      const std::string& message,
                                                                      const std::string& extraMessage);
  static std::shared_ptr<SystemDialogViewModel> BuildWithExtraMessage(const std::string& titleLabel,
                                                                      const std::string& message,
                                                                      const std::string& extraMessage,
                                                                      const std::string& okButtonText);
  static std::shared_ptr<SystemDialogViewModel> BuildYesNo(const std::string& titleLabel, const std::string& message);
  static std::shared_ptr<SystemDialogViewModel> BuildYesNo(const std::string& titleLabel, const std::string& message,
                                                           const std::string& okButtonText,
                                                           const std::string& cancelButtonText);
  // Takes its buttons from the YesNoNegative row, so its look can be set apart from YesNo in the
  // settings asset.
  static std::shared_ptr<SystemDialogViewModel> BuildYesNoNegative(const std::string& titleLabel,
                                                                   const std::string& message,
                                                                   const std::string& okButtonText,
                                                                   const std::string& cancelButtonText);
  // The only named form with captions for two select buttons; the cancel caption comes last.
  static std::shared_ptr<SystemDialogViewModel> BuildMulti(const std::string& titleLabel, const std::string& message,
                                                           const std::string& select1ButtonText,
                                                           const std::string& select2ButtonText,
                                                           const std::string& cancelButtonText);

  // Fluent setters.
  std::shared_ptr<SystemDialogViewModel> CloseListener(CloseListenerFn listener);
  // Marks this same object and returns it, so it can stand anywhere in the chain before Presenter.
  std::shared_ptr<SystemDialogViewModel> ErrorDialog();

  // Creates the dialog screen of `vm`, sets it up with this model and adds `onClose` to its close event;
  // null when the screen cannot be created.
  SystemDialogPresenter* Presenter(VM& vm);
};

using SystemDialogViewModelPtr = std::shared_ptr<SystemDialogViewModel>;

}  // namespace Vantor
