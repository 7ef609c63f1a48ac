#pragma once
// What the battle asks of the game around it: the tutorial's guide and questions, the screens it opens that
// belong to other features (the result, the puzzle's missions, the configuration) and the story a stage
// event plays. The battle holds none of their types; BattleHost() is defined where the subsystems are wired.

#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class Transform;
}

namespace MasterData {
struct MAvatar;
struct MPuzzle;
}  // namespace MasterData

namespace Vantor {

class BattleController;
class IBattleGuide;
class IBehaviour;
class IUIPresenter;
class PlayerLocalDataManager;
class VM;

// A story played over the battle screen: set up, run once, then killed by the battle.
class IBattleStory {
 public:
  virtual ~IBattleStory() = default;
  // The story's node still lives.
  virtual bool Alive() const = 0;
  virtual bool IsSetupDone() = 0;
  virtual void Run() = 0;
  virtual bool IsComplete() = 0;
  virtual void Kill() = 0;
};

class IBattleHost {
 public:
  virtual ~IBattleHost() = default;

  // The tutorial's guide, made as the controller's child (null: none).
  virtual IBattleGuide* MakeGuide(BattleController& controller) = 0;
  // The first-run tutorial (or a tutorial battle replayed from the guide) runs.
  virtual bool IsTutorialRunning(const VM* vm) const = 0;
  // A tutorial battle is cached and it is the free one.
  virtual bool IsFreeTutorialBattle(const VM* vm) const = 0;
  // False only while a scripted tutorial battle holds the special back (true without a tutorial).
  virtual bool CanSpecial(const VM* vm) const = 0;

  // The screens of other features the battle screen opens.
  virtual void RegisterScreens() = 0;
  // The result flow after the battle, made under `owner`.
  virtual void OpenResult(VM& owner, std::shared_ptr<MasterData::MAvatar> avatar, int32_t roomId) = 0;
  // Hands the puzzle mission overlay its puzzle (an overlay of another kind is left alone).
  virtual void SetupPuzzleMission(IUIPresenter* overlay, const MasterData::MPuzzle& puzzle) = 0;
  // Hands the weekend challenge's rule window its challenge; fromBattle: opened from the battle screen's
  // button (not before the first turn).
  virtual void SetupWeekEndRule(IUIPresenter* window, int32_t wecId, bool fromBattle) = 0;
  // Hands the configuration screen opened from the battle menu its settings.
  virtual void SetupBattleConfig(IUIPresenter* screen, std::shared_ptr<PlayerLocalDataManager> settings) = 0;
  // The surrender's analytics event: both players and the seconds the battle lasted.
  virtual void ReportSurrender(int64_t own, int64_t opponent, double seconds) = 0;

  // The stage event's story as a child screen of `uiParent`, made under `parent`.
  virtual std::unique_ptr<IBattleStory> MakeStageStory(IBehaviour& parent, eng::Transform* transform,
                                                       const std::string& scriptPath, IUIPresenter* uiParent,
                                                       eng::Transform* uiParentTransform) = 0;
};

IBattleHost& BattleHost();

}  // namespace Vantor
