/*
 * Takes one crystal purchase through a real HTTP connection to a local peer, to check that the
 * posted order, its price included, survives the actual transport. The payment itself is still
 * answered by the scripted SDK. Waiting goes through RunReal, as the replies come from a socket
 * and not from the fake transport.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ApiPeer.h"
#include "CrystalWorld.h"
#include "features/shop/crystal/CrystalPurchaseState.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"

namespace {

using crystal_test::CrystalWorld;
using Vantor::CrystalPurchaseState;

// Over real HTTP to the local API peer: the order is opened, paid, posted with its price header and credited.
TEST(CrystalPurchasePeer, APostedOrderCarriesItsPriceToTheServer) {
  CrystalWorld w(true);
  api_peer::ApiPeer api;
  // The purchase state is in place before the server starts taking requests.
  api.SetPurchaseApiState({});
  api.Start();
  // The world's constructor routes to the fake transport, so transport and host are switched after
  // it and before the purchase makes its first request.
  w.host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
  Vantor::HttpManager::SetHostUrl(api.BaseUrl());
  auto purchaser = Vantor::MakeNode<Vantor::Purchaser>(*w.sequence, w.sequence->refTransform());
  purchaser->Init({{"crystal.1200", "", {}}});
  w.host.Frame();
  // Index 1 is the row with id 2, crystal.1200 and price 12000, which explains the purchase id and
  // price expected from the peer.
  auto model = Vantor::PurchaseModel::Build(w.products[1], nullptr, 1);
  auto state = Vantor::MakeNode<CrystalPurchaseState>(*w.sequence, w.sequence->refTransform(), model, purchaser);
  ASSERT_TRUE(w.RunReal([&] { return !w.sdk->payments.empty(); }));
  EXPECT_EQ(w.sdk->payments[0].data.orderId, "ORD-1");
  w.sdk->Answer(true);
  ASSERT_TRUE(w.RunReal([&] { return w.Toast() != nullptr; }));
  // A copy taken once the toast is up, that is, after the order was answered.
  const api_peer::PurchaseApiState seen = api.purchaseApiState();
  ASSERT_EQ(seen.orders.size(), 1u);
  EXPECT_EQ(seen.orders[0].orderMny, "12000");
  EXPECT_EQ(seen.orders[0].transactionId, "ORD-1");
  EXPECT_EQ(seen.orders[0].purchaseId, 2);
  bool posted = false;
  for (const auto& request : api.Requests()) posted = posted || (request.path == "/purchase/order" && request.method == "purchase/order");
  EXPECT_TRUE(posted);
  // The credited crystals are merged.
  EXPECT_EQ(Vantor::PlayerDataManager::PlayerDataSet()->GetItem(1001)->num, 600);
  // The state succeeds only after the completion toast has closed.
  w.CloseToast();
  ASSERT_TRUE(w.RunReal([&] { return state->IsSucceed(); }));
  api.Stop();
}

}  // namespace
