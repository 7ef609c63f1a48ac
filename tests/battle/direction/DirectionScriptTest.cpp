/*
 * Runs short Lua chunks against the script of an Interpreter that no test here steps, and checks
 * either the text a chunk returns or the records it leaves in the command list. SetUp builds the
 * board, hands the managers to the interpreter, then makes the player data and last the script.
 * Eval is the way in and Queued the way out; because nothing carries the records out, they stay in
 * the list in the order they were asked for. The chunks of one test share one Lua state, so
 * globals and played marks pass from one Eval to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/direction/DirectionCommands.h"
#include "battle/direction/DirectionPlayer.h"
#include "battle/direction/DirectionPlayerData.h"
#include "battle/direction/DirectionScript.h"
#include "battle/direction/Interpreter.h"
#include "battle/rules/ActionRecords.h"
#include "battle/rules/FieldManagerWorld.h"
#include "battle/rules/SkillType.h"
#include "platform/testing/LogCapture.h"

namespace Vantor::Tests {
namespace {

using Records = SkillEffectMap::List;
using nlohmann::json;

// The type is set by hand after the JSON is read, because several records here share the same
// fields and the tests tell them apart by type() alone.
template <class R>
std::shared_ptr<R> Typed(SkillType type, json j) {
  auto r = std::make_shared<R>(j);
  r->SetType(type);
  return r;
}

// The own units 1 and 2 and the opponent's 3 on the board; a skill of unit 1 whose data has damages and a
// heal on the opponent's avatar, moves, and target-less draw, cantrip, duplicate and mana effects.
class DirectionScriptTest : public FieldManagerWorld {
 protected:
  void SetUp() override {
    FieldManagerWorld::SetUp();
    own = Unit(1, 1, 3, false);
    other = Unit(2, 3, 3, false);
    foe = Unit(3, 2, 2, true);
    // A fatal failure in SetUp keeps the test body from running, so no test meets a null unit.
    ASSERT_TRUE(own && other && foe);
    in.fieldManager = manager.get();
    in.fieldObjectManager = manager->fieldObjectManager();
    in.dataManager = &data;
    Avatar(true)->Damage(17);  // the opponent at 3 life
    // The data needs the managers set above and the units already on the board, as its records
    // name units by id. The counter test repeats these two calls in the same order to start over.
    in.playerData = in.CreateData(Skill());
    in.CreateScript();
  }

  SkillCommand Skill() {
    ActionCommand command;
    // The tile (2, 4) is also the target of unit 1's transpose below. Nothing here carries the
    // move out, so unit 1 goes on standing on (1, 3), which the tile queries rely on.
    command.resultData = {{"s", 500}, {"c", 60}, {"cu", 0}, {"ou", 1}, {"p", kRulesOwn}, {"x", 2}, {"y", 4},
                          {"r", json::array()}};
    SkillCommand skill(command);
    auto damage = [](TargetType t, int32_t uid, int32_t d) { return std::make_shared<DamageSkillCommand>(t, uid, d, false); };
    // The two hits on the opponent's avatar make 4; with the heal of 1 they take its 3 life to
    // exactly 0, the edge at which IsLethal must already be true. The third hits unit 3 and has no
    // part in that sum.
    skill.effects.GetOrAdd(static_cast<int32_t>(SkillType::Damage)) =
        Records{damage(TargetType::Player, kRulesOpp, 2), damage(TargetType::Player, kRulesOpp, 2),
                damage(TargetType::FieldObject, 3, 1)};
    skill.effects.GetOrAdd(static_cast<int32_t>(SkillType::Heal)) =
        Records{Typed<HealSkillCommand>(SkillType::Heal, {{"t", 1}, {"u", kRulesOpp}, {"h", 1}, {"e", 3}})};
    // No unit on the board has id 99. Scripts therefore see one transpose and one move, while the
    // second record still counts as unplayed until a bulk call takes it.
    skill.effects.GetOrAdd(static_cast<int32_t>(SkillType::Transpose)) =
        Records{Typed<TransposeSkillCommand>(SkillType::Transpose, {{"u", 1}, {"x", 2}, {"y", 4}}),
                Typed<TransposeSkillCommand>(SkillType::Transpose, {{"u", 99}, {"x", 1}, {"y", 1}})};
    skill.effects.GetOrAdd(static_cast<int32_t>(SkillType::KnockBack)) =
        Records{Typed<KnockBackSkillCommand>(SkillType::KnockBack, {{"u", 3}, {"x", 2}, {"y", 0}})};
    // Shared by the draw and the duplicate record, which then differ only in the type given to
    // Typed.
    const json drawn = {{"p", kRulesOwn}, {"u", 5}, {"s", 0}, {"f", 0}};
    skill.effects.GetOrAdd(static_cast<int32_t>(SkillType::Draw)) = Records{Typed<DrawSkillCommand>(SkillType::Draw, drawn)};
    skill.effects.GetOrAdd(static_cast<int32_t>(SkillType::ManaLoss)) = Records{Typed<ManaLostSkillCommand>(
        SkillType::ManaLoss, {{"p", kRulesOpp}, {"m", 1}, {"x", 3}, {"b", 2}, {"e", 3}})};
    skill.effects.GetOrAdd(static_cast<int32_t>(SkillType::Cantrip)) =
        Records{Typed<CantripSkillCommand>(SkillType::Cantrip, {{"p", kRulesOwn}, {"u", 6}, {"s", 0}})};
    skill.effects.GetOrAdd(static_cast<int32_t>(SkillType::DuplicateHand)) =
        Records{Typed<DuplicateHandSkillCommand>(SkillType::DuplicateHand, drawn)};
    return skill;
  }

  // The snippet's first value as text, or "error: " and the message.
  std::string Eval(const std::string& chunk) {
    // The chunk's name opens the log lines of refused calls, and the test on refused names counts
    // lines by it.
    plat::lua::CallResult r = in.script->Run(chunk, "battle/test");
    if (!r.ok) return "error: " + r.error.message;
    // A chunk that returns nothing gives the empty text, so comparing a run of Do calls with ""
    // also proves that none of them raised an error.
    if (r.values.empty()) return "";
    if (auto s = r.values[0].AsString()) return *s;
    if (auto b = r.values[0].AsBool()) return *b ? "true" : "false";
    // %g drops trailing zeros and keeps six significant digits, so a sine that is off in the last
    // bits still reads "1".
    if (auto n = r.values[0].AsNumber()) {
      char text[32];
      std::snprintf(text, sizeof(text), "%g", *n);
      return text;
    }
    // Tables, vectors and proxies all end as "other"; a chunk has to turn them into text itself to
    // have them compared.
    return r.values[0].IsNil() ? "nil" : "other";
  }

  // The type tag is checked before the cast, so R must be the one record class that uses its
  // kType. The pointers are borrowed from the command list and hold only while their records stay
  // in it.
  template <class R>
  std::vector<const R*> Queued() const {
    std::vector<const R*> out;
    for (const auto& c : in.commands) {
      if (c->type() == R::kType) out.push_back(static_cast<const R*>(c.get()));
    }
    return out;
  }

  Interpreter in;
  FieldPermanent* own = nullptr;
  FieldPermanent* other = nullptr;
  FieldPermanent* foe = nullptr;
};

// The rows run in order in one Lua state and on one set of data. The row that renames the skill
// comes last, so no other row reads the changed name.
TEST_F(DirectionScriptTest, QueriesMathAndSettledAnswers) {
  struct Case {
    const char* lua;
    const char* expected;
  };
  // Read "1:2,4,1" as one move, to x 2 and y 4, by unit 1. Random leaves out its upper bound, so
  // 300 draws of Random(1, 3) never give 3, and an empty or reversed range gives back the first
  // argument. A tile off the board is still an object, with id 0, player -1 and a zero position,
  // so scripts need no nil check there.
  const Case cases[] = {
      {"return tostring(player:GetMove())", "nil"},
      {"return type(player:GetMoves()) .. #player:GetMoves()", "table0"},
      {"return type(player:GetEffects(SkillType.Buff)) .. #player:GetEffects(SkillType.Buff)", "table0"},
      {"return #player:GetMoveSkillTargets(SkillType.Buff)", "0"},
      {"local m = player:GetMoveSkillTargets(SkillType.Transpose) return #m .. ':' .. m[1].x .. ',' .. m[1].y .. ',' .. m[1]:GetUID()",
       "1:2,4,1"},
      {"local m = player:GetMoveSkillTargets(SkillType.KnockBack)[1] return m.x .. ',' .. m.y .. ',' .. m:GetUID()", "2,0,3"},
      {"local t = player:GetTransposeCommands() return #t .. ':' .. t[1].uid .. ',' .. t[1].x .. ',' .. t[1].y", "1:1,2,4"},
      {"return table.concat(player:GetEffectTypes(), ',')", "22,40"},
      {"return tostring(player:IsLethal())", "true"},  // 3 - 2 - 2 + 1
      {"for i = 1, 300 do if player:Random(1, 3) == 3 then return 'reached 3' end end return 'never 3'", "never 3"},
      {"return player:Random(3, 3) .. ',' .. player:Random(5, 1)", "3,5"},
      {"return player:Sin(90)", "1"},
      {"return math.abs(player:Atan2(1, 0) - 1.5708) < 1e-4", "true"},
      {"local v = player:GetRandomPos(2) return math.abs(v.x) <= 2 and math.abs(v.y) <= 2 and math.abs(v.z) <= 2", "true"},
      {"return #player:GetOtherEffects(SkillType.Draw) .. tostring(player:HasOtherEffects(SkillType.Cantrip)) .. "
       "tostring(player:HasOtherEffects(SkillType.Heal))",
       "1truefalse"},
      {"return tostring(player:IsSpecialTargetOpponent())", "false"},
      {"local p = player:GetTile(40, 40) return p:GetUID() .. tostring(p:IsAvatar()) .. p:GetPlayerId()", "0false-1"},
      {"local v = player:GetTilePosition(40, 40) return v.x + v.y + v.z", "0"},
      {"return player:GetTile(1, 3):GetUID()", "1"},
      {"return #player:GetFieldPermanents(false) .. #player:GetFieldMinions(true)", "21"},
      {"return #player:GetAttacks() .. #player:GetAttackedMinions()", "00"},
      {"return player:GetDamages()[3]:GetDamageValue()", "1"},  // the damage proxy's own reading through the base
      {"return tostring(player:Equals(player:GetInvoker(), player:GetTile(1, 3))) .. "
       "tostring(player:IsSameTile(player:GetInvoker(), player:GetTile(3, 3)))",
       "truefalse"},
      {"return tostring(player:IsTable({})) .. tostring(player:IsTable('x'))", "truefalse"},
      {"return player.data.skillId .. ',' .. player.data.cardId .. ',' .. #player.data.damages", "500,60,3"},
      {"return player.data.skillEffects[SkillType.Transpose][1]:GetUID()", "1"},
      {"return tostring(player:GetSpell():IsAvatar()) .. tostring(player:GetSummon())", "falsenil"},
      {"return Org.NEUTRAL .. ',' .. SkillType.SwapPosition", "9,41"},
      {"player.data.skillName = 'renamed' return player.data.skillName", "renamed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lua);
    EXPECT_EQ(Eval(c.lua), c.expected);
  }
  // Checked once after all the rows: asking must not queue anything.
  EXPECT_TRUE(in.commands.empty());
}

TEST_F(DirectionScriptTest, RecordsCarryTheDelayAndTheOverloadsFields) {
  // A two-part vector handed in from C++, to show that DoEffect takes one and fills in z as 0.
  in.script->state().SetGlobal("flat", eng::Vector2{1, 2});
  ASSERT_EQ(Eval(R"(
    local zero = player:GetVector3(0, 0, 0)
    player:DelayBegin(0.5)
    player:DoShake(1, 2, 3)
    player:DoMoveEffect('fx/move', zero, player:GetVector3(1, 1, 1), 0.3)
    player:DelayEnd()
    player:DoShake(1, 2, 3, false)
    player:DoMoveEffect('fx/move', zero, zero, 0.3, 0.7)
    player:DoEffectToTurnEnd('fx/turn', true)
    player:DoEffectToTurnEnd('fx/turn', false)
    player:DoStraightShot('fx/shot', zero, player:GetVector3(4, 0, 0), 0.1, 0.5)
    player:DoAmbientLight(0.4)
    player:DoAmbientLight(0.4, 2)
    player:DoGroundEffect('fx/ground', 1.5, player:GetVector3(1, 2, 3))
    player:DoGroundEffect('fx/ground', player:GetVector3(1, 2, 3))
    player:DoEffect('fx/flat', flat, -1)
    player:DoCutIn('cutin/a')
    player:DoCutIn('cutin/b', true, false)
    player:DoEffectToUICenter('fx/center')
    return 'done')"),
            "done");
  const auto shakes = Queued<DirectionCommand::Shake>();
  // The first shake lies between DelayBegin(0.5) and DelayEnd and carries 0.5; the second comes
  // after DelayEnd and carries 0. Leaving out the fourth argument means fade is on.
  ASSERT_EQ(shakes.size(), 2u);
  EXPECT_FLOAT_EQ(shakes[0]->delay, 0.5f);
  EXPECT_FLOAT_EQ(shakes[0]->strengh, 2.0f);
  EXPECT_EQ(shakes[0]->vibrato, 3);
  EXPECT_TRUE(shakes[0]->fade);
  EXPECT_EQ(shakes[1]->delay, 0.0f);
  EXPECT_FALSE(shakes[1]->fade);
  const auto moves = Queued<DirectionCommand::CreateMoveEffect>();
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0]->delay, 0.0f);  // a move effect never waits
  // rad stays unset unless the longer form is called, so "not given" can be told from a radius of
  // 0.
  EXPECT_FALSE(moves[0]->rad.has_value());
  EXPECT_EQ(moves[1]->rad, 0.7f);
  const auto ui = Queued<DirectionCommand::CreateUIEffect>();
  // Three calls but two records: the two turn-end calls differ only in their flag, and one of them
  // queues nothing.
  ASSERT_EQ(ui.size(), 2u);
  EXPECT_EQ(ui[0]->to, DirectionCommand::CreateUIEffect::To::TurnEnd);
  EXPECT_FALSE(ui[0]->isOpponent);
  EXPECT_EQ(ui[1]->to, DirectionCommand::CreateUIEffect::To::Center);
  const auto shots = Queued<DirectionCommand::CreateShotEffect>();
  ASSERT_EQ(shots.size(), 1u);
  // The script asked for a start at the origin. The call itself moves the start to (0, 1, 1.5),
  // and a straight shot has no jump.
  EXPECT_EQ(shots[0]->from, (eng::Vector3{0, 1, 1.5f}));
  EXPECT_EQ(shots[0]->jumpPower, 0.0f);
  EXPECT_TRUE(shots[0]->straight);
  const auto ambient = Queued<DirectionCommand::AmbientLight>();
  ASSERT_EQ(ambient.size(), 2u);
  EXPECT_EQ(ambient[0]->targetType, RenderingManager::ColorTargetType::Midnight);
  EXPECT_EQ(static_cast<int>(ambient[1]->targetType), 2);
  const auto effects = Queued<DirectionCommand::CreateEffect>();
  // Ground effects are queued as plain effects, so they share this list with the flat one. The
  // form with a radius of 1.5 leaves dir at 0; the form without one sets dir to 1 and no radius.
  ASSERT_EQ(effects.size(), 3u);
  EXPECT_EQ(effects[0]->dir, 0.0f);
  EXPECT_EQ(effects[0]->rad, 1.5f);
  EXPECT_EQ(effects[1]->dir, 1.0f);
  EXPECT_FALSE(effects[1]->rad.has_value());
  EXPECT_EQ(effects[2]->position, (eng::Vector3{1, 2, 0}));
  EXPECT_EQ(effects[2]->dir, -1.0f);
  const auto cutIns = Queued<DirectionCommand::CutIn>();
  ASSERT_EQ(cutIns.size(), 2u);
  EXPECT_FALSE(cutIns[0]->isSpell);
  EXPECT_TRUE(cutIns[0]->isDisableTurnEndButton);
  // The card and the skill name are taken from the run's data; the script gives only the asset
  // name and the two flags.
  EXPECT_EQ(cutIns[0]->cardId, 60);
  EXPECT_EQ(cutIns[0]->skillName, in.playerData->skillName);
  EXPECT_TRUE(cutIns[1]->isSpell);
  EXPECT_FALSE(cutIns[1]->isDisableTurnEndButton);
}

TEST_F(DirectionScriptTest, NamesOutsideTheAssetListsFormAreRefusedAndLogged) {
  eng::testing::LogCapture log;
  // Four names are turned away: one that climbs out of its folder, one that starts with a slash,
  // one with a space and one with dots in its middle. A refusal is no Lua error, so the chunk
  // carries on to 'done'.
  EXPECT_EQ(Eval(R"(
    player:DoEffect('../../etc/passwd', player:GetVector3(0, 0, 0))
    player:DoSpecial('/abs/special')
    player:DoCutIn('cut in')
    player:Source('common/../../x')
    player:Source('common/util')
    return 'done')"),
            "done");
  EXPECT_TRUE(in.commands.empty());
  EXPECT_EQ(in.sources, (std::vector<std::string>{"common/util"}));
  EXPECT_EQ(log.Count("battle/test: "), 4u);
  EXPECT_TRUE(log.Contains("DoEffect refused the asset name \"../../etc/passwd\""));
}

TEST_F(DirectionScriptTest, BulkPlaysFollowTheirOrdersAndAResumedCounterQueuesNothing) {
  EXPECT_EQ(Eval("player:GetDamages()[1]:DoDamage() player:GetDamages()[2]:DoDamage(0.5, true) player:DoDamageAll()"), "");
  const auto damages = Queued<DirectionCommand::Damage>();
  ASSERT_EQ(damages.size(), 3u);  // the third only: the others were played
  EXPECT_FLOAT_EQ(damages[1]->speed, 0.5f);
  EXPECT_TRUE(damages[1]->randomEffect);
  // The record points at the data's own proxy and holds no copy, so the data has to live as long
  // as its damage records are read.
  EXPECT_EQ(damages[2]->damage, in.playerData->damages[2].get());
  EXPECT_EQ(Eval("player:DoDrawCommandAll()"), "");
  const auto others = Queued<DirectionCommand::Other>();
  // The draw call takes draw, cantrip and duplicate records together and leaves the mana loss for
  // its own call.
  ASSERT_EQ(others.size(), 3u);
  for (const auto* o : others) {
    const SkillType t = o->effect->skillEffectCommand->type();
    EXPECT_TRUE(t == SkillType::Draw || t == SkillType::Cantrip || t == SkillType::DuplicateHand);
  }
  EXPECT_TRUE(in.playerData->HasTrash());  // the mana loss, the missing unit's transpose, the skill effects
  EXPECT_EQ(Eval("player:DoManaCommandAll() player:DoOtherCommandAll() player:DoSkillEffectAll() player:DoHealAll()"), "");
  EXPECT_FALSE(in.playerData->HasTrash());
  // Equal counts show that the later bulk calls skipped the three draw records already queued;
  // otherwise the list would be longer than the data.
  EXPECT_EQ(Queued<DirectionCommand::Other>().size(), in.playerData->otherCommands.size());
  EXPECT_EQ(Eval("local i = player:GetInvoker() player:AddInterpreterTarget(i) player:AddInterpreterTarget(i)"), "");
  // Targets are not merged: adding the same unit twice gives two entries.
  ASSERT_EQ(in.targets.size(), 2u);
  EXPECT_EQ(in.targets[1].get(), own);

  // A resumed counter replays the script: nothing is queued twice, and what it touches counts as played.
  const size_t queued = in.commands.size();
  // Fresh data has nothing marked as played, so the marks checked below can come only from the
  // replay. Of the old records just the count is read from here on.
  in.playerData = in.CreateData(Skill());
  in.CreateScript();
  in.flag.AddFlag(Interpreter::Flag::ResumeCounter);
  EXPECT_EQ(Eval("player:DoShake(1, 2, 3) player:DoCutIn('cutin/a') player:DoDamageAll() player:DoDrawCommandAll()"), "");
  EXPECT_EQ(in.commands.size(), queued);
  for (const auto& d : in.playerData->damages) EXPECT_TRUE(d->IsDone());
}

TEST_F(DirectionScriptTest, ProxiesOfAnEndedRunAndBadCallsAreScriptErrors) {
  // Without "local" the name is a Lua global, which keeps the proxy alive for the later chunks
  // that use it after the data is gone.
  EXPECT_EQ(Eval("kept = player:GetInvoker() return kept:GetUID()"), "1");
  EXPECT_NE(Eval("player:DoShake(1, 'strong', 3)").find("no form takes"), std::string::npos);
  EXPECT_NE(Eval("player:DoCutIn()").find("no form takes"), std::string::npos);
  in.playerData.reset();  // the run's data is gone
  EXPECT_NE(Eval("return kept:GetUID()").find("is gone"), std::string::npos);
  // The proxy raises an error once the data is gone, but the player object answers with nil, 0 or
  // an empty list.
  EXPECT_EQ(Eval("return tostring(player.data) .. #player:GetDamages() .. tostring(player:GetInvoker())"), "nil0nil");
  EXPECT_EQ(Eval("local c = player:GetFieldCenter() return c.x + c.y + c.z"), "0");
  EXPECT_EQ(Eval("return #player:GetFieldPermanents(true) .. #player:GetFieldMinions(false)"), "00");
  // This drops the script, and Eval calls through it, so no chunk can run after this line.
  in.UnregisterAll();
  EXPECT_FALSE(in.script);
}

}  // namespace
}  // namespace Vantor::Tests
