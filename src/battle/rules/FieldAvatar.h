#pragma once
// A player's avatar on the field: the character stand on the avatar tile, the status view bound to the
// player panel's numbers, a target cursor, buffs and a voice. It holds no numbers of its own: HP and mana
// are the panel model's, so every change shows at once. It never dies on the board.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedPrefab.h"
#include "assets/ManagedVoice.h"
#include "battle/rules/BattleFieldStatusView.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/ISkillInvoker.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/rx/Disposable.h"

namespace MasterData {
struct MAvatar;
}

namespace Vantor {

class BattleController;
class BattleData;
class BattlePlayerModel;
class BattleTile;
class FieldAvatarFacade;
class FieldBuffOwner;
class FieldObjectColorChanger;
class FieldObjectManager;
class TargetCursor;

class FieldAvatar : public NUIBehaviour, public IFieldObject, public ISkillInvoker, public IFieldObjectEventHandler {
 public:
  static constexpr float kTimedStateSeconds = 1.0f;
  // The longest wait for the avatar's parts; the battle's assets are preloaded before the field is made.
  static constexpr float kLoadTimeoutSeconds = 30.0f;
  // Frames a part may read as loaded with nothing made before it counts as missing.
  static constexpr int kNothingMadeFrames = 30;
  static constexpr float kColorFadeSeconds = 0.15f;
  static constexpr const char* kPlayerStatus = "playerstatus";
  static constexpr const char* kOpponentStatus = "opponentstatus";

  // Under the registry that made it; joins the field event system.
  FieldAvatar(IBehaviour* parent, eng::Transform* transform, int32_t playerId);
  ~FieldAvatar() override;

  // The side before its model is set (a registry without a set-up avatar).
  void SetOpponent(bool opponent) { m_IsOpponent = opponent; }

  void Setup(BattleController* controller, std::shared_ptr<BattlePlayerModel> model, BattleData* battleData,
             FieldAvatarFacade* facade);
  // Without battle data: a fresh model (HP 20, mana 3, max mana 10) and a status view without title.
  void Setup(FieldAvatarFacade* facade, std::shared_ptr<MasterData::MAvatar> avatar, int32_t playerId, bool isOpponent);
  bool IsSetupDone() const { return m_Flags.HasFlag(PermanentFlag::SetupDone); }
  void CompleteState() { ChangeState(FieldPermanentState::Idle); }

  void SetHP(int32_t value);
  void AddHP(int32_t value);
  void SubHP(int32_t value);
  void SetMana(int32_t value);
  void SetMaxMana(int32_t value);
  // The own avatar plays "mana" at the first update of a turn that fills the mana.
  void SetManaAndMaxMana(int32_t mana, int32_t maxMana);
  int32_t GetMana() const;
  void UseManaPreview(int32_t mana);
  void CancelManaPreview();
  void SetHandCount(int32_t count);
  void SetDeckCount(int32_t count);
  void SetCemeteryCount(int32_t count);
  void SetSecretCount(int32_t count);
  int32_t GetHP() const;
  void PlayManaDownEffect();
  void ShowStatus();
  bool IsHiddenHp() const;
  BattleTile* GetTile() const;

  BattleController* controller() const { return m_Controller; }
  BattlePlayerModel* model() const { return m_Model.get(); }
  BattleData* battleData() const { return m_BattleData; }
  FieldBuffOwner* buffOwner() const;
  FieldAvatarFacade* facade() const;
  TargetCursor* targetCursor() const;
  BattleFieldStatusView* statusView() const;
  eng::SceneObject* stand() const;
  ManagedVoice& voice() { return m_Voice; }
  FieldObjectColorChanger* colorSequence() const { return m_ColorSequence.get(); }
  int32_t manaSETurnCount() const { return m_ManaSETurnCount; }
  FieldPermanentState GetState() const;

