// The shared deck, shop and purchase records sent as their senders send them, through a FetchDataState,
// against the local API peer: the purchase order's own road and header, its failures, and what never
// reaches a log.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"
#include "api/SharedDeckShopFormatterRows.h"
#include "api/StoreLoopback.h"
#include "ui/presenter/UIAnswer.h"

namespace Vantor::ConnectionStateTests {
namespace {

// Used both as a value that is sent and as a string that is searched for in the logs, so it has to
// stay distinctive enough not to match by chance.
const char* const kReceipt = "receipt-MIIT-5f2e";
const char* const kOrderId = "ORD-7f3a9c1e";  // what the peer's "purchase/generate" fixture answers

// The payment record of a purchase taken by the channel SDK, with a store receipt to show it travels.
void FillOrder(PurchaseOrder& record) {
  // The function fits the fill argument of PeerWorld's Send, which takes the record by reference.
  // The transaction id repeats the order id the peer hands out, so one string follows the purchase
  // through all its records.
  auto request = std::make_shared<PurchaseOrder::RequestData>();
  request->product_id = "crystal_600";
  request->product_name = "Crystal 60";
  request->transaction_id = kOrderId;
  request->receipt = kReceipt;
  request->m_purchase_id = 11;
  record.Request = request;
}

// The name must be passed in lower case, as the callers do. A missing header gives a marker text
// instead of an empty string, so absence can be compared directly and is not confused with an
// empty value.
std::string HeaderOf(const api_peer::LoggedRequest& request, const std::string& lowerName) {
  auto it = request.headers.find(lowerName);
  return it != request.headers.end() ? it->second : "<none>";
}

TEST(SharedDeckShopLoopback, ThePurchaseOrderTakesItsOwnPathWithTheSendersExtraHeader) {
  PeerWorld w;
  auto paid = w.Send<PurchaseOrder>(FillOrder, ConnectionStateBase::Headers{{"X-ORDER-MNY", "600"}},
                                    {S::PAYMENT_ERROR_CONFLICT});
  ASSERT_TRUE(paid->IsSucceed());
  // The sender's step runs first and still sees one of item 1001. The notification comes after the
  // merge and sees 600, so a sender must not expect the new amounts in its own step.
  EXPECT_EQ(*w.trace,
            (std::vector<std::string>{"sender decks 42,43 items 1001x1", "notify decks 42,43 items 1001x600"}));
  ASSERT_EQ(w.peer.RequestCount(), 1u);
  // Copied by value, so the checks below do not depend on the lifetime of the list that Requests()
  // returns.
  const api_peer::LoggedRequest sent = w.peer.Requests().back();
  EXPECT_EQ(sent.path, "/purchase/order");
  EXPECT_EQ(sent.method, "purchase/order");
  EXPECT_EQ(HeaderOf(sent, "x-order-mny"), "600");
  EXPECT_EQ(HeaderOf(sent, "x-token"), "tok-1");
  // Parsing and dumping again removes differences in spacing, while ordered_json keeps the key
  // order, so the order of the params is part of the check.
  EXPECT_EQ(nlohmann::ordered_json::parse(w.LastParams()).dump(),
            std::string(R"({"product_id":"crystal_600","product_name":"Crystal 60","transaction_id":")") + kOrderId +
                R"(","receipt":")" + kReceipt + R"(","m_purchase_id":11})");

