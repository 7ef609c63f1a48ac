/*
 * Checks a relic tile of the battle field on its own and inside the loaded field. The first two
 * tests build a bare tile with marker objects for its two sides, bind fake field objects to it and
 * read which markers are active. They also cover target matching by uid, the skill target flag,
 * taps, and what set-up and destruction do to the tile's links. The last test taps a tile of the
 * real field and expects the hub to pass on that same tile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/screen/RericTile.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "support/BattleScreenWorld.h"

namespace rerictile_test {
namespace {

using namespace Vantor;
using Vantor::Testing::BattleScreenWorld;
using Tests::FakeFieldObject;

// A relic tile with its side sets (kept outside the tile so that they outlive it).
struct RelicSlot {
  // Leaving a side out keeps its pointer null and the tile's list for it empty. The tile is always
  // the opponent's, index 2, so the shown side has to come from the bound relic and not from the
  // tile.
  explicit RelicSlot(bool yours = true, bool theirs = true) {
    eng::SceneObject& object = eng::CreateObject("Reric");
    tile = &object.AddComponent<RericTile>();
    tile->m_IsOpponent = true;
    tile->m_Index = 2;
    if (yours) tile->m_YourObjects.emplace_back(own = &eng::CreateObject("YourMarker"));
    if (theirs) tile->m_OpponentObjects.emplace_back(other = &eng::CreateObject("OpponentMarker"));
  }
  // (yours shown, theirs shown); a missing set reads as shown.
  std::pair<bool, bool> Sides() const {
    return {!own || own->activeSelf(), !other || other->activeSelf()};
  }
  RericTile* tile = nullptr;
  eng::SceneObject* own = nullptr;
  eng::SceneObject* other = nullptr;
};

TEST(RericTileTest, TheSideSetsFollowTheBoundRelicsOwner) {
  BattleScreenWorld w;
  RelicSlot slot;
  w.host.Frame();
  EXPECT_EQ(slot.Sides(), std::make_pair(false, false)) << "both sets start hidden";
  FakeFieldObject own(FieldType::Relic, false, 10), theirs(FieldType::Relic, true, 20);
  struct Step {
    const char* name;
    IFieldObject* bound;
    std::pair<bool, bool> sides;
  };
  // Each step binds something other than the step before, so none is skipped as an unchanged
  // value.
  for (const Step& s : std::vector<Step>{{"own relic", &own, {true, false}},
                                         {"opponent's relic", &theirs, {false, true}},
                                         {"none", nullptr, {false, false}}}) {
    SCOPED_TRACE(s.name);
    slot.tile->SetFieldObject(s.bound);
    EXPECT_EQ(slot.tile->fieldObject(), s.bound);
    EXPECT_EQ(slot.tile->HasFieldObject(), s.bound != nullptr);
    EXPECT_EQ(slot.Sides(), s.sides);
  }
  // The same value changes nothing, not even a display set by hand since.
  slot.tile->SetFieldObject(&own);
  // The tile is empty after the loop, so the bind above shows the own marker. Hiding it here tells
  // a skipped bind, which leaves (false, false), from a repeated one, which would give (true,
  // false).
  slot.own->SetActive(false);
  slot.tile->SetFieldObject(&own);
  EXPECT_EQ(slot.Sides(), std::make_pair(false, false));

  // With one set missing or empty the display is never touched.
  for (auto [yours, others] : {std::pair{true, false}, std::pair{false, true}}) {
    RelicSlot half(yours, others);
    w.host.Frame();
    // Shown by hand after the frame, so that the start-up hiding cannot undo it. The absent side
    // reads as shown, so (true, true) below means the lone marker stayed active through a bind and
    // an unbind.
    if (half.own) half.own->SetActive(true);
    if (half.other) half.other->SetActive(true);
    half.tile->SetFieldObject(&theirs);
    half.tile->SetFieldObject(nullptr);
    EXPECT_EQ(half.Sides(), std::make_pair(true, true));
  }
}

TEST(RericTileTest, TargetQueriesMarksAndTeardown) {
  BattleScreenWorld w;
  auto& system = eng::CreateObject("FieldEventSystem").AddComponent<FieldEventSystem>();
  NodeRef<NUIBehaviour> field = MakeNode<NUIBehaviour>(*w.vm, &w.vm->transform());
  RelicSlot slot;
  // `same` differs from `relic` in kind and owner but will share its uid 31, while `other` matches
  // in both but gets 32. Only a comparison by uid passes the checks below.
  FakeFieldObject relic(FieldType::Relic, false, 10), same(FieldType::Minion, true, 20), other(FieldType::Relic, false, 10);
  relic.uid = 31;
  same.uid = 31;
  other.uid = 32;
  EXPECT_FALSE(slot.tile->HasTargetFieldObject(&relic)) << "an empty tile";
  slot.tile->SetFieldObject(&relic);
  EXPECT_FALSE(slot.tile->HasTargetFieldObject(nullptr));
  EXPECT_TRUE(slot.tile->HasTargetFieldObject(&same));
  EXPECT_FALSE(slot.tile->HasTargetFieldObject(&other));

  SkillTarget choice;
  slot.tile->flags.AddFlag(RericTile::Flag::SelectTarget);
  slot.tile->OnBeginSkillTarget(choice);
  // Neither the begin nor the target call clears the flag; the end call does.
  slot.tile->OnSkillTarget(choice);
  EXPECT_TRUE(slot.tile->IsSelectTarget());
  slot.tile->OnEndSkillTarget(choice);
  EXPECT_FALSE(slot.tile->IsSelectTarget());
  EXPECT_FALSE(slot.tile->isRericTile());

  std::vector<std::pair<bool, int32_t>> taps;
  slot.tile->onTap().AddListener([&taps](bool opponent, int32_t index) { taps.emplace_back(opponent, index); });
  slot.tile->OnTap(nullptr);
  EXPECT_EQ(taps, (std::vector<std::pair<bool, int32_t>>{{true, 2}}));

  slot.tile->Setup(field.get());
  EXPECT_TRUE(system.Contains(slot.tile));
  EXPECT_EQ(slot.tile->parent(), field.get());
  EXPECT_EQ(slot.Sides(), std::make_pair(false, false)) << "the set-up shows no side";
  // `relic` was already bound before the set-up, and binding an equal value is skipped. Going
  // through `other` makes the second bind a real change that must show the own side.
  slot.tile->SetFieldObject(&other);
  slot.tile->SetFieldObject(&relic);
  EXPECT_EQ(slot.Sides(), std::make_pair(true, false));
  // Kept only as an address to look up in the event system; it must not be dereferenced after the
  // destroy.
  RericTile* gone = slot.tile;
  eng::Destroy(slot.tile->sceneObject());
  w.host.Frame();
  EXPECT_FALSE(system.Contains(gone));
  EXPECT_EQ(slot.Sides(), std::make_pair(false, false)) << "the teardown unbinds the relic";
  EXPECT_EQ(field->child(), nullptr);
}

TEST(RericTileTest, ATapOnTheFieldsRelicTileReachesTheHubWithThatTile) {
  BattleScreenWorld w;
  ASSERT_NE(w.OpenHud(), nullptr);
  ASSERT_TRUE(w.LoadField());
  std::vector<RericTile*> chosen;
  rx::Disposable listening = w.hub.OnSelectRericTileAsObservable().Subscribe(
      [&chosen](const eng::Ref<RericTile>& tile) { chosen.push_back(tile.get()); });
  RericTile* tile = w.fieldManager->field()->GetRericTile(true, 1);
  ASSERT_NE(tile, nullptr);
  tile->OnTap(nullptr);
  EXPECT_EQ(chosen, std::vector<RericTile*>{tile});
  // The listener holds `chosen` by reference and the hub outlives that vector, so the subscription
  // ends first.
  listening.Dispose();
}

}  // namespace
}  // namespace rerictile_test
