#pragma once
// A screen controller (system dialog and simple loading screens registered, a text table), the HTTP
// facade over a scripted login and the fake web transport, and the player data manager: a connection
// state runs here as it does in the game, from its first update to its record's callbacks.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/SubscriptionManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/connection/ConnectionStateBase.h"
#include "net/HttpManager.h"
#include "data/connection/NoAuthConnectionBase.h"
#include "data/connection/PurchaseConnectionBase.h"
#include "net/ReplyFixture.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/FakeWebTransport.h"
#include "support/ScriptedAuthClient.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/loading/LoadingScreens.h"
#include "ui/loading/SimpleNowloadingPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor::ConnectionStateTests {

using ConnectionDatas::ReplyObject;
using plat::web::FakeReply;
using plat::web::FakeRequest;
using S = ResponseStatus;

inline constexpr const char* kBase = "http://127.0.0.1:8080/";

class OpenRecord : public ConnectionDatas::NoAuthConnectionBase {
 public:
  std::string Method() const override { return "title/info"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

class BuyRecord : public ConnectionDatas::PurchaseConnectionBase {
 public:
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// Fills MAINTENANCE when a record left it open, as a sequence's defaults do.
class Defaults : public IHttpConnectionErrorHandler {
 public:
  void SetUndefinedCallback(Parameter& parameter) override {
    if (!parameter.IsResponseStatus(S::MAINTENANCE))
      parameter.SetCallbackResult(S::MAINTENANCE, [this](WWWKit::HKWWW&, S) { ++maintenance; });
  }
  int maintenance = 0;
};

struct ConnectionWorld : dialog_test::DialogWorld {
  ConnectionWorld() {
    texts->texts["Common_Close"] = "閉じる";
    HttpManager::SetHostUrl(std::string(kBase));
    HttpManager::SetAuthClientFactory(Testing::ScriptedAuthClient::Factory(auth));
    host.web().Route("*", std::string(kBase) + "*", [this](const FakeRequest&) {
      FakeReply reply = answer;
      reply.headers.Add("X-APP-STATUS", std::to_string(static_cast<int>(status)));
      return reply;
    });
    PlayerDataManager::Create();
    vm->subscription = std::make_shared<SubscriptionManager>();
    vm->httpManager = http = MakeNode<HttpManager>(*vm, &vm->transform(), Korvet::nsLanguageType::JAPANESE);
    auth->authData = AuthData("uuid-1", "pw-1");
    auth->token = "tok-1";
    auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;

    layouts::RegisterLoadingLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    // The real overlay, counted.
    UIPresenterFactory::Register(UIType::NowLoading_Simple,
                                 [this](IBehaviour& parent, eng::Transform* transform, const UISetting& setting) {
                                   ++overlaysMade;
                                   return static_cast<IUIPresenter*>(
                                       MakeNode<SimpleNowloadingPresenter>(parent, transform, setting).get());
                                 });
  }
  ~ConnectionWorld() {
    UIPresenterFactory::Unregister(UIType::NowLoading_Simple);
    http->SetErrorHandler(nullptr);
    PlayerDataManager::SetPlayerDataSet(nullptr);
    HttpManager::SetAuthClientFactory({});
    HttpManager::SetHostUrl(std::nullopt);
  }

  bool Idle() { return http->HttpClientScript()->queue().IsNone() && host.web().pending() == 0; }
  const std::vector<FakeRequest>& sent() { return host.web().requests(); }

  // The stacked screens of a type.
  std::vector<IUIPresenter*> Stacked(UIType type) const {
    std::vector<IUIPresenter*> out;
    for (const UIPresenterRef& p : controller->presenters())
      if (p && !p.killed() && p->uiType() == type) out.push_back(p.get());
    return out;
  }
  SystemDialogPresenter* Dialog() const {
    auto dialogs = Stacked(UIType::SystemDialog);
    return dialogs.size() == 1 ? dynamic_cast<SystemDialogPresenter*>(dialogs[0]) : nullptr;
  }

  std::shared_ptr<Testing::ScriptedAuthClient::Shared> auth = std::make_shared<Testing::ScriptedAuthClient::Shared>();
  NodeRef<HttpManager> http;
  // What the server answers to every call.
  S status = S::SUCCESS;
  FakeReply answer = FakeReply::Text(200, "");
  int overlaysMade = 0;
};

// What the hooks of a test state saw, kept outside the node so it can be read after its destruction.
struct HookLog {
  std::vector<std::string> calls;
  std::vector<S> statuses;
};

}  // namespace Vantor::ConnectionStateTests
