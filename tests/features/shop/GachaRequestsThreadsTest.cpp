/*
 * Runs the gacha spin and card list requests over real HTTP against a local API peer, whose
 * prepared state decides each answer. Every test sets that state first and then makes the request
 * as a node under the probe sequence, which starts it. RunUntil waits for the outcome: success, a
 * dialog of the request's own, or a dialog left with the sequence. The tests also read back the
 * form the peer received, to check what was sent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"
#include "GachaPeerWorld.h"
#include "features/shop/GachaFetchStates.h"

namespace {

using home_test::HomeUIController;
using shop_test::GachaPeerWorld;
using Vantor::UIType;

TEST(FetchGachaSpinData, SendsTheDrawAndKeepsTheResult) {
  GachaPeerWorld w;
  api_peer::GachaApiState state;
  // Names the draw the peer answers with for gacha 5; gacha 6 further down has no entry.
  state.draws[5] = "without_bonus";
  w.api.SetGachaApiState(state);
  auto spin = Vantor::MakeNode<Vantor::FetchGachaSpinData>(*w.sequence, 5, 2, 12);
  // Waits for either outcome, so a failed request shows up at the next line at once instead of as
  // a time-out.
  ASSERT_TRUE(w.RunUntil([&] { return spin->IsSucceed() || spin->IsFailed(); }));
  ASSERT_TRUE(spin->IsSucceed());
  ASSERT_TRUE(spin->data);
  ASSERT_TRUE(spin->data->result_list);
  ASSERT_EQ(spin->data->result_list->size(), 1u);
  // Compares the pointers: both members share one result object.
  EXPECT_EQ(spin->data, spin->result);
  EXPECT_TRUE(w.host.log().Contains("Request id:5 num:2 m_gacha_consumption_id:12"));
  const auto calls = w.api.Requests();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().method, "gacha/spin");
  std::string params;
  for (const auto& [name, value] : calls.back().form)
    if (name == "params") params = value;
  // Compares parsed JSON, so the order of the keys in the sent text does not matter.
  EXPECT_EQ(nlohmann::json::parse(params), (nlohmann::json{{"id", 5}, {"num", 2}, {"m_gacha_consumption_id", 12}}));

  // Another gacha without a draw of its own gets the fixture's default.
  auto other = Vantor::MakeNode<Vantor::FetchGachaSpinData>(*w.sequence, 6, 1, 1);
  ASSERT_TRUE(w.RunUntil([&] { return other->IsSucceed() || other->IsFailed(); }));
  ASSERT_TRUE(other->IsSucceed());
  EXPECT_EQ(other->data->result_list->size(), 2u);
}

TEST(FetchGachaSpinData, RefusalsShowTheirTextThenFail) {
  struct Case {
    const char* what;
    bool outOfTerm;
    bool limitOver;
    const char* body;  // a -1 reply with this text, when set
    const char* text;
  };
  // The last two cases each carry only half of what marks a purchase limit, so they must fall back
  // to the general failure text. The first is refused although the reply itself says SUCCESS.
  const std::vector<Case> cases = {
      {"the sale is over on a SUCCESS", true, false, nullptr, "販売終了"},
      {"-1 naming the gacha's limit", false, true, nullptr, "購入上限"},
      {"-1 with \"limit over\" alone", false, false, "item limit over", "ガチャ失敗"},
      {"-1 with \"m_gacha\" alone", false, false, "m_gacha_consumption_id:12 sold out", "ガチャ失敗"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GachaPeerWorld w;
    api_peer::GachaApiState state;
    state.outOfTerm = c.outOfTerm;
    state.limitOver = c.limitOver;
    w.api.SetGachaApiState(state);
    // The first two cases get their reply from the peer's state; the others need a body of their
    // own, sent with the status -1.
    if (c.body) {
      api_peer::Injection refusal = api_peer::Injection::Given(c.body);
      refusal.status = "-1";
      w.api.InjectFor("gacha/spin", refusal);
    }
    auto spin = Vantor::MakeNode<Vantor::FetchGachaSpinData>(*w.sequence, 5, 1, 12);
    ASSERT_TRUE(w.RunUntil([&] { return w.Dialog() != nullptr; }));
    ASSERT_TRUE(w.Dialog()->model);
    EXPECT_EQ(w.Dialog()->model->messageLabel, c.text);
    // The request is still open while its dialog is up and fails only once the dialog is answered,
    // so whoever waits on it does not move on under the dialog.
    EXPECT_FALSE(spin->IsFailed());
    HomeUIController::Answer(*w.Dialog());
    ASSERT_TRUE(w.RunUntil([&] { return spin->IsFailed(); }));
    EXPECT_EQ(spin->limitOver, c.limitOver);
    // The server's text is searched, never logged.
    EXPECT_FALSE(w.host.log().Contains(api_peer::kGachaLimitOverText));
    // The refusal was handled by the request itself; nothing was passed on to the sequence's own
    // dialog data.
    EXPECT_FALSE(w.sequence->systemDialogData);
  }
}

TEST(FetchGachaSpinData, ATimeOutIsTheSequencesToHandle) {
  GachaPeerWorld w;
  api_peer::GachaApiState state;
  state.timeout = true;
  w.api.SetGachaApiState(state);
  auto spin = Vantor::MakeNode<Vantor::FetchGachaSpinData>(*w.sequence, 5, 1, 12);
  // Here the dialog data belongs to the sequence. The request stays neither failed nor succeeded,
  // so code that waits on it must not expect an end state after a time-out.
  ASSERT_TRUE(w.RunUntil([&] { return w.sequence->systemDialogData != nullptr; }));
  EXPECT_EQ(w.sequence->systemDialogData->messageLabel, "時間切れ");
  EXPECT_EQ(w.sequence->timeouts, 1);
  EXPECT_FALSE(spin->IsFailed());
  EXPECT_FALSE(spin->IsSucceed());
}

TEST(FetchGachaProductData, AnEmptyListStillSucceeds) {
  struct Case {
    const char* what;
    std::vector<int32_t> cards;
    const char* line;
    eng::LogType type;
  };
  // Both lists end in success with their cards intact; only the log line and its level differ, an
  // error for the empty list.
  const std::vector<Case> cases = {
      {"three cards", {100, 101, 205}, "カード種類:3", eng::LogType::Log},
      {"no cards", {}, "カードが見つかりません", eng::LogType::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GachaPeerWorld w;
    api_peer::GachaApiState state;
    state.cardLists[9] = c.cards;
    w.api.SetGachaApiState(state);
    auto product = Vantor::MakeNode<Vantor::FetchGachaProductData>(*w.sequence, 9);
    ASSERT_TRUE(w.RunUntil([&] { return product->IsSucceed() || product->IsFailed(); }));
    ASSERT_TRUE(product->IsSucceed());
    ASSERT_TRUE(product->data && product->data->card_ids);
    EXPECT_EQ(*product->data->card_ids, c.cards);
    EXPECT_TRUE(w.host.log().Contains("ガチャカードリストを取得"));
    EXPECT_TRUE(w.host.log().Contains(c.line, c.type));
    std::string params;
    const auto calls = w.api.Requests();
    // The last request is the one just made; its params field must hold the gacha id and nothing
    // else.
    for (const auto& [name, value] : calls.back().form)
      if (name == "params") params = value;
    EXPECT_EQ(nlohmann::json::parse(params), (nlohmann::json{{"gacha_id", 9}}));
  }
}

TEST(FetchGachaProductData, AFailureIsTheSequencesToHandle) {
  GachaPeerWorld w;
  api_peer::Injection fault;
  // An HTTP error, unlike a -1 reply to a spin, goes to the sequence, and the request does not
  // report a failure.
  fault.httpCode = 500;
  w.api.InjectFor("gacha/product", fault);
  auto product = Vantor::MakeNode<Vantor::FetchGachaProductData>(*w.sequence, 9);
  ASSERT_TRUE(w.RunUntil([&] { return w.sequence->systemDialogData != nullptr; }));
  EXPECT_FALSE(product->IsFailed());
}

}  // namespace
