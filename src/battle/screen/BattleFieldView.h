#pragma once
// The field HUD's view as the field manager reads it: where a new minion starts relative to its tile.

#include "platform/engine/core/Math.h"

namespace Vantor {

struct BattleFieldView {
  eng::Vector3 m_MinionOffset{0, 0, 0};
};

}  // namespace Vantor
