/*
 * Sends a tutorial call whose step and name are chosen by the caller and held until the record is
 * prepared.
 */
#include "debug/tools/DebugTutorialStep.h"

#include <memory>
#include <utility>

#include "api/PlayerTutorial.h"
#include "assets/T.h"

namespace Vantor {

DebugTutorialStep::DebugTutorialStep(IBehaviour* parent, TutorialStep step, std::string name, bool dispLoading)
    : CallState(parent, {"Download_PlayerCreateFailed", "Download_PlayerCreateFailedTimeout"}, dispLoading),
      m_Step(step),
      m_Name(std::move(name)) {}

void DebugTutorialStep::ModifyParameter(ConnectionBase& record) {
  // Naming FetchDataState passes over any override in CallState; the request is then set last,
  // replacing whatever the record held.
  FetchDataState::ModifyParameter(record);
  auto request = std::make_shared<PlayerTutorial::RequestData>();
  request->step = static_cast<int32_t>(m_Step);
  request->name = m_Name;
  record.Request = request;
}

}  // namespace Vantor
