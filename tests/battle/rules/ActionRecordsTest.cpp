/*
 * Reads battle action JSON into an ActionCommand envelope, builds the typed record that the
 * envelope's id selects, and compares fields, effects, errors and log entries with expected
 * values. Describe turns a record back into JSON, so a fixture case compares as a whole, and
 * Effects does the same for the effect groups of skills and specials. The malformed texts run
 * through the same Describe and must stop with an error that names the record and the key. The
 * effect tests skip the envelope: EffectsOf builds the map from bare groups and First picks a
 * typed record out of it. The log tests run on MirrorWorld, which supplies the card and player
 * names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <variant>

#include "MirrorWorld.h"
#include "battle/rules/ActionRecords.h"
#include "core/korvet/NotImplementedError.h"

namespace {

using namespace Vantor;
using namespace Vantor::Tests;
using J = BattleJsonValue;

// The path hangs on __FILE__, so the fixture is looked up beside the source as it was compiled,
// not in the working directory. A missing file gives an empty array, which the caller's
// ASSERT_FALSE(cases.empty()) turns into a stop.
J LoadActionTexts() {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "fixtures" / "action_texts.json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "no fixture " << path;
    return J::array();
  }
  std::stringstream text;
  text << in.rdbuf();
  return J::parse(text.str());
}

// Each result becomes a positional array [from, to, damage, isRelic]. The fixture rows must keep
// that order, since arrays compare element by element.
J Results(const std::vector<DamageResult>& results) {
  J out = J::array();
  for (const auto& r : results) out.push_back(J::array({r.fromUId, r.toUId, r.damage, r.isRelic}));
  return out;
}

// The class of a record, by its own name inside the type's mangled name.
bool IsClass(const ISkillEffectCommand& record, const std::string& name) {
  // Itanium mangling, as GCC and Clang use it, writes a name's length before the name:
  // DestroySkillCommand appears as "19DestroySkillCommand". Searching with the length keeps a
  // longer class from matching by its tail, because HandDestroySkillCommand appears as
  // "23HandDestroySkillCommand".
  const std::string mangled = typeid(record).name();
  return mangled.find(std::to_string(name.size()) + name) != std::string::npos;
}

// Writes the effect map as [key, [[class, type, target type, uid], ...]] per group. `expected`
// only supplies the class names to test for; the other values come from the records, so a wrong
// record still shows up as a difference in the caller's comparison.
J Effects(const SkillEffectMap& effects, const J& expected) {
  J out = J::array();
  size_t group = 0;
  // `group` counts positions, not keys, so the fixture must list its groups in the order in which
  // the map iterates.
  for (const auto& [key, list] : effects) {
    J records = J::array();
    for (size_t n = 0; n < list.size(); ++n) {
      const auto& record = *list[n];
      const J* want = nullptr;
      // Checking both indexes first keeps a surplus group or record from reading past the expected
      // array. Such a record is written as "not ?", which makes the comparison fail instead of the
      // lookup.
      if (group < expected.size() && n < expected[group][1].size()) want = &expected[group][1][n];
      const std::string cls = want ? (*want)[0].get<std::string>() : "?";
      J entry = J::array({IsClass(record, cls) ? cls : std::string("not ") + cls, static_cast<int>(record.type())});
      // Only records with a single target implement this interface. The others get two nulls, so
      // an entry has four elements either way.
      if (const auto* target = dynamic_cast<const ITargetPermanent*>(&record)) {
        entry.push_back(static_cast<int>(target->GetTargetType()));
        entry.push_back(target->GetUID());
      } else {
        entry.push_back(nullptr);
        entry.push_back(nullptr);
      }
      records.push_back(entry);
    }
    out.push_back(J::array({key, records}));
    ++group;
  }
  return out;
}

// The record of the envelope's id, its fields as the fixture writes them, and its effects.
J Describe(const ActionCommand& command, const J& expectedEffects, J& effects) {
  // Building a record is what reads the body, so a malformed body throws out of this switch.
  // `effects` is assigned only for Skill and Special; for other ids the caller's value stays as it
  // was.
  switch (command.actionId) {
    case ActionID::Draw: {
      const DrawCommand c(command);
      return {{"playerId", c.playerId}, {"drawUId", c.drawUId}, {"state", static_cast<int>(c.state)}};
    }
    case ActionID::Summon: {
      const SummonCommand c(command);
      return {{"playerId", c.playerId}, {"cardUId", c.cardUId}, {"cardCost", c.cardCost},
              {"summonFrom", static_cast<int>(c.summonFrom)}, {"unitUid", c.fieldObject.UID},
              {"unitCardId", c.fieldObject.CardId}};
    }
    case ActionID::Spell: {
      const SpellCommand c(command);
      return {{"cardUId", c.cardUId}, {"playerId", c.playerId}, {"cardId", c.cardId},
              {"cardCost", c.cardCost}, {"x", c.x}, {"y", c.y}};
    }
    case ActionID::Attack: {
      // One action id covers two record shapes, so the reader returns a variant. An attack on a
      // player has a single damage value, while an attack on the field has a list of results and
      // the destroyed uids; the keys written here differ accordingly.
      const auto attack = ReadAttackCommand(command);
      if (const auto* c = std::get_if<PlayerAttackCommand>(&attack)) {
        return {{"fromUId", c->fromUId}, {"toPlayerId", c->toPlayerId}, {"damage", c->damage}};
      }
      const auto& c = std::get<AttackCommand>(attack);
      return {{"results", Results(c.results)}, {"destructedUIds", c.destructedUIds}};
    }
    case ActionID::Ambush: {
      const AmbushCommand c(command);
      return {{"results", Results(c.results)}, {"destructedUIds", c.destructedUIds}};
    }
    case ActionID::ManaAdd: {
      const ManaGainCommand c(command);
      return {{"playerId", c.playerId}, {"mana", c.mana}, {"maxMana", c.maxMana}};
    }
    case ActionID::Skill: {
      const SkillCommand c(command);
      effects = Effects(c.effects, expectedEffects);
      return {{"skillId", c.skillId}, {"cardId", c.cardId}, {"cardUId", c.cardUId}, {"objectUId", c.objectUId},
              {"playerId", c.playerId}, {"x", c.spellPosX}, {"y", c.spellPosY}};
    }
    case ActionID::SkillEffectDelete: {
      const DeleteSkillEffectCommand c(command);
      J targets = J::array();
      for (const auto& t : c.targetCommands) targets.push_back(J::array({static_cast<int>(t.targetType), t.uid}));
      return {{"sid", c.sid}, {"type", static_cast<int>(c.type)}, {"targets", targets}};
    }
    case ActionID::GameEnd: {
      const BattleEndCommand c(command);
      return {{"winnerId", c.winnerId}, {"loserId", c.loserId}, {"reason", static_cast<int>(c.reason)}};
    }
    case ActionID::UnknownCardPlay: {
      const PlaySecretCardCommand c(command);
      return {{"playerId", c.playerId}, {"cardUId", c.cardUId}, {"cost", c.cost}};
    }
    case ActionID::Special: {
      const SpecialCommand c(command);
      effects = Effects(c.effects, expectedEffects);
      return {{"specialId", c.specialId}, {"playerId", c.playerId}, {"targetPlayerId", c.targetPlayerId}};
    }
    case ActionID::HandCardReturn: {
      const BounceCommand c(command);
      return {{"uid", c.uid}, {"state", static_cast<int>(c.state)}};
    }
    case ActionID::Move: {
      const MoveCommand c(command);
      return {{"uid", c.uid}, {"x", c.x}, {"y", c.y}};
    }
    case ActionID::SelectCounter: {
      const SelectNotifyCommand c(command);
      return {{"playerId", c.playerId}, {"cardId", c.cardId}, {"skillId", c.skillId}};
    }
    case ActionID::SpecialReady: {
      const SpecialReadyCommand c(command);
      return {{"playerId", c.playerId}, {"canUse", c.canUse}};
    }
    case ActionID::Destruct: {
      const DestructCommand c(command);
      return {{"uid", c.uid}};
    }
    // An id without a case above yields this plain string, so a fixture entry for such an id has
    // to carry the same string as its "record".
    default: return "no record";
  }
}

TEST(ActionRecordsTest, EveryFixtureTextReadsIntoItsRecordAndEffects) {
  const J cases = LoadActionTexts();
  ASSERT_FALSE(cases.empty());
  for (const J& c : cases) {
    SCOPED_TRACE(c["name"].get<std::string>());
    // Dumping the fixture's JSON and parsing it again sends the case through BattleJson::Parse,
    // with its limits, instead of handing over a ready tree.
    const ActionCommand command(BattleJson::Parse(c["text"].dump()));
    EXPECT_EQ(static_cast<int>(command.actionId), c["text"]["i"].get<int>());
    // The envelope keeps its body as the raw `r` value; the record constructors read it later.
    EXPECT_EQ(command.resultData, c["text"]["r"]);
    // A case without "effects" expects an empty array, which is also what `effects` starts with
    // and keeps when Describe does not assign it.
    const J expectedEffects = c.value("effects", J::array());
    J effects = J::array();
    // This must run before the next check, because Describe fills `effects` as a side effect.
    EXPECT_EQ(Describe(command, expectedEffects, effects), c["record"]);
    EXPECT_EQ(effects, expectedEffects);
  }
}

// Each key goes to its own enum: `i` 2 is Summon, `o` 2 is Minion, `s` 1 is HandCard, `t` 0 is
// Other, `a` 4 is FieldObject. The body is an array no Summon record is built from here, and the
// envelope still reads, since it does not look inside `r`.
TEST(ActionRecordsTest, EnvelopeKeepsItsTypes) {
  const ActionCommand command(J::parse(R"({"i":2,"o":2,"s":1,"t":0,"a":4,"r":[1]})"));
  EXPECT_EQ(command.actionId, ActionID::Summon);
  EXPECT_EQ(command.actionObjectType, ActionObjectType::Minion);
  EXPECT_EQ(command.srcType, SrcType::HandCard);
  EXPECT_EQ(command.targetType, TargetType::Other);
  EXPECT_EQ(command.atType, AtType::FieldObject);
}

// The error names the innermost record being read. A damage entry without `d` is reported as
// DamageResult, not as the attack around it, and a bad element of a plain list is reported under
// the list's key, as with AmbushCommand and `d`.
TEST(ActionRecordsTest, MalformedResultsFailWithTheRecordAndTheKey) {
  struct Case {
    const char* name;
    const char* text;
    const char* record;
    const char* key;
  };
  // An empty key means that the value itself is not an object, so no key was reached. Integers
  // must be whole and fit 32 signed bits: 2147483648 is one above the top and -2147483649 one
  // below the bottom, and 1.5 is refused rather than cut to 1. Flags must be JSON booleans. The id
  // 11 case reports "SkillCommand.r" because its groups go through the same builder as a skill's.
  const Case cases[] = {
      {"envelope without r", R"({"i":1,"o":0,"s":0,"t":0,"a":0})", "ActionCommand", "r"},
      {"envelope id as text", R"({"i":"1","o":0,"s":0,"t":0,"a":0,"r":{}})", "ActionCommand", "i"},
      {"envelope not an object", R"([1,2])", "ActionCommand", ""},
      {"missing required key", R"({"i":1,"o":0,"s":0,"t":0,"a":0,"r":{"p":1,"s":1}})", "DrawCommand", "u"},
      {"u as a string", R"({"i":16,"o":0,"s":0,"t":0,"a":0,"r":{"u":"44"}})", "DestructCommand", "u"},
      {"2^31", R"({"i":16,"o":0,"s":0,"t":0,"a":0,"r":{"u":2147483648}})", "DestructCommand", "u"},
      {"below -2^31", R"({"i":16,"o":0,"s":0,"t":0,"a":0,"r":{"u":-2147483649}})", "DestructCommand", "u"},
      {"a fraction", R"({"i":13,"o":0,"s":0,"t":0,"a":0,"r":{"u":1,"x":1.5,"y":0}})", "MoveCommand", "x"},
      {"flag as a number", R"({"i":15,"o":0,"s":0,"t":0,"a":0,"r":{"p":1,"c":1}})", "SpecialReadyCommand", "c"},
      {"body not an object", R"({"i":9,"o":0,"s":0,"t":0,"a":0,"r":null})", "BattleEndCommand", ""},
      {"damage result without d", R"({"i":4,"o":0,"s":0,"t":2,"a":0,"r":{"r":[{"f":1,"t":2}],"d":[]}})",
       "DamageResult", "d"},
      {"destroyed uid as text", R"({"i":5,"o":0,"s":0,"t":2,"a":0,"r":{"r":[],"d":["x"]}})", "AmbushCommand", "d"},
      {"effect without its key", R"({"i":7,"o":0,"s":0,"t":0,"a":0,"r":{"s":1,"c":1,"cu":1,"ou":1,"p":1,"x":0,"y":0,"r":[{"t":5,"r":[{"x":1}]}]}})",
       "DestroySkillCommand", "u"},
      {"group without t", R"({"i":11,"o":0,"s":0,"t":0,"a":0,"r":{"s":1,"c":1,"r":[{"r":[]}]}})", "SkillCommand.r", "t"},
      {"summon unit n as 1", R"({"i":2,"o":0,"s":0,"t":0,"a":0,"r":{"c":1,"t":0,"o":{"u":1,"c":1,"r":1,"o":1,"v":1,"l":1,"m":1,"t":1,"x":1,"y":1,"p":1,"a":1,"n":1}}})",
       "FieldObject", "n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      // Stays inside the try because the first three cases already fail while the envelope is
      // read; the rest fail in Describe.
      const ActionCommand command(BattleJson::Parse(c.text));
      J effects;
      Describe(command, J::array(), effects);
      // Reached only if nothing threw, so a text that reads without error is a failure too.
      ADD_FAILURE() << "read";
    } catch (const BattleReadError& e) {
      EXPECT_EQ(e.record(), c.record) << e.what();
      EXPECT_EQ(e.key(), c.key) << e.what();
    }
  }
}

// These texts are well formed but ask for something unsupported, which has its own error type.
// Only NotImplementedError is caught, so a BattleReadError would escape and fail the test. The
// messages are compared exactly.
TEST(ActionRecordsTest, UnsupportedAttackTargetsAndRestrictAreNotImplemented) {
  // Target type 3 is neither a player nor a field object, so no attack record is chosen even
  // though `r` and `d` are valid.
  const ActionCommand onHand(J::parse(R"({"i":4,"o":0,"s":0,"t":3,"a":0,"r":{"r":[],"d":[]}})"));
  try {
    ReadAttackCommand(onHand);
    ADD_FAILURE() << "read";
  } catch (const NotImplementedError& e) {
    EXPECT_STREQ(e.what(), "プレイヤーとフィールドオブジェクト以外への攻撃は未対応");
  }
  const J restrict = J::parse(R"([{"t":21,"r":[{"s":1,"u":2}]}])");
  try {
    SkillCommand::Build(restrict);
    ADD_FAILURE() << "built";
  } catch (const NotImplementedError& e) {
    EXPECT_STREQ(e.what(), "無謀は未実装");
  }
}

TEST(ActionRecordsTest, TextsOverTheLimitsAreMalformedBeforeTheyAreRead) {
  // 64 bytes of text and 3 levels of nesting.
  const BattleJsonLimits limits{64, 3};
  // The object and two arrays make exactly 3 levels. The brackets inside the string do not count.
  EXPECT_NO_THROW(BattleJson::Parse(R"({"a":[[1]],"s":"[[[[[[["})", limits));
  EXPECT_THROW(BattleJson::Parse(R"({"a":[[[1]]]})", limits), BattleReadError);
  // One character over the size limit.
  EXPECT_THROW(BattleJson::Parse(std::string(65, ' '), limits), BattleReadError);
  // A text that breaks off surfaces as BattleReadError as well, so callers have one error type to
  // catch for bad input.
  EXPECT_THROW(BattleJson::Parse("{\"i\":", limits), BattleReadError);
  // The escaped quote does not end the string, so the bracket after it is not counted. What
  // remains is array, object, array, object: 4.
  EXPECT_EQ(BattleJson::NestingDepth(R"(["\"[", {"k": [{}]}])"), 4);

  // The defaults: 64 KiB and 32 levels.
  const std::string deep = std::string(33, '[') + std::string(33, ']');
  // The limit is inclusive: 33 levels are refused, 32 pass.
  EXPECT_THROW(BattleJson::Parse(deep), BattleReadError);
  EXPECT_NO_THROW(BattleJson::Parse(std::string(32, '[') + std::string(32, ']')));
  // The two quotes count towards the size: 65536 letters plus 2 make 65538 bytes, over the limit
  // of 65536.
  EXPECT_THROW(BattleJson::Parse("\"" + std::string(64 * 1024, 'a') + "\""), BattleReadError);
}

SkillEffectMap EffectsOf(const char* groups) { return SkillCommand::Build(J::parse(groups)); }

// Returns the first record under `key`, which is the `t` of its group. An absent or empty group
// throws, and a record of another class makes the reference cast throw std::bad_cast, so a wrong
// lookup fails the test instead of reading foreign memory. The reference points into `effects`, so
// the map has to outlive it.
template <class T>
const T& First(const SkillEffectMap& effects, int32_t key) {
  const auto* list = effects.Find(key);
  if (!list || list->empty()) throw std::runtime_error("no effect under " + std::to_string(key));
  return dynamic_cast<const T&>(*list->front());
}

TEST(SkillEffectRecordsTest, OptionalKeysAndNestedRecords) {
  const auto effects = EffectsOf(R"([
    {"t":3,"r":[{"p":10,"u":61,"s":2,"f":2,"h":{"u":61,"c":1,"i":2,"o":5,"p":10,"s":true}}]},
    {"t":14,"r":[{"p":10,"u":63,"s":1,"f":1,"h":null}]},
    {"t":10,"r":[{"u":42,"s":1}]},
    {"t":36,"r":[{"t":60,"p":[{"x":1,"y":3},{"x":3,"y":5}]}]},
    {"t":41,"r":[{"u1":65,"x1":0,"y1":0,"u2":66,"x2":4,"y2":6}]},
    {"t":15,"r":[{"s":6,"p":20,"h":[{"u":70,"c":1,"o":2}]}]},
    {"t":11,"r":[{"u":44,"c":7,"r":2,"o":4,"v":1,"l":6,"m":6,"t":5,"x":2,"y":4,"p":10,"a":0,"n":true}]}
  ])");
  // Key letters mean different things per record. In this hand card `c` is CanUse, `i` the CardId
  // and `o` the Cost; in the field object under type 11 `c` is the CardUid, `r` the CardId and `o`
  // the Power.
  const auto& draw = First<DrawSkillCommand>(effects, 3);
  ASSERT_TRUE(draw.handCardData);
  EXPECT_EQ(draw.handCardData->CanUse, 1);
  EXPECT_EQ(draw.handCardData->CardId, 2);
  EXPECT_EQ(draw.handCardData->Cost, 5);
  EXPECT_TRUE(draw.handCardData->IsOpened);
  EXPECT_EQ(draw.from, DrawFrom::Cemetery);
  // An `h` of null is accepted and leaves the card unset.
  EXPECT_FALSE(First<DuplicateHandSkillCommand>(effects, 14).handCardData);
  const auto& bounce = First<BounceSkillCommand>(effects, 10);
  // The text has no `p` for this record; the player id falls back to 0 instead of raising an
  // error.
  EXPECT_EQ(bounce.playerId, 0);
  EXPECT_EQ(bounce.state, DrawState::ToHand);
  const auto& alliance = First<AllianceSkillCommand>(effects, 36);
  ASSERT_EQ(alliance.positions.size(), 2u);
  EXPECT_EQ(alliance.positions[1].x, 3.0f);
  EXPECT_EQ(alliance.positions[1].y, 5.0f);
  // The text gives only x and y, and z is filled with 0.
  EXPECT_EQ(alliance.positions[1].z, 0.0f);
  // The flat keys u1, x1, y1 and u2, x2, y2 become two entries of `targets`, in that order.
  const auto& swap = First<SwapPositionCommand>(effects, 41);
  EXPECT_EQ(swap.targets[1].uid, 66);
  EXPECT_EQ(swap.targets[1].y, 6);
  const auto& reveal = First<RevealHandSkillCommand>(effects, 15);
  ASSERT_TRUE(reveal.handCards);
  ASSERT_EQ(reveal.handCards->size(), 1u);
  EXPECT_EQ((*reveal.handCards)[0].cost, 2);
  const auto& summon = First<SummonSkillCommand>(effects, 11);
  EXPECT_EQ(summon.fieldObject.UID, 44);
  EXPECT_TRUE(summon.fieldObject.CanUseSkill);
}

TEST(SkillEffectRecordsTest, RevealedHandsThatAreNullOrNoArray) {
  // Three shapes of `h`: null and a missing key both leave handCards unset, while a value that is
  // no array gives a list that is set but empty. Code that uses the hand must therefore test for
  // presence before size.
  const auto effects = EffectsOf(R"([{"t":15,"r":[{"s":1,"p":20,"h":null},{"s":1,"p":20,"h":{"u":1}},{"s":1,"p":20}]}])");
  const auto& list = *effects.Find(15);
  EXPECT_FALSE(dynamic_cast<const RevealHandSkillCommand&>(*list[0]).handCards);
  const auto& notArray = dynamic_cast<const RevealHandSkillCommand&>(*list[1]);
  ASSERT_TRUE(notArray.handCards);
  EXPECT_TRUE(notArray.handCards->empty());
  EXPECT_FALSE(dynamic_cast<const RevealHandSkillCommand&>(*list[2]).handCards);
}

TEST(SkillEffectRecordsTest, RecordsBuiltFromValues) {
  const DamageSkillCommand damage(TargetType::Player, 20, 3, true);
  EXPECT_EQ(damage.type(), SkillType::Damage);
  EXPECT_EQ(damage.uid, 20);
  EXPECT_TRUE(damage.isDestructed);
  // Built from a uid alone, the record takes FieldObject as its target type.
  const DestroySkillCommand destroy(43);
  EXPECT_EQ(destroy.GetUID(), 43);
  EXPECT_EQ(destroy.GetTargetType(), TargetType::FieldObject);
}

TEST(FieldObjectJsonTest, ReadsTheNumbersAndOnlyTheListsJsonCarries) {
  const J full = J::parse(R"({"u":41,"c":7,"r":2,"o":4,"v":1,"l":5,"m":6,"t":3,"x":2,"y":4,"p":10,"a":2,"n":false,
                              "s":[3,4],"k":[{"s":100,"c":3}],"i":[9],"e":[8],"as":[1],"f":[]})");
  const FieldObject unit(full);
  EXPECT_EQ(unit.UID, 41);
  EXPECT_EQ(unit.CardUid, 7);
  EXPECT_EQ(unit.CardId, 2);
  EXPECT_EQ(unit.Power, 4);
  EXPECT_EQ(unit.NormalAttackRange, 1);
  EXPECT_EQ(unit.Life, 5);
  EXPECT_EQ(unit.MaxLife, 6);
  EXPECT_EQ(unit.Cost, 3);
  EXPECT_EQ(unit.XPos, 2);
  EXPECT_EQ(unit.YPos, 4);
  EXPECT_EQ(unit.PlayerID, 10);
  EXPECT_EQ(unit.CanAttack, 2);
  // Of the lists in the text only `s` and `k` are read, into ObjStates and Skills.
  EXPECT_EQ(unit.ObjStates, (std::vector<int32_t>{3, 4}));
  ASSERT_TRUE(unit.Skills);
  ASSERT_EQ(unit.Skills->size(), 1u);
  EXPECT_EQ((*unit.Skills)[0]->SkillID, 100);
  EXPECT_EQ((*unit.Skills)[0]->Cost, 3);
  // The text does carry `i`, `e`, `as` and `f`, yet the matching members stay unset, so nobody may
  // rely on them after reading from JSON.
  EXPECT_FALSE(unit.Sids);
  EXPECT_FALSE(unit.Eids);
  EXPECT_FALSE(unit.AppendedSkillIds);
  EXPECT_FALSE(unit.AffectedSkills);

  // An `s` or `k` that is an object or null is no error, unlike a bad number: ObjStates comes out
  // empty and Skills unset.
  for (const char* lists : {R"()", R"(,"s":{"a":1},"k":{"s":1})", R"(,"s":null,"k":null)"}) {
    SCOPED_TRACE(lists);
    const FieldObject bare(J::parse(std::string(R"({"u":1,"c":1,"r":1,"o":1,"v":1,"l":1,"m":1,"t":1,"x":1,"y":1,"p":1,"a":1,"n":true)") +
                                    lists + "}"));
    EXPECT_EQ(bare.ObjStates, std::vector<int32_t>{});
    EXPECT_FALSE(bare.Skills);
    EXPECT_FALSE(bare.Sids);
  }

  // Neither a number nor the text "true" passes as the flag. Working on a copy of the full unit
  // leaves `n` as the only thing that can fail.
  for (const char* n : {"1", "0.5", "\"true\""}) {
    SCOPED_TRACE(n);
    J bad = full;
    bad["n"] = J::parse(n);
    try {
      const FieldObject unread(bad);
      ADD_FAILURE() << "read";
    } catch (const BattleReadError& e) {
      EXPECT_EQ(e.record(), "FieldObject");
      EXPECT_EQ(e.key(), "n");
    }
  }
}

using ActionRecordLogTest = MirrorWorld;

TEST_F(ActionRecordLogTest, TracesNameTheMasterCard) {
  // For a spell `c` is the card's uid and `r` the master card id, here 1, which the mirror's
  // master data names Scout.
  const SpellCommand spell(ActionCommand(J::parse(R"({"i":3,"o":0,"s":0,"t":0,"a":0,"r":{"c":12,"p":10,"r":1,"t":3,"x":2,"y":6}})")));
  EXPECT_EQ(spell.ToLog(), "## BattleState Spell: CardUID[12], PlayerID[10] Card[Scout], X[2], Y[6]");
  // For a skill `c` is the master card id and `cu` the uid. There is no master card 404, so the
  // log keeps the brackets empty rather than failing.
  const SkillCommand skill(ActionCommand(J::parse(
      R"({"i":7,"o":0,"s":0,"t":0,"a":0,"r":{"s":100,"c":404,"cu":12,"ou":41,"p":10,"x":1,"y":3,"r":[]}})")));
  EXPECT_EQ(skill.ToLog(), "## BattleState Skill: CardUID[12], PlayerID[10], ObjectUID[41], Card[], X[1], Y[3]");
}

TEST_F(ActionRecordLogTest, EndExecAndTheAmbushAttack) {
  // Walks the whole range instead of the named ids, so an id that starts or stops answering true
  // is noticed. Spell (3) and Ambush (5) answer false.
  for (int id = 0; id <= 100; ++id) {
    const bool played = id == 2 || id == 4 || id == 7 || id == 9 || id == 11 || id == 99;
    EXPECT_EQ(EndExecAction::IsEnableEndExec(static_cast<ActionID>(id)), played) << id;
  }
  const AmbushCommand empty(ActionCommand(J::parse(R"({"i":5,"o":0,"s":0,"t":2,"a":0,"r":{"r":[],"d":[]}})")));
  // Without results there is nothing to point at and the getter returns null, so callers have to
  // check it.
  EXPECT_EQ(empty.GetAmbushAttackResult(), nullptr);
  const AmbushCommand one(ActionCommand(J::parse(R"({"i":5,"o":0,"s":0,"t":2,"a":0,"r":{"r":[{"f":50,"t":41,"d":2}],"d":[]}})")));
  ASSERT_NE(one.GetAmbushAttackResult(), nullptr);
  EXPECT_EQ(one.GetAmbushAttackResult()->fromUId, 50);
}

TEST_F(ActionRecordLogTest, EffectRecordsWriteTheirLogEntries) {
  const auto effects = EffectsOf(R"([
    {"t":1,"r":[{"s":1,"u":41,"h":-2,"p":0,"e":6,"f":4}]},
    {"t":5,"r":[{"u":43}]},
    {"t":3,"r":[{"p":20,"u":60,"s":1,"f":0}]},
    {"t":13,"r":[{"p":20,"u":62,"s":1}]},
    {"t":11,"r":[{"u":44,"c":7,"r":2,"o":4,"v":1,"l":6,"m":6,"t":5,"x":2,"y":4,"p":10,"a":0,"n":true}]},
    {"t":33,"r":[{"p":20,"u":65,"c":2}]},
    {"t":16,"r":[{"p":20,"c":2,"s":3,"cu":13,"u":46}]},
    {"t":15,"r":[{"s":6,"p":20,"h":[]}]}
  ])");
  // The buff and destroy records do not say whose unit they hit. Their log entries take the player
  // and the card from this unit.
  FieldObject unit;
  unit.PlayerID = 10;
  unit.CardId = 2;
  const auto scout = mirror.CreateTempBattleCardData(1);
  const auto warden = mirror.CreateTempBattleCardData(2);
  struct Case {
    const char* name;
    BattleLog log;
    BattleLogType type;
    int32_t playerId, cardId;
    std::vector<std::string> texts;
  };
  // The room player and the base must be in place before `cases`, because the table builds its log
  // entries as it is initialised and the hand look entry takes the name "Rival" from the
  // opponent's data.
  mirror.SetRoomPlayer([] {
    Player p;
    p.PlayerId = kOpponentId;
    p.Name = "Rival";
    return p;
  }());
  PlayerBase opponentBase;
  opponentBase.Id = kOpponentId;
  mirror.UpdatePlayerBase(opponentBase);
  // Buff changes are written with their sign, zero as "+0": `p` 0 and `h` -2 give "+0", "-2". A
  // draw or cantrip with a null card switches to Sub_DrawUnknown, with card 0 and no texts, while
  // a hand over keeps its type and only loses the card and name. In the counter entry CardID 2 is
  // Warden's, but the text names Scout.
  const Case cases[] = {
      {"buff", First<BuffSkillCommand>(effects, 1).ToBattleLog(unit, "Warden"), BattleLogType::Sub_ParamBuff, 10, 2,
       {"Warden", "+0", "-2"}},
      {"destroy", First<DestroySkillCommand>(effects, 5).ToBattleLog(unit, "Warden"), BattleLogType::Sub_Destroy, 10, 2,
       {"Warden"}},
      {"draw known", First<DrawSkillCommand>(effects, 3).ToBattleLog(scout.get()), BattleLogType::Sub_Draw, 20, 1,
       {"Scout"}},
      {"draw unknown", First<DrawSkillCommand>(effects, 3).ToBattleLog(nullptr), BattleLogType::Sub_DrawUnknown, 20, 0,
       {}},
      {"cantrip unknown", First<CantripSkillCommand>(effects, 13).ToBattleLog(nullptr), BattleLogType::Sub_DrawUnknown,
       20, 0, {}},
      {"hand over", First<DrawSkillCommand>(effects, 3).ToBattleLogByHandOver(warden.get()),
       BattleLogType::Sub_HandOver, 20, 2, {"Warden"}},
      {"hand over of a card the mirror lacks", First<CantripSkillCommand>(effects, 13).ToBattleLogByHandOver(nullptr),
       BattleLogType::Sub_HandOver, 20, 0, {}},
      {"summon", First<SummonSkillCommand>(effects, 11).ToBattleLog("Warden"), BattleLogType::Sub_Summon, 10, 2,
       {"Warden"}},
      {"hand destroy", First<HandDestroySkillCommand>(effects, 33).ToBattleLog(warden.get()),
       BattleLogType::Sub_HandDestroy, 20, 2, {"Warden"}},
      {"counter", First<InvalidationSkillCommand>(effects, 16).ToBattleLog(warden.get(), scout.get()),
       BattleLogType::Sub_Counter, 20, 2, {"Scout"}},
      {"hand look", First<RevealHandSkillCommand>(effects, 15).ToBattleLog(mirror.opponentBattleData),
       BattleLogType::Sub_HandLook, 20, 0, {"Rival"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.log.LogType, c.type);
    EXPECT_EQ(c.log.PlayerID, c.playerId);
    EXPECT_EQ(c.log.CardID, c.cardId);
    EXPECT_EQ(c.log.SpecialID, 0);
    EXPECT_EQ(c.log.MessageList, c.texts);
  }
}

}  // namespace
