#pragma once
// The tutorial battle's command runner as the battle screen asks it: whether a card may be dragged, whether
// an action from one target to another follows the open navigation, where the screen's buttons stand, and
// the guide's voice. This form shows no command views: a navigation step is opened only by whoever sets
// `navigation`.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "features/tutorial/NavigationTarget.h"
#include "platform/engine/core/Math.h"

namespace eng {
class Transform;
}

namespace Vantor {

class BattleCardData;
class BattleController;
class VM;

class BattleCommandViewManager {
 public:
  // The open navigation: a tap on `target`, or a drag from `target` to `end`.
  struct NavigationStep {
    enum class Type : int32_t { Move = 0, Tap = 1 };
    Type type = Type::Tap;
    NavigationTarget target;
    NavigationTarget end;
  };

  virtual ~BattleCommandViewManager() = default;

  virtual void Setup(BattleController* battleController) { controller = battleController; }
  // Loads the tutorial pointers under the battle screen's anchor.
  virtual void PreLoad(eng::Transform* /*anchor*/) {}

  // Replaces the queue with the commands of the object's "list"; this form shows no views, so it keeps none.
  virtual void CreateCommand(const nlohmann::json& /*commands*/) {}
  // Opens the next command's view.
  virtual void OpenCommandView() {}
  virtual bool IsCommandViewEnd() const { return true; }
  virtual bool IsExistCommand() const { return false; }
  // A command's view is showing.
  virtual bool IsView() const { return false; }

  virtual bool CanDragNavigationCard(const std::shared_ptr<BattleCardData>& /*card*/) { return true; }
  // Whether the action follows the tutorial: outside a navigation only the free tutorial battle (or no
  // tutorial) allows it; a navigation allows its own action, which fulfils it, and a few harmless presses.
  // target none: a tap or a button press.
  virtual bool CanNavigationCommand(const NavigationTarget& source, const NavigationTarget* target);

  // Where a button of the battle screen stands (world position), replacing an earlier one.
  virtual void AddUIPosition(NavigationTargetUIId id, eng::Vector3 position) { uiPositions[id] = position; }
  // The guide character's line; empty or blank names play nothing. The voice bank comes with the command
  // views: this form plays nothing.
  virtual void PlayNavigationVoice(const std::string& /*voice*/) {}

  BattleController* controller = nullptr;
  std::optional<NavigationStep> navigation;
  std::map<NavigationTargetUIId, eng::Vector3> uiPositions;

 private:
  VM* Vm() const;
};

}  // namespace Vantor
