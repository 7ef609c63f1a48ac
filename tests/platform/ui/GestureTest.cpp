/*
 * Feeds presses, moves and releases to gesture recognisers and checks the states they pass through
 * and the events they raise. The fixture nests a small image in a large one and runs a frame
 * before each test, so a press at the centre concerns both. A press makes a gesture possible, and
 * movement or release then decides whether it goes on, fails or is cancelled. One test adds a ray
 * caster that only the gestures use, and the last covers key and pointer input without gestures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/gesture/Gesture.h"

namespace uitest {
namespace {

using namespace kit::gesture;

struct Gestures : ::testing::Test {
  Host host;
  SceneObject& canvas = MakeCanvas("Canvas");
  Image& area = MakeImage("Area", canvas.transform(), {360, 640}, {600, 600});
  Image& inner = MakeImage("Inner", area.transform(), {360, 640}, {100, 100});
  void SetUp() override { host.Frame(); }
};

TEST_F(Gestures, TapInsideThresholdsFiresOnceOnTheHitAndItsAncestors) {
  auto& onArea = area.sceneObject().AddComponent<TapGesture>();
  auto& onInner = inner.sceneObject().AddComponent<TapGesture>();
  int areaTaps = 0, innerTaps = 0;
  onArea.tapped.AddListener([&](Gesture&, const GestureEventArgs&) { ++areaTaps; });
  onInner.tapped.AddListener([&](Gesture&, const GestureEventArgs&) { ++innerTaps; });
  host.PointerDown({360, 640});
  // The move is about 7 pixels, within the tap's 20 pixel limit. The press hits Inner, and the
  // gesture on its parent Area gets the tap as well.
  host.PointerMove({365, 645});
  host.PointerUp({365, 645});
  host.Frames(2);
  EXPECT_EQ(innerTaps, 1);
  EXPECT_EQ(areaTaps, 1);
  EXPECT_EQ(onInner.state(), GestureState::Ended);

  host.Drag({360, 640}, {400, 640}, 3);  // moved past 20 px: no tap
  EXPECT_EQ(innerTaps, 1);
  EXPECT_EQ(onInner.state(), GestureState::Failed);

  // Raising the event by hand works even after the gesture has failed.
  onInner.RaiseTapped();
  EXPECT_EQ(innerTaps, 2);
}

TEST_F(Gestures, MovedPressBeginsATransform) {
  auto& t = area.sceneObject().AddComponent<TransformGesture>();
  auto& tap = area.sceneObject().AddComponent<TapGesture>();
  std::vector<int> states;
  t.stateChanged.AddListener([&](Gesture& g) { states.push_back(static_cast<int>(g.state())); });
  int moves = 0;
  Vector2 lastDelta;
  t.transformed.AddListener([&](Gesture& g, const GestureEventArgs&) {
    ++moves;
    lastDelta = static_cast<TransformGesture&>(g).deltaPosition();
  });
  host.PointerDown({200, 500});
  host.PointerMove({205, 500});  // below the 10 px threshold
  EXPECT_EQ(t.state(), GestureState::Possible);
  // 15 pixels from the press is past the threshold, so the gesture begins. This move does not
  // raise transformed; the next one does, which is why moves ends at 1.
  host.PointerMove({215, 500});
  EXPECT_EQ(t.state(), GestureState::Began);
  host.PointerMove({235, 510});
  EXPECT_EQ(t.state(), GestureState::Changed);
  // The delta runs from the previous move at (215, 500), not from the press at (200, 500).
  EXPECT_EQ(lastDelta, Vector2(20, 10));
  EXPECT_EQ(t.screenPosition(), Vector2(235, 510));
  EXPECT_EQ(t.previousScreenPosition(), Vector2(215, 500));
  host.PointerUp({235, 510});
  // One state change each for the press, the start, the further move and the release.
  EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(moves, 1);
  // The tap on the same object fails because the pointer went about 36 pixels, over its limit of
  // 20.
  EXPECT_EQ(tap.state(), GestureState::Failed);

  host.PointerDown({200, 500});
  host.PointerMove({230, 500});
  t.Cancel();
  EXPECT_EQ(t.state(), GestureState::Cancelled);
  // The finger is still down after the cancel, but its later move and release must not revive the
  // gesture.
  host.PointerMove({260, 500});
  host.PointerUp({260, 500});
  EXPECT_EQ(t.state(), GestureState::Cancelled);
}

TEST_F(Gestures, FlickVectorAndRecognisedState) {
  auto& f = area.sceneObject().AddComponent<FlickGesture>();
  int flicks = 0;
  f.flicked.AddListener([&](Gesture&, const GestureEventArgs&) { ++flicks; });
  host.Flick({500, 640}, {300, 650});
  EXPECT_EQ(flicks, 1);
  EXPECT_EQ(static_cast<int>(f.state()), 4);
  // The vector is the end minus the start: 300 - 500 = -200 and 650 - 640 = 10.
  EXPECT_EQ(f.screenFlickVector(), Vector2(-200, 10));

  // The same distance spread over a second is a slow drag, not a flick.
  host.Drag({500, 640}, {300, 650}, 60);
  EXPECT_EQ(flicks, 1);
  EXPECT_EQ(f.state(), GestureState::Failed);
}

TEST_F(Gestures, SecondFingerIgnoredWithMultiTouchOff) {
  auto& t = area.sceneObject().AddComponent<TransformGesture>();
  // Turned off before the presses, so the second finger is dropped at the input level: it is
  // missing from the touch count as well as from the gesture.
  Input::SetMultiTouchEnabled(false);
  host.PointerDown({300, 600}, 0);
  host.PointerDown({420, 600}, 1);
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(t.activePointers(), 1);
  host.PointerMove({480, 600}, 1);  // the ignored finger moves: nothing happens
  EXPECT_EQ(t.state(), GestureState::Possible);
  host.PointerUp({480, 600}, 1);
  host.PointerUp({300, 600}, 0);

  Input::SetMultiTouchEnabled(true);
  host.PointerDown({300, 600}, 0);
  host.PointerDown({420, 600}, 1);
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(t.activePointers(), 2);
  // With two fingers the gesture's position is their midpoint: (300 + 420) / 2 = 360.
  EXPECT_EQ(t.screenPosition(), Vector2(360, 600));
}

// A caster only the gesture manager knows: it hits its own object wherever the pointer is, behind any canvas.
class LayerCaster : public eng::ComponentT<LayerCaster, eng::ui::BaseRaycaster> {
 public:
  void Raycast(const eng::ui::PointerEventData&, std::vector<eng::ui::RaycastResult>& results) override {
    eng::ui::RaycastResult hit;
    hit.gameObject = &sceneObject();
    hit.module = this;
    hit.distance = 5;
    results.push_back(hit);
  }
  Camera* eventCamera() const override { return nullptr; }

 protected:
  void OnEnabled() override {}  // stays out of the event system's casters
  void OnDisabled() override {}
  // The layer list holds a pointer to this caster, so the caster takes itself out before it is
  // gone.
  void OnDestroyed() override { GestureLayers::Current().Remove(this); }
};

TEST_F(Gestures, AGestureLayerFeedsItsHitsBehindTheCanvasAndNotTheEventSystem) {
  auto& layered = eng::CreateObject("Layered");
  auto& caster = layered.AddComponent<LayerCaster>();
  auto& behind = layered.AddComponent<TapGesture>();
  auto& front = inner.sceneObject().AddComponent<TapGesture>();
  int behindTaps = 0, frontTaps = 0;
  behind.tapped.AddListener([&](Gesture&, const GestureEventArgs&) { ++behindTaps; });
  front.tapped.AddListener([&](Gesture&, const GestureEventArgs&) { ++frontTaps; });
  struct Case {
    bool layered;
    Vector2 at;
    int behind, front;
  };
  // The expected counts are running totals. In the third row behind stays at 1 because the canvas
  // hit keeps the tap from the layer, and front rises to 1.
  const Case cases[] = {
      {false, {20, 20}, 0, 0},    // not a layer yet: nothing under the pointer
      {true, {20, 20}, 1, 0},     // beside the canvas's images: the layer's hit
      {true, {360, 640}, 1, 1},   // on the image: the canvas stays in front
  };
  for (const Case& c : cases) {
    // Runs for two rows, so the same caster is added twice. The list is still empty after the
    // caster is destroyed, so the second call leaves no extra entry.
    if (c.layered) GestureLayers::Current().Add(&caster);
    host.PointerDown(c.at);
    host.PointerUp(c.at);
    host.Frames(2);
    EXPECT_EQ(behindTaps, c.behind) << c.at.x;
    EXPECT_EQ(frontTaps, c.front) << c.at.x;
  }
  // Asks the event system's casters about a point where the layer gave a hit, to show that they do
  // not see it.
  std::vector<eng::ui::RaycastResult> hits;
  eng::ui::PointerEventData data;
  data.position = {20, 20};
  eng::ui::RaycastAllRegistered(data, hits);
  EXPECT_TRUE(hits.empty());
  eng::DestroyImmediate(caster);
  EXPECT_TRUE(GestureLayers::Current().raycasters().empty());
}

TEST(Input, KeysAxisAndPrimaryPointer) {
  Host host;
  bool downSeen = false, heldSeen = false;
  host.Key(KeyCode::Escape, true);
  // GetKeyDown holds for a single frame, so it is read before the next Frame, after which only
  // GetKey may still be true.
  downSeen = Input::GetKeyDown(KeyCode::Escape);
  host.Frame();
  heldSeen = Input::GetKey(KeyCode::Escape) && !Input::GetKeyDown(KeyCode::Escape);
  host.Key(KeyCode::Escape, false);
  EXPECT_TRUE(downSeen);
  EXPECT_TRUE(heldSeen);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);

  host.Key(KeyCode::LeftArrow, true);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
  // The raw axis jumps to -1 at once, while the smoothed one has moved by a single step of 3 / 60
  // = 0.05 towards it.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f / 60.0f, 1e-4);
  host.Key(KeyCode::LeftArrow, false);

  // A press and release queued in one frame still reach two frames.
  InputEvent down{InputEvent::Type::PointerDown, 0, {10, 20}, KeyCode::None};
  InputEvent up{InputEvent::Type::PointerUp, 0, {10, 20}, KeyCode::None};
  Input::Inject(down);
  Input::Inject(up);
  host.Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
  // The queued release is held back until this frame, so that the press could be seen in the one
  // before.
  host.Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  host.Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace uitest
