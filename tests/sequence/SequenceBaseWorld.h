#pragma once
// A VM for the sequence base: the HTTP facade over the fake web transport, a text table, the invitation
// manager, scripted asset bundles, and a screen controller whose screens are stand-ins that report their
// close. Every sequence type is made as a probe, so a change never runs real sequence code.

#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/CoroutineObject.h"
#include "sequence/SequenceBase.h"
#include "sequence/SequenceManager.h"
#include "features/entry/InviteManager.h"
#include "net/HttpManager.h"
#include "data/connection/NoAuthConnectionBase.h"
#include "platform/engine/core/World.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/Host.h"
#include "support/KeyTexts.h"
#include "support/ScriptedScreens.h"

namespace seqbase_test {

using Vantor::NodeRef;
using Vantor::ResponseStatus;
using Vantor::SequenceBase;
using Vantor::SequenceFlag;
using Vantor::SequenceType;
using Vantor::UIType;

inline constexpr const char* kBase = "http://127.0.0.1:8080/";
inline constexpr const char* kNoAuthRpc = "http://127.0.0.1:8080/no_auth_rpc";

// A screen that raises its close event when closed (once), as a real screen does.
class PromptScreen : public vantor_test::ScriptedScreen {
 public:
  PromptScreen(Vantor::IBehaviour* parent, UIType type) : ScriptedScreen(parent, 0, 0) { SetUiType(type); }
  void Close(bool force) override {
    if (!closed) {
      closed = true;
      forced = force;
      onClose().Invoke(nullptr);
    }
    ScriptedScreen::Close(force);
  }
  bool closed = false;
  bool forced = false;
};

class PromptUIController : public eng::ComponentT<PromptUIController, vantor_test::ScriptedUIController> {
 public:
  Vantor::IUIPresenter* Create(UIType type, bool) override {
    NodeRef<PromptScreen> screen = Vantor::MakeNode<PromptScreen>(*this, type);
    created.push_back(screen);
    types.push_back(type);
    return screen.get();
  }
  // The last screen made of the type (null when none or destroyed).
  PromptScreen* Last(UIType type) const {
    for (auto it = created.rbegin(); it != created.rend(); ++it)
      if (PromptScreen* s = it->get(); s && s->uiType() == type) return s;
    return nullptr;
  }
  // Screens made of the type, gone ones included.
  int Count(UIType type) const {
    int n = 0;
    for (UIType t : types)
      if (t == type) ++n;
    return n;
  }
  std::vector<NodeRef<PromptScreen>> created;
  std::vector<UIType> types;
};

class ScriptedBundles : public Vantor::AssetBundleManager {
 public:
  using AssetBundleManager::AssetBundleManager;
  bool IsLoadingDone() const override { return loadingDone; }
  bool HasError() const override { return hasError; }
  void DeleteErrorAssets() override {
    ++deletes;
    hasError = false;
  }
  bool loadingDone = true;
  bool hasError = false;
  int deletes = 0;
};

// Counts its own steps; may override the time-out handler and set its own callbacks.
class Probe : public SequenceBase {
 public:
  using SequenceBase::SequenceBase;
  void OnUpdateSequence(Vantor::SubState&) override { ++steps; }
  void SetUniqueConnectionCallBack(Vantor::Parameter& parameter) override {
    ++uniqueCalls;
    if (ownServerError)
      parameter.SetCallbackResult(ResponseStatus::SERVER_ERROR, [this](Vantor::HKWWW&, ResponseStatus) { ++ownCalls; });
  }
  void Timeout(Vantor::HKWWW& reply, ResponseStatus status) override {
    ++timeouts;
    if (baseTimeout) SequenceBase::Timeout(reply, status);
  }
  int steps = 0;
  int uniqueCalls = 0;
  int ownCalls = 0;
  int timeouts = 0;
  bool ownServerError = false;
  bool baseTimeout = true;
};

class ProbeManager : public Vantor::SequenceManager {
 public:
  using SequenceManager::SequenceManager;

 protected:
  NodeRef<SequenceBase> MakeSequence(SequenceType) override {
    return Vantor::MakeNode<Probe>(*this, refTransform());
  }
};

// A request without authentication: it goes to the no-auth endpoint.
class OpenRecord : public Vantor::ConnectionDatas::NoAuthConnectionBase {
 public:
  std::string Method() const override { return "title/info"; }
  Vantor::ConnectionDatas::ReplyObject GetData(Vantor::HKWWW&) const override { return {}; }
};

struct BaseWorld {
  // Makes its own host unless one is given (a fixture that needs its own fakes first).
  explicit BaseWorld(eng::testing::Host* external = nullptr)
      : ownHost(external ? nullptr : std::make_unique<eng::testing::Host>()), host(external ? *external : *ownHost) {
    Vantor::HttpManager::SetHostUrl(std::string(kBase));
    ::CoroutineObject::Create();
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    core = std::make_unique<Vantor::Core>(*vm);
    vm->SetVm(vm);
    eng::Transform* own = &vm->transform();
    vm->httpManager = http = Vantor::MakeNode<Vantor::HttpManager>(*vm, own, Korvet::nsLanguageType::JAPANESE);
    vm->localizeManager = texts = Vantor::MakeNode<Vantor::testkit::TextTable>(*vm, own);
    vm->inviteManager = invites = Vantor::MakeNode<Vantor::InviteManager>(*vm, own);
    vm->sequence = manager = Vantor::MakeNode<ProbeManager>(*vm, own);
    vm->assetBundles = bundles = Vantor::MakeNode<ScriptedBundles>(*vm);
    ui = &eng::CreateObject("SingleDisplay").AddComponent<PromptUIController>();
  }
  ~BaseWorld() { Vantor::HttpManager::SetHostUrl(std::nullopt); }

  // A sequence under the manager, as the manager would make it.
  Probe& Make() {
    NodeRef<Probe> probe = Vantor::MakeNode<Probe>(*manager, manager->refTransform());
    probe->AddSequenceFlag(SequenceFlag::Ready | SequenceFlag::EnableAbort);
    return *probe;
  }

  static SequenceBase::State StateOf(SequenceBase& s) { return static_cast<SequenceBase::State>(s.state().GetState()); }

  // The change requested and not yet taken.
  const std::optional<Vantor::SequenceManager::SequenceChangeInfo>& Requested() const {
    return manager->reserveChangeSequence();
  }

  std::unique_ptr<eng::testing::Host> ownHost;
  eng::testing::Host& host;
  Vantor::VM* vm = nullptr;
  std::unique_ptr<Vantor::Core> core;
  NodeRef<Vantor::HttpManager> http;
  NodeRef<Vantor::testkit::TextTable> texts;
  NodeRef<Vantor::InviteManager> invites;
  NodeRef<ProbeManager> manager;
  NodeRef<ScriptedBundles> bundles;
  PromptUIController* ui = nullptr;
};

}  // namespace seqbase_test
