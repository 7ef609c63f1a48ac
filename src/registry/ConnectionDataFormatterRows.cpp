// The record bases' rows, defined here above the records they take in (the declaration is net's).

#include "data/connection/ConnectionDataFormatterRows.h"

// The union writes and reads its case through the case's own formatter.
#include "api/BattleFreeMatch.h"

namespace Vantor::ConnectionDatas {

std::vector<FormatterRow> ConnectionDataFormatterRows() {
  using namespace MessagePack;
  return {RowOf<ConnectionBaseFormatter>(), RowOf<ParameterFormatter>(), RowOf<RPCParameter_ResponseDataFormatter>(),
          RowOf<RPCParameter_ModifiablePlayerResultFormatter>()};
}

}  // namespace Vantor::ConnectionDatas
