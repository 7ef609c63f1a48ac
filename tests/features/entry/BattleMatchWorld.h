#pragma once
// The battle match sequence over a fake API server (answers scripted by method, every request written down),
// the real matching screen, system dialogs and toasts, the battle connection on a fake socket, a player
// with deck 9 and a master holding its cards, and a sequence manager that only records the changes asked.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/BattleFreeMatch.h"
#include "api/PlayerNotifyActionAuth.h"
#include "api/battle/BattleStartRecords.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/FakeBattleConnection.h"
#include "core/app/SubscriptionManager.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/CoroutineObject.h"
#include "sequence/SequenceBaseWorld.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "net/ServerConstDefine.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/entry/BattleMatchPresenter.h"
#include "features/entry/BattleMatchSequence.h"
#include "net/HttpManager.h"
#include "net/ResponseStatus.h"
#include "net/Serializer.h"
#include "platform/testing/FakeWebTransport.h"
#include "support/DialogAnswers.h"
#include "support/ScriptedAuthClient.h"
#include "support/SignedInHttp.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/toast/ToastPresenter.h"

namespace battlematch_test {

using namespace Vantor;
using BT = BattleConstDefines::BattleType;
using MatchState = BattleMatchSequence::State;
using plat::web::FakeReply;
using plat::web::FakeRequest;

inline constexpr int64_t kDeck = 9;
inline constexpr int64_t kPlayerId = 77;
inline constexpr const char* kEndpoint = "wss://battle.example.com/";

// One request as the server saw it.
struct SentCall {
  std::string method;
  std::string params;
};

// A start reply of the battle server address and token, with the extra flag set when given.
template <class Record>
std::string StartReply(const std::function<void(typename Record::Result&)>& fill = {}) {
  typename Record::ResponseData reply;
  reply.result = std::make_shared<typename Record::Result>();
  reply.result->endpoint = kEndpoint;
  reply.result->token = "TOKEN";
  if (fill) fill(*reply.result);
  const std::vector<uint8_t> bytes = Serializer::Serialize(reply);
  return std::string(bytes.begin(), bytes.end());
}

inline std::shared_ptr<MasterData::MCard> MatchCard(int32_t id, int32_t basic) {
  auto card = std::make_shared<MasterData::MCard>();
  card->id = id;
  card->basic_m_card_id = basic;
  return card;
}

// The failure toast as the shipped settings colour it.
inline const char* kMatchToastRows = R"({"settings": [
  {"toastTypeStr": "CommonFailed", "toastType": 2, "toastIconType": "Close", "toastColorType": "Warning"}
]})";

