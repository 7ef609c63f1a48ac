#pragma once
// A card or deck screen's world over real HTTP to the local API peer, whose collection world answers the card and
// deck methods: the scripted login, the loading screens, and frames run at a quick simulated pace while the peer
// answers on its thread, each new toast's text recorded.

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
#include "CollectionWorld.h"
#include "core/korvet/CoroutineObject.h"
#include "net/HttpManager.h"
#include "net/Serializer.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"
#include "support/ScriptedAuthClient.h"
#include "ui/loading/LoadingScreens.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/toast/ToastData.h"
#include "ui/toast/ToastPresenter.h"

namespace Vantor::PeerTests {

// The params of the calls of `method` in order.
inline std::vector<nlohmann::ordered_json> CallParams(const api_peer::ApiPeer& api, const std::string& method) {
  std::vector<nlohmann::ordered_json> out;
  for (const auto& call : api.Requests()) {
    if (call.method != method) continue;
    for (const auto& [name, value] : call.form)
      if (name == "params") out.push_back(nlohmann::ordered_json::parse(value));
  }
  return out;
}

// `Base` (a screen world with `host`, `vm` and `controller`) with the peer and its collection world attached.
template <class Base>
struct CollectionPeerWorld : Base {
  CollectionPeerWorld(nlohmann::json playerSet, nlohmann::json serverCards, nlohmann::json serverConst)
      : world(std::move(playerSet), std::move(serverCards), std::move(serverConst)) {
    RegisterLoadingScreens();
    layouts::RegisterLoadingLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    auth->authData = AuthData("uuid-1", "pw-1");
    auth->token = "tok-1";
    auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
    auth->autoToken = "tok";
    HttpManager::SetAuthClientFactory(Testing::ScriptedAuthClient::Factory(auth));
    Serializer::RegistResolver();
    api.Start();
    world.Attach(api);
    this->host.engine().template Service<plat::web::WebService>().SetTransport(
        std::make_shared<plat::web::CurlTransport>());
    HttpManager::SetHostUrl(api.BaseUrl());
    ::CoroutineObject::Create();
    this->vm->httpManager = http = MakeNode<HttpManager>(*this->vm, &this->vm->transform(), Korvet::nsLanguageType::JAPANESE);
  }
  ~CollectionPeerWorld() {
    UIPresenterFactory::Unregister(UIType::NowLoading_Simple);
    api.Stop();
    HttpManager::SetHostUrl(std::nullopt);
    HttpManager::SetAuthClientFactory({});
  }

  // Frames of 0.05 s until `done`, for at most `limitSeconds` of real time.
  bool Run(const std::function<bool()>& done, double limitSeconds = 15) {
    auto start = std::chrono::steady_clock::now();
    while (!done()) {
      if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(limitSeconds)) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      this->host.Frame(0.05);
      // Compared by node, not by address: the next toast may take the freed one's address.
      if (auto* toast = dynamic_cast<ToastPresenter*>(this->controller->GetFront());
          toast && toast->data && !(NodeRef<ToastPresenter>(toast) == lastToast)) {
        lastToast = toast;
        toasts.push_back(toast->data->subText);
      }
    }
    return true;
  }
  template <class T>
  T* Front() {
    return dynamic_cast<T*>(this->controller->GetFront());
  }
  // The front screen of `type` once it takes input; null when none comes.
  template <class P>
  P* Screen(UIType type) {
    P* found = nullptr;
    Run([&] {
      auto* front = dynamic_cast<UIPresenterBase*>(this->controller->GetFront());
      found = front && front->uiType() == type && front->uiState() == UIPresenterState::SELECT ? dynamic_cast<P*>(front)
                                                                                                 : nullptr;
      return found != nullptr;
    });
    return found;
  }
  int Calls(const std::string& method) const {
    int n = 0;
    for (const auto& call : api.Requests()) n += call.method == method ? 1 : 0;
    return n;
  }

  std::shared_ptr<Testing::ScriptedAuthClient::Shared> auth = std::make_shared<Testing::ScriptedAuthClient::Shared>();
  api_peer::ApiPeer api;
  api_peer::CollectionWorld world;
  NodeRef<HttpManager> http;
  NodeRef<ToastPresenter> lastToast;
  std::vector<std::string> toasts;
};

}  // namespace Vantor::PeerTests
