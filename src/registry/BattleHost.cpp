// The battle's host: the one place that hands the battle the tutorial's guide, the feature screens it opens
// and the stage event's story, so it sits above them all (the interfaces are the battle's).

#include "battle/flow/BattleHost.h"

#include <utility>

#include "battle/flow/BattleController.h"
#include "core/app/VM.h"
#include "core/screen/UIType.h"
#include "core/tree/IBehaviour.h"
#include "data/master/PracticeRecords.h"
#include "data/master/ProfileRecords.h"
#include "features/entry/BattleResultController.h"
#include "features/entry/WeekEndChallengeRulePresenter.h"
#include "features/entry/WeekEndChallengeScreens.h"
#include "features/home/menu/ConfigPresenter.h"
#include "features/sdk/SDKManager.h"
#include "features/story/orn/OrnInterpreter.h"
#include "features/story/single/PuzzleMissionPresenter.h"
#include "features/story/single/SingleScreens.h"
#include "features/tutorial/BattleCommandViewManager.h"
#include "features/tutorial/BattleTutorialOverlays.h"
#include "features/tutorial/TutorialManager.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

namespace {

// Gives null both for a null VM and for a VM without a tutorial manager, so callers need only one
// test.
const TutorialManager* Tutorial(const VM* vm) { return vm ? vm->tutorialManager.get() : nullptr; }

// The Orn interpreter in its battle mode.
class StageStory final : public IBattleStory {
 public:
  // Takes over the node reference; the interpreter must already have been given its settings, as
  // MakeStageStory does.
  explicit StageStory(NodeRef<Orn::OrnInterpreter> node) : node_(std::move(node)) {}

  // The one call that copes with a node that is gone. The others go straight through the
  // reference, so Alive has to be true before they are used.
  bool Alive() const override { return static_cast<bool>(node_); }
  bool IsSetupDone() override { return node_->IsSetupDone(); }
  void Run() override { node_->Run(); }
  bool IsComplete() override { return node_->IsComplete(); }
  void Kill() override { node_->Kill(); }

 private:
  NodeRef<Orn::OrnInterpreter> node_;
};

class GameBattleHost final : public IBattleHost {
 public:
  // The pointer is borrowed: no reference to the node is kept here. The guide is made with the
  // controller as its parent and placed under the controller's transform.
  IBattleGuide* MakeGuide(BattleController& controller) override {
    return MakeNode<BattleCommandViewManager>(controller, &controller.transform()).get();
  }

  bool IsTutorialRunning(const VM* vm) const override {
    const TutorialManager* tutorial = Tutorial(vm);
    return tutorial && tutorial->IsRunning();
  }
  bool IsFreeTutorialBattle(const VM* vm) const override {
    const TutorialManager* tutorial = Tutorial(vm);
    return tutorial && tutorial->IsFreeBattle();
  }
  // The default is the reverse of the two queries above: with no tutorial manager the special is
  // allowed, since only a tutorial can hold it back.
  bool CanSpecial(const VM* vm) const override {
    const TutorialManager* tutorial = Tutorial(vm);
    return !tutorial || tutorial->CanSpecial();
  }

  // The rule screen is registered only if its type is still free, so an earlier registration stays
  // in place. The other screens are registered on every call.
  void RegisterScreens() override {
    if (!UIPresenterFactory::Has(UIType::WeekEndChallenge_Rule))
      UIPresenterFactory::Register<WeekEndChallengeRulePresenter>(UIType::WeekEndChallenge_Rule);
    UIPresenterFactory::Register<BattleTutorialReactionPresenter>(UIType::Battle_TutorialReaction);
    RegisterPuzzleMissionScreen();
    // The layout goes into a registry owned by the engine's services, so this step is skipped when
    // no engine is current.
    if (eng::Engine::HasCurrent())
      RegisterWeekEndChallengeRuleLayout(eng::Engine::Current().Service<eng::PrefabRegistry>());
  }

  // The node reference is dropped at once; the result flow runs on its own from here and the
  // caller gets nothing to wait on.
  void OpenResult(VM& owner, std::shared_ptr<MasterData::MAvatar> avatar, int32_t roomId) override {
    MakeNode<BattleResultController>(owner, std::move(avatar), roomId);
  }

  // A null overlay or a presenter of another class fails the cast and is left untouched.
  void SetupPuzzleMission(IUIPresenter* overlay, const MasterData::MPuzzle& puzzle) override {
    if (auto* mission = dynamic_cast<UI::PuzzleMissionPresenter*>(overlay)) mission->Setup(puzzle);
  }

  void SetupWeekEndRule(IUIPresenter* window, int32_t wecId, bool fromBattle) override {
    if (auto* rule = dynamic_cast<WeekEndChallengeRulePresenter*>(window)) rule->Setup(wecId, fromBattle);
  }

  // The settings object is shared with the caller, and the screen is told it was opened from a
  // battle.
  void SetupBattleConfig(IUIPresenter* screen, std::shared_ptr<PlayerLocalDataManager> settings) override {
    if (auto* config = dynamic_cast<ConfigPresenter*>(screen))
      config->Setup(std::move(settings), ConfigPresenter::ActivateFrom::Battle);
  }

  void ReportSurrender(int64_t own, int64_t opponent, double seconds) override {
    SDKManager::UserAdd(DataEventType::player_surrender, {own, opponent, seconds});
  }

  // The interpreter's Setup has been called by the time this returns, but it may still be working:
  // poll IsSetupDone before Run, then IsComplete. The caller owns the returned wrapper.
  std::unique_ptr<IBattleStory> MakeStageStory(IBehaviour& parent, eng::Transform* transform,
                                               const std::string& scriptPath, IUIPresenter* uiParent,
                                               eng::Transform* uiParentTransform) override {
    NodeRef<Orn::OrnInterpreter> interpreter = MakeNode<Orn::OrnInterpreter>(parent, transform, false);
    Orn::OrnInterpreterSetting setting;
    setting.type = Orn::OrnInterpreterSetting::Type::Battle;
    setting.scriptPath = scriptPath;
    setting.uiParent = uiParent;
    setting.uiParentTransform = uiParentTransform;
    interpreter->Setup(std::move(setting));
    // Setup has to come before this line, because the move leaves the local reference without its
    // node.
    return std::make_unique<StageStory>(std::move(interpreter));
  }
};

}  // namespace

// The host is built on the first call and the same object is returned from then on.
IBattleHost& BattleHost() {
  static GameBattleHost host;
  return host;
}

}  // namespace Vantor
