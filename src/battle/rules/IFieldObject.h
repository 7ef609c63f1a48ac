#pragma once
// The interface of every unit object on the board (a minion, a relic or a player's avatar) and the
// enumerations its operations take.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/rules/ActorVoiceType.h"
#include "battle/rules/FieldType.h"
#include "battle/rules/PermanentFlagEntity.h"
#include "core/korvet/Actor.h"
#include "core/korvet/ActorAnimeType.h"
#include "core/korvet/Format.h"
#include "platform/engine/core/Math.h"
#include "platform/tween/Tween.h"

namespace eng {
class Transform;
}
namespace kit::gesture {
class Gesture;
}
namespace MasterData {
struct MCard;
}

namespace Vantor {

class BattleCardData;
class IFieldBuffOwner;
struct FieldObject;

// The presentation states of a unit (and, in part, of an avatar).
enum class FieldPermanentState : int32_t {
  Init = 0,
  Appear = 1,
  Idle = 2,
  Attack = 3,
  Positive = 4,
  Negative = 5,
  Damaged = 6,
  Destroy = 7,
  Dead = 8,
  Bounce = 9,
  Exclude = 10,
  Move = 11,
  Fly = 12,
  Warp = 13,
  Exposure = 14,
  AmbushAppear = 15,
  AmbushHide = 16,
  Hide = 17,
  Animation = 18,
  Ambush = 19,
  Assassin = 20,
};
KORVET_ENUM_NAMES(FieldPermanentState, {FieldPermanentState::Init, "Init"}, {FieldPermanentState::Appear, "Appear"},
                  {FieldPermanentState::Idle, "Idle"}, {FieldPermanentState::Attack, "Attack"},
                  {FieldPermanentState::Positive, "Positive"}, {FieldPermanentState::Negative, "Negative"},
                  {FieldPermanentState::Damaged, "Damaged"}, {FieldPermanentState::Destroy, "Destroy"},
                  {FieldPermanentState::Dead, "Dead"}, {FieldPermanentState::Bounce, "Bounce"},
                  {FieldPermanentState::Exclude, "Exclude"}, {FieldPermanentState::Move, "Move"},
                  {FieldPermanentState::Fly, "Fly"}, {FieldPermanentState::Warp, "Warp"},
                  {FieldPermanentState::Exposure, "Exposure"}, {FieldPermanentState::AmbushAppear, "AmbushAppear"},
                  {FieldPermanentState::AmbushHide, "AmbushHide"}, {FieldPermanentState::Hide, "Hide"},
                  {FieldPermanentState::Animation, "Animation"}, {FieldPermanentState::Ambush, "Ambush"},
                  {FieldPermanentState::Assassin, "Assassin"})

// The colour fade of a unit while a target is being chosen.
enum class DisplayType : int32_t { Default = 0, Focus = 1, OutFocus = 2 };
KORVET_ENUM_NAMES(DisplayType, {DisplayType::Default, "Default"}, {DisplayType::Focus, "Focus"},
                  {DisplayType::OutFocus, "OutFocus"})

// The highlight of a board tile.
enum class BattleTileAnimationType : int32_t { None = 0, AttackTarget = 1, SkillTarget = 2, SelectTarget = 3 };
KORVET_ENUM_NAMES(BattleTileAnimationType, {BattleTileAnimationType::None, "None"},
                  {BattleTileAnimationType::AttackTarget, "AttackTarget"},
                  {BattleTileAnimationType::SkillTarget, "SkillTarget"},
                  {BattleTileAnimationType::SelectTarget, "SelectTarget"})

// The state of a unit's target cursor.
enum class SelectTargetState : int32_t { Nop = 0, CanNotSelect = 1, CanSelect = 2, ReLocation = 3 };
KORVET_ENUM_NAMES(SelectTargetState, {SelectTargetState::Nop, "Nop"}, {SelectTargetState::CanNotSelect, "CanNotSelect"},
                  {SelectTargetState::CanSelect, "CanSelect"}, {SelectTargetState::ReLocation, "ReLocation"})

class IFieldObject {
 public:
  virtual ~IFieldObject() = default;

