/*
 * Lets tests run the friend screens without a network and gives them helpers to steer and inspect
 * what happens. Each request passes through one route handler, which reads the form fields,
 * records the call, asks ResultOf for the result and wraps it with a status header. Tests steer
 * that path through results, lists and statuses, which are read when a request arrives, so they
 * must be filled beforehand. The Until helpers run frames until a tab, dialog or toast is ready,
 * and only then should the matching reader or answer helper be used. The constructor changes
 * static state such as the clock and the screen factory, so worlds have to live one after another.
 */
#pragma once
// The home world with the real friend screens over their templates, a fake API server answering the friend
// methods from the API peer's fixture files (or the result a test sets), a text table of the formatted
// keys, the server's friend limits and a clock. System dialogs and toasts are made but never load a view:
// the test answers them.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/DialogAnswers.h"
#include "ApiPeer.h"
#include "core/korvet/TimeData.h"
#include "net/ServerConstDefine.h"
#include "data/player/TPlayer.h"
#include "features/home/HomeWorld.h"
#include "features/home/friend/FriendPresenter.h"
#include "features/home/friend/FriendRequestConfirmPresenter.h"
#include "features/home/friend/FriendScreens.h"
#include "features/home/friend/FriendSearchByIdPresenter.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/FakeWebTransport.h"
#include "ui/screens/UIPresenterFactory.h"

namespace friend_test {

using plat::web::FakeReply;
using plat::web::FakeRequest;
using Vantor::FriendListType;
using Vantor::UIType;

// The fixtures' first friend logged in at this time.
inline constexpr int64_t kLogin = 1766800000;
// The constructor gives this ID to the logged-in player, so searching for it is searching for
// oneself.
inline constexpr int64_t kOwnDisplayId = 100100100;

// The table's text, else the key itself, so a test reads which key a text came from.
class EchoTexts : public Vantor::testkit::TextTable {
 public:
  using TextTable::TextTable;
  // The result is never empty: a key without an entry comes back as its own text.
  std::optional<std::string> GetText(const std::string& key) const override {
    return TextTable::GetText(key).value_or(key);
  }
};

// One request as the route handler saw it, recorded whatever status is then returned.
struct ServerCall {
  std::string method;
  nlohmann::json params;
};

struct FriendWorld : home_test::HomeWorld {
  FriendWorld() {
    // The clock stands 30 seconds after the default login time of Row, so login ages do not depend
    // on when the test runs.
    Vantor::TimeData::SetTimestamp(kLogin + 30);
    ui->factoryTypes = {UIType::Home_Friend, UIType::Friend_SearchById, UIType::Friend_RequestConfirm};
    // The table already in place is killed before the new one is made. The manager and `texts` are
    // then set together, so that the screens and the tests use the same table.
    if (Vantor::testkit::TextTable* old = texts.get()) old->Kill();
    vm->localizeManager = texts = Vantor::MakeNode<EchoTexts>(*vm, &vm->transform());
    Vantor::RegisterFriendScreens();
    // These keys need real entries because their texts take arguments. An echoed key has no {0},
    // so the number or name put into it would not show.
    texts->texts = {{"Common_Fraction", "{0}/{1}"},
                    {"Friend_LoginMinutes", "{0}分前"},
                    {"Friend_LoginHours", "{0}時間前"},
                    {"Friend_LoginDays", "{0}日前"},
                    {"Friend_LoginLimit", "{0}ヶ月以上前"},
                    {"Friend_RejectionConfirm", "{0}さんを拒否"},
                    {"Friend_RejectionAllConfirm", "{0}件を拒否"},
                    {"Friend_CancelConfirm", "{0}さんへの申請を取り消す"},
                    {"Friend_CancelAllConfirm", "{0}件を取り消す"},
                    {"Friend_ReleaseConfirm", "{0}さんを解除"},
                    {"Friend_ReleaseAllConfirm", "{0}人を解除"},
                    {"Friend_RequestAllConfirm", "{0}人に申請"}};
    auto constants = std::make_shared<Vantor::ServerConstDefine>();
    // The four values differ, so a number on a screen tells which limit it came from.
    constants->friend_limt = 100;
    constants->friend_request_limt = 50;
    constants->friend_receive_limt = 40;
    constants->friend_battle_history = 20;
    http->SetServerConstDefine(constants);
    auto players = std::make_shared<PlayerData::PlayerDataSet>();
    players->t_player = std::make_shared<PlayerData::TPlayer>();
    players->t_player->display_id = kOwnDisplayId;
    Vantor::PlayerDataManager::SetPlayerDataSet(players);

    host.web().Route("*", std::string(seqbase_test::kBase) + "*", [this](const FakeRequest& request) {
      // The ID falls back to "1" when the form has none. It is passed on to the envelope so that
      // the reply carries the request's own ID.
      std::string method, id = "1", params;
      for (const auto& [name, value] : request.FormFields()) {
        if (name == "method") method = value;
        if (name == "id") id = value;
        if (name == "params") params = value;
      }
      // Parsing runs with exceptions off, so malformed params are recorded as a discarded value
      // and do not throw inside the handler. ResultOf checks is_object before it reads them, which
      // keeps such a value out of the list lookup.
      calls.push_back({method, nlohmann::json::parse(params, nullptr, false)});
      const nlohmann::json result = ResultOf(method, calls.back().params);
      // These three methods get the plain envelope, but only while their result is null. A result
      // set by a test, or one found in a fixture, goes out in the normal envelope like that of the
      // other methods.
      const bool plain = result.is_null() && (method == "friend/reject" || method == "friend/cancel" ||
                                              method == "friend/remove");
      const std::string body = plain ? api_peer::ApiPeer::PlainEnvelope(id) : api_peer::ApiPeer::Envelope(id, result);
      FakeReply reply = FakeReply::Text(200, body);
      auto status = statuses.find(method);
      // A failure is told by this header alone, as the HTTP status stays 200. Without an entry in
      // statuses a method reports 10000.
      reply.headers.Add("X-APP-STATUS", std::to_string(status != statuses.end() ? status->second : 10000));
      return reply;
    });
  }
  ~FriendWorld() {
    // These are the types listed in factoryTypes above; unregistering them keeps the static
    // factory from carrying them into the next test.
    for (UIType type : {UIType::Home_Friend, UIType::Friend_SearchById, UIType::Friend_RequestConfirm})
      Vantor::UIPresenterFactory::Unregister(type);
    Vantor::TimeData::ResetClock();
  }

