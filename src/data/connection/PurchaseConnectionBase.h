/*
 * Supplies purchase calls with their request fields, endpoint and login requirement. The class
 * stays abstract, since GetData() is still pure and a concrete call must define it.
 */
#pragma once
// The base of the store purchase order.

#include <optional>
#include <string>

#include "data/connection/RPCParameter.h"

namespace Vantor::ConnectionDatas {

// The store purchase order: API base URL + "purchase/android".
class PurchaseConnectionBase : public RPCParameter {
 public:
  struct RequestData : RequestRecord<RequestData> {
    std::optional<std::string> product_id;
    std::optional<std::string> product_name;
    std::optional<std::string> transaction_id;
    std::optional<std::string> receipt;

    // The quoted keys are independent of the member names: renaming a member leaves its key
    // unchanged, while editing a key changes the field table.
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(
          Field("product_id", &RequestData::product_id), Field("product_name", &RequestData::product_name),
          Field("transaction_id", &RequestData::transaction_id), Field("receipt", &RequestData::receipt));
    }
  };

  std::string Uri() const override;
  bool AuthenticationRequired() const override { return true; }
};

}  // namespace Vantor::ConnectionDatas
