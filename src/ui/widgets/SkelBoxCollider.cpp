/*
 * Disables the box collider again in every late pass, so one switched on in between does not stay
 * on.
 */
#include "ui/widgets/SkelBoxCollider.h"

namespace Vantor {

eng::physics::BoxCollider* SkelBoxCollider::boxCollider() {
  if (!m_BoxCollider && !m_LookedUp) {
    m_LookedUp = true;
    m_BoxCollider = GetComponent<eng::physics::BoxCollider>();
  }
  return m_BoxCollider.get();
}

void SkelBoxCollider::OnLatePass() {
  if (eng::physics::BoxCollider* box = boxCollider()) box->SetEnabled(false);
}

}  // namespace Vantor
