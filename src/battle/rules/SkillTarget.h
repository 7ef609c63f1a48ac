#pragma once
// A skill's pending target choice as the screen keeps it while the choice is open.

#include <vector>

#include "battle/rules/ISkillInvoker.h"
#include "battle/rules/InterfaceRef.h"
#include "battle/rules/TargetSelectInfo.h"
#include "core/app/SkillType.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

class BattleTile;

struct SkillTarget {
  // The card or unit whose skill it is; absent once it is gone.
  InterfaceRef<ISkillInvoker> invoker;
  bool isSpell = false;
  // The candidate tiles.
  std::vector<eng::Ref<BattleTile>> tiles;
  // The target rules.
  std::vector<TargetSelectInfo> infos;
  MasterData::SkillSelectType selectType = MasterData::SkillSelectType::Player;
  bool isDisplayCursor = false;
};

}  // namespace Vantor
