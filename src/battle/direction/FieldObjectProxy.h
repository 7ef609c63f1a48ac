#pragma once
// What a direction script holds of one thing of the battle command being played: a unit, an avatar, an
// attack, a damage, a summon, a spell's tile or a skill effect. Proxies read the object and queue the
// direction records that show it; a proxy over a battle result plays it at most once.
//
// Units are held weakly: a unit gone mid-run reads as no target, and a proxy without target answers
// positions zero, player id -1, flags false and numbers 0 (rarity 1).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/direction/DirectionCommands.h"
#include "battle/rules/ActionRecords.h"
#include "battle/rules/ActorVoiceType.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/InterfaceRef.h"
#include "battle/rules/SkillEffectCommands.h"
#include "core/korvet/ActorAnimeType.h"
#include "core/korvet/MaskFlag.h"
#include "platform/engine/core/Math.h"
#include "platform/services/lua/Lua.h"

namespace MasterData {
struct MCard;
}

namespace Vantor {

class Interpreter;

class FieldObjectProxy : public plat::lua::ScriptObject {
 public:
  enum class Flag : int32_t { None = 0, Done = 1 };
  using FieldObjectProxyFlag = Korvet::MaskFlag<Flag>;

  FieldObjectProxy(Interpreter* interpreter, IFieldObject* target);
  virtual ~FieldObjectProxy() = default;
  FieldObjectProxy(const FieldObjectProxy&) = delete;
  FieldObjectProxy& operator=(const FieldObjectProxy&) = delete;

  // The held object, else what FindTarget answers (kept once found).
  IFieldObject* target();
  void SetTarget(IFieldObject* value) { m_Target = InterfaceRef<IFieldObject>(value); }
  void SetMoveType(int32_t value) { moveType = value; }

  virtual IFieldObject* FindTarget() { return nullptr; }
  virtual eng::Vector3 GetPosition();
  virtual eng::Vector3 GetGroundPosition();
  virtual eng::Vector3 GetTilePosition();
  virtual eng::Vector3 GetDefaultPosition();
  virtual int32_t GetPlayerId();
  virtual bool IsOpponent();
  virtual int32_t GetPower();
  virtual int32_t GetToughness();
  virtual int32_t GetRare();
  virtual bool IsCommonOrUncommon();
  virtual bool IsLegend();
  virtual bool IsAvatar();
  virtual bool IsRelic();
  virtual bool IsDead();
  virtual int32_t GetOrg();
  virtual int32_t GetDamageValue();
  virtual void DoSetup();
  virtual void DoAttack();
  virtual void DoPlayerAttack();
  virtual void DoDamage();
  virtual void DoDamage(float speed, bool randomEffect);
  virtual void DoMove();
  virtual void DoHeal();
  virtual void DoEffect();
  virtual void DoSummon();
  virtual void DoSummonWithAnimation(const std::string& param);

  bool HasOrg();
  int32_t GetBasicId();
  int32_t GetUID();
  int32_t GetDirX();
  bool HasActor();
  int32_t GetAttackEffectId();
  bool IsDone() const { return flags.HasFlag(Flag::Done); }
  bool IsFirstSkillUse();
  bool IsDuplicationSkillId();

  void SetDirX(int32_t dir);
  void SetTargetDir(FieldObjectProxy& other);
  void MoveTargetPos(eng::Vector3 pos, float duration);
  void ToAlpha(float alpha, float duration) {}
  void Ambush();
  void Assasin();
  void Attack();
  void ChangeAnimation(const std::string& param);
  void PlayVoice(const std::string& param);
  // A name drawn at random; nothing without one.
  void PlayRandomVoice(const std::vector<std::string>& names);
  void DoFakeDamage();
  void DisplayOff();

  static ActorAnimeType ToActorAnimeType(const std::string& param);
  // The exact names of the voice table; any other is Summon.
  static ActorVoiceType ToActorVoiceType(const std::string& param);

  Interpreter* interpreter = nullptr;
  int32_t moveType = 1;
  FieldObjectProxyFlag flags;

 protected:
  // Queues the record with the run's current delay unless already played; marks the proxy played even when
  // the run drops the record.
  bool PlayOnce(std::unique_ptr<IDirectionCommand> command, const char* repeatAssertion);
  void Queue(std::unique_ptr<IDirectionCommand> command);
  std::shared_ptr<MasterData::MCard> TargetCard();
  // The world position of a board tile; zero when the field or the tile is missing.
  eng::Vector3 TileWorldPosition(int32_t x, int32_t y) const;
  int32_t LocalPlayerId() const;

 private:
  InterfaceRef<IFieldObject> m_Target;
};

// Rarity readings of a master card: 1, false and 0 without a card.
struct ProxyCardReading {
  static int32_t Rare(const MasterData::MCard* card);
  static bool IsCommonOrUncommon(const MasterData::MCard* card);
  static std::shared_ptr<MasterData::MCard> Find(int32_t cardId);
};

class FieldAttackProxy : public FieldObjectProxy {
 public:
  FieldAttackProxy(Interpreter* interpreter, IFieldObject* attacker, IFieldObject* defender, DamageResult result,
                   bool isDestroy);
  int32_t GetDamageValue() override { return damageResult.damage; }
  void DoSetup() override;
  void DoAttack() override;

