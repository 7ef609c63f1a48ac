/*
 * Feeds pointer strokes to a draggable element inside a scroll list, and checks which of the two
 * takes the stroke, where the element goes and what its events report. DragScene builds the
 * canvas, wires the listeners and counts what reaches the list; a stroke is either one Drag call
 * or a press, moves and a release. The last test covers a separate trigger sensor, moving another
 * collider in and out of its circle and stepping the physics in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/master/MRange.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/ui/UiFixture.h"
#include "ui/widgets/DragAndDrop.h"
#include "ui/widgets/DragCollider2D.h"

namespace {

using namespace uitest;
using Vantor::DragAndDrop;

// Counts the calls and then passes them on, so the list still scrolls as usual while it is being
// watched.
class RecordingScrollRect : public eng::ComponentT<RecordingScrollRect, ScrollRect> {
 public:
  void OnBeginDrag(PointerEventData& e) override {
    ++begins;
    ScrollRect::OnBeginDrag(e);
  }
  void OnDrag(PointerEventData& e) override {
    ++drags;
    ScrollRect::OnDrag(e);
  }
  void OnEndDrag(PointerEventData& e) override {
    ++ends;
    ScrollRect::OnEndDrag(e);
  }
  int begins = 0, drags = 0, ends = 0;
};

// The hits can outlive the objects they point to, so an entry that tests false is written as
// "<gone>" and not read.
std::vector<std::string> Names(const DragAndDrop::Hits& hits) {
  std::vector<std::string> out;
  for (const auto& h : hits) out.push_back(h ? h->name() : "<gone>");
  return out;
}

// A canvas with a scroll list holding one draggable deck at the screen's centre, and a drop target below it.
struct DragScene {
  // The members are initialised in this order, and each object needs the ones above it: the host
  // first, then the canvas, the list, its content and the deck.
  Host host;
  SceneObject& canvas = MakeCanvas("Canvas");
  SceneObject& list = MakeImage("List", canvas.transform(), {360, 640}, {600, 800}).sceneObject();
  RecordingScrollRect& scroll = list.AddComponent<RecordingScrollRect>();
  SceneObject& content = MakeBox("Content", list.transform(), {360, 640}, {600, 800});
  SceneObject& deck = MakeImage("Deck", content.transform(), {360, 640}, {200, 200}).sceneObject();
  SceneObject& target = MakeImage("Target", canvas.transform(), {360, 300}, {200, 200}).sceneObject();
  DragAndDrop& drag = deck.AddComponent<DragAndDrop>();
  int begins = 0;
  std::vector<DragAndDrop::Hits> steps;
  DragAndDrop::Hits released;

  DragScene(bool vertical, bool horizontal) {
    scroll.content = content.rectTransform();
    // The content is exactly as large as the list, so a movement with limits would leave it no
    // room to scroll.
    scroll.movementType = ScrollRect::MovementType::Unrestricted;
    // Without inertia the content stops with the pointer and does not glide on after the release.
    scroll.inertia = false;
    host.Frame();
    drag.Setup(vertical, horizontal);
    drag.onBeginDrag().AddListener([this] { ++begins; });
    drag.onDrag().AddListener([this](const DragAndDrop::Hits& h) { steps.push_back(h); });
    drag.onEndDrag().AddListener([this](const DragAndDrop::Hits& h) { released = h; });
  }
};

TEST(DragAndDrop, FirstStepDecidesBetweenDragAndScroll) {
  // With both directions allowed, a stroke along one axis picks the deck up and the even diagonal
  // goes to the list. With vertical alone, upwards drags and sideways scrolls.
  const Vector2 diagonal{60, 60}, sideways{60, 0}, upwards{0, 60};
  struct Case {
    const char* name;
    bool vertical, horizontal;
    Vector2 stroke;
    bool drags;        // the element is picked up
    int scrollBegins;  // the list got the begin of the stroke
  } cases[] = {
      {"both, diagonal", true, true, diagonal, false, 1},
      {"both, sideways", true, true, sideways, true, 0},
      {"both, upwards", true, true, upwards, true, 0},
      {"vertical only, sideways", true, false, sideways, false, 1},
      {"vertical only, upwards", true, false, upwards, true, 0},
      {"horizontal only, sideways", false, true, sideways, false, 1},
      {"inactive", false, false, upwards, false, 0},
  };
  for (const Case& c : cases) {
    // A fresh scene per case starts the counters at zero and leaves no state from the stroke
    // before.
    DragScene s(c.vertical, c.horizontal);
    s.host.Drag({360, 640}, Vector2(360, 640) + c.stroke, 3);
    EXPECT_EQ(s.begins, c.drags ? 1 : 0) << c.name;
    EXPECT_EQ(!s.steps.empty(), c.drags) << c.name;
    EXPECT_EQ(s.scroll.begins, c.scrollBegins) << c.name;
    // Every stroke that is not a drag reaches the list's drag and end handlers, even without its begin.
    EXPECT_EQ(s.scroll.drags > 0, !c.drags) << c.name;
    EXPECT_EQ(s.scroll.ends, c.drags ? 0 : 1) << c.name;
    EXPECT_FALSE(s.drag.IsDragging()) << c.name;
    EXPECT_FALSE(s.drag.IsScroll()) << c.name;
  }
}

TEST(DragAndDrop, TheListScrollsWithAStrokeThatDoesNotDrag) {
  DragScene s(true, false);
  // The deck accepts vertical drags alone, so this sideways stroke is left to the list, and the
  // content's position shows that it really moved.
  const Vector2 before = s.content.rectTransform()->anchoredPosition();
  s.host.PointerDown({360, 640});
  s.host.PointerMove({420, 640});
  EXPECT_TRUE(s.drag.IsScroll());
  s.host.PointerMove({480, 640});
  s.host.PointerUp({480, 640});
  EXPECT_FALSE(s.drag.IsScroll());
  EXPECT_NE(s.content.rectTransform()->anchoredPosition(), before);
}

TEST(DragAndDrop, TheElementFollowsThePointerAndReturnsToItsPlace) {
  DragScene s(true, true);
  // Parent and local position are noted before the press, because the drag moves the deck to
  // another parent.
  Transform* parent = s.deck.transform().parent();
  const Vector3 local = s.deck.transform().localPosition();

  s.host.PointerDown({360, 640});
  s.host.PointerMove({360, 500});
  EXPECT_TRUE(s.drag.IsDragging());
  // While it is carried the deck hangs directly under the canvas, outside the list, and is put
  // back under its old parent on release.
  EXPECT_EQ(s.deck.transform().parent(), &s.canvas.transform());
  s.host.PointerMove({360, 300});
  // The deck was grabbed at its own centre, so its position must equal the pointer's.
  Vector3 p = s.deck.transform().position();
  EXPECT_NEAR(p.x, 360, 1e-3);
  EXPECT_NEAR(p.y, 300, 1e-3);
  s.host.PointerUp({360, 300});

  EXPECT_FALSE(s.drag.IsDragging());
  EXPECT_EQ(s.deck.transform().parent(), parent);
  EXPECT_EQ(s.deck.transform().localPosition(), local);
  ASSERT_FALSE(s.steps.empty());
  // Everything under the pointer, front first: the dragged deck itself, the target, the list.
  EXPECT_EQ(Names(s.steps.back()), (std::vector<std::string>{"Deck", "Target", "List"}));
  // On release the deck is already back at its place.
  EXPECT_EQ(Names(s.released), (std::vector<std::string>{"Target", "List"}));
}

TEST(DragAndDrop, EachHandlerWritesItsLine) {
  DragScene s(true, true);
  s.host.Drag({360, 640}, {360, 700}, 3);
  EXPECT_EQ(s.host.log().Count("IBeginDragHandler.OnBeginDrag", eng::LogType::Log), 1u);
  // The number of drag lines is compared with the reported steps, so the test does not depend on
  // how the host splits the stroke.
  EXPECT_EQ(s.host.log().Count("IBeginDragHandler.OnDrag", eng::LogType::Log), s.steps.size());
  EXPECT_EQ(s.host.log().Count("IBeginDragHandler.OnEndDrag", eng::LogType::Log), 1u);
}

TEST(DragCollider2D, ReportsEachEnterAndExitOnceWithTheOtherObject) {
  Host host;
  SceneObject& sensor = CreateObject("Sensor");
  auto& dc = sensor.AddComponent<Vantor::DragCollider2D>();
  std::vector<std::string> events;
  dc.OnEnterCallback = [&](SceneObject* o) { events.push_back("enter " + o->name()); };
  dc.OnExitCallback = [&](SceneObject* o) { events.push_back("exit " + o->name()); };
  MasterData::MRange range;
  // size1 becomes the radius of the trigger circle, as checked below.
  range.size1 = 50;
  dc.Initialize(range);

  auto* body = sensor.GetComponent<eng::physics::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  // No gravity and a frozen position keep the sensor where it was put, although it has a rigid
  // body.
  EXPECT_EQ(body->gravityScale, 0);
  EXPECT_EQ(body->constraints, eng::physics::RigidbodyConstraints2D::FreezePosition);
  ASSERT_NE(dc.collider2D(), nullptr);
  EXPECT_TRUE(dc.collider2D()->isTrigger);
  EXPECT_EQ(dc.collider2D()->radius, 50);

  // The radii add up to 50 + 10 = 60, so the other circle is clear of the sensor at 200 and
  // overlaps it at 30.
  SceneObject& other = CreateObject("Other");
  other.transform().SetPosition({200, 0, 0});
  other.AddComponent<eng::physics::CircleCollider2D>().radius = 10;
  host.FixedSteps(2);
  EXPECT_TRUE(events.empty());
  other.transform().SetPosition({30, 0, 0});
  // The overlap lasts several steps, yet one enter is expected: staying inside is not reported.
  host.FixedSteps(3);
  other.transform().SetPosition({200, 0, 0});
  host.FixedSteps(3);
  EXPECT_EQ(events, (std::vector<std::string>{"enter Other", "exit Other"}));

  events.clear();
  other.transform().SetPosition({30, 0, 0});
  host.FixedSteps(1);
  // The other object does not move from here on. Disabling the sensor alone must give the exit,
  // and enabling it again a second enter.
  dc.SetEnabled(false);
  host.FixedSteps(2);
  dc.SetEnabled(true);
  host.FixedSteps(2);
  EXPECT_EQ(events, (std::vector<std::string>{"enter Other", "exit Other", "enter Other"}));
}

}  // namespace
