#pragma once
// A connection sub-state that puts the tutorial on any step, with a name, through "player/tutorial".

#include <string>

#include "data/player/TutorialStep.h"
#include "net/FetchDataState.h"

namespace Vantor {

class DebugTutorialStep : public FetchDataState {
 public:
  DebugTutorialStep(IBehaviour* parent, TutorialStep step, std::string name, bool dispLoading);

  // Keeps the unhandled-error and time-out entries of the base, then sends {step, name}.
  void ModifyParameter(ConnectionBase& record) override;
  std::string GetErrorText(ResponseStatus status) override;

  TutorialStep m_Step;
  std::string m_Name;
};

}  // namespace Vantor
