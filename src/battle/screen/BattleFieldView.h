#pragma once
// The field HUD's view: the transforms field objects and card effects are placed under, and the offset at
// which a new unit starts relative to its tile.

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

class BattleFieldView : public eng::ComponentT<BattleFieldView, ViewBase> {
 public:
  eng::Transform* fieldPlayerAnchor() const { return m_FieldPlayerAnchor.get(); }
  eng::Transform* fieldOpponentAnchor() const { return m_FieldOpponentAnchor.get(); }
  eng::Transform* hitRangeAnchor() const { return m_HitRangeAnchor.get(); }
  eng::Transform* skillRangeAnchor() const { return m_SkillRangeAnchor.get(); }
  eng::Transform* objectAnchor() const { return m_ObjectAnchor.get(); }
  const eng::Vector3& minionOffset() const { return m_MinionOffset; }

  eng::Ref<eng::Transform> m_FieldPlayerAnchor;
  eng::Ref<eng::Transform> m_FieldOpponentAnchor;
  eng::Ref<eng::Transform> m_HitRangeAnchor;
  eng::Ref<eng::Transform> m_SkillRangeAnchor;
  eng::Ref<eng::Transform> m_ObjectAnchor;
  eng::Vector3 m_MinionOffset{0, 0, 0};
};

}  // namespace Vantor
