#pragma once
// "mission/list" as a connection sub-state: loading shown, and on failure its error dialog before it
// fails. Its owner polls IsSucceed / IsFailed and kills it. It claims the fetch base's statuses (an
// unhandled error and the time-out), so those end in its dialog and its failed outcome.

#include <memory>
#include <string>

#include "api/MissionListGet.h"
#include "net/FetchDataState.h"

namespace Vantor {

class FetchMissionData : public FetchDataState {
 public:
  explicit FetchMissionData(IBehaviour* parent);
  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  // A body that cannot be read fails the call.
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override { return !data; }
  std::string GetErrorText(ResponseStatus status) override;

  // The reply's result; every list present, a missing one empty.
  std::shared_ptr<MissionListGet::Result> data;
};

}  // namespace Vantor
