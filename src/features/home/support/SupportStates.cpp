/*
 * Supplies the steps that differ between the support pages' server calls. OpinionSendState keeps
 * the form's values from construction until ModifyParameter copies them into a request, while
 * ConfirmAction and CompleteAction pass the confirmation screen and the success toast to
 * ConnectionHookSteps. SubTutorialReadState only adds the id of its page.
 */
#include "features/home/support/SupportStates.h"

#include <memory>
#include <utility>

#include "api/PlayerReview.h"
#include "api/SubTutorialRead.h"
#include "api/TitleRequestContact.h"
#include "assets/T.h"
#include "features/home/support/MenuContactPresenter.h"
#include "ui/connection/ConnectionHookSteps.h"

namespace Vantor {

// Inside std::move the names mean the parameters, which hide the members of the same name. Code
// added to the body would see the moved-from strings unless it wrote this->.
OpinionSendState::OpinionSendState(IBehaviour* parent, int64_t display_id, std::string app_version, std::string os,
                                   std::string os_name, std::string os_version, std::string detail)
    : ConnectionStateBase(parent, std::make_shared<TitleRequestContact>(), true),
      display_id(display_id),
      app_version(std::move(app_version)),
      os(std::move(os)),
      os_name(std::move(os_name)),
      os_version(std::move(os_version)),
      detail(std::move(detail)) {}

// The strings are copied and not moved, so the state keeps its values and a repeated call builds
// the same request again.
void OpinionSendState::ModifyParameter(NoAuthConnectionBase& record) {
  auto request = std::make_shared<TitleRequestContact::RequestData>();
  request->display_id = display_id;
  request->app_version = app_version;
  request->os = os;
  request->os_name = os_name;
  request->os_version = os_version;
  request->detail = detail;
  record.Request = std::move(request);
}

ConnectionStateBase::ConfirmResult OpinionSendState::ConfirmAction(SubState& child) {
  return ConnectionHookSteps::Confirm(*this, child, UIType::Menu_OpinionConfirm, [](IUIPresenter& screen) {
    // Setup runs only if the opened screen really is the confirmation presenter; a null cast skips
    // it.
    if (auto* confirm = dynamic_cast<MenuOpinionConfirmPresenter*>(&screen)) confirm->Setup();
  });
}

bool OpinionSendState::CompleteAction(SubState& child) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonSuccess, UI::T::_("Contact_Opinion_SendSuccessTitle"),
                                    UI::T::_("Contact_Opinion_SendSuccessDescription"));
}

void SubTutorialReadState::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<SubTutorialRead::RequestData>();
  request->m_sub_tutorial_id = sub_tutorial_id;
  record.Request = std::move(request);
  // A failed report ends here, after the error dialog: the page closes and the player stays where they are.
  FetchDataState::ModifyParameter(record);
}

}  // namespace Vantor
