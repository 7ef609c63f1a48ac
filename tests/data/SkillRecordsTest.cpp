/*
 * Checks the rules that skill, range, special, target and condition records build on their raw
 * numbers and texts. Many tests need no wire data: they set members on a constructed record and
 * compare its predicates and enum getters with a table of cases. ReadRow is used where the key
 * mapping or the sample row's values matter. The tables include numbers outside the meaningful
 * range, since the getters hand those on unchanged while the predicates answer false.
 */
#include <gtest/gtest.h>

#include "support/KeyTexts.h"

#include <string>
#include <vector>

#include "data/RecordFixture.h"
#include "data/master/MCardSkill.h"
#include "data/master/MCondition.h"
#include "data/master/MRange.h"
#include "data/master/MSpecial.h"
#include "data/master/MTarget.h"
#include "core/app/SkillType.h"
#include "core/korvet/SerializationError.h"
#include "platform/testing/LogCapture.h"

namespace Vantor::Tests {
namespace {

using namespace MasterData;

TEST(SkillRecordsTest, SpecialKeysNeeAndNe) {
  // Here "nee" is the English name and "ne" the need_get_point number. A map with just these two
  // keys is enough, and the missing name stays absent.
  const MSpecial special = ReadRow<MSpecial>(Json{{"ne", 150}, {"nee", "Holy Light"}});
  EXPECT_EQ(special.name_en, "Holy Light");
  EXPECT_EQ(special.need_get_point, 150);
  EXPECT_FALSE(special.name.has_value());

  // "ne" is a number here: the English name that other records keep under it does not read.
  EXPECT_THROW((void)ReadRow<MSpecial>(Json{{"ne", "Holy Light"}}), MessagePack::SerializationError);
}

// Hiding a skill affects the description search alone: for the same hidden skill "斬り" is still
// found in the name, while "ダメージ" is no longer found in the description.
TEST(SkillRecordsTest, SkillSearchSkipsHiddenDescriptions) {
  struct Case {
    const char* what;
    bool hidden;
    std::optional<std::string> name;
    std::optional<std::string> description;
    const char* text;
    bool inName, inDescription;
  };
  // The match is case-sensitive, so "slash" doesn't find "Slash". An empty search text matches
  // nothing, even in an empty name; a bare std::string::find would report a match at position 0
  // there.
  const std::vector<Case> cases = {
      {"shown", false, "火炎斬り", "敵に3ダメージ", "火炎", true, false},
      {"shown, text", false, "火炎斬り", "敵に3ダメージ", "ダメージ", false, true},
      {"hidden, text matches", true, "火炎斬り", "敵に3ダメージ", "ダメージ", false, false},
      {"hidden, name matches", true, "火炎斬り", "敵に3ダメージ", "斬り", true, false},
      {"case differs", false, "Slash", "Deal damage", "slash", false, false},
      {"empty texts", false, "", "", "", false, false},
      {"absent texts", false, std::nullopt, std::nullopt, "", false, false},
  };
  for (const Case& c : cases) {
    MCardSkill skill;
    skill.hidden = c.hidden;
    skill.name = c.name;
    skill.description = c.description;
    EXPECT_EQ(skill.ContainsName(c.text), c.inName) << c.what;
    EXPECT_EQ(skill.ContainsDescription(c.text), c.inDescription) << c.what;
  }
}

// Range, cost and selection count as present from 1 upward, so 0 and -1 both mean none. Single
// selection is exactly 1 and area selection exactly 2; a select_type of 3 still asks for a target
// but is neither of them.
TEST(SkillRecordsTest, SkillPredicates) {
  struct Case {
    int32_t value;
    bool range, cost, select, single, area;
  };
  // The same number goes to m_range, cost and select_type.
  const std::vector<Case> cases = {
      {-1, false, false, false, false, false},
      {0, false, false, false, false, false},
      {1, true, true, true, true, false},
      {2, true, true, true, false, true},
      {3, true, true, true, false, false},
  };
  for (const Case& c : cases) {
    MCardSkill skill;
    skill.m_range = c.value;
    skill.cost = c.value;
    skill.select_type = c.value;
    skill.skill_type = c.value;
    EXPECT_EQ(skill.ExistRange(), c.range) << c.value;
    EXPECT_EQ(skill.IsRequiredManaCost(), c.cost) << c.value;
    EXPECT_EQ(skill.IsTargetSelect(), c.select) << c.value;
    EXPECT_EQ(skill.IsSelectSingle(), c.single) << c.value;
    EXPECT_EQ(skill.IsSelectRange(), c.area) << c.value;
    // The getters are plain conversions: -1 comes back as -1 instead of being mapped to a fallback
    // value.
    EXPECT_EQ(static_cast<int32_t>(skill.GetSkillSelectType()), c.value);
    EXPECT_EQ(static_cast<int32_t>(skill.GetSkillType()), c.value);
    EXPECT_EQ(skill._skill_type(), skill.GetSkillType());
    EXPECT_TRUE(skill.IsSkillType(static_cast<SkillType>(c.value)));
    EXPECT_FALSE(skill.IsSkillType(static_cast<SkillType>(c.value + 1)));
  }
}

TEST(SkillRecordsTest, RangeShapes) {
  struct Case {
    int32_t shape;
    bool hex, line, column, fixed;
  };
  const std::vector<Case> cases = {
      {0, false, false, false, false},  {1, true, false, false, false},  {2, false, true, false, false},
      {3, false, false, true, false},   {4, false, false, false, true},  {5, false, false, false, true},
      {6, false, false, false, false},  {17, false, false, false, false}, {18, false, false, false, false},
  };
  for (const Case& c : cases) {
    MRange range;
    range.shape_type = c.shape;
    EXPECT_EQ(range.IsHex(), c.hex) << c.shape;
    EXPECT_EQ(range.IsLine(), c.line) << c.shape;
    EXPECT_EQ(range.IsColumn(), c.column) << c.shape;
    EXPECT_EQ(range.IsFixedRange(), c.fixed) << c.shape;
    EXPECT_EQ(static_cast<int32_t>(range.GetRangeShapeType()), c.shape);
    EXPECT_TRUE(range.IsShapeType(static_cast<MRangeShapeType>(c.shape)));
  }
  MRange xline;
  // Ties the name XLine to the number 17. The loop above casts its numbers, so it would still pass
  // if the enum's names were moved.
  xline.shape_type = 17;
  EXPECT_TRUE(xline.IsShapeType(MRangeShapeType::XLine));
  EXPECT_FALSE(xline.IsShapeType(MRangeShapeType::Center4));
}

TEST(SkillRecordsTest, RangePositionAndSizes) {
  MRange range;
  // The values 0 and 3 are neither absolute nor relative, so one predicate being false doesn't
  // mean that the other is true.
  for (int32_t p : {0, 1, 2, 3}) {
    range.position_type = p;
    EXPECT_EQ(range.IsPositionAbsolute(), p == 1) << p;
    EXPECT_EQ(range.IsPositionRelative(), p == 2) << p;
    EXPECT_EQ(range.IsPositionType(MRangePositionType::Relative), p == 2) << p;
    EXPECT_EQ(static_cast<int32_t>(range.GetPositionType()), p);
  }

  struct Case {
    int32_t size1;
    float radius;
  };
  // Sizes are stored in hundredths of a battlefield unit: size1 150 gives a radius of 1.5, and 1
  // gives 0.01. The sign is kept, so -250 gives -2.5 rather than being clamped to 0.
  for (const Case& c : std::vector<Case>{{150, 1.5f}, {0, 0.0f}, {-250, -2.5f}, {1, 0.01f}}) {
    range.size1 = c.size1;
    EXPECT_FLOAT_EQ(range.GetBattleFieldRadius(), c.radius) << c.size1;
  }
  EXPECT_FLOAT_EQ(MRange::CalcBattleFieldSize(150.0f), 1.5f);
  EXPECT_FLOAT_EQ(range.CalcBattleFieldSize(25.0f), 0.25f);
  // The diameter takes a radius that is already converted: 1.5 gives 3.0, with no second division
  // by 100.
  EXPECT_FLOAT_EQ(range.CalcBattleFieldDiameter(1.5f), 3.0f);
}

TEST(SkillRecordsTest, TargetAndConditionKinds) {
  // The expected names depend on the numbers in the sample rows, so changing a fixture file can
  // fail this test without any change to the records.
  const MTarget target = ReadRow<MTarget>(LoadRecordRow("MTarget"));
  EXPECT_EQ(target.GetTargetLegion(), MTarget::Legion::AllWithoutInvoker);
  EXPECT_EQ(target.GetTargetType(), MTarget::TargetType::PlayerOrMinion);

  const MCondition condition = ReadRow<MCondition>(LoadRecordRow("MCondition"));
  EXPECT_EQ(condition.GetTargetType(), MCondition::TargetType::Tribe);
  EXPECT_EQ(condition.GetOperator(), MCondition::Operator::Equal);
}

TEST(SkillRecordsTest, SkillTypeText) {
  Vantor::testkit::KeyTexts texts;
  struct Case {
    SkillType type;
    std::string text;
    size_t warnings;
  };
  const std::vector<Case> cases = {
      {SkillType::Active, "Common_SkillType_Active", 0},
      {SkillType::Passive, "Common_SkillType_Passive", 0},
      {SkillType::Counter, "Common_SkillType_Counter", 0},
      {SkillType::None, "None", 1},
      {static_cast<SkillType>(9), "9", 1},
      {static_cast<SkillType>(-4), "-4", 1},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so the lines counted below come from this GetText call alone.
    eng::testing::LogCapture log;
    EXPECT_EQ(SkillTypeExtension::GetText(c.type), c.text);
    const std::vector<eng::LogLine> lines = log.Take();
    // Must be an ASSERT: lines[0] is read further down, and continuing with an empty vector would
    // be undefined behaviour.
    ASSERT_EQ(lines.size(), c.warnings) << c.text;
    if (c.warnings == 0) continue;
    EXPECT_EQ(lines[0].type, eng::LogType::Warning);
    // The warning ends with the text that GetText returned: "None" for the named value without a
    // text, and the plain number, such as 9 or -4, for a value without a name.
    EXPECT_EQ(lines[0].message, "スキルタイプのテキストが見つかりません " + c.text);
  }
}

}  // namespace
}  // namespace Vantor::Tests
