#pragma once
// A record's params as the JSON object the request carries, keys in their written order.

#include <nlohmann/json.hpp>

#include "net/HttpClient.h"
#include "net/Parameter.h"

namespace Vantor::ApiTests {

inline nlohmann::ordered_json Params(const ConnectionDatas::Parameter& record) {
  return nlohmann::ordered_json::parse(WWWKit::HttpClient::RequestJson(record));
}

}  // namespace Vantor::ApiTests
