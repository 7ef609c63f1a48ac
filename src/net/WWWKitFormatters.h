#pragma once
// The registry rows of the web request layer's types.

#include <vector>

#include "net/WWWClient.h"
#include "net/msgpack/Formatters.h"

namespace WWWKit {

using WWWClient_HttpMethodFormatter = Vantor::MessagePack::EnumFormatter<WWWClient::HttpMethod>;

std::vector<Vantor::FormatterRow> WWWKitFormatterRows();

}  // namespace WWWKit
