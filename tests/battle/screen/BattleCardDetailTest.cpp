/*
 * Checks the card detail of a battle from its data to the opened dialog. The first tests call the
 * model builders and the text table directly; later ones open the HUD, hand it a view model and
 * read back the presenter's faces, skill boxes, range and relic lines. Tests that need a unit or
 * relic also load the field before they summon, and the HUD has to be open before a detail is
 * asked for. The relic line's curve, timing and trail are tested on a bare object, stepped by hand
 * or by the host's clock. The last test measures the drawn rectangles and text colours for both
 * face sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/rules/FieldEventSystem.h"
#include "battle/screen/dialogs/BattleCardDatailRelicLine.h"
#include "battle/screen/dialogs/BattleCardDetailModel.h"
#include "battle/screen/dialogs/BattleCardDetailPresenter.h"
#include "battle/screen/dialogs/BattleCardDetailUtility.h"
#include "battle/rules/FakeFieldObject.h"
#include "battle/screen/DetailWorld.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/DialogChecks.h"
#include "battle/screen/dialogs/BattleDialogParts.h"
#include "cards/CardView.h"
#include "cards/ICardExtension.h"
#include "data/master/MEffect.h"
#include "platform/engine/anim/TrailRenderer.h"
#include "platform/testing/Host.h"
#include "platform/testing/LogCapture.h"

namespace Vantor::Tests {
namespace {

using Detail = BattleCardDetailType;
using Utility = BattleCardDetailUtility;

// Keeps only the texts, in line order, so that a whole result compares with one expected list;
// titles need a check of their own.
std::vector<std::string> LineTexts(const std::vector<BattleCardBuffData>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(line.text);
  return out;
}

// Sets nothing but the affected skills; the other members of the record keep their defaults.
FieldObject RecordWith(std::vector<std::optional<AffectedSkill>> affected) {
  FieldObject record;
  record.AffectedSkills = std::move(affected);
  return record;
}

// A unit off the field: its record (card uid 77) and card.
class AffectedUnit : public FakeFieldObject {
 public:
  // The player id follows the side, 20 for the opponent and 10 for the own player, so the two must
  // not be set apart.
  AffectedUnit(bool opponent, std::vector<std::optional<AffectedSkill>> affected)
      : FakeFieldObject(FieldType::Minion, opponent, opponent ? 20 : 10, DetailWorld::Card(kGolemId)) {
    auto made = std::make_shared<FieldObject>();
    // The two ids differ on purpose: a model built from this unit must carry 77, and 5 would show
    // that the wrong one was read.
    made->UID = 5;
    made->CardUid = 77;
    // An empty list leaves the member as the record constructs it, which is how a test gets a unit
    // without effects.
    if (!affected.empty()) made->AffectedSkills = std::move(affected);
    record = made;
  }
  std::shared_ptr<const FieldObject> GetFieldObject() const override { return record; }
  // Power 4 and toughness 1 are the unit's current numbers. The power differs from the card's
  // printed 2, so a test can tell which source a model used.
  int32_t GetPower() const override { return 4; }
  int32_t GetToughness() const override { return 1; }
  std::shared_ptr<const FieldObject> record;
};

// Gives "name:text" for the boxes in order and checks on the way that they hang under the expected
// anchor. A box whose entity does not exist is passed over, so it shows up as a missing entry in
// the caller's comparison and not as a crash.
std::vector<std::string> BoxTexts(const BattleCardDetailPresenter& detail, eng::Transform* under) {
  std::vector<std::string> out;
  for (const auto& box : detail.textBoxes()) {
    BattleCardDetailSkillView* view = box->entity();
    if (!view) continue;
    EXPECT_EQ(view->transform().parent(), under);
    out.push_back(view->skillName()->text() + ":" + view->skillDescription()->text());
  }
  return out;
}

// Null stands both for an index past the end and for a face without an entity, so callers that are
// not sure of either assert on the result first.
CardView* Face(const BattleCardDetailPresenter& detail, size_t i) {
  return i < detail.cardPrefabList().size() ? detail.cardPrefabList()[i]->entity() : nullptr;
}

// Runs one affected skill at a time through BuildBuffData. An expected empty list means that the
// skill or effect must be dropped silently, not turned into an empty line.
TEST(BattleCardDetailTest, EffectLinesMergeEachRunOfBuffsAndShowEveryEffectOnce) {
  DetailWorld w;
  struct Case {
    const char* name;
    int32_t skillId;
    std::vector<std::pair<int32_t, int32_t>> effects;
    std::vector<std::string> lines;
  };
  // In a pair the first number is the kind of skill and the second the id of the effect record. A
  // line has a power and an HP slot. With 21, 23, 22 the first line takes +2 power; 23 is another
  // power effect, finds that slot taken and opens a second line with +3; 22 then fills the HP slot
  // still free in the first line, giving "+2/+1" and "+3/+0". The same id twice adds up instead: 2
  // + 2 = 4.
  const Case cases[] = {
      {"power then HP in one line", 200, {{1, 21}, {1, 22}}, {"+2/+1"}},
      {"the same effect twice sums", 200, {{1, 21}, {1, 21}}, {"+4/+0"}},
      {"another id in a taken slot starts its own line", 200, {{1, 21}, {1, 23}, {1, 22}}, {"+2/+1", "+3/+0"}},
      {"a change of kind ends the run", 200, {{1, 21}, {2, 24}, {1, 22}}, {"+2/+0", "-0/-0", "+0/+1"}},
      {"per cent debuffs", 200, {{2, 25}}, {"-0%/-30%"}},
      {"per cent debuff of 0", 200, {{2, 26}}, {"-0%/-0%"}},
      {"one value", 200, {{17, 27}}, {"Prevent 2"}},
      {"no value", 200, {{9, 27}}, {"Hide"}},
      {"a kind without a text", 200, {{3, 21}}, {}},
      {"a missing effect record", 200, {{1, 999}}, {}},
      {"a skill shown as a box gives no line", 201, {{1, 21}}, {}},
      {"a hidden short skill gives lines", 202, {{1, 22}}, {"+0/+1"}},
      {"a missing skill", 999, {{1, 21}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto lines = BattleCardDetailModel::BuildBuffData(RecordWith({DetailWorld::Affected(c.skillId, c.effects)}));
    EXPECT_EQ(LineTexts(lines), c.lines);
    // Lines take the title of their skill, also when one skill yields several. Cases that expect
    // no lines skip this check.
    for (const auto& line : lines) EXPECT_EQ(line.title, c.skillId == 202 ? "Veil" : "Blessing");
  }
}

// Covers the lookup of texts by kind, the choice of the value slot, the formatting of a single
// value and the replies to input the table cannot format.
TEST(BattleCardDetailTest, TheTextTableFormatsItsKindsAndReportsTheOthers) {
  DetailWorld w;
  EXPECT_EQ(Utility::table().size(), 16u);
  EXPECT_TRUE(Utility::HasDetail(SkillType::FixedSkillTarget));
  EXPECT_FALSE(Utility::HasDetail(SkillType::Draw));
  EXPECT_EQ(Utility::GetArgNum(SkillType::Protection), 1);
  EXPECT_EQ(Utility::GetArgNum(SkillType::Draw), 0);
  MasterData::MEffect hp, power, other;
  // The effect's target type picks the slot in a two-value text: 102 is power at index 0, 101 is
  // HP at index 1. Another target type, or a kind such as Prevent that does not split its values
  // this way, gives -1.
  hp.effect_target_type = 101;
  power.effect_target_type = 102;
  other.effect_target_type = 7;
  EXPECT_EQ(Utility::GetArgIndex(SkillType::Buff, hp), 1);
  EXPECT_EQ(Utility::GetArgIndex(SkillType::Debuff, power), 0);
  EXPECT_EQ(Utility::GetArgIndex(SkillType::Buff, other), -1);
  EXPECT_EQ(Utility::GetArgIndex(SkillType::Prevent, hp), -1);

  struct Value {
    int32_t effectType, value;
    const char* text;
  };
  // For effect type 102 the value is the percentage that remains, so 70 reads as a loss of 100 -
  // 70 = 30. A value of 0 is a case of its own: it gives "-0%" and not "-100%". Type 103 puts a
  // minus before 0 but does not double the sign of -2. This 102 is an effect type, unrelated to
  // the target type 102 used above.
  for (const Value& v : {Value{103, 0, "-0"}, Value{103, -2, "-2"}, Value{102, 70, "-30%"}, Value{102, 0, "-0%"},
                         Value{102, 100, "-0%"}, Value{1, 0, "0"}, Value{1, -3, "-3"}})
    EXPECT_EQ(Utility::GetFormattedEffectValue(v.effectType, v.value), v.text) << v.effectType << " " << v.value;

  // The capture has to exist before the calls below, because they report their failures in the log
  // as well as in the returned text.
  eng::testing::LogCapture log;
  EXPECT_EQ(Utility::GetDetail(SkillType::Draw, 0, 1, 0, 0), "Not Found");
  EXPECT_TRUE(log.Contains("対象の詳細テキストが見つかりません:Draw"));
  // More values than a text can take give "Error" instead of a shortened line, while too few, as
  // in the call with a single 5, are filled up with 0.
  const int32_t four[] = {1, 2, 3, 4};
  EXPECT_EQ(Utility::GetDetail(SkillType::Buff, 0, four), "Error");
  EXPECT_TRUE(log.Contains("引数3以上の効果に対応していません"));
  const int32_t one[] = {5};
  EXPECT_EQ(Utility::GetDetail(SkillType::Buff, 0, one), "+5/+0") << "missing values are 0";
}

// Compares the two sources of a model, a bare card with a given uid and a unit with its record,
// and then the view models made of one or two of them.
TEST(BattleCardDetailTest, TheBuildersKeepWhatTheyAreGiven) {
  DetailWorld w;
  auto card = DetailWorld::Card(kGolemId);
  auto fromCard = BattleCardDetailModel::Build(Detail::FieldYour, 9, card);
  EXPECT_EQ(fromCard->uid, 9);
  EXPECT_EQ(fromCard->CardId(), kGolemId);
  // No buff data at all marks a model made from a card; a unit without effects has a list that is
  // present but empty. Code that reads it must keep the two apart.
  EXPECT_FALSE(fromCard->buffData.has_value());

  AffectedUnit bare(true, {});
  auto unit = BattleCardDetailModel::Build(Detail::FieldEnemy, bare);
  EXPECT_EQ(unit->uid, 77) << "the record's card uid";
  ASSERT_TRUE(unit->buffData.has_value());
  EXPECT_TRUE(unit->buffData->empty());
  EXPECT_EQ(unit->mcard->GetPower(), 4) << "the unit's own numbers";
  EXPECT_EQ(unit->mcard->GetToughness(), 1);
  EXPECT_EQ(unit->mcard->GetPowerOrigin(), 2) << "the rest from its card";
  EXPECT_EQ(unit->mcard->GetSkill1(), 201);

  EXPECT_EQ(ICardExtension::GetSkills(*DetailWorld::Card(1)), (std::vector<int32_t>{100, 101})) << "empty slots dropped";

  auto two = BattleCardDetailViewModel::Build(fromCard, unit, true);
  ASSERT_EQ(two->models.size(), 2u);
  EXPECT_EQ(two->models[0], fromCard);
  EXPECT_TRUE(two->IsBackgroundActive);
  EXPECT_FALSE(BattleCardDetailViewModel::Build(fromCard, false)->IsBackgroundActive);
}

// Follows one model through both sizes: pressing the small face replaces the dialog with a large
// one, and pressing the large face closes it.
TEST(BattleCardDetailTest, ASmallFaceGrowsOnItsPressAndTheLargeFaceClosesTheDetail) {
  DetailWorld w;
  ASSERT_NE(w.OpenHud(), nullptr);
  BattleUIPresenter& hud = w.hud();
  hud.OpenCardDetail(BattleCardDetailViewModel::Build(
                         BattleCardDetailModel::Build(Detail::FieldYour, 9, DetailWorld::Card(kGolemId)), false),
                     false);
  BattleCardDetailPresenter* small = w.Detail();
  ASSERT_NE(small, nullptr);
  BattleCardDetailView& view = *small->view();
  EXPECT_TRUE(view.normalObjs()[0]->activeSelf());
  EXPECT_FALSE(view.largeObjs()[0]->activeSelf());
  EXPECT_FALSE(view.background()->activeSelf());
  CardView* face = Face(*small, 0);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->transform().parent(), view.yourAnchor());
  EXPECT_EQ(face->model().size, ConstDefines::CardDisplayType::Type_02);
  EXPECT_EQ(face->place(), ConstDefines::CardDetailPlace::BATTLE);
  EXPECT_FALSE(face->model().dispOrigin);
  EXPECT_TRUE(face->model().ignoreCardBack);
  // The golem has two skills, yet only one box is expected, so this comparison fails both when the
  // hidden skill appears and when the visible one is lost.
  EXPECT_EQ(BoxTexts(*small, view.skillAnchor()), std::vector<std::string>{"Aura:Aura text"})
      << "the hidden skill gets no box";
  // A match needs all three arguments to agree; the two refusals below each change just one of
  // them.
  EXPECT_TRUE(small->IsCard(9, kGolemId, 0));
  EXPECT_FALSE(small->IsCard(9, kGolemId, 1));
  EXPECT_FALSE(small->IsCard(8, kGolemId, 0));

  // The press may destroy this presenter, so a NodeRef is kept instead of relying on the raw
  // pointer. It turns empty once the node is gone, which the wait at the end uses.
  NodeRef<BattleCardDetailPresenter> first(small);
  face->OnPressCard();
  BattleCardDetailPresenter* large = w.Detail();
  ASSERT_NE(large, nullptr);
  EXPECT_NE(large, first.get());
  // The type of the model decides the layout: FieldYour gave the normal objects and the small
  // face, Used gives the large ones.
  EXPECT_EQ(large->viewModel()->First()->type, Detail::Used) << "the same model, now large";
  CardView* big = Face(*large, 0);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->transform().parent(), large->view()->largeAnchor());
  EXPECT_EQ(big->model().size, ConstDefines::CardDisplayType::Type_01);
  EXPECT_TRUE(big->model().dispOrigin) << "a large face starts with the printed values";
  EXPECT_TRUE(large->view()->largeObjs()[0]->activeSelf());
  EXPECT_EQ(BoxTexts(*large, large->view()->largeSkillAnchor()).size(), 1u);

  NodeRef<BattleCardDetailPresenter> second(large);
  big->OnPressCard();
  // The HUD lets go of its presenter at once, while the nodes themselves may need some more frames
  // to go, hence the wait that follows.
  EXPECT_FALSE(hud.cardDetailPresenter);
  ASSERT_TRUE(w.host.RunUntil([&] { return !first && !second; }, 60));
}

TEST(BattleCardDetailTest, TheOriginToggleRedrawsEveryFace) {
  DetailWorld w;
  ASSERT_NE(w.OpenHud(), nullptr);
  // One model for either side, so that the toggle has to reach faces under two different anchors.
  auto own = BattleCardDetailModel::Build(Detail::FieldYour, 1, DetailWorld::Card(kGolemId));
  auto theirs = BattleCardDetailModel::Build(Detail::FieldEnemy, 2, DetailWorld::Card(kSentryId));
  w.hud().OpenCardDetail(BattleCardDetailViewModel::Build(own, theirs, true), false);
  BattleCardDetailPresenter* detail = w.Detail();
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->view()->background()->activeSelf());
  ASSERT_EQ(detail->cardPrefabList().size(), 2u);
  EXPECT_EQ(Face(*detail, 1)->transform().parent(), detail->view()->opponentAnchor());
  EXPECT_EQ(detail->anchor(), detail->view()->opponentAnchor()) << "the anchor of the face made last";
  // Calls the view's handler directly, so this covers what follows a change of the toggle and not
  // the press on it.
  detail->view()->OnChangedDispParam(true);
  EXPECT_TRUE(detail->dispParamOrigin());
  EXPECT_TRUE(Face(*detail, 0)->model().dispOrigin);
  EXPECT_TRUE(Face(*detail, 1)->model().dispOrigin);
  detail->view()->OnChangedDispParam(false);
  EXPECT_FALSE(Face(*detail, 1)->model().dispOrigin);
}

TEST(BattleCardDetailTest, AUnitWithAffectedSkillsShowsOnlyTheirBoxesAndItsEffectLines) {
  DetailWorld w;
  ASSERT_NE(w.OpenHud(), nullptr);
  AffectedUnit unit(false, {DetailWorld::Affected(201, {}), DetailWorld::Affected(200, {{1, 21}, {1, 22}})});
  // The detail is opened by the hub's notice for a chosen unit here, not by a call to the HUD, so
  // the presenter builds on the unit's record.
  w.hub.Notify(&unit);
  BattleCardDetailPresenter* detail = w.Detail();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->viewModel()->First()->type, Detail::FieldYour);
  // Effect lines are drawn as boxes too, after the skill's own box. Effects 21 and 22 of skill 200
  // merge into the single "+2/+1".
  EXPECT_EQ(BoxTexts(*detail, detail->view()->skillAnchor()), (std::vector<std::string>{"Aura:Aura text", "Blessing:+2/+1"}))
      << "the card's own skill 202 is not listed, the affected short skill is";
  EXPECT_EQ(detail->fieldPermanent(), nullptr) << "not a unit of the field";
  EXPECT_TRUE(detail->relicLines().empty());
}

// Records the range notices of the field while it lives.
struct RangeRecorder : IFieldObjectEventHandler {
  // Registers only if the field's event system exists already, so a recorder made before the field
  // is loaded would hear nothing.
  RangeRecorder() {
    if (FieldEventSystem* events = FieldEventSystem::instance()) events->Add(this);
  }
  // The system is looked up again because it may be gone by now. Removal matters, as the system
  // would otherwise keep a pointer to a dead recorder.
  ~RangeRecorder() override {
    if (FieldEventSystem* events = FieldEventSystem::instance()) events->Remove(this);
  }
  // Only the number of tiles is kept, one entry per notice, so a repeated notice shows up as an
  // extra entry.
  void OnBeginSkillTarget(const SkillTarget& t) override { begins.push_back(t.tiles.size()); }
  void OnSkillTarget(const SkillTarget&) override {}
  void OnEndSkillTarget(const SkillTarget& t) override { ends.push_back(t.tiles.size()); }
  void OnBeginAttackTarget(const AttackTarget&) override {}
  void OnAttackTarget(const AttackTarget&) override {}
  void OnEndAttackTarget(const AttackTarget&) override {}
  std::vector<size_t> begins, ends;
};

TEST(BattleCardDetailTest, AUnitsPassiveRangeIsLitWhileItsDetailIsOpen) {
  DetailWorld w;
  ASSERT_NE(w.OpenHud(), nullptr);
  ASSERT_TRUE(w.LoadField());
  FieldPermanent* sentry = w.Summon(kSentryId, 31, 1, 3, false);
  ASSERT_NE(sentry, nullptr);
  ASSERT_NE(FieldEventSystem::instance(), nullptr);
  // Has to be in place before the detail opens, since the begin notice is sent during the opening.
  // Declared after the world, it is also destroyed before it.
  RangeRecorder recorder;
  w.hud().OpenCardDetail(BattleCardDetailViewModel::Build(BattleCardDetailModel::Build(Detail::FieldYour, *sentry), false),
                         false);
  BattleCardDetailPresenter* detail = w.Detail();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->fieldPermanent(), sentry);
  EXPECT_EQ(recorder.begins, std::vector<size_t>{1u}) << "its own tile";
  ASSERT_TRUE(detail->targetRange().has_value());
  // The counts say nothing about which tile was lit; this ties the range to the sentry's own place
  // at x 1, y 3.
  EXPECT_EQ(detail->targetRange()->tiles[0].get(), w.battle.mapManager->GetTile(1, 3));
  EXPECT_TRUE(detail->relicLines().empty()) << "a unit has no relic lines";
  EXPECT_TRUE(recorder.ends.empty());
  w.hud().CloseCardDetail();
  // The extra frames give a second end notice time to arrive, which would make the list longer
  // than one.
  w.host.Frames(5);
  EXPECT_EQ(recorder.ends, std::vector<size_t>{1u}) << "the same tiles go back once";
}

TEST(BattleCardDetailTest, ARelicShowsItsMarkerAndFourLinesStartingHalfASecondApart) {
  DetailWorld w;
  ASSERT_NE(w.OpenHud(), nullptr);
  ASSERT_TRUE(w.LoadField());
  // Summoned for the opponent, which is what selects the enemy variants of the marker, line and
  // circle effects checked below.
  FieldPermanent* obelisk = w.Summon(kObeliskId, 41, 3, 3, true);
  ASSERT_NE(obelisk, nullptr);
  w.hud().OpenCardDetail(BattleCardDetailViewModel::Build(BattleCardDetailModel::Build(Detail::FieldEnemy, *obelisk), false),
                         false);
  BattleCardDetailPresenter* detail = w.Detail();
  ASSERT_NE(detail, nullptr);
  const eng::Vector3 tile = w.battle.mapManager->GetTile(3, 3)->transform().position();
  ASSERT_NE(detail->relicMarker(), nullptr);
  ASSERT_NE(detail->relicMarker()->entity(), nullptr);
  EXPECT_EQ(detail->relicMarker()->path(), "appinterface/prefabparts/relic_detail_tile_enemy");
  const eng::Vector3 marker = detail->relicMarker()->entity()->transform().position();
  // The marker does not sit on the tile's origin but 1 above it and 1.5 further along z.
  EXPECT_NEAR(marker.x, tile.x, 1e-4);
  EXPECT_NEAR(marker.y, tile.y + 1.0f, 1e-4);
  EXPECT_NEAR(marker.z, tile.z + 1.5f, 1e-4);

  ASSERT_EQ(detail->relicLines().size(), 4u);
  // Line i waits i × 0.5 s. These values are exact in binary, so they can be compared without a
  // tolerance.
  const float offsets[] = {0.0f, 0.5f, 1.0f, 1.5f};
  for (size_t i = 0; i < 4; ++i) {
    BattleCardDatailRelicLine* line = detail->relicLines()[i].get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->view().path(), "effect/prefab/targetline_relic_to_enemy");
    BattleCardDatailRelicLineView* v = line->lineView();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(line->offsetTime(), offsets[i]);
    EXPECT_EQ(v->effectFile, "targetcircle_relic_to_enemy");
    EXPECT_TRUE(v->isOpponent);
    ASSERT_TRUE(v->trail) << "the line effect carries its trail";
    EXPECT_EQ(&v->trail->sceneObject(), &v->sceneObject());
    EXPECT_NEAR(v->endPos.x, tile.x, 1e-4);
    // endDiff is the way from start to end, the same difference that the curve takes as its last
    // point.
    EXPECT_NEAR(v->endDiff.y, v->endPos.y - v->startPos.y, 1e-4);
  }
}

// Tests the curve as a pure function first and then the timing of a view stepped by hand, so no
// frame rate enters the numbers.
TEST(BattleCardDetailTest, TheLineCurveRunsFromTheRelicToTheTileAndPassesRepeat) {
  eng::testing::Host host;
  const eng::Vector3 f(0, 0, 1), u(0, 1, 0), diff(2, -3, 4);
  // The curve is relative to its start: 0 at the beginning and the full difference at the end. The
  // side only bends the way between, so both sides must share these end points.
  for (bool opponent : {false, true}) {
    const eng::Vector3 at0 = BattleCardDatailRelicLineView::Curve(0, f, u, diff, opponent);
    const eng::Vector3 at1 = BattleCardDatailRelicLineView::Curve(1, f, u, diff, opponent);
    EXPECT_NEAR(at0.x, 0, 1e-6);
    EXPECT_NEAR(at0.y, 0, 1e-6);
    EXPECT_NEAR(at0.z, 0, 1e-6);
    EXPECT_NEAR(at1.x, 2, 1e-5);
    EXPECT_NEAR(at1.y, -3, 1e-5);
    EXPECT_NEAR(at1.z, 4, 1e-5);
  }
  // At the middle: 3/8 F + 3/8 Q + 1/8 diff, with Q = 7(F + U) own and F - 7U for the opponent.
  const eng::Vector3 own = BattleCardDatailRelicLineView::Curve(0.5f, f, u, diff, false);
  // With these inputs the own curve is at y 2.625 - 0.375 = 2.25 halfway, rising before it falls,
  // while the opponent's is at -2.625 - 0.375 = -3.
  EXPECT_NEAR(own.y, 0.375f * 7 + 0.125f * -3, 1e-5);
  const eng::Vector3 theirs = BattleCardDatailRelicLineView::Curve(0.5f, f, u, diff, true);
  EXPECT_NEAR(theirs.y, 0.375f * -7 + 0.125f * -3, 1e-5);
  EXPECT_NEAR(theirs.z, 0.375f + 0.375f + 0.5f, 1e-5);

  eng::SceneObject& object = eng::CreateObject("Line");
  auto& line = object.AddComponent<BattleCardDatailRelicLineView>();
  line.playTime = 1.0f;
  line.splitTime = 0.5f;
  line.SetTargetPos({0, 0, 0}, {0, 0, 10});
  line.SetOffsetTime(0.5f);
  // splitTimeCount holds the waiting time still to run, for the first offset as well as for later
  // pauses: 0.5 - 0.25 leaves 0.25.
  line.Step(0.25f);
  EXPECT_FLOAT_EQ(line.splitTimeCount, 0.25f) << "waiting for its offset";
  // This step uses up the offset exactly, so the next 0.5 counts in full towards the pass of 1 s.
  line.Step(0.25f);
  line.Step(0.5f);
  EXPECT_FLOAT_EQ(line.beforeFixedTime, 0.5f);
  // The start is the origin, so the world position equals the curve's offset. Halfway that is z
  // 0.375 + 2.625 + 1.25 = 4.25, not the 5 of a straight line.
  EXPECT_NEAR(object.transform().position().z, BattleCardDatailRelicLineView::Curve(0.5f, f, u, {0, 0, 10}, false).z, 1e-4);
  // 0.5 + 0.75 = 1.25 runs 0.25 past the end of the pass. The surplus is taken off the 0.5 pause,
  // which leaves 0.25; dropping it would make the passes drift with the step size.
  line.Step(0.75f);
  EXPECT_FLOAT_EQ(line.splitTimeCount, 0.25f) << "a pass ended 0.25 s ago: the pause counts from its end";
  line.playTime = 0;
  // Clears the pause so that the step falls into a pass, where a length of 0 would otherwise be a
  // divisor.
  line.splitTimeCount = 0;
  line.Step(0.1f);
  EXPECT_FALSE(std::isnan(object.transform().position().z)) << "a pass of no length stays put";
  eng::Destroy(object);
}

// The line's trail follows its pass and is forgotten each time the line jumps back to its start (set-up and
// the end of each pause), so no stroke runs from the tile back up to the relic.
TEST(BattleCardDetailTest, TheLinesTrailFollowsItsPassAndIsClearedAtEachJumpBack) {
  // At 64 frames a second a frame lasts exactly 1/64 s in binary, so the offset of 0.25 s ends
  // after 16 frames without rounding.
  eng::testing::Host host(eng::testing::AtFrameRate(64));
  eng::SceneObject& object = eng::CreateObject("Line");
  auto& line = object.AddComponent<BattleCardDatailRelicLineView>();
  auto& trail = object.AddComponent<eng::anim::TrailRenderer>();
  // Longer than offset, pass and pause together (0.25 + 1 + 0.5 = 1.75 s), so points disappear
  // here by being cleared and not by age.
  trail.time = 10.0f;
  trail.minVertexDistance = 0.01f;
  line.trail = &trail;
  line.playTime = 1.0f;
  line.splitTime = 0.5f;
  line.SetOffsetTime(0.25f);
  // Leaves one point at a place the line never visits; if set-up kept it, a stroke would run from
  // there to the start.
  object.transform().SetPosition({5, 5, 5});
  host.Frame();
  ASSERT_EQ(trail.positionCount(), 1);
  line.SetTargetPos({0, 0, 0}, {0, 0, 10});
  EXPECT_EQ(trail.positionCount(), 0) << "set-up forgets where the view was";
  ASSERT_TRUE(host.RunUntil([&] { return line.splitTimeCount <= 0; }, 60));
  ASSERT_EQ(trail.positionCount(), 1) << "the offset's end starts it afresh at the start";
  EXPECT_EQ(trail.GetPosition(0), eng::Vector3(0, 0, 0));

  // 0.8 s of a 1 s pass: far enough for many points, but before the end, so the last point must be
  // where the object is now.
  host.Seconds(0.8);
  const int passed = trail.positionCount();
  EXPECT_GT(passed, 10) << "it follows the pass";
  EXPECT_EQ(trail.GetPosition(0), eng::Vector3(0, 0, 0));
  EXPECT_EQ(trail.GetPosition(passed - 1), object.transform().position());
  ASSERT_TRUE(host.RunUntil([&] { return line.splitTimeCount > 0; }, 60)) << "the pass ends";
  // Clearing at the end of the pass would cut the stroke off the moment it reaches the tile; it is
  // only cleared when the pause is over.
  EXPECT_GE(trail.positionCount(), passed) << "kept through the pause";
  ASSERT_TRUE(host.RunUntil([&] { return line.splitTimeCount <= 0; }, 60));
  ASSERT_EQ(trail.positionCount(), 1) << "forgotten at the jump back";
  EXPECT_EQ(trail.GetPosition(0), eng::Vector3(0, 0, 0));
  eng::Destroy(object);
}

}  // namespace
}  // namespace Vantor::Tests

namespace Vantor::Tests {

// A small and a large face, their skill boxes and the origin toggle all stay on the portrait canvas, the
// boxes under the faces and not over them, each box's text and the toggle's caption light on dark.
TEST(BattleCardDetailTest, SmallAndLargeFacesAndTheirBoxesReadInsideTheCanvas) {
  DetailWorld w;
  // Set before the HUD opens, so that the toggle's caption finds its phrase when the dialog is
  // built.
  dialog_checks::UsePhrases({{"Battle_CardDetailOrigin", "Printed values"}});
  ASSERT_NE(w.OpenHud(), nullptr);
  w.hud().OpenCardDetail(BattleCardDetailViewModel::Build(
                             BattleCardDetailModel::Build(Detail::FieldYour, 9, DetailWorld::Card(kGolemId)), false),
                         false);
  // The order matters: the small face is measured first, and pressing it at the end of that pass
  // opens the large one for the next.
  for (bool large : {false, true}) {
    SCOPED_TRACE(large ? "large" : "small");
    // Fetched anew in each pass, because the press replaces the presenter and pointers from the
    // pass before are stale.
    BattleCardDetailPresenter* detail = w.Detail();
    ASSERT_NE(detail, nullptr);
    BattleCardDetailView& view = *detail->view();
    CardView* face = Face(*detail, 0);
    ASSERT_NE(face, nullptr);
    const eng::Rect canvas = dialog_checks::RectOf(view.sceneObject());
    ASSERT_FLOAT_EQ(canvas.width, 720);
    EXPECT_EQ(dialog_checks::OutsideCanvas(view.sceneObject(), canvas), std::vector<std::string>{});
    EXPECT_EQ(dialog_checks::UnresolvedCaptions(view.sceneObject()), std::vector<std::string>{});
    const eng::Rect faceRect = dialog_checks::RectOf(face->sceneObject());
    eng::Transform* boxes = large ? view.largeSkillAnchor() : view.skillAnchor();
    // Without any box the loop below would check nothing and still succeed.
    ASSERT_GT(boxes->childCount(), 0);
    for (int i = 0; i < boxes->childCount(); ++i) {
      const eng::SceneObject& box = boxes->GetChild(i).sceneObject();
      EXPECT_FALSE(legibility::Overlap(dialog_checks::RectOf(box), faceRect));
      for (const auto* text : box.GetComponentsInChildren<eng::ui::Text>())
        if (!text->text().empty()) EXPECT_EQ(legibility::Problems(*text, dialog_parts::kPanel), "");
    }
    const eng::Transform* toggle = view.transform().Find("OriginToggle");
    ASSERT_NE(toggle, nullptr);
    const auto* caption = toggle->Find("Label")->sceneObject().GetComponent<eng::ui::Text>();
    EXPECT_EQ(caption->text(), "Printed values");
    // The caption is judged against the colour of the toggle's own image, not the panel colour
    // used for the boxes.
    EXPECT_EQ(legibility::Problems(*caption, toggle->sceneObject().GetComponent<eng::ui::Image>()->color()), "");
    // Nor does it cover the opponent's counts and buttons in the top band (it stood over the deck).
    ASSERT_NE(w.hud().opponentPresenter, nullptr);
    ASSERT_NE(w.hud().opponentPresenter->view(), nullptr);
    const eng::Transform& panel = w.hud().opponentPresenter->view()->transform();
    for (const char* part : {"Deck", "CemeteryButton", "SpecialArea", "AvatarButton", "ManaDisplay"}) {
      const eng::Transform* found = panel.Find(part);
      ASSERT_NE(found, nullptr) << part;
      // The name of the part goes into the message, since one loop covers five of them.
      EXPECT_FALSE(legibility::Overlap(dialog_checks::RectOf(toggle->sceneObject()),
                                       dialog_checks::RectOf(found->sceneObject())))
          << part;
    }
    // Not pressed in the large pass, where it would close the detail instead of growing it.
    if (!large) face->OnPressCard();
  }
}

}  // namespace Vantor::Tests
