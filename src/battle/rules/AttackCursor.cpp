#include "battle/rules/AttackCursor.h"

namespace Vantor {

AttackCursor::AttackCursor(IBehaviour* parent, eng::Transform* transform, IFieldObject* attacker)
    : NUIBehaviour(parent, transform), m_Attacker(attacker) {
  FieldObjectEventHandlerExtension::AttachEventSystem(this);
  m_Attached = true;
}

void AttackCursor::OnKill() {
  if (m_Attached) FieldObjectEventHandlerExtension::DetachEventSystem(this);
  m_Attached = false;
}

}  // namespace Vantor
