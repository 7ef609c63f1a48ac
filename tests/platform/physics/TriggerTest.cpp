#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/testing/Host.h"

namespace {

using namespace eng;
using namespace eng::physics;
using eng::testing::Host;

std::vector<std::string>* g_log = nullptr;

// Writes "<object> enter|stay|exit <other>" for every notice it gets.
class Recorder : public ComponentT<Recorder, Behaviour>, public TriggerHandler, public TriggerHandler2D {
 public:
  std::function<void(const std::string&)> onNotice;
  void OnTriggerEnter(Collider& o) override { Note("enter", o.sceneObject()); }
  void OnTriggerStay(Collider& o) override { Note("stay", o.sceneObject()); }
  void OnTriggerExit(Collider& o) override { Note("exit", o.sceneObject()); }
  void OnTriggerEnter2D(Collider2D& o) override { Note("enter", o.sceneObject()); }
  void OnTriggerStay2D(Collider2D& o) override { Note("stay", o.sceneObject()); }
  void OnTriggerExit2D(Collider2D& o) override { Note("exit", o.sceneObject()); }

 private:
  void Note(const char* what, const SceneObject& other) {
    if (!g_log) return;  // the host tearing down after the test
    g_log->push_back(sceneObject().name() + " " + what + " " + other.name());
    if (onNotice) onNotice(what);
  }
};

using Lines = std::vector<std::string>;

// A trigger zone Z (box, no body) and a mover M (sphere with a body), each with a recorder.
struct Scene {
  Host host;
  Lines log;
  SceneObject* zone = nullptr;
  SceneObject* mover = nullptr;
  Scene() {
    g_log = &log;
    zone = &CreateObject("Z");
    auto& box = zone->AddComponent<BoxCollider>();
    box.size = {2, 2, 2};
    box.isTrigger = true;
    zone->AddComponent<Recorder>();
    mover = &CreateObject("M");
    mover->transform().SetPosition({5, 0, 0});
    mover->AddComponent<SphereCollider>();
    mover->AddComponent<Rigidbody>().useGravity = false;
    mover->AddComponent<Recorder>();
  }
  ~Scene() { g_log = nullptr; }
};

struct TriggerScene : ::testing::Test, Scene {};

TEST(TriggerLife, EnterOnceStayEachStepExitOnceOnEveryWayOut) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> end;
    bool frame;  // needs a frame (the destroy flush) rather than a fixed step
    Lines expected;
  };
  const Case cases[] = {
      {"moved away", [](Scene& s) { s.mover->transform().SetPosition({5, 0, 0}); }, false, {"Z exit M", "M exit Z"}},
      {"mover's collider disabled", [](Scene& s) { s.mover->GetComponent<Collider>()->SetEnabled(false); }, false,
       {"Z exit M", "M exit Z"}},
      {"zone's collider disabled", [](Scene& s) { s.zone->GetComponent<Collider>()->SetEnabled(false); }, false,
       {"Z exit M", "M exit Z"}},
      {"mover deactivated", [](Scene& s) { s.mover->SetActive(false); }, false, {"Z exit M", "M exit Z"}},
      {"zone deactivated", [](Scene& s) { s.zone->SetActive(false); }, false, {"Z exit M", "M exit Z"}},
      {"mover's body removed", [](Scene& s) { DestroyImmediate(*s.mover->GetComponent<Rigidbody>()); }, false,
       {"Z exit M", "M exit Z"}},
      {"mover destroyed", [](Scene& s) { Destroy(*s.mover); }, true, {"Z exit M"}},
      {"zone destroyed", [](Scene& s) { Destroy(*s.zone); }, true, {"M exit Z"}},
      {"mover's collider destroyed", [](Scene& s) { Destroy(*s.mover->GetComponent<Collider>()); }, true, {"Z exit M"}},
      {"zone's collider destroyed", [](Scene& s) { Destroy(*s.zone->GetComponent<Collider>()); }, true, {"M exit Z"}},
      {"mover destroyed at once", [](Scene& s) { DestroyImmediate(*s.mover); }, false, {"Z exit M"}},
      {"zone destroyed at once", [](Scene& s) { DestroyImmediate(*s.zone); }, false, {"M exit Z"}},
      {"disabled, then destroyed before the next step", [](Scene& s) {
         s.mover->GetComponent<Collider>()->SetEnabled(false);
         DestroyImmediate(*s.mover);
       }, false, {"Z exit M"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.host.FixedSteps(1);
    EXPECT_EQ(s.log, Lines{}) << "apart: nothing";
    s.mover->transform().SetPosition({1.2f, 0, 0});  // the sphere (radius 0.5) reaches x 0.7, inside the zone
    s.host.FixedSteps(1);
    EXPECT_EQ(s.log, (Lines{"Z enter M", "M enter Z"}));
    s.log.clear();
    s.host.FixedSteps(3);
    EXPECT_EQ(s.log, (Lines{"Z stay M", "M stay Z", "Z stay M", "M stay Z", "Z stay M", "M stay Z"}));
    s.log.clear();
    c.end(s);
    if (c.frame) s.host.Frame(0.001);  // too short for a fixed step: only the destroy flush
    s.host.FixedSteps(1);
    EXPECT_EQ(s.log, c.expected);
    s.log.clear();
    s.host.FixedSteps(3);
    EXPECT_EQ(s.log, Lines{}) << "nothing after the exit";
    EXPECT_EQ(PhysicsWorld::current()->triggerPairCount(), 0);
  }
}

TEST_F(TriggerScene, NoticesOnlyAtFixedStepsNotInFrames) {
  mover->transform().SetPosition({0, 0, 0});
  host.Frame(0.001);
  EXPECT_TRUE(log.empty());
  host.Frame(0.03);  // one fixed step inside
  EXPECT_EQ(log, (Lines{"Z enter M", "M enter Z"}));
}

TEST_F(TriggerScene, DestroyingTheOtherSideInsideANoticeNeverReachesIt) {
  zone->GetComponent<Recorder>()->onNotice = [this](const std::string& what) {
    if (what == "enter") DestroyImmediate(*mover);
  };
  mover->transform().SetPosition({0, 0, 0});
  host.FixedSteps(1);
  // The zone's enter destroyed the mover: the zone gets its exit at once, the mover nothing at all.
  EXPECT_EQ(log, (Lines{"Z enter M", "Z exit M"}));
  host.FixedSteps(2);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TriggerScene, DestroyingBothSidesInOneFlushCallsNeither) {
  mover->transform().SetPosition({0, 0, 0});
  host.FixedSteps(1);
  log.clear();
  Destroy(*zone);
  Destroy(*mover);
  host.Frame(0.001);
  EXPECT_TRUE(log.empty());
  // A parent and its child in one subtree: the child goes first, the parent is already on its way out.
  SceneObject& parent = CreateObject("P");
  parent.AddComponent<BoxCollider>().isTrigger = true;
  parent.AddComponent<Recorder>();
  SceneObject& child = CreateObject("C", &parent.transform());
  child.transform().SetLocalPosition({0.5f, 0, 0});
  child.AddComponent<SphereCollider>();
  child.AddComponent<Rigidbody>();
  child.AddComponent<Recorder>();
  host.FixedSteps(1);
  EXPECT_EQ(log, (Lines{"P enter C", "C enter P"}));
  log.clear();
  DestroyImmediate(parent);
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggerScene, ExitsComeBeforeEntersAndAHandlerDisabledStillHears) {
  // A second zone Y to the right: moving from Z into Y in one step gives Z's exit before Y's enter.
  SceneObject& y = CreateObject("Y");
  y.transform().SetPosition({10, 0, 0});
  auto& box = y.AddComponent<BoxCollider>();
  box.size = {2, 2, 2};
  box.isTrigger = true;
  y.AddComponent<Recorder>().SetEnabled(false);  // notices reach disabled handlers too
  mover->transform().SetPosition({0, 0, 0});
  host.FixedSteps(1);
  log.clear();
  mover->transform().SetPosition({10, 0, 0});
  host.FixedSteps(1);
  EXPECT_EQ(log, (Lines{"Z exit M", "M exit Z", "M enter Y", "Y enter M"}));
}

class Thrower : public ComponentT<Thrower, Behaviour>, public TriggerHandler {
 public:
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

TEST_F(TriggerScene, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
  zone->AddComponent<Thrower>();
  mover->transform().SetPosition({0, 0, 0});
  host.FixedSteps(1);
  EXPECT_EQ(log, (Lines{"Z enter M", "M enter Z"}));
  EXPECT_TRUE(host.log().Contains("Exception in", LogType::Exception));
  EXPECT_TRUE(host.log().Contains("Thrower.OnTriggerEnter on \"Z\": boom", LogType::Exception));
}

TEST(TriggerPairs, WhichPairsReportNotices) {
  struct Case {
    const char* name;
    bool aTrigger, aBody, bTrigger, bBody, sameBody;
    bool notices;
  };
  const Case cases[] = {
      {"trigger without body, collider with body", true, false, false, true, false, true},
      {"trigger with body, collider without", true, true, false, false, false, true},
      {"two triggers, one body", true, false, true, true, false, true},
      {"no body on either side", true, false, false, false, false, false},
      {"no trigger on either side", false, true, false, true, false, false},
      {"both on one body", true, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host host;
    Lines log;
    g_log = &log;
    SceneObject& root = CreateObject("Root");
    if (c.sameBody) root.AddComponent<Rigidbody>();
    SceneObject& a = CreateObject("A", &root.transform());
    auto& ca = a.AddComponent<BoxCollider>();
    ca.isTrigger = c.aTrigger;
    if (c.aBody) a.AddComponent<Rigidbody>();
    a.AddComponent<Recorder>();
    SceneObject& b = CreateObject("B", &root.transform());
    b.transform().SetPosition({0.9f, 0, 0});
    auto& cb = b.AddComponent<SphereCollider>();
    cb.isTrigger = c.bTrigger;
    if (c.bBody) b.AddComponent<Rigidbody>();
    b.AddComponent<Recorder>();
    host.FixedSteps(1);
    EXPECT_EQ(!log.empty(), c.notices);
    g_log = nullptr;
  }
}

TEST(TriggerShapes, BoxBoxAndBoxSphereInWorldSpace) {
  Host host;
  Lines log;
  g_log = &log;
  // A zone turned 45 degrees about z: its corner reaches x = sqrt2 on the x axis.
  SceneObject& zone = CreateObject("Z");
  zone.transform().SetLocalRotation(Quaternion::Euler(0, 0, 45));
  auto& box = zone.AddComponent<BoxCollider>();
  box.size = {2, 2, 2};
  box.isTrigger = true;
  SceneObject& m = CreateObject("M");
  m.AddComponent<Rigidbody>();
  auto& cube = m.AddComponent<BoxCollider>();
  cube.size = {0.2f, 0.2f, 0.2f};
  m.AddComponent<Recorder>();
  struct Step {
    Vector3 at;
    bool inside;
  };
  // Along x: the turned corner is at 1.414; the cube's half size is 0.1. Along the diagonal (1,1) the face
  // is at distance 1 from the centre.
  const Step steps[] = {{{1.6f, 0, 0}, false}, {{1.3f, 0, 0}, true}, {{0.85f, 0.85f, 0}, false}, {{0.6f, 0.6f, 0}, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at.x);
    m.transform().SetPosition(s.at);
    host.FixedSteps(1);
    EXPECT_EQ(PhysicsWorld::current()->triggerPairCount(), s.inside ? 1 : 0);
  }
  // A sphere instead of the cube.
  cube.SetEnabled(false);
  auto& ball = m.AddComponent<SphereCollider>();
  ball.radius = 0.1f;
  m.transform().SetPosition({0.8f, 0.8f, 0});
  host.FixedSteps(2);
  EXPECT_EQ(PhysicsWorld::current()->triggerPairCount(), 0);
  m.transform().SetPosition({0.75f, 0.75f, 0});  // 1.06 from the centre along the diagonal, 0.06 from the face
  host.FixedSteps(1);
  EXPECT_EQ(PhysicsWorld::current()->triggerPairCount(), 1);
  g_log = nullptr;
}

// ---- 2D drop areas

class DropArea : public ComponentT<DropArea, Behaviour> {
 public:
  std::string identifier;
};

// The dragged card: raises (identifier, Enter/Exit) for drop areas only.
class CardDrop : public ComponentT<CardDrop, Behaviour>, public TriggerHandler2D {
 public:
  Lines* events = nullptr;
  int step = 0;
  void OnTriggerEnter2D(Collider2D& o) override { Raise(o, "Enter"); }
  void OnTriggerExit2D(Collider2D& o) override { Raise(o, "Exit"); }

 private:
  void Raise(Collider2D& o, const char* what) {
    if (auto* area = o.GetComponent<DropArea>()) events->push_back(std::to_string(step) + " " + area->identifier + " " + what);
  }
};

SceneObject& MakeArea(const std::string& id, Vector2 centre, Vector2 size) {
  SceneObject& o = CreateObject(id);
  o.transform().SetPosition(Vector3(centre));
  auto& box = o.AddComponent<BoxCollider2D>();
  box.size = size;
  box.isTrigger = true;
  o.AddComponent<DropArea>().identifier = id;
  return o;
}

TEST(DropAreas2D, DraggedCardOverTwoOverlappingAreasInStepOrder) {
  for (bool circle : {false, true}) {
    SCOPED_TRACE(circle ? "circle sensor" : "box collider");
    Lines events;  // outlives the host, which tears down with exit notices
    Host host;
    // "Keep" covers x -2..1, "Change" x -1..2; an unrelated trigger without a drop area sits in between.
    MakeArea("Keep", {-0.5f, 0}, {3, 2});
    MakeArea("Change", {0.5f, 0}, {3, 2});
    SceneObject& plain = CreateObject("Plain");
    plain.AddComponent<CircleCollider2D>().isTrigger = true;
    SceneObject& card = CreateObject("Card");
    auto& body = card.AddComponent<Rigidbody2D>();
    body.gravityScale = 0;
    body.constraints = RigidbodyConstraints2D::FreezePosition;
    Collider2D* col;
    if (circle) {
      auto& c = card.AddComponent<CircleCollider2D>();
      c.radius = 0.25f;
      col = &c;
    } else {
      auto& b = card.AddComponent<BoxCollider2D>();
      b.size = {0.5f, 0.5f};
      col = &b;
    }
    col->isTrigger = false;
    auto& drop = card.AddComponent<CardDrop>();
    drop.events = &events;
    // Drag right from x = -4 to 4 and back, half a unit per fixed step.
    int step = 0;
    auto moveTo = [&](float x) {
      drop.step = ++step;
      card.transform().SetPosition({x, 0.3f, 0});
      host.FixedSteps(1);
    };
    for (float x = -4; x <= 4; x += 0.5f) moveTo(x);  // steps 1..17: x = -4 + (step - 1) / 2
    EXPECT_EQ(events, (Lines{"5 Keep Enter", "7 Change Enter", "12 Keep Exit", "14 Change Exit"}));
    events.clear();
    for (float x = 4; x >= -4; x -= 0.5f) moveTo(x);  // steps 18..34: x = 4 - (step - 18) / 2
    EXPECT_EQ(events, (Lines{"22 Change Enter", "24 Keep Enter", "29 Change Exit", "31 Keep Exit"}));
    events.clear();

    // Switching the collider and the body's simulation off inside both areas exits both; on again enters both.
    moveTo(0);
    EXPECT_EQ(events, (Lines{"35 Keep Enter", "35 Change Enter"}));
    events.clear();
    col->SetEnabled(false);
    body.simulated = false;
    moveTo(0);
    EXPECT_EQ(events, (Lines{"36 Keep Exit", "36 Change Exit"}));
    events.clear();
    moveTo(0);
    EXPECT_TRUE(events.empty());
    col->SetEnabled(true);
    moveTo(0);
    EXPECT_TRUE(events.empty()) << "still not simulated";
    body.simulated = true;
    moveTo(0);
    EXPECT_EQ(events, (Lines{"39 Keep Enter", "39 Change Enter"}));
  }
}

TEST(DropAreas2D, AreasUnderAScaledCanvasLikeParent) {
  Lines events;
  Host host;
  // Areas sized in pixels under a parent scaled by 1/100 (a canvas-like root): the world shape is scaled.
  SceneObject& root = CreateObject("Root");
  root.transform().SetLocalScale({0.01f, 0.01f, 1});
  SceneObject& area = MakeArea("Keep", {0, 0}, {200, 100});
  area.transform().SetParent(root.transform(), false);
  SceneObject& card = CreateObject("Card");
  card.AddComponent<Rigidbody2D>();
  card.AddComponent<CircleCollider2D>().radius = 0.1f;
  card.AddComponent<CardDrop>().events = &events;
  card.transform().SetPosition({1.05f, 0, 0});
  host.FixedSteps(1);
  EXPECT_EQ(events, Lines{"0 Keep Enter"});
  card.transform().SetPosition({0, 0.65f, 0});
  host.FixedSteps(1);
  EXPECT_EQ(events, (Lines{"0 Keep Enter", "0 Keep Exit"}));
}

}  // namespace
