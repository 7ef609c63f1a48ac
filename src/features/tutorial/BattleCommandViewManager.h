#pragma once
// The battle scene's player of tutorial commands. The battle flow hands it the commands of a ViewUI call; it
// opens one overlay per command, says when the shown one is finished, runs the avatar entrances and the
// turn-end command, and enforces navigations: while one is open, the battle screen may carry out only the
// action it points at, with the hand cursor and the target cursor showing where to touch or drag. Outside a
// navigation, during the scripted battles, every gated action is refused.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "assets/ManagedPrefab.h"
#include "battle/tutorial/BattleGuide.h"
#include "battle/tutorial/NavigationTarget.h"
#include "core/screen/UIType.h"
#include "core/tree/NUIBehaviour.h"
#include "features/tutorial/TutorialBattleCommand.h"
#include "platform/engine/core/Math.h"
#include "ui/screens/UIController.h"

namespace eng {
class Transform;
}

namespace Vantor {

class BattleCardData;
class BattleController;
class BattleTutorialNavigationView;
class IUIPresenter;
class ManagedVoice;
class TargetCursorView;
class VM;

class BattleCommandViewManager : public NUIBehaviour, public IBattleGuide {
 public:
  enum class State : int32_t { Wait = 0, WaitLoadUI = 1, PlayNavigation = 2 };

  static constexpr const char* kVoiceCueSheet = "VoiceVarerid";
  static constexpr const char* kVoiceAcbFile = "VoiceVarerid.acb";
  static constexpr const char* kHandAsset = "uitutorial_hand";
  static constexpr const char* kTargetCursorAsset = "uitutorial_targetcursor";
  // The wait between a navigated card reaching the hand and the cursor showing it.
  static constexpr float kCardInHandDelay = 0.8f;

  // Made by the battle controller as its child; a manager made without a parent stands alone (tests).
  explicit BattleCommandViewManager(IBehaviour* parent = nullptr, eng::Transform* transform = nullptr);
  ~BattleCommandViewManager() override;

  // Keeps the controller, loads the guide's voice bank and watches the mulligan's set-up.
  void Setup(BattleController* battleController) override;
  // Only while the tutorial runs: loads the hand cursor and the target cursor under `anchor`.
  void PreLoad(eng::Transform* anchor) override;

  // Empties the queue and fills it from the object's "list" (nothing when missing, null or no array).
  void CreateCommand(const nlohmann::json& commandList) override;
  // Shows the next queued command.
  void OpenCommandView() override;
  bool IsCommandViewEnd() override;
  bool IsExistCommand() const override { return !commandQueue.empty(); }
  // A command other than a navigation is shown.
  bool IsView() const override;
  // One description command, queued alone and shown.
  void OpenDescription(BattleGuideDescription type, const std::string& progressTitle, int32_t progress,
                       const std::string& contents, bool item) override;
  void ClearNowCommand() { nowCommand.reset(); }

  bool CanDragNavigationCard(const std::shared_ptr<BattleCardData>& card) override;
  // Whether the action follows the tutorial: outside a navigation only the free tutorial battle (or no
  // tutorial) allows it; a navigation allows its own action, which fulfils it, and a few harmless presses.
  // target none: a tap or a button press.
  bool CanNavigationCommand(const NavigationTarget& source, const NavigationTarget* target) override;

  // Where a button of the battle screen stands (world position), replacing an earlier one.
  void AddUIPosition(NavigationTargetUIId id, eng::Vector3 position) override { uiPositions[id] = position; }
  // Local points of the battle screen's rectangle.
  virtual eng::Vector3 GetNavigationPosition(const NavigationTarget& target);
  virtual eng::Vector3 GetMaskPosition(TutorialMask mask);
  // The guide character's line; empty or blank names play nothing.
  virtual void PlayNavigationVoice(const std::string& voice);
  // Reports a navigation's opening by its id; ids outside the table report nothing.
  static void NotifyAction(int32_t id);

  void OnUpdateState() override;

  State GetState() const { return static_cast<State>(const_cast<BattleCommandViewManager*>(this)->state().GetState()); }
  BattleTutorialNavigationView* navigationViewOrNull() const { return navigationView.get(); }
  TargetCursorView* targetCursorOrNull() const;
  ManagedVoice& vareridVoice();
  ManagedPrefab<BattleTutorialNavigationView>& handPrefab();
  ManagedPrefab<TargetCursorView>& targetCursorView();

  BattleController* controller = nullptr;
  UIPresenterRef descriptionPresenter;
  UIPresenterRef explanationMainPresenter;
  UIPresenterRef explanationSubPresenter;
  UIPresenterRef messagePresenter;
  UIPresenterRef manualPresenter;
  UIPresenterRef reactionPresenter;
  UIPresenterRef characterSpeakPresenter;
  UIPresenterRef manualMiniPresenter;
  std::shared_ptr<TutorialBattleNavigationCommand> navigationCommand;
  eng::Ref<BattleTutorialNavigationView> navigationView;
  bool enableTargetCursor = false;
  eng::Vector3 reactionPosition{0, 0, 0};
  std::deque<TutorialBattleCommand> commandQueue;
  std::optional<TutorialBattleCommand> nowCommand;
  std::map<NavigationTargetUIId, eng::Vector3> uiPositions;

 protected:
  VM* Vm() const;
  // Creates an overlay as this manager's child under the screens' UI transform.
  IUIPresenter* CreateOverlay(UIType type);

 private:
  bool TutorialRunning() const;
  bool FreeTutorialBattle() const;
  void OpenNavigation(const TutorialBattleCommand& command);
  void LoadPointers(eng::Transform* anchor, bool withNavigation);
  void OnHandLoaded(bool withNavigation);
  void OnTargetCursorLoaded();
  void FulfilNavigation();
  void DisableTargetCursor();
  void RunAvatarEntrances(TutorialAvatarEnterType type);
  bool AvatarsReady(TutorialAvatarEnterType type) const;
  void DoTurnEnd();
  void UpdateWaitLoadUI(SubState& state);
  void EnterPlayNavigation();
  // The screen point turned into a local point of the battle screen's rectangle.
  eng::Vector3 ToScreenLocal(eng::Vector3 screenPoint) const;
  eng::Vector3 UiScreenPoint(eng::Vector3 world) const;
  eng::Vector3 FieldScreenPoint(eng::Vector3 world) const;
  eng::Vector3 AvatarScreenPoint(bool isOpponent) const;
  UIPresenterRef* SlotOf(TutorialBattleCommandType type);

  std::unique_ptr<ManagedPrefab<BattleTutorialNavigationView>> m_HandPrefab;
  std::unique_ptr<ManagedPrefab<TargetCursorView>> m_TargetCursorView;
  std::unique_ptr<ManagedVoice> m_VareridVoice;
  // The navigated card was seen in the hand this long ago (none: not yet).
  std::optional<float> m_CardInHandFor;
};

}  // namespace Vantor
