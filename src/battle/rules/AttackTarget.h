#pragma once
// What a unit dragged to attack broadcasts: made anew for each begin, frame and end of the drag.

#include "battle/rules/IFieldObject.h"
#include "battle/rules/InterfaceRef.h"
#include "battle/rules/TargetSelectInfo.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

class BattleTile;

struct AttackTarget {
  // The dragging unit.
  InterfaceRef<IFieldObject> attacker;
  // The tile under the finger (hit directly, or the tile of a unit hit), or none.
  eng::Ref<BattleTile> selectTile;
  // The point of the ground under the finger; the attacker's actor position when nothing was hit and at
  // the begin and end events.
  eng::Vector3 groundPosition;
  TargetSelectInfo attackInfo;
};

}  // namespace Vantor
