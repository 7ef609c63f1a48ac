/*
 * Runs the fetch and receive states on their own against the local peer, without the gift box
 * screen. A state is created under the world's sequence, the test answers the dialogs, toasts and
 * confirmations it puts up, and UntilEnded waits for its result. The fixture, injected failure and
 * owned cards are set before the state is made, because they steer its requests and the split
 * between receiving and discarding. The peer's record of calls then shows what was sent, and in
 * which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"
#include "features/home/gift/GiftConnectionStates.h"
#include "features/home/gift/GiftWorld.h"
#include "features/home/mission/MissionPeer.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"

namespace gift_states_test {

using gift_test::GiftWorld;
using gift_test::kCardId;
using gift_test::kPeerCardId;
using home_test::HomeUIController;
using Vantor::UIType;
using Answer = Vantor::UIAnswer::SystemDialog::AnswerType;

// The gift world over real HTTP to the local API peer, with a sequence stand-in as the states' parent.
struct GiftPeerWorld : mission_test::PeerWorld<GiftWorld> {
  GiftPeerWorld()
      : PeerWorld({{"Gift_ReceiveComplete", "受取完了"},
                   {"Gift_Receive", "受取"},
                   {"Gift_Bundle", "一括"},
                   {"Common_Failed", "失敗"},
                   {"Download_GetGiftListFailed", "リスト失敗"},
                   {"Download_GetGiftHistoryFailed", "履歴失敗"},
                   {"Common_Close", "閉じる"}}) {}

  // The toast with these texts appears and is closed.
  void ExpectToast(const std::string& title, const std::string& body) {
    // ASSERT leaves only this helper and not the calling test, so a missing toast is followed by
    // further failures in the caller. The toast has to be closed here for the flow to go on.
    ASSERT_TRUE(RunReal([&] { return Toast() != nullptr; }));
    ASSERT_TRUE(Toast()->data);
    EXPECT_EQ(Toast()->data->titleText, title);
    EXPECT_EQ(Toast()->data->subText, body);
    CloseToast();
  }
  void Answer(UIType type, Answer answerType) {
    auto answer = std::make_shared<Vantor::UIAnswer::SystemDialog>();
    answer->answerType = answerType;
    // The newest screen of the type is dereferenced unchecked, so wait for it with UntilScreen
    // before calling this.
    HomeUIController::Answer(*ui->Last(type), answer);
  }
  // The three gifts of the peer's "three" list: item 1001 x300, card 100 x1, icon 20 x1.
  static std::vector<Vantor::GiftModelPtr> PeerGifts() {
    return {Model(11, 1, 1001, 300), Model(12, 2, kPeerCardId, 1), Model(13, 3, gift_test::kIconId, 1)};
  }
  static std::vector<int64_t> Ids(const std::vector<Vantor::GiftModelPtr>& gifts) {
    std::vector<int64_t> out;
    for (const auto& gift : gifts) out.push_back(gift->gift->id);
    return out;
  }
};

TEST(FetchGiftData, TheListKeepsTheServersOrderAndAnAbsentResultIsEmpty) {
  struct Case {
    const char* fixture;
    std::vector<int64_t> ids;
    bool listed;
    const char* line;
  };
  // An empty list and an absent one both succeed and yield no ids, but they stay distinct: the
  // empty one has a value and logs a count of 0, while the absent one has no value and logs its
  // own line.
  const std::vector<Case> cases = {{"three", {11, 12, 13}, true, "ギフト数:3"},
                                   {"empty", {}, true, "ギフト数:0"},
                                   {"nil", {}, false, "ギフトはありません"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    GiftPeerWorld w;
    w.api.UseFixture("gift/index", c.fixture);
    auto fetch = Vantor::MakeNode<Vantor::FetchGiftData>(*w.sequence);
    ASSERT_TRUE(w.UntilEnded(*fetch));
    ASSERT_TRUE(fetch->IsSucceed());
    ASSERT_TRUE(fetch->data);
    EXPECT_EQ(fetch->data->_items.has_value(), c.listed);
    std::vector<int64_t> ids;
    // An absent list becomes an empty vector here, so the nil row goes through the same comparison
    // as the others. The range-for keeps the returned vector alive for the whole loop.
    for (const auto& gift : fetch->data->_items.value_or(std::vector<std::shared_ptr<PlayerData::TGift>>()))
      ids.push_back(gift->id);
    EXPECT_EQ(ids, c.ids);
    EXPECT_TRUE(w.host.log().Contains("ギフトリスト取得"));
    EXPECT_TRUE(w.host.log().Contains(c.line));
  }
}

TEST(FetchGiftData, AFailureShowsItsDialogWhateverTheStatusThenFails) {
  for (const char* method : {"gift/index", "gift/history"}) {
    // The two statuses run through the same expectations, so the state's own dialog has to appear
    // for either of them.
    for (const char* status : {"-1", "98002"}) {
      SCOPED_TRACE(std::string(method) + " " + status);
      GiftPeerWorld w;
      api_peer::Injection failure;
      failure.status = status;
      w.api.InjectFor(method, failure);
      // The two fetches differ in type, so they are held through their common base and share the
      // checks below.
      Vantor::NodeRef<Vantor::FetchDataState> fetch;
      if (std::string(method) == "gift/index")
        fetch = Vantor::NodeRef<Vantor::FetchDataState>(Vantor::MakeNode<Vantor::FetchGiftData>(*w.sequence).get());
      else
        fetch = Vantor::NodeRef<Vantor::FetchDataState>(Vantor::MakeNode<Vantor::FetchGiftHistoryData>(*w.sequence).get());
      ASSERT_TRUE(w.UntilScreen(UIType::SystemDialog));
      auto* dialog = w.ui->Last<Vantor::SystemDialogPresenter>(UIType::SystemDialog);
      ASSERT_TRUE(dialog && dialog->model);
      EXPECT_EQ(dialog->model->messageLabel, std::string(method) == "gift/index" ? "リスト失敗" : "履歴失敗");
      // The dialog must be answered before the state can be awaited; only then is it expected to
      // end, and as failed.
      HomeUIController::Answer(*dialog);
      ASSERT_TRUE(w.UntilEnded(*fetch));
      EXPECT_TRUE(fetch->IsFailed());
    }
  }
}

TEST(FetchGiftHistoryData, ReadsTheHistory) {
  GiftPeerWorld w;
  auto fetch = Vantor::MakeNode<Vantor::FetchGiftHistoryData>(*w.sequence);
  ASSERT_TRUE(w.UntilEnded(*fetch));
  ASSERT_TRUE(fetch->IsSucceed() && fetch->data && fetch->data->_items);
  // ASSERT is used for the size because the next line indexes the first entry.
  ASSERT_EQ(fetch->data->_items->size(), 1u);
  EXPECT_EQ((*fetch->data->_items)[0]->id, 7);
  EXPECT_TRUE(w.host.log().Contains("ギフト履歴数:1"));
}

TEST(GiftReceiveState, AGrantedGiftToastsItsNameAndSucceeds) {
  // Both replies must lead to the same end: the gift counts as granted, and the toast names it
  // with its amount.
  for (const char* fixture : {"default", "without_ids"}) {
    SCOPED_TRACE(fixture);
    GiftPeerWorld w;
    w.api.UseFixture("gift/receive", fixture);
    auto receive = Vantor::MakeNode<Vantor::GiftReceiveState>(*w.sequence, GiftWorld::Model(11, 1, 1001, 300));
    w.ExpectToast("受取完了", "ルビー×300");
    ASSERT_TRUE(w.UntilEnded(*receive));
    EXPECT_TRUE(receive->IsSucceed());
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping
    // and would split the arguments at the commas. The braces build an object whose ids entry is
    // an array, even for a single gift.
    EXPECT_EQ(w.LastParams("gift/receive"), (nlohmann::json{{"ids", {11}}}));
    EXPECT_EQ(w.Calls("gift/discard"), 0);
    EXPECT_TRUE(w.host.log().Contains("ギフト獲得"));
  }
}

TEST(GiftReceiveState, AGiftTheServerDidNotGrantFails) {
  {
    // The inner block destroys this world before the second one below is built, so the two do not
    // overlap in their master data or requests.
    GiftPeerWorld w;
    w.api.UseFixture("gift/receive", "partly");  // 12 not granted
    auto receive = Vantor::MakeNode<Vantor::GiftReceiveState>(*w.sequence, GiftWorld::Model(12, 2, kPeerCardId, 1));
    w.ExpectToast("受取", "失敗");
    ASSERT_TRUE(w.UntilEnded(*receive));
    EXPECT_TRUE(receive->IsFailed());
    // The request itself went through; the state fails because its own gift is among those the
    // reply leaves out, and the log records how many that were.
    EXPECT_TRUE(w.host.log().Contains("非獲得ギフト数:1"));
  }
  // Another gift of the same reply is granted.
  GiftPeerWorld w;
  // The same reply now serves gift 11. The outcome therefore depends on the state's own gift and
  // not on whether the reply left out some other one.
  w.api.UseFixture("gift/receive", "partly");
  auto granted = Vantor::MakeNode<Vantor::GiftReceiveState>(*w.sequence, GiftWorld::Model(11, 1, 1001, 300));
  w.ExpectToast("受取完了", "ルビー×300");
  ASSERT_TRUE(w.UntilEnded(*granted));
  EXPECT_TRUE(granted->IsSucceed());
}

TEST(GiftReceiveState, ACardOverTheLimitIsDiscardedAndToastsItsSellValue) {
  GiftPeerWorld w;
  // With 2 owned and a limit of 3, the gift of 2 would make 4. The whole gift therefore goes to
  // gift/discard, and the toast shows 2 times 30, which is 60 of the sell item.
  w.SetCards({{kCardId, 2}});
  auto receive = Vantor::MakeNode<Vantor::GiftReceiveState>(*w.sequence, GiftWorld::Model(21, 2, kCardId, 2));
  w.ExpectToast("受取完了", "ダスト×60");
  ASSERT_TRUE(w.UntilEnded(*receive));
  EXPECT_TRUE(receive->IsSucceed());
  EXPECT_EQ(w.LastParams("gift/discard"), (nlohmann::json{{"ids", {21}}}));
  EXPECT_EQ(w.Calls("gift/receive"), 0);
}

TEST(GiftReceiveAllState, APartlyGrantedBatchSucceedsAndListsOnlyWhatCame) {
  GiftPeerWorld w;
  w.api.UseFixture("gift/receive", "two_of_three");
  const auto gifts = GiftPeerWorld::PeerGifts();
  auto all = Vantor::MakeNode<Vantor::GiftReceiveAllState>(*w.sequence, gifts);
  ASSERT_TRUE(w.UntilScreen(UIType::Gift_BundleConfirm));
  // The confirmation is on screen and nothing has been sent yet; the requests wait for the
  // player's decision.
  EXPECT_EQ(w.Calls("gift/receive"), 0);
  w.Answer(UIType::Gift_BundleConfirm, Answer::Select01);
  ASSERT_TRUE(w.UntilScreen(UIType::Gift_BundleCompletion));
  EXPECT_EQ(w.LastParams("gift/receive"), (nlohmann::json{{"ids", {11, 12, 13}}}));
  EXPECT_EQ(w.Calls("gift/discard"), 0);
  // All three ids were sent, but the result keeps only gift 11, the one the reply granted.
  EXPECT_EQ(GiftPeerWorld::Ids(all->GrantedGifts()), (std::vector<int64_t>{11}));
  // Receiving is done, yet the state has not succeeded until the completion screen is answered.
  EXPECT_FALSE(all->IsSucceed());
  HomeUIController::Answer(*w.ui->Last(UIType::Gift_BundleCompletion));
  ASSERT_TRUE(w.UntilEnded(*all));
  EXPECT_TRUE(all->IsSucceed());
  EXPECT_EQ(w.ui->Count(UIType::Toast), 0);
}

// With nothing to list, the completion screen is left out: a toast reports the failure and the
// state fails. One granted gift is enough to take the other path, as the test above shows.
TEST(GiftReceiveAllState, ABatchOfWhichNothingCameToastsAndFails) {
  GiftPeerWorld w;
  w.api.UseFixture("gift/receive", "none_granted");
  auto all = Vantor::MakeNode<Vantor::GiftReceiveAllState>(*w.sequence, GiftPeerWorld::PeerGifts());
  ASSERT_TRUE(w.UntilScreen(UIType::Gift_BundleConfirm));
  w.Answer(UIType::Gift_BundleConfirm, Answer::Select01);
  w.ExpectToast("一括", "失敗");
  ASSERT_TRUE(w.UntilEnded(*all));
  EXPECT_TRUE(all->IsFailed());
  EXPECT_EQ(w.ui->Count(UIType::Gift_BundleCompletion), 0);
}

TEST(GiftReceiveAllState, EachCallIsSkippedWhenItsListIsEmpty) {
  struct Case {
    const char* name;
    int32_t owned;
    std::vector<Vantor::GiftModelPtr> gifts;
    int receives, discards;
    std::vector<int64_t> received, discarded;
  };
  // The limit is 3. With 3 owned, every card gift is over, so only a discard is sent. With 2
  // owned, gift 35 would make 4 and is discarded, while gift 36 makes exactly 3 and is received.
  const std::vector<Case> cases = {
      {"items only", 0, {GiftWorld::Model(31, 1, 1001, 100), GiftWorld::Model(32, 1, 2001, 5)}, 1, 0, {31, 32}, {}},
      {"discards only", 3, {GiftWorld::Model(33, 2, kCardId, 1), GiftWorld::Model(34, 2, kCardId, 2)}, 0, 1, {}, {33, 34}},
      {"both, receive first", 2, {GiftWorld::Model(35, 2, kCardId, 2), GiftWorld::Model(36, 2, kCardId, 1)}, 1, 1,
       {36}, {35}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GiftPeerWorld w;
    w.SetCards({{kCardId, c.owned}});
    auto all = Vantor::MakeNode<Vantor::GiftReceiveAllState>(*w.sequence, c.gifts);
    ASSERT_TRUE(w.UntilScreen(UIType::Gift_BundleConfirm));
    w.Answer(UIType::Gift_BundleConfirm, Answer::Select01);
    ASSERT_TRUE(w.UntilScreen(UIType::Gift_BundleCompletion));
    EXPECT_EQ(w.Calls("gift/receive"), c.receives);
    EXPECT_EQ(w.Calls("gift/discard"), c.discards);
    // The parameters are compared only for a call that was expected, since a skipped one has none
    // to read.
    if (c.receives) EXPECT_EQ(w.LastParams("gift/receive"), (nlohmann::json{{"ids", c.received}}));
    if (c.discards) EXPECT_EQ(w.LastParams("gift/discard"), (nlohmann::json{{"ids", c.discarded}}));
    if (c.receives && c.discards) {
      const auto calls = w.api.Requests();
      // These keep the last position of each method in the request record. The counts above expect
      // one call of each, so the last is also the only one, and comparing positions proves the
      // order.
      size_t receiveAt = 0, discardAt = 0;
      for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].method == "gift/receive") receiveAt = i;
        if (calls[i].method == "gift/discard") discardAt = i;
      }
      EXPECT_LT(receiveAt, discardAt);
    }
    // Every gift was granted: the result lists them all, the discarded ones as their sell value.
    EXPECT_EQ(GiftPeerWorld::Ids(all->GrantedGifts()), GiftPeerWorld::Ids(c.gifts));
    HomeUIController::Answer(*w.ui->Last(UIType::Gift_BundleCompletion));
    ASSERT_TRUE(w.UntilEnded(*all));
    EXPECT_TRUE(all->IsSucceed());
  }
}

TEST(GiftReceiveAllState, ACancelledConfirmationSendsNothing) {
  // An answer other than decide and cancel leaves it waiting.
  for (Answer first : {Answer::Cancel, Answer::Select02}) {
    GiftPeerWorld w;
    auto all = Vantor::MakeNode<Vantor::GiftReceiveAllState>(*w.sequence, GiftPeerWorld::PeerGifts());
    ASSERT_TRUE(w.UntilScreen(UIType::Gift_BundleConfirm));
    w.Answer(UIType::Gift_BundleConfirm, first);
    w.host.Frames(3);
    if (first == Answer::Select02) {
      EXPECT_FALSE(all->IsCanceled() || all->IsFailed() || all->IsSucceed());
    } else {
      EXPECT_TRUE(all->IsCanceled());
    }
    EXPECT_EQ(w.Calls("gift/receive") + w.Calls("gift/discard"), 0);
  }
}

TEST(GiftReceiveAllState, ScreensGoneWithoutClosingEndTheFlow) {
  {
    GiftPeerWorld w;
    auto all = Vantor::MakeNode<Vantor::GiftReceiveAllState>(*w.sequence, GiftPeerWorld::PeerGifts());
    ASSERT_TRUE(w.UntilScreen(UIType::Gift_BundleConfirm));
    // Killing the node removes the screen without an answer. Before the decision this counts as a
    // cancel, so the state ends and no request goes out.
    dynamic_cast<Vantor::NUIBehaviour&>(w.ui->Last(UIType::Gift_BundleConfirm)->node()).Kill();
    ASSERT_TRUE(w.UntilEnded(*all));
    EXPECT_TRUE(all->IsCanceled());
    EXPECT_EQ(w.Calls("gift/receive") + w.Calls("gift/discard"), 0);
  }
  GiftPeerWorld w;
  auto all = Vantor::MakeNode<Vantor::GiftReceiveAllState>(*w.sequence, GiftPeerWorld::PeerGifts());
  ASSERT_TRUE(w.UntilScreen(UIType::Gift_BundleConfirm));
  w.Answer(UIType::Gift_BundleConfirm, Answer::Select01);
  ASSERT_TRUE(w.UntilScreen(UIType::Gift_BundleCompletion));
  // By now the gifts have been received, so losing the completion screen must not undo the result:
  // the state still ends as succeeded.
  dynamic_cast<Vantor::NUIBehaviour&>(w.ui->Last(UIType::Gift_BundleCompletion)->node()).Kill();
  ASSERT_TRUE(w.UntilEnded(*all));
  EXPECT_TRUE(all->IsSucceed());
}

}  // namespace gift_states_test