struct MatchWorld : dialog_test::DialogWorld {
  explicit MatchWorld(const char* toastRows = kMatchToastRows) : DialogWorld(dialog_test::kDialogRows, toastRows) {
    Serializer::RegistResolver();
    ::CoroutineObject::Create();
    tw::settings().autoPlay = true;
    vm->subscription = std::make_shared<SubscriptionManager>();
    vm->cache = std::make_shared<CacheManager>();
    http = Testing::MakeSignedInHttp(*vm, auth, std::string(seqbase_test::kBase));
    auto constants = std::make_shared<ServerConstDefine>();
    constants->max_deck_card = 40;
    constants->max_same_card = 3;
    http->SetServerConstDefine(constants);
    vm->sequence = manager = MakeNode<seqbase_test::ProbeManager>(*vm, &vm->transform());
    RegisterBattleMatchScreens();
    for (const char* key : {"BattleMatch_Disconnect", "BattleMatch_DisconnectDescription", "BattleMatch_DisconnectOk",
                            "Common_Lock_RankMatch_Title", "Common_Lock_RankMatch_Text", "Common_Close", "Event_Title",
                            "Event_OutOfTerm", "BattleMatch_OutDateError_Message", "Common_Error",
                            "DeckSelect_Detail_LimitOverSameCard_Error", "Common_Connection_Error"})
      texts->texts[key] = key;
    texts->texts["DeckSelect_BattleCardNum_Error"] = "{0} cards";

    auto master = std::make_shared<MasterData::MasterDataSet>();
    std::vector<std::shared_ptr<MasterData::MCard>> cards = {MatchCard(101, 101), MatchCard(102, 101)};
    for (int32_t id = 201; id <= 230; ++id) cards.push_back(MatchCard(id, id));
    master->m_card_list = cards;
    auto resource = std::make_shared<MasterData::MBattleResource>();
    resource->id = 5;
    resource->bgm = "bgm_battle_05";
    master->m_battle_resource_list = std::vector<std::shared_ptr<MasterData::MBattleResource>>{resource};
    master->Setup();
    MasterDataManager::Create();
    MasterDataManager::SetMasterDataSet(master);
    SetDeck(DeckOf(40));

    const std::vector<uint8_t> empty = Serializer::Serialize(ConnectionDatas::PlayerNotifyActionAuth::ResponseData{});
    replies["player/notify_action"] = std::string(empty.begin(), empty.end());
    host.web().Route("*", std::string(seqbase_test::kBase) + "*", [this](const FakeRequest& request) {
      SentCall call;
      for (const auto& [name, value] : request.FormFields()) {
        if (name == "method") call.method = value;
        if (name == "params") call.params = value;
      }
      calls.push_back(call);
      const auto it = replies.find(call.method);
      if (it == replies.end()) return FakeReply::Stall();
      FakeReply out = FakeReply::Text(200, it->second);
      const auto status = statuses.find(call.method);
      out.headers.Add("X-APP-STATUS", std::to_string(static_cast<int>(status == statuses.end() ? ResponseStatus::SUCCESS
                                                                                              : status->second)));
      return out;
    });
  }
  ~MatchWorld() {
    if (BattleMatchSequence* s = sequence.get()) s->Kill();
    vm->SetBattleMessageManager({});
    host.Frame();
    PlayerDataManager::SetPlayerDataSet(nullptr);
    MasterDataManager::SetMasterDataSet(nullptr);
    HttpManager::SetAuthClientFactory({});
    HttpManager::SetHostUrl(std::nullopt);
    UIPresenterFactory::Unregister(UIType::Battle_Match);
  }

  // `n` cards, two copies of each of the ids from `firstId` on (one of the last when n is odd).
  static std::vector<std::pair<int32_t, int32_t>> DeckOf(int n, int32_t firstId = 201) {
    std::vector<std::pair<int32_t, int32_t>> rows;
    for (int32_t id = firstId; n > 0; ++id, n -= 2) rows.emplace_back(id, n >= 2 ? 2 : 1);
    return rows;
  }

  void SetDeck(const std::vector<std::pair<int32_t, int32_t>>& rows) {
    auto set = std::make_shared<PlayerData::PlayerDataSet>();
    set->t_player = std::make_shared<PlayerData::TPlayer>();
    set->t_player->id = kPlayerId;
    set->t_player_status = std::make_shared<PlayerData::TPlayerStatus>();
    set->t_player_status->last_used_deck_id = kDeck;
    auto deck = std::make_shared<PlayerData::TDeck>();
    deck->id = kDeck;
    set->t_deck_list->push_back(deck);
    for (const auto& [card, num] : rows) {
      auto row = std::make_shared<PlayerData::TDeckCard>();
      row->t_deck_id = kDeck;
      row->m_card_id = card;
      row->num = num;
      set->t_deck_card_list->push_back(row);
    }
    set->Setup();
    PlayerDataManager::Create();
    PlayerDataManager::SetPlayerDataSet(set);
  }

