/*
 * Sends the event id and keeps the reply's result for both weekend challenge calls.
 * HasErrorOnSuccess judges the term from `data`, so it depends on OnSuccess having stored the
 * result first.
 */
#include "features/entry/WeekEndChallengeConnectionStates.h"

#include "net/ReadReply.h"

namespace Vantor {

WeekEndChallengeTermState::WeekEndChallengeTermState(IBehaviour* parent, std::shared_ptr<ConnectionBase> record,
                                                     const char* method, int32_t _mWecId)
    : ConnectionStateBase(parent, std::move(record), true), mWecId(_mWecId), m_Method(method) {}

void WeekEndChallengeTermState::ModifyParameter(ConnectionBase& record) {
  // The reset call uses this same request type, so the event id is filled in here once for both.
  auto request = std::make_shared<WecInit::RequestData>();
  request->m_wec_id = mWecId;
  record.Request = request;
}

void WeekEndChallengeTermState::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  // Both calls share one reply shape.
  const auto response = ReadReply<WecInit::ResponseData>(reply, m_Method);
  data = response ? response->result : nullptr;
}

}  // namespace Vantor
