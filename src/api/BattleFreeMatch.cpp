/*
 * Builds a fresh vector of three rows per call, since record, reply and nested result register
 * separately.
 */
#include "api/BattleFreeMatch.h"

namespace Vantor::ConnectionDatas {

std::vector<FormatterRow> BattleFreeMatchFormatterRows() {
  using namespace MessagePack;
  return {RecordRow<BattleFreeMatch>(), RecordRow<BattleFreeMatch::ResponseData>(),
          RecordRow<BattleFreeMatch::Result>()};
}

}  // namespace Vantor::ConnectionDatas
