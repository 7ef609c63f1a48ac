#pragma once
// The store records sent as their senders send them, through a FetchDataState, against the local API
// peer over the real transport: the player data holds decks 42 and 43 and one item, 1001 x 1, and the
// trace notes what it held when the sender's action ran and when the deck notice came.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ApiPeer.h"
#include "net/ConnectionStateWorld.h"
#include "data/connection/FetchDataState.h"
#include "net/HttpClient.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"

namespace Vantor::ConnectionStateTests {

using PlayerData::PlayerDataSet;
using PlayerData::TDeck;

// A sender as the deck and shop screens have them: fills its request, registers the error statuses it
// handles itself, reads the reply in its SUCCESS action and notes what the player data held at that
// moment. A purchase record goes through the authenticated road with the sender's extra headers.
template <class Record>
class Sender : public FetchDataState {
 public:
  using Fill = std::function<void(Record&)>;
  Sender(IBehaviour* parent, std::shared_ptr<Record> record, Fill fill, std::shared_ptr<std::vector<std::string>> trace,
         std::function<std::string()> view, std::optional<Headers> headers = std::nullopt,
         std::vector<ResponseStatus> ownErrors = {})
      : FetchDataState(parent, record, false, true, SystemDialogType::SubmitOK),
        record_(std::move(record)),
        fill_(std::move(fill)),
        trace_(std::move(trace)),
        view_(std::move(view)),
        ownErrors_(std::move(ownErrors)) {
    extraHeaders = std::move(headers);
  }

  void ModifyParameter(ConnectionBase& record) override {
    FetchDataState::ModifyParameter(record);
    Prepare(record);
  }
  void ModifyParameter(PurchaseConnectionBase& record) override {
    FetchDataState::ModifyParameter(record);
    Prepare(record);
  }
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) override {
    auto data = reply.GetData<typename Record::ResponseData>();
    result = data ? data->result : nullptr;
    trace_->push_back("sender " + view_());
  }
  std::string GetErrorText(ResponseStatus status) override { return "通信エラー " + std::to_string(static_cast<int>(status)); }

  decltype(std::declval<typename Record::ResponseData>().result) result;

 private:
  std::shared_ptr<Record> record_;
  Fill fill_;
  std::shared_ptr<std::vector<std::string>> trace_;
  std::function<std::string()> view_;
  std::vector<ResponseStatus> ownErrors_;

  template <class Base>
  void Prepare(Base& record) {
    for (ResponseStatus status : ownErrors_) SetErrorAction(record, status);
    if (fill_) fill_(*record_);
  }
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
  NodeRef<Sender<Record>> Send(typename Sender<Record>::Fill fill = {},
                               std::optional<ConnectionStateBase::Headers> headers = std::nullopt,
                               std::vector<ResponseStatus> ownErrors = {}) {
    auto node = MakeNode<Sender<Record>>(*vm, std::make_shared<Record>(), std::move(fill), trace, &PeerWorld::View,
                                         std::move(headers), std::move(ownErrors));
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

}  // namespace Vantor::ConnectionStateTests