  // A set result, else the list of the type asked (its "list_type_<n>" fixture, else "default"), else the
  // method's default fixture.
  nlohmann::json ResultOf(const std::string& method, const nlohmann::json& params) const {
    // The lookup asks whether an entry exists, not whether it holds something, so a test can force
    // a null result by setting nullptr.
    if (auto set = results.find(method); set != results.end()) return set->second;
    if (method == "friend/list" && params.is_object() && params.contains("list_type")) {
      // For list_type 2 the order is lists[2], then the fixture "list_type_2", then the default of
      // friend/list.
      const int type = params["list_type"].get<int>();
      if (auto list = lists.find(type); list != lists.end()) return list->second;
      if (auto named = api_peer::ApiPeer::Fixture(method, "list_type_" + std::to_string(type))) return *named;
    }
    // A method without a fixture gives JSON null.
    return api_peer::ApiPeer::Fixture(method).value_or(nullptr);
  }

  // The methods received, in order.
  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const auto& call : calls) out.push_back(call.method);
    return out;
  }
  // Gives the newest call of the method, or null if there was none. The pointer leads into
  // `calls`, so it may dangle once another request is recorded.
  const ServerCall* LastCall(const std::string& method) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->method == method) return &*it;
    return nullptr;
  }

  Vantor::FriendPresenter& OpenFriends(bool hasRequestWaiting) {
    // The cast gives null both when nothing was made and when another type was made; the throw
    // stops the test in either case.
    auto* made = dynamic_cast<Vantor::FriendPresenter*>(ui->Create(UIType::Home_Friend, false));
    if (!made) throw std::logic_error("no friend screen");
    made->Setup(hasRequestWaiting);
    friends = made;
    return *made;
  }
  // Frames until the screen waits on the tab's list type.
  bool UntilWaiting(FriendListType type) {
    // The tab alone is not enough: its child state must also have reached WaitSelect. The
    // reference is read again on each poll, so a screen that has gone away gives false and not a
    // stale pointer.
    return host.RunUntil([&] {
      Vantor::FriendPresenter* p = friends.get();
      return p && p->selectState() && Vantor::FriendPresenter::ListTypeOf(static_cast<Vantor::FriendPresenter::State>(
                                          p->selectState()->GetState())) == type &&
             p->selectState()->GetChild().IsState(static_cast<int>(Vantor::FriendPresenter::FriendSubState::WaitSelect));
    });
  }
  Vantor::FriendView* View() const { return friends ? friends->view() : nullptr; }

  template <class T>
  T* Live(UIType type) const {
    return ui->Last<T>(type);
  }
  Vantor::SystemDialogPresenter* Dialog() const { return Live<Vantor::SystemDialogPresenter>(UIType::SystemDialog); }
  Vantor::ToastPresenter* Toast() const { return Live<Vantor::ToastPresenter>(UIType::Toast); }
  bool UntilDialog() {
    return host.RunUntil([&] { return Dialog() != nullptr; }, 60);
  }
  bool UntilToast() {
    return host.RunUntil([&] { return Toast() != nullptr; }, 60);
  }
  static Vantor::UIAnswerPtr Choice(Vantor::UIAnswer::SystemDialog::AnswerType type) {
    return Vantor::Testing::DialogAnswer(type);
  }
  // Answers the open system dialog with the choice.
  void AnswerDialog(Vantor::UIAnswer::SystemDialog::AnswerType type) {
    // Dialog() is dereferenced unchecked, so wait with UntilDialog before calling this.
    home_test::HomeUIController::Answer(*Dialog(), Choice(type));
  }
  // The open toast's texts, then closes it.
  std::pair<std::string, std::string> TakeToast() {
    Vantor::ToastPresenter* toast = Toast();
    if (!toast || !toast->data) return {};
    // The texts are copied before the answer closes the toast that holds them. With no toast open
    // the pair is two empty strings.
    std::pair<std::string, std::string> texts{toast->data->titleText, toast->data->subText};
    home_test::HomeUIController::Answer(*toast);
    return texts;
  }

  // Results by method name; an entry here wins over `lists` and over the fixtures.
  std::map<std::string, nlohmann::json> results;
  // Answers of friend/list by the list_type asked for, used only if `results` has no entry for
  // that method.
  std::map<int, nlohmann::json> lists;
  // Values for the status header by method name, independent of the result sent with them.
  std::map<std::string, int> statuses;
  std::vector<ServerCall> calls;
  // Set by OpenFriends, or by the test itself when the screen was opened another way.
  Vantor::NodeRef<Vantor::FriendPresenter> friends;
};

// A friend-list row as the server sends it.
inline nlohmann::json Row(int64_t id, int64_t playerId, const std::string& name, int64_t loginedAt = kLogin) {
  // The display ID is derived from the player ID, so player 2002 gets 200200. The row's own `id`
  // is a separate number.
  return {{"id", id},
          {"player_info",
           {{"player_id", playerId}, {"display_id", playerId * 100}, {"name", name}, {"logined_at_unix", loginedAt}}}};
}
// No rows still give an object with an empty friend_list array, which is a valid empty list and
// not the null of a missing result.
inline nlohmann::json List(std::vector<nlohmann::json> rows) { return {{"friend_list", std::move(rows)}}; }

}  // namespace friend_test
