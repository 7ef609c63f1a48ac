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

bool BattleCommandViewManager::IsEqualTarget(const NavigationTarget& a, const NavigationTarget& b) {
  if (a.type != b.type) return false;
  if (a.type == NavigationTargetType::Tile) return a.id == b.id && a.x == b.x && a.y == b.y;
  return a.id == b.id;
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
    Debug::NsLogFormat("now navigation type={0} id={1}", static_cast<int32_t>(step.target.type), step.target.id);
    if (target) return false;
    if (IsEqualTarget(source, step.target)) {
      navigation.reset();
      return true;
    }
    const bool cancelPress =
        source.type == NavigationTargetType::UI && source.id == static_cast<int32_t>(NavigationTargetUIId::CancelActiveSkill);
    const bool buttonStep = step.target.type == NavigationTargetType::UI && step.target.id >= 1 && step.target.id <= 3;
    return cancelPress && buttonStep;
  }
  if (step.type == NavigationStep::Type::Move) {
    if (!target) return source.id == -1 || (source.type == NavigationTargetType::Permanent && source.id != 0);
    const bool movable = step.target.type == NavigationTargetType::Card || step.target.type == NavigationTargetType::Permanent;
    if (!movable || !IsEqualTarget(source, step.target) || !IsEqualTarget(*target, step.end)) return false;
    navigation.reset();
    return true;
  }
  return false;
}

}  // namespace Vantor
