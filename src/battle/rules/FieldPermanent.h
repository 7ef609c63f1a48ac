#pragma once
// A unit standing on the hex field (a minion, or through FieldReric a relic): the server's record of it,
// the numbers it shows, its presentation state machine, its buffs and its removal from the game.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "battle/rules/CreateFieldRequest.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/FieldPermanentStatus.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/ISkillInvoker.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/core/Math.h"

namespace eng {
class Camera;
}

namespace Vantor {

class BattleController;
class BattleFieldStatus;
class BattleTile;
class FieldBuffOwner;
class FieldObjectManager;
class RericTile;
class TargetCursor;
enum class FieldBuffType : int32_t;

enum class MoveType : int32_t { Move = 0, Fly = 1, Warp = 2 };

struct FieldPermanentCreateRequest {
  eng::Vector3 initPosition{0, 0, 0};
  eng::Vector3 initOffset{0, 0, 0};
  int32_t initX = 0;
  int32_t initY = 0;
  bool isOpponent = false;
  eng::Camera* camera = nullptr;
  bool isApproximate = false;
  BattleController* controller = nullptr;
  FieldPermanentStatus status;
  std::shared_ptr<BattleCardData> battleCardData;
  RericTile* rericTile = nullptr;
  std::optional<CreateFieldRequest> fieldRequest;
};

struct FieldPermanentParam {
  explicit FieldPermanentParam(const FieldPermanentCreateRequest& request);

  const std::shared_ptr<const FieldObject>& fieldObject() const { return m_FieldObject; }
  // A different record also brings its uid.
  void SetFieldObject(std::shared_ptr<const FieldObject> record);

  eng::Vector3 initPosition{0, 0, 0};
  eng::Vector3 initOffset{0, 0, 0};
  int32_t uid = 0;
  int32_t x = 0;
  int32_t y = 0;
  std::shared_ptr<const FieldObject> m_FieldObject;
  FieldType fieldType = FieldType::Player;
  FieldPermanentStatus status;
  std::shared_ptr<BattleCardData> battleCardData;
  std::shared_ptr<MasterData::MCard> card;
  eng::Ref<BattleTile> battleTile;
  bool isOpponent = false;
  SummonFrom summonFrom = SummonFrom::Hand;
  RericTile* rericTile = nullptr;
};

class FieldPermanent : public NUIBehaviour, public IFieldObject, public ISkillInvoker, public IFieldObjectEventHandler {
 public:
  enum class ActionFlag : uint32_t { None = 0, OnCompleteAnimeFromSkel = 1, OnCompleteAnime = 2 };

  static constexpr int32_t kFirstBuffUID = 100000;
  static constexpr float kAppearSeconds = 1.0f;
  static constexpr float kLoopingSeconds = 1.0f;
  static constexpr float kLongestSeconds = 4.0f;

  // A child of the registry under `transform` (the field's character layout).
  FieldPermanent(IBehaviour* registry, eng::Transform* transform, FieldObjectManager* manager);

  virtual void Setup(const FieldPermanentCreateRequest& request, ActorVoiceType summonVoice);
  virtual void ChangeControll(int32_t previousId, int32_t newId);
  // Runs once: a second call (the node's own kill after its removal) does nothing.
  virtual void KillInGame();
  // A unit the registry refused: killed without the removal's notices.
  virtual void Discard();

  const FieldPermanentParam& param() const { return *m_Param; }
  FieldPermanentParam& param() { return *m_Param; }
  BattleController* controller() const { return m_Controller; }
  FieldBuffOwner* buffOwner() const;
  BattleFieldStatus* status() const;
  TargetCursor* targetCursor() const;
  Korvet::MaskFlag<ActionFlag>& actionFlags() { return m_ActionFlags; }
  int32_t nextBuffUID() const { return buffUID; }
  BattleTile* GetTile() const;
  FieldPermanentState GetState() const;
  // The figure reported that its animation ended (the actor's completion handler).
  void OnCompleteAnimation() { m_ActionFlags.AddFlag(ActionFlag::OnCompleteAnimeFromSkel); }
  // Whether the current figure animation loops (timed states end after 1 s then).
  void SetAnimationLoops(bool loops) { m_AnimationLoops = loops; }
  void CompleteState();
  void TurnEnd();
  void AddBuff(FieldBuffType type);
  void OnTapped();

