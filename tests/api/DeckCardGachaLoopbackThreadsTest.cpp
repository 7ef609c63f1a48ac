// The deck, card and gacha records sent as their senders send them, through a FetchDataState, against the
// local API peer: what reaches the player data, in which order, and how a broken body ends.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"
#include "core/korvet/CoroutineObject.h"
#include "api/DeckCardGachaFormatterRows.h"
#include "api/StoreLoopback.h"
#include "ui/presenter/UIAnswer.h"

namespace Vantor::ConnectionStateTests {
namespace {

TEST(DeckCardGachaLoopback, ADeleteRemovesTheDeckAfterTheSendersActionAndNotifies) {
  PeerWorld w;
  // Only deck 42 is named in the request; which decks go is decided by the reply's diff, and the
  // trace below records the deck list as each callback saw it.
  auto s = w.Send<DeckDelete>([](DeckDelete& r) {
    auto request = std::make_shared<DeckDelete::RequestData>();
    request->deck_ids = std::vector<int64_t>{42};
    r.Request = request;
  });
  EXPECT_TRUE(s->IsSucceed());
  // The two entries prove the order. The sender's action still sees deck 42, and the notification
  // that follows sees 43 alone; if the diff were applied first, the first entry would already lack
  // 42.
  EXPECT_EQ(*w.trace, (std::vector<std::string>{"sender decks 42,43 items 1001x1", "notify decks 43 items 1001x1"}));
  EXPECT_EQ(nlohmann::json::parse(w.LastParams()), nlohmann::json::parse(R"({"deck_ids":[42]})"));
  // The reply has no "updated": said so, and the rest still applies.
  EXPECT_TRUE(w.host.log().Contains("updated is null"));
  EXPECT_FALSE(w.host.log().Contains("Player Data Updated"));
  // ASSERT rather than EXPECT, because front() on the next line is undefined for an empty queue.
  ASSERT_EQ(PlayerDataManager::Instance()->UpdatedMissionsQueue().size(), 1u);
  EXPECT_EQ(PlayerDataManager::Instance()->UpdatedMissionsQueue().front()->m_dailly_mission_id, 7);
}

TEST(DeckCardGachaLoopback, AReplyMarkedXErrChangesNothingWhateverItsDiff) {
  PeerWorld w;
  api_peer::Injection err;
  err.err = "1";
  // Both methods get the same mark, so a reorder and a removal are each shown to be held back.
  w.peer.InjectFor("deck/sort", err);
  w.peer.InjectFor("deck/delete", err);
  auto sorted = w.Send<DeckSort>(
      [](DeckSort& r) { r.Request = std::make_shared<DeckSort::RequestData>(std::vector<int64_t>{43, 42}); });
  auto deleted = w.Send<DeckDelete>();
  EXPECT_TRUE(sorted->IsSucceed());
  EXPECT_TRUE(deleted->IsSucceed());
  // Decoding is not what stops the change: the result and its diff were read in full, so the
  // unchanged decks below come from the mark alone.
  ASSERT_TRUE(sorted->result && sorted->result->updated);  // the diff was there
  // One sender entry for each call and no notify entry. The second still lists 42, so the delete
  // left the deck in place, and 42 before 43 shows the sort did not apply either.
  EXPECT_EQ(*w.trace, (std::vector<std::string>{"sender decks 42,43 items 1001x1", "sender decks 42,43 items 1001x1"}));
  EXPECT_EQ(PlayerDataManager::GetPlayerDataSet()->t_deck_list->at(0)->name, std::optional<std::string>("Deck42"));
  EXPECT_TRUE(PlayerDataManager::Instance()->UpdatedMissionsQueue().empty());
}

TEST(DeckCardGachaLoopback, PlainResultsChangeNoPlayerDataEvenCarryingADiff) {
  PeerWorld w;
  // These fixtures carry a diff on purpose. With a reply that had none, unchanged player data
  // would prove nothing about the two records.
  w.peer.UseFixture("deck/recommend", "with_updated");
  w.peer.UseFixture("gacha/product", "with_updated");
  auto recommended = w.Send<DeckRecommend>();
  ASSERT_TRUE(recommended->IsSucceed() && recommended->result);
  EXPECT_EQ(recommended->result->card_ids, (std::vector<int32_t>{100}));
  EXPECT_EQ(recommended->result->org1, 2);
  auto product = w.Send<GachaProduct>();
  ASSERT_TRUE(product->IsSucceed() && product->result);
  EXPECT_EQ(*w.trace, (std::vector<std::string>{"sender decks 42,43 items 1001x1", "sender decks 42,43 items 1001x1"}));

  // Without a sender's action the record's own SUCCESS entry still runs, and finds no diff.
  w.host.log().Clear();
  // Built and started by hand instead of through Send, which would put a sender's action in the
  // SUCCESS entry.
  auto bare = std::make_shared<GachaProduct>();
  CoroutineObject::Instance()->StartCoroutine(
      w.http->HttpClientScript()->WWW(bare, WWWKit::HttpClientQueue::QueuePriority::Normal));
  // With no sender to report an end, the log line is the only signal to wait for. The log was
  // cleared first so that only a line written by this call can satisfy the wait.
  ASSERT_TRUE(w.Await([&] { return w.host.log().Contains("result is null"); }));
  EXPECT_EQ(PeerWorld::View(), "decks 42,43 items 1001x1");
}

TEST(DeckCardGachaLoopback, ATruncatedBodyEndsInTheUnhandledErrorDialogAndFails) {
  PeerWorld w;
  api_peer::Injection cut;
  cut.body = api_peer::Injection::Body::Truncated;
  w.peer.InjectFor("gacha/spin", cut);
  auto s = w.Send<GachaSpin>();
  SystemDialogPresenter* dialog = w.Dialog();
  // The dialog is dereferenced below, so a missing one has to end the test here.
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(s->responseStatus, S::ERROR_UNHANDLE);
  EXPECT_EQ(dialog->model->messageLabel, "通信エラー -1");
  // The error status is already set while the dialog is open, but failure is awaited only after
  // the dialog is closed, so keep Close ahead of the wait.
  dialog->Close(std::make_shared<UIAnswer::SystemDialog>(), false);
  ASSERT_TRUE(w.Await([&] { return s->IsFailed(); }));
  EXPECT_TRUE(w.trace->empty());  // neither the sender's action nor a diff
  EXPECT_EQ(PeerWorld::View(), "decks 42,43 items 1001x1");
  EXPECT_TRUE(w.host.log().Contains("gacha/spin", eng::LogType::Error));
  // The failure has to be logged as an error, as checked above; a line of type Exception anywhere
  // in the log fails the test, and its message is printed.
  for (const auto& line : w.host.log().lines()) EXPECT_NE(line.type, eng::LogType::Exception) << line.message;
}

TEST(DeckCardGachaLoopback, EveryRecordIsAnsweredFromItsFixtureAndSendsItsParams) {
  PeerWorld w;
  // Quotes and a line break need escaping in JSON, so the params are parsed again and the value
  // compared, not the raw text.
  const std::string name = "Deck \"A\"\nline two";
  auto added = w.Send<DeckAdd>([&](DeckAdd& r) {
    auto request = std::make_shared<DeckAdd::RequestData>();
    request->card_ids = std::vector<int32_t>{100};
    request->nums = std::vector<int32_t>{3};
    request->name = name;
    request->description = ConnectionDatas::DeckContentFields::kDescription;
    request->org1 = 1;
    r.Request = request;
  });
  ASSERT_TRUE(added->IsSucceed() && added->result);
  EXPECT_EQ(added->result->created_deck_id, 1001);
  EXPECT_EQ(nlohmann::ordered_json::parse(w.LastParams()).at("name"), name);
  EXPECT_EQ(nlohmann::ordered_json::parse(w.LastParams()).at("description"), "説明文テスト");
  EXPECT_EQ(PeerWorld::View(), "decks 42,43,1001 items 1001x1");

  // The hex fixture: a 64-bit id at its widest form, keys out of order, a repeat and unknown keys.
  w.peer.UseFixture("deck/add", "wide_id");
  auto wide = w.Send<DeckAdd>();
  ASSERT_TRUE(wide->IsSucceed() && wide->result);
  // 2^40 is 1099511627776, the same id that appears in the deck list below; cut to 32 bits it
  // would read 0.
  EXPECT_EQ(wide->result->created_deck_id, int64_t{1} << 40);
  EXPECT_FALSE(wide->result->has_ngword);
  // The world is shared by all calls in this test, so deck 1001 from the first add is still
  // listed.
  EXPECT_EQ(PeerWorld::View(), "decks 42,43,1001,1099511627776 items 1001x1");

  EXPECT_TRUE(w.Send<DeckEdit>()->result->not_match_org);
  EXPECT_TRUE(w.Send<DeckSetAvatar>()->IsSucceed());
  // Send gets no setup here, so the 7 is not a value this test put in a request.
  EXPECT_EQ(PlayerDataManager::GetPlayerDataSet()->GetDeck(42)->avatar_id, 7);
  w.peer.UseFixture("deck/set_sleeve", "empty_diff");
  EXPECT_TRUE(w.Send<DeckSetSleeve>()->IsSucceed());
  EXPECT_EQ(PlayerDataManager::GetPlayerDataSet()->GetDeck(42)->sleeve_id, 0);
  EXPECT_TRUE(w.Send<CardCreate>([](CardCreate& r) {
                 auto request = std::make_shared<CardCreate::RequestData>();
                 request->id = 100;
                 r.Request = request;
               })->IsSucceed());
  EXPECT_EQ(nlohmann::json::parse(w.LastParams()), nlohmann::json::parse(R"({"id":100})"));
  EXPECT_EQ(w.Send<CardBreakup>()->result->sell_point, 50);
  EXPECT_EQ(w.Send<GachaSpin>()->result->bonus_item_id, 3001);
  EXPECT_EQ(w.Send<GachaRouletteSpin>()->result->reward_id, 4);
  // Switched only now, since the spin above relies on the fixture in use before it for its bonus
  // item.
  w.peer.UseFixture("gacha/spin", "nil_elements");
  auto nils = w.Send<GachaSpin>();
  ASSERT_TRUE(nils->result && nils->result->result_list);
  ASSERT_EQ(nils->result->result_list->size(), 2u);
  // A nil pack stays in the list as an empty optional, so the real pack keeps index 1. Inside that
  // pack the card checked is also the one at index 1.
  EXPECT_FALSE(nils->result->result_list->at(0).has_value());
  EXPECT_EQ(nils->result->result_list->at(1)->at(1)->product_id, 200);

  // Each call went to "rpc" under its method, with its record's params as the form field.
  std::vector<std::string> methods;
  for (const auto& request : w.peer.Requests()) {
    EXPECT_EQ(request.path, "/rpc");
    methods.push_back(request.method);
  }
  // Comparing the whole list checks order and count together: ten sends, with deck/add and
  // gacha/spin twice each. A call sent twice by the engine would show up as an extra entry.
  EXPECT_EQ(methods, (std::vector<std::string>{"deck/add", "deck/add", "deck/edit", "deck/set_avatar",
                                               "deck/set_sleeve", "card/create", "card/break_up", "gacha/spin",
                                               "gacha/roulette_spin", "gacha/spin"}));
}

}  // namespace
}  // namespace Vantor::ConnectionStateTests
