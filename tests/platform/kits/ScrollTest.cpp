/*
 * Checks which cells a scroll view shows and where, and how a Scroller moves a position over time.
 * Entry i sits at scrollOffset + (i - position) * cellInterval, and it is shown while that value
 * lies from 0 to 1, both ends included. TestCell records what it is bound to and logs it in the
 * context that the view shares with its cells, so the tests can count bindings. The scroller knows
 * nothing of the view: its value listener passes each position on to UpdatePosition.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/kits/scroll/Cell.h"
#include "platform/kits/scroll/ScrollView.h"
#include "platform/kits/scroll/Scroller.h"
#include "platform/testing/Host.h"
#include "platform/tween/Ease.h"

namespace {

using kit::scroll::Scroller;

// Shared by a view and its cells. The log shows the order of bindings, and onBind lets a test run
// code in the middle of a layout pass.
struct Context {
  std::vector<std::string> events;  // "bind:<data>"
  std::function<void(int)> onBind;
};

class TestCell : public eng::ComponentT<TestCell, kit::scroll::Cell<int, Context>> {
 public:
  int data = -1;
  // Stays NaN until the view places the cell, so a cell that was never placed fails every
  // comparison of its position.
  float position = NAN;
  int binds = 0;
  void UpdateContent(const int& itemData) override {
    data = itemData;
    ++binds;
    // The data and the count are recorded first, so they hold even for a cell without a context.
    if (!Context()) return;
    Context()->events.push_back("bind:" + std::to_string(itemData));
    // Runs after the event is logged, so a hook that calls back into the view leaves the log in
    // binding order.
    if (Context()->onBind) Context()->onBind(itemData);
  }
  void UpdatePosition(float p) override { position = p; }
};

class TestView : public eng::ComponentT<TestView, kit::scroll::ScrollView<int, Context>> {
 public:
  eng::Ref<eng::SceneObject> cellPrefab;
  // Returns null while no template is set, which the view has to report rather than follow.
  eng::SceneObject* CellPrefab() const override { return cellPrefab.get(); }
};

class ScrollTest : public ::testing::Test {
 protected:
  eng::testing::Host host;
  // Members are initialised in the order they are declared, so the host must come first: the
  // template and the view are created in its engine.
  eng::SceneObject& cellTemplate = MakeTemplate();
  TestView& view = eng::CreateObject("View").AddComponent<TestView>();

  void SetUp() override { view.cellPrefab = &cellTemplate; }

  static eng::SceneObject& MakeTemplate() {
    auto& o = eng::CreateObject("Cell");
    o.AddComponent<TestCell>();
    o.SetActive(false);
    return o;
  }
  // Data starts at 100 so that an entry's index and its value cannot be confused: entry 2 holds
  // 102.
  static std::vector<int> Items(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(100 + i);
    return v;
  }
  // (index, data, position) of the shown cells, by position.
  std::vector<std::tuple<int, int, float>> Shown() const {
    std::vector<std::tuple<int, int, float>> out;
    for (auto* c : view.cells())
      if (c->IsVisible()) out.emplace_back(c->Index(), dynamic_cast<TestCell*>(c)->data, dynamic_cast<TestCell*>(c)->position);
    // Reused cells need not lie in screen order, so they are sorted by position. The index would
    // not do as a key, because a looping view can show the same entry twice.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return std::get<2>(a) < std::get<2>(b); });
    return out;
  }
};

using ShownList = std::vector<std::tuple<int, int, float>>;

TEST_F(ScrollTest, CellsShowTheEntriesOnTheVisibleSpan) {
  struct Case {
    const char* name;
    int count;
    bool loop;
    float interval, offset, position;
    ShownList shown;
  };
  // For "between entries", entry 7 sits at 0.5 + (7 - 8.5) * 0.25 = 0.125, while entry 6 would sit
  // at -0.125 and is left out. In the loop case the slots -2 and -1 wrap to entries 1 and 2.
  const Case cases[] = {
      {"start", 10, false, 0.25f, 0.5f, 0, {{0, 100, 0.5f}, {1, 101, 0.75f}, {2, 102, 1.0f}}},
      {"middle, both edges included", 10, false, 0.25f, 0.5f, 4,
       {{2, 102, 0}, {3, 103, 0.25f}, {4, 104, 0.5f}, {5, 105, 0.75f}, {6, 106, 1}}},
      {"between entries", 10, false, 0.25f, 0.5f, 8.5f, {{7, 107, 0.125f}, {8, 108, 0.375f}, {9, 109, 0.625f}}},
      {"loop repeats on both sides", 3, true, 0.25f, 0.5f, 0,
       {{1, 101, 0}, {2, 102, 0.25f}, {0, 100, 0.5f}, {1, 101, 0.75f}, {2, 102, 1}}},
      {"one cell span", 3, false, 1.0f, 0.5f, 1, {{1, 101, 0.5f}}},
      {"no entries", 0, false, 0.25f, 0.5f, 0, {}},
  };
  // One view runs through all the cases, so each also checks that cells left from the case before
  // are hidden or bound again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view.cellInterval = c.interval;
    view.scrollOffset = c.offset;
    view.loop = c.loop;
    view.UpdateContents(Items(c.count));
    view.UpdatePosition(c.position);
    auto shown = Shown();
    // Must stop on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(shown.size(), c.shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(std::get<0>(shown[i]), std::get<0>(c.shown[i])) << i;
      EXPECT_EQ(std::get<1>(shown[i]), std::get<1>(c.shown[i])) << i;
      EXPECT_NEAR(std::get<2>(shown[i]), std::get<2>(c.shown[i]), 1e-5) << i;
    }
  }
}

TEST_F(ScrollTest, CellsAreReusedAndRebindOnlyForANewEntryOrARefresh) {
  view.cellInterval = 0.25f;
  view.UpdateContents(Items(10));  // position 0: entries 0, 1, 2
  ASSERT_EQ(view.cells().size(), 3u);
  for (auto* c : view.cells()) EXPECT_EQ(c->Context(), &view.context());
  EXPECT_EQ(view.context().events, (std::vector<std::string>{"bind:100", "bind:101", "bind:102"}));
  view.context().events.clear();

  view.UpdatePosition(0.1f);  // the same entries move: no binding
  EXPECT_TRUE(view.context().events.empty());
  // Entry 0 moves by a tenth of an interval: 0.5 - 0.1 * 0.25 = 0.475.
  EXPECT_NEAR(std::get<2>(Shown()[0]), 0.475f, 1e-5);

  view.UpdatePosition(1.0f);  // entries 0..3: only 3 is new
  EXPECT_EQ(view.context().events, (std::vector<std::string>{"bind:103"}));
  view.UpdatePosition(3.0f);  // entries 1..5: 4 and 5 new, 0 leaves
  // A span of 1 with an interval of 0.25 holds at most five entries when both edges count. The
  // cell that entry 0 gave up serves one of the new ones.
  EXPECT_EQ(view.cells().size(), 5u) << "never more cells than the span shows at once";
  view.context().events.clear();

  view.Refresh();
  // Refresh binds all five shown cells again although neither the entries nor the position
  // changed.
  EXPECT_EQ(view.context().events.size(), 5u);

  view.UpdateContents(Items(2));  // at position 3 only entry 1 is left, on the lower edge
  EXPECT_EQ(Shown(), (ShownList{{1, 101, 0.0f}}));
  view.UpdatePosition(0);
  // Back at position 0 both remaining entries are in the span, at 0.5 and 0.75.
  EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(ScrollTest, AMoveAskedFromInsideACellCallbackRunsAfterThePass) {
  view.cellInterval = 0.25f;
  bool moved = false;
  view.context().onBind = [&](int data) {
    // The flag keeps the hook from asking for the move again when entry 101 is bound a second
    // time.
    if (data == 101 && !moved) {
      moved = true;
      view.UpdatePosition(2);
    }
  };
  view.UpdateContents(Items(10));
  ASSERT_TRUE(moved);
  // The position asked for inside the callback is in force by the time UpdateContents returns; no
  // frame has to run.
  EXPECT_FLOAT_EQ(view.currentPosition(), 2);
  auto shown = Shown();
  ASSERT_EQ(shown.size(), 5u);
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(std::get<0>(shown[i]), static_cast<int>(i));
    EXPECT_EQ(std::get<1>(shown[i]), 100 + static_cast<int>(i)) << "each cell shows its own entry";
    // At position 2 entry i sits at 0.5 + (i - 2) * 0.25, which is 0.25 * i.
    EXPECT_NEAR(std::get<2>(shown[i]), 0.25f * static_cast<float>(i), 1e-5);
  }
}

TEST_F(ScrollTest, AMissingOrWrongTemplateIsReportedOnce) {
  view.cellPrefab = nullptr;
  view.UpdateContents(Items(3));
  view.UpdatePosition(1);
  // Both calls above need a template, but the error is logged once and not for each layout.
  EXPECT_EQ(host.log().Count("no cell template", eng::LogType::Error), 1u);

  TestView& other = eng::CreateObject("Other").AddComponent<TestView>();
  auto& plain = eng::CreateObject("Plain");
  // This template is a valid object but carries no TestCell, so the view cannot use it.
  other.cellPrefab = &plain;
  other.UpdateContents(Items(3));
  other.UpdatePosition(1);
  EXPECT_EQ(host.log().Count("has no cell of this view's kind", eng::LogType::Error), 1u);
  EXPECT_TRUE(other.cells().empty());

  // A degenerate interval shows nothing instead of walking millions of entries.
  TestView& tiny = eng::CreateObject("Tiny").AddComponent<TestView>();
  tiny.cellPrefab = &cellTemplate;
  // Looping matters here: without it the three entries would bound the walk, while a looping span
  // of 1 would hold about ten million slots of 1e-7.
  tiny.loop = true;
  tiny.cellInterval = 1e-7f;
  tiny.UpdateContents(Items(3));
  EXPECT_TRUE(tiny.cells().empty());
  EXPECT_EQ(host.log().Count("too many entries on screen", eng::LogType::Error), 1u);
}

TEST_F(ScrollTest, ACopiedViewMakesItsOwnCellsWithItsOwnContext) {
  view.cellInterval = 0.5f;
  view.UpdateContents(Items(4));
  auto& copyObject = eng::Instantiate(view.sceneObject());
  auto* copy = copyObject.GetComponent<TestView>();
  ASSERT_NE(copy, nullptr);
  // Each view needs a context of its own, or events from the copy's cells would land in the
  // source's log.
  EXPECT_NE(&copy->context(), &view.context());
  EXPECT_EQ(copy->ItemsSource(), view.ItemsSource());
  // The copy is laid out explicitly before its cells are examined.
  copy->Refresh();
  ASSERT_FALSE(copy->cells().empty());
  for (auto* c : copy->cells())
    if (c->IsVisible()) {
      EXPECT_EQ(c->Context(), &copy->context());
    }
}

// ---- scroller

class ScrollerTest : public ::testing::Test {
 protected:
  eng::testing::Host host;
  Scroller& scroller = eng::CreateObject("Scroller").AddComponent<Scroller>();
  std::vector<float> seen;
  void SetUp() override {
    // Targets are ignored while there are no entries, so the count has to be set before a test can
    // move the scroller.
    scroller.SetTotalCount(3);
    scroller.OnValueChanged([this](float p) { seen.push_back(p); });
  }
};

TEST_F(ScrollerTest, ScrollToEasesOverItsDurationInUnscaledTimeAndCompletesOnce) {
  eng::Time::SetTimeScale(0);  // a paused game still scrolls
  int completed = 0;
  scroller.ScrollTo(2, 0.2f, tw::Ease::OutCubic, [&] { ++completed; });
  EXPECT_TRUE(seen.empty()) << "the move starts with the next frame";
  host.Frame(0.1);
  ASSERT_EQ(seen.size(), 1u);
  // After 0.1 s of 0.2 s the ease is evaluated at 0.5 and scaled by the distance of 2 from the
  // start at 0.
  EXPECT_NEAR(seen[0], 2 * tw::Evaluate(tw::Ease::OutCubic, 0.5f), 1e-5);
  host.Frame(0.1);
  EXPECT_FLOAT_EQ(scroller.Position(), 2);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(scroller.isScrolling());
  host.Frames(3);
  EXPECT_EQ(completed, 1);
  // Two moving frames gave two notifications. The three idle frames after the end add none.
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ScrollerTest, JumpIsImmediateAndStopsAMoveWithoutItsCompletion) {
  bool completed = false;
  scroller.ScrollTo(2, 0.2f, tw::Ease::Linear, [&] { completed = true; });
  host.Frame(0.05);
  scroller.JumpTo(1);
  ASSERT_FALSE(seen.empty());
  EXPECT_FLOAT_EQ(seen.back(), 1);
  // Runs well past the original 0.2 s, so a move that was still alive would have reached 2 and
  // completed by now.
  host.Seconds(0.5);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(scroller.Position(), 1);

  // A new move replaces a running one, whose completion never comes.
  int first = 0, second = 0;
  scroller.ScrollTo(0, 0.2f, tw::Ease::Linear, [&] { ++first; });
  host.Frame(0.05);
  scroller.ScrollTo(2, 0.2f, tw::Ease::Linear, [&] { ++second; });
  host.Seconds(0.5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(ScrollerTest, TargetsAreClampedIntoTheEntriesAndIgnoredWithoutAny) {
  struct Case {
    int count, index;
    float expected;
  };
  // Index 5 of three entries becomes 2, -4 becomes 0, and any index into a single entry becomes 0.
  for (const Case& c : {Case{3, 5, 2}, Case{3, -4, 0}, Case{1, 7, 0}}) {
    scroller.SetTotalCount(c.count);
    scroller.JumpTo(c.index);
    EXPECT_FLOAT_EQ(scroller.Position(), c.expected) << c.count << " " << c.index;
  }
  bool completed = false;
  scroller.SetTotalCount(3);
  scroller.ScrollTo(9, 0, tw::Ease::Linear, [&] { completed = true; });
  EXPECT_FLOAT_EQ(scroller.Position(), 2) << "a zero duration moves at once";
  // No frame has run since the call, so the completion came from inside ScrollTo itself.
  EXPECT_TRUE(completed);

  seen.clear();
  scroller.SetTotalCount(0);
  scroller.JumpTo(0);
  scroller.ScrollTo(1, 0.2f);
  host.Seconds(0.3);
  // With no entries neither a jump nor a timed move notifies, even after the move's duration has
  // passed.
  EXPECT_TRUE(seen.empty());
}

TEST_F(ScrollerTest, ScrollerDrivesAViewThroughItsListener) {
  auto& cellTemplate = eng::CreateObject("Cell");
  cellTemplate.AddComponent<TestCell>();
  cellTemplate.SetActive(false);
  TestView& view = scroller.sceneObject().AddComponent<TestView>();
  view.cellPrefab = &cellTemplate;
  // With an interval of 1 neighbours sit a whole span apart, so at position 2 only the last entry,
  // 9, is inside the span.
  view.cellInterval = 1;
  view.UpdateContents({7, 8, 9});
  scroller.OnValueChanged([&](float p) { view.UpdatePosition(p); });
  scroller.ScrollTo(2, 0.2f);
  host.Seconds(0.25);
  ASSERT_FALSE(view.cells().empty());
  std::vector<int> shown;
  for (auto* c : view.cells())
    if (c->IsVisible()) shown.push_back(dynamic_cast<TestCell*>(c)->data);
  EXPECT_EQ(shown, std::vector<int>{9});
}

}  // namespace
