#pragma once
// One relic slot of the field: its side, its number within the side and the relic on it.

#include <cstdint>

#include "battle/rules/IFieldObject.h"
#include "battle/rules/InterfaceRef.h"
#include "core/tree/UIBaseBehaviour.h"

namespace Vantor {

class RericTile : public eng::ComponentT<RericTile, UIBaseBehaviour> {
 public:
  RericTile() = default;
  RericTile(const RericTile& other) : ComponentT(other), m_IsOpponent(other.m_IsOpponent), m_Index(other.m_Index) {}

  IFieldObject* fieldObject() const { return m_FieldObject.get(); }
  // Another value is stored and the slot redrawn.
  void SetFieldObject(IFieldObject* object) {
    if (m_FieldObject.Is(object) && static_cast<bool>(m_FieldObject) == (object != nullptr)) return;
    m_FieldObject = object;
    OnChangedFieldObject();
  }

  bool m_IsOpponent = false;
  int32_t m_Index = 0;
  InterfaceRef<IFieldObject> m_FieldObject;

 protected:
  virtual void OnChangedFieldObject() {}
};

}  // namespace Vantor
