/*
 * Plays the purchase server from a scripted state. Each known call is recorded in the state before
 * its answer is chosen, so refused orders can be read back too. Params are parsed without
 * exceptions, and malformed ones still get an answer, with empty strings and a zero id in place of
 * the values. The scripted statuses of a check are used up one by one, while conflicts and
 * refusals stay in force.
 */
#include "PurchaseApiState.h"

#include "ApiPeer.h"

namespace api_peer {

namespace {

nlohmann::json PurchaseFixture(const std::string& method, const std::string& name) {
  auto found = ApiPeer::Fixture(method, name);
  return found ? *found : nlohmann::json();
}

std::string StringMember(const nlohmann::json& params, const char* key) {
  if (!params.is_object()) return "";
  auto it = params.find(key);
  return it != params.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

bool IsPurchaseApiMethod(const std::string& method) {
  return method == "purchase/generate" || method == "purchase/check" || method == "purchase/order";
}

std::optional<PurchaseApiAnswer> AnswerPurchaseApi(PurchaseApiState& state, const std::string& method,
                                                   const std::string& params,
                                                   const std::map<std::string, std::string>& headers) {
  if (!IsPurchaseApiMethod(method)) return std::nullopt;
  const nlohmann::json parsed = nlohmann::json::parse(params, nullptr, false);
  PurchaseApiAnswer answer;
  if (method == "purchase/generate") {
    state.generated.push_back(parsed);
    const int n = ++state.ordersIssued;
    answer.result = {{"order_id", "ORD-" + std::to_string(n)}, {"sign", "sig-" + std::to_string(n)}};
    return answer;
  }
  if (method == "purchase/check") {
    const std::string order = StringMember(parsed, "transaction_id");
    state.checked.push_back(order);
    int status = 2;
    // An unscripted order gets an empty queue here and reads as status 2. A queue of {3, 1}
    // answers 3, then 1, then 2 from there on.
    auto& queue = state.checks[order];
    if (!queue.empty()) {
      status = queue.front();
      queue.pop_front();
    }
    // A status other than 1 and 3 takes the "open" fixture; the scripted number then replaces any
    // "status" the fixture holds.
    answer.result = PurchaseFixture(method, status == 1 ? "default" : status == 3 ? "canceled" : "open");
    if (answer.result.is_object()) answer.result["status"] = status;
    return answer;
  }
  PurchaseOrderCall call;
  if (parsed.is_object() && parsed.contains("m_purchase_id") && parsed["m_purchase_id"].is_number_integer())
    call.purchaseId = parsed["m_purchase_id"].get<int64_t>();
  call.productId = StringMember(parsed, "product_id");
  call.transactionId = StringMember(parsed, "transaction_id");
  if (auto it = headers.find("x-order-mny"); it != headers.end()) call.orderMny = it->second;
  state.orders.push_back(call);
  answer.result = PurchaseFixture(method, "default");
  // A conflict wins when an id is in both containers, and it drops the credit; a refusal keeps the
  // credit in the result and adds the error text.
  if (state.conflicts.count(call.transactionId)) {
    answer.status = "409";
    answer.result = nullptr;
  } else if (auto refused = state.refusals.find(call.transactionId); refused != state.refusals.end()) {
    answer.err = refused->second;
  }
  return answer;
}

}  // namespace api_peer
