/*
 * Opens screens through the real controller and factory, but builds them as probes that record
 * calls instead of showing anything. Open adds a factory row for a type on first use and calls the
 * controller's Create; the row's builder then hands the new probe a pointer to the world's trace,
 * which tests clear and compare. The factory's table is shared beyond a single world, so each
 * world removes its own rows when it ends.
 */
#pragma once
// A headless screen controller over a VM, with its three layers, test screen settings and probe screens
// that write SetActive, SetHide and Close to a trace.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/SoundManager.h"
#include "core/app/VM.h"
#include "core/tree/UIRootFixedBehaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tween.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/screens/UISettingDataAsset.h"
#include "ui/view/ViewBase.h"

namespace screens_test {

using Vantor::UIType;

// SetActive and SetHide only record and do not reach the base class, so a probe needs no loaded
// view. Close records and then really closes, unless the probe is stubborn.
class Probe : public Vantor::UIPresenter<Vantor::ViewBase> {
 public:
  Probe(Vantor::IBehaviour* parent, eng::Transform* transform, const Vantor::UISetting& setting,
        std::vector<std::string>* trace)
      : UIPresenter(parent, transform, setting), trace_(trace) {}

  void SetActive(bool b) override { Mark(b ? "SetActive(true)" : "SetActive(false)"); }
  void SetHide(bool b) override { Mark(b ? "SetHide(true)" : "SetHide(false)"); }
  void Close(bool force) override {
    // Recorded before the base class acts, so a screen's own Close line comes ahead of the calls
    // that its closing causes on the screens below.
    Mark("Close");
    if (!stubborn) UIPresenter::Close(force);
  }
  std::string ToString() const override { return label; }

  void Mark(const std::string& what) {
    // An entry reads like "Home_Gift SetHide(true)". Without a trace, nothing is recorded.
    if (trace_) trace_->push_back(label + " " + what);
  }

  // The factory row replaces this with the type's name once the probe is built; a call made during
  // construction would still be recorded as "probe".
  std::string label = "probe";
  // Its close neither leaves the stack nor kills it.
  bool stubborn = false;

 private:
  // Not owned, and may be null.
  std::vector<std::string>* trace_;
};

// A second class, built for two types.
class SharedProbe : public Probe {
 public:
  using Probe::Probe;
};

// Builds one settings row; the type's name is derived from the type, so the two cannot disagree.
inline Vantor::UISettingData Row(UIType type, Vantor::UISettingType ui, Vantor::UIHeaderFooterSettingType bars,
                                 Vantor::UIHeaderFooterSettingType item, Vantor::BackGroundSettingType bg) {
  Vantor::UISettingData row;
  row.uiTypeStr = Vantor::UITypeExtension::GetName(type);
  row.uiType = type;
  row.uiSettingType = ui;
  row.uiHeaderFooterSettingType = bars;
  row.uiHeaderItemSettingType = item;
  row.backGroundSettingType = bg;
  return row;
}

// Full-screen types of the tests; every other listed type is an ordinary screen.
inline const std::vector<UIType> kFullTypes = {UIType::Home_Top, UIType::Home_Friend, UIType::Menu_Config};

struct ScreenWorld {
  // Init comes last because it uses what is set before it: it hangs the status bar under the VM's
  // fixedUpdater, for example.
  ScreenWorld() {
    tw::settings().autoPlay = false;
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    vm->SetVm(vm);
    sound = Vantor::MakeNode<Vantor::SoundManager>(*vm, &vm->transform());
    vm->soundManager = sound;
    fixedRoot = &eng::CreateObject("FixedUpdater").AddComponent<Vantor::UIRootFixedBehaviour>();
    vm->fixedUpdater = fixedRoot;

    eng::SceneObject& display = eng::CreateObject("SingleDisplay");
    ui = &eng::CreateObject("UI").transform();
    effects = &eng::CreateObject("ScreenEffect").transform();
    system = &eng::CreateObject("System").transform();
    // The layers are attached in the order UI, effects, system, which is also the order expected
    // of the real display layout.
    for (eng::Transform* layer : {ui, effects, system}) layer->SetParent(&display.transform(), false);
    controller = &display.AddComponent<Vantor::UIController>();
    controller->m_UITransform = ui;
    controller->m_ScreenEffectTransform = effects;
    controller->m_SystemTransform = system;

    auto asset = std::make_shared<Vantor::UISettingDataAsset>();
    using Vantor::BackGroundSettingType;
    using Vantor::UIHeaderFooterSettingType;
    using Vantor::UISettingType;
    // Only the full-screen types get a row. A type without one still opens, with default settings.
    for (UIType t : kFullTypes)
      asset->uiSettings.push_back(Row(t, UISettingType::Screen, UIHeaderFooterSettingType::Hide,
                                      UIHeaderFooterSettingType::Default, BackGroundSettingType::Blur));
    asset->Setup();
    controller->SetData(asset);
    controller->Init(*vm);
  }

  ~ScreenWorld() {
    // The rows hold a pointer to this world's trace, so they must not stay in the shared factory
    // after it.
    for (UIType t : registered) Vantor::UIPresenterFactory::Unregister(t);
  }

  // A row of the factory that builds a probe (or T) labelled with the type's name.
  template <class T = Probe>
  void Register(UIType type) {
    registered.insert(type);
    // The builder outlives this call, so it captures a pointer to the trace by value and not this
    // local variable by reference.
    auto* trace = &this->trace;
    Vantor::UIPresenterFactory::Register(
        type, [trace, type](Vantor::IBehaviour& parent, eng::Transform* transform, const Vantor::UISetting& setting) {
          auto probe = Vantor::MakeNode<T>(parent, transform, setting, trace);
          probe->label = Vantor::UITypeExtension::GetName(type);
          // The local reference ends here; the node lives on in the tree under its parent.
          return static_cast<Vantor::IUIPresenter*>(probe.get());
        });
  }

  // Keeps an existing registration, so a test can register another class for the type first. Gives
  // null if the presenter built is not a Probe.
  Probe* Open(UIType type, bool ignoreCloseAll = false) {
    if (!registered.count(type)) Register(type);
    return dynamic_cast<Probe*>(controller->Create(type, ignoreCloseAll));
  }

  // Lists the stack from the bottom up, so the front screen comes last; an entry that is not a
  // Probe shows as "?".
  std::vector<std::string> Labels() const {
    std::vector<std::string> out;
    for (const auto& entry : controller->presenters()) {
      auto* probe = dynamic_cast<Probe*>(entry.get());
      out.push_back(probe ? probe->label : "?");
    }
    return out;
  }

  // Declared first so that it is destroyed last, after the sound reference below.
  eng::testing::Host host;
  std::vector<std::string> trace;
  std::set<UIType> registered;
  Vantor::VM* vm = nullptr;
  Vantor::NodeRef<Vantor::SoundManager> sound;
  Vantor::UIRootFixedBehaviour* fixedRoot = nullptr;
  eng::Transform* ui = nullptr;
  eng::Transform* effects = nullptr;
  eng::Transform* system = nullptr;
  Vantor::UIController* controller = nullptr;
};

}  // namespace screens_test
