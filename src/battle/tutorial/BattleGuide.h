#pragma once
// What the battle asks of the tutorial's guide: the gates on the player's actions, the places of the screen's
// buttons a navigation points at, and the queue of commands the guide shows. The tutorial implements it; the
// battle controller gets one through its host and holds no tutorial type.

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/tutorial/NavigationTarget.h"
#include "platform/engine/core/Math.h"

namespace eng {
class Transform;
}

namespace Vantor {

class BattleCardData;
class BattleController;

// The description panel's kinds (the same numbers as the tutorial's command data).
enum class BattleGuideDescription : int32_t { Opening = 0, Start = 1, End = 2 };

class IBattleGuide {
 public:
  virtual ~IBattleGuide() = default;

  // Keeps the controller and prepares what the guide needs before the battle screen stands.
  virtual void Setup(BattleController* battleController) = 0;
  // Once the battle screen stands: loads the guide's pointers under `anchor` (only while a tutorial runs).
  virtual void PreLoad(eng::Transform* anchor) = 0;

  // Empties the queue and fills it from the object's "list".
  virtual void CreateCommand(const nlohmann::json& commandList) = 0;
  // Shows the next queued command.
  virtual void OpenCommandView() = 0;
  virtual bool IsCommandViewEnd() = 0;
  virtual bool IsExistCommand() const = 0;
  // A command other than a navigation is shown.
  virtual bool IsView() const = 0;
  // Queues one description panel and shows it.
  virtual void OpenDescription(BattleGuideDescription type, const std::string& progressTitle, int32_t progress,
                               const std::string& contents, bool item) = 0;

  virtual bool CanDragNavigationCard(const std::shared_ptr<BattleCardData>& card) = 0;
  // Whether the action follows the tutorial; target none: a tap or a button press.
  virtual bool CanNavigationCommand(const NavigationTarget& source, const NavigationTarget* target) = 0;
  // Where a button of the battle screen stands (world position), replacing an earlier one.
  virtual void AddUIPosition(NavigationTargetUIId id, eng::Vector3 position) = 0;
};

}  // namespace Vantor
