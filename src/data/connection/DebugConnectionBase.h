#pragma once
// The base of the debug calls.

#include <string>

#include "data/connection/RPCParameter.h"

namespace Vantor::ConnectionDatas {

// Debug calls: API base URL + "debug_rpc", authenticated.
class DebugConnectionBase : public RPCParameter {
 public:
  std::string Uri() const override;
  bool AuthenticationRequired() const override { return true; }
};

}  // namespace Vantor::ConnectionDatas