  // The entry under BattleMatch, then the sequence as the manager makes it.
  BattleMatchSequence& Start(std::shared_ptr<BattleMatchCache> entry) {
    if (entry) vm->cache->Set(CacheKey::BattleMatch, entry);
    sequence = MakeNode<BattleMatchSequence>(*manager, manager->refTransform());
    sequence->sequenceType = SequenceType::BattleMatch;
    sequence->AddSequenceFlag(SequenceFlag::Ready | SequenceFlag::EnableAbort);
    sequence->serverBuilder = builder;
    manager->SetCurrentSequence(sequence);
    http->SetErrorHandler(sequence.get());
    return *sequence;
  }
  BattleMatchSequence& Start(BT type) {
    auto entry = std::make_shared<BattleMatchCache>();
    entry->battleType = type;
    entry->deckId = kDeck;
    return Start(entry);
  }

  // One frame of `dt` seconds, noting a change the sequence asked for.
  // A change asked for outside a frame (a delivered message, a pressed button) is noted before the next one.
  void Step(double dt = 1.0 / 30) {
    NoteChange();
    host.Frame(dt);
    NoteChange();
  }
  void NoteChange() {
    if (const auto& change = manager->reserveChangeSequence(); change && !changed) changed = *change;
  }
  void Wait(double seconds, double dt = 1.0 / 30) {
    for (double t = 0; t < seconds - 1e-9; t += dt) Step(dt);
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 300) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  int Now() const { return sequence->state().GetChild().GetState(); }
  bool Ended() const { return sequence->state().GetChild().IsTerm(); }
  // Requests of the method so far.
  std::vector<SentCall> Calls(const std::string& method) const {
    std::vector<SentCall> out;
    for (const SentCall& c : calls)
      if (c.method == method) out.push_back(c);
    return out;
  }
  // Every battle start method seen.
  int StartCalls() const {
    int n = 0;
    for (const SentCall& c : calls)
      if (c.method.rfind("battle/", 0) == 0) ++n;
    return n;
  }
  battletest::FakeConnection* socket() const { return builder->built.empty() ? nullptr : builder->built.back().get(); }

  template <class P>
  P* Open(UIType type) const {
    for (const UIPresenterRef& p : controller->presenters())
      if (p && !p.killed() && !p->IsClosing() && p->uiType() == type) return dynamic_cast<P*>(p.get());
    return nullptr;
  }
  SystemDialogPresenter* Dialog() const { return Open<SystemDialogPresenter>(UIType::SystemDialog); }
  BattleMatchPresenter* MatchScreen() const { return Open<BattleMatchPresenter>(UIType::Battle_Match); }

  // The system dialog's first button, once it takes presses.
  void AnswerDialog() {
    SystemDialogPresenter* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(UntilSelect(*dialog));
    dialog->Close(Testing::DialogAnswer(UIAnswer::SystemDialog::AnswerType::OK), false);
    StepUntil([&] { return changed.has_value(); }, 60);
  }

  // The battle connection as it publishes a state change with the last request it sent.
  void Publish(WebSocketStateType type, MessageHandlerID last) {
    BattleMessageManager* connection = vm->battleMessageManager().get();
    ASSERT_NE(connection, nullptr);
    connection->lastSendHandlerId = last;
    socket()->state->SetValue(WebSocketState{type, 4001, 0});
    Step();
  }

  std::shared_ptr<Testing::ScriptedAuthClient::Shared> auth = std::make_shared<Testing::ScriptedAuthClient::Shared>();
  NodeRef<HttpManager> http;
  NodeRef<seqbase_test::ProbeManager> manager;
  std::shared_ptr<battletest::FakeBuilder> builder = std::make_shared<battletest::FakeBuilder>();
  NodeRef<BattleMatchSequence> sequence;
  std::map<std::string, std::string> replies;  // method -> reply body; none: the request stalls
  std::map<std::string, ResponseStatus> statuses;  // method -> status of its reply; none: SUCCESS
  std::vector<SentCall> calls;
  std::optional<SequenceManager::SequenceChangeInfo> changed;  // the first change asked for
};

}  // namespace battlematch_test
