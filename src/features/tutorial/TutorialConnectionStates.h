#pragma once
// The two reports of tutorial progress on "player/tutorial": a plain step, and the name step with the
// player's chosen name. Their replies' player-data changes are merged as for every such method.

#include <memory>
#include <string>

#include "api/PlayerTutorialUpdateName.h"
#include "api/PlayerTutorialUpdateStep.h"
#include "data/player/TutorialStep.h"
#include "api/ReplyState.h"
#include "data/connection/ConnectionStateBase.h"

namespace Vantor {

// {"step": step} with the loading indicator; a failure shows "Common_Connection_UndefinedFailed" in a
// SubmitOK dialog before it ends.
class TutorialUpdateStepState : public CallState<PlayerTutorialUpdateStep> {
 public:
  TutorialUpdateStepState(IBehaviour* parent, TutorialStep step);
  void ModifyParameter(ConnectionBase& record) override;

  TutorialStep step;
};

// {"step": 3, "name": name} with the loading indicator. A reply that finds a forbidden word counts as a
// failure. Success ends after its toast; a failure after its dialog. The name is never logged.
class TutorialUpdateNameState : public ConnectionStateBase {
 public:
  TutorialUpdateNameState(IBehaviour* parent, std::string name);
  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool CompleteAction(SubState& child) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;
  // The failure dialog's text key for the reply kept and the status.
  std::string FailureTextKey(ResponseStatus status) const;

  std::string name;
  std::shared_ptr<PlayerTutorialUpdateName::Result> result;
};

}  // namespace Vantor
