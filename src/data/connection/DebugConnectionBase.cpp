/*
 * Appends the debug path to the host URL, read per call.
 */
#include "data/connection/DebugConnectionBase.h"

#include "net/HttpManager.h"

namespace Vantor::ConnectionDatas {

std::string DebugConnectionBase::Uri() const { return HttpManager::HostUrl() + "debug_rpc"; }

}  // namespace Vantor::ConnectionDatas