  // IFieldObject
  PermanentFlagEntity& permanentFlags() override { return m_Flags; }
  eng::Vector3 GetDefaultPosition() const override { return ActorPosition(); }
  bool HasActor() const override;
  Actor* GetActor() override;
  eng::Vector3 GetActorPosition() const override { return ActorPosition(); }
  eng::Vector3 GetCollisitionCenter() const override;
  eng::Transform* GetCanvas() const override;
  eng::Vector3 GetActorTargetPosition(int32_t /*playerId*/) const override { return ActorPosition(); }
  eng::Vector3 GetDamagePosition() const override { return ActorPosition(); }
  FieldType GetFieldType() const override { return FieldType::Player; }
  std::shared_ptr<const FieldObject> GetFieldObject() const override { return nullptr; }
  int32_t GetUID() const override;
  int32_t GetPlayerID() const override { return GetUID(); }
  std::string GetName() const override;
  std::shared_ptr<BattleCardData> GetBattleCardData() const override { return nullptr; }
  std::shared_ptr<MasterData::MCard> GetCard() const override { return nullptr; }
  int32_t GetCardOrg() const override { return 0; }
  int32_t GetCardID() const override { return 0; }
  int32_t GetNormalAttackRange() const override { return 0; }
  void UpdateFieldObject(std::shared_ptr<const FieldObject> record, bool withEffect) override;
  void UpdateSkillCost(int32_t /*skillId*/, int32_t /*cost*/) override {}
  int32_t GetPower() const override { return 0; }
  int32_t GetToughness() const override { return GetHP(); }
  void SetTimeScale(float /*scale*/) override {}
  float GetTimeScale() const override { return 1; }
  // Refused before the set-up is done; the state already running is not restarted.
  void ChangeState(FieldPermanentState state) override;
  bool IsState(FieldPermanentState state) const override { return GetState() == state; }
  void ChangeAnimation(ActorAnimeType /*type*/) override {}
  void ChangeCursorState(SelectTargetState /*state*/) override {}
  void SetInAction(bool on) override { m_Flags.SetFlag(PermanentFlag::InAction, on); }
  void OnDirectionComplete() override {}
  bool IsSummon() const override { return false; }
  bool CanAttack() const override { return false; }
  bool IsAttackEnd() const override { return false; }
  bool IsDead() const override { return false; }
  void Damage(int32_t amount) override { SubHP(amount); }
  void Heal(int32_t amount) override { AddHP(amount); }
  void AddParameter(int32_t /*hp*/, int32_t /*power*/) override {}
  void SubtractParameter(int32_t /*hp*/, int32_t /*power*/) override {}
  void ChangeNormalAttackRange(int32_t /*delta*/) override {}
  void HideBuff() override;
  void HideObject() override;
  bool IsOpponent() const override;
  bool IsPlayable(bool /*checkActiveSkill*/) override { return false; }
  using IFieldObject::IsPlayable;
  bool IsFieldType(FieldType type) const override { return type == FieldType::Player; }
  void PlayVoice(ActorVoiceType type) override;
  void OnTransformStart(kit::gesture::Gesture* /*gesture*/) override {}
  void OnTransform(kit::gesture::Gesture* /*gesture*/) override {}
  void OnTransformComplete(kit::gesture::Gesture* /*gesture*/) override {}
  bool IsPosition(int32_t x, int32_t y) const override;
  int32_t GetTileX() const override;
  int32_t GetTileY() const override;
  void SetDir(ActorDirection /*dir*/) override {}
  void ResetDir() override {}
  void MoveTargetPos(eng::Vector3 /*position*/, float /*duration*/) override {}
  tw::Tween ToAlpha(float /*begin*/, float /*end*/, float /*duration*/) override { return {}; }
  void ResetPos() override {}
  void SetDisplayType(DisplayType displayType, BattleTileAnimationType animationType, bool isOpponent) override;
  const IFieldBuffOwner* GetBuffOwner() const override;
  void RemoveBuff(int32_t sid) override;
  int32_t GetHandNum() const override;

  // IFieldObjectEventHandler
  void OnBeginSkillTarget(const SkillTarget& target) override { HighlightSkillTarget(target); }
  void OnSkillTarget(const SkillTarget& target) override { HighlightSkillTarget(target); }
  void OnEndSkillTarget(const SkillTarget& target) override;
  void OnBeginAttackTarget(const AttackTarget& target) override { HighlightAttackTarget(target); }
  void OnAttackTarget(const AttackTarget& target) override { HighlightAttackTarget(target); }
  void OnEndAttackTarget(const AttackTarget& target) override;

  void OnUpdateState() override;
  void OnKill() override;

 private:
  void SetupParts(FieldAvatarFacade* facade, const std::shared_ptr<MasterData::MAvatar>& avatar, int32_t titleId,
                  bool withHub);
  void LoadStatus(int32_t titleId);
  bool Loaded();
  // The stand's or the status view's load ended without a template.
  bool TemplateMissing();
  eng::Vector3 ActorPosition() const;
  void HighlightSkillTarget(const SkillTarget& target);
  void HighlightAttackTarget(const AttackTarget& target);
  ManagedPrefab<>& StandHandle();
  ManagedPrefab<BattleFieldStatusView>& StatusHandle();

  PermanentFlagEntity m_Flags;
  BattleController* m_Controller = nullptr;
  FieldObjectManager* m_Manager = nullptr;
  std::shared_ptr<BattlePlayerModel> m_Model;
  BattleData* m_BattleData = nullptr;
  NodeRef<FieldBuffOwner> m_BuffOwner;
  eng::Ref<FieldAvatarFacade> m_Permanent;
  std::unique_ptr<ManagedPrefab<>> m_AvatarPrefab;
  std::unique_ptr<ManagedPrefab<BattleFieldStatusView>> m_StatusView;
  std::shared_ptr<FieldObjectColorChanger> m_ColorSequence;
  NodeRef<TargetCursor> m_TargetCursor;
  ManagedVoice m_Voice;
  int32_t m_ManaSETurnCount = 0;
  int32_t m_PlayerId = 0;
  bool m_IsOpponent = false;
  bool m_HasSetup = false;
  bool m_TemplateMissing = false;
  int m_NothingMadeFrames = 0;
  rx::CompositeDisposable m_StatusBindings;
};

}  // namespace Vantor
