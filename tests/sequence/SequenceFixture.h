#pragma once
// A VM with only what a sequence change touches: the HTTP facade, the sound front, the sequence manager, a
// scripted screen controller and the background display.

#include <memory>
#include <set>
#include <string>

#include "assets/SoundManager.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "sequence/SequenceManager.h"
#include "net/HttpManager.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"
#include "support/ScriptedScreens.h"
#include "ui/common/BackGroundController.h"
#include "ui/layouts/StartupLayouts.h"

namespace sequence_test {

using Vantor::NodeRef;
using Vantor::ScreenEffectType;
using Vantor::SequenceBase;
using Vantor::SequenceFlag;
using Vantor::SequenceType;

// A sequence that counts its hooks and, when asked, is not ready after its creation.
class ProbeSequence : public SequenceBase {
 public:
  ProbeSequence(Vantor::IBehaviour* parent, eng::Transform* transform, bool clearReady)
      : SequenceBase(parent, transform), clearReady_(clearReady) {}
  void OnCreate() override {
    ++onCreate;
    if (clearReady_) DelSequenceFlag(SequenceFlag::Ready);
  }
  void OnUpdateSequence(Vantor::SubState&) override { ++steps; }

  int onCreate = 0;
  int steps = 0;

 private:
  bool clearReady_;
};

class TestManager : public Vantor::SequenceManager {
 public:
  using SequenceManager::SequenceManager;
  std::set<SequenceType> probes;
  bool probesClearReady = false;

 protected:
  NodeRef<SequenceBase> MakeSequence(SequenceType type) override {
    if (probes.count(type)) return Vantor::MakeNode<ProbeSequence>(*this, refTransform(), probesClearReady);
    return SequenceManager::MakeSequence(type);
  }
};

struct SequenceWorld {
  SequenceWorld() {
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    core = std::make_unique<Vantor::Core>(*vm);
    vm->SetVm(vm);
    eng::Transform* own = &vm->transform();
    vm->httpManager = http = Vantor::MakeNode<Vantor::HttpManager>(*vm, own, Korvet::nsLanguageType::JAPANESE);
    vm->soundManager = sound = Vantor::MakeNode<Vantor::SoundManager>(*vm, own);
    vm->sequence = manager = Vantor::MakeNode<TestManager>(*vm, own);
    ui = &eng::CreateObject("SingleDisplay").AddComponent<vantor_test::ScriptedUIController>();
    bg = &eng::CreateObject("BackGroundDisplay").AddComponent<Vantor::BackGroundController>();
    // Every background object exists; a load takes the store's delay (a frame).
    Vantor::layouts::RegisterBackgroundLayouts(host.engine().Service<eng::PrefabRegistry>());
  }

  // The background object on show.
  eng::SceneObject* shown() const {
    const auto* handle = manager->background();
    return handle ? handle->instance() : nullptr;
  }

  SequenceBase* current() const { return manager->currentSequence().get(); }
  ProbeSequence* probe() const { return dynamic_cast<ProbeSequence*>(current()); }
  bool IsCurrent(SequenceType type) const { return current() && current()->sequenceType == type; }

  // Changes without an effect and runs until the change has ended.
  bool Enter(SequenceType type, ScreenEffectType effect = ScreenEffectType::None, bool force = false) {
    manager->ChangeSequence(type, effect, force);
    return host.RunUntil([&] { return IsCurrent(type) && !manager->IsChangeSequence(); }, 60);
  }

  eng::testing::Host host;
  Vantor::VM* vm = nullptr;
  std::unique_ptr<Vantor::Core> core;
  NodeRef<Vantor::HttpManager> http;
  NodeRef<Vantor::SoundManager> sound;
  NodeRef<TestManager> manager;
  vantor_test::ScriptedUIController* ui = nullptr;
  Vantor::BackGroundController* bg = nullptr;
};

}  // namespace sequence_test
