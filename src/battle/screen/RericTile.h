#pragma once
// One relic slot of the field: its side, its number within the side and the relic on it.

#include <cstdint>

#include "battle/rules/BattleTileAnimation.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/InterfaceRef.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

class RericTile : public eng::ComponentT<RericTile, UIBaseBehaviour> {
 public:
  RericTile() = default;
  RericTile(const RericTile& other)
      : ComponentT(other), m_Animation(other.m_Animation), m_IsOpponent(other.m_IsOpponent), m_Index(other.m_Index) {}

  // The tile's highlight, which also answers the pointer.
  BattleTileAnimation* animation() const { return m_Animation.get(); }

  IFieldObject* fieldObject() const { return m_FieldObject.get(); }
  // Another value is stored and the slot redrawn.
  void SetFieldObject(IFieldObject* object) {
    if (m_FieldObject.Is(object) && static_cast<bool>(m_FieldObject) == (object != nullptr)) return;
    m_FieldObject = object;
    OnChangedFieldObject();
  }

  eng::Ref<BattleTileAnimation> m_Animation;
  bool m_IsOpponent = false;
  int32_t m_Index = 0;
  InterfaceRef<IFieldObject> m_FieldObject;

 protected:
  virtual void OnChangedFieldObject() {}
};

}  // namespace Vantor
