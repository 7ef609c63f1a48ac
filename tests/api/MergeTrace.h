#pragma once
// Replies handed to a record's SUCCESS entry, with the trace of what the sender saw and when the player data
// was merged: "sender <items>[ read]" for the sender's own action, "notify <items>" for the update after it.
// The player starts with one item, 1001 x 1.

#include <memory>
#include <string>
#include <vector>

#include "api/MsgPackBytes.h"
#include "api/ReplyDecode.h"
#include "net/ReplyFixture.h"

namespace Vantor::ApiTests {

class MergeTraceFixture : public ReplyTests::ReplyFixture {
 public:
  using S = ResponseStatus;
  using HKWWW = WWWKit::HKWWW;

  MergeTraceFixture() {
    PlayerDataManager::SetPlayerDataSet(ReplyTests::Items({ReplyTests::Item(1001, 1)}));
    subscription = vm->subscription->OnUpdateDecksAsObservable().Subscribe(
        [this](const SubscriptionManager::Decks&) { trace.push_back("notify " + ItemsText()); });
  }

  std::string ItemsText() const {
    std::string out;
    for (const auto& [id, num] : ReplyTests::ItemsOf(PlayerDataManager::GetPlayerDataSet()))
      out += std::to_string(id) + "x" + std::to_string(num) + ";";
    return out;
  }

  // Hands the fixture reply to the record's SUCCESS entry, with or without a sender's own action first.
  void Succeed(const std::shared_ptr<RPCParameter>& record, const std::string& method, const std::string& name,
               bool withSender = true) {
    if (withSender)
      record->SetCallbackResult(S::SUCCESS, [this](HKWWW& reply, S) {
        auto self = std::dynamic_pointer_cast<RPCParameter>(reply.parameter());
        trace.push_back(std::string("sender ") + ItemsText() + (self && self->GetData(reply) ? " read" : ""));
      });
    const Bytes body = FixtureBody(method, name);
    HKWWW reply(Response(std::vector<uint8_t>(body.begin(), body.end())), nullptr, record);
    Run(record, reply);
  }

  rx::Disposable subscription;
  std::vector<std::string> trace;
};

}  // namespace Vantor::ApiTests
