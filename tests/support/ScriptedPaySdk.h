#pragma once
// A channel adapter for the purchase tests: it keeps every payment handed to it with its callback for the
// test to answer, and says whether the client posts paid orders itself. Bound as the SDK door's adapter
// (initialised) while the guard lives.

#include <string>
#include <utility>
#include <vector>

#include "features/sdk/ISDKHandler.h"
#include "features/sdk/SDKManager.h"

namespace Vantor::Testing {

class ScriptedPaySdk : public ISDKHandler {
 public:
  struct Payment {
    SDK::PayData data;
    PayCallback callback;
  };

  Headers PortwellLoginRequestHeaders() override { return {}; }
  void Pay(SDK::PayData payData, PayCallback callback) override { payments.push_back({std::move(payData), std::move(callback)}); }
  bool IsOrderLocalNotice() override { return localNotice; }
  bool Exit(VoidCallback) override { return false; }

  // Answers the last payment.
  void Answer(bool success, std::string message = "") {
    if (!payments.empty() && payments.back().callback) payments.back().callback(success, std::move(message));
  }

  bool localNotice = true;
  std::vector<Payment> payments;
};

// Binds a fresh adapter (initialised unless told otherwise) until the guard goes.
struct BoundPaySdk {
  explicit BoundPaySdk(bool orderLocalNotice, SDKManager::InitStatus status = SDKManager::InitStatus::Inited) {
    sdk.localNotice = orderLocalNotice;
    SDKManager::UseHandlerForTesting(&sdk, SDKType::TapTapSDK, status);
  }
  ~BoundPaySdk() { SDKManager::UseHandlerForTesting(nullptr, SDKType::None, SDKManager::InitStatus::None); }
  ScriptedPaySdk* operator->() { return &sdk; }
  ScriptedPaySdk sdk;
};

}  // namespace Vantor::Testing
