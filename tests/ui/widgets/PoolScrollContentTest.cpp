/*
 * Checks a scrolling list that serves many entries with a few views: views that leave one end of
 * the pool move to the other and are told their new entry. The fixture builds a 300 x 300
 * viewport, a content object and recording cells, and hands the cells to Setup. Scrolling means
 * writing the content's anchored position and running an update, through ScrollTo or, in the
 * steady scroll test, through a root and host frames. Results are read from the cells' places and
 * ids, the pool's order and the content's distance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"
#include "ui/widgets/PoolScrollContent.h"

namespace {

using eng::Vector2;
using Vantor::PoolScrollContent;
using Layout = Vantor::PoolScrollContent::Layout;

// An item view that records each entry change with the id it had when told.
class Cell : public eng::ComponentT<Cell, eng::Behaviour>, public Vantor::IPoolScrollViewItem {
 public:
  int32_t id() const override { return id_; }
  void SetId(int32_t value) override { id_ = value; }
  eng::RectTransform* rectTransform() const override { return sceneObject().rectTransform(); }
  // Pairs the id still held with the one to come. If the id were set first, a move from entry 0 to
  // 5 would be recorded as (5, 5) instead of (0, 5).
  void OnChanged(int32_t next) override { changes.emplace_back(id_, next); }

  std::vector<std::pair<int32_t, int32_t>> changes;  // (id when told, next id)

 private:
  int32_t id_ = 0;
};

class TestRoot : public eng::ComponentT<TestRoot, Vantor::UIRootBehaviour> {};

// The defaults give one column of five 100 x 100 views for 50 entries. The step is then 100, cell
// i starts at y = -(50 + 100 * i), and the pool is two lines longer than the viewport.
struct ListSpec {
  Layout layout = Layout::Vertical;
  int views = 5;
  int column = 1;
  int itemNum = 50;
  Vector2 itemSize{100, 100};
  Vector2 padding;
  Vector2 margin;
};

class PoolScrollContentTest : public ::testing::Test {
 protected:
  // A viewport of 300 x 300 with the content at its top left, and `spec.views` cells set up in it.
  PoolScrollContent& Make(const ListSpec& spec) {
    eng::SceneObject& viewport = eng::CreateObject("Viewport", nullptr, true);
    viewport.rectTransform()->SetSizeDelta({300, 300});
    eng::SceneObject& contentObject = eng::CreateObject("Content", &viewport.transform(), true);
    eng::RectTransform& rt = *contentObject.rectTransform();
    // With anchors and pivot at the top left, position (0, 0) is the start of the list. Scrolling
    // on means a growing y in a vertical list and a falling x in a horizontal one.
    rt.SetAnchorMin({0, 1});
    rt.SetAnchorMax({0, 1});
    rt.SetPivot({0, 1});
    rt.SetAnchoredPosition({0, 0});
    PoolScrollContent& content = contentObject.AddComponent<PoolScrollContent>();
    content.m_LayoutType = spec.layout;
    content.m_Column = spec.column;
    content.m_DispNum = spec.views;
    content.m_ItemNum = spec.itemNum;
    content.m_Padding = spec.padding;
    content.m_Margin = spec.margin;
    // Make destroys nothing from an earlier call; the helpers just follow the newest cells.
    cells.clear();
    std::vector<Vantor::IPoolScrollViewItem*> items;
    for (int i = 0; i < spec.views; ++i) {
      eng::SceneObject& o = eng::CreateObject("cell", nullptr, true);
      o.rectTransform()->SetSizeDelta(spec.itemSize);
      Cell& c = o.AddComponent<Cell>();
      c.SetId(i);
      cells.push_back(&c);
      items.push_back(&c);
    }
    content.Setup(items);
    return content;
  }

  static void ScrollTo(PoolScrollContent& content, Vector2 position) {
    content.rectTransform()->SetAnchoredPosition(position);
    content.OnUpdateState();
  }
  static Vector2 Pos(Cell* c) { return c->rectTransform()->anchoredPosition(); }
  // Translates the pool back to indices into cells, front first. A pool entry that is not in cells
  // adds nothing, so a foreign view makes the result shorter and the comparison fail.
  std::vector<int> PoolOrder(PoolScrollContent& content) {
    std::vector<int> order;
    for (auto* item : content.pool())
      for (size_t k = 0; k < cells.size(); ++k)
        if (cells[k] == item) order.push_back(static_cast<int>(k));
    return order;
  }
  size_t ChangeCount() const {
    size_t n = 0;
    for (Cell* c : cells) n += c->changes.size();
    return n;
  }

  eng::testing::Host host;
  std::vector<Cell*> cells;
};

TEST_F(PoolScrollContentTest, SetupPlacesTheGridAndSizesTheContent) {
  // The step is item size plus padding: 110 across, 70 down. The first centre is margin + padding
  // + half an item, so x = 5 + 10 + 50 = 65 and y = -(7 + 20 + 25) = -52; cell 2 is one step lower
  // at -122.
  ListSpec spec;
  spec.views = 4;
  spec.column = 2;
  spec.itemSize = {100, 50};
  spec.padding = {10, 20};
  spec.margin = {5, 7};
  PoolScrollContent& content = Make(spec);

  // Rows run along the pool: cell 1 is row 0, column 1; cell 2 is row 1, column 0.
  EXPECT_EQ(Pos(cells[0]), Vector2(65, -52));
  EXPECT_EQ(Pos(cells[1]), Vector2(175, -52));
  EXPECT_EQ(Pos(cells[2]), Vector2(65, -122));
  for (int i = 0; i < 4; ++i) {
    eng::RectTransform& rt = *cells[i]->rectTransform();
    EXPECT_EQ(rt.anchorMin(), Vector2(0, 1));
    EXPECT_EQ(rt.anchorMax(), Vector2(0, 1));
    EXPECT_EQ(rt.parent(), &content.transform());
    EXPECT_EQ(rt.sceneObject().name(), std::to_string(i));
    EXPECT_TRUE(rt.sceneObject().activeSelf());
  }
  EXPECT_EQ(content.m_Size, Vector2(100, 50));
  // Width: two cells of 110 and the margin; height: padding, 25 rows of 70 for 50 entries, and the margin.
  EXPECT_EQ(content.rectTransform()->sizeDelta(), Vector2(225, 1777));
  EXPECT_EQ(ChangeCount(), 0u);
}

TEST_F(PoolScrollContentTest, SetupRefusesNullAndIgnoresEmpty) {
  PoolScrollContent& content = Make({});
  try {
    content.Setup(nullptr);
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "引数が無効です");
  }
  content.Setup(std::vector<Vantor::IPoolScrollViewItem*>{});
  EXPECT_EQ(content.poolCount(), 5);
}

TEST_F(PoolScrollContentTest, VerticalStepMovesTheFirstRowBelowTheLastAndBack) {
  PoolScrollContent& content = Make({});
  const Vector2 row0 = Pos(cells[0]);

  // The extra 0.5 matters: exactly 100 is still at rest, and a line moves only once the position
  // is past the step.
  ScrollTo(content, {0, 100.5f});
  EXPECT_EQ(Pos(cells[0]), Pos(cells[4]) - Vector2(0, 100));
  EXPECT_EQ(cells[0]->id(), 5);
  ASSERT_EQ(cells[0]->changes.size(), 1u);
  EXPECT_EQ(cells[0]->changes[0], std::make_pair(0, 5));  // told before its id changed
  EXPECT_EQ(PoolOrder(content), (std::vector<int>{1, 2, 3, 4, 0}));

  ScrollTo(content, {0, 0});
  EXPECT_EQ(Pos(cells[0]), row0);
  EXPECT_EQ(cells[0]->id(), 0);
  EXPECT_EQ(PoolOrder(content), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(ChangeCount(), 2u);
  EXPECT_EQ(content.distance(), 0);
}

// 300.5 passes three thresholds in one update. Cells 0 to 2 take entries 5, 6 and 7, and cell 2
// ends at y = -(50 + 7 * 100) = -750.
TEST_F(PoolScrollContentTest, AFlingOfThreeLinesRenumbersEachMovedViewOnce) {
  PoolScrollContent& content = Make({});
  ScrollTo(content, {0, 300.5f});
  EXPECT_EQ(content.distance(), 300);
  EXPECT_EQ(PoolOrder(content), (std::vector<int>{3, 4, 0, 1, 2}));
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(cells[i]->changes.size(), 1u) << i;
    EXPECT_EQ(cells[i]->changes[0], std::make_pair(i, i + 5));
  }
  EXPECT_TRUE(cells[3]->changes.empty());
  EXPECT_TRUE(cells[4]->changes.empty());
  EXPECT_EQ(Pos(cells[2]).y, -(750.0f));  // row 7
}

// The leading margin shifts the resting range to start at 20, so position 0 lies before it and the
// last row of two goes on top. Its ids become 0 - 2 = -2 and -1, so views can be given entries
// below 0. At distance -100 the range is [-80, 20], which holds 0, and the loop stops.
TEST_F(PoolScrollContentTest, TopMarginAtRestMovesTheLastRowUpWithNegativeEntries) {
  ListSpec spec;
  spec.views = 6;
  spec.column = 2;
  spec.margin = {0, 20};
  PoolScrollContent& content = Make(spec);
  const Vector2 first = Pos(cells[0]);
  content.OnUpdateState();
  EXPECT_EQ(content.distance(), -100);
  EXPECT_EQ(cells[4]->id(), -2);
  EXPECT_EQ(cells[5]->id(), -1);
  EXPECT_EQ(Pos(cells[4]), first + Vector2(0, 100));
  EXPECT_EQ(PoolOrder(content), (std::vector<int>{4, 5, 0, 1, 2, 3}));
}

TEST_F(PoolScrollContentTest, HorizontalColumnsMoveTheOtherWay) {
  ListSpec spec;
  spec.layout = Layout::Horizontal;
  PoolScrollContent& content = Make(spec);
  const Vector2 column0 = Pos(cells[0]);

  ScrollTo(content, {-100.5f, 0});  // anchored x falls as the list scrolls on
  EXPECT_EQ(cells[0]->id(), 5);
  EXPECT_EQ(Pos(cells[0]), Pos(cells[4]) + Vector2(100, 0));
  EXPECT_EQ(PoolOrder(content), (std::vector<int>{1, 2, 3, 4, 0}));

  ScrollTo(content, {0, 0});
  EXPECT_EQ(cells[0]->id(), 0);
  EXPECT_EQ(Pos(cells[0]), column0);
  EXPECT_EQ(PoolOrder(content), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(PoolScrollContentTest, ThresholdsOfBothLayouts) {
  // Step 100, leading margin 10: vertical rests in [10, 110], horizontal in [-90, 10].
  struct Case {
    Layout layout;
    float position;
    float distance;  // after one frame: 0 at rest, -100 for the first loop, +100 for the second
  } cases[] = {
      {Layout::Vertical, 10, 0},           {Layout::Vertical, 110, 0},
      {Layout::Vertical, 9.5f, -100},      {Layout::Vertical, 110.5f, 100},
      {Layout::Horizontal, 10, 0},         {Layout::Horizontal, -90, 0},
      {Layout::Horizontal, -90.5f, -100},  {Layout::Horizontal, 10.5f, 100},
  };
  // Both ends of the range are inclusive, hence the cases half a unit beyond them. Make runs no
  // update, so the single ScrollTo shows which loop ran, if either. Scrolling on gives +100 in a
  // vertical list but -100 in a horizontal one.
  for (const Case& c : cases) {
    ListSpec spec;
    spec.layout = c.layout;
    spec.margin = {10, 10};
    PoolScrollContent& content = Make(spec);
    ScrollTo(content, c.layout == Layout::Vertical ? Vector2(0, c.position) : Vector2(c.position, 0));
    EXPECT_EQ(content.distance(), c.distance) << (c.layout == Layout::Vertical ? "V " : "H ") << c.position;
  }
}

// Three entries in five views leave nothing to recycle, and two views in lines of three give 2 / 3
// = 0 whole lines to move.
TEST_F(PoolScrollContentTest, ListsThatCannotRecycleStayPut) {
  struct Case {
    const char* name;
    ListSpec spec;
  };
  ListSpec fits;  // fewer entries than views
  fits.itemNum = 3;
  ListSpec partLine;  // two views in a line of three
  partLine.views = 2;
  partLine.column = 3;
  partLine.itemNum = 40;
  ListSpec displayBelowColumns = partLine;
  displayBelowColumns.layout = Layout::Horizontal;
  for (const Case& c : {Case{"fits", fits}, Case{"pool below one line (V)", partLine},
                        Case{"pool below one line (H)", displayBelowColumns}}) {
    PoolScrollContent& content = Make(c.spec);
    std::vector<Vector2> before;
    for (Cell* cell : cells) before.push_back(Pos(cell));
    for (float p : {1000.0f, -1000.0f, 0.0f}) ScrollTo(content, {p, p});
    EXPECT_EQ(content.distance(), 0) << c.name;
    EXPECT_EQ(ChangeCount(), 0u) << c.name;
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(Pos(cells[i]), before[i]) << c.name;
  }
}

// Size and padding of 0 make the step 0, so moving a line never brings the distance nearer to the
// position. The loop has to notice this and give up with a log line. Position 5 drives it one way
// and -5 the other; the log is not cleared between, so the count reaches 2.
TEST_F(PoolScrollContentTest, ZeroStepLogsAndLeavesTheLoop) {
  ListSpec spec;
  spec.itemSize = {0, 0};
  PoolScrollContent& content = Make(spec);
  ScrollTo(content, {0, 5});
  EXPECT_EQ(host.log().Count("eternal loop", eng::LogType::Error), 1u);
  ScrollTo(content, {0, -5});
  EXPECT_EQ(host.log().Count("eternal loop", eng::LogType::Error), 2u);
  EXPECT_EQ(ChangeCount(), 0u);
}

TEST_F(PoolScrollContentTest, PositionFromIndexStaysInsideTheScrollRange) {
  struct Case {
    Layout contentLayout;
    int column;
    int index;
    Layout asked;
    float expected;
  } cases[] = {
      // 20 entries of 100 in a viewport of 300: the range is [0, 1700] for one column.
      {Layout::Vertical, 1, 3, Layout::Vertical, 300},
      {Layout::Vertical, 1, 19, Layout::Vertical, 1700},
      {Layout::Vertical, 1, 500, Layout::Vertical, 1700},
      {Layout::Vertical, 1, -4, Layout::Vertical, 0},
      {Layout::Horizontal, 1, 18, Layout::Horizontal, 1700},
      {Layout::Horizontal, 1, -1, Layout::Horizontal, 0},
      // Two columns: 10 lines; asked across its own direction the column is used, which stays at 0 here.
      {Layout::Vertical, 2, 19, Layout::Vertical, 700},
      {Layout::Vertical, 2, 5, Layout::Horizontal, 0},
      {Layout::Horizontal, 2, 7, Layout::Horizontal, 300},
  };
  for (const Case& c : cases) {
    ListSpec spec;
    spec.layout = c.contentLayout;
    spec.column = c.column;
    spec.views = 4;
    spec.itemNum = 20;
    PoolScrollContent& content = Make(spec);
    EXPECT_EQ(content.GetPositionFromIndex(c.index, c.asked), c.expected) << c.index;
  }
  ListSpec empty;
  empty.itemNum = 0;
  EXPECT_EQ(Make(empty).GetPositionFromIndex(3, Layout::Vertical), 0);
  EXPECT_EQ(Make({}).GetPositionFromIndex(3, static_cast<Layout>(7)), 0);
}

// Under its viewport, index 10 would give 10 * 100 = 1000, well inside the limit of 5000 - 300.
// With no parent to take a viewport size from, the answer is 0.
TEST_F(PoolScrollContentTest, WithoutAViewportThePositionIsZero) {
  PoolScrollContent& content = Make({});
  content.transform().SetParent(nullptr);
  EXPECT_EQ(content.GetPositionFromIndex(10, Layout::Vertical), 0);
}

// With no entries left the height is just padding and margin, 6 + 2 = 8, while the width still
// holds one column, 100 + 4 + 1 = 105.
TEST_F(PoolScrollContentTest, ResetDestroysTheViewsAndResizes) {
  ListSpec spec;
  spec.padding = {4, 6};
  spec.margin = {1, 2};
  PoolScrollContent& content = Make(spec);
  ScrollTo(content, {0, 200.5f});
  content.Reset();
  EXPECT_EQ(content.itemNum(), 0);
  EXPECT_EQ(content.distance(), 0);
  EXPECT_EQ(content.poolCount(), 0);
  // The views are only marked here. The host frame below carries out the destruction, so cells
  // must not be read after it.
  for (Cell* c : cells) EXPECT_TRUE(c->sceneObject().destroyPending());
  EXPECT_EQ(content.rectTransform()->sizeDelta(), Vector2(104 + 1, 6 + 2));
  EXPECT_EQ(content.rectTransform()->anchoredPosition(), Vector2(0, 200.5f));  // the scroll stays
  host.Frame();
  content.Reset();  // an empty content only resizes
  EXPECT_EQ(content.rectTransform()->sizeDelta(), Vector2(105, 8));
}

TEST_F(PoolScrollContentTest, OnChangedAllRebindsEveryViewWithItsId) {
  PoolScrollContent& content = Make({});
  ScrollTo(content, {0, 100.5f});
  // Drops the (0, 5) that the scroll left on cell 0, so the pairs checked below come from
  // OnChangedAll alone.
  for (Cell* c : cells) c->changes.clear();
  content.OnChangedAll();
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(cells[i]->changes.size(), 1u);
    EXPECT_EQ(cells[i]->changes[0], std::make_pair(cells[i]->id(), cells[i]->id()));
  }
}

// The view is destroyed without telling the content. Neither a rebind nor a scroll past a step may
// trip over it, and afterwards the pool counts the four that are left.
TEST_F(PoolScrollContentTest, ViewsDestroyedBehindItsBackAreLeftAlone) {
  PoolScrollContent& content = Make({});
  eng::Destroy(cells[4]->sceneObject());
  host.Frame();
  EXPECT_NO_THROW(content.OnChangedAll());
  ScrollTo(content, {0, 100.5f});
  EXPECT_EQ(content.poolCount(), 4);
}

// Steady scrolling through the tree walk: the same views all along, each showing the entry of its place.
TEST_F(PoolScrollContentTest, SteadyScrollKeepsTheViewsAndTheirEntriesInStep) {
  // Twelve views in three columns make four rows, 400 high. 10000 entries are 3334 rows and the
  // last position, 37000, reaches only row 370, so the end of the list never comes into play.
  ListSpec spec;
  spec.views = 12;
  spec.column = 3;
  spec.itemNum = 10000;
  PoolScrollContent& content = Make(spec);
  TestRoot& root = eng::CreateObject("Root").AddComponent<TestRoot>();
  content.Attach(&root);
  std::vector<uint64_t> ids;
  for (Cell* c : cells) ids.push_back(c->sceneObject().id());
  const int children = content.transform().childCount();

  for (int frame = 1; frame <= 1000; ++frame) {
    // 37 is below the step of 100, so a frame moves one row at most. At frame 3 the position is
    // 111: the first row goes to the bottom and takes entries 12 to 14.
    content.rectTransform()->SetAnchoredPosition({0, frame * 37.0f});
    host.Frame();
    for (Cell* c : cells) {
      Vector2 p = Pos(c);
      // Works out the entry from the place alone, undoing centre = 50 + 100 * line; rounding
      // absorbs float error. A view at (150, -450) is in row 4, column 1, and must hold entry 13.
      int row = static_cast<int>(std::lround((-p.y - 50) / 100));
      int col = static_cast<int>(std::lround((p.x - 50) / 100));
      ASSERT_EQ(c->id(), row * 3 + col) << "frame " << frame;
    }
    // The pool's first row starts at most one line above the viewport's top, so its four rows cover it.
    ASSERT_LE(content.distance(), frame * 37.0f) << frame;
    ASSERT_LE(frame * 37.0f, content.distance() + 100) << frame;
  }
  EXPECT_EQ(content.transform().childCount(), children);
  for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->sceneObject().id(), ids[i]);
}

}  // namespace
