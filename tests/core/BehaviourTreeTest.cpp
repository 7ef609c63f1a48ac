/*
 * Pins down the order in which the behaviour tree updates, posts, kills and destroys its nodes.
 * Recording nodes, plain ones and scene components, write each hook into one shared trace, and the
 * tests compare that trace after running host frames. Callbacks placed in an update or a release
 * let a test change the tree while it is being walked, which is where order matters most. Kill is
 * a request served during a later walk, while ExecKill tears a node down within the call. The
 * trace must outlive the nodes, since they still write to it while dying.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/tree/IBehaviourExtension.h"
#include "core/tree/NUIBehaviour.h"
#include "core/tree/UIBaseBehaviour.h"
#include "core/tree/UIRootBehaviour.h"
#include "core/tree/UIRootFixedBehaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/rx/Disposable.h"
#include "platform/testing/Host.h"

namespace treetest {

using Trace = std::vector<std::string>;

// Records its hooks as "U:tag" (update), "P:" (post), "K:" (kill), "D:" (destroy), "Pa:" (pause), "Q:" (quit).
template <class Self>
struct Recorder {
  // Not owned. With null nothing is recorded.
  Trace* trace = nullptr;
  std::string tag;
  // Gets the node as its own type, so a test can act on the node from inside its update.
  std::function<void(Self&)> onUpdate;
  // Stays -1 until the first update, so a test can tell that a node never ran.
  float lastDelta = -1;
  // Builds entries such as "U:A" from the hook's short name and the tag.
  void Note(const char* what) const {
    if (trace) trace->push_back(std::string(what) + ":" + tag);
  }
};

class PlainNode : public Vantor::NUIBehaviour, public Recorder<PlainNode> {
 public:
  PlainNode(Vantor::IBehaviour* parent, eng::Transform* transform, Trace* t, std::string name)
      : NUIBehaviour(parent, transform) {
    trace = t;
    tag = std::move(name);
  }
  void OnUpdateState() override {
    // Read and noted before the callback runs, so the trace has this node's update ahead of
    // whatever the callback causes.
    lastDelta = deltaTime();
    Note("U");
    if (onUpdate) onUpdate(*this);
  }
  void OnPost() override { Note("P"); }
  void OnKill() override { Note("K"); }
  void OnBehaviourDestroy() override {
    // Noted before the base call, so "D:" stands ahead of the "R:" entries of the resources the
    // base then releases.
    Note("D");
    // The base does the real teardown, so an override has to pass the call on.
    NUIBehaviour::OnBehaviourDestroy();
  }
  void OnBehaviourApplicationPause(bool) override { Note("Pa"); }
  void OnBehaviourApplicationQuit() override { Note("Q"); }
};

// The component counterpart of PlainNode, usable over both the normal and the root component base.
template <class Base>
class ComponentNode : public Base, public Recorder<ComponentNode<Base>> {
 public:
  using Rec = Recorder<ComponentNode<Base>>;
  ComponentNode(Trace* t, std::string name) {
    Rec::trace = t;
    Rec::tag = std::move(name);
  }
  ComponentNode(const ComponentNode&) = default;
  // A clone copies the trace pointer, the tag and the callback, so it writes to the same trace
  // under the same name.
  std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<ComponentNode>(*this); }
  void OnUpdateState() override {
    // The this-> is needed because deltaTime belongs to a base that depends on the template
    // parameter.
    Rec::lastDelta = this->deltaTime();
    Rec::Note("U");
    if (Rec::onUpdate) Rec::onUpdate(*this);
  }
  void OnPost() override { Rec::Note("P"); }
  void OnKill() override { Rec::Note("K"); }
  void OnBehaviourDestroy() override {
    Rec::Note("D");
    Base::OnBehaviourDestroy();
  }
  void OnBehaviourApplicationPause(bool) override { Rec::Note("Pa"); }
  void OnBehaviourApplicationQuit() override { Rec::Note("Q"); }
};

using ViewNode = ComponentNode<Vantor::UIBaseBehaviour>;
using RootNode = ComponentNode<Vantor::UIRootBehaviour>;

// A resource that registers itself with its user on construction. It leaves the user's list only
// in Release, and the user keeps a reference to it, so it must stay alive until the node has
// released it or no longer looks at it.
class TestResource : public Vantor::IManagedResource {
 public:
  TestResource(Vantor::IManagedResourceUser& user, Trace* trace, std::string tag)
      : user_(&user), trace_(trace), tag_(std::move(tag)) {
    user.Add(*this);
  }
  void Release() override {
    trace_->push_back("R:" + tag_);
    // Runs before the removal, so a callback that tears down other nodes does so while this
    // resource is still in its user's list.
    if (onRelease) onRelease();
    user_->Remove(*this);
    // Thrown last: the entry is written and the resource is removed before the error leaves.
    if (throws) throw std::runtime_error("release failed: " + tag_);
  }
  bool IsLoadingDone() override { return done; }

  std::function<void()> onRelease;
  bool throws = false;
  bool done = true;

 private:
  Vantor::IManagedResourceUser* user_;
  Trace* trace_;
  std::string tag_;
};

}  // namespace treetest

namespace {

using namespace treetest;
using Vantor::IBehaviourExtension;
using Vantor::MakeNode;
using Vantor::NodeRef;

class BehaviourTreeTest : public ::testing::Test {
 protected:
  template <class T>
  T& Component(const std::string& name) {
    // The name serves as both the scene object's name and the trace tag.
    return eng::CreateObject(name).AddComponent<T>(&trace, name);
  }
  // Plain nodes get no transform here; the tests on them concern the tree only.
  NodeRef<PlainNode> Plain(Vantor::IBehaviour& parent, const std::string& tag) {
    return MakeNode<PlainNode>(parent, nullptr, &trace, tag);
  }
  void Mark() { trace.push_back("|"); }

  Trace trace;  // outlives the host, whose end destroys the nodes
  eng::testing::Host host;
};

TEST_F(BehaviourTreeTest, TwoFramesInOrder) {
  auto& root = Component<RootNode>("R");
  auto a = Plain(root, "A");
  auto a1 = Plain(*a, "A1");
  auto& view = Component<ViewNode>("V");
  view.Attach(&root);
  auto b = Plain(view, "B");
  // V stays attached but is disabled. It still gets its OnPost, while B below it gets neither
  // update nor post.
  view.SetEnabled(false);
  auto c = Plain(root, "C");
  NodeRef<PlainNode> d;
  c->onUpdate = [&](PlainNode&) {
    if (!d) d = Plain(root, "D");  // appended while the last child runs: first updated next frame
  };
  auto& fixed = eng::CreateObject("F").AddComponent<Vantor::UIRootFixedBehaviour>();
  auto n = Plain(fixed, "N");

  host.Frame();
  Mark();
  host.Frame();  // game time passes 0.02: one fixed step before the frame walk

  const Trace expected = {
      "U:R", "U:A", "U:A1", "U:C",                        // frame 1: the disabled V skips V and B
      "P:A", "P:V", "P:C", "P:D", "P:A1",                 // late pass: children's OnPost, then below
      "P:N", "|",                                         // the fixed root's late pass (no fixed step yet)
      "U:N",                                              // frame 2: the fixed step first
      "U:R", "U:A", "U:A1", "U:C", "U:D",
      "P:A", "P:V", "P:C", "P:D", "P:A1", "P:N",
  };
  EXPECT_EQ(trace, expected);
  // The fixed root passes on the fixed step of 0.02 and the normal root the frame time of 1/60.
  EXPECT_FLOAT_EQ(n->lastDelta, 0.02f);
  EXPECT_FLOAT_EQ(a1->lastDelta, 1.0f / 60.0f);
  // The starting value: B was never updated.
  EXPECT_EQ(b->lastDelta, -1.0f);
  // Counts direct children only: A, V, C and D, not A1 or B.
  EXPECT_EQ(IBehaviourExtension::GetChildCount(root), 4);
}

TEST_F(BehaviourTreeTest, StateLoopIsCutAtThirtyTwoPasses) {
  struct Case {
    int loops;  // -1: for ever
    int passes;
    bool error;
  };
  // 30 requests make 31 passes with the first one, which is still allowed. 31 requests need a 32nd
  // pass; that one asks for nothing more, but reaching it already logs the error. The endless case
  // stops at the same pass.
  const Case cases[] = {{30, 31, false}, {31, 32, true}, {-1, 32, true}};
  auto& root = Component<RootNode>("R");
  const std::string error = "無限ループ!! treetest.PlainNode : treetest.PlainNode";
  for (const Case& c : cases) {
    auto node = Plain(root, "L");
    int passes = 0, requested = 0;
    node->onUpdate = [&](PlainNode& self) {
      ++passes;
      // The child's request loops the node while its own level stays in one state.
      if (c.loops < 0 || requested < c.loops) {
        ++requested;
        self.state().GetChild().Next(true);
      }
    };
    // Cleared for each case, so the error count belongs to this case alone.
    host.log().Clear();
    host.Frame();
    EXPECT_EQ(passes, c.passes) << c.loops;
    EXPECT_EQ(host.log().Count(error, eng::LogType::Error), c.error ? 1u : 0u) << c.loops;
    EXPECT_FLOAT_EQ(node->state().info().time, 1.0f / 60.0f) << c.loops;  // time added once
    // Removed before the next case, so that only one looping node is in the tree at a time.
    node->Kill();
    host.Frame();
  }
}

TEST_F(BehaviourTreeTest, KilledInAFrameGetsItsLastPostThenDiesChildrenFirst) {
  auto& root = Component<RootNode>("R");
  auto s = Plain(root, "S");
  auto p = Plain(root, "P");
  auto p1 = Plain(*p, "P1");
  auto p2 = Plain(*p, "P2");
  auto& view = Component<ViewNode>("V");
  view.Attach(p.get());
  eng::Ref<ViewNode> viewRef(&view);
  NodeRef<ViewNode> viewNode(view);
  host.Frame();
  trace.clear();

  // S comes before P in the tree, so P is already marked when the same walk reaches it and its
  // update never runs.
  s->onUpdate = [&](PlainNode&) { p->Kill(); };
  host.Frame();
  const Trace expected = {"U:R", "U:S", "K:P1", "K:P2", "K:V", "K:P",  // the walk still descends, no one runs
                          "P:S", "P:P", "D:P1", "D:P2", "D:P",         // last OnPost, then children first
                          "D:V"};                                      // the component in the frame's flush
  EXPECT_EQ(trace, expected);
  // A handle to a dead node turns false, gives null and still knows that the node was killed.
  for (const NodeRef<PlainNode>* h : {&p, &p1, &p2}) {
    EXPECT_FALSE(*h);
    EXPECT_TRUE(h->killed());
    EXPECT_EQ(h->get(), nullptr);
  }
  // Calling through such a handle throws instead of touching the freed node.
  EXPECT_THROW(p->Kill(), std::logic_error);
  EXPECT_FALSE(viewRef);
  EXPECT_FALSE(viewNode);
  EXPECT_TRUE(s);
  // S is left; P went with everything below it.
  EXPECT_EQ(IBehaviourExtension::GetChildCount(root), 1);
}

TEST_F(BehaviourTreeTest, ANodeDestroyingItselfInItsUpdateStaysUsableForTheFrame) {
  auto& root = Component<RootNode>("R");
  auto n = Plain(root, "N");
  auto after = Plain(root, "After");
  n->onUpdate = [](PlainNode& self) {
    // Tears the node down at once, in the middle of its own update, whereas Kill would wait for
    // the walk.
    self.ExecKill();
    self.lastDelta = 1;  // still its own memory until the end of the frame
    self.state().info().time = 5;
  };
  host.Frame();
  EXPECT_FALSE(n);
  // The walk took the sibling before the node detached itself.
  EXPECT_EQ(trace, (Trace{"U:R", "U:N", "D:N", "U:After", "P:After"}));
  // Another frame after the node's memory was given back, to show that the walk no longer reaches
  // it.
  host.Frame();
}

TEST_F(BehaviourTreeTest, KilledUnderABlockedComponentWaitsUntilItRuns) {
  struct Case {
    const char* how;
    // The flag blocks when true and lifts the block when false, so one test body serves the three
    // ways.
    std::function<void(ViewNode&, bool)> block;
  };
  const Case cases[] = {
      {"disabled", [](ViewNode& v, bool on) { v.SetEnabled(!on); }},
      {"paused", [](ViewNode& v, bool on) { v.SetBaseFlag(Vantor::UIBaseBehaviour::BaseFlag::Pause, on); }},
      {"inactive", [](ViewNode& v, bool on) { v.sceneObject().SetActive(!on); }},
  };
  auto& root = Component<RootNode>("R");
  for (const Case& c : cases) {
    auto& view = Component<ViewNode>(c.how);
    view.Attach(&root);
    auto k = Plain(view, "K");
    c.block(view, true);
    k->Kill();
    host.Frames(3);
    // The walk does not go below a blocked component, so the kill request stays open however many
    // frames pass.
    EXPECT_TRUE(k) << c.how;
    c.block(view, false);
    // The request was kept, so one frame is enough once the block is lifted.
    host.Frame();
    EXPECT_FALSE(k) << c.how;
    view.Kill();
  }
}

TEST_F(BehaviourTreeTest, ParentlessComponentNodeDiesByAnyDestroy) {
  struct Case {
    const char* how;
    std::function<void(ViewNode&)> destroy;
    bool atOnce;  // the teardown has run when the call returns
  };
  const Case cases[] = {
      {"Kill", [](ViewNode& v) { v.Kill(); }, false},
      {"Destroy", [](ViewNode& v) { eng::Destroy(v.sceneObject()); }, false},
      {"DestroyImmediate", [](ViewNode& v) { eng::DestroyImmediate(v.sceneObject()); }, true},
  };
  for (const Case& c : cases) {
    trace.clear();
    auto& view = Component<ViewNode>("Solo");
    auto child = Plain(view, "C");
    int disposed = 0;
    view.Using("s", rx::Disposable([&] { ++disposed; }));
    // Lives on the stack until the end of the loop body, so it is still there when the teardown
    // releases it.
    TestResource resource(view, &trace, "res");
    eng::Ref<ViewNode> ref(&view);
    NodeRef<ViewNode> node(view);

    c.destroy(view);
    if (!c.atOnce) {
      EXPECT_TRUE(view.sceneObject().destroyPending()) << c.how;  // requested at once
      EXPECT_TRUE(node) << c.how;
      host.Frame();  // the teardown runs in this frame's flush
    }
    EXPECT_FALSE(ref) << c.how;
    EXPECT_FALSE(node) << c.how;
    EXPECT_FALSE(child) << c.how;
    EXPECT_EQ(disposed, 1) << c.how;
    // Only the last three entries are compared, because the ways differ in what comes before, such
    // as the kill hooks.
    Trace tail(trace.end() - 3, trace.end());
    // The order to keep: the child first, then the node's own hook, then its resources.
    EXPECT_EQ(tail, (Trace{"D:C", "D:Solo", "R:res"})) << c.how;
    if (std::string(c.how) == "Kill") {
      // OnKill belongs to Kill alone, and it too reaches the child first.
      EXPECT_EQ(trace.front(), "K:C");
    }
  }
}

TEST_F(BehaviourTreeTest, AReleaseThatTearsDownASiblingOfTheSameClass) {
  auto& root = Component<RootNode>("R");
  auto a = Plain(root, "A");
  auto b = Plain(root, "B");
  trace.clear();
  TestResource r1(*a, &trace, "r1"), r2(*a, &trace, "r2"), r3(*b, &trace, "r3"), r4(*b, &trace, "r4");
  // B is torn down while A is halfway through releasing its own resources.
  r1.onRelease = [&] { b->ExecKill(); };
  a->ExecKill();
  // B's whole teardown, with r3 and r4, sits between r1 and r2. A then goes on where it was, so
  // the nested release must not disturb A's walk over its list.
  EXPECT_EQ(trace, (Trace{"D:A", "R:r1", "D:B", "R:r3", "R:r4", "R:r2"}));
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  host.Frame();
}

TEST_F(BehaviourTreeTest, AThrowingReleaseOrDisposalIsLoggedAndTheRestStillGo) {
  auto& root = Component<RootNode>("R");
  {
    auto n = Plain(root, "N");
    trace.clear();
    TestResource r1(*n, &trace, "r1"), r2(*n, &trace, "r2"), r3(*n, &trace, "r3");
    // The first of three, so the other two show that the error did not end the loop.
    r1.throws = true;
    n->ExecKill();
    EXPECT_EQ(trace, (Trace{"D:N", "R:r1", "R:r2", "R:r3"}));
    EXPECT_EQ(host.log().Count("release failed: r1", eng::LogType::Exception), 1u);
  }
  {
    auto n = Plain(root, "M");
    int disposed = 0;
    n->Using("a", rx::Disposable([] { throw std::runtime_error("dispose failed"); }));
    n->Using("b", rx::Disposable([&] { ++disposed; }));
    n->Using("c", rx::Disposable([&] { ++disposed; }));
    n->Kill();
    host.Frame();
    EXPECT_FALSE(n);
    // Both of the other disposables ran although "a" threw.
    EXPECT_EQ(disposed, 2);
    EXPECT_EQ(host.log().Count("dispose failed", eng::LogType::Exception), 1u);
  }
}

TEST_F(BehaviourTreeTest, UsingATakenKey) {
  int first = 0, second = 0;
  auto& root = Component<RootNode>("R");

  // Plain node: the last one wins.
  auto plain = Plain(root, "P");
  plain->Using("k", rx::Disposable([&] { ++first; }));
  rx::Disposable& kept = plain->Using("k", rx::Disposable([&] { ++second; }));
  // The stored one is disposed as soon as the new one takes its key.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(kept.IsDisposed());
  EXPECT_EQ(plain->disposables().count(), 1);
  plain->DisposeAll();
  EXPECT_EQ(second, 1);

  // Component node: the first one wins.
  first = second = 0;
  auto& view = Component<ViewNode>("V");
  view.Attach(&root);
  rx::Disposable& stored = view.Using("k", rx::Disposable([&] { ++first; }));
  rx::Disposable& returned = view.Using("k", rx::Disposable([&] { ++second; }));
  // The caller gets the older disposable back, and its own new one has been disposed, so code must
  // use the returned reference.
  EXPECT_EQ(&returned, &stored);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  int composite = 0;
  rx::CompositeDisposable other;
  other.Add(rx::Disposable([&] { ++composite; }));
  // The key holds a Disposable and the call asks for a CompositeDisposable, so the stored one
  // can't be returned as that type.
  EXPECT_THROW(view.Using("k", std::move(other)), std::bad_cast);
  EXPECT_EQ(composite, 1);  // the new one is disposed even so
  view.Kill();
  host.Frame();
  // The stored one lasted until the node itself died, and was disposed once.
  EXPECT_EQ(first, 1);
}

TEST_F(BehaviourTreeTest, AttachingTwiceToTheSameParent) {
  auto& root = Component<RootNode>("R");
  auto a = Plain(root, "A");
  try {
    a->Attach(&root);
    // Reached only if Attach did not throw.
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "同じ親を2回設定しようとしています");
  }
  auto& view = Component<ViewNode>("V");
  view.Attach(&root);
  view.Attach(&root);  // a component node leaves its parent first
  EXPECT_EQ(IBehaviourExtension::GetChildCount(root), 2);
  // Leaving and joining again puts the view at the end of the list, and it counts once beside A.
  EXPECT_EQ(root.tail(), &view);
}

TEST_F(BehaviourTreeTest, PauseAndQuitReachDescendantsFirst) {
  auto& root = Component<RootNode>("R");
  auto a = Plain(root, "A");
  auto a1 = Plain(*a, "A1");
  auto b = Plain(root, "B");
  host.Frame();
  trace.clear();
  host.Pause(true);
  // Children come before their parent and siblings in their order. The root has the same hook but
  // is not in the trace.
  EXPECT_EQ(trace, (Trace{"Pa:A1", "Pa:A", "Pa:B"}));
  trace.clear();
  host.Quit();
  // Only the first three entries are compared; quitting may add more after them.
  EXPECT_EQ(Trace(trace.begin(), trace.begin() + 3), (Trace{"Q:A1", "Q:A", "Q:B"}));
}

TEST_F(BehaviourTreeTest, ResourcesAndPin) {
  auto& root = Component<RootNode>("R");
  auto n = Plain(root, "N");
  EXPECT_TRUE(n->IsLoadingDoneAll());
  {
    // Goes out of scope at the end of the block without a Release, so the node is left with a
    // registration whose resource no longer exists.
    TestResource loading(*n, &trace, "x");
    loading.done = false;
    EXPECT_FALSE(n->IsLoadingDoneAll());
  }
  EXPECT_TRUE(n->IsLoadingDoneAll());  // a handle that went away is skipped
  n->state().SetState(2);
  n->state().GetChild().SetState(1);
  // One line for each state level: the node's own state 2, then its child level with state 1,
  // marked by one more ">".
  EXPECT_EQ(IBehaviourExtension::Pin(*n), "State PinName:treetest.PlainNode\nState\nState2 Pre0\n>State1 Pre0\n");
  // A plain node is named after its type, a component node after its scene object.
  EXPECT_EQ(n->name(), "treetest.PlainNode");
  EXPECT_EQ(root.name(), "R");
  EXPECT_EQ(root.refTransform(), &root.sceneObject().transform());
}

}  // namespace
