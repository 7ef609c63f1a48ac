#pragma once
// A connection sub-state that puts the tutorial on any step, with a name, through "player/tutorial".

#include <string>

#include "data/player/TutorialStep.h"
#include "data/connection/FetchDataState.h"
#include "api/PlayerTutorial.h"
#include "api/ReplyState.h"

namespace Vantor {

class DebugTutorialStep : public CallState<PlayerTutorial> {
 public:
  DebugTutorialStep(IBehaviour* parent, TutorialStep step, std::string name, bool dispLoading);

  // Keeps the unhandled-error and time-out entries of the base, then sends {step, name}.
  void ModifyParameter(ConnectionBase& record) override;

  TutorialStep m_Step;
  std::string m_Name;
};

}  // namespace Vantor
