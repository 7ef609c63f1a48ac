/*
 * Builds the action results of a tutorial battle as JSON trees. Each factory method fills a small
 * payload struct, and NewAction wraps it with the five enum codes that say what acted, from where
 * and on what. The attack and skill payloads hold lists, so their trees are put together here
 * entry by entry.
 */
#include "features/tutorial/BattleServerMessage.h"

#include "core/korvet/JsonMapper.h"

namespace Vantor {

namespace {

// The payload becomes a tree here, so the action keeps no link to it and the factories can pass a
// local that dies on return.
MsgAction NewAction(ActionID i, ActionObjectType o, SrcType s, TargetType t, AtType a, const MsgBase& payload) {
  MsgAction action;
  action.i = static_cast<int32_t>(i);
  action.o = static_cast<int32_t>(o);
  action.s = static_cast<int32_t>(s);
  action.t = static_cast<int32_t>(t);
  action.a = static_cast<int32_t>(a);
  action.r = payload.ToJsonTree();
  return action;
}

}  // namespace

nlohmann::json MsgAttackObject::ToJsonTree() const {
  // Started as an array so that an empty list is written as [] and not as null.
  nlohmann::json results = nlohmann::json::array();
  for (const MsgAttackObjResult& result : r) results.push_back(result.ToJsonTree());
  return nlohmann::json{{"r", std::move(results)}, {"d", d}, {"b", b}};
}

nlohmann::json MsgSkill::ToJsonTree() const {
  nlohmann::json effects = nlohmann::json::array();
  for (const MsgSkillEffect& effect : r) effects.push_back(effect.ToJsonTree());
  return nlohmann::json{{"s", s}, {"c", c}, {"cu", cu}, {"ou", ou}, {"r", std::move(effects)},
                        {"p", p}, {"x", x}, {"y", y}};
}

MsgAction BattleServerMessage::CreateAddMana(int32_t playerId, int32_t addMana, int32_t mana, int32_t maxMana) const {
  MsgAddMana payload;
  payload.p = playerId;
  payload.v = addMana;
  payload.m = mana;
  payload.x = maxMana;
  return NewAction(ActionID::ManaAdd, ActionObjectType::Other, SrcType::Other, TargetType::Player, AtType::Other,
                   payload);
}

MsgAction BattleServerMessage::CreateCardDraw(int32_t playerId, int32_t uid, DrawState state) const {
  MsgCardDraw payload;
  payload.p = playerId;
  payload.u = uid;
  payload.s = static_cast<int32_t>(state);
  return NewAction(ActionID::Draw, ActionObjectType::Other, SrcType::Deck, TargetType::Other, AtType::HandCard,
                   payload);
}

MsgAction BattleServerMessage::CreateSummon(const FieldObject& field, int32_t summonType) const {
  MsgSummon payload;
  // The mapper gives text, so it is parsed back into a tree; stored as text, the unit would end up
  // as one quoted string inside the payload.
  payload.o = nlohmann::json::parse(Korvet::JsonMapper::ToJson(field));
  payload.t = summonType;
  return NewAction(ActionID::Summon, ActionObjectType::Card, SrcType::HandCard, TargetType::Other,
                   AtType::FieldObject, payload);
}

MsgAction BattleServerMessage::CreateAttackMinion(int32_t attackerUid, int32_t targetUid, int32_t fromDamage,
                                                  int32_t toDamage, const std::vector<int32_t>& destructionIDs) const {
  // Attacker 5 dealing 3 to target 9 and taking 2 gives r = [{f:5,t:9,d:3},{f:9,t:5,d:2}]. b stays
  // 0.
  MsgAttackObject payload;
  MsgAttackObjResult forward;
  forward.f = attackerUid;
  forward.t = targetUid;
  forward.d = fromDamage;
  MsgAttackObjResult back;
  back.f = targetUid;
  back.t = attackerUid;
  back.d = toDamage;
  payload.r = {forward, back};
  payload.d = destructionIDs;
  return NewAction(ActionID::Attack, ActionObjectType::Minion, SrcType::FieldObject, TargetType::FieldObject,
                   AtType::FieldObject, payload);
}

MsgAction BattleServerMessage::CreateAttackPlayer(const FieldObject& attacker, int32_t targetPlayerId,
                                                  int32_t damage) const {
  MsgAttackPlayer payload;
  payload.f = attacker.UID;
  // Here t is a player ID, while f is the UID of a field object; there is no second result for
  // damage dealt back.
  payload.t = targetPlayerId;
  payload.d = damage;
  return NewAction(ActionID::Attack, ActionObjectType::Minion, SrcType::FieldObject, TargetType::Player,
                   AtType::FieldObject, payload);
}

}  // namespace Vantor
