/*
 * Turns a field object into a navigation target: a player object becomes an Avatar, and everything
 * else a Permanent.
 */
#include "features/tutorial/NavigationTarget.h"

#include "battle/rules/IFieldObject.h"

namespace Vantor {

NavigationTarget NavigationTarget::Build(const IFieldObject& unit) {
  const bool avatar = unit.IsFieldType(FieldType::Player);
  return Build(avatar ? NavigationTargetType::Avatar : NavigationTargetType::Permanent, unit.GetUID(),
               unit.GetTileX(), unit.GetTileY());
}

}  // namespace Vantor
