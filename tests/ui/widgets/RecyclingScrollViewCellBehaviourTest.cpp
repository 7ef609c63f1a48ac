/*
 * Checks a list cell that is both a scene component and a node of the behaviour tree, so who
 * drives it depends on whether it has a parent. Without one, the cell is its own root and host
 * frames, pauses and quits run its subtree. Once attached, it is run by its parent's walk and must
 * not run itself as well. Child nodes log the passes that reach them in a shared trace, which
 * shows the order and exposes a pass that ran twice.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/tree/IBehaviourExtension.h"
#include "core/tree/NUIBehaviour.h"
#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/kits/scroll/ScrollView.h"
#include "platform/rx/Disposable.h"
#include "platform/testing/Host.h"
#include "ui/widgets/RecyclingScrollViewCellBehaviour.h"
#include "support/TestRoot.h"

namespace {

using Vantor::IBehaviourExtension;
using Vantor::MakeNode;
using Vantor::NodeRef;
using Trace = std::vector<std::string>;

struct CellContext {};

class RecyclingCell : public eng::ComponentT<RecyclingCell, Vantor::RecyclingScrollViewCellBehaviour<int, CellContext>> {
 public:
  int updates = 0;
  int posts = 0;
  int pauses = 0;
  int data = -1;
  // Lets a test act from inside the state pass, as the endless state loop needs.
  std::function<void(RecyclingCell&)> onUpdate;
  void OnUpdateState() override {
    ++updates;
    if (onUpdate) onUpdate(*this);
  }
  void OnPost() override { ++posts; }
  void OnBehaviourApplicationPause(bool) override { ++pauses; }
  void UpdateContent(const int& itemData) override { data = itemData; }
  void UpdatePosition(float) override {}
};

class RecyclingChild : public Vantor::NUIBehaviour {
 public:
  RecyclingChild(Vantor::IBehaviour* parent, Trace* trace) : NUIBehaviour(parent, nullptr), trace_(trace) {}
  void OnUpdateState() override { trace_->push_back("U"); }
  void OnPost() override { trace_->push_back("P"); }
  void OnBehaviourApplicationPause(bool) override { trace_->push_back("Pa"); }
  void OnBehaviourApplicationQuit() override { trace_->push_back("Q"); }
  void OnBehaviourDestroy() override {
    trace_->push_back("D");
    NUIBehaviour::OnBehaviourDestroy();
  }

 private:
  Trace* trace_;
};

using Root = test_support::TestRoot;

// Registers with its user on construction and takes itself off again in Release. The user holds it
// by reference, so it must outlive the cell's destruction.
class HeldResource : public Vantor::IManagedResource {
 public:
  explicit HeldResource(Vantor::IManagedResourceUser& user) : user_(&user) { user.Add(*this); }
  void Release() override {
    ++released;
    user_->Remove(*this);
  }
  bool IsLoadingDone() override { return true; }
  int released = 0;

 private:
  Vantor::IManagedResourceUser* user_;
};

class RecyclingScrollViewCellBehaviourTest : public ::testing::Test {
 protected:
  RecyclingCell& MakeCell(const std::string& name) { return eng::CreateObject(name).AddComponent<RecyclingCell>(); }

  // Declared before host, so it is destroyed after it: a child that dies with the host still has a
  // trace to write to.
  Trace trace;
  eng::testing::Host host;
};

TEST_F(RecyclingScrollViewCellBehaviourTest, AParentlessCellRunsItsOwnSubtree) {
  RecyclingCell& cell = MakeCell("Cell");
  auto child = MakeNode<RecyclingChild>(cell, &trace);
  auto doomed = MakeNode<RecyclingChild>(*child, &trace);
  host.Frame();
  EXPECT_EQ(cell.updates, 1);
  EXPECT_EQ(trace, (Trace{"U", "U", "P", "P"}));  // its state, its children, then the post pass below it

  trace.clear();
  // The single U that follows belongs to child: a killed node is left out of the state pass. It
  // still gets its P, and D comes last in the same frame.
  doomed->Kill();
  host.Frame();
  EXPECT_FALSE(doomed);  // destroyed by the cell's own late pass
  EXPECT_EQ(trace, (Trace{"U", "P", "P", "D"}));

  trace.clear();
  host.Pause(true);
  EXPECT_EQ(trace, (Trace{"Pa"}));
  EXPECT_EQ(cell.pauses, 0);  // a root's own handler is not called
  trace.clear();
  host.Quit();
  EXPECT_EQ(trace.front(), "Q");
}

TEST_F(RecyclingScrollViewCellBehaviourTest, AStateLoopIsCutAtThirtyTwoPassesWithTheLoopLine) {
  RecyclingCell& cell = MakeCell("Looper");
  // Asking for a new state on each pass keeps the state loop from settling. The cap ends it for
  // this frame only; the cell lives on and runs up to the cap again in the next.
  cell.onUpdate = [](RecyclingCell& self) { self.state().GetChild().Next(true); };
  host.Frame();
  EXPECT_EQ(cell.updates, IBehaviourExtension::kMaxStatePasses);
  EXPECT_EQ(host.log().Count("無限ループ!! Looper : Looper", eng::LogType::Error), 1u);
  host.Frame();
  EXPECT_EQ(cell.updates, 2 * IBehaviourExtension::kMaxStatePasses);  // and again the next frame
}

TEST_F(RecyclingScrollViewCellBehaviourTest, AnAttachedCellIsRunOnlyByItsParent) {
  Root& root = eng::CreateObject("Root").AddComponent<Root>();
  RecyclingCell& cell = MakeCell("Cell");
  auto child = MakeNode<RecyclingChild>(cell, &trace);
  // From here the root's walk drives the cell. If it also ran itself, three frames would give 6
  // updates and 6 posts, not 3.
  cell.Attach(&root);
  host.Frames(3);
  EXPECT_EQ(cell.updates, 3);
  EXPECT_EQ(cell.posts, 3);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "U"), 3);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "P"), 3);

  trace.clear();
  host.Pause(true);
  EXPECT_EQ(trace, (Trace{"Pa"}));  // once, from the parent's walk
  EXPECT_EQ(cell.pauses, 1);

  // Detached again, it is its own root once more.
  cell.Attach(nullptr);
  host.Frame();
  EXPECT_EQ(cell.updates, 4);
  EXPECT_EQ(cell.parent(), nullptr);
}

TEST_F(RecyclingScrollViewCellBehaviourTest, KillAndDestroy) {
  struct Case {
    const char* how;
    bool attached;
  };
  for (const Case& c : {Case{"parentless", false}, Case{"attached", true}}) {
    SCOPED_TRACE(c.how);
    // Both rounds name their cell Banner, so without clearing, the second would also count the
    // first one's log line and D.
    host.log().Clear();
    trace.clear();
    Root& root = eng::CreateObject("Root").AddComponent<Root>();
    RecyclingCell& cell = MakeCell("Banner");
    if (c.attached) cell.Attach(&root);
    auto child = MakeNode<RecyclingChild>(cell, &trace);
    HeldResource resource(cell);
    int disposed = 0;
    cell.Using("s", rx::Disposable([&] { ++disposed; }));
    NodeRef<RecyclingCell> node(cell);

    // The kill comes before the first frame, so the child's trace ends up with D but neither U nor
    // P. By the end of that frame the resource is released and the subscription disposed, once
    // each.
    cell.Kill();
    EXPECT_TRUE(cell.killed());
    // A parentless cell asks for its destruction at once; an attached one waits for its parent's late pass.
    EXPECT_EQ(cell.sceneObject().destroyPending(), !c.attached);
    host.Frame();
    EXPECT_FALSE(node);
    EXPECT_FALSE(child);
    EXPECT_EQ(resource.released, 1);
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(host.log().Count("OnBehaviourDestroy:Banner", eng::LogType::Log), 1u);
    EXPECT_EQ(trace, (Trace{"D"}));
    eng::Destroy(root.sceneObject());
    host.Frame();
  }
}

// The first subscription under a key wins. The newcomer is disposed at once, so second is 1 while
// the cell still lives, and the caller gets back the stored one, which ends with the cell.
TEST_F(RecyclingScrollViewCellBehaviourTest, UsingATakenKeyKeepsTheStoredSubscription) {
  RecyclingCell& cell = MakeCell("Cell");
  int first = 0, second = 0;
  rx::Disposable& stored = cell.Using("k", rx::Disposable([&] { ++first; }));
  rx::Disposable& returned = cell.Using("k", rx::Disposable([&] { ++second; }));
  EXPECT_EQ(&returned, &stored);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(cell.disposables().count(), 1);
  cell.Kill();
  host.Frame();
  EXPECT_EQ(first, 1);
}

TEST_F(RecyclingScrollViewCellBehaviourTest, CellsMadeByTheKitStartAsTheirOwnRoots) {
  class View : public eng::ComponentT<View, kit::scroll::ScrollView<int, CellContext>> {
   public:
    eng::Ref<eng::SceneObject> prefab;
    eng::SceneObject* CellPrefab() const override { return prefab.get(); }
  };
  eng::SceneObject& cellTemplate = eng::CreateObject("Template");
  cellTemplate.AddComponent<RecyclingCell>();
  cellTemplate.SetActive(false);
  View& view = eng::CreateObject("View").AddComponent<View>();
  view.prefab = &cellTemplate;
  view.UpdateContents({7, 8, 9});
  ASSERT_FALSE(view.cells().empty());
  host.Frame();
  for (auto* made : view.cells()) {
    auto* cell = dynamic_cast<RecyclingCell*>(made);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->parent(), nullptr);
    // A cell that is not visible gets no update, so the expected count depends on its visibility.
    EXPECT_EQ(cell->updates, cell->IsVisible() ? 1 : 0);
  }
  // Destroying the view's objects destroys the cells with their trees.
  auto* first = dynamic_cast<RecyclingCell*>(view.cells().front());
  // Only the view's object is destroyed below, so the end of this child shows that destruction
  // runs from the view through the cell to the nodes under it.
  auto child = MakeNode<RecyclingChild>(*first, &trace);
  eng::Destroy(view.sceneObject());
  host.Frame();
  EXPECT_FALSE(child);
}

}  // namespace
