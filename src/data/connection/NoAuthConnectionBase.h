#pragma once
// The base of the calls made before login.

#include <string>

#include "data/connection/RPCParameter.h"

namespace Vantor::ConnectionDatas {

// Calls made before login: API base URL + "no_auth_rpc", without the token.
class NoAuthConnectionBase : public RPCParameter {
 public:
  std::string Uri() const override;
  bool AuthenticationRequired() const override { return false; }
};

}  // namespace Vantor::ConnectionDatas
