/*
 * Checks how hover and target notices travel from the field's event system to its handlers, and
 * how field colliders report contacts. The hover tests aim a simulated pointer at boxes in front
 * of a camera; the system's own events and the handlers' calls land in one shared list, so an
 * expectation fixes their order as well as their number. The notice tests send skill and attack
 * notices through static calls that reach whichever event system is the current instance. Engine
 * work happens as the host steps, so a change to the scene shows in the expectations after a frame
 * or a physics step has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/FieldCollider.h"
#include "battle/rules/FieldEventSystem.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/physics/PhysicsRaycaster.h"
#include "platform/testing/Host.h"

namespace Vantor::Tests {
namespace {

using eng::Vector2;
using eng::Vector3;

// A hover handler that writes what it is told ("enter:A", "stay:A", "exit:A").
class HoverProbe : public eng::ComponentT<HoverProbe, eng::Behaviour>, public IFieldPointerEventHandler {
 public:
  void OnPointerEnter() override { Write("enter"); }
  void OnPointer() override { Write("stay"); }
  void OnPointerExit() override { Write("exit"); }
  std::vector<std::string>* out = nullptr;

 private:
  // Handler lines start in lower case, while the fixture's listeners write "Enter:" and "Exit"
  // into the same list; that is how an expectation tells a handler call from an event of the
  // system.
  void Write(const char* what) {
    if (out) out->push_back(std::string(what) + ":" + sceneObject().name());
  }
};

// A field camera at z = -10 looking along +z with its ray caster, the event system, and boxes to hover.
class FieldHoverTest : public ::testing::Test {
 protected:
  FieldHoverTest() {
    eng::SceneObject& cam = eng::CreateObject("FieldCamera");
    cam.transform().SetPosition({0, 0, -10});
    camera = &cam.AddComponent<eng::Camera>();
    caster = &cam.AddComponent<eng::physics::PhysicsRaycaster>();
    system = &eng::CreateObject("Field").AddComponent<FieldEventSystem>();
    system->SetRayCaster(caster);
    // The cast result is used unchecked, which holds as long as the handlers that get hovered here
    // are HoverProbe objects. Another handler type in this fixture would need its own branch.
    system->onPointerEnter.AddListener([this](IFieldPointerEventHandler* h) {
      events.push_back("Enter:" + dynamic_cast<HoverProbe*>(h)->sceneObject().name());
    });
    system->onPointerExit.AddListener([this] { events.push_back("Exit"); });
    // One frame passes before a test adds its boxes, so the list is still empty when the test body
    // starts.
    host.Frame();
  }
  // With `handler` false the object gets a collider and nothing that listens, which is how the
  // tests build ground or a body part. `parent` places the box under another object's transform.
  eng::SceneObject& Box(const std::string& name, Vector3 at, bool handler = true, eng::Transform* parent = nullptr) {
    eng::SceneObject& o = eng::CreateObject(name, parent);
    o.transform().SetPosition(at);
    auto& box = o.AddComponent<eng::physics::BoxCollider>();
    // The boxes are thin in depth so that neighbours stay apart: one at z = 0 reaches from -0.05
    // to 0.05, one at z = 2 from 1.95 to 2.05.
    box.size = {1, 1, 0.1f};
    box.isTrigger = true;
    if (handler) o.AddComponent<HoverProbe>().out = &events;
    return o;
  }
  // The conversion to Vector2 drops the depth of the screen point, as the pointer calls take a
  // flat position.
  Vector2 ScreenOf(Vector3 world) const { return Vector2(camera->WorldToScreenPoint(world)); }
  // Presses and releases at the point (a frame each); the pointer then rests there.
  void PressAndRelease(Vector3 world) {
    host.PointerDown(ScreenOf(world));
    host.PointerUp(ScreenOf(world));
  }
  // Swapping empties the shared list, so the next expectation sees just what was written since
  // this call.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(events);
    return out;
  }

  eng::testing::Host host;
  eng::Camera* camera = nullptr;
  eng::physics::PhysicsRaycaster* caster = nullptr;
  FieldEventSystem* system = nullptr;
  // Filled by the two system listeners and by each HoverProbe that Box makes; the probes hold its
  // address.
  std::vector<std::string> events;
};

using Lines = std::vector<std::string>;

// Follows one tile through press, release, rest and a second press. The release frame alone yields
// three lines, since the first stay comes in the same frame as the enter; the two frames after it
// add one stay apiece.
TEST_F(FieldHoverTest, APressTakesTheHoverAwayQuietlyAndTheReleaseEntersAgain) {
  Box("Tile", {0, 0, 0});
  host.PointerDown(ScreenOf({0, 0, 0}));  // each runs a frame
  EXPECT_EQ(Take(), Lines{});             // nothing hovers while pressed
  host.PointerUp(ScreenOf({0, 0, 0}));
  EXPECT_EQ(Take(), (Lines{"Enter:Tile", "enter:Tile", "stay:Tile"}));
  host.Frames(2);
  EXPECT_EQ(Take(), (Lines{"stay:Tile", "stay:Tile"}));
  // While a handler is hovered it is also the system's selected object, and the press below clears
  // that together with the hover.
  EXPECT_NE(system->selected(), nullptr);
  host.PointerDown(ScreenOf({0, 0, 0}));
  EXPECT_EQ(Take(), Lines{"exit:Tile"});  // no onPointerExit
  EXPECT_EQ(system->selected(), nullptr);
  host.PointerUp(ScreenOf({0, 0, 0}));
  EXPECT_EQ(Take(), (Lines{"Enter:Tile", "enter:Tile", "stay:Tile"}));
}

// Separates the two ways of losing a hover. The handler hears its exit in both, but the system's
// own exit event needs the ray to meet some other collider.
TEST_F(FieldHoverTest, LeavingForCollidersWithoutHandlersRaisesTheExitLeavingForNothingDoesNot) {
  eng::SceneObject& tile = Box("Tile", {0, 0, 0});
  eng::SceneObject& ground = Box("Ground", {0, 0, 5}, false);
  // The ground spans -20 to 20 in x and y behind the tile, so the pointer at the centre still
  // meets it when the tile is at x = 8, where the tile covers just 7.5 to 8.5.
  ground.GetComponent<eng::physics::BoxCollider>()->size = {40, 40, 0.1f};
  PressAndRelease({0, 0, 0});
  // Drops the lines of the first enter, which the test above already covers.
  Take();
  tile.transform().SetPosition({8, 0, 0});  // the pointer now meets only the ground
  host.Frame();
  EXPECT_EQ(Take(), (Lines{"Exit", "exit:Tile"}));
  tile.transform().SetPosition({0, 0, 0});
  host.Frame();
  EXPECT_EQ(Take(), (Lines{"Enter:Tile", "enter:Tile", "stay:Tile"}));
  tile.transform().SetPosition({8, 0, 0});
  ground.SetActive(false);  // nothing under the pointer at all
  host.Frame();
  EXPECT_EQ(Take(), Lines{"exit:Tile"});
}

// Three cases in a row: two handlers on one ray, a handler found on the parent of the hit
// collider, and a new front object arriving under a resting pointer.
TEST_F(FieldHoverTest, OnlyTheFrontMostHandlerIsHoveredAndAHandlerAboveTheHitObjectCounts) {
  Box("Front", {0, 0, 0});
  Box("Back", {0, 0, 2});
  PressAndRelease({0, 0, 0});
  EXPECT_EQ(Take(), (Lines{"Enter:Front", "enter:Front", "stay:Front"}));
  host.Frames(3);
  EXPECT_EQ(Take(), (Lines{"stay:Front", "stay:Front", "stay:Front"}));  // never re-entered

  // A collider without a handler of its own, under a handler's object.
  eng::SceneObject& unit = eng::CreateObject("Unit");
  // The probe is added by hand because Box would put a collider on the same object, and this case
  // needs the two on different objects.
  unit.AddComponent<HoverProbe>().out = &events;
  Box("UnitBody", {3, 0, 0}, false, &unit.transform());
  PressAndRelease({3, 0, 0});
  // No "Exit" here: the press took the hover from Front quietly, before the release entered Unit.
  EXPECT_EQ(Take(), (Lines{"exit:Front", "Enter:Unit", "enter:Unit", "stay:Unit"}));
  // A handler coming in front of the hovered one takes over: the first is left with the event.
  eng::SceneObject& cover = Box("Cover", {3, 0, -1});
  // Cover is nearer to the camera, 9 units against 10. A ray from the camera to (3, 0, 0) passes z
  // = -1 at x = 2.7, inside Cover's 2.5 to 3.5, so it is met first without moving the pointer.
  host.Frame();
  EXPECT_EQ(Take(), (Lines{"Exit", "exit:Unit", "Enter:Cover", "enter:Cover", "stay:Cover"}));
  (void)cover;
}

// Takes away the caster that the constructor set; the system has to run its frames without one.
TEST_F(FieldHoverTest, WithoutARayCasterNothingHovers) {
  Box("Tile", {0, 0, 0});
  system->SetRayCaster(nullptr);
  PressAndRelease({0, 0, 0});
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(FieldHoverTest, ADestroyedHoveredHandlerIsForgottenWithoutACall) {
  eng::SceneObject& tile = Box("Tile", {0, 0, 0});
  PressAndRelease({0, 0, 0});
  Take();
  eng::Destroy(tile);
  host.Frame();  // still there until the end of this frame
  // The tile may still be hovered in the frame that ends its life, so those lines are thrown away.
  // The check is that nothing follows, not even an exit.
  Take();
  host.Frames(2);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(system->selected(), nullptr);
}

// A handler of the target notices that writes them.
class NoticeProbe : public IFieldObjectEventHandler {
 public:
  // Keeps the address of the list and writes to it without a null test, so the list has to outlive
  // the probe.
  NoticeProbe(std::string n, std::vector<std::string>* o) : name(std::move(n)), out(o) {}
  void OnBeginSkillTarget(const SkillTarget&) override { Write("BeginSkill"); }
  void OnSkillTarget(const SkillTarget&) override { Write("Skill"); }
  void OnEndSkillTarget(const SkillTarget&) override { Write("EndSkill"); }
  void OnBeginAttackTarget(const AttackTarget&) override { Write("BeginAttack"); }
  void OnAttackTarget(const AttackTarget&) override { Write("Attack"); }
  void OnEndAttackTarget(const AttackTarget&) override { Write("EndAttack"); }
  // Runs after the line is written, which lets a test change the registrations in the middle of a
  // round; may stay empty.
  std::function<void()> onNotice;

 private:
  void Write(const char* what) {
    out->push_back(name + ":" + what);
    if (onNotice) onNotice();
  }
  std::string name;
  std::vector<std::string>* out;
};

// A skill invoker whose life ends with ExecKill, unlike the plain FakeFieldObject; its answers are
// fixed because the notice test needs just its presence.
class NodeInvoker : public NUIBehaviour, public ISkillInvoker {
 public:
  explicit NodeInvoker(IBehaviour* parent) : NUIBehaviour(parent, nullptr) {}
  bool IsOpponent() const override { return false; }
  int32_t GetUID() const override { return 1; }
  FieldType GetFieldType() const override { return FieldType::Minion; }
};

TEST(FieldEventSystemNotices, HandlersGetEveryNoticeOnceInRegistrationOrder) {
  eng::testing::Host host;
  std::vector<std::string> out;
  NoticeProbe a("A", &out), b("B", &out);
  FakeFieldObject invoker(FieldType::Minion, false, 10);
  SkillTarget skill;
  skill.invoker = &invoker;
  AttackTarget attack;

  // No live event system: registration and notices go nowhere.
  FieldObjectEventHandlerExtension::AttachEventSystem(&a);
  FieldObjectEventHandlerExtension::DetachEventSystem(&a);
  FieldEventSystem::SendBeginSkillTarget(&skill);
  FieldEventSystem::SendBeginAttackTarget(attack);
  // The early attach is not remembered either: A has to be attached again below, once a system
  // exists.
  EXPECT_TRUE(out.empty());

  FieldEventSystem& system = eng::CreateObject("Field").AddComponent<FieldEventSystem>();
  ASSERT_EQ(FieldEventSystem::instance(), &system);
  FieldObjectEventHandlerExtension::AttachEventSystem(&a);
  FieldObjectEventHandlerExtension::AttachEventSystem(&b);
  // Were this accepted, A would write two lines per notice and the twelve expected lines (six
  // notices, two handlers) would not match.
  FieldObjectEventHandlerExtension::AttachEventSystem(&a);  // refused
  FieldEventSystem::SendBeginSkillTarget(&skill);
  FieldEventSystem::SendSkillTarget(&skill);
  FieldEventSystem::SendEndSkillTarget(&skill);
  FieldEventSystem::SendBeginAttackTarget(attack);
  FieldEventSystem::SendAttackTarget(attack);
  FieldEventSystem::SendEndAttackTarget(attack);
  EXPECT_EQ(out, (Lines{"A:BeginSkill", "B:BeginSkill", "A:Skill", "B:Skill", "A:EndSkill", "B:EndSkill",
                        "A:BeginAttack", "B:BeginAttack", "A:Attack", "B:Attack", "A:EndAttack", "B:EndAttack"}));

  // A skill notice without a target or without an invoker goes nowhere; an attack needs no attacker.
  out.clear();
  SkillTarget orphan;
  FieldEventSystem::SendBeginSkillTarget(&orphan);
  FieldEventSystem::SendSkillTarget(nullptr);
  EXPECT_TRUE(out.empty());
  // An invoker that is a node reads absent once it is destroyed.
  auto root = std::make_unique<NUIBehaviour>(nullptr, nullptr);
  // The node hangs under `root`, which stays alive to the end of the test, so the kill below is
  // what ends the invoker.
  NodeRef<NodeInvoker> node = MakeNode<NodeInvoker>(*root);
  SkillTarget ofNode;
  ofNode.invoker = node.get();
  FieldEventSystem::SendBeginSkillTarget(&ofNode);
  EXPECT_EQ(out, (Lines{"A:BeginSkill", "B:BeginSkill"}));
  node->ExecKill();
  out.clear();
  // The target is the same one that was delivered a moment ago and the test has not touched it;
  // the difference is that its invoker has been killed.
  FieldEventSystem::SendBeginSkillTarget(&ofNode);
  EXPECT_TRUE(out.empty());

  // A handler that leaves while a notice goes round gets it; one removed before its turn does not.
  out.clear();
  // A is registered first, so B is removed after A's line is written and before B's turn comes.
  // The round must survive its list changing under it.
  a.onNotice = [&] { system.Remove(&b); };
  FieldEventSystem::SendAttackTarget(attack);
  EXPECT_EQ(out, Lines{"A:Attack"});
  a.onNotice = nullptr;
  // With B already removed, detaching A leaves no handler, so the same attack notice now writes
  // nothing.
  FieldObjectEventHandlerExtension::DetachEventSystem(&a);
  out.clear();
  FieldEventSystem::SendAttackTarget(attack);
  EXPECT_TRUE(out.empty());
}

// The newcomer takes over as soon as it is added, with one error logged, while the earlier one
// goes away during the next frame.
TEST(FieldEventSystemNotices, ASecondEventSystemReplacesTheFirst) {
  eng::testing::Host host;
  FieldEventSystem& first = eng::CreateObject("Field1").AddComponent<FieldEventSystem>();
  eng::Ref<FieldEventSystem> firstRef(&first);
  FieldEventSystem& second = eng::CreateObject("Field2").AddComponent<FieldEventSystem>();
  EXPECT_EQ(FieldEventSystem::instance(), &second);
  EXPECT_EQ(host.log().Count("2重登録の禁止", eng::LogType::Error), 1u);
  host.Frame();
  EXPECT_FALSE(firstRef);  // the old one is destroyed
  // The end of the first system must not clear the instance, which by then points to the second.
  EXPECT_EQ(FieldEventSystem::instance(), &second);
  eng::Destroy(second.sceneObject());
  host.Frame();
  EXPECT_EQ(FieldEventSystem::instance(), nullptr);
}

// Covers the body the collider brings along, the size it sets, the enter and exit calls, reuse of
// an existing body, and switching off and on.
TEST(FieldColliderTest, ATriggerBoxOrSphereReportsToItsCallbacks) {
  eng::testing::Host host;
  FakeFieldObject unit(FieldType::Minion, false, 10);
  eng::SceneObject& a = eng::CreateObject("A");
  FieldCollider& field = a.AddComponent<FieldCollider>();
  ASSERT_NE(field.rigidbody(), nullptr);
  EXPECT_FALSE(field.rigidbody()->useGravity);
  field.SetupBox(&unit, 2, 3);
  auto* box = dynamic_cast<eng::physics::BoxCollider*>(field.collider());
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger);
  // Width and height come from the two arguments, 2 and 3; the depth is zero.
  EXPECT_EQ(box->size, (Vector3{2, 3, 0}));
  EXPECT_EQ(field.fieldObject(), &unit);

  std::vector<std::string> seen;
  field.OnEnterCallback = [&](eng::SceneObject& o) { seen.push_back("enter:" + o.name()); };
  field.OnExitCallback = [&](eng::SceneObject& o) { seen.push_back("exit:" + o.name()); };  // stay left unset
  eng::SceneObject& b = eng::CreateObject("B");
  b.AddComponent<FieldCollider>().SetupSphere(&unit, 0.5f);
  // B starts at the origin inside A's box. The second step keeps them touching, which must pass
  // quietly with no stay callback set.
  host.FixedSteps(2);
  // At x = 10 the sphere of radius 0.5 is 8.5 clear of the box, whose edge is at x = 1, so one
  // step is enough for the exit.
  b.transform().SetPosition({10, 0, 0});
  host.FixedSteps(1);
  EXPECT_EQ(seen, (Lines{"enter:B", "exit:B"}));

  // A body already there is kept.
  eng::SceneObject& c = eng::CreateObject("C");
  auto& body = c.AddComponent<eng::physics::Rigidbody>();
  EXPECT_EQ(c.AddComponent<FieldCollider>().rigidbody(), &body);

  // Switches the object's active state and the collider's own flag together, in both directions.
  field.EnableCollider(false);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(box->enabled());
  field.EnableCollider(true);
  EXPECT_TRUE(a.activeSelf());
  EXPECT_TRUE(box->enabled());
}

}  // namespace
}  // namespace Vantor::Tests
