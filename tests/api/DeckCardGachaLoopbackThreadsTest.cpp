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
#include "net/ConnectionStateWorld.h"
#include "net/FetchDataState.h"
#include "net/HttpClient.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"
#include "ui/presenter/UIAnswer.h"

namespace Vantor::ConnectionStateTests {
namespace {

using PlayerData::PlayerDataSet;
using PlayerData::TDeck;

// A sender as the deck and shop screens have them: fills its request, reads the reply in its SUCCESS
// action and notes what the player data held at that moment.
template <class Record>
class Sender : public FetchDataState {
 public:
  using Fill = std::function<void(Record&)>;
  Sender(IBehaviour* parent, std::shared_ptr<Record> record, Fill fill, std::shared_ptr<std::vector<std::string>> trace,
         std::function<std::string()> view)
      : FetchDataState(parent, record, false, true, SystemDialogType::SubmitOK),
        record_(std::move(record)),
        fill_(std::move(fill)),
        trace_(std::move(trace)),
        view_(std::move(view)) {}

  void ModifyParameter(ConnectionBase& record) override {
    FetchDataState::ModifyParameter(record);
    if (fill_) fill_(*record_);
  }
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) override {
    auto data = reply.GetData<typename Record::ResponseData>();
    result = data ? data->result : nullptr;
    trace_->push_back("sender " + view_());
  }
  std::string GetErrorText(ResponseStatus status) override { return "通信エラー " + std::to_string(static_cast<int>(status)); }

  std::shared_ptr<typename Record::Result> result;

 private:
  std::shared_ptr<Record> record_;
  Fill fill_;
  std::shared_ptr<std::vector<std::string>> trace_;
  std::function<std::string()> view_;
};

struct PeerWorld : ConnectionWorld {
  PeerWorld() {
    Serializer::RegistResolver();
    peer.Start();
    HttpManager::SetHostUrl(peer.BaseUrl());
    host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
    auto set = std::make_shared<PlayerDataSet>();
    set->t_deck_list.emplace();
    for (int64_t id : {42, 43}) {
      auto deck = std::make_shared<TDeck>();
      deck->id = id;
      deck->name = "Deck" + std::to_string(id);
      set->t_deck_list->push_back(deck);
    }
    set->t_item_list = std::vector<std::shared_ptr<PlayerData::TItem>>{ReplyTests::Item(1001, 1)};
    PlayerDataManager::SetPlayerDataSet(set);
    notices = vm->subscription->OnUpdateDecksAsObservable().Subscribe(
        [this](const SubscriptionManager::Decks&) { trace->push_back("notify " + View()); });
  }
  ~PeerWorld() { peer.Stop(); }

  // The decks and items the player data holds: "decks 42,43 items 1001x1".
  static std::string View() {
    const auto set = PlayerDataManager::GetPlayerDataSet();
    std::string out = "decks";
    if (set && set->t_deck_list)
      for (const auto& deck : *set->t_deck_list) out += (out.size() > 5 ? "," : " ") + std::to_string(deck->id);
    out += " items";
    for (const auto& [id, num] : ReplyTests::ItemsOf(set)) out += " " + std::to_string(id) + "x" + std::to_string(num);
    return out;
  }

  // The fake transport's view of "idle" would put the fake back in place of the real one.
  bool QueueIdle() const { return http->HttpClientScript()->queue().IsNone(); }

  // Frames on the wall clock until `done`, at most ten seconds.
  bool Await(const std::function<bool()>& done) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      host.Frame();
    }
    return true;
  }

  template <class Record>
  NodeRef<Sender<Record>> Send(typename Sender<Record>::Fill fill = {}) {
    auto node = MakeNode<Sender<Record>>(*vm, std::make_shared<Record>(), std::move(fill), trace, &PeerWorld::View);
    EXPECT_TRUE(Await([&] { return (node->IsSucceed() || node->IsFailed() || Dialog() != nullptr) && QueueIdle(); }))
        << "no end: state " << node->state().GetState() << ", " << peer.RequestCount() << " requests";
    return node;
  }

  std::string LastParams() const {
    const auto requests = peer.Requests();
    if (requests.empty()) return "";
    for (const auto& [key, value] : requests.back().form)
      if (key == "params") return value;
    return "";
  }

  api_peer::ApiPeer peer;
  std::shared_ptr<std::vector<std::string>> trace = std::make_shared<std::vector<std::string>>();
  rx::Disposable notices;
};

