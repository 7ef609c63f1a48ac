/*
 * Builds the Lua state in which a direction script runs, and runs script texts in it. Create
 * registers the vectors, the enumerations and the proxy, data and player types, then sets the
 * global "player"; a script starts from that global and reaches the data and its proxies through
 * it. Lua is handed plain pointers to proxies that the direction data owns, so the data must live
 * as long as a script may use them. Run comes after Create, leaves the chunk name with the player
 * and both logs and returns a failure.
 */
#include "battle/direction/DirectionScript.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/direction/DirectionPlayer.h"
#include "battle/rules/SkillType.h"
#include "core/app/CardEnums.h"
#include "core/korvet/Debug.h"
#include "core/korvet/ScriptEnum.h"

namespace Vantor {

namespace {

// Registers one Lua type for nearly all proxies. Attack, damage, heal, summon and effect proxies
// reach the script as FieldObjectProxy, so a method that a script needs on one of them has to be
// listed for the base type here. Only FieldMoveProxy has a type of its own, for its target tile.
void RegisterProxies(plat::lua::State& lua) {
  using P = FieldObjectProxy;
  // The property moveType can be read and written. DoDamage is listed twice, without arguments and
  // with speed and randomEffect: a pointer to a member function does not carry default arguments,
  // so each form a script may call needs its own lambda.
  lua.RegisterType<P>("FieldObjectProxy")
      .Property("moveType", &P::moveType)
      .Method("SetMoveType", &P::SetMoveType)
      .Method("GetPosition", &P::GetPosition)
      .Method("GetGroundPosition", &P::GetGroundPosition)
      .Method("GetTilePosition", &P::GetTilePosition)
      .Method("GetDefaultPosition", &P::GetDefaultPosition)
      .Method("GetPlayerId", &P::GetPlayerId)
      .Method("IsOpponent", &P::IsOpponent)
      .Method("GetPower", &P::GetPower)
      .Method("GetToughness", &P::GetToughness)
      .Method("GetRare", &P::GetRare)
      .Method("IsCommonOrUncommon", &P::IsCommonOrUncommon)
      .Method("IsLegend", &P::IsLegend)
      .Method("IsAvatar", &P::IsAvatar)
      .Method("IsRelic", &P::IsRelic)
      .Method("IsDead", &P::IsDead)
      .Method("GetOrg", &P::GetOrg)
      .Method("HasOrg", &P::HasOrg)
      .Method("GetBasicId", &P::GetBasicId)
      .Method("GetUID", &P::GetUID)
      .Method("GetDirX", &P::GetDirX)
      .Method("HasActor", &P::HasActor)
      .Method("GetAttackEffectId", &P::GetAttackEffectId)
      .Method("GetDamageValue", &P::GetDamageValue)
      .Method("IsDone", &P::IsDone)
      .Method("IsFirstSkillUse", &P::IsFirstSkillUse)
      .Method("IsDuplicationSkillId", &P::IsDuplicationSkillId)
      .Method("SetDirX", &P::SetDirX)
      .Method("SetTargetDir", &P::SetTargetDir)
      .Method("MoveTargetPos", &P::MoveTargetPos)
      .Method("ToAlpha", &P::ToAlpha)
      .Method("Ambush", &P::Ambush)
      .Method("Assasin", &P::Assasin)
      .Method("Attack", &P::Attack)
      .Method("ChangeAnimation", &P::ChangeAnimation)
      .Method("PlayVoice", &P::PlayVoice)
      .Method("PlayRandomVoice", &P::PlayRandomVoice)
      .Method("DoFakeDamage", &P::DoFakeDamage)
      .Method("DisplayOff", &P::DisplayOff)
      .Method("DoSetup", &P::DoSetup)
      .Method("DoAttack", &P::DoAttack)
      .Method("DoPlayerAttack", &P::DoPlayerAttack)
      .Method("DoDamage", [](P& p) { p.DoDamage(); })
      .Method("DoDamage", [](P& p, float speed, bool randomEffect) { p.DoDamage(speed, randomEffect); })
      .Method("DoMove", &P::DoMove)
      .Method("DoHeal", &P::DoHeal)
      .Method("DoEffect", &P::DoEffect)
      .Method("DoSummon", &P::DoSummon)
      .Method("DoSummonWithAnimation", &P::DoSummonWithAnimation);
  // Getters only, so a script can read the target of a move but not change it.
  lua.RegisterType<FieldMoveProxy>("FieldMoveProxy").Getter("x", &FieldMoveProxy::x).Getter("y", &FieldMoveProxy::y);
  // Gives move proxies the methods registered for FieldObjectProxy above; without it a script
  // would find only x and y on them.
  lua.SetBase<FieldMoveProxy, P>();
  // A plain record and not a proxy: it has no base here, and a script can read its unit and tile
  // but not set them.
  lua.RegisterType<TransposeSkillCommand>("TransposeSkillCommand")
      .ReadOnly("uid", &TransposeSkillCommand::uid)
      .ReadOnly("x", &TransposeSkillCommand::x)
      .ReadOnly("y", &TransposeSkillCommand::y);
}

// The numbers and texts read and written; the proxies and lists read only (the data owns them).
void RegisterData(plat::lua::State& lua) {
  using D = DirectionPlayerData;
  using Player = DirectionPlayer;
  // Makes a getter from a pointer to a member, so that the single proxies need no lambda each. It
  // fits only members held as exactly unique_ptr of FieldObjectProxy; playerAttack and summon hold
  // derived types and therefore have their own lambdas below, which return the base pointer.
  auto single = [](std::unique_ptr<FieldObjectProxy> D::*member) {
    // Gives null for a field the builder left unset, so a script has to test it before use.
    return [member](D& d) -> FieldObjectProxy* { return (d.*member).get(); };
  };
  // The lists are put together anew at each read, so a script that changes one does not change the
  // data. The same holds for targetPositions, which is returned as a copy. The four properties at
  // the top are the ones a script can write back.
  lua.RegisterType<D>("DirectionPlayerData")
      .Property("skillId", &D::skillId)
      .Property("skillName", &D::skillName)
      .Property("cardId", &D::cardId)
      .Property("fieldCenter", &D::fieldCenter)
      .Getter("playerAvatar", single(&D::playerAvatar))
      .Getter("opponentAvatar", single(&D::opponentAvatar))
      .Getter("specialTargetAvatar", single(&D::specialTargetAvatar))
      .Getter("invoker", single(&D::invoker))
      .Getter("spell", single(&D::spell))
      .Getter("attacks", [](D& d) { return Player::Raw(d.attacks); })
      .Getter("attackedMinions", [](D& d) { return Player::Raw(d.attackedMinions); })
      .Getter("playerAttack", [](D& d) -> FieldObjectProxy* { return d.playerAttack.get(); })
      .Getter("attackedPlayer", single(&D::attackedPlayer))
      .Getter("damages", [](D& d) { return Player::Raw(d.damages); })
      .Getter("heals", [](D& d) { return Player::Raw(d.heals); })
      .Getter("summons", [](D& d) { return Player::Raw(d.summons); })
      .Getter("destroys", [](D& d) { return Player::Raw(d.destroys); })
      .Getter("moves",
              [](D& d) {
                // Keeps the derived pointer type, where the other lists hand out the base, so that
                // the script can read x and y.
                std::vector<FieldMoveProxy*> out;
                for (const auto& m : d.moves) out.push_back(m.get());
                return out;
              })
      .Getter("skillEffects",
              [](D& d) {
                // A map sorts by key, so the order in which the skill types were added is lost
                // here: keys added as 30, 10 come out as 10, 30. A key with an empty list is kept.
                std::map<int32_t, Player::Proxies> out;
                for (const auto& [key, list] : d.skillEffects) out[key] = Player::Raw(list);
                return out;
              })
      .Getter("otherCommands", [](D& d) { return Player::Raw(d.otherCommands); })
      .Getter("pairs", [](D& d) { return Player::Raw(d.pairs); })
      .Getter("targetPositions", [](D& d) { return d.targetPositions; })
      .Getter("summon", [](D& d) -> FieldObjectProxy* { return d.summon.get(); })
      .Getter("winner", single(&D::winner))
      .Getter("loser", single(&D::loser))
      .Getter("winnerPermanents", [](D& d) { return Player::Raw(d.winnerPermanents); })
      .Getter("loserPermanents", [](D& d) { return Player::Raw(d.loserPermanents); });
}

// Registers what a script can call on the global player. A method whose C++ form has default
// arguments is listed once for each number of arguments a script may pass; the shorter lambdas
// leave the defaults to C++, so a changed default there also changes the scripts that use the
// short form.
void RegisterPlayer(plat::lua::State& lua) {
  using P = DirectionPlayer;
  using V = eng::Vector3;
  using S = const std::string&;
  // DoGroundEffect has three forms, and two of them, with a position and an optional direction, go
  // to DoEffect. Only the form with rad before the position reaches the player's DoGroundEffect.
  // That form and the one with a direction both take three arguments and differ only in whether
  // the number stands second or last, so keep the order of the parameters. IsTable ignores the
  // player and looks just at the value passed.
  lua.RegisterType<P>("DirectionPlayer")
      .Getter("data", [](P& p) { return p.Data(); })
      .Method("Source", &P::Source)
      .Method("Console", &P::Console)
      .Method("GetVector3", &P::GetVector3)
      .Method("Sin", &P::Sin)
      .Method("Cos", &P::Cos)
      .Method("Atan2", &P::Atan2)
      .Method("Random", &P::Random)
      .Method("GetRandomPos", [](P& p) { return p.GetRandomPos(); })
      .Method("GetRandomPos", [](P& p, float length) { return p.GetRandomPos(length); })
      .Method("GetFieldCenter", &P::GetFieldCenter)
      .Method("Equals", &P::Equals)
      .Method("IsSameTile", &P::IsSameTile)
      .Method("IsTable", [](P&, plat::lua::Value v) { return v.IsTable(); })
      .Method("DelayBegin", &P::DelayBegin)
      .Method("DelayEnd", &P::DelayEnd)
      .Method("DuckingBegin", &P::DuckingBegin)
      .Method("DuckingEnd", &P::DuckingEnd)
      .Method("GetPlayer", &P::GetPlayer)
      .Method("GetOpponent", &P::GetOpponent)
      .Method("GetFieldPermanents", &P::GetFieldPermanents)
      .Method("GetFieldMinions", &P::GetFieldMinions)
      .Method("HasInvoker", &P::HasInvoker)
      .Method("GetInvoker", &P::GetInvoker)
      .Method("HasSpecialTargetAvatar", &P::HasSpecialTargetAvatar)
      .Method("IsSpecialTargetOpponent", &P::IsSpecialTargetOpponent)
      .Method("GetSpell", &P::GetSpell)
      .Method("GetSummon", &P::GetSummon)
      .Method("GetAttacks", &P::GetAttacks)
      .Method("GetAttackedMinions", &P::GetAttackedMinions)
      .Method("GetPairs", &P::GetPairs)
      .Method("GetTargetPositions", &P::GetTargetPositions)
      .Method("GetPlayerAttackObject", &P::GetPlayerAttackObject)
      .Method("GetAttackedPlayer", &P::GetAttackedPlayer)
      .Method("GetDamages", &P::GetDamages)
      .Method("GetHeals", &P::GetHeals)
      .Method("GetEffects", &P::GetEffects)
      .Method("GetMoveSkillTargets", &P::GetMoveSkillTargets)
      .Method("GetTransposeCommands", &P::GetTransposeCommands)
      .Method("GetMove", &P::GetMove)
      .Method("GetMoves", &P::GetMoves)
      .Method("GetWinner", &P::GetWinner)
      .Method("GetLoser", &P::GetLoser)
      .Method("GetWinnerPermanents", &P::GetWinnerPermanents)
      .Method("GetLoserPermanents", &P::GetLoserPermanents)
      .Method("GetTile", &P::GetTile)
      .Method("GetTilePosition", &P::GetTilePosition)
      .Method("HasOtherEffects", &P::HasOtherEffects)
      .Method("GetOtherEffects", &P::GetOtherEffects)
      .Method("GetEffectTypes", &P::GetEffectTypes)
      .Method("IsLethal", &P::IsLethal)
      .Method("DoCutIn", [](P& p, S path) { p.DoCutIn(path); })
      .Method("DoCutIn", [](P& p, S path, bool isSpell) { p.DoCutIn(path, isSpell); })
      .Method("DoCutIn", [](P& p, S path, bool isSpell, bool disable) { p.DoCutIn(path, isSpell, disable); })
      .Method("DoSpecial", &P::DoSpecial)
      .Method("DoDeckOut", &P::DoDeckOut)
      .Method("DoAmbientLight", [](P& p, float rate) { p.DoAmbientLight(rate); })
      .Method("DoAmbientLight", [](P& p, float rate, int32_t targetType) { p.DoAmbientLight(rate, targetType); })
      .Method("DoLight", &P::DoLight)
      .Method("DoGrayScale", &P::DoGrayScale)
      .Method("DoShake", [](P& p, float d, float s, int32_t v) { p.DoShake(d, s, v); })
      .Method("DoShake", [](P& p, float d, float s, int32_t v, bool fade) { p.DoShake(d, s, v, fade); })
      .Method("PlaySE", &P::PlaySE)
      .Method("DoEffect", [](P& p, S path, V at) { p.DoEffect(path, at); })
      .Method("DoEffect", [](P& p, S path, V at, float dir) { p.DoEffect(path, at, dir); })
      .Method("DoGroundEffect", [](P& p, S path, V at) { p.DoEffect(path, at); })
      .Method("DoGroundEffect", [](P& p, S path, V at, float dir) { p.DoEffect(path, at, dir); })
      .Method("DoGroundEffect", [](P& p, S path, float rad, V at) { p.DoGroundEffect(path, rad, at); })
      .Method("DoShotEffect", &P::DoShotEffect)
      .Method("DoStraightShot", &P::DoStraightShot)
      .Method("DoEffectToUICenter", [](P& p, S path) { p.DoEffectToUICenter(path); })
      .Method("DoEffectToUICenter", [](P& p, S path, V offset) { p.DoEffectToUICenter(path, offset); })
      .Method("DoEffectToHand", &P::DoEffectToHand)
      .Method("DoEffectToTurnEnd", &P::DoEffectToTurnEnd)
      .Method("DoEffectToMana", &P::DoEffectToMana)
      .Method("DoEffectToCemetery", &P::DoEffectToCemetery)
      .Method("DoMoveEffect", [](P& p, S path, V at, V to, float d) { p.DoMoveEffect(path, at, to, d); })
      .Method("DoMoveEffect", [](P& p, S path, V at, V to, float d, float rad) { p.DoMoveEffect(path, at, to, d, rad); })
      .Method("DoDamageAll", &P::DoDamageAll)
      .Method("DoHealAll", &P::DoHealAll)
      .Method("DoSkillEffectAll", &P::DoSkillEffectAll)
      .Method("DoOtherCommandAll", &P::DoOtherCommandAll)
      .Method("DoManaCommandAll", &P::DoManaCommandAll)
      .Method("DoDrawCommandAll", &P::DoDrawCommandAll)
      .Method("DoDestroyCommandAll", &P::DoDestroyCommandAll)
      .Method("AddInterpreterTarget", &P::AddInterpreterTarget);
}

}  // namespace

// The script keeps a reference to the player and does not own it, so the player must outlive the
// returned object. The limits go to the Lua state when it is constructed, before anything is
// registered.
std::unique_ptr<DirectionScript> DirectionScript::Create(DirectionPlayer& player, plat::lua::Limits limits) {
  // Uses new because the constructor is private and make_unique could not call it.
  std::unique_ptr<DirectionScript> script(new DirectionScript(player, limits));
  plat::lua::State& lua = script->m_State;
  lua.RegisterVectors();
  // The keys of skillEffects are SkillType values as integers, so a script can compare them with
  // the members of this enumeration.
  lua.RegisterEnum("SkillType", ScriptEnumMembers<SkillType>());
  lua.RegisterEnum("Org", ScriptEnumMembers<Org>());
  RegisterProxies(lua);
  RegisterData(lua);
  RegisterPlayer(lua);
  // Set after its type and those of the data and proxies are registered, so a script never sees
  // the global without its methods.
  lua.SetGlobalObject("player", &player);
  return script;
}

plat::lua::CallResult DirectionScript::Run(std::string_view text, std::string_view chunkName) {
  // Set before the text runs, because the script may call the player while DoString is still at
  // work. The view is copied into a string, so the caller's name need not live on.
  m_Player.chunkName = std::string(chunkName);
  plat::lua::CallResult result = m_State.DoString(text, chunkName);
  // The result is returned whether it failed or not, so the caller still has to test ok before
  // going on with the script.
  if (!result.ok) Debug::LogError(result.error.chunkName + ": " + result.error.ToString());
  return result;
}

}  // namespace Vantor
