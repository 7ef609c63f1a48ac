/*
 * Asks the server for maintenance data and treats a record in the reply as a failure.
 * HasErrorOnSuccess reads the reply and reports whether ErrorAction must run; that either shows
 * the maintenance screen and waits for its closing, or leaves the dialog to the base class.
 */
#include "features/title/FetchMaintenanceData.h"

#include <exception>

#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "features/title/TitleInfoScreens.h"
#include "ui/screens/UIController.h"

namespace Vantor {

FetchMaintenanceData::FetchMaintenanceData(IBehaviour* parent, bool dispLoading)
    : CallState(parent, {"Download_GetMaintenanceDataFailed", "Download_GetMaintenanceDataFailedTimeout"},
                dispLoading) {}

void FetchMaintenanceData::ModifyParameter(ConnectionBase& record) {
  FetchDataState::ModifyParameter(record);
  SetErrorAction(record, ResponseStatus::MAINTENANCE);
}

// Both results are set anew for each reply, so nothing from an earlier one remains. True means the
// error path, for a record as well as for an unreadable reply; a readable reply without a record
// is the normal success.
bool FetchMaintenanceData::HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  unreadable_ = false;
  try {
    auto response = reply.GetData<TitleMaintenance::ResponseData>();
    data_ = response ? response->result : nullptr;
  } catch (const std::exception& error) {
    // Unreadable is no answer, and so not "no maintenance": the fetch fails with its dialog.
    Debug::LogError(std::string("title/maintenance reply not readable: ") + error.what());
    data_.reset();
    unreadable_ = true;
  }
  return data_ != nullptr || unreadable_;
}

bool FetchMaintenanceData::ErrorAction(SubState& child, ResponseStatus status) {
  // An unreadable reply arrived with a success status, so it is replaced by ERROR_UNHANDLE to give
  // the base an error to show.
  if (!data_) return FetchDataState::ErrorAction(child, unreadable_ ? ResponseStatus::ERROR_UNHANDLE : status);
  // Child state 0 opens the screen and state 1, set by the close listener, ends the wait.
  // Returning false keeps the action running.
  if (child.IsState(1)) return true;
  if (!child.IsState(0) || !child.IsOnEnter()) return false;

  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  IUIPresenter* screen = controller ? controller->Create(UIType::Maintenance, false) : nullptr;
  if (!screen) {
    // Nobody could close it: end as maintenance at once rather than wait for ever.
    Debug::LogWarning("FetchMaintenanceData: the maintenance screen could not be opened");
    return true;
  }
  if (auto* maintenance = dynamic_cast<MaintenancePresenter*>(screen)) maintenance->Setup(*data_);
  // The screen may close after this state is gone, so the listener checks the reference before
  // touching the child state.
  NodeRef<FetchMaintenanceData> self(this);
  screen->onClose().AddListener([self](const UIAnswerPtr&) {
    if (FetchMaintenanceData* node = self.get()) node->state().GetChild().SetState(1);
  });
  return false;
}

}  // namespace Vantor