TEST(DeckCardGachaLoopback, ADeleteRemovesTheDeckAfterTheSendersActionAndNotifies) {
  PeerWorld w;
  auto s = w.Send<DeckDelete>([](DeckDelete& r) {
    auto request = std::make_shared<DeckDelete::RequestData>();
    request->deck_ids = std::vector<int64_t>{42};
    r.Request = request;
  });
  EXPECT_TRUE(s->IsSucceed());
  EXPECT_EQ(*w.trace, (std::vector<std::string>{"sender decks 42,43 items 1001x1", "notify decks 43 items 1001x1"}));
  EXPECT_EQ(nlohmann::json::parse(w.LastParams()), nlohmann::json::parse(R"({"deck_ids":[42]})"));
  // The reply has no "updated": said so, and the rest still applies.
  EXPECT_TRUE(w.host.log().Contains("updated is null"));
  EXPECT_FALSE(w.host.log().Contains("Player Data Updated"));
  ASSERT_EQ(PlayerDataManager::Instance()->UpdatedMissionsQueue().size(), 1u);
  EXPECT_EQ(PlayerDataManager::Instance()->UpdatedMissionsQueue().front()->m_dailly_mission_id, 7);
}

TEST(DeckCardGachaLoopback, AReplyMarkedXErrChangesNothingWhateverItsDiff) {
  PeerWorld w;
  api_peer::Injection err;
  err.err = "1";
  w.peer.InjectFor("deck/sort", err);
  w.peer.InjectFor("deck/delete", err);
  auto sorted = w.Send<DeckSort>(
      [](DeckSort& r) { r.Request = std::make_shared<DeckSort::RequestData>(std::vector<int64_t>{43, 42}); });
  auto deleted = w.Send<DeckDelete>();
  EXPECT_TRUE(sorted->IsSucceed());
  EXPECT_TRUE(deleted->IsSucceed());
  ASSERT_TRUE(sorted->result && sorted->result->updated);  // the diff was there
  EXPECT_EQ(*w.trace, (std::vector<std::string>{"sender decks 42,43 items 1001x1", "sender decks 42,43 items 1001x1"}));
  EXPECT_EQ(PlayerDataManager::GetPlayerDataSet()->t_deck_list->at(0)->name, std::optional<std::string>("Deck42"));
  EXPECT_TRUE(PlayerDataManager::Instance()->UpdatedMissionsQueue().empty());
}

TEST(DeckCardGachaLoopback, PlainResultsChangeNoPlayerDataEvenCarryingADiff) {
  PeerWorld w;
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
  auto bare = std::make_shared<GachaProduct>();
  CoroutineObject::Instance()->StartCoroutine(
      w.http->HttpClientScript()->WWW(bare, WWWKit::HttpClientQueue::QueuePriority::Normal));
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
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(s->responseStatus, S::ERROR_UNHANDLE);
  EXPECT_EQ(dialog->model->messageLabel, "通信エラー -1");
  dialog->Close(std::make_shared<UIAnswer::SystemDialog>(), false);
  ASSERT_TRUE(w.Await([&] { return s->IsFailed(); }));
  EXPECT_TRUE(w.trace->empty());  // neither the sender's action nor a diff
  EXPECT_EQ(PeerWorld::View(), "decks 42,43 items 1001x1");
  EXPECT_TRUE(w.host.log().Contains("gacha/spin", eng::LogType::Error));
  for (const auto& line : w.host.log().lines()) EXPECT_NE(line.type, eng::LogType::Exception) << line.message;
}

TEST(DeckCardGachaLoopback, EveryRecordIsAnsweredFromItsFixtureAndSendsItsParams) {
  PeerWorld w;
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
  EXPECT_EQ(wide->result->created_deck_id, int64_t{1} << 40);
  EXPECT_FALSE(wide->result->has_ngword);
  EXPECT_EQ(PeerWorld::View(), "decks 42,43,1001,1099511627776 items 1001x1");

  EXPECT_TRUE(w.Send<DeckEdit>()->result->not_match_org);
  EXPECT_TRUE(w.Send<DeckSetAvatar>()->IsSucceed());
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
  w.peer.UseFixture("gacha/spin", "nil_elements");
  auto nils = w.Send<GachaSpin>();
  ASSERT_TRUE(nils->result && nils->result->result_list);
  ASSERT_EQ(nils->result->result_list->size(), 2u);
  EXPECT_FALSE(nils->result->result_list->at(0).has_value());
  EXPECT_EQ(nils->result->result_list->at(1)->at(1)->product_id, 200);

  // Each call went to "rpc" under its method, with its record's params as the form field.
  std::vector<std::string> methods;
  for (const auto& request : w.peer.Requests()) {
    EXPECT_EQ(request.path, "/rpc");
    methods.push_back(request.method);
  }
  EXPECT_EQ(methods, (std::vector<std::string>{"deck/add", "deck/add", "deck/edit", "deck/set_avatar",
                                               "deck/set_sleeve", "card/create", "card/break_up", "gacha/spin",
                                               "gacha/roulette_spin", "gacha/spin"}));
}

}  // namespace
}  // namespace Vantor::ConnectionStateTests
