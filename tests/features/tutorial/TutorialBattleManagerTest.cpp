/*
 * Exercises the tutorial's battle model directly, with no server and no frames, and checks both
 * what a call changes in the model and the message it returns. The tests set up two sides through
 * Model, put units or hand cards on them and compare the action's JSON with the state left behind.
 * Units are followed by UID, because an attack can remove one and its lookup then yields null. The
 * last test covers the context that gathers a message's server call and its action texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/rules/BattlePlayerData.h"
#include "features/tutorial/BattleDataContext.h"
#include "features/tutorial/BattleServerMessage.h"
#include "features/tutorial/TutorialBattleManager.h"
#include "net/Serializer.h"

namespace {

using namespace Vantor;
using nlohmann::json;

constexpr int32_t kOwn = 10;
constexpr int32_t kOpp = 20;

// Base and status records of a side carry the same player id, since calls such as CreateAddMana
// name a side by that id. The own side starts active, so the first turn and the mana spending fall
// to player 10.
struct Model {
  TutorialBattleManager manager;
  Model() {
    manager.playerBase().Id = kOwn;
    manager.playerBase().Active = true;
    manager.playerStatus().PlayerId = kOwn;
    manager.opponentPlayerBase().Id = kOpp;
    manager.opponentPlayerStatus().PlayerId = kOpp;
  }
  // The card id follows from the power, so power 3 gives card 1003, while the UID is drawn afresh
  // and tells apart units of equal power.
  FieldObject& Unit(int32_t player, int32_t power, int32_t toughness) {
    MasterData::MCard card;
    card.id = 1000 + power;
    card.power = power;
    card.toughness = toughness;
    return manager.CreateFieldObject(player, manager.GetCardUID(), card, 1, 2);
  }
};

TEST(TutorialBattleManagerTest, AnExchangeOfBlowsDestroysOrWoundsBothSides) {
  // Each blow takes the striker's power from the other's life, and both land even when one kills:
  // 3/2 against 2/2 leaves 2 - 2 = 0 and 2 - 3 = -1, so both fall. The order in destroyed counts,
  // as it is compared with a JSON array: {1, 0} lists the target before the attacker. The life
  // given for a destroyed unit is not compared.
  struct Case {
    const char* label;
    int32_t attackerPower, attackerLife, targetPower, targetLife;
    std::vector<int32_t> destroyed;  // 0 the attacker, 1 the target
    int32_t attackerLifeAfter, targetLifeAfter;
  } cases[] = {
      {"3/2 against 2/2", 3, 2, 2, 2, {1, 0}, 0, 0},
      {"the target survives", 1, 3, 1, 2, {}, 2, 1},
      {"only the target falls", 2, 5, 1, 2, {1}, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Model m;
    const int32_t attacker = m.Unit(kOwn, c.attackerPower, c.attackerLife).UID;
    const int32_t target = m.Unit(kOpp, c.targetPower, c.targetLife).UID;
    BattleDataContext context;
    const MsgAction action = m.manager.CreateAttackMinion(*m.manager.FindFieldObj(attacker),
                                                          *m.manager.FindFieldObj(target), context);
    std::vector<int32_t> uids;
    for (int32_t who : c.destroyed) uids.push_back(who == 0 ? attacker : target);
    // The attacker's blow comes first, and d is the striker's full power, not the life actually
    // lost: 3 against a unit with 2 life.
    const json want = {{"i", 4}, {"o", 2}, {"s", 4}, {"t", 2}, {"a", 4},
                       {"r",
                        {{"r",
                          {{{"f", attacker}, {"t", target}, {"d", c.attackerPower}},
                           {{"f", target}, {"t", attacker}, {"d", c.targetPower}}}},
                         {"d", uids},
                         {"b", 0}}}};
    EXPECT_EQ(json::parse(action.ToJson()), want);

    // Destroyed units leave the model and are listed as deleted; survivors are listed as modified.
    size_t survivors = 0;
    for (auto [uid, life] : {std::pair{attacker, c.attackerLifeAfter}, std::pair{target, c.targetLifeAfter}}) {
      const bool gone = std::find(uids.begin(), uids.end(), uid) != uids.end();
      EXPECT_EQ(m.manager.FindFieldObj(uid) == nullptr, gone) << uid;
      if (const FieldObject* kept = m.manager.FindFieldObj(uid)) EXPECT_EQ(kept->Life, life);
      survivors += gone ? 0 : 1;
    }
    EXPECT_EQ(context.deleteFieldObjects.size(), uids.size());
    ASSERT_EQ(context.modifiedFieldObjects.size(), survivors);
    for (const FieldObject& f : context.modifiedFieldObjects)
      EXPECT_EQ(f.Life, f.UID == attacker ? c.attackerLifeAfter : c.targetLifeAfter);
  }
}

TEST(TutorialBattleManagerTest, DestroyedUnitsLeaveTheBoardToo) {
  Model m;
  BattlePlayerData own, opp;
  m.manager.battleField().emplace(own, opp, BattleField::CreateMapData());
  // Copies are taken here, so what the board and the attack receive does not depend on records
  // that the attack removes from the manager.
  const FieldObject attacker = m.Unit(kOwn, 3, 2);
  const FieldObject target = m.Unit(kOpp, 2, 2);
  m.manager.battleField()->AddFieldObject(attacker);
  m.manager.battleField()->AddFieldObject(target);
  BattleDataContext context;
  m.manager.CreateAttackMinion(attacker, target, context);
  EXPECT_TRUE(m.manager.battleField()->fieldObjects.empty());
}

TEST(TutorialBattleManagerTest, ManaTurnsCountersAndPlayerDamage) {
  Model m;
  m.manager.opponentPlayerStatus().MaxMana = 2;
  m.manager.opponentPlayerStatus().Mana = 0;
  // The maximum grows by one and the mana is filled up to it: maximum 2 and mana 0 become 3 and 3.
  m.manager.TunStartAddMana(kOpp, 1);
  EXPECT_EQ(m.manager.opponentPlayerStatus().MaxMana, 3);
  EXPECT_EQ(m.manager.opponentPlayerStatus().Mana, 3);
  const MsgAction mana = m.manager.CreateAddMana(kOwn, 2);
  EXPECT_EQ(json::parse(mana.ToJson()),
            json::parse(R"({"i":6,"o":0,"s":0,"t":1,"a":0,"r":{"p":10,"v":2,"m":2,"x":2}})"));
  m.manager.GetActivePlayerDecreaseMana(1);
  EXPECT_EQ(m.manager.playerStatus().Mana, 1);

  // A turn is counted for the side active at that moment: one for player 10 before the switch, two
  // for player 20 after it, three in total.
  m.manager.SetupTurnStart();
  m.manager.ChangeActivePlayer();
  EXPECT_TRUE(m.manager.opponentPlayerBase().Active);
  EXPECT_FALSE(m.manager.playerBase().Active);
  m.manager.SetupTurnStart();
  m.manager.SetupTurnStart();
  EXPECT_EQ(m.manager.totalTurn(), 3);
  EXPECT_EQ(m.manager.GetPlayerTurn(kOwn), 1);
  EXPECT_EQ(m.manager.GetPlayerTurn(kOpp), 2);
  EXPECT_EQ(m.manager.GetPlayerTurn(99), 0);

  EXPECT_EQ(m.manager.GetMessageSeq(), 0);
  EXPECT_EQ(m.manager.GetMessageSeq(), 1);
  EXPECT_EQ(m.manager.GetMessageSeq(), 2);

  m.manager.opponentPlayerStatus().Hp = 20;
  const FieldObject& unit = m.Unit(kOwn, 4, 1);
  // The damage is the unit's power, 20 - 4 = 16. In the message t is 20 because that is the
  // opponent's player id, which here equals the Hp before the hit.
  const MsgAction hit = m.manager.CreateAttackPlayer(unit, kOpp);
  EXPECT_EQ(m.manager.opponentPlayerStatus().Hp, 16);
  EXPECT_EQ(json::parse(hit.ToJson())["r"], json::parse(R"({"f":)" + std::to_string(unit.UID) + R"(,"t":20,"d":4})"));
}

TEST(TutorialBattleManagerTest, HandCardsAndSummons) {
  Model m;
  MasterData::MCard card;
  card.id = 501;
  card.cost = 3;
  card.power = 2;
  card.toughness = 5;
  // Both hands draw on one UID counter, so the opponent's first card gets 1, not 0.
  const HandCardData own = m.manager.CreateHandCardData(kOwn, card);
  const HandCardData opp = m.manager.CreateHandCardData(kOpp, card);
  EXPECT_EQ(own.UID, 0);
  EXPECT_EQ(opp.UID, 1);
  EXPECT_TRUE(own.IsPlayable());
  EXPECT_EQ(own.Cost, 3);
  EXPECT_NE(m.manager.FindHandCard(kOwn, own.UID), nullptr);
  EXPECT_EQ(m.manager.FindHandCard(kOwn, opp.UID), nullptr) << "each side has its own hand";
  EXPECT_EQ(json::parse(m.manager.CreateCardDraw(own, kOwn).ToJson()),
            json::parse(R"({"i":1,"o":0,"s":2,"t":0,"a":1,"r":{"p":10,"u":0,"s":1}})"));

  const FieldObject& unit = m.manager.CreateFieldObject(kOwn, own.UID, card, 2, 3);
  EXPECT_EQ(unit.Power, 2);
  EXPECT_EQ(unit.Life, 5);
  EXPECT_EQ(unit.CanAttack, 2);
  EXPECT_FALSE(unit.ObjStates.has_value());
  const json summon = json::parse(m.manager.CreateSummon(unit, 0).ToJson());
  EXPECT_EQ(summon["i"], 2);
  EXPECT_EQ(summon["r"]["t"], 0);
  EXPECT_EQ(FieldObject(summon["r"]["o"]).CardId, 501) << "the unit is written as its record's keys";

  // In MessagePack a summon is a map of its summon type alone.
  Serializer::RegistResolver();
  // o is filled so that its absence from the bytes shows: 0x81 opens a map of one entry, 0xa1 't'
  // is a one-character key and 0x03 its value. The JSON form above does carry o.
  MsgSummon payload;
  payload.t = 3;
  payload.o = json::object({{"u", 1}});
  EXPECT_EQ(Serializer::Serialize(payload), (std::vector<uint8_t>{0x81, 0xa1, 't', 0x03}));
}

TEST(BattleDataContextTest, CallBuildersAndActionTexts) {
  BattleDataContext context;
  // The builders run from top to bottom, as a braced list guarantees, and the context keeps the
  // latest call, so moving the last row would change the 901 checked below. No argument list and
  // an empty one are different values, as ids 1 and 12 show.
  struct Case {
    SvCall call;
    int32_t id;
    BattleLongArray args;
  } cases[] = {
      {context.CreateSvCallBattleStart(), 1, std::nullopt},
      {context.CreateSvCallOpponentMulliganEnd(), 12, std::vector<int64_t>{}},
      {context.CreateSvCallTurnStart(10, 60, 3, 2), 3, std::vector<int64_t>{10, 60, 3, 2}},
      {context.CreateSvCallTurnEnd(), 9, std::nullopt},
      {context.CreateSvCallEndGame(20), 10, std::vector<int64_t>{20}},
      {context.CreateSvCallUViewUI(), 901, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.call.CallID, c.id);
    EXPECT_EQ(c.call.Args, c.args) << c.id;
  }
  EXPECT_EQ(context.GetSvCall()->CallID, 901) << "the last call built is the message's";

  BattleServerMessage messages;
  context.AddMsgAction(messages.CreateCardDraw(10, 4, DrawState::DiscardToCemetery));
  context.AddMsgAction(messages.CreateAddMana(10, 1, 1, 1));
  const std::vector<std::string> texts = context.GetMsgActions();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(json::parse(texts[0])["r"]["s"], 2);
  EXPECT_EQ(json::parse(texts[1])["i"], 6);
}

}  // namespace
