#pragma once
// The battle scene's root ("battle/battle"): it builds the battle managers in a fixed order of stages,
// publishes how far it has got (1 to 9), announces set-up ready on the event hub and then creates the battle
// state machine. The managers reach each other through its fields.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleActionShareController;
class BattleCardActionManager;
class BattleCardManager;
class BattleDataManager;
class BattleDirector;
class BattleEventSubscription;
class BattleFieldManager;
class BattleLogManager;
class IBattleGuide;
class BattleMapManager;
class BattlePlayerPresenter;
class BattleSelectManager;
class BattleStateController;
class BattleUIPresenter;
class VM;

class BattleController : public eng::ComponentT<BattleController, UIRootBehaviour> {
 public:
  static constexpr const char* kScenePath = "battle/battle";
  enum class State : int32_t { Preload = 0, Setup = 1, Battle = 2, Debug = 3 };

  BattleController();
  // A clone takes the layout's field root only.
  BattleController(const BattleController& other);
  ~BattleController() override;

  // The scene "battle/battle": the controller on a rect transform, with the field root as its child.
  static void RegisterTemplate(eng::PrefabRegistry& registry);

  void Init(VM& vm);

  // True unless the own side is active, the state machine is playable, no battle dialog is open, and the
  // director and the card actions are done.
  bool IsNotPlayable() const;
  bool CanUsePause() const;
  bool CanDisplayOpponentTimer() const;
  void OnCemeteryOpen(int32_t playerID);
  void OnPressAvatar(int32_t playerID);

  // The battle cannot go on (a part it waits for will never come): the error line once, and the set-up
  // stops. The battle sequence sees it and takes its way out.
  void Fail(const std::string& reason);
  bool HasFailed() const { return m_Failed; }

  eng::Transform* fieldRoot() const { return m_FieldRoot.get(); }
  int32_t battleSetupProgress() const { return m_BattleSetupProgress; }
  // Every set-up step reached, in order, those passed within one frame included.
  const std::vector<int32_t>& battleSetupSteps() const { return m_BattleSetupSteps; }

  void OnUpdateState() override;
  void OnKill() override;
  void OnBehaviourDestroy() override;

  // Where the field scene goes.
  eng::Ref<eng::Transform> m_FieldRoot;
  eng::Transform* uiAnchor = nullptr;
  eng::Transform* uiFrontAnchor = nullptr;
  BattleFieldManager* battleFieldManager = nullptr;
  BattleCardManager* cardManager = nullptr;
  BattleCardActionManager* cardActionManager = nullptr;
  BattlePlayerPresenter* playerPresenter = nullptr;
  BattlePlayerPresenter* opponentPresenter = nullptr;
  BattleDataManager* battleDataManager = nullptr;
  BattleLogManager* battleLogManager = nullptr;
  BattleStateController* stateController = nullptr;
  BattleUIPresenter* uiPresenter = nullptr;
  BattleMapManager* mapManager = nullptr;
  BattleDirector* battleDirector = nullptr;
  BattleSelectManager* battleSelectManager = nullptr;
  IBattleGuide* commandViewManager = nullptr;
  // Shows the opponent's shared pointer; created after the select manager.
  BattleActionShareController* actionShareController = nullptr;
  BattleEventSubscription* subscription = nullptr;

  // The screen stack may destroy the battle screen before the controller goes (a sequence change closes
  // every screen first): nothing may reach it, its panels or its anchors afterwards. Observers
  // outside the frame (the debug driver) call it before they look.
  void ForgetBattleScreenWhenGone();

 protected:
  void OnWake() override;

  // The battle screen (Battle_UI), set up with this controller; none when the screen stack gives another
  // presenter.
  virtual BattleUIPresenter* CreateBattleScreen();
  // The field manager under the controller, set up for the battle's background.
  virtual BattleFieldManager* CreateFieldManager();


 private:
  void SetBattleSetupProgress(int32_t step) {
    m_BattleSetupProgress = step;
    m_BattleSetupSteps.push_back(step);
  }
  void Create();
  void UpdatePreload();
  void UpdateSetup();
  void EnterSetupManagers();
  void EnterSetupFlow();
  void EnterBattle();

  int32_t m_BattleSetupProgress = 0;
  std::vector<int32_t> m_BattleSetupSteps;
  // The battle screen this controller made.
  NodeRef<IBehaviour> m_BattleScreen;
  bool m_BattleScreenMade = false;
  bool m_Failed = false;
  std::shared_ptr<BattleDataManager> m_DataManager;
  std::unique_ptr<BattleEventSubscription> m_Subscription;
  std::unique_ptr<BattleLogManager> m_LogManager;
  NodeRef<BattleStateController> m_StateController;
};

}  // namespace Vantor
