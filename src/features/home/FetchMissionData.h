#pragma once
// "mission/list" as a connection sub-state: loading shown, and on failure its error dialog before it
// fails. Its owner polls IsSucceed / IsFailed and kills it. It claims the fetch base's statuses (an
// unhandled error and the time-out), so those end in its dialog and its failed outcome.

#include "api/MissionListGet.h"
#include "api/ReplyState.h"

namespace Vantor {

// `data`, the reply's result: every list present, a missing one empty. A body that cannot be read fails
// the call.
class FetchMissionData : public ReplyState<MissionListGet, ReplyPart::ResultOrEmpty> {
 public:
  explicit FetchMissionData(IBehaviour* parent);
  void ModifyParameter(ConnectionBase& record) override;

 protected:
  void OnArrived() override;
  void OnReply(ResponseStatus status) override;
};

}  // namespace Vantor
