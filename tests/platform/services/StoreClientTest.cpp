#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/iap/StoreClient.h"
#include "platform/testing/Host.h"

namespace {

using plat::iap::InitializationFailureReason;
using plat::iap::PendingPurchase;
using plat::iap::Product;
using plat::iap::ProductDefinition;
using plat::iap::PurchaseFailureReason;
using plat::iap::PurchaseProcessingResult;
using plat::iap::SimulatedStore;
using plat::iap::StoreClient;

// What the client reported, in order: "init", "init-failed <n>", "purchase <id> <transaction>", "failed <id> <n>".
struct Listener : plat::iap::StoreListener {
  void OnInitialized(StoreClient&, plat::iap::ExtensionProvider&) override { events.push_back("init"); }
  void OnInitializeFailed(InitializationFailureReason r) override {
    events.push_back("init-failed " + std::to_string(static_cast<int>(r)));
  }
  PurchaseProcessingResult ProcessPurchase(const Product& p) override {
    events.push_back("purchase " + p.definition.id + " " + p.transactionID);
    receipts.push_back(p.receipt);
    return answer;
  }
  void OnPurchaseFailed(const Product& p, PurchaseFailureReason r) override {
    events.push_back("failed " + p.definition.id + " " + std::to_string(static_cast<int>(r)));
  }
  PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
  std::vector<std::string> events;
  std::vector<std::string> receipts;
};

std::vector<ProductDefinition> Crystals() { return {{"crystal.60", "", {}}, {"crystal.300", "", {}}}; }

TEST(StoreClient, InitialisesOnTheNextFrameOnceWithTheKnownProducts) {
  eng::testing::Host host;
  SimulatedStore::Current().unknownProducts = {"crystal.300"};
  SimulatedStore::Current().metadata["crystal.60"].localizedPriceString = "¥6";
  Listener listener;
  StoreClient client;
  client.Initialize(listener, Crystals());
  EXPECT_TRUE(listener.events.empty());
  host.Frame();
  client.Initialize(listener, Crystals());
  host.Frame();
  EXPECT_EQ(listener.events, std::vector<std::string>{"init"});
  ASSERT_EQ(client.products().size(), 1u);
  EXPECT_EQ(client.products()[0].definition.storeSpecificId, "crystal.60");
  EXPECT_EQ(client.products()[0].metadata.localizedPriceString, "¥6");
  EXPECT_EQ(client.WithID("crystal.300"), nullptr);
}

TEST(StoreClient, InitialisationFailures) {
  struct Case {
    const char* what;
    std::optional<InitializationFailureReason> scripted;
    std::vector<std::string> unknown;
    const char* event;
  };
  const std::vector<Case> cases = {
      {"scripted", InitializationFailureReason::AppNotKnown, {}, "init-failed 2"},
      {"no product sold", std::nullopt, {"crystal.60", "crystal.300"}, "init-failed 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::testing::Host host;
    SimulatedStore::Current().initializationFailure = c.scripted;
    SimulatedStore::Current().unknownProducts = c.unknown;
    Listener listener;
    StoreClient client;
    client.Initialize(listener, Crystals());
    host.Frame();
    EXPECT_EQ(listener.events, std::vector<std::string>{c.event});
    EXPECT_FALSE(client.initialized());
  }
}

TEST(StoreClient, APendingPurchaseIsReportedAgainUntilConfirmedAcrossRestarts) {
  eng::testing::Host host;
  Listener first;
  {
    StoreClient client;
    client.Initialize(first, Crystals());
    host.Frame();
    client.InitiatePurchase("crystal.60");
    host.Frame();
    ASSERT_EQ(first.events.size(), 2u);
    EXPECT_EQ(first.events[1].rfind("purchase crystal.60 sim.", 0), 0u);
    // A second purchase of a product still pending is refused.
    client.InitiatePurchase("crystal.60");
    host.Frame();
    EXPECT_EQ(first.events.back(), "failed crystal.60 1");
  }
  ASSERT_EQ(SimulatedStore::Current().Pending().size(), 1u);
  const PendingPurchase kept = SimulatedStore::Current().Pending()[0];
  EXPECT_EQ(kept.receipt, first.receipts[0]);

  Listener second;
  StoreClient again;
  again.Initialize(second, Crystals());
  host.Frame();
  EXPECT_EQ(second.events, (std::vector<std::string>{"init", "purchase crystal.60 " + kept.transactionId}));
  again.ConfirmPendingPurchase("crystal.60", kept.transactionId);
  EXPECT_TRUE(SimulatedStore::Current().Pending().empty());

  Listener third;
  StoreClient last;
  last.Initialize(third, Crystals());
  host.Frame();
  EXPECT_EQ(third.events, std::vector<std::string>{"init"});
}

TEST(StoreClient, ScriptedFailuresAndCompletedPurchases) {
  eng::testing::Host host;
  SimulatedStore::Current().outcomes["crystal.60"] = {PurchaseFailureReason::UserCancelled, std::nullopt};
  Listener listener;
  listener.answer = PurchaseProcessingResult::Complete;
  StoreClient client;
  client.InitiatePurchase("crystal.60");  // before initialisation
  client.Initialize(listener, Crystals());
  host.Frame();
  for (const char* id : {"crystal.60", "crystal.60", "crystal.999"}) client.InitiatePurchase(id);
  host.Frame();
  ASSERT_EQ(listener.events.size(), 5u);
  EXPECT_EQ(listener.events[0], "failed crystal.60 0");
  EXPECT_EQ(listener.events[2], "failed crystal.60 4");
  EXPECT_EQ(listener.events[3].rfind("purchase crystal.60 ", 0), 0u);
  EXPECT_EQ(listener.events[4], "failed crystal.999 2");
  // Answered complete: nothing stays pending.
  EXPECT_TRUE(SimulatedStore::Current().Pending().empty());
}

TEST(StoreClient, ADestroyedClientReportsNothing) {
  eng::testing::Host host;
  Listener listener;
  auto client = std::make_unique<StoreClient>();
  client->Initialize(listener, Crystals());
  client.reset();
  host.Frame();
  EXPECT_TRUE(listener.events.empty());
}

TEST(SimulatedStore, StoredListsThatAreNotPurchasesAreDropped) {
  struct Case {
    const char* text;
    size_t kept;
  };
  for (const Case& c : std::vector<Case>{{"", 0},
                                         {"{}", 0},
                                         {R"([["a","t","r"],["b",1,"r"],["c","t"],7])", 1},
                                         {R"([["a","t","r"],["b","u","s"]])", 2}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SimulatedStore::ParsePending(c.text).size(), c.kept);
  }
}

}  // namespace
