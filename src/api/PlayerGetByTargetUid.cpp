/*
 * Lists the formatter rows of the take-over lookup: the shared base's reply, then this request's
 * own reply and result.
 */
#include "api/PlayerGetByTargetUid.h"

namespace Vantor::ConnectionDatas {

std::vector<FormatterRow> PlayerGetByTargetUidFormatterRows() {
  using namespace MessagePack;
  return {RecordRow<TakeOverProfileConnectionBase::ResponseData>(), RecordRow<PlayerGetByTargetUid::ResponseData>(),
          RecordRow<PlayerGetByTargetUid::Result>()};
}

}  // namespace Vantor::ConnectionDatas
