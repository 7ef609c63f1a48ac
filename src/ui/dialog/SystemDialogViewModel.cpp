/*
 * Builds the description of a system dialog and opens a screen from it. The named builders funnel
 * into the full Build, which stores the texts and looks up the button sprites for the dialog type
 * in the screen controller's settings. The caller may then chain CloseListener and ErrorDialog on
 * the same object, and Presenter comes last: it creates the screen, hands it the model and
 * attaches the close listener.
 */
#include "ui/dialog/SystemDialogViewModel.h"

#include "assets/PathUtility.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/screens/UIController.h"

namespace Vantor {

SystemDialogViewModel::SystemDialogViewModel() : uiPath(PathUtility::GetLocalUIPrefabPath("UISystemDialog")) {}

// The six texts share one type, so a swapped pair still compiles. The order is title, message,
// extra message, select, select2, cancel.
std::shared_ptr<SystemDialogViewModel> SystemDialogViewModel::Build(SystemDialogType type, const std::string& titleLabel,
                                                                    const std::string& message,
                                                                    const std::string& extraMessage,
                                                                    const std::string& selectButtonText,
                                                                    const std::string& select2ButtonText,
                                                                    const std::string& cancelButtonText) {
  // Shared ownership from the start is required: the chained setters and Presenter call
  // shared_from_this, which throws on an object that no shared_ptr owns.
  auto model = std::make_shared<SystemDialogViewModel>();
  model->dialogType = type;
  model->titleLabel = titleLabel;
  model->messageLabel = message;
  model->extraMessageLabel = extraMessage;
  model->selectButtonLabel = selectButtonText;
  model->select2ButtonLabel = select2ButtonText;
  model->cancelButtonLabel = cancelButtonText;
  // Without a screen controller there are no settings: a dialog without buttons.
  SystemDialogSetting row;
  // IsEnable is tested first, so the controller is not asked for while Core is off. In that case,
  // or with a null controller, the row keeps its three empty sprite names.
  if (UIController* controller = Core::IsEnable() ? Core::uiController() : nullptr)
    row = controller->systemDialogSettings().GetData(type);
  // The sprites and not the labels decide which buttons appear: a label passed for a type whose
  // row has no such sprite is stored but not displayed.
  model->selectButtonSprite = row.selectSprite;
  model->select2ButtonSprite = row.select2Sprite;
  model->cancelButtonSprite = row.cancelSprite;
  model->enableClickArea = true;
  return model;
}

// The button labels stay empty, so the view puts its own default captions on the buttons that the
// SubmitOK row shows.
std::shared_ptr<SystemDialogViewModel> SystemDialogViewModel::Build(const std::string& titleLabel,
                                                                    const std::string& message) {
  return Build(SystemDialogType::SubmitOK, titleLabel, message, "", "", "", "");
}

std::shared_ptr<SystemDialogViewModel> SystemDialogViewModel::Build(const std::string& titleLabel,
                                                                    const std::string& message,
                                                                    const std::string& okButtonText) {
  return Build(SystemDialogType::SubmitOK, titleLabel, message, "", okButtonText, "", "");
}

// Has the same three-string signature as the Build with an OK caption, so it needs a name of its
// own; here the third string is the extra message.
std::shared_ptr<SystemDialogViewModel> SystemDialogViewModel::BuildWithExtraMessage(const std::string& titleLabel,
                                                                                    const std::string& message,
                                                                                    const std::string& extraMessage) {
  return Build(SystemDialogType::SubmitOK, titleLabel, message, extraMessage, "", "", "");
}

std::shared_ptr<SystemDialogViewModel> SystemDialogViewModel::BuildWithExtraMessage(const std::string& titleLabel,
                                                                                    const std::string& message,
                                                                                    const std::string& extraMessage,
                                                                                    const std::string& okButtonText) {
  return Build(SystemDialogType::SubmitOK, titleLabel, message, extraMessage, okButtonText, "", "");
}

// Both captions are left empty, which the view turns into Common_Yes for select and Common_No for
// cancel.
std::shared_ptr<SystemDialogViewModel> SystemDialogViewModel::BuildYesNo(const std::string& titleLabel,
                                                                         const std::string& message) {
  return Build(SystemDialogType::YesNo, titleLabel, message, "", "", "", "");
}

// The empty string between the two captions is the select2 slot. Dropping it would shift the
// cancel caption onto the second select button.
std::shared_ptr<SystemDialogViewModel> SystemDialogViewModel::BuildYesNo(const std::string& titleLabel,
                                                                         const std::string& message,
                                                                         const std::string& okButtonText,
                                                                         const std::string& cancelButtonText) {
  return Build(SystemDialogType::YesNo, titleLabel, message, "", okButtonText, "", cancelButtonText);
}

// Differs from the four-text BuildYesNo only in the type, and therefore in the settings row that
// supplies the sprites.
std::shared_ptr<SystemDialogViewModel> SystemDialogViewModel::BuildYesNoNegative(const std::string& titleLabel,
                                                                                 const std::string& message,
                                                                                 const std::string& okButtonText,
                                                                                 const std::string& cancelButtonText) {
  return Build(SystemDialogType::YesNoNegative, titleLabel, message, "", okButtonText, "", cancelButtonText);
}

// The only named builder that fills the select2 caption.
std::shared_ptr<SystemDialogViewModel> SystemDialogViewModel::BuildMulti(const std::string& titleLabel,
                                                                         const std::string& message,
                                                                         const std::string& select1ButtonText,
                                                                         const std::string& select2ButtonText,
                                                                         const std::string& cancelButtonText) {
  return Build(SystemDialogType::MultiSelect, titleLabel, message, "", select1ButtonText, select2ButtonText,
               cancelButtonText);
}

// Keeps a single listener: a second call replaces the first. Call it before Presenter, which reads
// the listener while it opens the screen.
std::shared_ptr<SystemDialogViewModel> SystemDialogViewModel::CloseListener(CloseListenerFn listener) {
  onClose = std::move(listener);
  return shared_from_this();
}

std::shared_ptr<SystemDialogViewModel> SystemDialogViewModel::ErrorDialog() {
  isErrorDialog = true;
  return shared_from_this();
}

// Needs a model owned by a shared_ptr, because the presenter is given shared ownership of it
// through shared_from_this.
SystemDialogPresenter* SystemDialogViewModel::Presenter(VM& vm) {
  UIController* controller = vm.uiController.get();
  if (!controller) return nullptr;
  // The controller returns a general screen, so the cast also gives null when the created screen
  // is of another class.
  auto* presenter = dynamic_cast<SystemDialogPresenter*>(controller->Create(UIType::SystemDialog));
  if (!presenter) return nullptr;
  presenter->Setup(shared_from_this());
  // An empty std::function throws when called, so it is not added as a listener.
  if (onClose) presenter->onClose().AddListener(onClose);
  return presenter;
}

}  // namespace Vantor
