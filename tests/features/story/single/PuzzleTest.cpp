/*
 * Drives the puzzle selection screen, the puzzle sequence and the mission dialog inside a
 * SingleWorld, which supplies six puzzles by default and a pinned clock. The selection tests
 * install player data first, open the screen second and then press through the view, since
 * progress and read help pages decide what the screen shows. Results are read from three places:
 * the presenter's model and rows, the shared cache in w.vm, and the sequence change that
 * w.Requested() holds. Frames advance when a test asks for them, so a check straight after a press
 * sees just what the press itself did.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/BattleMatchCache.h"
#include "features/story/single/PuzzleMissionPresenter.h"
#include "features/story/single/PuzzleSelectPresenter.h"
#include "features/story/single/PuzzleSequence.h"
#include "features/story/single/SingleSequenceCache.h"
#include "features/story/single/SingleWorld.h"
#include "core/app/SubTutorialType.h"
#include "platform/engine/core/RectTransform.h"

namespace puzzle_test {

using namespace single_test;
using Vantor::UI::PuzzleMissionPresenter;
using Vantor::UI::PuzzleSelectPresenter;
using Vantor::UI::PuzzleSelectScrollViewItem;
using PuzzleState = PuzzleSelectPresenter::State;
// Passed to SetPlayer as a help page already read. Without it the selection screen starts in its
// help state instead of waiting for a choice.
constexpr int32_t kPuzzleHelp = static_cast<int32_t>(Vantor::SubTutorialType::Puzzle);

// Needs SetPlayer to have run on the world. Open returns once the screen is interactive, and two
// further frames pass before callers look at rows or state. The world owns the screen, so the
// reference must not outlive it.
PuzzleSelectPresenter& OpenPuzzles(SingleWorld& w) {
  auto& p = w.Open<PuzzleSelectPresenter>(UIType::Puzzle_Select, [](PuzzleSelectPresenter& s) { s.Setup(); });
  w.host.Frames(2);
  return p;
}

// A missing state machine counts as not being in the state, which lets RunUntil poll this from any
// frame.
bool InState(PuzzleSelectPresenter& p, PuzzleState s) {
  return p.selectState() && p.selectState()->IsState(static_cast<int>(s));
}

// The rows shown now, by puzzle id.
std::vector<PuzzleSelectScrollViewItem*> Rows(PuzzleSelectPresenter& p) {
  std::vector<PuzzleSelectScrollViewItem*> out;
  // The scroll view can hold empty or inactive items, and these are left out. The pointers are
  // borrowed from the view.
  for (const auto& item : p.view()->scrollView()->items())
    if (item && item->sceneObject().activeSelf()) out.push_back(item.get());
  return out;
}

TEST(PuzzleSelect, ProgressMarksClearedOpenAndLockedRows) {
  struct Case {
    const char* name;
    std::optional<int32_t> progress;
    int32_t readAs;
  };
  // A player without a progress record must read the same as one with progress 0.
  for (const Case& c : {Case{"no progress record", std::nullopt, 0}, Case{"progress 0", 0, 0}, Case{"progress 3", 3, 3}}) {
    SCOPED_TRACE(c.name);
    SingleWorld w;
    SingleWorld::SetPlayer({}, c.progress, {kPuzzleHelp});
    PuzzleSelectPresenter& p = OpenPuzzles(w);
    EXPECT_EQ(p.progress(), c.readAs);
    ASSERT_EQ(p.model->cells.size(), 6u);
    for (const auto& cell : p.model->cells) {
      SCOPED_TRACE(cell.id);
      // Progress is the highest cleared id, and one puzzle beyond it is open. With progress 3,
      // puzzles 1 to 3 are cleared, 4 is neither cleared nor locked, and 5 and 6 are locked.
      EXPECT_EQ(cell.cleared, cell.id <= c.readAs);
      EXPECT_EQ(cell.locked, cell.id > c.readAs + 1);
    }
    // The model has a cell for each puzzle, the view just the rows in sight, so each row is
    // compared with the cell it carries.
    for (PuzzleSelectScrollViewItem* row : Rows(p)) {
      const auto& cell = row->data();
      EXPECT_EQ(row->animator()->GetBool(PuzzleSelectScrollViewItem::clearedHash), cell.cleared);
      EXPECT_EQ(row->animator()->GetBool(PuzzleSelectScrollViewItem::lockedHash), cell.locked);
    }
  }
}

TEST(PuzzleSelect, RowsShowNumberTitleAndRewardOrNoRewardLabel) {
  SingleWorld w;
  SingleWorld::SetPlayer({}, 1, {kPuzzleHelp});
  PuzzleSelectPresenter& p = OpenPuzzles(w);
  auto rows = Rows(p);
  // The checks below index up to rows[2], so fewer rows must end the test here.
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0]->indexText()->text(), "1");
  EXPECT_EQ(rows[0]->titleText()->text(), "Puzzle1");
  EXPECT_TRUE(rows[0]->rewardText()->sceneObject().activeSelf());
  // The world's text "reward {0}" is filled with the card name and amount. The amount equals the
  // puzzle id, hence ×1 here and ×3 for the third row.
  EXPECT_EQ(rows[0]->rewardText()->text(), "reward Fire Drake×1");
  EXPECT_EQ(rows[2]->rewardText()->text(), "reward Fire Drake×3");
  // Puzzle 2 rewards an item set, which the reward model does not know.
  EXPECT_FALSE(p.model->cells[1].reward);
  EXPECT_FALSE(rows[1]->rewardText()->sceneObject().activeSelf());
}

TEST(PuzzleSelect, ALockedPressToastsAnyOtherStartsItsBattleAtOnce) {
  SingleWorld w;
  SingleWorld::SetPlayer({}, 3, {kPuzzleHelp});
  PuzzleSelectPresenter& p = OpenPuzzles(w);
  // With progress 3 the open puzzle is 4, so 5 is the first locked one.
  p.view()->m_OnPressPuzzleStage.Invoke(5);
  auto toast = w.Toast();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->titleText, "Puzzle_Stage");
  EXPECT_EQ(toast->subText, "Puzzle_StageDescription");
  EXPECT_FALSE(w.vm->cache->ContainsKey(Vantor::CacheKey::BattleMatch));
  EXPECT_FALSE(w.Requested());
  ASSERT_TRUE(w.UntilGone(UIType::Toast));

  // A cleared puzzle, pressed through its row: the change is asked for in the press itself.
  for (PuzzleSelectScrollViewItem* row : Rows(p))
    if (row->data().id == 2) row->OnPressItem();
  ASSERT_TRUE(w.Requested());
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::BattleMatch);
  EXPECT_FALSE(w.Requested()->force);
  auto entry = w.vm->cache->Get<Vantor::BattleMatchCache>(Vantor::CacheKey::BattleMatch);
  ASSERT_TRUE(entry);
  // The remaining fields stay at their defaults, so the entry is compared as a whole and not just
  // by type and id.
  Vantor::BattleMatchCache expected;
  expected.battleType = Vantor::BattleConstDefines::BattleType::Puzzle;
  expected.puzzleId = 2;
  EXPECT_EQ(*entry, expected);
}

TEST(PuzzleSelect, GoToLatestChasesTheRowAndEndsOnceWithinTenUnits) {
  struct Case {
    const char* name;
    int32_t progress;
    int32_t row;
  };
  // The row index counts from 0, so progress 3 targets row 3, which is puzzle 4, the open one.
  // Progress 40 exceeds the 20 puzzles and is held to the last row, 19.
  for (const Case& c : {Case{"progress 3", 3, 3}, Case{"more progress than rows", 40, 19}}) {
    SCOPED_TRACE(c.name);
    SingleWorld w;
    SingleWorld::InstallMaster([](MasterData::MasterDataSet&) {}, 20);
    SingleWorld::SetPlayer({}, c.progress, {kPuzzleHelp});
    PuzzleSelectPresenter& p = OpenPuzzles(w);
    int ends = 0;
    rx::Disposable watch = p.OnEndAutoScroll().Subscribe([&](const rx::Unit&) { ++ends; });
    Vantor::PoolScrollContent* content = p.view()->scrollView()->scrollContent();
    const float target = content->GetPositionFromIndex(c.row, Vantor::PoolScrollContent::Layout::Vertical);
    // Guards the tolerance of 10 used below: a target close to the top could meet it without any
    // scrolling.
    ASSERT_GT(target, 100.0f);
    p.view()->OnPressGoToLatest();
    EXPECT_FLOAT_EQ(p.view()->targetPosY(), target);
    ASSERT_TRUE(w.host.RunUntil([&] { return ends > 0; }, kFrames));
    // Ten more frames give a repeated end event the chance to show up in the count.
    w.host.Frames(10);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(p.view()->viewState(), Vantor::UI::PuzzleSelectView::State::Idle);
    EXPECT_LT(std::fabs(content->rectTransform()->localPosition().y - target), 10.0f);
    // The subscriber refers to the local counter, which goes out of scope before the world and its
    // screen do.
    watch.Dispose();
  }
}

TEST(PuzzleSelect, HelpPagesOpenOnTheFirstVisitAndOnRequest) {
  {
    SingleWorld w;
    SingleWorld::SetPlayer({}, 0);
    PuzzleSelectPresenter& p = OpenPuzzles(w);
    ASSERT_TRUE(w.UntilOpen(UIType::SubTutorial));
    EXPECT_TRUE(InState(p, PuzzleState::SubTutorial));
    w.Front<Vantor::UIPresenterBase>(UIType::SubTutorial)->Close(nullptr, false);
    ASSERT_TRUE(w.host.RunUntil([&] { return InState(p, PuzzleState::WaitSelect); }, kFrames));
    // The request flag must be down again after the visit, or the help pages would count as asked
    // for.
    EXPECT_FALSE(p.m_Flag.HasFlag(PuzzleSelectPresenter::Flag::OnPressSubTutorial));
    p.view()->OnPressSubTutorial();
    ASSERT_TRUE(w.UntilOpen(UIType::SubTutorial));
  }
  // The first world has ended by now. Its destructor unregisters the screens and resets the clock,
  // both shared state, so two worlds must not overlap.
  SingleWorld later;
  SingleWorld::SetPlayer({}, 0, {kPuzzleHelp});
  PuzzleSelectPresenter& again = OpenPuzzles(later);
  EXPECT_TRUE(InState(again, PuzzleState::WaitSelect));
  EXPECT_FALSE(later.Front(UIType::SubTutorial));
  // The help button still opens them.
  again.view()->OnPressSubTutorial();
  ASSERT_TRUE(later.UntilOpen(UIType::SubTutorial));
}

TEST(PuzzleSequence, ClosingTheSelectGoesToSingleWithAFreshRequest) {
  SingleWorld w;
  SingleWorld::SetPlayer({}, 0, {kPuzzleHelp});
  auto& sequence = w.Start<Vantor::PuzzleSequence>(SequenceType::Puzzle);
  ASSERT_TRUE(w.UntilOpen(UIType::Puzzle_Select));
  w.Front<PuzzleSelectPresenter>(UIType::Puzzle_Select)->view()->OnPressClose();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }, kFrames));
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Single);
  EXPECT_FALSE(w.Requested()->force);
  EXPECT_EQ(w.Requested()->screenEffectType, w.manager->GetSequenceChangeScreenEffectType(SequenceType::Single));
  EXPECT_TRUE(w.vm->cache->ContainsKey(Vantor::CacheKey::Single));
  // The child state machine has ended together with the request.
  EXPECT_TRUE(sequence.state().GetChild().IsTerm());
}

TEST(PuzzleMission, ShowsTitleAndConditionAndClosesByItselfAfterThirtySeconds) {
  struct Case {
    const char* name;
    int32_t condition;
    const char* shown;
  };
  // Condition 71 has no master record, which must give an empty text and not a failure.
  for (const Case& c : {Case{"a known condition", 70, "Win in three turns"}, Case{"no condition record", 71, ""}}) {
    SCOPED_TRACE(c.name);
    SingleWorld w;
    MasterData::MPuzzle puzzle{.id = 4, .name = "Puzzle4", .m_victory_condition_id = c.condition};
    auto& p = w.Open<PuzzleMissionPresenter>(UIType::Puzzle_Mission, [&](PuzzleMissionPresenter& m) { m.Setup(puzzle); });
    EXPECT_EQ(p.view()->titleText()->text(), "Puzzle4");
    EXPECT_EQ(p.view()->conditionText()->text(), c.shown);
    bool answered = false;
    p.onClose().AddListener([&](const Vantor::UIAnswerPtr&) { answered = true; });
    // Frames of a quarter second: the frame delta is capped at a third.
    for (int i = 0; i < 116; ++i) w.host.Frame(0.25);
    EXPECT_FALSE(answered) << "not before 30 s";
    for (int i = 0; i < 8; ++i) w.host.Frame(0.25);
    EXPECT_TRUE(answered);
  }
}

TEST(PuzzleMission, TheCloseButtonClosesAtOnce) {
  SingleWorld w;
  auto& p = w.Open<PuzzleMissionPresenter>(UIType::Puzzle_Mission, [](PuzzleMissionPresenter& m) { m.Setup(MasterData::MPuzzle{}); });
  bool answered = false;
  p.onClose().AddListener([&](const Vantor::UIAnswerPtr&) { answered = true; });
  p.view()->OnPressClose();
  // No frame runs after the press, so the answer has to come from within it.
  EXPECT_TRUE(answered);
}

}  // namespace puzzle_test
