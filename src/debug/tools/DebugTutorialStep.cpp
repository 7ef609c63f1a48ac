#include "debug/tools/DebugTutorialStep.h"

#include <memory>
#include <utility>

#include "api/PlayerTutorial.h"
#include "assets/T.h"

namespace Vantor {

DebugTutorialStep::DebugTutorialStep(IBehaviour* parent, TutorialStep step, std::string name, bool dispLoading)
    : FetchDataState(parent, std::make_shared<PlayerTutorial>(), dispLoading, true, SystemDialogType::SubmitOK),
      m_Step(step),
      m_Name(std::move(name)) {}

void DebugTutorialStep::ModifyParameter(ConnectionBase& record) {
  FetchDataState::ModifyParameter(record);
  auto request = std::make_shared<PlayerTutorial::RequestData>();
  request->step = static_cast<int32_t>(m_Step);
  request->name = m_Name;
  record.Request = request;
}

std::string DebugTutorialStep::GetErrorText(ResponseStatus status) {
  return UI::T::_(status == ResponseStatus::ERROR_TIMEOUT ? "Download_PlayerCreateFailedTimeout"
                                                         : "Download_PlayerCreateFailed");
}

}  // namespace Vantor
