#include "features/tutorial/BattleCommandViewManager.h"

#include "battle/flow/BattleController.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "features/tutorial/TutorialManager.h"

namespace Vantor {

VM* BattleCommandViewManager::Vm() const {
  if (VM* v = controller ? controller->vm() : nullptr) return v;
  return Core::IsEnable() ? Core::vm() : nullptr;
}

bool BattleCommandViewManager::CanNavigationCommand(const NavigationTarget& source, const NavigationTarget* target) {
  if (!navigation) {
    VM* v = Vm();
    TutorialManager* tutorial = v ? v->tutorialManager.get() : nullptr;
    if (tutorial && tutorial->IsRunning()) return tutorial->IsFreeBattle();
    return true;
  }
  const NavigationStep step = *navigation;
  if (step.type == NavigationStep::Type::Tap) {
    Debug::NsLogFormat("now navigation type={0} id={1}", static_cast<int32_t>(step.target.type), step.target.targetUid);
    if (target) return false;
    if (source.IsEqualTarget(step.target)) {
      navigation.reset();
      return true;
    }
    const bool cancelPress =
        source.type == NavigationTargetType::UI && source.targetUid == static_cast<int32_t>(NavigationTargetUIId::CancelActiveSkill);
    const bool buttonStep = step.target.type == NavigationTargetType::UI && step.target.targetUid >= 1 && step.target.targetUid <= 3;
    return cancelPress && buttonStep;
  }
  if (step.type == NavigationStep::Type::Move) {
    if (!target) return source.targetUid == -1 || (source.type == NavigationTargetType::Permanent && source.targetUid != 0);
    const bool movable = step.target.type == NavigationTargetType::Card || step.target.type == NavigationTargetType::Permanent;
    if (!movable || !source.IsEqualTarget(step.target) || !target->IsEqualTarget(step.end)) return false;
    navigation.reset();
    return true;
  }
  return false;
}

}  // namespace Vantor