  // IFieldObject
  PermanentFlagEntity& permanentFlags() override { return m_Flags; }
  eng::Vector3 GetDefaultPosition() const override { return m_Param ? m_Param->initPosition : eng::Vector3{}; }
  bool HasActor() const override { return false; }
  Actor* GetActor() override { return nullptr; }
  eng::Vector3 GetActorPosition() const override { return GetDefaultPosition(); }
  eng::Vector3 GetCollisitionCenter() const override { return GetDefaultPosition(); }
  eng::Transform* GetCanvas() const override { return nullptr; }
  eng::Vector3 GetActorTargetPosition(int32_t playerId) const override;
  eng::Vector3 GetDamagePosition() const override { return GetActorPosition(); }
  FieldType GetFieldType() const override { return m_Param ? m_Param->fieldType : FieldType::Player; }
  std::shared_ptr<const FieldObject> GetFieldObject() const override;
  int32_t GetUID() const override;
  int32_t GetPlayerID() const override;
  std::string GetName() const override;
  std::shared_ptr<BattleCardData> GetBattleCardData() const override;
  std::shared_ptr<MasterData::MCard> GetCard() const override;
  int32_t GetCardID() const override;
  int32_t GetNormalAttackRange() const override;
  void UpdateFieldObject(std::shared_ptr<const FieldObject> record, bool withEffect) override;
  void UpdateSkillCost(int32_t skillId, int32_t cost) override;
  int32_t GetPower() const override;
  int32_t GetToughness() const override;
  void SetTimeScale(float scale) override { m_TimeScale = scale; }
  float GetTimeScale() const override { return m_TimeScale; }
  void ChangeState(FieldPermanentState state) override;
  bool IsState(FieldPermanentState state) const override;
  void ChangeAnimation(ActorAnimeType type) override;
  void ChangeCursorState(SelectTargetState /*state*/) override {}
  void SetInAction(bool on) override;
  void OnDirectionComplete() override;
  bool IsSummon() const override;
  bool CanAttack() const override;
  bool IsAttackEnd() const override;
  bool IsDead() const override;
  void Damage(int32_t amount) override;
  void Heal(int32_t amount) override;
  void AddParameter(int32_t hp, int32_t power) override;
  void SubtractParameter(int32_t hp, int32_t power) override;
  void ChangeNormalAttackRange(int32_t delta) override;
  void HideBuff() override;
  void HideObject() override {}
  bool IsOpponent() const override { return m_Param && m_Param->isOpponent; }
  bool IsPlayable(bool checkActiveSkill) override;
  using IFieldObject::IsPlayable;
  bool IsFieldType(FieldType type) const override { return GetFieldType() == type; }
  void PlayVoice(ActorVoiceType type) override;
  void OnTransformStart(kit::gesture::Gesture* /*gesture*/) override {}
  void OnTransform(kit::gesture::Gesture* /*gesture*/) override {}
  void OnTransformComplete(kit::gesture::Gesture* /*gesture*/) override {}
  bool IsPosition(int32_t x, int32_t y) const override;
  int32_t GetTileX() const override { return m_Param ? m_Param->x : 0; }
  int32_t GetTileY() const override { return m_Param ? m_Param->y : 0; }
  void SetDir(ActorDirection /*dir*/) override {}
  void ResetDir() override {}
  void MoveTargetPos(eng::Vector3 /*position*/, float /*duration*/) override {}
  tw::Tween ToAlpha(float /*begin*/, float /*end*/, float /*duration*/) override { return {}; }
  void ResetPos() override {}
  void SetDisplayType(DisplayType displayType, BattleTileAnimationType animationType, bool isOpponent) override;
  const IFieldBuffOwner* GetBuffOwner() const override;

  // Tile change from the registry's move: new position and coordinates, then Move, Fly or Warp.
  void ChangeTile(BattleTile& tile, MoveType moveType);

  void OnUpdateState() override;
  void OnKill() override;

  void OnBeginSkillTarget(const SkillTarget& target) override { HighlightSkillTarget(target); }
  void OnSkillTarget(const SkillTarget& target) override { HighlightSkillTarget(target); }
  void OnEndSkillTarget(const SkillTarget& target) override;
  // With checkFixedTarget, an opposing minion with FixedSkillTarget among a single choice's tiles leaves
  // only units with that buff as targets.
  bool IsSkillTarget(const SkillTarget& target, bool checkFixedTarget);
  // The display type last asked for.
  DisplayType displayType() const { return m_DisplayType; }
  void OnBeginAttackTarget(const AttackTarget& /*target*/) override {}
  void OnAttackTarget(const AttackTarget& /*target*/) override {}
  void OnEndAttackTarget(const AttackTarget& /*target*/) override {}

 protected:
  virtual void PreUpdateState();
  virtual void PostUpdateState();
  FieldObjectManager* manager() const { return m_Manager; }
  // The status's numbers, none for a unit without one.
  FieldPermanentStatus* numbers();
  const FieldPermanentStatus* numbers() const;
  void RedrawStatus(bool withEffect);
  bool IsAmbushUnit() const;
  // Removed from the game, or refused by the registry.
  bool removed() const { return m_KilledInGame; }

 private:
  void RunState(FieldPermanentState state);
  void HighlightSkillTarget(const SkillTarget& target);
  bool HasOwnBuff(FieldBuffType type) const;
  void TimedCompletion();
  void SetSubState(FieldPermanentState state);

  PermanentFlagEntity m_Flags;
  std::map<int32_t, int32_t> skillUseCount;
  BattleController* m_Controller = nullptr;
  FieldObjectManager* m_Manager = nullptr;
  std::unique_ptr<FieldPermanentParam> m_Param;
  NodeRef<FieldBuffOwner> m_BuffOwner;
  NodeRef<BattleFieldStatus> m_Status;
  NodeRef<TargetCursor> m_TargetCursor;
  NodeRef<NUIBehaviour> m_Voice;
  ActorAnimeType actorAnimeType = ActorAnimeType::Idling;
  eng::Camera* m_Camera = nullptr;
  int32_t buffUID = kFirstBuffUID;
  Korvet::MaskFlag<ActionFlag> m_ActionFlags;
  float m_TimeScale = 1;
  bool m_AnimationLoops = false;
  bool m_KilledInGame = false;
  DisplayType m_DisplayType = DisplayType::Default;
};

}  // namespace Vantor
