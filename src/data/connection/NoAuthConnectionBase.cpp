/*
 * Forms the address by plain concatenation, so any separating slash must come from HostUrl().
 */
#include "data/connection/NoAuthConnectionBase.h"

#include "net/HttpManager.h"

namespace Vantor::ConnectionDatas {

std::string NoAuthConnectionBase::Uri() const { return HttpManager::HostUrl() + "no_auth_rpc"; }

}  // namespace Vantor::ConnectionDatas
