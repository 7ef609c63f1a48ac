/*
 * Appends the purchase route directly to HostUrl(), which must supply any separating slash.
 */
#include "data/connection/PurchaseConnectionBase.h"

#include "net/HttpManager.h"

namespace Vantor::ConnectionDatas {

std::string PurchaseConnectionBase::Uri() const { return HttpManager::HostUrl() + "purchase/android"; }

}  // namespace Vantor::ConnectionDatas
