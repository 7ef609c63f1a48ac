#pragma once
// A player's avatar on the field as the unit registry keeps it: the node made for a player id, which
// answers the board's unit questions for that player.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/rules/IFieldObject.h"
#include "battle/rules/ISkillInvoker.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class FieldAvatar : public NUIBehaviour, public IFieldObject, public ISkillInvoker {
 public:
  FieldAvatar(IBehaviour* parent, eng::Transform* transform, int32_t playerId)
      : NUIBehaviour(parent, transform), m_PlayerId(playerId) {}

  void SetOpponent(bool opponent) { m_IsOpponent = opponent; }

  PermanentFlagEntity& permanentFlags() override { return m_Flags; }
  eng::Vector3 GetDefaultPosition() const override { return {}; }
  bool HasActor() const override { return false; }
  Actor* GetActor() override { return nullptr; }
  eng::Vector3 GetActorPosition() const override { return {}; }
  eng::Vector3 GetCollisitionCenter() const override { return {}; }
  eng::Transform* GetCanvas() const override { return nullptr; }
  eng::Vector3 GetActorTargetPosition(int32_t /*playerId*/) const override { return {}; }
  eng::Vector3 GetDamagePosition() const override { return {}; }
  FieldType GetFieldType() const override { return FieldType::Player; }
  std::shared_ptr<const FieldObject> GetFieldObject() const override { return nullptr; }
  int32_t GetUID() const override { return m_PlayerId; }
  int32_t GetPlayerID() const override { return m_PlayerId; }
  std::string GetName() const override { return {}; }
  std::shared_ptr<BattleCardData> GetBattleCardData() const override { return nullptr; }
  std::shared_ptr<MasterData::MCard> GetCard() const override { return nullptr; }
  int32_t GetCardID() const override { return 0; }
  int32_t GetNormalAttackRange() const override { return 0; }
  void UpdateFieldObject(std::shared_ptr<const FieldObject> /*record*/, bool /*withEffect*/) override {}
  void UpdateSkillCost(int32_t /*skillId*/, int32_t /*cost*/) override {}
  int32_t GetPower() const override { return 0; }
  int32_t GetToughness() const override { return 0; }
  void SetTimeScale(float /*scale*/) override {}
  float GetTimeScale() const override { return 1; }
  void ChangeState(FieldPermanentState /*state*/) override {}
  bool IsState(FieldPermanentState /*state*/) const override { return false; }
  void ChangeAnimation(ActorAnimeType /*type*/) override {}
  void ChangeCursorState(SelectTargetState /*state*/) override {}
  void SetInAction(bool /*on*/) override {}
  void OnDirectionComplete() override {}
  bool IsSummon() const override { return false; }
  bool CanAttack() const override { return false; }
  bool IsAttackEnd() const override { return false; }
  bool IsDead() const override { return false; }
  void Damage(int32_t /*amount*/) override {}
  void Heal(int32_t /*amount*/) override {}
  void AddParameter(int32_t /*hp*/, int32_t /*power*/) override {}
  void SubtractParameter(int32_t /*hp*/, int32_t /*power*/) override {}
  void ChangeNormalAttackRange(int32_t /*delta*/) override {}
  void HideBuff() override {}
  void HideObject() override {}
  bool IsOpponent() const override { return m_IsOpponent; }
  bool IsPlayable(bool /*checkActiveSkill*/) override { return false; }
  bool IsFieldType(FieldType type) const override { return type == FieldType::Player; }
  void PlayVoice(ActorVoiceType /*type*/) override {}
  void OnTransformStart(kit::gesture::Gesture* /*gesture*/) override {}
  void OnTransform(kit::gesture::Gesture* /*gesture*/) override {}
  void OnTransformComplete(kit::gesture::Gesture* /*gesture*/) override {}
  bool IsPosition(int32_t /*x*/, int32_t /*y*/) const override { return false; }
  int32_t GetTileX() const override { return 0; }
  int32_t GetTileY() const override { return 0; }
  void SetDir(ActorDirection /*dir*/) override {}
  void ResetDir() override {}
  void MoveTargetPos(eng::Vector3 /*position*/, float /*duration*/) override {}
  tw::Tween ToAlpha(float /*begin*/, float /*end*/, float /*duration*/) override { return {}; }
  void ResetPos() override {}
  void SetDisplayType(DisplayType /*displayType*/, BattleTileAnimationType /*animationType*/,
                      bool /*isOpponent*/) override {}

 private:
  int32_t m_PlayerId = 0;
  bool m_IsOpponent = false;
  PermanentFlagEntity m_Flags;
};

}  // namespace Vantor
