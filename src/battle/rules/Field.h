#pragma once
// The battle's field scene: the node that loads the field asset (board, avatar places, light, camera rig,
// pointer event system), wires its tap and tile selections to the battle event hub, answers the board's
// lookups, dims the field light while a target is being chosen and tilts the camera between the turns.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/FieldFacade.h"
#include "battle/rules/FieldTileGrid.h"
#include "battle/rules/HexGeometry.h"
#include "core/tree/NUIBehaviour.h"
#include "data/master/MRange.h"
#include "data/master/ProfileRecords.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class BattleEventSubscription;
class FieldAvatarFacade;
class IFieldObject;

// Filled by the field manager before Setup.
struct FieldInfo {
  std::string bgPath;
  std::shared_ptr<MasterData::MAvatar> playerAvatar;
  std::shared_ptr<MasterData::MAvatar> opponentAvatar;
};

using nsPoint = HexPoint;

// Its own namespace: many record headers call MessagePack::Field unqualified inside Vantor, and a
// Vantor::Field class would make those calls ambiguous.
namespace BattleScene {

class Field : public NUIBehaviour, public IFieldObjectEventHandler {
 public:
  enum class State : int32_t { Init = 0, Setup = 1, WaitAction = 2 };

  static constexpr float kTargetIntensity = 0.3f;
  static constexpr float kSkillTargetStep = 0.015f;
  static constexpr float kAttackTargetStep = 0.02f;
  static constexpr float kTurnTiltSeconds = 2.0f;
  static constexpr float kOpponentTurnRate = 0.1f;
  static constexpr float kOwnTurnRate = 0.8f;

  Field(IBehaviour* parent, eng::Transform* transform);

  // Loads the field asset at info.bgPath; once it has loaded the field joins the field event system. The hub
  // may be none; it outlives the field.
  void Setup(const FieldInfo& info, BattleEventSubscription* subscription);
  bool IsReady() { return state().IsState(static_cast<int>(State::WaitAction)); }
  bool IsSetupDone() const;

  // Every lookup answers none before IsSetupDone.
  BattleTile* GetTile(int32_t x, int32_t y) const;
  RericTile* GetRericTile(bool isOpponent, int32_t index) const;
  BattleTile* FindOpened() const;
  RericTile* FindRericTile(bool isOpponent) const;
  BattleTile* FindBattleTile(const IFieldObject* target) const;
  FieldAvatarFacade* GetFieldAvatarFacade(bool isOpponent) const;
  eng::Camera* GetCamera() const;
  CameraTarget* GetCameraTarget() const;
  FieldTileGrid* GetGrid() const;
  FieldFacade* facade() const;

  // 1 before set-up.
  float GetTargetIntensity() const;
  // Lowers the rate to min(current, rate) and restarts the recovery timer.
  void SetTargetIntensity(float rate);
  // The light starts recovering on the next frame.
  void ResetTargetIntensity();
  // Kills a running tilt and tilts towards the side whose turn begins (only when set up).
  void BeginTurn(bool isOpponent);

  // The tiles at hex distance 1 to distance (only occupied ones with includeHasFieldObject).
  std::vector<BattleTile*> GetNeighbors(const BattleTile& tile, bool includeHasFieldObject, int32_t distance) const;
  // None for a range shape the board does not know.
  std::optional<std::vector<BattleTile*>> GetRangeTargets(int32_t x, int32_t y, const MasterData::MRange& range,
                                                          bool isOpponent) const;

  ManagedPrefab<FieldFacade>& fieldObject();
  OnSelectBattleTile& onSelectTile() { return *m_OnSelectTile; }
  const std::vector<nsPoint>& outerTiles() const { return HexGeometry::OuterTiles(); }
  const std::vector<nsPoint>& center4Tiles() const { return HexGeometry::Center4Tiles(); }
  const FieldInfo& info() const { return m_Info; }
  tw::Tween& angleTween() { return m_AngleTween; }

  void OnUpdateState() override;
  void OnKill() override;

  void OnBeginSkillTarget(const SkillTarget& target) override;
  void OnSkillTarget(const SkillTarget& target) override;
  void OnEndSkillTarget(const SkillTarget& target) override;
  void OnBeginAttackTarget(const AttackTarget& target) override;
  void OnAttackTarget(const AttackTarget& target) override;
  void OnEndAttackTarget(const AttackTarget& target) override;

  // The field's own handlers of the asset's events.
  void OnTapField(kit::gesture::Gesture& gesture);
  void OnSelectTile(const BattleTileData& data);
  void OnSelectRericTile(bool isOpponent, int32_t index);

 private:
  void EnterSetup();
  void BeginDimming(float step);
  void StepDimming(float step);

  FieldInfo m_Info;
  BattleEventSubscription* subscription = nullptr;
  tw::Tween m_AngleTween;
  float intensity = 1.0f;
  float targetIntensity = 1.0f;
  std::unique_ptr<ManagedPrefab<FieldFacade>> m_FieldObject;
  std::unique_ptr<OnSelectBattleTile> m_OnSelectTile;
  bool m_Attached = false;
};

}  // namespace BattleScene

}  // namespace Vantor
