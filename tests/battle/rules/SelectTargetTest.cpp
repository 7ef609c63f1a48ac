/*
 * Checks how a target request is read from JSON text into the record class for its select type.
 * Read parses the text and passes it to SelectTargetUtility::Create with the call's arguments,
 * ReadAs also checks the class, and FailingKey turns a read error into the key it names. Create
 * throws on bad input, while CreateFromCall, tested last, answers with null instead. Card choices
 * also depend on the battle version, which the fixture sets to 3 before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/BattleVersionWorld.h"
#include "battle/rules/SelectTargetUtility.h"
#include "core/korvet/NotImplementedError.h"

namespace {

using namespace Vantor;
using J = BattleJsonValue;
using Ids = std::optional<std::vector<int32_t>>;

class SelectTargetTest : public Tests::BattleVersionWorld {
 protected:
  SelectTargetTest() { SetupBattle(3); }

  static std::shared_ptr<ISelectTarget> Read(const std::string& text, BattleLongArray args = std::nullopt) {
    return SelectTargetUtility::Create(J::parse(text), args);
  }
  template <class T>
  static std::shared_ptr<T> ReadAs(const std::string& text, BattleLongArray args = std::nullopt) {
    // The cast is the class check: a record of another class becomes null. EXPECT is used because
    // ASSERT cannot return from a function with a result, so callers test the pointer before they
    // use it.
    auto target = std::dynamic_pointer_cast<T>(Read(text, args));
    EXPECT_NE(target, nullptr) << text;
    return target;
  }
  // The key of the read error, or "read" when the text reads.
  static std::string FailingKey(const std::string& text) {
    try {
      Read(text);
      return "read";
    } catch (const BattleReadError& e) {
      return e.key();
    }
  }
};

// The common keys with a select type.
std::string Common(int32_t type, const std::string& own) {
  // The type's own keys follow the common ones, and an empty string adds no comma: Common(4, "")
  // gives {"s":4,"e":true,"x":3,"y":5,"tc":1001}.
  return R"({"s":)" + std::to_string(type) + R"(,"e":true,"x":3,"y":5,"tc":1001)" + (own.empty() ? "" : "," + own) +
         "}";
}

// A missing list never matches, not even when nothing is wanted, so none and empty stay distinct.
bool SameSkills(const std::optional<std::vector<SelectSkill>>& got, std::vector<std::pair<int32_t, int32_t>> want) {
  if (!got || got->size() != want.size()) return false;
  for (size_t i = 0; i < want.size(); ++i)
    if ((*got)[i].u != want[i].first || (*got)[i].s != want[i].second) return false;
  return true;
}

TEST_F(SelectTargetTest, EachSelectTypeReadsItsRecord) {
  // The "u" inside "is" is one unit of the invoking skill, while the outer "u" is the list of
  // target uids.
  const auto unit = ReadAs<SelectFieldTarget>(Common(1, R"("is":{"u":7,"s":31},"p":[10,20],"u":[5,6,7])"));
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->selectType(), SelectType::FieldObject);
  EXPECT_TRUE(unit->enableCancel());
  EXPECT_EQ(unit->x(), 3);
  EXPECT_EQ(unit->y(), 5);
  EXPECT_EQ(unit->triggerCardId(), 1001);
  ASSERT_TRUE(unit->invokeSkill);
  EXPECT_EQ(unit->invokeSkill->u, 7);
  EXPECT_EQ(unit->invokeSkill->s, 31);
  EXPECT_EQ(unit->playerIds, Ids(std::vector<int32_t>{10, 20}));
  EXPECT_EQ(unit->uids, Ids(std::vector<int32_t>{5, 6, 7}));
  EXPECT_EQ(unit->ToLog(), "");

  // Types 2 and 7 share one class, which wraps the versioned card record as its instance. The text
  // has no "a", so even under version 3 the ids come from "c".
  for (int32_t type : {2, 7}) {
    const auto card = ReadAs<SelectCard>(Common(type, R"("f":2,"o":false,"r":2,"c":[4,5])"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->selectType(), static_cast<SelectType>(type));
    EXPECT_EQ(card->instance->selectType(), static_cast<SelectType>(type));  // written through
    EXPECT_EQ(card->from(), SelectCardFrom::Deck);
    EXPECT_EQ(card->selectNum(), 2);
    EXPECT_EQ(card->cardIds(), Ids(std::vector<int32_t>{4, 5}));
    EXPECT_EQ(card->x(), 3);
    // The log text is the instance's own, so it is right only if the common values were written
    // through to the instance.
    EXPECT_EQ(card->ToLog(), card->instance->ToLog());
    EXPECT_NE(card->ToLog(), "");
  }

  // Types 3 and 5 share a class too, and both accept "su".
  for (int32_t type : {3, 5}) {
    const auto field =
        ReadAs<SelectField>(Common(type, R"("is":{"u":8,"s":2},"t":[{"x":1,"y":1},{"x":2,"y":4}],"su":[{"c":90,"x":0,"y":2}])"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->selectType(), static_cast<SelectType>(type));
    ASSERT_TRUE(field->tiles);
    ASSERT_EQ(field->tiles->size(), 2u);
    EXPECT_EQ((*field->tiles)[1].x, 2);
    EXPECT_EQ((*field->tiles)[1].y, 4);
    ASSERT_TRUE(field->summons);
    ASSERT_EQ(field->summons->size(), 1u);
    EXPECT_EQ((*field->summons)[0].CardId, 90);
    EXPECT_EQ((*field->summons)[0].BaseY, 2);
  }

  // For a counter "u" is a single uid, not a list as for type 1, and "f" and "h" hold pairs of
  // unit and skill.
  const auto counter = ReadAs<SelectCounter>(Common(6, R"("c":300,"u":44,"sk":12,"f":[{"u":1,"s":2}],"h":[{"u":3,"s":4},{"u":5,"s":6}])"));
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->cardId, 300);
  EXPECT_EQ(counter->uid, 44);
  EXPECT_EQ(counter->skillId, 12);
  EXPECT_TRUE(SameSkills(counter->fieldUIds, {{1, 2}}));
  EXPECT_TRUE(SameSkills(counter->handUIds, {{3, 4}, {5, 6}}));

  // "is" must be present but may be null, which leaves the skill unset; "su" may be missing
  // altogether.
  const auto withTile = ReadAs<SelectFieldObjectWithTile>(Common(8, R"("is":null,"t":[{"x":0,"y":0}])"));
  ASSERT_TRUE(withTile);
  EXPECT_EQ(withTile->selectType(), SelectType::FieldObjectWithTile);
  EXPECT_FALSE(withTile->invokeSkill);
  EXPECT_FALSE(withTile->summons);  // "su" is optional
  ASSERT_TRUE(withTile->tiles);
  EXPECT_EQ(withTile->tiles->size(), 1u);
}

TEST_F(SelectTargetTest, UnhandledSelectTypesAreNotImplementedNamingTheType) {
  struct Case {
    int32_t type;
    const char* message;
  };
  // The message uses the enum's name where the value has one, as 4 and 99 do, and otherwise the
  // bare number. The common keys are all valid, so the failure comes from the type alone.
  for (const Case c : {Case{4, "未実装:YesNo"}, Case{99, "未実装:None"}, Case{42, "未実装:42"}, Case{0, "未実装:0"}}) {
    SCOPED_TRACE(c.type);
    try {
      Read(Common(c.type, ""));
      ADD_FAILURE() << "read";
    } catch (const NotImplementedError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST_F(SelectTargetTest, AMissingOrMistypedKeyFailsNamingIt) {
  struct Case {
    std::string text;
    const char* key;
  };
  const std::string unit = R"("is":{"u":1,"s":2},"p":[],"u":[])";
  // A field that is missing inside an object is reported by its own name, so {"x":1} in "t" names
  // "y". An element of the wrong kind is blamed on its array, so [null] in "t" names "t" and [7]
  // in "h" names "h". A fraction such as 0.5 does not pass as an integer, and a root that is no
  // object has no key to name.
  const std::vector<Case> cases = {
      {R"({"e":true,"x":0,"y":0,"tc":1,"is":null,"p":[],"u":[]})", "s"},
      {R"({"s":1,"e":1,"x":0,"y":0,"tc":1,"is":null,"p":[],"u":[]})", "e"},
      {R"({"s":1,"e":true,"x":"0","y":0,"tc":1,"is":null,"p":[],"u":[]})", "x"},
      {R"({"s":1,"e":true,"x":0,"y":0.5,"tc":1,"is":null,"p":[],"u":[]})", "y"},
      {R"({"s":1,"e":true,"x":0,"y":0,"is":null,"p":[],"u":[]})", "tc"},
      {R"({"s":"1","e":true,"x":0,"y":0,"tc":1})", "s"},
      {Common(1, R"("p":[],"u":[])"), "is"},
      {Common(1, R"("is":5,"p":[],"u":[])"), "is"},
      {Common(1, R"("is":{"s":2},"p":[],"u":[])"), "u"},
      {Common(1, R"("is":null,"u":[])"), "p"},
      {Common(1, R"("is":null,"p":[1,"2"],"u":[])"), "p"},
      {Common(3, R"("is":null)"), "t"},
      {Common(3, R"("is":null,"t":[{"x":1}])"), "y"},
      {Common(3, R"("is":null,"t":[null])"), "t"},
      {Common(5, R"("is":null,"t":[],"su":[{"c":1,"x":2}])"), "y"},
      {Common(6, R"("u":1,"sk":1,"f":[],"h":[])"), "c"},
      {Common(6, R"("c":1,"u":1,"sk":true,"f":[],"h":[])"), "sk"},
      {Common(6, R"("c":1,"u":1,"sk":1,"h":[])"), "f"},
      {Common(6, R"("c":1,"u":1,"sk":1,"f":[],"h":[7])"), "h"},
      {Common(2, R"("o":true,"c":[])"), "f"},
      {Common(8, R"("t":[])"), "is"},
      {"[1,2]", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FailingKey(c.text), c.key);
  }
  // The complete type 1 text must read, which shows that the failures above come from the changed
  // keys and not from the shared part.
  EXPECT_EQ(FailingKey(Common(1, unit)), "read");
}

TEST_F(SelectTargetTest, TheValueArraysOfTheReaders) {
  using U = SelectTargetUtility;
  // ToIds has its own rule: anything but an array is none, and an empty array is an empty list.
  // The tile, skill and summon readers below treat these two cases the other way round.
  EXPECT_EQ(U::ToIds(J()), std::nullopt);
  EXPECT_EQ(U::ToIds(J::parse("{}")), std::nullopt);
  EXPECT_EQ(U::ToIds(J::parse("[]")), Ids(std::vector<int32_t>{}));
  EXPECT_EQ(U::ToIds(J::parse("[3,-4]")), Ids(std::vector<int32_t>({3, -4})));
  // 4294967296 is 2 to the power of 32; cut down to 32 bits it would pass as id 0, so it has to be
  // refused.
  EXPECT_THROW(U::ToIds(J::parse("[4294967296]")), BattleReadError);

  // Tiles: an empty array is none, anything but an array an empty list.
  EXPECT_FALSE(ReadAs<SelectField>(Common(3, R"("is":null,"t":[])"))->tiles);
  const auto notArray = ReadAs<SelectField>(Common(3, R"("is":null,"t":{})"));
  ASSERT_TRUE(notArray->tiles);
  EXPECT_TRUE(notArray->tiles->empty());
  EXPECT_FALSE(ReadAs<SelectField>(Common(3, R"("is":null,"t":null)"))->tiles);

  // Skills and summons: an empty array is none, a non-array an empty list after the assertion.
  for (const char* value : {"[]", "null"}) {
    EXPECT_FALSE(U::ToSelectSkillArray(J::parse(value)));
    EXPECT_FALSE(U::ToSelectSummonObjArray(J::parse(value)));
  }
  for (const char* value : {"{}", "3", "\"x\""}) {
    SCOPED_TRACE(value);
    ASSERT_TRUE(U::ToSelectSkillArray(J::parse(value)));
    EXPECT_TRUE(U::ToSelectSkillArray(J::parse(value))->empty());
    ASSERT_TRUE(U::ToSelectSummonObjArray(J::parse(value)));
    EXPECT_TRUE(U::ToSelectSummonObjArray(J::parse(value))->empty());
  }
  // The same rules hold through a whole record: the empty "f" gives none, and the object under "h"
  // gives an empty list instead of an error.
  const auto counter = ReadAs<SelectCounter>(Common(6, R"("c":1,"u":1,"sk":1,"f":[],"h":{"u":1})"));
  EXPECT_FALSE(counter->fieldUIds);
  ASSERT_TRUE(counter->handUIds);
  EXPECT_TRUE(counter->handUIds->empty());
  EXPECT_FALSE(ReadAs<SelectField>(Common(5, R"("is":null,"t":[],"su":null)"))->summons);

  // The readers for single values take null as nothing and do not throw.
  EXPECT_FALSE(U::ToSelectSkill(J()));
  EXPECT_FALSE(U::ToSelectTile(J()));
  EXPECT_FALSE(U::ToSelectSummonObj(J()));
}

TEST_F(SelectTargetTest, TheCounterLimitIsTheCallsFirstArgumentElseFive) {
  const std::string text = Common(6, R"("c":1,"u":1,"sk":1,"f":[],"h":[])");
  struct Case {
    BattleLongArray args;
    int32_t limit;
  };
  // Only the first argument counts, so {8, 3} gives 8. Arguments are 64 bits wide and the limit is
  // 32, so 1 << 40 is held at 2147483647; plain truncation would turn it into 0.
  for (const Case& c : {Case{std::nullopt, 5}, Case{std::vector<int64_t>{}, 5}, Case{std::vector<int64_t>{12}, 12},
                        Case{std::vector<int64_t>{8, 3}, 8}, Case{std::vector<int64_t>{int64_t{1} << 40}, 2147483647}}) {
    SCOPED_TRACE(c.limit);
    EXPECT_EQ(ReadAs<SelectCounter>(text, c.args)->limit, c.limit);
  }
}

TEST_F(SelectTargetTest, CardChoicesFollowTheBattleVersion) {
  const std::string text = Common(7, R"("f":2,"o":true,"c":[7],"a":[{"i":100,"c":3},{"i":101,"c":null}])");
  const std::string withoutOffers = Common(7, R"("f":2,"o":true,"c":[7])");
  struct Case {
    int32_t version;
    bool ver3;
  };
  // With "a" in the text, version 2 still reads id 7 from "c", while 3 and 5 take 100 and 101 from
  // "a". The null cost becomes -1, so ids and costs keep the same length.
  for (const Case c : {Case{2, false}, Case{3, true}, Case{5, true}}) {
    SCOPED_TRACE(c.version);
    SetupBattle(c.version);
    const auto card = ReadAs<SelectCard>(text);
    EXPECT_EQ(dynamic_cast<Command::Ver3::SelectCardData*>(card->instance.get()) != nullptr, c.ver3);
    if (c.ver3) {
      EXPECT_EQ(card->cardIds(), Ids(std::vector<int32_t>{100, 101}));
      EXPECT_EQ(card->costs(), Ids(std::vector<int32_t>{3, -1}));
      // Without "a" the Ver3 record still reads, but it has no costs at all, not an empty list.
      EXPECT_EQ(ReadAs<SelectCard>(withoutOffers)->costs(), std::nullopt);
    } else {
      EXPECT_EQ(card->cardIds(), Ids(std::vector<int32_t>{7}));
      EXPECT_EQ(card->costs(), Ids(std::vector<int32_t>{}));
    }
  }
  // Going down from 3 to 1 must bring the Default record back, so nothing of the earlier setup may
  // stay behind.
  SetupBattle(3);
  SetupBattle(1);
  EXPECT_NE(dynamic_cast<Command::Default::SelectCardData*>(ReadAs<SelectCard>(text)->instance.get()), nullptr);
}

TEST_F(SelectTargetTest, AServerCallsRequestOrNoneAfterALoggedError) {
  const std::string counter = Common(6, R"("c":1,"u":1,"sk":1,"f":[],"h":[])");
  // The request text travels as the first entry of EtcArgs, and Args holds the numbers from which
  // a counter takes its limit.
  auto call = [](SvCallID id, BattleLongArray args, BattleStringArray etc) {
    SvCall c;
    c.CallID = static_cast<int32_t>(id);
    c.Args = std::move(args);
    c.EtcArgs = std::move(etc);
    return c;
  };
  const std::vector<int64_t> twelve = {12};
  const auto fromCounterCall = std::dynamic_pointer_cast<SelectCounter>(SelectTargetUtility::CreateFromCall(
      call(SvCallID::CounterSelectTarget, twelve, std::vector<std::optional<std::string>>{counter})));
  ASSERT_TRUE(fromCounterCall);
  EXPECT_EQ(fromCounterCall->limit, 12);
  // A skill's call passes no arguments, whatever it carries.
  const auto fromSkillCall = std::dynamic_pointer_cast<SelectCounter>(SelectTargetUtility::CreateFromCall(
      call(SvCallID::SkillSelectTarget, twelve, std::vector<std::optional<std::string>>{counter})));
  ASSERT_TRUE(fromSkillCall);
  // The same argument 12 is ignored here, so the limit falls back to 5.
  EXPECT_EQ(fromSkillCall->limit, 5);

  using Etc = std::vector<std::optional<std::string>>;
  // Each of these must come back as null and not as an exception: no text, a null text, broken
  // JSON, an unhandled type, missing keys, 70000 nested brackets, and a valid text on a call that
  // asks for no target. The deep nesting also must not exhaust the stack.
  for (const SvCall& bad : {call(SvCallID::SkillSelectTarget, std::nullopt, std::nullopt),
                            call(SvCallID::SkillSelectTarget, std::nullopt, Etc{std::nullopt}),
                            call(SvCallID::SkillSelectTarget, std::nullopt, Etc{std::string("{")}),
                            call(SvCallID::SkillSelectTarget, std::nullopt, Etc{Common(4, "")}),
                            call(SvCallID::SkillSelectTarget, std::nullopt, Etc{Common(1, "")}),
                            call(SvCallID::SkillSelectTarget, std::nullopt, Etc{std::string(70000, '[')}),
                            call(SvCallID::TurnStart, std::nullopt, Etc{counter})}) {
    EXPECT_EQ(SelectTargetUtility::CreateFromCall(bad), nullptr);
  }
}

}  // namespace
