/*
 * Builds the fixture the dialog and toast tests run in. SettingsDir puts the JSON on disk, From
 * turns that folder into host options, and DialogWorld starts the host on them before it creates
 * the VM, the managers hung on it, the display and the Core. Tests then create screens through the
 * controller, a view model or toast data, and step frames with UntilSelect or the host.
 */
#pragma once
// A headless screen controller over a VM and Core, with a text table, the message screens registered and
// the dialog and toast settings read from files written for the test.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <unistd.h>
#include <string>

#include "assets/LocalizeManager.h"
#include "assets/SoundManager.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"
#include "support/KeyTexts.h"
#include "support/SingleDisplay.h"
#include "platform/tween/Tween.h"
#include "ui/dialog/MessageScreens.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/screens/UISettingDataAsset.h"

namespace dialog_test {

using TextTable = Vantor::testkit::TextTable;

// Writes the two settings files under a fresh folder that the host reads its built-in assets from.
inline std::filesystem::path SettingsDir(const std::string& dialogJson, const std::string& toastJson) {
  // The process id keeps parallel test processes apart and the counter keeps worlds within one
  // process apart: process 812 gets folders ending in 812_1, then 812_2.
  static int serial = 0;
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("dialog_test_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
  std::filesystem::create_directories(dir / "Settings");
  // An empty string writes no file, so the host finds no such asset in the folder.
  if (!dialogJson.empty()) std::ofstream(dir / "Settings" / "SystemDialogSettings.json") << dialogJson;
  if (!toastJson.empty()) std::ofstream(dir / "Settings" / "ToastSettings.json") << toastJson;
  return dir;
}

inline eng::testing::HostOptions From(const std::filesystem::path& dir) {
  eng::testing::HostOptions options;
  options.builtinDir = dir;
  return options;
}

// The number and the name of a row may disagree here: SubmitOK is stored as 6, and Renamed matches
// no type. The settings test depends on both, and on Close having no row.
inline const char* kDialogRows = R"({"settings": [
  {"systemDialogTypeStr": "YesNo", "systemDialogType": 3, "selectSprite": "yes", "cancelSprite": "no"},
  {"systemDialogTypeStr": "MultiSelect", "systemDialogType": 5, "selectSprite": "a", "select2Sprite": "b", "cancelSprite": "c"},
  {"systemDialogTypeStr": "SubmitOK", "systemDialogType": 6, "selectSprite": "ok"},
  {"systemDialogTypeStr": "Renamed", "systemDialogType": 10, "cancelSprite": "skip"}
]})";

inline const char* kToastRows = R"({"settings": [
  {"toastTypeStr": "CommonImpossible", "toastType": 3, "toastIconType": "Exclamation", "toastColorType": "Warning"},
  {"toastTypeStr": "CommonSuccess", "toastType": 1, "toastIconType": 0, "toastColorType": 0},
  {"toastTypeStr": "CommonFailed", "toastType": 2, "toastIconType": 1, "toastColorType": 2}
]})";

struct DialogWorld {
  explicit DialogWorld(const std::string& dialogJson = kDialogRows, const std::string& toastJson = kToastRows)
      : dir(SettingsDir(dialogJson, toastJson)), host(From(dir)) {
    tw::settings().autoPlay = false;
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    vm->SetVm(vm);
    sound = Vantor::MakeNode<Vantor::SoundManager>(*vm, &vm->transform());
    vm->soundManager = sound;
    texts = Vantor::MakeNode<TextTable>(*vm, &vm->transform());
    texts->texts = {{"Common_Yes", "はい"}, {"Common_No", "いいえ"}};
    vm->localizeManager = texts;

    const Vantor::testkit::SingleDisplay display = Vantor::testkit::MakeSingleDisplay(*vm);
    ui = display.ui;
    system = display.system;
    effects = display.effects;
    controller = display.controller;
    core = std::make_unique<Vantor::Core>(*vm);

    // Engine::Current() needs a running host, which the initializer list has built before this
    // body starts.
    Vantor::layouts::RegisterDialogLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    Vantor::RegisterMessageScreens();
  }

  // Members are destroyed after this body, so the host is still alive while the Core goes. The
  // factory is reached through static calls, so its entries would outlast this world if they
  // stayed registered.
  ~DialogWorld() {
    Vantor::UIPresenterFactory::Unregister(Vantor::UIType::SystemDialog);
    Vantor::UIPresenterFactory::Unregister(Vantor::UIType::Toast);
    core.reset();
    // The error_code overload does not throw on a file system error, which would end the process
    // from inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  // Steps frames until the screen is interactive; false when it never gets there.
  // The system dialog opens over 0.7 s.
  bool UntilSelect(Vantor::UIPresenterBase& presenter, int maxFrames = 90) {
    // The reference turns false when the presenter's node goes, so the condition never reads a
    // destroyed presenter.
    Vantor::NodeRef<Vantor::UIPresenterBase> p(&presenter);
    return host.RunUntil([p] { return p && p->uiState() == Vantor::UIPresenterState::SELECT; }, maxFrames);
  }

  // Must stay declared before host: members are initialised in declaration order, and host is
  // built from dir.
  std::filesystem::path dir;
  eng::testing::Host host;
  Vantor::VM* vm = nullptr;
  Vantor::NodeRef<Vantor::SoundManager> sound;
  Vantor::NodeRef<TextTable> texts;
  eng::Transform* ui = nullptr;
  eng::Transform* system = nullptr;
  eng::Transform* effects = nullptr;
  Vantor::UIController* controller = nullptr;
  std::unique_ptr<Vantor::Core> core;
};

}  // namespace dialog_test
