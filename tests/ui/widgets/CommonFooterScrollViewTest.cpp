/*
 * Drives a footer carousel of banners through selection, wrap-around, tapping, banner loading and
 * the cells' animation pose. The fixture builds a cell template and a view on a scroller, and
 * collects the items the view reports as centred or pressed in two lists. A test calls Setup with
 * a root node and its items, moves the selection, lets the scroll settle and then compares the
 * position, the selected index and those lists. Animated moves take game time, so their results
 * hold only after Settle, whereas jumps are checked at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/kits/scroll/Scroller.h"
#include "platform/testing/Host.h"
#include "ui/widgets/CommonFooterScrollItem.h"
#include "ui/widgets/CommonFooterScrollItemContext.h"
#include "ui/widgets/CommonFooterScrollView.h"
#include "support/TestRoot.h"

namespace {

using Context = Vantor::CommonFooterScrollItemContext<int>;

// The item's number picks the prefab, so item 10 loads "test/banner10". A test's items need a path
// registered in SetUp for their banner to load.
class Banner : public eng::ComponentT<Banner, Vantor::CommonFooterScrollItem<int, Context>> {
 public:
  std::string GetPrefabPath() override { return "test/banner" + std::to_string(data()); }
};

class Carousel : public eng::ComponentT<Carousel, Vantor::CommonFooterScrollView<int, Context>> {};

using Root = test_support::TestRoot;

class CommonFooterScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 40 is in no carousel's list; it is kept for the tests that give a cell a new item by hand.
    for (int id : {10, 20, 30, 40})
      host.engine().Service<eng::PrefabRegistry>().Add(
          "test/banner" + std::to_string(id), [id](eng::PrefabBuilder& b) { b.Root("B" + std::to_string(id)); });
    eng::SceneObject& anchor = eng::CreateObject("Anchor");
    anchor.transform().SetParent(&cellTemplate.transform());
    Banner& banner = cellTemplate.AddComponent<Banner>();
    auto& animator = cellTemplate.AddComponent<eng::anim::Animator>();
    auto controller = eng::anim::AnimatorController::Create("Cell");
    controller->layers.emplace_back();
    controller->layers.back().AddState("idle");
    // The test of the pose reads the normalized time of this state, which follows the cell's
    // position from 0 to 1.
    controller->layers.back().AddState("select", eng::anim::AnimationClip::Create("select", 1.0f));
    animator.SetController(controller);
    banner.m_Anchor = &anchor.transform();
    banner.m_Animator = &animator;
    cellTemplate.SetActive(false);

    eng::SceneObject& object = eng::CreateObject("Carousel");
    // The object stays inactive until the view's references and listeners are set, so that nothing
    // run on activation finds them half filled.
    object.SetActive(false);
    scroller = &object.AddComponent<kit::scroll::Scroller>();
    view = &object.AddComponent<Carousel>();
    // With these two values the centred cell sits at 0.5 and its right neighbour at 0.5 + 0.25 =
    // 0.75.
    view->cellInterval = 0.25f;
    view->scrollOffset = 0.5f;
    view->m_CellPrefab = &cellTemplate;
    view->m_PrevButtonArea = &prev;
    view->m_NextButtonArea = &next;
    view->m_OnActiveItem.AddListener([this](const int& item) { actives.push_back(item); });
    view->m_OnPressItem.AddListener([this](const int& item) { presses.push_back(item); });
    object.SetActive(true);
  }

  // The shown cell of an entry.
  Banner* CellOf(int index) const {
    // A cell can be hidden and still carry an index, so visibility is tested too. The result is
    // null when the entry has no shown cell.
    for (auto* c : view->cells())
      if (c->IsVisible() && c->Index() == index) return dynamic_cast<Banner*>(c);
    return nullptr;
  }
  int selected() const { return view->context().SelectedIndex(); }
  // Lets a 0.2 s scroll finish.
  void Settle() { host.Seconds(0.3); }

  // The host is declared first because the members below create scene objects as they are
  // initialised, and because it must outlive them.
  eng::testing::Host host;
  Root& root = eng::CreateObject("Root").AddComponent<Root>();
  eng::SceneObject& cellTemplate = eng::CreateObject("Cell");
  eng::SceneObject& prev = eng::CreateObject("Prev");
  eng::SceneObject& next = eng::CreateObject("Next");
  kit::scroll::Scroller* scroller = nullptr;
  Carousel* view = nullptr;
  std::vector<int> actives, presses;
};

TEST_F(CommonFooterScrollViewTest, TheFirstCentringAndJumpsAreSilentLaterCentringsAreReported) {
  view->Setup(&root, {10, 20, 30});
  EXPECT_EQ(selected(), 0);
  EXPECT_TRUE(actives.empty());
  EXPECT_FALSE(prev.activeSelf());
  EXPECT_TRUE(next.activeSelf());
  ASSERT_NE(CellOf(0), nullptr);
  EXPECT_EQ(CellOf(0)->parent(), &root);  // the cells join the given node
  EXPECT_TRUE(CellOf(0)->isCenter());

  view->SelectNextCell();
  Settle();
  EXPECT_EQ(actives, (std::vector<int>{20}));
  EXPECT_EQ(selected(), 1);
  EXPECT_TRUE(prev.activeSelf());
  EXPECT_TRUE(next.activeSelf());

  // A jump needs no Settle: position and selection are right on return. The item 30 is not
  // reported, and the mute must be lifted again or the next centring would be lost as well.
  view->UpdateSelection(2, true);
  EXPECT_FLOAT_EQ(scroller->Position(), 2);
  EXPECT_EQ(actives, (std::vector<int>{20}));
  EXPECT_EQ(selected(), 2);
  EXPECT_FALSE(view->muteOnActiveExpansionIcon());
  EXPECT_TRUE(prev.activeSelf());
  EXPECT_FALSE(next.activeSelf());

  // Coming back to an item reports it again, so 20 appears twice.
  view->UpdateSelection(1, false);
  Settle();
  EXPECT_EQ(actives, (std::vector<int>{20, 20}));
}

TEST_F(CommonFooterScrollViewTest, NextAndPreviousWrapAround) {
  struct Case {
    const char* name;
    int from;
    bool next;  // else previous
    int to;
  };
  const Case cases[] = {
      {"next of the last is the first", 2, true, 0},
      {"previous of the first is the last", 0, false, 2},
      {"next in the middle", 1, true, 2},
  };
  view->Setup(&root, {10, 20, 30});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The jump sets up the start without a scroll, so the step under test begins from rest.
    view->UpdateSelection(c.from, true);
    ASSERT_EQ(selected(), c.from);
    if (c.next)
      view->SelectNextCell();
    else
      view->SelectPrevCell();
    Settle();
    // After a wrap the position is back in the range of the entries: next of entry 2 ends at 0,
    // not at 3.
    EXPECT_FLOAT_EQ(scroller->Position(), static_cast<float>(c.to));
    EXPECT_EQ(selected(), c.to);
  }
}

TEST_F(CommonFooterScrollViewTest, AnEmptyCarouselHidesBothArrowsAndIgnoresSelections) {
  view->Setup(&root, {});
  EXPECT_FALSE(prev.activeSelf());
  EXPECT_FALSE(next.activeSelf());
  view->SelectNextCell();
  view->SelectPrevCell();
  view->UpdateSelection(0);
  view->UpdateSelection(0, true);
  Settle();
  EXPECT_FLOAT_EQ(scroller->Position(), 0);
  // With no entries there is nothing to select, which the context shows as -1 and not as 0.
  EXPECT_EQ(selected(), -1);
  EXPECT_EQ(CellOf(0), nullptr);
  EXPECT_TRUE(actives.empty());

  // An index past the end is ignored as well.
  view->Setup(&root, {10, 20});
  // Two items allow the indices 0 and 1, so 2 and -1 lie just outside on either side, one tried as
  // a scroll and one as a jump.
  view->UpdateSelection(2);
  view->UpdateSelection(-1, true);
  Settle();
  EXPECT_FLOAT_EQ(scroller->Position(), 0);
  EXPECT_EQ(selected(), 0);
}

TEST_F(CommonFooterScrollViewTest, TappingABannerScrollsItToTheCentreAndReportsThePress) {
  view->Setup(&root, {10, 20, 30});
  // A press is reported even when it moves nothing, but a centring is not, as the cell never left
  // the centre.
  CellOf(0)->OnPressedCell();  // already centred: nowhere new to go
  Settle();
  EXPECT_EQ(presses, (std::vector<int>{10}));
  EXPECT_FLOAT_EQ(scroller->Position(), 0);
  EXPECT_TRUE(actives.empty());

  CellOf(1)->OnPressedCell();
  Settle();
  EXPECT_EQ(presses, (std::vector<int>{10, 20}));
  EXPECT_FLOAT_EQ(scroller->Position(), 1);
  EXPECT_EQ(actives, (std::vector<int>{20}));
}

TEST_F(CommonFooterScrollViewTest, TheCentreIncludesBothEnds) {
  struct Case {
    float position;
    bool center;
  };
  const Case cases[] = {{0.0f, true}, {1.0f, true}, {0.5f, true}, {1.01f, false}, {-0.01f, false}};
  Context context;
  // An interval of 1 round an offset of 0.5 makes the centre run from 0 to 1, and the cases probe
  // both ends and 0.01 beyond them.
  context.interval = 1;
  context.offset = 0.5f;
  std::vector<int> reached;
  context.onActiveCell = [&](const int& item) { reached.push_back(item); };
  // This cell is driven by hand with its own context, outside the view, so that exact positions
  // can be fed to it.
  auto& cell = eng::Instantiate(*cellTemplate.GetComponent<Banner>());
  cell.SetupContext(&context);
  cell.Setup(40);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    // The report comes on entering the centre. Without this step the case at 1.0 would follow the
    // one at 0.0 inside the centre and report nothing. The list is cleared afterwards, so it holds
    // what the move under test adds.
    cell.UpdatePosition(5);  // away first
    reached.clear();
    cell.UpdatePosition(c.position);
    EXPECT_EQ(cell.isCenter(), c.center);
    EXPECT_EQ(reached, c.center ? std::vector<int>{40} : std::vector<int>{});
    cell.UpdatePosition(c.position);  // staying there reports nothing more
    EXPECT_EQ(reached.size(), c.center ? 1u : 0u);
  }
}

TEST_F(CommonFooterScrollViewTest, TheBannerLoadsIntoTheAnchorAndIsReplacedOnReuse) {
  view->Setup(&root, {10, 20, 30});
  Banner* cell = CellOf(0);
  ASSERT_NE(cell, nullptr);
  eng::Transform& anchor = *cell->m_Anchor;
  EXPECT_FALSE(anchor.sceneObject().activeSelf());  // off until the banner is there
  // The banner does not arrive within Setup; a few frames have to pass before it hangs under the
  // anchor.
  host.Frames(3);
  EXPECT_TRUE(anchor.sceneObject().activeSelf());
  ASSERT_EQ(anchor.childCount(), 1);
  EXPECT_EQ(cell->bannerPrefab()->path(), "test/banner10");

  // The same cell shows another item: the old banner goes, the new one comes.
  cell->UpdateContent(40);
  host.Frames(3);
  EXPECT_EQ(cell->bannerPrefab()->path(), "test/banner40");
  // Still one child: the old banner was removed, not covered by the new one.
  EXPECT_EQ(anchor.childCount(), 1);
  EXPECT_EQ(cell->parent(), &root);

  // The banner goes with the cell.
  eng::Ref<eng::SceneObject> banner(cell->bannerPrefab()->instance());
  // The reference must be live here, or the last check would also pass on one that was empty from
  // the start.
  ASSERT_TRUE(banner);
  eng::Destroy(view->sceneObject());
  host.Frame();
  EXPECT_FALSE(banner);
}

TEST_F(CommonFooterScrollViewTest, ThePoseFollowsThePositionAndComesBackOnEnable) {
  view->Setup(&root, {10, 20, 30});
  Banner* cell = CellOf(1);
  ASSERT_NE(cell, nullptr);
  auto pose = [&] { return cell->m_Animator->GetCurrentStateInfo(0); };
  EXPECT_TRUE(pose().IsName("select"));
  // Entry 1 is one interval right of the centre: 0.5 + 0.25 = 0.75 of the clip.
  EXPECT_FLOAT_EQ(pose().normalizedTime, 0.75f);
  EXPECT_FLOAT_EQ(cell->m_Animator->speed, 0);
  host.Frames(5);
  EXPECT_FLOAT_EQ(pose().normalizedTime, 0.75f);  // held by speed 0

  // Disturbs both the state and the speed, so that the checks after the off and on can pass only
  // if enabling applies the cell's last position again.
  cell->m_Animator->Play("idle");
  cell->m_Animator->speed = 1;
  cell->sceneObject().SetActive(false);
  cell->sceneObject().SetActive(true);
  EXPECT_TRUE(pose().IsName("select"));
  EXPECT_FLOAT_EQ(pose().normalizedTime, 0.75f);
  EXPECT_FLOAT_EQ(cell->m_Animator->speed, 0);
}

}  // namespace
