/*
 * Drives taps through a simulated host and checks which collider or UI graphic receives them, and
 * in what order competing hits are ranked. The fixture sets up a camera with a physics ray caster
 * on the same object, and boxes whose handlers log each press into one shared vector. A test
 * places objects, turns a world point into a screen point, taps there and reads the log. Tests
 * that tap more than once clear the log before the next tap, since presses pile up in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/physics/PhysicsRaycaster.h"
#include "platform/testing/Host.h"

namespace {

using namespace eng;
using namespace eng::physics;
using eng::testing::Host;

// One logged press. The two names differ when the ray meets a child's collider and the handler
// sits on a parent: object is then "Unit" and hit is "Body".
struct Press {
  std::string object;  // the handler's object
  std::string hit;     // the object the press ray cast hit
  ui::RaycastResult result;
};

// Records downs and clicks with the press ray-cast result.
class Tappable : public ComponentT<Tappable, Behaviour>, public ui::PointerDownHandler, public ui::PointerClickHandler {
 public:
  // Has to point at a live vector before the first press arrives, since OnPointerDown writes
  // through it unchecked.
  std::vector<Press>* downs = nullptr;
  int clicks = 0;
  void OnPointerDown(ui::PointerEventData& e) override {
    // The result's object can be absent, in which case the hit is logged under an empty name.
    SceneObject* hit = e.pointerPressRaycast.gameObject.get();
    downs->push_back({sceneObject().name(), hit ? hit->name() : "", e.pointerPressRaycast});
  }
  void OnPointerClick(ui::PointerEventData&) override { ++clicks; }
};

// Sorting keys for 2D hits, as a world renderer would give them.
class Keys : public ComponentT<Keys, Behaviour>, public HitSortingKeys {
 public:
  // With both left at 0 two hits tie on their keys, and distance decides between them.
  int layer = 0, order = 0;
  int hitSortingLayer() const override { return layer; }
  int hitSortingOrder() const override { return order; }
};

// A field camera at z = -10 looking along +z (60 degrees, 720 x 1280) with a physics ray caster.
struct Field : ::testing::Test {
  // Declared before the host so that it is destroyed after it: the handlers in the host's world
  // keep pointers to this vector.
  std::vector<Press> downs;
  Host host;
  Camera* camera = nullptr;
  PhysicsRaycaster* caster = nullptr;
  void SetUp() override {
    SceneObject& cam = CreateObject("FieldCamera");
    cam.transform().SetPosition({0, 0, -10});
    camera = &cam.AddComponent<Camera>();
    caster = &cam.AddComponent<PhysicsRaycaster>();
  }
  // Every box gets its own handler, all writing to the fixture's log. Passing false for trigger
  // makes a solid collider; the first test uses one of each kind to show that both take hits.
  SceneObject& Box(const std::string& name, Vector3 at, Vector3 size, bool trigger = true) {
    SceneObject& o = CreateObject(name);
    o.transform().SetPosition(at);
    auto& b = o.AddComponent<BoxCollider>();
    b.size = size;
    b.isTrigger = trigger;  // field colliders are triggers
    o.AddComponent<Tappable>().downs = &downs;
    return o;
  }
  // Drops the depth part of the screen point; a pointer position has only x and y.
  Vector2 ScreenOf(Vector3 world) const { return Vector2(camera->WorldToScreenPoint(world)); }
};

TEST_F(Field, TapHitsTheNearestColliderWithItsSortKeys) {
  // The front faces are at z = -0.05 and z = 4.95, so the near box covers the far one at the
  // centre of the screen.
  SceneObject& nearBox = Box("Near", {0, 0, 0}, {2, 2, 0.1f});
  SceneObject& farBox = Box("Far", {0, 0, 5}, {4, 4, 0.1f}, false);
  host.Tap(ScreenOf({0, 0, 0}));
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].object, "Near");
  const ui::RaycastResult& r = downs[0].result;
  EXPECT_EQ(r.module, caster);
  EXPECT_EQ(r.module->eventCamera(), camera);
  // From the near plane (z = -9.7) to the front face (z = -0.05).
  EXPECT_NEAR(r.distance, 9.65f, 1e-3);
  EXPECT_NEAR(r.worldPosition.z, -0.05f, 1e-4);
  EXPECT_EQ(r.worldNormal, Vector3(0, 0, -1));
  // Neither box has a component that supplies sorting keys, so the keys stay 0.
  EXPECT_EQ(r.sortingLayer, 0);
  EXPECT_EQ(r.sortingOrder, 0);
  EXPECT_EQ(r.depth, 0);
  EXPECT_EQ(nearBox.GetComponent<Tappable>()->clicks, 1);
  EXPECT_EQ(farBox.GetComponent<Tappable>()->clicks, 0);

  // Beside the near box, only the far one is under the pointer.
  downs.clear();
  // The ray to x = 1.8 at z = 5 has covered 10 of 15 units when it crosses z = 0, so it passes
  // there at x = 1.2. That is outside the near box's half width of 1, while 1.8 is still inside
  // the far box's 2.
  host.Tap(ScreenOf({1.8f, 0, 5}));
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].object, "Far");
  EXPECT_EQ(farBox.GetComponent<Tappable>()->clicks, 1);

  // Both are in the event system's list, nearest first, with their append indices.
  ui::PointerEventData data;
  data.position = ScreenOf({0, 0, 0});
  std::vector<ui::RaycastResult> results;
  ui::EventSystem::current().RaycastAll(data, results);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].gameObject.get(), &nearBox);
  EXPECT_EQ(results[1].gameObject.get(), &farBox);
  EXPECT_EQ(results[0].index, 0);
  EXPECT_EQ(results[1].index, 1);
}

// Changes one limit at a time and puts it back before the next, so that each expected list has a
// single cause. The ground is larger than the character's box and lies behind it, so it shows up
// whenever nothing but the character is filtered out.
TEST_F(Field, MasksViewportAndFarPlaneLimitTheHits) {
  SceneObject& chara = Box("Chara", {0, 0, 0}, {2, 2, 0.1f});
  chara.layer = LayerMask::NameToLayer("Chara");
  Box("Ground", {0, 0, 5}, {40, 40, 0.1f});
  Vector2 centre = ScreenOf({0, 0, 0});
  // Joins the names of the hits at a screen point in ranked order; an empty string means that
  // nothing was hit.
  auto hitNames = [&](Vector2 at) {
    ui::PointerEventData data;
    data.position = at;
    std::vector<ui::RaycastResult> results;
    ui::EventSystem::current().RaycastAll(data, results);
    std::string out;
    for (auto& r : results) out += (out.empty() ? "" : " ") + r.gameObject->name();
    return out;
  };
  EXPECT_EQ(hitNames(centre), "Chara Ground");
  caster->eventMask = ~LayerMask::GetMask({"Chara"});
  EXPECT_EQ(hitNames(centre), "Ground");
  caster->eventMask = LayerMask::kEverything;
  // The event mask lets everything through here, so it is the camera's culling mask that removes
  // the ground. A layer has to pass both masks.
  camera->cullingMask = LayerMask::GetMask({"Chara"});
  EXPECT_EQ(hitNames(centre), "Chara");
  camera->cullingMask = -1;
  caster->maxRayIntersections = 1;
  EXPECT_EQ(hitNames(centre), "Chara");
  // With the cap still at 1 the next check would read "Chara" whatever the far plane did.
  caster->maxRayIntersections = 0;
  camera->farClipPlane = 12;  // the ray ends before the ground at distance ~14.7
  EXPECT_EQ(hitNames(centre), "Chara");
  camera->farClipPlane = 1000;
  camera->rect = {0, 0, 0.5f, 1};  // the left half of the screen only
  // The screen is 720 wide, so x = 600 lies outside a viewport that ends at 360.
  EXPECT_EQ(hitNames({600, 640}), "");
  camera->rect = {0, 0, 1, 1};
  caster->SetEnabled(false);
  EXPECT_EQ(hitNames(centre), "");
}

TEST_F(Field, AUiGraphicInFrontTakesTheTapFirst) {
  Box("Near", {0, 0, 0}, {2, 2, 0.1f});
  SceneObject& canvas = CreateObject("Canvas", nullptr, true);
  canvas.AddComponent<ui::Canvas>();
  canvas.AddComponent<ui::GraphicRaycaster>();
  SceneObject& button = CreateObject("Button", &canvas.transform(), true);
  RectTransform& rt = *button.rectTransform();
  // With both anchors in the lower-left corner the anchored position counts from there, so the
  // screen point can be used as it is.
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({0, 0});
  rt.SetSizeDelta({200, 200});
  Vector2 centre = ScreenOf({0, 0, 0});
  rt.SetAnchoredPosition(centre);
  auto& image = button.AddComponent<ui::Image>();
  button.AddComponent<Tappable>().downs = &downs;
  host.Frame();

  host.Tap(centre);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].object, "Button");
  EXPECT_NE(downs[0].result.module, caster);

  // A graphic that does not take hits lets the tap through to the field.
  image.raycastTarget = false;
  downs.clear();
  host.Tap(centre);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].object, "Near");
}

TEST_F(Field, HandlerOnAParentAndACameraWithGreaterDepthInFront) {
  // The collider is a child of the handler's object.
  SceneObject& unit = CreateObject("Unit");
  unit.AddComponent<Tappable>().downs = &downs;
  SceneObject& body = CreateObject("Body", &unit.transform());
  body.AddComponent<SphereCollider>().isTrigger = true;
  // A second camera at a greater depth sees a box far behind the unit; its hits come first.
  SceneObject& overlay = CreateObject("OverlayCamera");
  overlay.transform().SetPosition({100, 0, -10});
  Camera& second = overlay.AddComponent<Camera>();
  second.depth = 1;
  auto& secondCaster = overlay.AddComponent<PhysicsRaycaster>();
  // Its front face is about 59 units from the second camera's near plane, against about 9 from the
  // first camera's to the unit. Ranking by distance alone would pick the unit, so the result shows
  // that camera depth is compared first.
  SceneObject& back = Box("Back", {100, 0, 50}, {40, 40, 1});

  host.Tap(ScreenOf({0, 0, 0}));
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].object, "Back");
  EXPECT_EQ(downs[0].result.module, &secondCaster);

  // The second camera and its caster stay. With nothing left for them to hit, the tap falls to the
  // first camera.
  DestroyImmediate(back);
  downs.clear();
  host.Tap(ScreenOf({0, 0, 0}));
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].object, "Unit");
  EXPECT_EQ(downs[0].hit, "Body");
}

TEST_F(Field, TwoDimensionalHitsSortBySortingKeysBeforeDistance) {
  // Switched off so that only the 2D caster, added to the same camera, can supply results.
  caster->SetEnabled(false);
  auto& caster2D = camera->sceneObject().AddComponent<Physics2DRaycaster>();
  auto make = [&](const std::string& name, float z, int order) -> SceneObject& {
    SceneObject& o = CreateObject(name);
    o.transform().SetPosition({0, 0, z});
    o.AddComponent<BoxCollider2D>().size = {2, 2};
    o.AddComponent<Tappable>().downs = &downs;
    o.AddComponent<Keys>().order = order;
    return o;
  };
  make("Front", 0, 0);
  SceneObject& behind = make("Behind", 2, 5);  // farther but drawn above
  host.Tap(ScreenOf({0, 0, 0}));
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].object, "Behind");
  EXPECT_EQ(downs[0].result.module, &caster2D);
  EXPECT_EQ(downs[0].result.sortingOrder, 5);
  // From the near plane at z = -9.7 to the collider's plane at z = 2.
  EXPECT_NEAR(downs[0].result.distance, 11.7f, 1e-3);

  // With equal keys the distances decide: 9.7 for Front against 11.7 for Behind.
  behind.GetComponent<Keys>()->order = 0;
  downs.clear();
  host.Tap(ScreenOf({0, 0, 0}));
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].object, "Front");
}

}  // namespace
