/*
 * Sends simulated taps, drags and typing into small UI scenes and checks which element answers and
 * how. The pointer tests share a pattern: start a host, build elements under a canvas, run a
 * frame, then send input and read the click counters or logs. Hit order is also checked directly
 * by asking for all hits under a point, once with real canvases and once with fake casters that
 * give fixed answers. The remaining tests cover canvas scaling, toggle groups and text fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"

namespace uitest {
namespace {

// Member order matters: the host comes first so that the engine is running when MakeCanvas creates
// its object.
struct Blocking : ::testing::Test {
  Host host;
  SceneObject& canvas = MakeCanvas("Canvas");
  ClickCounter back, front;
};

// Each case puts something over (or around) a button at the screen centre and taps the centre.
TEST(BlockingTable, EachCase) {
  struct Case {
    const char* name;
    // A plain function pointer, so the case lambdas cannot capture and receive the canvas and
    // counter as arguments.
    void (*setUp)(SceneObject& canvas, ClickCounter& front);
    int backClicks;
    int frontClicks;
  };
  // The setup runs after the Back button is made, which puts its elements in front of Back. An
  // image needs no click handler to block: being hit is enough to keep the tap from what lies
  // behind it.
  const Case cases[] = {
      {"cover image blocks", [](SceneObject& c, ClickCounter&) { MakeImage("Cover", c.transform(), {360, 640}, {400, 400}); }, 0, 0},
      {"cover in a non-blocking group lets the tap through",
       [](SceneObject& c, ClickCounter&) {
         auto& img = MakeImage("Cover", c.transform(), {360, 640}, {400, 400});
         img.sceneObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
       },
       1, 0},
      {"cover with raycastTarget off lets the tap through",
       [](SceneObject& c, ClickCounter&) { MakeImage("Cover", c.transform(), {360, 640}, {400, 400}).raycastTarget = false; }, 1, 0},
      {"front button in a non-interactable group: no click and nothing behind gets it",
       [](SceneObject& c, ClickCounter& f) {
         SceneObject& group = MakeBox("Group", c.transform(), {360, 640}, {400, 400});
         // Unlike blocksRaycasts, turning interactable off leaves the button in hit testing, so it
         // takes the tap and does nothing with it.
         group.AddComponent<CanvasGroup>().interactable = false;
         MakeButton("Front", group.transform(), {360, 640}, {200, 200}, f);
       },
       0, 0},
      {"front button outside a RectMask2D is not hit",
       [](SceneObject& c, ClickCounter& f) {
         // The mask lies around (100, 100), far from the tap at (360, 640), so the button is
         // clipped there and Back gets the click.
         SceneObject& mask = MakeBox("Mask", c.transform(), {100, 100}, {100, 100});
         mask.AddComponent<RectMask2D>();
         MakeButton("Front", mask.transform(), {360, 640}, {200, 200}, f);
       },
       1, 0},
      {"front button inside the RectMask2D is hit",
       [](SceneObject& c, ClickCounter& f) {
         SceneObject& mask = MakeBox("Mask", c.transform(), {360, 640}, {300, 300});
         mask.AddComponent<RectMask2D>();
         MakeButton("Front", mask.transform(), {360, 640}, {200, 200}, f);
       },
       0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A host for each case keeps the elements of one case from covering those of the next.
    Host h;
    SceneObject& cv = MakeCanvas("Canvas");
    ClickCounter b, f;
    MakeButton("Back", cv.transform(), {360, 640}, {300, 300}, b);
    c.setUp(cv, f);
    h.Frame();
    h.Tap(Vector2(360, 640));
    EXPECT_EQ(b.clicks, c.backClicks);
    EXPECT_EQ(f.clicks, c.frontClicks);
  }
}

// Rejects every point, which takes the element it sits on out of hit testing for as long as the
// filter is enabled.
struct RefuseAll : ComponentT<RefuseAll, Behaviour>, CanvasRaycastFilter {
  bool IsRaycastLocationValid(Vector2, Camera*) override { return false; }
};

TEST_F(Blocking, RefusingFilterPassesTheTapAndDisabledFilterDoesNot) {
  MakeButton("Back", canvas.transform(), {360, 640}, {300, 300}, back);
  Button& f = MakeButton("Front", canvas.transform(), {360, 640}, {200, 200}, front);
  auto& filter = f.sceneObject().AddComponent<RefuseAll>();
  host.Frame();
  host.Tap(Vector2(360, 640));
  EXPECT_EQ(back.clicks, 1);
  EXPECT_EQ(front.clicks, 0);
  // A disabled filter has no say, so the same tap now stops at Front, and Back keeps its one click
  // from before.
  filter.SetEnabled(false);
  host.Tap(Vector2(360, 640));
  EXPECT_EQ(back.clicks, 1);
  EXPECT_EQ(front.clicks, 1);
}

TEST(HitOrder, CanvasSortingOrderDecidesBetweenOverlays) {
  Host host;
  SceneObject& high = MakeCanvas("High", 10);
  SceneObject& low = MakeCanvas("Low", 5);  // enabled later, still behind
  ClickCounter h, l;
  MakeButton("H", high.transform(), {360, 640}, {200, 200}, h);
  MakeButton("L", low.transform(), {360, 640}, {200, 200}, l);
  host.Frame();
  host.Tap(Vector2(360, 640));
  EXPECT_EQ(h.clicks, 1);
  EXPECT_EQ(l.clicks, 0);

  // The tap went to the front button alone, but RaycastAll lists both, ordered from front to back.
  PointerEventData data;
  data.position = {360, 640};
  std::vector<RaycastResult> hits;
  EventSystem::current().RaycastAll(data, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->name(), "H");
  EXPECT_EQ(hits[1].gameObject->name(), "L");
}

// A ray caster with a fixed camera and one hit, to check the comparison between ray casters.
struct FakeCaster : ComponentT<FakeCaster, BaseRaycaster> {
  Ref<Camera> cam;
  Ref<SceneObject> target;
  // The lowest int, so a caster that leaves it alone loses to one with a higher priority when
  // priorities are compared.
  int sortPriority = INT_MIN;
  // Appends its hit and leaves earlier entries alone, because several casters add to the same
  // list.
  void Raycast(const PointerEventData&, std::vector<RaycastResult>& out) override {
    RaycastResult r;
    r.gameObject = target;
    r.module = this;
    // Both casters report the same distance, so distance cannot settle the order.
    r.distance = 1;
    out.push_back(r);
  }
  Camera* eventCamera() const override { return cam.get(); }
  int sortOrderPriority() const override { return sortPriority; }
};

TEST(HitOrder, CameraDepthThenSortPriorityBetweenRaycasters) {
  Host host;
  auto& camA = CreateObject("CamA").AddComponent<Camera>();
  auto& camB = CreateObject("CamB").AddComponent<Camera>();
  camA.depth = 1;
  camB.depth = 5;
  auto& a = CreateObject("A").AddComponent<FakeCaster>();
  auto& b = CreateObject("B").AddComponent<FakeCaster>();
  a.cam = &camA;
  b.cam = &camB;
  // Each caster reports its own object, so the name on a hit tells which caster produced it.
  a.target = &a.sceneObject();
  b.target = &b.sceneObject();
  PointerEventData data;
  std::vector<RaycastResult> hits;
  RaycastAllRegistered(data, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->name(), "B");  // deeper camera in front

  // With both depths at 5 the cameras tie, and A's priority 3 beats the INT_MIN that B still has.
  camA.depth = camB.depth;
  a.sortPriority = 3;
  RaycastAllRegistered(data, hits);
  EXPECT_EQ(hits[0].gameObject->name(), "A");  // equal depths: sort-order priority decides

  a.sortPriority = INT_MIN;
  a.cam = nullptr;  // no camera on one side: depth is not compared
  // B's priority 1 now stands against INT_MIN on A, which brings B back to the front.
  b.sortPriority = 1;
  RaycastAllRegistered(data, hits);
  EXPECT_EQ(hits[0].gameObject->name(), "B");
}

// Records drag callbacks and, on every drag step, everything under the pointer.
struct DragProbe : ComponentT<DragProbe, Behaviour>, BeginDragHandler, DragHandler, EndDragHandler {
  int begins = 0, drags = 0, ends = 0;
  std::vector<std::string> under;
  void OnBeginDrag(PointerEventData&) override { ++begins; }
  void OnDrag(PointerEventData& e) override {
    ++drags;
    std::vector<RaycastResult> hits;
    EventSystem::current().RaycastAll(e, hits);
    // Cleared on each step, so after the drag the list holds the hits of the last step only.
    under.clear();
    for (auto& h : hits) under.push_back(h.gameObject->name());
  }
  void OnEndDrag(PointerEventData&) override { ++ends; }
};

TEST(Drag, ThresholdAndRaycastAllIncludesTheDraggedElement) {
  // The two distances lie on either side of the 10 pixel threshold: 9 must not start a drag and 11
  // must.
  for (float distance : {9.0f, 11.0f}) {
    SCOPED_TRACE(distance);
    Host host;
    SceneObject& canvas = MakeCanvas("Canvas");
    MakeImage("Target", canvas.transform(), {360, 640}, {600, 600});
    Image& item = MakeImage("Item", canvas.transform(), {360, 640}, {100, 100});
    auto& probe = item.sceneObject().AddComponent<DragProbe>();
    host.Frame();
    host.Drag({360, 640}, {360 + distance, 640}, 3);
    bool dragged = distance > 10;
    EXPECT_EQ(probe.begins, dragged ? 1 : 0);
    EXPECT_EQ(probe.ends, dragged ? 1 : 0);
    if (dragged) {
      // The pointer stops at (371, 640), still over both images. The dragged item is listed first,
      // so code looking for a drop target under the pointer has to skip it.
      EXPECT_EQ(probe.under, (std::vector<std::string>{"Item", "Target"}));
    }
  }
}

TEST(Click, NoClickAfterADragOrWhenReleasedElsewhere) {
  Host host;
  SceneObject& canvas = MakeCanvas("Canvas");
  SceneObject& list = MakeBox("List", canvas.transform(), {360, 640}, {700, 1200});
  list.AddComponent<Image>();
  list.AddComponent<DragProbe>();  // the drag handler around the button, as a scroll list is
  ClickCounter a, b;
  MakeButton("A", list.transform(), {360, 640}, {200, 200}, a);
  MakeButton("B", list.transform(), {360, 1000}, {200, 200}, b);
  host.Frame();

  host.Tap(Vector2(360, 640));
  EXPECT_EQ(a.clicks, 1);

  // The 15 pixels start a drag on the list around the button, and that drag cancels the click
  // although both press and release are over A.
  host.Drag({360, 640}, {360, 655}, 3);  // past the threshold, released still over A
  EXPECT_EQ(a.clicks, 1);

  // The wobble is about 5.8 pixels long, under the threshold, so no drag takes the press away from
  // the button.
  host.Drag({360, 640}, {365, 643}, 1);  // a small wobble still clicks
  EXPECT_EQ(a.clicks, 2);
}

TEST(Click, NotWhenReleasedOverAnotherObject) {
  Host host2;
  SceneObject& c2 = MakeCanvas("Canvas");
  ClickCounter x, y;
  MakeButton("X", c2.transform(), {200, 640}, {100, 100}, x);
  MakeButton("Y", c2.transform(), {500, 640}, {100, 100}, y);
  host2.Frame();
  // The press lands on X and the release on Y; a click needs both on one object, so neither button
  // counts it.
  host2.PointerDown({200, 640});
  host2.PointerUp({500, 640});
  EXPECT_EQ(x.clicks, 0);
  EXPECT_EQ(y.clicks, 0);
}

TEST(CanvasScaler, MatchingWidthOn1080x1920) {
  HostOptions options;
  options.screen = {1080, 1920};
  Host host(options);
  SceneObject& o = CreateObject("Canvas", nullptr, true);
  auto& canvas = o.AddComponent<Canvas>();
  auto& scaler = o.AddComponent<CanvasScaler>();
  // With 0 the scale follows the width alone: 1080 pixels over 720 units gives 1.5, and the height
  // becomes 1920 / 1.5 = 1280 units.
  scaler.matchWidthOrHeight = 0;
  host.Frame();
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.5f);
  Rect r = o.rectTransform()->rect();
  EXPECT_FLOAT_EQ(r.width, 720.0f);
  EXPECT_FLOAT_EQ(r.height, 1280.0f);
  auto corners = o.rectTransform()->GetWorldCorners();
  EXPECT_FLOAT_EQ(corners[2].x, 1080.0f);
  EXPECT_FLOAT_EQ(corners[2].y, 1920.0f);

  // A 720 x 1280-unit layout taps where it is drawn: a box at canvas (360, 640) is at screen (540, 960).
  ClickCounter counter;
  SceneObject& button = CreateObject("B", &o.transform(), true);
  button.rectTransform()->SetSizeDelta({100, 100});
  button.AddComponent<Image>();
  counter.Attach(button.AddComponent<Button>());
  o.AddComponent<GraphicRaycaster>();
  host.Frame();
  // The first tap finds the button through its object and the second through pixels, 360 * 1.5 =
  // 540 and 640 * 1.5 = 960. Both must hit, which gives the count of 2.
  host.Tap(button);
  host.Tap(Vector2(540, 960));
  EXPECT_EQ(counter.clicks, 2);
}

TEST(Toggle, GroupAndSetWithoutNotify) {
  Host host;
  SceneObject& canvas = MakeCanvas("Canvas");
  auto& group = canvas.AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> events;
  for (int i = 0; i < 3; ++i) {
    SceneObject& o = MakeBox("T" + std::to_string(i), canvas.transform(), {120.0f + 200 * i, 640}, {100, 100});
    o.AddComponent<Image>();
    auto& t = o.AddComponent<Toggle>();
    // Only T0 starts on. State and group are set before the listener is added, so the setup leaves
    // the log empty.
    t.SetIsOnWithoutNotify(i == 0);
    t.SetGroup(&group);
    t.onValueChanged.AddListener([&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(&t);
  }
  host.Frame();
  host.Tap(toggles[2]->sceneObject());
  // The toggle that goes off reports before the one that comes on.
  EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"}));
  host.Tap(toggles[2]->sceneObject());  // the group keeps one on
  EXPECT_TRUE(toggles[2]->isOn());
  events.clear();
  // Setting without notifying still applies the group's rule: T2 goes off as well, and neither
  // change is reported.
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_FALSE(toggles[2]->isOn());
}

TEST(InputField, LimitChecksHooksAndHiddenText) {
  Host host;
  SceneObject& canvas = MakeCanvas("Canvas");
  SceneObject& o = MakeBox("Field", canvas.transform(), {360, 640}, {400, 60});
  o.AddComponent<Image>();
  auto& field = o.AddComponent<InputField>();
  SceneObject& label = MakeBox("Label", o.transform(), {360, 640}, {400, 60});
  field.textComponent = &label.AddComponent<Text>();
  std::vector<std::string> ended;
  field.onEndEdit.AddListener([&](std::string t) { ended.push_back(t); });

  field.SetCharacterLimit(5);
  // Returning 0 drops the character. Both hooks apply to the typed text, and a dropped character
  // does not use up the limit: "abxcdefg" loses x, a becomes A, and the limit of 5 is reached at
  // e.
  field.onValidateInput.Add([](const std::string&, int, char32_t c) { return c == U'x' ? char32_t(0) : c; });
  field.onValidateInput.Add([](const std::string&, int, char32_t c) { return c == U'a' ? U'A' : c; });
  host.Type(field, "abxcdefg");
  EXPECT_EQ(field.text(), "Abcde");
  EXPECT_EQ(ended, (std::vector<std::string>{"Abcde"}));

  field.SetText("");
  // Pin accepts digits only and shows a star for each one, while text() still returns the digits.
  // The letter in the middle is dropped and typing goes on after it.
  field.SetContentType(InputField::ContentType::Pin);
  host.Type(field, "12a34");
  EXPECT_EQ(field.text(), "1234");
  EXPECT_EQ(field.textComponent->text(), "****");

  // A hook that refuses surrogate halves refuses an emoji.
  field.SetText("");
  field.SetContentType(InputField::ContentType::Standard);
  field.onValidateInput.Clear();
  // The typed emoji is a single code point above this range. It is refused because the field
  // passes it to the hook as two UTF-16 halves, each of which falls inside the range.
  field.onValidateInput.Add([](const std::string&, int, char32_t c) { return c >= 0xD800 && c <= 0xDFFF ? char32_t(0) : c; });
  // The literal is split before b because b is a hex digit and would otherwise be read as part of
  // the \x80 escape.
  host.Type(field, "a\xF0\x9F\x98\x80" "b");
  EXPECT_EQ(field.text(), "ab");

  // Read-only blocks typing and keeps the text that is already there.
  field.readOnly = true;
  host.Type(field, "zz");
  EXPECT_EQ(field.text(), "ab");
}

}  // namespace
}  // namespace uitest