  virtual PermanentFlagEntity& permanentFlags() = 0;
  virtual eng::Vector3 GetDefaultPosition() const = 0;
  virtual bool HasActor() const = 0;
  // None until the figure has loaded.
  virtual Actor* GetActor() = 0;
  virtual eng::Vector3 GetActorPosition() const = 0;
  virtual eng::Vector3 GetCollisitionCenter() const = 0;
  virtual eng::Transform* GetCanvas() const = 0;
  virtual eng::Vector3 GetActorTargetPosition(int32_t playerId) const = 0;
  virtual eng::Vector3 GetDamagePosition() const = 0;
  virtual FieldType GetFieldType() const = 0;
  // The server's record of the unit; none for an avatar.
  virtual std::shared_ptr<const FieldObject> GetFieldObject() const = 0;
  virtual int32_t GetUID() const = 0;
  virtual int32_t GetPlayerID() const = 0;
  // The display name (an avatar's is its player's name: never write it to a log, see FieldObjectLogName).
  virtual std::string GetName() const = 0;
  virtual std::shared_ptr<BattleCardData> GetBattleCardData() const = 0;
  virtual std::shared_ptr<MasterData::MCard> GetCard() const = 0;
  // The card's faction (0 without a card) without taking a share of the card: the target rules ask it for
  // every unit every frame while a choice is open.
  virtual int32_t GetCardOrg() const;
  virtual int32_t GetCardID() const = 0;
  virtual int32_t GetNormalAttackRange() const = 0;
  virtual void UpdateFieldObject(std::shared_ptr<const FieldObject> record, bool withEffect) = 0;
  virtual void UpdateSkillCost(int32_t skillId, int32_t cost) = 0;
  virtual int32_t GetPower() const = 0;
  virtual int32_t GetToughness() const = 0;
  virtual void SetTimeScale(float scale) = 0;
  virtual float GetTimeScale() const = 0;
  virtual void ChangeState(FieldPermanentState state) = 0;
  virtual bool IsState(FieldPermanentState state) const = 0;
  virtual void ChangeAnimation(ActorAnimeType type) = 0;
  virtual void ChangeCursorState(SelectTargetState state) = 0;
  virtual void SetInAction(bool on) = 0;
  virtual void OnDirectionComplete() = 0;
  virtual bool IsSummon() const = 0;
  virtual bool CanAttack() const = 0;
  virtual bool IsAttackEnd() const = 0;
  virtual bool IsDead() const = 0;
  virtual void Damage(int32_t amount) = 0;
  virtual void Heal(int32_t amount) = 0;
  virtual void AddParameter(int32_t hp, int32_t power) = 0;
  virtual void SubtractParameter(int32_t hp, int32_t power) = 0;
  virtual void ChangeNormalAttackRange(int32_t delta) = 0;
  virtual void HideBuff() = 0;
  virtual void HideObject() = 0;
  virtual bool IsOpponent() const = 0;
  virtual bool IsPlayable(bool checkActiveSkill) = 0;
  bool IsPlayable() { return IsPlayable(false); }
  virtual bool IsFieldType(FieldType type) const = 0;
  virtual void PlayVoice(ActorVoiceType type) = 0;
  virtual void OnTransformStart(kit::gesture::Gesture* gesture) = 0;
  virtual void OnTransform(kit::gesture::Gesture* gesture) = 0;
  virtual void OnTransformComplete(kit::gesture::Gesture* gesture) = 0;
  virtual bool IsPosition(int32_t x, int32_t y) const = 0;
  virtual int32_t GetTileX() const = 0;
  virtual int32_t GetTileY() const = 0;
  virtual void SetDir(ActorDirection dir) = 0;
  virtual void ResetDir() = 0;
  virtual void MoveTargetPos(eng::Vector3 position, float duration) = 0;
  // An inactive tween when the unit has no fade.
  virtual tw::Tween ToAlpha(float begin, float end, float duration) = 0;
  virtual void ResetPos() = 0;
  virtual void SetDisplayType(DisplayType displayType, BattleTileAnimationType animationType, bool isOpponent) = 0;

  // The unit's buffs, which the target rules read for every unit every frame of a choice: none for a unit
  // without buffs.
  virtual const IFieldBuffOwner* GetBuffOwner() const { return nullptr; }
  // Takes off the buff that skill `sid` gave; nothing for a unit without buffs.
  virtual void RemoveBuff(int32_t /*sid*/) {}
  // The cards in the hand of the unit's player: an avatar's; 0 for every other unit.
  virtual int32_t GetHandNum() const { return 0; }
};

// How every log line of the field names a unit: a minion or relic "Player's <card name>[x=1,y=4]" (or
// "Opponent's ..."), an avatar "Player[id=10]" or "Opponent[id=20]", so that no player's name reaches a
// log; empty for none.
std::string FieldObjectLogName(const IFieldObject* unit);

}  // namespace Vantor