  // The recovery of a store purchase sends no extra header.
  auto recovered = w.Send<PurchaseOrder>(FillOrder);
  EXPECT_TRUE(recovered->IsSucceed());
  // The first order did send this header, so its absence here shows that extra headers belong to
  // one send and do not carry over to the next.
  EXPECT_EQ(HeaderOf(w.peer.Requests().back(), "x-order-mny"), "<none>");
  EXPECT_EQ(w.peer.Requests().back().path, "/purchase/order");
}

TEST(SharedDeckShopLoopback, AConflictReachesTheSendersOwnErrorStep) {
  PeerWorld w;
  api_peer::Injection conflict;
  conflict.status = "409";
  // The injection is bound to the method name and has to be in place before the order is sent.
  w.peer.InjectFor("purchase/order", conflict);
  auto s = w.Send<PurchaseOrder>(FillOrder, ConnectionStateBase::Headers{{"X-ORDER-MNY", "600"}},
                                 {S::PAYMENT_ERROR_CONFLICT});
  SystemDialogPresenter* dialog = w.Dialog();
  ASSERT_NE(dialog, nullptr);
  // The status is already set while the dialog is still open, but the state counts as failed only
  // after the dialog has been closed, which is why the wait follows Close.
  EXPECT_EQ(s->responseStatus, S::PAYMENT_ERROR_CONFLICT);
  EXPECT_EQ(dialog->model->messageLabel, "通信エラー 409");
  dialog->Close(std::make_shared<UIAnswer::SystemDialog>(), false);
  ASSERT_TRUE(w.Await([&] { return s->IsFailed(); }));
  // An empty trace means that neither the sender's success step nor a data notification ran, and
  // the view below confirms that the item count is still 1.
  EXPECT_TRUE(w.trace->empty());
  EXPECT_EQ(PeerWorld::View(), "decks 42,43 items 1001x1");
}

TEST(SharedDeckShopLoopback, AnXErrReplyLeavesThePlayerDataAsItWas) {
  PeerWorld w;
  api_peer::Injection err;
  err.err = "<b>決済に失敗しました</b>";
  // The same error is registered for all three methods, so each of the sends below meets it.
  for (const char* method : {"purchase/order", "one_time_shop/purchase", "purchase/check"}) w.peer.InjectFor(method, err);
  auto order = w.Send<PurchaseOrder>(FillOrder, ConnectionStateBase::Headers{{"X-ORDER-MNY", "600"}});
  auto offer = w.Send<OneTimeShopPurchase>();
  auto check = w.Send<PurchaseCheck>(
      [](PurchaseCheck& r) { r.Request = std::make_shared<PurchaseCheck::RequestData>(kOrderId); });
  // The states still end as succeeded, so success alone does not tell a sender that the player
  // data was changed.
  EXPECT_TRUE(order->IsSucceed() && offer->IsSucceed() && check->IsSucceed());
  ASSERT_TRUE(order->result && order->result->updated);  // the diff was there
  // Three sender entries with no notification between them: each sender saw the starting data, and
  // none of the three diffs was merged.
  EXPECT_EQ(*w.trace, std::vector<std::string>(3, "sender decks 42,43 items 1001x1"));
  EXPECT_TRUE(PlayerDataManager::Instance()->UpdatedMissionsQueue().empty());
}

TEST(SharedDeckShopLoopback, APurchaseOutOfItsTermStillAppliesItsDiff) {
  PeerWorld w;
  // The replies differ in their item counts, 10, 12 and 14, so each view below can only come from
  // the purchase just made.
  for (const char* method : {"one_time_shop/purchase", "passport/purchase", "supply/purchase"})
    w.peer.UseFixture(method, "out_of_term");
  auto offer = w.Send<OneTimeShopPurchase>([](OneTimeShopPurchase& r) {
    auto request = std::make_shared<OneTimeShopPurchase::RequestData>();
    request->m_one_time_shop_id = 40;
    request->m_one_time_consumption_id = 401;
    r.Request = request;
  });
  ASSERT_TRUE(offer->IsSucceed() && offer->result);
  EXPECT_TRUE(offer->result->out_of_term);
  EXPECT_EQ(nlohmann::ordered_json::parse(w.LastParams()).dump(),
            R"({"m_one_time_shop_id":40,"m_one_time_consumption_id":401})");
  EXPECT_EQ(PeerWorld::View(), "decks 42,43 items 1001x10");
  // The mission queue grows by one through the same merge, so an expired offer still brings its
  // mission updates.
  ASSERT_EQ(PlayerDataManager::Instance()->UpdatedMissionsQueue().size(), 1u);
  EXPECT_TRUE(w.Send<PassportPurchase>()->result->out_of_term);
  EXPECT_EQ(PeerWorld::View(), "decks 42,43 items 1001x12");
  EXPECT_TRUE(w.Send<ShopSupplyPurchase>()->result->out_of_term);
  EXPECT_EQ(PeerWorld::View(), "decks 42,43 items 1001x14");
  // A fresh record sends its own empty params when the sender puts none in place.
  EXPECT_EQ(nlohmann::ordered_json::parse(w.LastParams()).dump(), R"({"supply_id":0,"consumption_id":0})");
}

TEST(SharedDeckShopLoopback, NoLogLineHoldsThePaymentOrAgeData) {
  PeerWorld w;
  auto generated = w.Send<PurchaseGenerateOrder>([](PurchaseGenerateOrder& r) {
    r.Request = std::make_shared<PurchaseGenerateOrder::RequestData>(2, false, 11, "crystal_600", 60, 600);
  });
  ASSERT_TRUE(generated->IsSucceed() && generated->result);
  // Ties the fixture's answer to the constant. If the two drifted apart, the log search below
  // would look for an order id that was not in use.
  ASSERT_EQ(generated->result->order_id, std::optional<std::string>(kOrderId));
  auto checked = w.Send<PurchaseCheck>([&](PurchaseCheck& r) {
    // The id is taken from the generate reply, so the check record depends on the first send
    // having finished with a result.
    r.Request = std::make_shared<PurchaseCheck::RequestData>(generated->result->order_id);
  });
  EXPECT_EQ(checked->result->status, PurchaseCheck::Result::kPaid);
  EXPECT_TRUE(w.Send<PurchaseOrder>(FillOrder, ConnectionStateBase::Headers{{"X-ORDER-MNY", "600"}})->IsSucceed());
  EXPECT_TRUE(w.Send<ShopVerifyAge>([](ShopVerifyAge& r) {
                 auto request = std::make_shared<ShopVerifyAge::RequestData>();
                 request->purchase_limit = true;
                 request->birth_year = 2010;
                 request->birth_month = 4;
                 r.Request = request;
               })->IsSucceed());
  // Read from the merged player data, since the verification flag reaches the client through the
  // diff and not through a member of its own in the result.
  EXPECT_TRUE(PlayerDataManager::GetPlayerDataSet()->IsAgeVerification());
  EXPECT_EQ(nlohmann::ordered_json::parse(w.LastParams()).dump(),
            R"({"purchase_limit":true,"birth_year":2010,"birth_month":4})");
  // A failure logs too: a broken body of each.
  api_peer::Injection cut;
  cut.body = api_peer::Injection::Body::Truncated;
  w.peer.InjectFor("purchase/generate", cut);
  // The broken body ends in a dialog, and the state fails only once that dialog is closed, so the
  // log is complete for the search only after the wait.
  auto broken = w.Send<PurchaseGenerateOrder>();
  ASSERT_NE(w.Dialog(), nullptr);
  w.Dialog()->Close(std::make_shared<UIAnswer::SystemDialog>(), false);
  ASSERT_TRUE(w.Await([&] { return broken->IsFailed(); }));

  // The values reached the server ...
  bool receiptSent = false;
  // Without this search the log checks would also pass for a receipt that had not been sent at
  // all. The or-assignment keeps a hit found in an earlier field or request.
  for (const auto& request : w.peer.Requests())
    for (const auto& [key, value] : request.form) receiptSent |= value.find(kReceipt) != std::string::npos;
  EXPECT_TRUE(receiptSent);
  // ... and no line of the client's log or of the peer's written request log.
  const std::string peerLog = api_peer::ApiPeer::DescribeRequests(w.peer.Requests());
  // The list mixes values with key names such as birth_year, so a log line that masks a value but
  // still prints its key fails as well.
  for (const char* secret :
       {kReceipt, kOrderId, "sig-0b1c", "receipt", "transaction_id", "birth_year", "birth_month", "order_id"}) {
    SCOPED_TRACE(secret);
    EXPECT_EQ(peerLog.find(secret), std::string::npos) << peerLog;
    for (const auto& line : w.host.log().lines()) EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
  }
}

TEST(SharedDeckShopLoopback, EveryOtherRecordIsAnsweredFromItsFixture) {
  PeerWorld w;
  auto shared = w.Send<DeckShare>([](DeckShare& r) {
    auto request = std::make_shared<DeckShare::RequestData>();
    request->deck_id = 42;
    request->arch_type = 1;
    request->key_card_ids = std::vector<int32_t>{100, 205, 300};
    request->deck_name = "Deck \"A\"";
    r.Request = request;
  });
  ASSERT_TRUE(shared->IsSucceed() && shared->result);
  EXPECT_FALSE(shared->result->already_exists || shared->result->has_ngword);
  // The quotation marks in the name must come through the JSON escaping unchanged, so the value is
  // compared after parsing.
  EXPECT_EQ(nlohmann::ordered_json::parse(w.LastParams()).at("deck_name"), "Deck \"A\"");
  // The records share one PeerWorld, so each view shows the result of all sends so far. Reordering
  // the sends changes the expected counts.
  EXPECT_EQ(PeerWorld::View(), "decks 42,43 items 1001x2");
  EXPECT_TRUE(w.Send<DeckUnshare>()->IsSucceed());
  EXPECT_EQ(PeerWorld::View(), "decks 42,43 items 1001x4");
  EXPECT_TRUE(w.Send<DeckGenerateShared>()->IsSucceed());
  EXPECT_EQ(PeerWorld::View(), "decks 42,43 items 1001x0");
  EXPECT_EQ(w.Send<DeckCopyShared>()->result->copy_num, 12);
  auto liked = w.Send<DeckLike>([](DeckLike& r) { r.Request = std::make_shared<DeckLike::RequestData>(9001); });
  EXPECT_EQ(liked->result->likes, 8);
  EXPECT_EQ(nlohmann::ordered_json::parse(w.LastParams()).dump(), R"({"shared_deck_id":9001})");
  EXPECT_EQ(w.Send<DeckCancelLike>()->result->likes, 7);
  EXPECT_EQ(w.Send<DeckFavorite>()->result->Favorites, 5);
  EXPECT_EQ(w.Send<DeckCancelFavorite>()->result->favorites, 4);
  auto listed = w.Send<DeckSharedList>();
  ASSERT_TRUE(listed->result && listed->result->deck_list);
  // 2^35 is 34359738368, which does not fit in 32 bits, so a narrowed player id would show up
  // here.
  EXPECT_EQ(listed->result->deck_list->at(0)->t_player_id, int64_t{1} << 35);
  EXPECT_EQ(listed->result->deck_list->at(0)->deck_cards->size(), 2u);
  auto mine = w.Send<DeckMySharedList>();
  EXPECT_EQ(nlohmann::json::parse(w.LastParams()), nlohmann::json::object());
  ASSERT_TRUE(mine->result && mine->result->data_list);
  EXPECT_EQ(mine->result->data_list->at(0)->deck_code, std::optional<std::string>("MINE-0001"));
  // The named reply replaces the default one for this method. A code without a deck is a success
  // with a null deck, not a failed state.
  w.peer.UseFixture("deck/get_by_code", "no_deck");
  auto noDeck = w.Send<DeckSharedGetByCode>();
  ASSERT_TRUE(noDeck->IsSucceed() && noDeck->result);
  EXPECT_EQ(noDeck->result->deck, nullptr);

  w.peer.UseFixture("one_time_shop/new", "offers");
  auto offers = w.Send<OneTimeShopNew>();
  EXPECT_EQ(nlohmann::json::parse(w.LastParams()), nlohmann::json::object());
  EXPECT_EQ(offers->result->new_m_one_time_shop_ids, (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(PeerWorld::View(), "decks 42,43 items 1001x6");
  EXPECT_EQ(w.Send<ShopStatus>()->result->remaining_payment_amount, 5000);
  EXPECT_EQ(nlohmann::json::parse(w.LastParams()), nlohmann::json::object());
  auto crystals = w.Send<ShopCrystalList>();
  EXPECT_EQ(crystals->result->product_data_list->at(0)->end_at, int64_t{1} << 40);
  EXPECT_EQ(PeerWorld::View(), "decks 42,43 items 1001x6");  // not applied behind the sender
  auto spin = w.Send<ShopSupplySpin>();
  EXPECT_EQ(spin->result->slot_items, (std::vector<int32_t>{11, 12, 13}));
  EXPECT_EQ(PeerWorld::View(), "decks 42,43 items 1001x15");
  EXPECT_TRUE(w.Send<ShopDeckBuildPurchase>()->IsSucceed());
  // The new deck 5001 joins the existing two while the item count stays at 15, so a diff touches
  // only what it carries.
  EXPECT_EQ(PeerWorld::View(), "decks 42,43,5001 items 1001x15");
  auto bonuses = w.Send<FirstPurchaseGet>();
  EXPECT_EQ(nlohmann::json::parse(w.LastParams()), nlohmann::json::object());
  ASSERT_TRUE(bonuses->result && bonuses->result->first_purchase);
  EXPECT_TRUE(bonuses->result->first_purchase->at(0)->received);

  std::vector<std::string> paths;
  for (const auto& request : w.peer.Requests()) paths.push_back(request.path);
  // The expected list is built with as many entries as there were requests, so a single request on
  // another path breaks the comparison.
  EXPECT_EQ(paths, std::vector<std::string>(w.peer.RequestCount(), "/rpc"));
}

}  // namespace
}  // namespace Vantor::ConnectionStateTests
