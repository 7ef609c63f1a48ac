#pragma once
// What the crystal purchase methods answer when no result is set for them. "purchase/generate" opens an
// order "ORD-<n>" (with the sign "sig-<n>"); "purchase/check" {"transaction_id"} answers the next scripted
// status of that order (2, still open, once none is left), a paid one (1) with the crystals credited;
// "purchase/order" records the receipt, its "m_purchase_id" and the "X-ORDER-MNY" header it came with, and
// answers the credit, or 409 for an order in `conflicts`, or a SUCCESS with "X-ERR" for one in `refusals`.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace api_peer {

struct PurchaseOrderCall {
  int64_t purchaseId = 0;
  std::string productId;
  std::string transactionId;
  std::optional<std::string> orderMny;  // the "X-ORDER-MNY" header; none when absent
};

struct PurchaseApiState {
  std::map<std::string, std::deque<int>> checks;      // order id -> the statuses its next checks answer
  std::set<std::string> conflicts;                    // transaction ids "purchase/order" answers 409
  std::map<std::string, std::string> refusals;        // transaction id -> the "X-ERR" text
  int ordersIssued = 0;
  std::vector<nlohmann::json> generated;              // the params of each "purchase/generate"
  std::vector<std::string> checked;                   // the order id of each "purchase/check"
  std::vector<PurchaseOrderCall> orders;              // each "purchase/order"
};

struct PurchaseApiAnswer {
  nlohmann::json result;
  std::optional<std::string> status;
  std::optional<std::string> err;
};

bool IsPurchaseApiMethod(const std::string& method);
// The answer of a purchase method from its params text and the request headers (lower-case names); none for
// other methods.
std::optional<PurchaseApiAnswer> AnswerPurchaseApi(PurchaseApiState& state, const std::string& method,
                                                   const std::string& params,
                                                   const std::map<std::string, std::string>& headers);

}  // namespace api_peer
