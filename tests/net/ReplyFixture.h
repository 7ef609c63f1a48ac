#pragma once
// Records shaped like the game's request records, and a headless core with the player data manager and
// the event hub, so that a reply can be handed to a record's callbacks as the HTTP client would.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/BattleFreeMatch.h"
#include "core/app/Core.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "data/player/PlayerDataManager.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/HttpManager.h"
#include "net/Serializer.h"
#include "platform/engine/core/World.h"
#include "platform/services/web/WebRequest.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/Host.h"
#include "support/HexText.h"

namespace Vantor::ReplyTests {

using ConnectionDatas::ConnectionBase;
using ConnectionDatas::ReplyMembers;
using ConnectionDatas::ReplyObject;
using ConnectionDatas::RPCParameter;
using PlayerData::PlayerDataSet;
using PlayerData::TItem;
using PlayerData::UpdatedMission;

// A reply that carries a diff, with a member of its own before the inherited ones.
struct DeckAddResult : ReplyMembers<DeckAddResult, RPCParameter::ModifiablePlayerResult> {
  int64_t created_deck_id = 0;
  static constexpr auto Fields() {
    using namespace MessagePack;
    return FieldTable<DeckAddResult>(Field("created_deck_id", &DeckAddResult::created_deck_id),
                                     RPCParameter::ModifiablePlayerResult::Fields());
  }
};

struct DeckAddReply : ReplyMembers<DeckAddReply, RPCParameter::ModifiablePlayerResponseData<DeckAddResult>> {
  static constexpr auto Fields() {
    return MessagePack::FieldTable<DeckAddReply>(RPCParameter::ModifiablePlayerResponseData<DeckAddResult>::Fields());
  }
};

// A record whose reply may change player data (`modifies`) and is read as DeckAddReply.
class DiffRecord : public ConnectionBase {
 public:
  explicit DiffRecord(bool modifies = true) : modifies_(modifies) {}
  std::string Method() const override { return "deck/add"; }
  bool IsPlayerDataModifie() const override { return modifies_; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override {
    ++decodes;
    return ReplyObject::From(reply.GetData<DeckAddReply>());
  }
  mutable int decodes = 0;

 private:
  bool modifies_;
};

// A record whose reply is the bare envelope, without "result".
class EnvelopeRecord : public ConnectionBase {
 public:
  ReplyObject GetData(WWWKit::HKWWW& reply) const override {
    return ReplyObject::From(reply.GetData<RPCParameter::ResponseData>());
  }
};

// A record whose reply has a "result" that is not a diff.
class PlainResultRecord : public ConnectionBase {
 public:
  ReplyObject GetData(WWWKit::HKWWW& reply) const override {
    return ReplyObject::From(reply.GetData<ConnectionDatas::BattleFreeMatch::ResponseData>());
  }
};

inline std::vector<FormatterRow> ReplyTestRows() {
  using namespace MessagePack;
  return {RecordRow<DeckAddResult>(), RecordRow<DeckAddReply>()};
}

inline const bool kReplyRowsAdded =
    (GeneratedResolverGetFormatterHelper::AddRowList(&ReplyTestRows), Serializer::RegistResolver(), true);

inline std::shared_ptr<TItem> Item(int32_t id, int32_t num) {
  auto item = std::make_shared<TItem>();
  item->m_item_id = id;
  item->num = num;
  return item;
}

inline std::shared_ptr<PlayerDataSet> Items(std::vector<std::shared_ptr<TItem>> items) {
  auto set = std::make_shared<PlayerDataSet>();
  set->t_item_list = std::move(items);
  return set;
}

inline std::vector<std::pair<int32_t, int32_t>> ItemsOf(const std::shared_ptr<PlayerDataSet>& set) {
  std::vector<std::pair<int32_t, int32_t>> out;
  if (set && set->t_item_list)
    for (const auto& item : *set->t_item_list) out.emplace_back(item->m_item_id, item->num);
  return out;
}

// The body of a diff reply.
inline std::vector<uint8_t> DiffBody(std::shared_ptr<PlayerDataSet> updated, std::shared_ptr<PlayerDataSet> deleted,
                                     std::optional<std::vector<std::shared_ptr<UpdatedMission>>> missions) {
  DeckAddReply reply;
  reply.result = std::make_shared<DeckAddResult>();
  reply.result->updated = std::move(updated);
  reply.result->deleted = std::move(deleted);
  reply.result->updated_missions = std::move(missions);
  return Serializer::Serialize(reply);
}

// Counts what reaches the facade's decoding-error hook.
class SpyHttpManager : public HttpManager {
 public:
  using HttpManager::HttpManager;
  void ErrorUnpack(WWWKit::HKWWW&, const std::exception& error) override { errors.push_back(error.what()); }
  std::vector<std::string> errors;
};

// A host, the player data manager holding a set, and a core whose VM has the event hub and the facade.
class ReplyFixture : public ::testing::Test {
 protected:
  ReplyFixture() {
    PlayerDataManager::Create();
    vm = &eng::CreateObject("VM1").AddComponent<VM>();
    core = std::make_unique<Core>(*vm);
    vm->subscription = std::make_shared<SubscriptionManager>();
    http = MakeNode<SpyHttpManager>(*vm, &vm->transform(), Korvet::nsLanguageType::JAPANESE);
    vm->httpManager = http;
    HttpManager::SetHostUrl("http://127.0.0.1:8080/");
  }
  ~ReplyFixture() override {
    HttpManager::SetHostUrl(std::nullopt);
    PlayerDataManager::SetPlayerDataSet(nullptr);
    core.reset();
  }

  PlayerDataManager& manager() { return *PlayerDataManager::Instance(); }

  // A finished response with the body and headers, as the HTTP client hands it over.
  std::shared_ptr<WWWKit::WWWClientResponse> Response(std::vector<uint8_t> body,
                                                      std::vector<std::pair<std::string, std::string>> headers = {}) {
    const std::string url = "http://127.0.0.1/rpc/" + std::to_string(++requests_);
    plat::web::FakeReply reply;
    reply.body = std::move(body);
    for (auto& [name, value] : headers) reply.headers.Add(name, value);
    host.web().Route("*", url, std::move(reply));
    auto www = plat::web::WebRequest::Get(url);
    www->SendWebRequest();
    EXPECT_TRUE(host.RunUntil([&] { return www->isDone(); }));
    return std::make_shared<WWWKit::WWWClientResponse>(www);
  }

  // Runs every callable of the status's entry in order, as the HTTP client does.
  static void Run(const std::shared_ptr<Parameter>& record, WWWKit::HKWWW& reply,
                  ResponseStatus status = ResponseStatus::SUCCESS) {
    for (const auto& callback : record->GetCallback().at(status)) callback(reply, status);
  }

  eng::testing::Host host;
  VM* vm = nullptr;
  std::unique_ptr<Core> core;
  NodeRef<SpyHttpManager> http;

 private:
  int requests_ = 0;
};

}  // namespace Vantor::ReplyTests
