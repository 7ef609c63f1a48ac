/*
 * Supplies the registry row pairing WWWClient::HttpMethod with its enum formatter.
 */
#include "net/WWWKitFormatters.h"

namespace WWWKit {

std::vector<Vantor::FormatterRow> WWWKitFormatterRows() {
  return {Vantor::MessagePack::RowOf<WWWClient_HttpMethodFormatter>()};
}

}  // namespace WWWKit
