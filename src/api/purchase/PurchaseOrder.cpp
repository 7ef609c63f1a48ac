/*
 * Builds the order URL by plain concatenation, so HostUrl() must supply the separating slash.
 */
#include "api/purchase/PurchaseOrder.h"

#include "net/HttpManager.h"

namespace Vantor::ConnectionDatas {

std::string PurchaseOrder::Uri() const { return HttpManager::HostUrl() + "purchase/order"; }

}  // namespace Vantor::ConnectionDatas
