#include "core/tree/UIBaseBehaviour.h"

namespace Vantor {

template class ComponentNodeBase<Korvet::BaseBehaviour, UIBaseFlag>;

UIBaseBehaviour::~UIBaseBehaviour() {
  // Freed without its destroy callback (a component that never woke): nothing may point at it.
  TearDown();
}

void UIBaseBehaviour::Kill() {
  IBehaviourExtension::ExecBehaviourKill(*this);
  OnKill();
  MarkKilled();
}

}  // namespace Vantor
