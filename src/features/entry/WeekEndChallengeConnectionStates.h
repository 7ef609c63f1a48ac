#pragma once
// The two server calls of the weekend challenge: "wec/init" opens the player's status in the open event,
// "wec/reset" begins a new set. Each shows the loading indicator, fails when the event has left its term
// and leaves every other status to the current sequence.

#include <cstdint>
#include <memory>

#include "api/battle/WeekEndChallengeRecords.h"
#include "data/connection/ConnectionStateBase.h"

namespace Vantor {

// The common body: the event id as the request, the reply's result kept, out_of_term a failure.
class WeekEndChallengeTermState : public ConnectionStateBase {
 public:
  WeekEndChallengeTermState(IBehaviour* parent, std::shared_ptr<ConnectionBase> record, const char* method,
                            int32_t mWecId);

  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  // An unreadable reply counts as out of term too: the event cannot be shown as open.
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override { return !data || data->out_of_term; }

  int32_t mWecId = 0;
  std::shared_ptr<ConnectionDatas::WecTermResult> data;

 private:
  const char* m_Method;
};

class WeekEndChallengeInitConnectionState : public WeekEndChallengeTermState {
 public:
  WeekEndChallengeInitConnectionState(IBehaviour* parent, int32_t mWecId)
      : WeekEndChallengeTermState(parent, std::make_shared<WecInit>(), "wec/init", mWecId) {}
};

class WeekEndChallengeResetConnectionState : public WeekEndChallengeTermState {
 public:
  WeekEndChallengeResetConnectionState(IBehaviour* parent, int32_t mWecId)
      : WeekEndChallengeTermState(parent, std::make_shared<WecReset>(), "wec/reset", mWecId) {}
};

}  // namespace Vantor
