#pragma once
// A battle controller on the manual clock under a VM with a running Core: a preloader, a battle screen and
// a field manager each become ready only when the test says so.

#include <memory>
#include <vector>

#include "battle/flow/BattleController.h"
#include "battle/flow/BattlePreloader.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace Vantor::Tests {

class ScriptedPreloader : public BattlePreloader {
 public:
  using BattlePreloader::BattlePreloader;
  void Load() override { ++loads; }
  bool IsDone() const override { return done; }
  void Clear() override { ++clears; }
  bool done = false;
  int loads = 0;
  int clears = 0;
};

// Loads no view: the test says when the view and the panels are in.
class ScriptedBattleScreen : public BattleUIPresenter {
 public:
  explicit ScriptedBattleScreen(IBehaviour* parent)
      : BattleUIPresenter(parent, nullptr, UISetting{}),
        ownNode(MakeNode<BattlePlayerPresenter>(*this, nullptr, UISetting{})),
        opponentNode(MakeNode<BattlePlayerPresenter>(*this, nullptr, UISetting{})),
        own(*ownNode),
        opponent(*opponentNode) {
    playerPresenter = &own;
    opponentPresenter = &opponent;
  }
  void Setup(BattleController* c) override {
    controller = c;
    ++setups;
  }
  bool IsLoadingDone() const override { return viewLoaded; }
  bool IsLoadingDonePresenterAll() const override { return panelsLoaded; }
  bool HasActivePresenter() const override { return dialogOpen; }
  void OnOpenCemetery(const BattleData& side) override { cemeteries.push_back(&side); }
  void OnSpecialActive(bool isOpponent) override { specials.push_back(isOpponent); }

  // The panels, nodes under the screen that never load a view.
  NodeRef<BattlePlayerPresenter> ownNode, opponentNode;
  BattlePlayerPresenter& own;
  BattlePlayerPresenter& opponent;
  bool viewLoaded = false;
  bool panelsLoaded = false;
  bool dialogOpen = false;
  int setups = 0;
  std::vector<const BattleData*> cemeteries;
  std::vector<bool> specials;
};

// The controller over the scripted screen (the screen factory's without one) and a field manager without a
// field scene.
class ScriptedBattleController : public eng::ComponentT<ScriptedBattleController, BattleController> {
 public:
  ScriptedBattleScreen* screen = nullptr;
  std::vector<int32_t> progressAtHooks;

 protected:
  BattleUIPresenter* CreateBattleScreen() override {
    progressAtHooks.push_back(battleSetupProgress());
    return screen ? screen : BattleController::CreateBattleScreen();
  }
  BattleFieldManager* CreateFieldManager() override {
    progressAtHooks.push_back(battleSetupProgress());
    return MakeNode<BattleFieldManager>(*this, &transform()).get();
  }
};

struct BattleControllerWorld {
  BattleControllerWorld() {
    vm = &eng::CreateObject("VM1").AddComponent<VM>();
    vm->SetVm(vm);
    preloader = MakeNode<ScriptedPreloader>(*vm);
    vm->battlePreloader = preloader;
    core = std::make_unique<Core>(*vm);
    screenNode = MakeNode<ScriptedBattleScreen>(*vm);
  }
  ~BattleControllerWorld() {
    if (controller) eng::Destroy(controller->sceneObject());
    host.Frame();
    core.reset();
  }

  ScriptedBattleController& Make() {
    controller = &eng::CreateObject("BattleController").AddComponent<ScriptedBattleController>();
    controller->screen = screenNode.get();
    return *controller;
  }
  // Every load done and frames until the battle state is entered.
  bool RunToBattle() {
    preloader->done = true;
    screen().viewLoaded = screen().panelsLoaded = true;
    return host.RunUntil(
        [&] {
          if (controller->battleFieldManager) controller->battleFieldManager->flags.AddFlag(BattleFieldManager::Flag::Ready);
          return controller->battleSetupProgress() == 9;
        },
        20);
  }

  eng::testing::Host host;
  VM* vm = nullptr;
  NodeRef<ScriptedPreloader> preloader;
  std::unique_ptr<Core> core;
  NodeRef<ScriptedBattleScreen> screenNode;
  ScriptedBattleScreen& screen() { return *screenNode; }
  ScriptedBattleController* controller = nullptr;
};

}  // namespace Vantor::Tests
