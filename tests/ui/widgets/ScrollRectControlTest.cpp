/*
 * Drives a sheet controller, a nested overlay and a page snapper with hand-made pointer events and
 * fixed 0.01 s frames, and checks scroll positions, drag notices and events after each. The base
 * fixture brings up a host engine and turns off tween autoplay, so a tween moves only once a test
 * plays it. The derived fixtures build their objects in member initialisers, so declaration order
 * is build order, and the host comes first. Pointer handlers are called directly, while late
 * passes, tweens and easing advance only through host frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/ScrollRectOverlay.h"
#include "ui/widgets/ScrollRectSnap.h"
#include "ui/widgets/UIScrollRectController.h"

namespace {

using namespace Vantor;

// One simulated frame in seconds. Expected tween and easing values below are derived from it, so
// changing it changes their frame counts.
constexpr float kStep = 0.01f;

// Both anchors sit on the centre of the parent, so the size delta is the object's real size
// whatever size the parent has. A null parent makes a root object.
eng::SceneObject& RectObject(std::string name, eng::SceneObject* parent, eng::Vector2 size) {
  eng::SceneObject& o = eng::CreateObject(std::move(name), parent ? &parent->transform() : nullptr, true);
  eng::RectTransform& rect = o.ConvertToRectTransform();
  rect.SetAnchorMin({0.5f, 0.5f});
  rect.SetAnchorMax({0.5f, 0.5f});
  rect.SetSizeDelta(size);
  return o;
}

// A 100 x 100 view over content of the given size, without inertia or elasticity.
template <class T>
T& AddScroll(eng::SceneObject& view, eng::Vector2 contentSize, bool horizontal, bool vertical) {
  // The view is off while the component is added and configured, so its enabling already sees the
  // final content, axes and movement type.
  view.SetActive(false);
  auto& scroll = view.AddComponent<T>();
  scroll.content = RectObject(view.name() + "Content", &view, contentSize).rectTransform();
  scroll.horizontal = horizontal;
  scroll.vertical = vertical;
  scroll.inertia = false;
  scroll.movementType = eng::ui::ScrollRect::MovementType::Clamped;
  view.SetActive(true);
  return scroll;
}

// Press and current position are equal, so an event made for a later move does not carry the point
// where the stroke began.
eng::ui::PointerEventData Pointer(eng::Vector2 position) {
  eng::ui::PointerEventData e;
  e.position = position;
  e.pressPosition = position;
  return e;
}

struct ScrollRectControlTest : ::testing::Test {
  eng::testing::Host host;
  void SetUp() override { tw::settings().autoPlay = false; }
};

// ---- UIScrollRectController

struct SheetTest : ScrollRectControlTest {
  // The three references depend on each other in this order: the scroll rect is added to the view,
  // and the controller is added last, to an object that already has its scroll rect.
  eng::SceneObject& view = RectObject("Sheet", nullptr, {100, 100});
  eng::ui::ScrollRect& scroll = AddScroll<eng::ui::ScrollRect>(view, {100, 300}, false, true);
  UIScrollRectController& controller = view.AddComponent<UIScrollRectController>();
  int openEvents = 0, closeEvents = 0;

  void SetUp() override {
    ScrollRectControlTest::SetUp();
    controller.m_ControlVerticalNormalizedPosition = true;
    controller.m_OpenNormalizedPosition = 0;
    controller.m_CloseNormalizedPosition = 1;
    controller.m_OnDragEndOpenArea.AddListener([this] { ++openEvents; });
    controller.m_OnDragEndCloseArea.AddListener([this] { ++closeEvents; });
    // One frame lets the controller start with these settings before a test acts on it.
    host.Frame(kStep);
  }
  // The position is set before the drag ends, since the release is judged by where the sheet is.
  // Listeners are not called from here but from the late pass of the next frame, so a test must
  // run a frame before it reads the counters.
  void Release(float position) {
    scroll.SetVerticalNormalizedPosition(position);
    auto e = Pointer({0, 0});
    controller.OnEndDrag(e);
  }
};

TEST_F(SheetTest, ReleaseAreaIsDecidedInTheLatePassAtTheLerpBoundary) {
  struct Case {
    float position;
    int open, close;
  };
  // Open 0, closed 1, lerp 0.8: the boundary lies at 0.2 and belongs to the closed area.
  const Case cases[] = {{0.0f, 1, 0}, {0.15f, 1, 0}, {0.2f, 0, 1}, {0.25f, 0, 1}, {1.0f, 0, 1}};
  // The boundary is reached by going 0.8 of the way from closed to open: 1 + (0 - 1) x 0.8 = 0.2.
  // So 0.15 opens, while 0.2 itself closes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    openEvents = closeEvents = 0;
    Release(c.position);
    EXPECT_EQ(openEvents + closeEvents, 0);  // nothing before the late pass
    host.Frame(kStep);
    EXPECT_EQ(openEvents, c.open);
    EXPECT_EQ(closeEvents, c.close);
  }
}

TEST_F(SheetTest, OnePendingNoticeAndNothingWithoutControlOrOutsideTheRange) {
  // Two releases before a single late pass must merge into one event. The second frame shows that
  // the notice is used up and not raised again.
  Release(0.1f);
  Release(0.1f);
  host.Frame(kStep);
  host.Frame(kStep);
  EXPECT_EQ(openEvents, 1);

  // The open position above the closed one is corrected when enabled; a release outside both areas raises
  // nothing.
  openEvents = closeEvents = 0;
  controller.m_OpenNormalizedPosition = 0.3f;
  controller.m_CloseNormalizedPosition = 0.6f;
  // With open at 0.3 and closed at 0.6, a release at 0.9 lies beyond the closed end and belongs to
  // neither area.
  Release(0.9f);
  host.Frame(kStep);
  EXPECT_EQ(openEvents + closeEvents, 0);

  controller.m_ControlVerticalNormalizedPosition = false;
  Release(0.1f);
  host.Frame(kStep);
  EXPECT_EQ(openEvents + closeEvents, 0);
}

TEST_F(SheetTest, EnablingPutsTheSheetClosedAndRaisesAClosedPositionBelowTheOpenOne) {
  // The positions are changed while the view is off, because the correction under test runs on
  // enabling.
  view.SetActive(false);
  controller.m_OpenNormalizedPosition = 0.7f;
  controller.m_CloseNormalizedPosition = 0.4f;
  view.SetActive(true);
  // The closed position is raised from 0.4 to 0.7, yet the sheet stands at 0.4: it is placed by
  // the value held before the raise.
  EXPECT_FLOAT_EQ(controller.closeNormalizedPosition(), 0.7f);
  EXPECT_FLOAT_EQ(controller.verticalNormalizedPosition(), 0.4f);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.4f, 1e-4f);
}

TEST_F(SheetTest, OpenPlayAndCloseTweenTheScrollPosition) {
  controller.m_OpenNormalizedPosition = 0.25f;
  // Creating the tween moves nothing; the sheet stays at 1 until Play. After 25 frames, 0.25 s of
  // 0.5 s, it is halfway: 1 - 0.75 x 0.5 = 0.625.
  tw::Tween open = controller.DOOpen(0.5f, tw::Ease::Linear);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
  open.Play();  // played between frames: the next frame's whole delta counts
  for (int i = 0; i < 25; ++i) host.Frame(kStep);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.625f, 1e-3f);
  // 51 frames in all cover slightly more than 0.5 s, so rounding in the summed frame times cannot
  // leave the tween short of its end.
  for (int i = 0; i < 26; ++i) host.Frame(kStep);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.25f, 1e-4f);

  // Play and Close start from where the scroll rect is, not from the stored value.
  scroll.SetVerticalNormalizedPosition(0.5f);
  // The stored value still comes from the earlier tween, as the scroll rect was moved behind the
  // controller's back. Building the tween must first read the real position, 0.5.
  tw::Tween close = controller.DOClose(0.2f, tw::Ease::Linear);
  EXPECT_NEAR(controller.verticalNormalizedPosition(), 0.5f, 1e-4f);
  close.Play();
  for (int i = 0; i < 22; ++i) host.Frame(kStep);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4f);

  scroll.SetVerticalNormalizedPosition(0.75f);
  // Played after a close, this one ends at the open position, 0.25, starting from 0.75.
  tw::Tween play = controller.DOPlay(0.2f, tw::Ease::Linear);
  EXPECT_NEAR(controller.verticalNormalizedPosition(), 0.75f, 1e-4f);
  play.Play();
  for (int i = 0; i < 22; ++i) host.Frame(kStep);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.25f, 1e-4f);
}

// ---- ScrollRectOverlay

// Records the drag notices it is handed.
class ControlRecordingScrollRect : public eng::ComponentT<ControlRecordingScrollRect, eng::ui::ScrollRect> {
 public:
  std::vector<std::string> calls;
  // Each override records first and then forwards to the base, so the list still scrolls as usual
  // while the test sees the order of calls.
  void OnInitializePotentialDrag(eng::ui::PointerEventData& e) override {
    calls.push_back("potential");
    ScrollRect::OnInitializePotentialDrag(e);
  }
  void OnBeginDrag(eng::ui::PointerEventData& e) override {
    calls.push_back("begin");
    ScrollRect::OnBeginDrag(e);
  }
  void OnDrag(eng::ui::PointerEventData& e) override {
    calls.push_back("drag");
    ScrollRect::OnDrag(e);
  }
  void OnEndDrag(eng::ui::PointerEventData& e) override {
    calls.push_back("end");
    ScrollRect::OnEndDrag(e);
  }
};

struct OverlayTest : ScrollRectControlTest {
  eng::SceneObject& list = RectObject("List", nullptr, {100, 100});
  ControlRecordingScrollRect& parent = AddScroll<ControlRecordingScrollRect>(list, {100, 300}, false, true);
  // The row hangs under the list's content, which AddScroll has just made as the first child. The
  // parent scroll rect must therefore be built before the row.
  eng::SceneObject& row = RectObject("Row", &list.transform().GetChild(0).sceneObject(), {100, 100});
  ScrollRectOverlay& overlay = AddScroll<ScrollRectOverlay>(row, {300, 100}, true, false);

  // A stroke from the origin through the given moves; ends unless told otherwise.
  void Stroke(const std::vector<eng::Vector2>& moves, bool end = true) {
    // The potential drag and the begin share one event, as a press that turns into a drag would;
    // each move gets a fresh one.
    auto e = Pointer({0, 0});
    overlay.OnInitializePotentialDrag(e);
    overlay.OnBeginDrag(e);
    for (eng::Vector2 m : moves) {
      auto d = Pointer(m);
      overlay.OnDrag(d);
    }
    if (end) {
      auto d = Pointer(moves.empty() ? eng::Vector2(0, 0) : moves.back());
      overlay.OnEndDrag(d);
    }
  }
};

TEST_F(OverlayTest, AStrokeAlongTheOuterAxisIsHandedToTheOuterList) {
  EXPECT_EQ(overlay.parentScrollRect(), &parent);
  // The first move, (2, 10), is mainly vertical, the outer list's axis. The list then gets the
  // held-back potential and begin notices, and the deciding move too, hence three drags for three
  // moves.
  Stroke({{2, 10}, {3, 20}, {3, 30}});
  EXPECT_EQ(parent.calls, (std::vector<std::string>{"potential", "begin", "drag", "drag", "drag", "end"}));
  EXPECT_FLOAT_EQ(overlay.content->anchoredPosition().x, 0);  // the row did not move
  EXPECT_EQ(overlay.flags().flag, 0u);
}

TEST_F(OverlayTest, AStrokeAcrossIsKeptAndADiagonalFirstMoveWaits) {
  const float before = overlay.content->anchoredPosition().x;
  // The second move is mostly vertical but stays with the row: once decided, the owner of a stroke
  // does not change until it ends.
  Stroke({{-10, 2}, {-20, 30}});  // decided on the first move: across
  EXPECT_TRUE(parent.calls.empty());
  EXPECT_NE(overlay.content->anchoredPosition().x, before);
  EXPECT_FALSE(overlay.dragging());

  // The diagonal move is dropped: nothing is decided, nothing moves; the next move decides.
  Stroke({{5, 5}}, false);
  EXPECT_FALSE(overlay.flags().HasFlag(ScrollRectOverlay::Flag::OnDragFirst));
  EXPECT_TRUE(parent.calls.empty());
  // The list receives one drag, not two, since the dropped diagonal move is not replayed once the
  // stroke is decided.
  auto d = Pointer({6, 20});
  overlay.OnDrag(d);
  EXPECT_TRUE(overlay.flags().HasFlag(ScrollRectOverlay::Flag::ParentControl));
  EXPECT_EQ(parent.calls, (std::vector<std::string>{"potential", "begin", "drag"}));
}

TEST_F(OverlayTest, WithoutAnOuterListTheOverlayScrollsItself) {
  // Detached from the list, the overlay finds no outer scroll rect, so even a mainly vertical
  // stroke remains its own drag.
  row.transform().SetParent(nullptr);
  EXPECT_EQ(overlay.parentScrollRect(), nullptr);
  Stroke({{2, 10}, {3, 20}}, false);
  EXPECT_TRUE(parent.calls.empty());
  EXPECT_TRUE(overlay.dragging());
}

// ---- ScrollRectSnap

struct SnapTest : ScrollRectControlTest {
  eng::SceneObject& view = RectObject("Pages", nullptr, {100, 100});
  ScrollRectSnap& snap = AddScroll<ScrollRectSnap>(view, {300, 100}, true, false);

  void SetUp() override {
    ScrollRectControlTest::SetUp();
    host.Frame(kStep);  // start: the position goes to the content's pivot, a page
  }
  // The position is set between begin and end, while easing is off. The end of the drag then picks
  // the target from exactly this position, before a frame has run.
  void ReleaseAt(float position) {
    auto e = Pointer({0, 0});
    snap.OnBeginDrag(e);
    snap.SetHorizontalNormalizedPosition(position);
    snap.OnEndDrag(e);
  }
};

TEST_F(SnapTest, StartsOnThePivotPageAndTargetsTheNearestPage) {
  EXPECT_NEAR(snap.horizontalNormalizedPosition(), 0.5f, 1e-4f);
  struct Case {
    float released, target;
  };
  // Content of 300 in a view of 100 leaves 200 to scroll, so three pages lie at 0, 0.5 and 1. The
  // halfway points are 0.25 and 0.75, which the cases straddle.
  const Case cases[] = {{0.24f, 0}, {0.26f, 0.5f}, {0.74f, 0.5f}, {0.76f, 1}, {1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.released);
    ReleaseAt(c.released);
    EXPECT_FLOAT_EQ(snap.targetPosition.x, c.target);
    EXPECT_FALSE(snap.isDrag);
  }
}

TEST_F(SnapTest, ClosesSmoothTimesFrameTimeOfTheGapEachFrameWithoutOvershoot) {
  // The target is 0.5, so the gap is 0.24 and the first frame closes 0.024 of it.
  ReleaseAt(0.26f);
  host.Frame(kStep);
  // smooth 10 x 0.01 s: a tenth of the gap per frame.
  EXPECT_NEAR(snap.horizontalNormalizedPosition(), 0.26f + 0.024f, 1e-4f);
  float previous = snap.horizontalNormalizedPosition();
  for (int i = 0; i < 100; ++i) {
    host.Frame(kStep);
    const float now = snap.horizontalNormalizedPosition();
    EXPECT_GE(now, previous);
    EXPECT_LE(now, 0.5f + 1e-4f);
    previous = now;
  }
  EXPECT_NEAR(previous, 0.5f, 1e-3f);

  // A long frame would pass the target: the step is clamped to the whole gap.
  ReleaseAt(0.9f);
  // The target is 1, and 10 x 0.5 s gives a factor of 5. Unclamped, the step would run far past
  // the page.
  host.Frame(0.5f);
  EXPECT_NEAR(snap.horizontalNormalizedPosition(), 1, 1e-4f);

  // While dragging nothing eases.
  auto e = Pointer({0, 0});
  snap.OnBeginDrag(e);
  snap.SetHorizontalNormalizedPosition(0.3f);
  host.Frames(5);
  EXPECT_NEAR(snap.horizontalNormalizedPosition(), 0.3f, 1e-4f);
}

}  // namespace
