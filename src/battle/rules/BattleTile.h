#pragma once
// One hex of the field scene's board: its coordinates, the unit, hidden unit and relic on it, its side
// markers and summon guides, and its highlight, which follows the skill target notices of the field event
// system. Taps go out through onTap; drags that start on the tile drag its unit.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "battle/rules/BattleTileAnimation.h"
#include "battle/rules/BattleTileData.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/HexGeometry.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/ITile.h"
#include "battle/rules/InterfaceRef.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"

namespace Vantor {

class BattleTile : public eng::ComponentT<BattleTile, UIBaseBehaviour>, public IFieldObjectEventHandler, public ITile {
 public:
  enum class Flag : uint32_t { None = 0, SelectTarget = 1, CanAlliance = 2, CanPincer = 4 };
  using OnTapEvent = eng::ui::Event<BattleTileData>;

  BattleTile() = default;
  // The asset's settings; no unit, flags or frame.
  BattleTile(const BattleTile&) = default;

  // Attaches the tile under the field node, refreshes the side markers and joins the field event system.
  void Setup(IBehaviour* parent);

  BattleTileAnimation* animation() const { return m_Animation.get(); }
  bool isFace() const { return m_IsFace; }
  void SetFace(bool face) { m_IsFace = face; }
  const std::vector<eng::Ref<eng::SceneObject>>& yourObjects() const { return m_YourObjects; }
  const std::vector<eng::Ref<eng::SceneObject>>& opponentObjects() const { return m_OpponentObjects; }
  const BattleTileData& mapData() const { return m_MapData; }
  int32_t x() const { return m_MapData.x; }
  int32_t y() const { return m_MapData.y; }
  void SetTileData(const BattleTileData& data) { m_MapData = data; }
  eng::Transform* rericImageAnchor() const { return m_RericImageAnchor.get(); }
  eng::SceneObject* allianceGuide() const { return m_AllianceGuide.get(); }
  eng::SceneObject* pincerGuide() const { return m_PincerGuide.get(); }
  eng::SceneObject* allianceAndPincerGuide() const { return m_AllianceAndPincerGuide.get(); }
  OnTapEvent& onTap() { return m_OnTap; }

  IFieldObject* fieldObject() const { return m_FieldObject.get(); }
  // Another value is stored and the side markers follow it.
  void SetFieldObject(IFieldObject* object);
  // The unit changed sides: its side markers follow.
  void OnChangedFieldObject() { RefreshMarkers(); }
  IFieldObject* ambushFieldObject() const { return m_AmbushFieldObject.get(); }
  void SetAmbushFieldObject(IFieldObject* object) { m_AmbushFieldObject = object; }
  IFieldObject* rericObject() const { return m_RericObject.get(); }
  void SetRericObject(IFieldObject* object) { m_RericObject = object; }

  void SetAllianceFlag(bool on) { flags.SetFlag(Flag::CanAlliance, on); }
  void SetPincerFlag(bool on) { flags.SetFlag(Flag::CanPincer, on); }
  // The guide of what a summon here would make: an alliance, a pincer or both; all hidden unless isDisp.
  void UpdateDispGuide(bool isDisp);

  bool HasFieldObject() const { return fieldObject() != nullptr; }
  bool HasReric() const { return rericObject() != nullptr; }
  // The tile's unit and the target are both there and share a uid.
  bool HasTargetFieldObject(const IFieldObject* target) const;
  bool IsPosition(int32_t px, int32_t py) const { return m_MapData.IsPosition(px, py); }
  int32_t GetDistance(const BattleTileData& to) const { return HexGeometry::GetDistance(x(), y(), to.x, to.y); }
  std::pair<int32_t, int32_t> GetDirection(const BattleTileData& to) const {
    return HexGeometry::GetDirection(x(), y(), to.x, to.y);
  }
  // Offered as a selectable empty tile in the current skill choice.
  bool IsSelectTarget() const { return flags.HasFlag(Flag::SelectTarget); }

  void OnTap(kit::gesture::Gesture* gesture);
  void OnTransformStart(kit::gesture::Gesture* gesture);
  void OnTransform(kit::gesture::Gesture* gesture);
  void OnTransformComplete(kit::gesture::Gesture* gesture);

  void OnBeginSkillTarget(const SkillTarget& target) override;
  void OnSkillTarget(const SkillTarget& target) override;
  void OnEndSkillTarget(const SkillTarget& target) override;
  // Attack choices leave tiles alone.
  void OnBeginAttackTarget(const AttackTarget& /*target*/) override {}
  void OnAttackTarget(const AttackTarget& /*target*/) override {}
  void OnEndAttackTarget(const AttackTarget& /*target*/) override {}

  ManagedPrefab<>& premiumTileAsset() override;
  void SetPremiumTileAsset(std::unique_ptr<ManagedPrefab<>> handle) override;
  bool HasPremiumTileAsset() const { return m_PremiumTileAsset != nullptr; }
  bool isRericTile() const override { return false; }
  IManagedResourceUser& premiumTileOwner() override { return *this; }

  // Set in the field asset.
  eng::Ref<BattleTileAnimation> m_Animation;
  bool m_IsFace = false;
  std::vector<eng::Ref<eng::SceneObject>> m_YourObjects;
  std::vector<eng::Ref<eng::SceneObject>> m_OpponentObjects;
  BattleTileData m_MapData;
  eng::Ref<eng::Transform> m_RericImageAnchor;
  eng::Ref<eng::SceneObject> m_AllianceGuide;
  eng::Ref<eng::SceneObject> m_PincerGuide;
  eng::Ref<eng::SceneObject> m_AllianceAndPincerGuide;
  OnTapEvent m_OnTap;

  eng::Fresh<Korvet::MaskFlag<Flag>> flags;

 protected:
  void OnStart() override;
  // Drops a unit still on the tile, leaves the event system, then releases what the node holds.
  void OnBehaviourDestroy() override;

 private:
  void RefreshMarkers();
  // The choice offers this tile.
  bool IsOffered(const SkillTarget& target) const;

  eng::Fresh<InterfaceRef<IFieldObject>> m_FieldObject;
  eng::Fresh<InterfaceRef<IFieldObject>> m_AmbushFieldObject;
  eng::Fresh<InterfaceRef<IFieldObject>> m_RericObject;
  eng::Fresh<std::unique_ptr<ManagedPrefab<>>> m_PremiumTileAsset;
};

}  // namespace Vantor
