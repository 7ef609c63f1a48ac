/*
 * Gives many unlike requests one common base, so they can sit in one queue and be told apart by a
 * tag. Code that holds only an IDirectionCommand reads type() to learn which class it has, then
 * casts to that class to reach its public fields. Record ties each class to its tag at compile
 * time, and the concrete classes add nothing but data with defaults. Whoever creates a record must
 * therefore fill in its fields before handing it on, since no constructor demands them.
 */
#pragma once
// The direction command records: what a direction script asks the field to show, each with its delay in
// seconds. The records hold no logic; the interpreter's executor carries them out when the delay has run
// out. Units are held weakly, so a unit gone mid-run reads as none.

#include <cstdint>
#include <optional>
#include <string>

#include "battle/rules/ActorVoiceType.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/InterfaceRef.h"
#include "core/app/RenderingManager.h"
#include "core/korvet/ActorAnimeType.h"
#include "core/korvet/Format.h"
#include "platform/engine/core/Math.h"

namespace Vantor {

// Forward declarations are enough because the records only store pointers to these types; code
// that follows such a pointer needs the full definition.
class FieldSummonProxy;
class FieldAttackProxy;
class FieldPlayerAttackProxy;
class FieldDamageProxy;
class FieldHealProxy;
class FieldSkillEffectProxy;
class FieldOtherEffectProxy;

enum class CommandType : int32_t {
  CutIn = 0,
  Special = 1,
  DeckOut = 2,
  Ambient = 3,
  Light = 4,
  GrayScale = 5,
  Shake = 6,
  PlaySE = 7,
  CreateEffect = 8,
  CreateShotEffect = 9,
  CreateUIEffect = 10,
  CreateMoveEffect = 11,
  Summon = 12,
  Attack = 13,
  PlayerAttack = 14,
  Damage = 15,
  Heal = 16,
  SkillEffect = 17,
  Other = 18,
  MinionAttack = 19,
  MinionAnimation = 20,
  MinionVoice = 21,
  FakeDamage = 22,
  DisplayOff = 23,
  Move = 24,
};
// This list is kept by hand apart from the enum, so a new enumerator needs its own entry here as
// well.
KORVET_ENUM_NAMES(CommandType, {CommandType::CutIn, "CutIn"}, {CommandType::Special, "Special"},
                  {CommandType::DeckOut, "DeckOut"}, {CommandType::Ambient, "Ambient"}, {CommandType::Light, "Light"},
                  {CommandType::GrayScale, "GrayScale"}, {CommandType::Shake, "Shake"},
                  {CommandType::PlaySE, "PlaySE"}, {CommandType::CreateEffect, "CreateEffect"},
                  {CommandType::CreateShotEffect, "CreateShotEffect"},
                  {CommandType::CreateUIEffect, "CreateUIEffect"},
                  {CommandType::CreateMoveEffect, "CreateMoveEffect"}, {CommandType::Summon, "Summon"},
                  {CommandType::Attack, "Attack"}, {CommandType::PlayerAttack, "PlayerAttack"},
                  {CommandType::Damage, "Damage"}, {CommandType::Heal, "Heal"},
                  {CommandType::SkillEffect, "SkillEffect"}, {CommandType::Other, "Other"},
                  {CommandType::MinionAttack, "MinionAttack"}, {CommandType::MinionAnimation, "MinionAnimation"},
                  {CommandType::MinionVoice, "MinionVoice"}, {CommandType::FakeDamage, "FakeDamage"},
                  {CommandType::DisplayOff, "DisplayOff"}, {CommandType::Move, "Move"})

class IDirectionCommand {
 public:
  // Virtual because derived records own strings and weak references, which must be released even
  // when a record is deleted through this base.
  virtual ~IDirectionCommand() = default;
  virtual CommandType type() const = 0;
  float delay = 0.0f;
};

namespace DirectionCommand {

// The tag is given once, as T, and feeds both kType, readable without an object, and type(),
// readable through the base. For Record<CommandType::Shake> both yield Shake, value 6. Two classes
// sharing one T could not be told apart by type(), which would make a cast based on it unsound.
template <CommandType T>
class Record : public IDirectionCommand {
 public:
  static constexpr CommandType kType = T;
  CommandType type() const override { return T; }
};

class CutIn : public Record<CommandType::CutIn> {
 public:
  std::string path;
  int32_t cardId = 0;
  std::string skillName;
  bool isSpell = false;
  bool isDisableTurnEndButton = false;
};

class Special : public Record<CommandType::Special> {
 public:
  std::string path;
};

class DeckOut : public Record<CommandType::DeckOut> {
 public:
  int32_t playerId = 0;
  bool isOpponent = false;
};

// The tag is Ambient although the class is AmbientLight; the separate Light record has its own
// tag.
class AmbientLight : public Record<CommandType::Ambient> {
 public:
  float rate = 0.0f;
  RenderingManager::ColorTargetType targetType = RenderingManager::ColorTargetType::Midnight;
};

class Light : public Record<CommandType::Light> {
 public:
  float rate = 0.0f;
};

class GrayScale : public Record<CommandType::GrayScale> {
 public:
  float rate = 0.0f;
};

class Shake : public Record<CommandType::Shake> {
 public:
  float strengh = 0.0f;
  int32_t vibrato = 0;
  float duration = 0.0f;
  // The one flag in these records that starts true, so a shake without fading has to clear it
  // explicitly.
  bool fade = true;
};

class PlaySE : public Record<CommandType::PlaySE> {
 public:
  std::string name;
};

class CreateEffect : public Record<CommandType::CreateEffect> {
 public:
  std::string path;
  eng::Vector3 position;
  float dir = 0.0f;
  // Only a present angle turns the effect: 0 and none differ.
  std::optional<float> rad;
};

class CreateShotEffect : public Record<CommandType::CreateShotEffect> {
 public:
  std::string path;
  eng::Vector3 from;
  eng::Vector3 to;
  // Separate from the inherited delay, which runs out before the record is carried out at all.
  float waitTime = 0.0f;
  float flyTime = 0.0f;
  float jumpPower = 0.0f;
  bool straight = false;
};

class CreateUIEffect : public Record<CommandType::CreateUIEffect> {
 public:
  enum class To : int32_t { Center = 0, Hand = 1, TurnEnd = 2, Mana = 3, Cemetery = 4 };
  std::string path;
  bool isOpponent = false;
  To to = To::Center;
  eng::Vector3 offset;
};

class CreateMoveEffect : public Record<CommandType::CreateMoveEffect> {
 public:
  std::string path;
  eng::Vector3 position;
  eng::Vector3 target;
  float duration = 0.0f;
  // Empty until set, so a missing angle stays distinct from an angle of 0.
  std::optional<float> rad;
};

// The proxies a record names belong to the run's player data, which outlives the run's records.
class Summon : public Record<CommandType::Summon> {
 public:
  // Not owned: destroying the record leaves the proxy alone. It is null until the creator sets it,
  // as are the proxy pointers in the records below.
  FieldSummonProxy* summon = nullptr;
  ActorAnimeType animeType = ActorAnimeType::Idling;
};

class Attack : public Record<CommandType::Attack> {
 public:
  FieldAttackProxy* attack = nullptr;
};

class PlayerAttack : public Record<CommandType::PlayerAttack> {
 public:
  FieldPlayerAttackProxy* attack = nullptr;
};

class Damage : public Record<CommandType::Damage> {
 public:
  FieldDamageProxy* damage = nullptr;
  // Starts at 1 rather than at 0 like the other plain floats here.
  float speed = 1.0f;
  bool randomEffect = false;
};

class Heal : public Record<CommandType::Heal> {
 public:
  FieldHealProxy* heal = nullptr;
};

class SkillEffect : public Record<CommandType::SkillEffect> {
 public:
  FieldSkillEffectProxy* effect = nullptr;
};

class Other : public Record<CommandType::Other> {
 public:
  FieldOtherEffectProxy* effect = nullptr;
};

// Holds the unit itself, whereas Attack points to a proxy.
class MinionAttack : public Record<CommandType::MinionAttack> {
 public:
  InterfaceRef<IFieldObject> minion;
};

class MinionAnimation : public Record<CommandType::MinionAnimation> {
 public:
  InterfaceRef<IFieldObject> minion;
  ActorAnimeType animeType = ActorAnimeType::Idling;
};

class MinionVoice : public Record<CommandType::MinionVoice> {
 public:
  InterfaceRef<IFieldObject> minion;
  ActorVoiceType voiceType = ActorVoiceType::Summon;
};

// Carries no amount and no proxy, only the unit.
class FakeDamage : public Record<CommandType::FakeDamage> {
 public:
  InterfaceRef<IFieldObject> minion;
};

class DisplayOff : public Record<CommandType::DisplayOff> {
 public:
  InterfaceRef<IFieldObject> target;
};

class Move : public Record<CommandType::Move> {
 public:
  InterfaceRef<IFieldObject> target;
  MoveType moveType = MoveType::Move;
  // Whole numbers, unlike the Vector3 positions of the effect records. An unset pair reads as 0, 0
  // and cannot be told from a deliberate one.
  int32_t x = 0;
  int32_t y = 0;
};

}  // namespace DirectionCommand
}  // namespace Vantor
