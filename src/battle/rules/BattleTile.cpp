#include "battle/rules/BattleTile.h"

namespace Vantor {

void BattleTile::SetFieldObject(IFieldObject* object) {
  if (m_FieldObject.Is(object) && static_cast<bool>(m_FieldObject) == (object != nullptr)) return;
  m_FieldObject = object;
}

bool BattleTile::HasTargetFieldObject(const IFieldObject* target) const {
  const IFieldObject* own = fieldObject();
  return target && own && own->GetUID() == target->GetUID();
}

}  // namespace Vantor
