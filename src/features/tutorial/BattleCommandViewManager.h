#pragma once
// The tutorial battle's command runner as the battle field asks it: whether a card may be dragged and
// whether an action from one target to another follows the navigation. This form has no navigation steps,
// so it allows everything, as outside a tutorial.

#include <memory>

#include <nlohmann/json.hpp>

#include "features/tutorial/NavigationTarget.h"

namespace eng {
class Transform;
}

namespace Vantor {

class BattleCardData;
class BattleController;

class BattleCommandViewManager {
 public:
  virtual ~BattleCommandViewManager() = default;

  virtual void Setup(BattleController* /*controller*/) {}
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
  // target none: a tap or a button press.
  virtual bool CanNavigationCommand(const NavigationTarget& /*source*/, const NavigationTarget* /*target*/) {
    return true;
  }
};

}  // namespace Vantor
