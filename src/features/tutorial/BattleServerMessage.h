#pragma once
// The action results a locally run battle writes, in the JSON form battle messages carry them (one key per
// field, named as the field), and the factory of the five kinds the tutorial's model produces.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/tutorial/TutorialDataReader.h"

#include "battle/rules/ActionCommand.h"
#include "battle/rules/FieldObject.h"
#include "core/korvet/FieldTable.h"

namespace Vantor {

struct MsgBase {
  virtual ~MsgBase() = default;
  virtual nlohmann::json ToJsonTree() const = 0;
  std::string ToJson() const { return TutorialDataReader::JsonText(ToJsonTree()); }
};

struct MsgAction : MsgBase {
  int32_t i = 0;  // an ActionID
  int32_t o = 0;  // an ActionObjectType
  int32_t s = 0;  // a SrcType
  int32_t t = 0;  // a TargetType
  int32_t a = 0;  // an AtType
  nlohmann::json r;

  nlohmann::json ToJsonTree() const override {
    return nlohmann::json{{"i", i}, {"o", o}, {"s", s}, {"t", t}, {"a", a}, {"r", r}};
  }
};

struct MsgAddMana : MsgBase {
  int32_t p = 0;
  int32_t v = 0;
  int32_t m = 0;
  int32_t x = 0;
  nlohmann::json ToJsonTree() const override { return nlohmann::json{{"p", p}, {"v", v}, {"m", m}, {"x", x}}; }
};

struct MsgCardDraw : MsgBase {
  int32_t p = 0;
  int32_t u = 0;
  int32_t s = 0;  // a DrawState
  nlohmann::json ToJsonTree() const override { return nlohmann::json{{"p", p}, {"u", u}, {"s", s}}; }
};

// In MessagePack only the summon type is written (a map of one entry); the unit goes with the JSON form.
struct MsgSummon : MsgBase {
  nlohmann::json o;  // the unit, keyed as its MessagePack record
  int32_t t = 0;
  nlohmann::json ToJsonTree() const override { return nlohmann::json{{"o", o}, {"t", t}}; }

  static constexpr auto Fields() {
    using namespace MessagePack;
    return FieldTable<MsgSummon>(Field("t", &MsgSummon::t));
  }
};

struct MsgAttackObjResult : MsgBase {
  int32_t f = 0;
  int32_t t = 0;
  int32_t d = 0;
  nlohmann::json ToJsonTree() const override { return nlohmann::json{{"f", f}, {"t", t}, {"d", d}}; }
};

struct MsgAttackObject : MsgBase {
  std::vector<MsgAttackObjResult> r;
  std::vector<int32_t> d;
  int32_t b = 0;
  nlohmann::json ToJsonTree() const override;
};

struct MsgAttackPlayer : MsgBase {
  int32_t f = 0;
  int32_t t = 0;
  int32_t d = 0;
  nlohmann::json ToJsonTree() const override { return nlohmann::json{{"f", f}, {"t", t}, {"d", d}}; }
};

struct MsgSkillDamage : MsgBase {
  int32_t t = 0;
  int32_t u = 0;
  int32_t d = 0;
  bool i = false;
  nlohmann::json ToJsonTree() const override { return nlohmann::json{{"t", t}, {"u", u}, {"d", d}, {"i", i}}; }
};

struct MsgSkillEffect : MsgBase {
  int32_t t = 0;
  nlohmann::json r;
  nlohmann::json ToJsonTree() const override { return nlohmann::json{{"t", t}, {"r", r}}; }
};

struct MsgSkill : MsgBase {
  int32_t s = 0;
  int32_t c = 0;
  int32_t cu = 0;
  int32_t ou = 0;
  std::vector<MsgSkillEffect> r;
  int32_t p = 0;
  int32_t x = 0;
  int32_t y = 0;
  nlohmann::json ToJsonTree() const override;
};

class BattleServerMessage {
 public:
  MsgAction CreateAddMana(int32_t playerId, int32_t addMana, int32_t mana, int32_t maxMana) const;
  MsgAction CreateCardDraw(int32_t playerId, int32_t uid, DrawState state) const;
  MsgAction CreateSummon(const FieldObject& field, int32_t summonType) const;
  // Two results: attacker to target with fromDamage, then target to attacker with toDamage.
  MsgAction CreateAttackMinion(int32_t attackerUid, int32_t targetUid, int32_t fromDamage, int32_t toDamage,
                               const std::vector<int32_t>& destructionIDs) const;
  MsgAction CreateAttackPlayer(const FieldObject& attacker, int32_t targetPlayerId, int32_t damage) const;
};

}  // namespace Vantor
