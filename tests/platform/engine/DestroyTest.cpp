/*
 * Checks when destroyed objects and components really go away and what is left pointing at them.
 * Destroy only marks its target and a later frame removes it, whereas DestroyImmediate removes it
 * inside the call. The tests watch both through Ref handles, which read absent once the target is
 * gone, and through the hooks a Tracer records with the frame number in front.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Tracer.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/testing/Host.h"

using enginetest::Trace;
using enginetest::Tracer;

namespace {

// The update walk meets a component that an earlier one destroyed at once: no call, no crash, and the walk
// goes on to the components after it.
TEST(Destroy, ImmediateOfLaterSiblingMidWalk) {
  // The victim is either a component on the same object as the destroyer or a whole other object,
  // since the walk has to cope with both.
  for (bool sameObject : {false, true}) {
    SCOPED_TRACE(sameObject ? "component of the same object" : "another object");
    Trace trace;  // outlives the host: hooks run while it shuts down
    eng::testing::Host host;
    auto& a = eng::CreateObject("A");
    auto& first = a.AddComponent<Tracer>(trace, "first");
    auto& b = sameObject ? a : eng::CreateObject("B");
    auto& second = b.AddComponent<Tracer>(trace, "second");
    auto& third = eng::CreateObject("C").AddComponent<Tracer>(trace, "third");
    // Automatic update entries are off; second and third add their own, which keeps the expected
    // lists short.
    first.traceUpdates = second.traceUpdates = third.traceUpdates = false;
    second.onUpdate = [&](Tracer&) { trace.Add("second.update"); };
    third.onUpdate = [&](Tracer&) { trace.Add("third.update"); };
    host.Frame();
    // The first frame proves that third is updated last while nothing has been destroyed yet.
    EXPECT_EQ(trace.Take().back(), "1 third.update");
    eng::Ref<Tracer> secondRef(second);
    eng::Ref<eng::SceneObject> bRef(b);
    // Runs every frame, so it checks the Ref first: after the first destruction the Ref reads
    // absent and the dead target is not touched again.
    first.onUpdate = [&](Tracer&) {
      if (sameObject && secondRef)
        eng::DestroyImmediate(*secondRef);
      else if (!sameObject && bRef)
        eng::DestroyImmediate(*bRef);
    };
    host.Frame();
    // Second is disabled and destroyed during first's update. It gets no update in that frame, and
    // third still gets its own.
    EXPECT_EQ(trace.Take(), (std::vector<std::string>{"2 second.disabled", "2 second.destroyed", "2 third.update"}));
    host.Frame();
    EXPECT_EQ(trace.Take(), (std::vector<std::string>{"3 third.update"}));
  }
}

TEST(Destroy, ChildrenFirstAndRefsAbsentAfterTheFlush) {
  Trace trace;  // outlives the host: hooks run while it shuts down
  eng::testing::Host host;
  auto& root = eng::CreateObject("Root");
  auto& mid = eng::CreateObject("Mid", &root.transform());
  auto& leaf = eng::CreateObject("Leaf", &mid.transform());
  for (auto [o, n] : std::vector<std::pair<eng::SceneObject*, const char*>>{{&root, "root"}, {&mid, "mid"}, {&leaf, "leaf"}})
    o->AddComponent<Tracer>(trace, n).traceUpdates = false;
  // One Ref for each kind of target: objects, a component and a transform all have to read absent
  // once the tree is gone.
  eng::Ref<eng::SceneObject> rRoot(root), rLeaf(leaf);
  eng::Ref<Tracer> rTracer(leaf.GetComponent<Tracer>());
  eng::Ref<eng::Transform> rTransform(leaf.transform());
  host.Frame();
  trace.Take();
  eng::Destroy(root);
  // Destroying the root marks its descendants too, but until the flush they stay alive, usable and
  // findable by name.
  EXPECT_TRUE(rRoot && rLeaf && rTracer && rTransform);
  EXPECT_TRUE(root.destroyPending());
  EXPECT_TRUE(leaf.destroyPending());
  EXPECT_EQ(eng::FindObject("Leaf"), &leaf);
  host.Frame();
  // The deepest object goes first, and each is disabled right before it is destroyed, so a parent
  // is still there when its child's hooks run.
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"2 leaf.disabled", "2 leaf.destroyed", "2 mid.disabled",
                                                    "2 mid.destroyed", "2 root.disabled", "2 root.destroyed"}));
  EXPECT_FALSE(rRoot);
  EXPECT_FALSE(rLeaf);
  EXPECT_FALSE(rTracer);
  EXPECT_FALSE(rTransform);
  EXPECT_EQ(rTracer.get(), nullptr);
  // get() gives null for a dead target, while the arrow throws instead of reading freed memory.
  EXPECT_THROW(rTracer->name(), std::logic_error);
  EXPECT_EQ(eng::FindObject("Leaf"), nullptr);
  EXPECT_EQ(host.engine().world().objectCount(), 0);
}

TEST(Destroy, AfterADelayOfGameTime) {
  eng::testing::Host host;
  auto& o = eng::CreateObject("Later");
  eng::Ref<eng::SceneObject> ref(o);
  // At 1/60 s a frame, 0.1 s is reached on the sixth frame: five frames give 0.0833 s and the
  // object must still be there.
  eng::Destroy(o, 0.1f);
  host.Frames(5);  // 0.0833 s
  EXPECT_TRUE(ref);
  host.Frame();  // 0.1 s
  EXPECT_FALSE(ref);
}

TEST(Destroy, ComponentOnlyAndTransformRefused) {
  Trace trace;  // outlives the host: hooks run while it shuts down
  eng::testing::Host host;
  auto& o = eng::CreateObject("O");
  auto& t = o.AddComponent<Tracer>(trace, "t");
  t.traceUpdates = false;
  eng::Ref<Tracer> ref(t);
  eng::Destroy(t);
  // The component can still be fetched until the frame has run.
  EXPECT_EQ(o.GetComponent<Tracer>(), &t);
  host.Frame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(o.GetComponent<Tracer>(), nullptr);
  // What remains is the transform, which counts as a component and cannot be removed by itself.
  EXPECT_EQ(o.componentCount(), 1);
  eng::Destroy(o.transform());
  EXPECT_TRUE(host.log().Contains("transform component is not permitted", eng::LogType::Error));
  host.Frame();
  // The refused request leaves nothing pending, so the object survives the frame.
  EXPECT_EQ(eng::FindObject("O"), &o);
}

TEST(Destroy, OnDestroyedOnlyForWokenComponents) {
  Trace trace;  // outlives the host: hooks run while it shuts down
  eng::testing::Host host;
  auto& o = eng::CreateObject("Sleeper");
  // Switched off before the component is added, so the component never wakes and gets neither a
  // disable nor a destroy hook.
  o.SetActive(false);
  o.AddComponent<Tracer>(trace, "s");
  eng::Destroy(o);
  host.Frame();
  EXPECT_TRUE(trace.Take().empty());
}

TEST(Destroy, DontDestroyOnLoadMovesTheRoot) {
  eng::testing::Host host;
  auto& world = host.engine().world();
  auto& root = eng::CreateObject("Keep");
  auto& child = eng::CreateObject("Child", &root.transform());
  EXPECT_EQ(&root.scene(), &world.startScene());
  EXPECT_EQ(world.startScene().name(), "Main");
  // Called on the child, yet the whole tree moves with its root. The start scene is left with no
  // roots, and the child can still be found by name.
  eng::DontDestroyOnLoad(child);
  EXPECT_EQ(&root.scene(), &world.dontDestroyOnLoadScene());
  EXPECT_EQ(&child.scene(), &world.dontDestroyOnLoadScene());
  EXPECT_EQ(world.startScene().rootCount(), 0);
  EXPECT_EQ(eng::FindObject("Child"), &child);
}

// Counts into an integer owned by the test, so the count can still be read after the component is
// destroyed.
class Pinged : public eng::ComponentT<Pinged, eng::Behaviour> {
 public:
  explicit Pinged(int& pings) : pings_(&pings) {}
  void Ping() { ++*pings_; }

 private:
  int* pings_;
};

// A hook handed out by a component outlives it: once the component is destroyed, the hook does nothing.
TEST(Destroy, AWeakListenerCallsItsComponentOnlyWhileItLives) {
  eng::testing::Host host;
  int pings = 0;
  auto& pinged = eng::CreateObject("Pinged").AddComponent<Pinged>(pings);
  std::function<void()> listener = eng::WeakListener(eng::Ref<Pinged>(pinged), &Pinged::Ping);
  listener();
  listener();
  EXPECT_EQ(pings, 2);
  eng::DestroyImmediate(pinged);
  // Calling the listener with its component gone must be harmless, and the unchanged count shows
  // that Ping was not run.
  listener();
  EXPECT_EQ(pings, 2);
}

}  // namespace
