/*
 * Reports tutorial progress to the server and shows the player how the name report ended. Each
 * state fills its request in ModifyParameter. The name state also keeps the reply's result in
 * OnSuccess, and HasErrorOnSuccess and FailureTextKey read it, so they depend on OnSuccess having
 * run. CompleteAction and ErrorAction are polled: they return false while their toast or dialog is
 * open and true once it has closed.
 */
#include "features/tutorial/TutorialConnectionStates.h"

#include <exception>
#include <utility>

#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "net/HKWWW.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

// ---- step ----------------------------------------------------------------------------------------------------

TutorialUpdateStepState::TutorialUpdateStepState(IBehaviour* parent, TutorialStep step)
    : CallState(parent, {"Common_Connection_UndefinedFailed"}), step(step) {}

void TutorialUpdateStepState::ModifyParameter(ConnectionBase& record) {
  FetchDataState::ModifyParameter(record);
  auto request = std::make_shared<PlayerTutorialUpdateStep::RequestData>();
  request->step = static_cast<int32_t>(step);
  record.Request = std::move(request);
}

// ---- name ----------------------------------------------------------------------------------------------------

TutorialUpdateNameState::TutorialUpdateNameState(IBehaviour* parent, std::string name)
    : ConnectionStateBase(parent, std::static_pointer_cast<ConnectionBase>(std::make_shared<PlayerTutorialUpdateName>()),
                          true),
      name(std::move(name)) {}

void TutorialUpdateNameState::ModifyParameter(ConnectionBase& record) {
  // These are the two statuses given an error action here. FailureTextKey has a text of its own
  // for the timeout and the general one for the other.
  SetErrorAction(record, ResponseStatus::ERROR_UNHANDLE);
  SetErrorAction(record, ResponseStatus::ERROR_TIMEOUT);
  auto request = std::make_shared<PlayerTutorialUpdateName::RequestData>();
  request->name = name;
  record.Request = std::move(request);
}

void TutorialUpdateNameState::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  try {
    // GetData may throw. The result is then cleared, so HasErrorOnSuccess finds no forbidden word
    // in it.
    if (auto data = reply.GetData<PlayerTutorialUpdateName::ResponseData>()) result = data->result;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("player/tutorial reply not readable: ") + e.what());
    result.reset();
  }
}

bool TutorialUpdateNameState::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) {
  return result && result->exist_ng_word;
}

// Child state 0 shows the toast on its first update, closing the toast sets state 1, and the next
// call returns true. The enter check keeps a second toast from being built while the first is
// open.
bool TutorialUpdateNameState::CompleteAction(SubState& child) {
  if (child.IsState(1)) return true;
  if (!child.IsState(0) || !child.IsOnEnter()) return false;
  NodeRef<TutorialUpdateNameState> self(this);
  auto toast = ToastData::Build(ToastType::CommonSuccess, UI::T::_("Tutorial_UserNameRegister_Title"),
                                UI::T::_("Tutorial_UserNameRegister_Success"))
                   ->CloseListener([self](UIAnswerPtr) {
                     // The listener runs later, so it finds the child again through the node
                     // instead of capturing the reference.
                     if (TutorialUpdateNameState* node = self.get()) node->state().GetChild().SetState(1);
                   });
  VM* owner = vm();
  // Nobody could answer the toast: the name is taken all the same.
  return !owner || !toast->Presenter(*owner);
}

// The forbidden word is tested before the status because it comes with a successful reply: SUCCESS
// with exist_ng_word set gives "Tutorial_UserNameRegister_FailedNGWord".
std::string TutorialUpdateNameState::FailureTextKey(ResponseStatus status) const {
  if (result && result->exist_ng_word) return "Tutorial_UserNameRegister_FailedNGWord";
  if (status == ResponseStatus::ERROR_TIMEOUT) return "Common_Connection_Error_TimeOut";
  return "Tutorial_UserNameRegister_Failed";
}

// Works in the two child states of CompleteAction, with a dialog in place of the toast. If there
// is no VM or the dialog has no presenter, it returns true at once, since no close event would
// ever end the wait.
bool TutorialUpdateNameState::ErrorAction(SubState& child, ResponseStatus status) {
  if (child.IsState(1)) return true;
  if (!child.IsState(0) || !child.IsOnEnter()) return false;
  NodeRef<TutorialUpdateNameState> self(this);
  auto model = SystemDialogViewModel::Build("", UI::T::_(FailureTextKey(status)));
  model->CloseListener([self](UIAnswerPtr) {
    if (TutorialUpdateNameState* node = self.get()) node->state().GetChild().SetState(1);
  });
  VM* owner = vm();
  return !owner || !model->Presenter(*owner);
}

}  // namespace Vantor
