#pragma once
// What the client sent to the fake API server: the "params" form field of every JSON-RPC call of a method.

#include <string>
#include <vector>

#include "platform/testing/FakeWebTransport.h"

namespace Vantor::Testing {

inline std::vector<std::string> RpcParamsOf(const plat::web::FakeWebTransport& web, const std::string& method) {
  std::vector<std::string> out;
  for (const auto& request : web.requests()) {
    std::string m, params;
    for (const auto& [name, value] : request.FormFields()) {
      if (name == "method") m = value;
      if (name == "params") params = value;
    }
    if (m == method) out.push_back(params);
  }
  return out;
}

}  // namespace Vantor::Testing
