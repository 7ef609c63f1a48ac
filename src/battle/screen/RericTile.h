#pragma once
// One relic slot of the field: its side, its number within the side and the relic lying on it, shown by the
// side's objects; its taps go out as (side, index). The field's selection events are declared here too.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "battle/rules/BattleTileAnimation.h"
#include "battle/rules/BattleTileData.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/ITile.h"
#include "battle/rules/InterfaceRef.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"

namespace kit::gesture {
class Gesture;
}

namespace Vantor {

// A tapped relic slot (isOpponent, index); a tapped hex tile; the field object newly under the pointer.
using OnSelectRericTile = eng::ui::Event<bool, int32_t>;
using OnSelectBattleTile = eng::ui::Event<BattleTileData>;
using OnFieldObjectEvent = FieldEventSystem::OnFieldObjectEvent;

class RericTile : public eng::ComponentT<RericTile, UIBaseBehaviour>, public IFieldObjectEventHandler, public ITile {
 public:
  // SelectTarget: the tile may be chosen as a target now.
  enum class Flag : uint32_t { None = 0, SelectTarget = 1 };
  using RericTileFlag = Korvet::MaskFlag<Flag>;

  RericTile() = default;
  // The asset's settings and wiring; no relic, flags or frame.
  RericTile(const RericTile& other)
      : ComponentT(other),
        m_Animation(other.m_Animation),
        m_IsOpponent(other.m_IsOpponent),
        m_Index(other.m_Index),
        m_YourObjects(other.m_YourObjects),
        m_OpponentObjects(other.m_OpponentObjects),
        m_OnTap(other.m_OnTap) {}

  // Attaches the tile under `parent`, shows no side and joins the field event system. The field does not
  // call it for relic tiles.
  void Setup(IBehaviour* parent);

  // The tile's highlight, which also answers the pointer.
  BattleTileAnimation* animation() const { return m_Animation.get(); }
  bool isOpponent() const { return m_IsOpponent; }
  int32_t index() const { return m_Index; }
  const std::vector<eng::Ref<eng::SceneObject>>& yourObjects() const { return m_YourObjects; }
  const std::vector<eng::Ref<eng::SceneObject>>& opponentObjects() const { return m_OpponentObjects; }
  OnSelectRericTile& onTap() { return m_OnTap; }

  IFieldObject* fieldObject() const { return m_FieldObject.get(); }
  // Another value is stored and the side display follows it; the same value changes nothing.
  void SetFieldObject(IFieldObject* object);

  bool HasFieldObject() const { return fieldObject() != nullptr; }
  // The bound relic and the target are both there and share a uid.
  bool HasTargetFieldObject(const IFieldObject* target) const;
  bool IsSelectTarget() const { return flags.HasFlag(Flag::SelectTarget); }

  // Bound to the tile's tap gesture: raises onTap with (side, index).
  void OnTap(kit::gesture::Gesture* gesture);

  // A choice with the cursor shown that may take the relic lying on the tile marks it (a tap then chooses
  // it) and lights it; the choice's end clears the mark.
  void OnBeginSkillTarget(const SkillTarget& target) override { MarkSkillTarget(target); }
  void OnSkillTarget(const SkillTarget& target) override { MarkSkillTarget(target); }
  void OnEndSkillTarget(const SkillTarget& target) override;
  // Joins the field event system without attaching to the tree (the field sets up hex tiles only).
  void JoinTargeting();
  void OnBeginAttackTarget(const AttackTarget& /*target*/) override {}
  void OnAttackTarget(const AttackTarget& /*target*/) override {}
  void OnEndAttackTarget(const AttackTarget& /*target*/) override {}

  ManagedPrefab<>& premiumTileAsset() override;
  void SetPremiumTileAsset(std::unique_ptr<ManagedPrefab<>> handle) override;
  // Answers as the hex tile's does.
  bool isRericTile() const override { return false; }
  IManagedResourceUser& premiumTileOwner() override { return *this; }

  // Set in the field asset.
  eng::Ref<BattleTileAnimation> m_Animation;
  bool m_IsOpponent = false;
  int32_t m_Index = 0;
  std::vector<eng::Ref<eng::SceneObject>> m_YourObjects;
  std::vector<eng::Ref<eng::SceneObject>> m_OpponentObjects;
  OnSelectRericTile m_OnTap;

  RericTileFlag flags;

 protected:
  void OnStart() override;
  // Drops a relic still bound, leaves the event system, then releases what the node holds.
  void OnBehaviourDestroy() override;

 private:
  // The side display of the bound relic; nothing unless both side sets are filled.
  void ShowSide();
  // The choice may take the relic lying on the tile.
  bool Offers(const SkillTarget& target) const;
  void MarkSkillTarget(const SkillTarget& target);

  InterfaceRef<IFieldObject> m_FieldObject;
  std::unique_ptr<ManagedPrefab<>> m_PremiumTileAsset;
  bool m_Joined = false;
};

}  // namespace Vantor
