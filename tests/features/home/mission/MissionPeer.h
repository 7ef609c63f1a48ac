#pragma once
// The home worlds over real HTTP to the local API peer, for the mission and gift tests: what the peer
// received, the toasts, and a screen opened over its template.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"
#include "features/home/HomeScreens.h"
#include "features/home/HomeWorld.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"

namespace mission_test {

// The params of the last call of `method`; null when there was none.
inline nlohmann::json PeerParams(const api_peer::ApiPeer& api, const std::string& method) {
  const auto calls = api.Requests();
  for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
    if (it->method != method) continue;
    for (const auto& [name, value] : it->form)
      if (name == "params") return nlohmann::json::parse(value);
  }
  return nullptr;
}

inline int PeerCalls(const api_peer::ApiPeer& api, const std::string& method) {
  int n = 0;
  for (const auto& call : api.Requests()) n += call.method == method ? 1 : 0;
  return n;
}

using TextRows = std::initializer_list<std::pair<const std::string, std::string>>;

// `World` over the peer, with a sequence stand-in of Home as the parent of the states under test.
template <class World>
struct PeerWorld : World {
  explicit PeerWorld(TextRows moreTexts) {
    api.Start();
    this->host.engine().template Service<plat::web::WebService>().SetTransport(
        std::make_shared<plat::web::CurlTransport>());
    Vantor::HttpManager::SetHostUrl(api.BaseUrl());
    this->texts->texts.insert(moreTexts);
    sequence = this->StartProbe(Vantor::SequenceType::Home);
  }
  ~PeerWorld() { api.Stop(); }

  // Runs until the state has ended (succeeded, failed or cancelled).
  template <class S>
  bool UntilEnded(S& state) {
    Vantor::NodeRef<S> node(&state);
    return this->RunReal([&] { return !node || node->IsSucceed() || node->IsFailed() || node->IsCanceled(); });
  }
  bool UntilScreen(Vantor::UIType type) {
    return this->RunReal([&] { return this->ui->Last(type) != nullptr; });
  }
  Vantor::ToastPresenter* Toast() const { return this->ui->template Last<Vantor::ToastPresenter>(Vantor::UIType::Toast); }
  std::string ToastTitle() const { return Toast() && Toast()->data ? Toast()->data->titleText : std::string(); }
  // Closes the toast as its timer would.
  void CloseToast() {
    if (auto* toast = Toast()) home_test::HomeUIController::Answer(*toast);
  }
  int Calls(const std::string& method) const { return PeerCalls(api, method); }
  nlohmann::json LastParams(const std::string& method) const { return PeerParams(api, method); }
  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const auto& call : api.Requests()) out.push_back(call.method);
    return out;
  }

  api_peer::ApiPeer api;
  Vantor::NodeRef<seqbase_test::Probe> sequence;
};

// A tabbed home screen over its template and the peer; child screens are stand-ins except the toasts.
template <class Presenter, class World>
struct PeerScreenWorld : PeerWorld<World> {
  explicit PeerScreenWorld(TextRows moreTexts) : PeerWorld<World>(moreTexts) {
    Vantor::RegisterHomeLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
  }

  Presenter& Open() {
    screen = Vantor::MakeNode<Presenter>(*this->ui, nullptr, Vantor::UISetting{});
    screen->onClose().AddListener([this](const Vantor::UIAnswerPtr& answer) {
      closed = true;
      closeAnswer = answer;
    });
    screen->Setup();
    return *screen;
  }
  // The tab shown and waiting for a press.
  bool UntilWaiting(typename Presenter::State tab) {
    return this->RunReal([&] {
      Presenter* p = screen.get();
      Vantor::SubState* s = p ? p->selectState() : nullptr;
      return s && s->IsState(static_cast<int>(tab)) &&
             s->GetChild().IsState(static_cast<int>(Presenter::SubStateAction::WaitSelect));
    });
  }

  Vantor::NodeRef<Presenter> screen;
  bool closed = false;
  Vantor::UIAnswerPtr closeAnswer;
};

}  // namespace mission_test
