#pragma once
// The client's HTTP engine over the real transport against the local API peer: a record is sent as its
// sender would and the test waits for its status callback.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "ApiPeer.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/TimeData.h"
#include "data/player/PlayerDataManager.h"
#include "net/HKWWW.h"
#include "net/HttpClient.h"
#include "net/HttpManager.h"
#include "data/connection/RPCParameter.h"
#include "net/Serializer.h"
#include "net/TakeOverProfileConnectionBase.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"
#include "platform/testing/Host.h"
#include "support/ScriptedAuthClient.h"

namespace Vantor::ApiTests {

inline const bool kLoopbackSerializerReady = (Serializer::RegistResolver(), true);

class ApiLoopbackFixture : public ::testing::Test {
 protected:
  using S = ResponseStatus;
  struct Sent {
    std::optional<S> status;
    ConnectionDatas::ReplyObject reply;
  };

  ApiLoopbackFixture() {
    peer.Start();
    HttpManager::SetHostUrl(peer.BaseUrl());
    host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
    TimeData::ResetClock();
    CoroutineObject::Create();
    PlayerDataManager::Create();
    PlayerDataManager::SetPlayerDataSet(std::make_shared<PlayerData::PlayerDataSet>());
    auth->authData = AuthData("uuid-1", "pw-1");
    auth->token = "tok-1";
    auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
    client = std::make_shared<WWWKit::HttpClient>(Testing::ScriptedAuthClient::Factory(auth));
  }
  ~ApiLoopbackFixture() override {
    PlayerDataManager::SetPlayerDataSet(nullptr);
    HttpManager::SetHostUrl(std::nullopt);
    peer.Stop();
  }

  // Sends the record as its sender would, through the engine's road for its kind (a take-over profile
  // lookup, a call with the token or one without), and waits for its end; the status reached must be
  // `expected`.
  std::shared_ptr<Sent> Send(const std::shared_ptr<Parameter>& record, S expected = S::SUCCESS) {
    using Profile = ConnectionDatas::TakeOverProfileConnectionBase;
    auto sent = std::make_shared<Sent>();
    auto onSuccess = [sent](WWWKit::HKWWW& reply, S status) {
      sent->status = status;
      if (auto rpc = std::dynamic_pointer_cast<RPCParameter>(reply.parameter())) sent->reply = rpc->GetData(reply);
      if (auto profile = std::dynamic_pointer_cast<Profile>(reply.parameter())) sent->reply = profile->GetData(reply);
    };
    // Held as an RPCParameter, the record keeps its player-data update chained where it asks for one.
    if (auto rpc = std::dynamic_pointer_cast<RPCParameter>(record)) {
      rpc->SetCallbackResult(S::SUCCESS, onSuccess);
    } else {
      record->SetCallbackResult(S::SUCCESS, onSuccess);
    }
    for (S other : {S::SUCCESS_UNHANDLE, S::ERROR_UNHANDLE, S::ERROR_HASH, S::ERROR_TIMEOUT, S::ERROR_AUTH})
      record->Parameter::SetCallbackResult(other, [sent](WWWKit::HKWWW&, S status) { sent->status = status; });
    if (auto profile = std::dynamic_pointer_cast<Profile>(record)) {
      CoroutineObject::Instance()->StartCoroutine(client->AuthWWW(profile));
    } else if (record->AuthenticationRequired()) {
      CoroutineObject::Instance()->StartCoroutine(client->WWW(record, WWWKit::HttpClientQueue::QueuePriority::Normal));
    } else {
      CoroutineObject::Instance()->StartCoroutine(
          client->NoAuthWWW(record, std::nullopt, WWWKit::HttpClientQueue::QueuePriority::Normal));
    }
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    while (!(sent->status && client->queue().IsNone())) {
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) {
        ADD_FAILURE() << record->Method() << " did not end";
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      const auto now = std::chrono::steady_clock::now();
      host.Frame(std::chrono::duration<double>(now - last).count());
      last = now;
    }
    EXPECT_EQ(sent->status, expected) << record->Method();
    return sent;
  }

  // The request the peer saw last.
  api_peer::LoggedRequest Last() const {
    const auto requests = peer.Requests();
    return requests.empty() ? api_peer::LoggedRequest{} : requests.back();
  }

  // A form field of a logged request; none when it was not sent.
  static std::optional<std::string> FormField(const api_peer::LoggedRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.form)
      if (key == name) return value;
    return std::nullopt;
  }

  api_peer::ApiPeer peer;
  eng::testing::Host host;
  std::shared_ptr<Testing::ScriptedAuthClient::Shared> auth = std::make_shared<Testing::ScriptedAuthClient::Shared>();
  std::shared_ptr<WWWKit::HttpClient> client;
};

}  // namespace Vantor::ApiTests
