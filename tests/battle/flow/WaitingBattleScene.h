#pragma once
// The battle scene for the battle sequence's tests: its controller's battle screen stays loading, so the
// set-up waits in its first step (the sequence worlds' screen factories make no battle screen, and a
// controller without one cannot go on).

#include "battle/flow/BattleController.h"
#include "battle/screen/BattleUIPresenter.h"
#include "core/tree/IBehaviour.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Transform.h"

namespace Vantor::battletest {

class LoadingBattleScreen : public Vantor::BattleUIPresenter {
 public:
  LoadingBattleScreen(Vantor::IBehaviour* parent, eng::Transform* transform)
      : BattleUIPresenter(parent, transform, Vantor::UISetting{}) {}
  void Setup(Vantor::BattleController* c) override { controller = c; }
  bool IsLoadingDone() const override { return false; }
};

// The battle scene's controller over that screen: this world's screen factory makes no battle screen, and a
// controller without one cannot go on.
class WaitingController : public eng::ComponentT<WaitingController, Vantor::BattleController> {
 public:
  Vantor::NodeRef<LoadingBattleScreen> screen;

 protected:
  Vantor::BattleUIPresenter* CreateBattleScreen() override {
    screen = Vantor::MakeNode<LoadingBattleScreen>(*this, &transform());
    return screen.get();
  }
};

inline void RegisterWaitingBattleScene(eng::PrefabRegistry& registry) {
  if (registry.Contains(Vantor::BattleController::kScenePath)) return;
  registry.Add(Vantor::BattleController::kScenePath, [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = b.Root("BattleController");
    root.Rect(eng::Anchor::StretchAll);
    auto& controller = root.Add<WaitingController>();
    eng::PrefabNode field = root.Child("FieldRoot");
    controller.m_FieldRoot = &field.transform();
  });
}

}  // namespace Vantor::battletest
