// The texts the crystal store reads besides server replies; the first byte picks the reader, the rest is
// the text. 0: a first-purchase campaign's reward list (master data), 1: the paid orders kept in the
// protected store, 2: the phone store client's pending purchases kept in the key-value store. Each reader
// gives only whole entries and never throws.

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "features/shop/crystal/CrystalPurchaseState.h"
#include "features/shop/crystal/FirstPurchase.h"
#include "platform/services/iap/StoreClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0: {
      std::vector<Vantor::FirstPurchaseRewardData> rewards;
      Vantor::FirstPurchaseModel::ParseRewards(text, rewards);
      for (const auto& reward : rewards)
        if (!reward.reward) std::abort();
      break;
    }
    case 1: {
      std::set<std::string> seen;
      for (const auto& order : Vantor::KeptCrystalOrders::Parse(text))
        if (order.orderId.empty() || order.productId.empty() || !seen.insert(order.orderId).second) std::abort();
      break;
    }
    default:
      plat::iap::SimulatedStore::ParsePending(text);
      break;
  }
  return 0;
}
