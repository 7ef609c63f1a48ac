/*
 * Checks how skill target rules are built, evaluated and shown. Master rows become
 * TargetSelectInfo values whose conditions form a postfix list, and IsTarget then weighs side,
 * unit type, protecting buffs and that list against a single unit. The first fixture supplies the
 * master rows, while the plain tests write rules by hand and try them on loose units or on a small
 * board of both sides. One test counts heap allocations and runs only under AddressSanitizer. The
 * last fixture follows a rule to the screen, where a cursor turns it into marks and animator
 * states for one frame, and reports presses through the event hub.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BuffedFieldObject.h"
#include "battle/rules/BuffWorld.h"
#include "battle/rules/IFieldBuffOwner.h"
#include "battle/rules/TargetCursor.h"
#include "battle/rules/TargetSelectInfo.h"
#include "core/korvet/NotImplementedError.h"
#include "data/MasterDataSetFixture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang announces the sanitizer through __has_feature and gcc through __SANITIZE_ADDRESS__. The
// two clang conditions stay nested, because a preprocessor without __has_feature could not parse
// the call in a combined condition.
#define TARGET_RULES_COUNT_ALLOCATIONS 1
#endif
#endif
#if !defined(TARGET_RULES_COUNT_ALLOCATIONS) && defined(__SANITIZE_ADDRESS__)
#define TARGET_RULES_COUNT_ALLOCATIONS 1
#endif
#if defined(TARGET_RULES_COUNT_ALLOCATIONS)
// The sanitizer runtime's allocation hooks (both clang's and gcc's runtimes have them).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace Vantor::Tests {
namespace {

using MasterData::MCondition;
using MasterData::MTarget;
using MasterData::SkillSelectType;
using Legion = MTarget::Legion;
using TargetType = MTarget::TargetType;

// A unit with a readable label, so that expected targets can be written as names. The player id
// follows from the side: 20 for the opponent, 10 for the own player.
class RuleUnit : public BuffedFieldObject {
 public:
  RuleUnit(std::string n, FieldType type, bool opponent, int32_t uidValue, std::shared_ptr<MasterData::MCard> card = nullptr)
      : BuffedFieldObject(type, opponent, opponent ? 20 : 10, std::move(card)), label(std::move(n)) {
    uid = uidValue;
  }
  std::string label;
};

// A card with the given faction and tribes. Passing nullopt gives a card without a tribe list,
// which the tribe conditions treat differently from having no card at all.
std::shared_ptr<MasterData::MCard> Card(int32_t org, std::optional<std::vector<int32_t>> tribes) {
  auto card = MasterCard(900100 + org, "Card");
  card->org = org;
  card->tribe = std::move(tribes);
  return card;
}

std::shared_ptr<const ITargetSelectCondition> Value(MCondition::TargetType type, MCondition::Operator op, int32_t v) {
  return std::make_shared<TargetSelectConditionValue>(type, op, v);
}
std::shared_ptr<const ITargetSelectCondition> Op(MTarget::Operator op) {
  return std::make_shared<TargetSelectConditionOperator>(op);
}
// A rule over anything with these postfix conditions.
TargetSelectInfo Rule(std::vector<std::shared_ptr<const ITargetSelectCondition>> conditions) {
  // The type keeps its default and the legion takes in both sides, which leaves the decision to
  // the conditions.
  TargetSelectInfo info;
  info.legion = Legion::All;
  info.conditions = std::move(conditions);
  return info;
}

using C = MCondition::TargetType;
using O = MCondition::Operator;

// The master rows of the rule tests: conditions 1 Power >= 3, 2 Toughness < 2, 3 Power == 5; targets of
// every operator pair, and effects pointing at them.
class TargetRulesMaster : public ::testing::Test {
 protected:
  TargetRulesMaster() {
    // Only three lists of the loaded document are replaced; its other tables stay as they were.
    Json doc = LoadMiniMaster();
    doc["m_condition_list"] = Json::array({Condition(1, C::Power, O::Greater, 3), Condition(2, C::Toughness, O::Less, 2),
                                           Condition(3, C::Power, O::Equal, 5), Condition(4, C::Tribe, O::Greater, 7)});
    // The five numbers are first condition, operator, second condition, operator, third condition,
    // where 0 stands for none. Operator 1 is And and 2 is Or, so {1, 2, 2, 1, 3} reads c1 Or c2
    // And c3.
    doc["m_target_list"] = Json::array({
        Target(10, Legion::Opponent, TargetType::Minion, {1, 1, 2, 0, 0}, true),  // c1 And c2
        Target(11, Legion::All, TargetType::None, {1, 1, 2, 2, 3}, true),         // c1 And c2 Or c3
        Target(12, Legion::All, TargetType::None, {1, 2, 2, 1, 3}, true),         // c1 Or c2 And c3
        Target(13, Legion::All, TargetType::None, {3, 0, 0, 0, 0}, true),         // c3, operator None
        Target(14, Legion::All, TargetType::None, {3, 1, 0, 0, 0}, true),         // c3 And (no second)
        Target(15, Legion::All, TargetType::None, {1, 0, 0, 0, 0}, false),        // not a choice
        Target(16, Legion::All, TargetType::None, {4, 0, 0, 0, 0}, true),         // tribe at least 7
        Target(17, Legion::Own, TargetType::Player, {0, 0, 0, 0, 0}, true),
    });
    doc["m_effect_list"] = Json::array();
    // Each of these effects shares its id with its target, so one number in a test names both
    // rows.
    for (int32_t id = 10; id <= 17; ++id) doc["m_effect_list"].push_back(Json{{"i", id}, {"to", id}, {"et", 1}});
    // Effects 17 and 18 share target 17 and differ only in effect type, so any difference between
    // their rules comes from that type.
    doc["m_effect_list"].push_back(Json{{"i", 18}, {"to", 17}, {"et", 127}});
    doc["m_effect_list"].push_back(Json{{"i", 19}, {"to", 99}, {"et", 1}});  // no such target
    master = ReadySet(doc);
  }
  static Json Condition(int32_t id, C type, O op, int32_t value) {
    return {{"i", id}, {"t", static_cast<int32_t>(type)}, {"o", static_cast<int32_t>(op)}, {"v", value}};
  }
  static Json Target(int32_t id, Legion legion, TargetType type, std::array<int32_t, 5> c, bool select) {
    return {{"i", id},       {"tl", static_cast<int32_t>(legion)}, {"tt", static_cast<int32_t>(type)},
            {"ci1", c[0]},   {"co1", c[1]},                         {"ci2", c[2]},
            {"co2", c[3]},   {"ci3", c[4]},                         {"e", select}};
  }
  // Builds the rules in the order of the ids. Build drops some effects, so an index in the result
  // is not an offset from the first id: with 10 to 19 requested, index 6 is effect 17 and index 7
  // is effect 18.
  std::vector<TargetSelectInfo> Rules(std::vector<int32_t> effectIds) const {
    MasterData::MasterRows<MasterData::MEffect> effects;
    for (int32_t id : effectIds) effects.push_back(master->GetEffect(id));
    return TargetSelectInfoUtility::Build(effects, *master);
  }
  // The postfix list as text: values by type, operators by name.
  static std::string Postfix(const TargetSelectInfo& info) {
    std::string out;
    for (const auto& c : info.conditions) {
      if (!out.empty()) out += ' ';
      // The selectType tag is what makes the static_casts below valid, as the list holds only base
      // pointers.
      if (c->selectType() == TargetSelectConditionType::Value) {
        const auto& v = static_cast<const TargetSelectConditionValue&>(*c);
        out += Korvet::Format("{0}{1}{2}", v.type, v.op, v.value);
      } else {
        out += std::string(Korvet::EnumMemberName(static_cast<const TargetSelectConditionOperator&>(*c).op));
      }
    }
    return out;
  }

  eng::testing::Host host;
  std::shared_ptr<MasterData::MasterDataSet> master;
};

TEST_F(TargetRulesMaster, BuildTurnsEachSelectableEffectIntoARuleWithItsOwnPostfixConditions) {
  const std::vector<TargetSelectInfo> rules = Rules({10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
  ASSERT_EQ(rules.size(), 8u);  // 15 is not a choice, 19 has no target row
  // And binds tighter than Or. For effect 12, c1 Or c2 And c3, the pair c2 c3 And is written out
  // before the Or; for effect 11 the And is already complete when c3 arrives. A row without
  // conditions gives an empty list, without even a None.
  const std::vector<std::string> postfix = {
      "PowerGreater3 ToughnessLess2 And None",  // operator 2 None follows the second condition
      "PowerGreater3 ToughnessLess2 And PowerEqual5 Or",
      "PowerGreater3 ToughnessLess2 PowerEqual5 And Or",
      "PowerEqual5 None",
      "PowerEqual5 And",
      "TribeGreater7 None",
      "",
      "",
  };
  for (size_t i = 0; i < rules.size(); ++i) EXPECT_EQ(Postfix(rules[i]), postfix[i]) << i;
  EXPECT_EQ(rules[0].legion, Legion::Opponent);
  EXPECT_EQ(rules[0].type, TargetType::Minion);
  EXPECT_EQ(rules[0].skillEffectType, SkillEffectType::Other);
  EXPECT_FALSE(rules[6].requireCheckRelicLimit);
  EXPECT_TRUE(rules[7].requireCheckRelicLimit);  // effect type 127
}

TEST_F(TargetRulesMaster, ConditionsDecideByTheirPrecedenceAndAtLeastBelowBounds) {
  const std::vector<TargetSelectInfo> rules = Rules({10, 11, 12, 13, 14});
  struct Case {
    size_t rule;
    int32_t power, toughness;
    bool target;
  };
  // Greater includes its bound and Less does not: power 3 passes "at least 3", while toughness 2
  // fails "below 2". Only the pair with power 3 and toughness 3 tells rules 1 and 2 apart. There
  // c1 holds and c2 and c3 fail, so (c1 and c2) or c3 is false, but c1 or (c2 and c3) is true.
  const Case cases[] = {
      // Power at least 3 and toughness below 2.
      {0, 3, 1, true}, {0, 3, 2, false}, {0, 2, 1, false}, {0, 9, 0, true},
      // (c1 and c2) or c3 against c1 or (c2 and c3).
      {1, 5, 5, true}, {2, 5, 5, true},    // c1, c3
      {1, 1, 1, false}, {2, 1, 1, false},  // c2 only
      {1, 3, 3, false}, {2, 3, 3, true},   // c1 only
      // One condition, then None or a lone And: that condition decides.
      {3, 5, 9, true}, {3, 4, 9, false}, {4, 5, 9, true}, {4, 4, 9, false},
  };
  // The invoker is on the own side and the tested units are enemy minions, because rule 0 accepts
  // only opponent minions. With any other unit its conditions would not decide the result.
  RuleUnit invoker("invoker", FieldType::Minion, false, 1);
  for (const Case& c : cases) {
    RuleUnit unit("u", FieldType::Minion, true, 3);
    unit.power = c.power;
    unit.toughness = c.toughness;
    EXPECT_EQ(TargetSelectInfoUtility::IsTarget(rules[c.rule], SkillSelectType::Area, &invoker, unit), c.target)
        << "rule " << c.rule << " power " << c.power << " toughness " << c.toughness;
  }
}

// Building the rule succeeds and the error comes from IsTarget, so such a row does no harm until a
// unit is tested against it.
TEST_F(TargetRulesMaster, ATribeAtLeastIsADataErrorOnlyWhenEvaluated) {
  std::vector<TargetSelectInfo> rules;
  ASSERT_NO_THROW(rules = Rules({16}));
  // The unit has exactly tribe 7, the bound of the condition, so an ordinary at-least comparison
  // would have answered true instead of throwing.
  RuleUnit unit("u", FieldType::Minion, false, 3, Card(1, std::vector<int32_t>{7}));
  // Written as try and catch rather than EXPECT_THROW because the message text is compared too.
  try {
    TargetSelectInfoUtility::IsTarget(rules[0], SkillSelectType::Area, nullptr, unit);
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "部族の設定に以上未満は使用できない");
  }
}

TEST(TargetRules, TribeFactionAndUnknownConditions) {
  RuleUnit tribal("tribal", FieldType::Minion, false, 1, Card(4, std::vector<int32_t>{7, 8}));
  RuleUnit tribeless("tribeless", FieldType::Minion, false, 2, Card(5, std::nullopt));
  RuleUnit cardless("cardless", FieldType::Minion, false, 3);
  struct Case {
    std::shared_ptr<const ITargetSelectCondition> condition;
    bool tribalIs, tribelessIs, cardlessIs;
  };
  // Tribe Equal is true when any tribe in the list matches, so {7, 8} satisfies 8. A card without
  // tribes satisfies NotEqual, but a unit without a card fails both. Factions differ here: a
  // missing card reads as faction 0, so NotEqual 4 holds for the cardless unit. An operator or
  // type of None answers false, even where the values would be equal.
  const Case cases[] = {
      {Value(C::Tribe, O::Equal, 8), true, false, false},
      {Value(C::Tribe, O::NotEqual, 8), false, true, false},  // no card: false whatever the operator
      {Value(C::Tribe, O::None, 8), false, false, false},
      {Value(C::Organization, O::Equal, 4), true, false, false},
      {Value(C::Organization, O::NotEqual, 4), false, true, true},
      {Value(C::Power, O::None, 0), false, false, false},
      {Value(C::None, O::Equal, 0), false, false, false},
  };
  for (const Case& c : cases) {
    const TargetSelectInfo rule = Rule({c.condition});
    SCOPED_TRACE(Korvet::Format("{0} {1}", static_cast<const TargetSelectConditionValue&>(*c.condition).type,
                                static_cast<const TargetSelectConditionValue&>(*c.condition).op));
    EXPECT_EQ(TargetSelectInfoUtility::IsTarget(rule, SkillSelectType::Area, nullptr, tribal), c.tribalIs);
    EXPECT_EQ(TargetSelectInfoUtility::IsTarget(rule, SkillSelectType::Area, nullptr, tribeless), c.tribelessIs);
    EXPECT_EQ(TargetSelectInfoUtility::IsTarget(rule, SkillSelectType::Area, nullptr, cardless), c.cardlessIs);
  }
  // A condition type outside the enum throws, unlike None, which merely answers false.
  EXPECT_THROW(TargetSelectInfoUtility::IsTarget(Rule({Value(static_cast<C>(9), O::Equal, 0)}), SkillSelectType::Area,
                                                 nullptr, tribal),
               NotImplementedError);
  EXPECT_EQ(TargetSelectInfoUtility::GetConditionTargetValue(C::Organization, cardless), 0);
  // Operators alone leave nothing to decide on.
  EXPECT_FALSE(TargetSelectInfoUtility::IsTarget(Rule({Op(MTarget::Operator::And)}), SkillSelectType::Area, nullptr,
                                                 tribal));
}

// A unit that gives only its card answers the faction through the card (the interface's own reading).
TEST(TargetRules, AFactionConditionReadsTheCardOfAUnitThatGivesOnlyItsCard) {
  // Overrides the faction getter to call the interface's default directly, going past whatever the
  // unit base class answers.
  struct CardOnly : RuleUnit {
    using RuleUnit::RuleUnit;
    int32_t GetCardOrg() const override { return IFieldObject::GetCardOrg(); }
  };
  const CardOnly carded("carded", FieldType::Minion, false, 1, Card(4, std::nullopt));
  const CardOnly cardless("cardless", FieldType::Minion, false, 2);
  const TargetSelectInfo four = Rule({Value(C::Organization, O::Equal, 4)});
  // Faction 0 separates the two units the other way round: the carded one has 4 and fails, while
  // the cardless one reads as 0 and passes.
  const TargetSelectInfo none = Rule({Value(C::Organization, O::Equal, 0)});
  EXPECT_TRUE(TargetSelectInfoUtility::IsTarget(four, SkillSelectType::Area, nullptr, carded));
  EXPECT_FALSE(TargetSelectInfoUtility::IsTarget(four, SkillSelectType::Area, nullptr, cardless));
  EXPECT_FALSE(TargetSelectInfoUtility::IsTarget(none, SkillSelectType::Area, nullptr, carded));
  EXPECT_TRUE(TargetSelectInfoUtility::IsTarget(none, SkillSelectType::Area, nullptr, cardless));
}

// Both sides' units: the invoking minion, another own minion, an own relic, an opponent minion and both
// avatars.
struct Board {
  RuleUnit invoker{"invoker", FieldType::Minion, false, 1};
  RuleUnit ownMinion{"ownMinion", FieldType::Minion, false, 2};
  RuleUnit ownRelic{"ownRelic", FieldType::Relic, false, 3};
  RuleUnit enemyMinion{"enemyMinion", FieldType::Minion, true, 4};
  RuleUnit ownAvatar{"ownAvatar", FieldType::Player, false, 10};
  RuleUnit enemyAvatar{"enemyAvatar", FieldType::Player, true, 20};
  // Returns pointers into this board, so they are valid only while the board lives. Each call
  // builds a new vector, which matters to the allocation test.
  std::vector<RuleUnit*> all() { return {&invoker, &ownMinion, &ownRelic, &enemyMinion, &ownAvatar, &enemyAvatar}; }

  // Runs IsTarget on each unit and collects the labels of those accepted. A set makes the
  // comparison independent of board order and prints names when it fails.
  std::set<std::string> Targets(const TargetSelectInfo& info, SkillSelectType selectType, const ISkillInvoker* src) {
    std::set<std::string> out;
    for (RuleUnit* u : all())
      if (TargetSelectInfoUtility::IsTarget(info, selectType, src, *u)) out.insert(u->label);
    return out;
  }
};

TEST(TargetRules, LegionAndTypeRelativeToTheInvoker) {
  Board b;
  b.enemyAvatar.hand = 1;
  using S = std::set<std::string>;
  struct Case {
    Legion legion;
    TargetType type;
    S targets;
  };
  // None narrows nothing, whether as legion or as type: legion None still accepts minions of both
  // sides, and type None accepts the enemy avatar beside the enemy minion. Permanent covers
  // minions and relics but no avatars. Tile matches no unit at all.
  const Case cases[] = {
      {Legion::AllWithoutInvoker, TargetType::PlayerOrMinion, {"ownMinion", "enemyMinion", "ownAvatar", "enemyAvatar"}},
      {Legion::Opponent, TargetType::None, {"enemyMinion", "enemyAvatar"}},
      {Legion::Own, TargetType::Permanent, {"invoker", "ownMinion", "ownRelic"}},
      {Legion::All, TargetType::Relic, {"ownRelic"}},
      {Legion::None, TargetType::Minion, {"invoker", "ownMinion", "enemyMinion"}},
      {Legion::All, TargetType::Player, {"ownAvatar", "enemyAvatar"}},
      {Legion::All, TargetType::Invoker, {"invoker"}},
      {Legion::All, TargetType::Tile, {}},
      {Legion::All, TargetType::Hand, {"enemyAvatar"}},  // the own player holds no card
  };
  for (const Case& c : cases) {
    TargetSelectInfo info;
    info.legion = c.legion;
    info.type = c.type;
    EXPECT_EQ(b.Targets(info, SkillSelectType::Single, &b.invoker), c.targets) << static_cast<int>(c.legion) << "/"
                                                                               << static_cast<int>(c.type);
  }
  // An avatar's uid may be a minion's too: the invoker is told by field type and uid.
  b.ownAvatar.uid = 1;
  TargetSelectInfo invokerOnly;
  invokerOnly.type = TargetType::Invoker;
  EXPECT_EQ(b.Targets(invokerOnly, SkillSelectType::Single, &b.invoker), S{"invoker"});

  const TargetSelectInfo attack = TargetSelectInfoUtility::BuildAttack(b.invoker);
  EXPECT_EQ(attack.skillEffectType, SkillEffectType::Damage);
  EXPECT_EQ(b.Targets(attack, SkillSelectType::Single, &b.invoker), (S{"enemyMinion", "enemyAvatar"}));
  // Only the fields are compared here, since the table above already shows that a Tile rule
  // accepts none of the board's units.
  const TargetSelectInfo tile = TargetSelectInfoUtility::BuildTile();
  EXPECT_EQ(tile.type, TargetType::Tile);
  EXPECT_EQ(tile.legion, Legion::All);
  EXPECT_EQ(tile.skillEffectType, SkillEffectType::Other);
}

TEST(TargetRules, HandNeedsAnAvatarWithAtLeastOneCard) {
  Board b;
  TargetSelectInfo info;
  info.legion = Legion::Opponent;
  info.type = TargetType::Hand;
  // Zero and one lie on either side of the limit, and five shows that a larger hand changes
  // nothing.
  for (int32_t hand : {0, 1, 5}) {
    b.enemyAvatar.hand = hand;
    b.enemyMinion.hand = hand;  // a minion never counts, whatever it answers
    EXPECT_EQ(b.Targets(info, SkillSelectType::Player, &b.invoker),
              hand > 0 ? std::set<std::string>{"enemyAvatar"} : std::set<std::string>{})
        << hand;
  }
}

TEST(TargetRules, SelectTypesSkipUnitsTheirBuffsProtect) {
  struct Case {
    FieldBuffType buff;
    SkillSelectType selectType;
    bool spell;  // the invoker is the player
    bool target;
  };
  // NoSelection protects against all three select types. Hide protects against Single but not
  // Area. InvalidSpell needs two things at once, a Single selection and the player as invoker, so
  // changing either one makes the unit a target again. Taunt is the control case: a buff that
  // blocks nothing here.
  const Case cases[] = {
      {FieldBuffType::NoSelection, SkillSelectType::Player, false, false},
      {FieldBuffType::NoSelection, SkillSelectType::Area, false, false},
      {FieldBuffType::NoSelection, SkillSelectType::Single, false, false},
      {FieldBuffType::Hide, SkillSelectType::Single, false, false},
      {FieldBuffType::Hide, SkillSelectType::Area, false, true},
      {FieldBuffType::InvalidSpell, SkillSelectType::Single, true, false},  // a single-target spell
      {FieldBuffType::InvalidSpell, SkillSelectType::Single, false, true},  // a minion's single-target skill
      {FieldBuffType::InvalidSpell, SkillSelectType::Area, true, true},
      {FieldBuffType::Taunt, SkillSelectType::Single, true, true},
  };
  for (const Case& c : cases) {
    // A fresh board for each case keeps buffs from piling up on the same minion.
    Board b;
    b.enemyMinion.AddBuff(1, FieldBuffDataUtility::GetData(c.buff));
    TargetSelectInfo info;
    info.legion = Legion::Opponent;
    info.type = TargetType::Minion;
    const ISkillInvoker* src = c.spell ? static_cast<const ISkillInvoker*>(&b.ownAvatar) : &b.invoker;
    EXPECT_EQ(TargetSelectInfoUtility::IsTarget(info, c.selectType, src, b.enemyMinion), c.target)
        << static_cast<int>(c.buff) << " " << static_cast<int>(c.selectType) << " " << c.spell;
  }
}

TEST(TargetRules, AListLongerThanTheStackIsRefused) {
  // The host captures the log that the last check reads.
  eng::testing::Host host;
  RuleUnit unit("u", FieldType::Minion, false, 1);
  unit.power = 1;
  // Fills the list to exactly the limit with a condition the unit meets, so the longest accepted
  // list still evaluates to true.
  std::vector<std::shared_ptr<const ITargetSelectCondition>> full(TargetSelectInfoUtility::kStackSize,
                                                                  Value(C::Power, O::Equal, 1));
  EXPECT_TRUE(TargetSelectInfoUtility::IsTarget(Rule(full), SkillSelectType::Area, nullptr, unit));
  // The added entry is an operator, which would take values off the stack rather than put one on.
  // It is refused all the same, so the limit applies to the length of the list and not to the
  // depth reached.
  full.push_back(Op(MTarget::Operator::And));
  EXPECT_FALSE(TargetSelectInfoUtility::IsTarget(Rule(full), SkillSelectType::Area, nullptr, unit));
  // A count of one also shows that the accepted list logged no error.
  EXPECT_EQ(host.log().Count("conditions are more than the evaluator holds", eng::LogType::Error), 1u);
}

#if defined(TARGET_RULES_COUNT_ALLOCATIONS)
// Gates the counter, so that allocations made while preparing or checking the test are left out.
// Both globals are atomic because the hook sees allocations from every thread of the process.
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};
// Runs inside each allocation, so it must not allocate itself. Relaxed order is enough, since the
// counter publishes no other data.
void CountMalloc(const volatile void*, size_t) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
}
// The hooks are installed as a pair, so frees get a function that does nothing.
void IgnoreFree(const volatile void*) {}
#endif

TEST(TargetRules, IsTargetAllocatesNothing) {
#if !defined(TARGET_RULES_COUNT_ALLOCATIONS)
  GTEST_SKIP() << "allocations are counted by the AddressSanitizer allocator hooks";
#else
  // Static, so that repeating the test in one process installs the hooks once. A second pair would
  // count each allocation twice. The install function returns 0 on failure.
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(CountMalloc, IgnoreFree) != 0;
  ASSERT_TRUE(installed);
  Board b;
  // Spreads the values so that units take different paths through the conditions: uid 1 gets power
  // 1 and toughness 3, uid 3 gets 3 and 1, and the enemy avatar with uid 20 gets 20 and -16.
  for (RuleUnit* u : b.all()) {
    u->power = u->uid;
    u->toughness = 4 - u->uid;
  }
  // Gives the buff check something to find when the own avatar invokes with Single.
  b.ownRelic.AddBuff(1, FieldBuffDataUtility::GetData(FieldBuffType::InvalidSpell));
  b.enemyAvatar.hand = 2;
  std::vector<TargetSelectInfo> rules;
  for (auto [legion, type] : {std::pair{Legion::AllWithoutInvoker, TargetType::PlayerOrMinion},
                              std::pair{Legion::All, TargetType::Hand}, std::pair{Legion::Own, TargetType::Permanent}}) {
    // Reads as (power at least 3 and toughness below 3) or faction not 9. The board's units have
    // no card and so read as faction 0, which makes the last condition true for them; legion, type
    // and buffs decide what remains.
    TargetSelectInfo info =
        Rule({Value(C::Power, O::Greater, 2), Value(C::Toughness, O::Less, 3), Op(MTarget::Operator::And),
              Value(C::Organization, O::NotEqual, 9), Op(MTarget::Operator::Or)});
    info.legion = legion;
    info.type = type;
    rules.push_back(std::move(info));
  }
  auto card = Card(3, std::vector<int32_t>{1});
  RuleUnit carded("carded", FieldType::Minion, true, 7, card);
  rules.push_back(Rule({Value(C::Tribe, O::Equal, 1), Value(C::Organization, O::Equal, 3), Op(MTarget::Operator::And)}));
  // Taken before counting starts, because all() builds a vector and would itself be counted.
  const std::vector<RuleUnit*> units = b.all();
  int found = 0;
  g_allocations = 0;
  g_counting = true;
  // Ten rounds of 4 rules, 6 units and 3 select types with two calls each make 1440 calls, none of
  // which may allocate.
  for (int round = 0; round < 10; ++round)
    for (const TargetSelectInfo& rule : rules)
      for (RuleUnit* u : units)
        for (SkillSelectType s : {SkillSelectType::Player, SkillSelectType::Single, SkillSelectType::Area}) {
          found += TargetSelectInfoUtility::IsTarget(rule, s, &b.ownAvatar, *u) ? 1 : 0;
          found += TargetSelectInfoUtility::IsTarget(rule, s, &b.invoker, carded) ? 1 : 0;
        }
  // Counting stops before the checks, as the test framework may allocate while evaluating them.
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  // Some calls must have accepted a unit; otherwise a zero count could come from early rejections
  // alone.
  EXPECT_GT(found, 0);
#endif
}

// Sets up one own minion with a canvas and a cursor whose view has finished loading, so the tests
// can use view() straight away. The constructor waits up to 120 frames for that view.
class TargetCursorTest : public ::testing::Test {
 protected:
  TargetCursorTest() {
    canvas = &eng::CreateObject("UnitCanvas", &world.anchor->transform());
    unit = std::make_unique<PlacedUnit>(FieldType::Minion, false, 10, MasterCard(900001, "Knight"), 2, 4);
    unit->uid = 5;
    // Set before the cursor's Setup, because a permanent's cursor view is placed on the unit's
    // canvas.
    unit->canvas = &canvas->transform();
    node = MakeNode<NUIBehaviour>(*world.w.vm, &world.anchor->transform());
    cursor = MakeNode<TargetCursor>(*node, &world.anchor->transform(), unit.get());
    cursor->Setup(hub);
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(world.w.host.RunUntil([&] { return cursor->view() != nullptr; }, 120));
  }
  TargetCursorView& view() { return *cursor->view(); }
  bool Icon(const eng::Ref<eng::SceneObject>& icon) { return icon && icon->activeSelf(); }
  bool Param(const char* name) { return view().m_Animator->GetBool(name); }

  // Members are destroyed in reverse order, so the cursor and its parent node go before the unit,
  // the hub and the world they were built with. Keep the world first.
  BuffWorld world;
  BattleEventSubscription hub;
  eng::SceneObject* canvas = nullptr;
  std::unique_ptr<PlacedUnit> unit;
  NodeRef<NUIBehaviour> node;
  NodeRef<TargetCursor> cursor;
};

TEST_F(TargetCursorTest, FlagsShowForTheFrameTheyAreSetInAndAreForgottenAfter) {
  EXPECT_EQ(view().transform().parent(), &canvas->transform());  // a permanent's cursor sits on its canvas
  PlacedUnit ownInvoker(FieldType::Minion, false, 10), enemyInvoker(FieldType::Minion, true, 20);
  TargetSelectInfo destroy;
  destroy.skillEffectType = SkillEffectType::Destroy;
  TargetSelectInfo damage;
  damage.skillEffectType = SkillEffectType::Damage;
  TargetSelectInfo heal;
  heal.skillEffectType = SkillEffectType::Heal;
  struct Case {
    const TargetSelectInfo* rule;
    const ISkillInvoker* invoker;
    bool display;
    bool deathBrow, friendlyFire;
  };
  // The death mark follows the Destroy effect whichever side invokes it. The friendly fire mark
  // needs a harmful effect, destroy or damage, from an invoker on the unit's own side, so an own
  // heal shows neither. The display argument does not affect the marks; it only chooses between
  // TargetEnable and PreTarget.
  const Case cases[] = {
      {&destroy, &ownInvoker, true, true, true},    // destroying an own unit: both marks
      {&destroy, &enemyInvoker, true, true, false},
      {&damage, &ownInvoker, false, false, true},
      {&damage, &enemyInvoker, true, false, false},
      {&heal, &ownInvoker, false, false, false},
  };
  for (const Case& c : cases) {
    cursor->UpdateView(*c.rule, c.invoker, c.display);
    world.w.host.Frame();
    SCOPED_TRACE(static_cast<int>(c.rule->skillEffectType));
    EXPECT_EQ(Icon(view().m_DeathBrow), c.deathBrow);
    EXPECT_EQ(Icon(view().m_FriendlyFire), c.friendlyFire);
    EXPECT_EQ(Param("TargetEnable"), c.display);
    EXPECT_EQ(Param("PreTarget"), !c.display);
    EXPECT_FALSE(Param("TargetDisable"));
    // The view has used up its flags by the end of the frame, which is why UpdateView must be
    // called again for each frame the cursor should stay.
    EXPECT_EQ(view().Flags.flag, 0u);
  }
  // A frame nobody flags shows neither marks nor any cursor state.
  cursor->UpdateView(destroy, &ownInvoker, true);
  // The first frame shows the flags and the second has none left, so the marks and states go away
  // without any call to hide them.
  world.w.host.Frame();
  world.w.host.Frame();
  EXPECT_FALSE(Icon(view().m_DeathBrow));
  EXPECT_FALSE(Icon(view().m_FriendlyFire));
  EXPECT_FALSE(Param("TargetEnable"));
  EXPECT_FALSE(Param("PreTarget"));
  view().SetEnable(false);
  world.w.host.Frame();
  EXPECT_TRUE(Param("TargetDisable"));
  // Switched on by hand, since the mark is already hidden and ResetStatusIcon would otherwise have
  // nothing to change.
  view().m_DeathBrow->SetActive(true);
  view().ResetStatusIcon();
  EXPECT_FALSE(Icon(view().m_DeathBrow));
}

TEST_F(TargetCursorTest, APressReportsTheUnitAndAnAvatarsCursorSitsWhereItIsGiven) {
  std::vector<IFieldObject*> chosen;
  rx::Disposable sub = hub.OnSelectSkillTargetAsObservable().Subscribe([&](IFieldObject* u) { chosen.push_back(u); });
  view().OnPressTargetCursor();
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], unit.get());
  EXPECT_TRUE(world.w.host.log().Contains("OnSelectSkillTarget:Player's Knight[x=2,y=4]"));
  // The subscriber holds a reference to the local vector, while the hub belongs to the fixture and
  // outlives it.
  sub.Dispose();

  PlacedUnit avatar(FieldType::Player, false, 10);
  // The avatar has a canvas too, so a view parented to the layer shows that the unit's type
  // decides the place, not a missing canvas.
  avatar.canvas = &canvas->transform();
  eng::SceneObject& layer = eng::CreateObject("TargetCursorLayer");
  NodeRef<TargetCursor> avatarCursor = MakeNode<TargetCursor>(*node, &layer.transform(), &avatar);
  avatarCursor->Setup(hub);
  ASSERT_TRUE(world.w.host.RunUntil([&] { return avatarCursor->view() != nullptr; }, 120));
  EXPECT_EQ(avatarCursor->view()->transform().parent(), &layer.transform());
  // Before its view has loaded a cursor takes no flags.
  NodeRef<TargetCursor> unloaded = MakeNode<TargetCursor>(*node, &layer.transform(), &avatar);
  // Setup was never called on this cursor, so there is no view and the call must pass without
  // touching one.
  unloaded->UpdateView(TargetSelectInfo{}, &avatar, true);
  EXPECT_EQ(unloaded->view(), nullptr);
}

}  // namespace
}  // namespace Vantor::Tests
