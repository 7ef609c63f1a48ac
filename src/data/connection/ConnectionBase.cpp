/*
 * Appends the call path to the host URL without adding a slash.
 */
#include "data/connection/ConnectionBase.h"

#include "net/HttpManager.h"

namespace Vantor::ConnectionDatas {

std::string ConnectionBase::Uri() const { return HttpManager::HostUrl() + "rpc"; }

}  // namespace Vantor::ConnectionDatas
