#pragma once
// A unit standing on the hex field (a minion, or through FieldReric a relic): the server's record of it,
// the numbers it shows, its presentation state machine, its buffs and its removal from the game.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "battle/rules/AttackTarget.h"
#include "battle/rules/CreateFieldRequest.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/FieldPermanentFacade.h"
#include "battle/rules/FieldPermanentStatus.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/ISkillInvoker.h"
#include "core/korvet/ActorAnimation.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/NUIBehaviour.h"
#include "data/master/ForwardedCard.h"
#include "data/master/ICard.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/physics/Physics.h"

namespace eng {
class Camera;
}

namespace Vantor {

class AttackCursor;
class BattleController;
class BattleFieldStatus;
class BattleTile;
class FieldBuffOwner;
class FieldObjectColorChanger;
class FieldObjectManager;
class FieldPermanentVoice;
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

class FieldPermanent : public NUIBehaviour,
                       public IFieldObject,
                       public ISkillInvoker,
                       public IFieldObjectEventHandler,
                       public ICompleteAnimationHandler {
 public:
  enum class ActionFlag : uint32_t { None = 0, OnCompleteAnimeFromSkel = 1, OnCompleteAnime = 2 };

  // The unit as the card it was played from: the card data's answers, the unit's own numbers for power
  // and toughness. A separate face since both interfaces have a GetName of their own.
  class CardFace : public ForwardedCard {
   public:
    explicit CardFace(const FieldPermanent& unit) : m_Unit(unit) {}

    // The unit's current numbers (0 without a status).
    int32_t GetPower() const override;
    int32_t GetToughness() const override;
    // The unit's maximum HP (buffs included), not the printed toughness: the damage mark compares with it.
    int32_t GetToughnessMax() const override;

   protected:
    const ICard* data() const override;

   private:
    const FieldPermanent& m_Unit;
  };

  static constexpr int32_t kFirstBuffUID = 100000;
  static constexpr float kAppearSeconds = 1.0f;
  static constexpr float kLoopingSeconds = 1.0f;
  static constexpr float kLongestSeconds = 4.0f;
  static constexpr float kGrowSeconds = 0.3f;
  static constexpr float kDisplayFadeSeconds = 0.15f;
  static constexpr int32_t kNoSortId = ForwardedCard::kNoSortId;
  // The figure's starting scale (an ambush unit starts at full size).
  static const eng::Vector3 initScale;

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
  void OnComplete() override { OnCompleteAnimation(); }
  // Whether the current figure animation loops (timed states end after 1 s then).
  void SetAnimationLoops(bool loops) { m_AnimationLoops = loops; }
  void CompleteState();
  // At its side's turn start: back to Idle unless dead.
  void StandbyAttack() { OnDirectionComplete(); }
  void TurnEnd();
  void AddBuff(FieldBuffType type);
  void OnTapped();
  const ICard& AsCard() const { return m_CardFace; }

  // The view: created on first use; none before it has loaded (or when it could not be).
  ManagedPrefab<FieldPermanentFacade>& permanent();
  FieldPermanentFacade* view() const;
  FieldPermanentVoice* voice() const;
  AttackCursor* attackCursor() const;
  BattleTile* targetBattleTile() const { return m_TargetBattleTile.get(); }
  const TargetSelectInfo& attackInfo() const { return m_AttackInfo; }
  FieldObjectColorChanger* colorSequence() const { return m_ColorSequence.get(); }
  tw::Tween& moveTween() { return m_MoveTween; }
  tw::Tween& scaleTween() { return m_ScaleTween; }
  tw::Tween& colorTween() { return m_ColorTween; }

  // Each kills the running tween of its kind and returns the new one, not started; an inactive tween
  // without a view.
  tw::Tween ToPosition(eng::Vector3 target, float duration);
  tw::Tween ToMove(eng::Vector3 delta, float duration);
  tw::Tween ToScale(eng::Vector3 target, float duration);
  // The figure's colour at (0.9v + 0.1) grey with alpha v; ToBlack keeps alpha 1.
  tw::Tween ToBlack(float begin, float end, float duration);

  // IFieldObject
  PermanentFlagEntity& permanentFlags() override { return m_Flags; }
  eng::Vector3 GetDefaultPosition() const override { return m_Param ? m_Param->initPosition : eng::Vector3{}; }
  bool HasActor() const override { return view() != nullptr; }
  Actor* GetActor() override;
  eng::Vector3 GetActorPosition() const override;
  eng::Vector3 GetCollisitionCenter() const override;
  eng::Transform* GetCanvas() const override;
  eng::Vector3 GetActorTargetPosition(int32_t playerId) const override;
  eng::Vector3 GetDamagePosition() const override { return GetActorPosition(); }
  FieldType GetFieldType() const override { return m_Param ? m_Param->fieldType : FieldType::Player; }
  std::shared_ptr<const FieldObject> GetFieldObject() const override;
  int32_t GetUID() const override;
  int32_t GetPlayerID() const override;
  std::string GetName() const override;
  std::shared_ptr<BattleCardData> GetBattleCardData() const override;
  std::shared_ptr<MasterData::MCard> GetCard() const override;
  int32_t GetCardOrg() const override;
  int32_t GetCardID() const override;
  int32_t GetNormalAttackRange() const override;
  void UpdateFieldObject(std::shared_ptr<const FieldObject> record, bool withEffect) override;
  // The unit has finished its appearance.
  bool IsSetupDone() const { return m_Flags.HasFlag(PermanentFlag::SetupDone); }
  void UpdateSkillCost(int32_t skillId, int32_t cost) override;
  int32_t GetPower() const override;
  int32_t GetToughness() const override;
  void SetTimeScale(float scale) override;
  float GetTimeScale() const override;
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
  // The attack drag: opened when the unit may act, followed every frame, asked for at its end.
  void OnTransformStart(kit::gesture::Gesture* gesture) override;
  void OnTransform(kit::gesture::Gesture* /*gesture*/) override {}
  void OnTransformComplete(kit::gesture::Gesture* gesture) override;
  bool IsPosition(int32_t x, int32_t y) const override;
  int32_t GetTileX() const override { return m_Param ? m_Param->x : 0; }
  int32_t GetTileY() const override { return m_Param ? m_Param->y : 0; }
  void SetDir(ActorDirection dir) override;
  void ResetDir() override;
  void MoveTargetPos(eng::Vector3 position, float duration) override;
  tw::Tween ToAlpha(float begin, float end, float duration) override;
  void ResetPos() override;
  void SetDisplayType(DisplayType displayType, BattleTileAnimationType animationType, bool isOpponent) override;
  const IFieldBuffOwner* GetBuffOwner() const override;
  void RemoveBuff(int32_t sid) override;

  // Tile change from the registry's move: new position and coordinates, then Move, Fly or Warp; the figure
  // stays where it was drawn and the state takes it there.
  void ChangeTile(BattleTile& tile, MoveType moveType);
  // The same onto a relic slot; the board coordinates stay.
  void ChangeRericTile(RericTile& slot, MoveType moveType);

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
  void OnBeginAttackTarget(const AttackTarget& target) override { HighlightAttackTarget(target); }
  void OnAttackTarget(const AttackTarget& target) override { HighlightAttackTarget(target); }
  void OnEndAttackTarget(const AttackTarget& target) override;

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
  // Everything the unit loads has loaded or has ended without an asset.
  virtual bool IsLoadSettled();
  // The handle's load has ended and gave nothing usable (none started, failed, or a broken template).
  static bool EndedWithoutAsset(ManagedResource& handle);
  // The shadows on or off (nothing without a view).
  void SetShadows(bool on);
  void HidePanel();
  // Jumps the view to `position` and takes the state of the move.
  void MoveTo(eng::Vector3 position, MoveType moveType);

 private:
  void RunState(FieldPermanentState state);
  void OnViewLoaded();
  // The status panel and the target cursor under `canvas`; the ambush unit made invisible.
  void SetupParts(eng::Transform* canvas);
  void SearchAttackTarget();
  // The registered unit whose view holds `part`.
  IFieldObject* UnitOfView(const eng::Transform& part) const;
  bool ActorDirValue(float& value) const;
  tw::Tween Fade(float begin, float end, float duration, bool withAlpha);
  float CurrentAlpha() const;
  void SetFigureColor(eng::Color colour);
  void PlayAnimation(ActorAnimeType type);
  void CreateStateEffect(const std::string& path, eng::Vector3 position, float dirX);
  void HighlightAttackTarget(const AttackTarget& target);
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
  NodeRef<FieldPermanentVoice> m_Voice;
  NodeRef<AttackCursor> m_AttackCursor;
  std::unique_ptr<ManagedPrefab<FieldPermanentFacade>> m_Permanent;
  std::shared_ptr<FieldObjectColorChanger> m_ColorSequence;
  eng::Ref<BattleTile> m_TargetBattleTile;
  TargetSelectInfo m_AttackInfo;
  std::vector<eng::physics::RaycastHit> m_Hits;
  tw::Tween m_MoveTween;
  tw::Tween m_ScaleTween;
  tw::Tween m_ColorTween;
  CardFace m_CardFace{*this};
  ActorAnimeType actorAnimeType = ActorAnimeType::Idling;
  ActorAnimeType m_SummonAnime = ActorAnimeType::Idling;
  eng::Camera* m_Camera = nullptr;
  bool m_IsApproximate = false;
  // The view's load has ended (with or without a view).
  bool m_ViewSettled = false;
  // The alpha the figure had when the current state was entered.
  float m_EnterAlpha = 1.0f;
  int32_t buffUID = kFirstBuffUID;
  Korvet::MaskFlag<ActionFlag> m_ActionFlags;
  float m_TimeScale = 1;
  bool m_AnimationLoops = false;
  bool m_KilledInGame = false;
  DisplayType m_DisplayType = DisplayType::Default;
};

}  // namespace Vantor