  InterfaceRef<IFieldObject> toObject;
  bool isDestroy = false;
  DamageResult damageResult;
};

class FieldDamageProxy : public FieldObjectProxy {
 public:
  FieldDamageProxy(Interpreter* interpreter, IFieldObject* target, std::shared_ptr<DamageSkillCommand> command);
  int32_t GetDamageValue() override { return damageSkillCommand ? damageSkillCommand->damage : 0; }
  void DoDamage() override { DoDamage(1.0f, false); }
  void DoDamage(float speed, bool randomEffect) override;

  std::shared_ptr<DamageSkillCommand> damageSkillCommand;
};

class FieldHealProxy : public FieldObjectProxy {
 public:
  FieldHealProxy(Interpreter* interpreter, IFieldObject* target, std::shared_ptr<HealSkillCommand> command);
  void DoHeal() override;

  std::shared_ptr<HealSkillCommand> healSkillCommand;
};

class FieldInvokerProxy : public FieldObjectProxy {
 public:
  FieldInvokerProxy(Interpreter* interpreter, IFieldObject* target, std::shared_ptr<MasterData::MCard> card);
  bool IsCommonOrUncommon() override;

  std::shared_ptr<MasterData::MCard> card;
};

class FieldMoveProxy : public FieldObjectProxy {
 public:
  FieldMoveProxy(Interpreter* interpreter, IFieldObject* target, int32_t x, int32_t y);
  void DoMove() override;
  int32_t x() const { return m_X; }
  int32_t y() const { return m_Y; }

 private:
  int32_t m_X = 0;
  int32_t m_Y = 0;
};

class FieldOtherEffectProxy : public FieldObjectProxy {
 public:
  FieldOtherEffectProxy(Interpreter* interpreter, std::shared_ptr<ISkillEffectCommand> command);
  // The drawing player of a draw record; -1 for any other record.
  int32_t GetPlayerId() override;
  void DoEffect() override;

  std::shared_ptr<ISkillEffectCommand> skillEffectCommand;
};

class FieldPlayerAttackProxy : public FieldObjectProxy {
 public:
  FieldPlayerAttackProxy(Interpreter* interpreter, IFieldObject* attacker, IFieldObject* avatar, int32_t damage);
  int32_t GetDamageValue() override { return damage; }
  void DoSetup() override;
  void DoPlayerAttack() override;

  InterfaceRef<IFieldObject> toObject;
  int32_t damage = 0;
};

class FieldSkillEffectProxy : public FieldObjectProxy {
 public:
  FieldSkillEffectProxy(Interpreter* interpreter, IFieldObject* target, std::shared_ptr<ISkillEffectCommand> command);
  void DoEffect() override;

  std::shared_ptr<ISkillEffectCommand> skillEffectCommand;
};

class FieldSkillSummonProxy : public FieldSkillEffectProxy {
 public:
  FieldSkillSummonProxy(Interpreter* interpreter, IFieldObject* target, FieldObject fieldObject,
                        std::shared_ptr<ISkillEffectCommand> command);
  eng::Vector3 GetPosition() override { return GetGroundPosition(); }
  eng::Vector3 GetGroundPosition() override;
  bool IsOpponent() override { return fieldObject.PlayerID != LocalPlayerId(); }
  int32_t GetPower() override { return fieldObject.Power; }
  int32_t GetToughness() override { return fieldObject.Life; }
  bool IsCommonOrUncommon() override;
  bool IsAvatar() override { return false; }

  FieldObject fieldObject;
};

class FieldSpellProxy : public FieldObjectProxy {
 public:
  FieldSpellProxy(Interpreter* interpreter, int32_t playerId, int32_t cardId, int32_t posX, int32_t posY);
  eng::Vector3 GetPosition() override { return GetGroundPosition(); }
  eng::Vector3 GetGroundPosition() override { return TileWorldPosition(posX, posY); }
  bool IsOpponent() override { return playerId != LocalPlayerId(); }
  bool IsCommonOrUncommon() override;
  bool IsAvatar() override { return false; }

  int32_t playerId = 0;
  int32_t cardId = 0;
  int32_t posX = 0;
  int32_t posY = 0;
};

class FieldSummonProxy : public FieldObjectProxy {
 public:
  FieldSummonProxy(Interpreter* interpreter, const SummonCommand& command);
  // The new unit, once its summon record has run.
  IFieldObject* FindTarget() override;
  eng::Vector3 GetPosition() override { return GetGroundPosition(); }
  eng::Vector3 GetGroundPosition() override;
  bool IsOpponent() override { return fieldObject.PlayerID != LocalPlayerId(); }
  int32_t GetPower() override { return fieldObject.Power; }
  int32_t GetToughness() override { return fieldObject.Life; }
  int32_t GetRare() override;
  bool IsCommonOrUncommon() override;
  bool IsLegend() override;
  bool IsAvatar() override { return false; }
  bool IsRelic() override;
  int32_t GetOrg() override;
  void DoSummon() override;
  void DoSummonWithAnimation(const std::string& param) override;

  int32_t playerId = 0;
  int32_t cardUId = 0;
  FieldObject fieldObject;
  SummonFrom summonFrom = SummonFrom::Hand;

 private:
  std::shared_ptr<MasterData::MCard> Card() const { return ProxyCardReading::Find(fieldObject.CardId); }
  void Summon(ActorAnimeType animeType);
};

}  // namespace Vantor
