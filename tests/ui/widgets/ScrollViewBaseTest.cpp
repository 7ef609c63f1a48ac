/*
 * Builds a pooled vertical list through the layout helper and checks how entries are bound to a
 * small number of item views. Tests feed entries through Setup, AddDataList, RemoveDataList and
 * Reset, move the content by hand, and run a frame wherever recycling or destruction has to
 * happen. The test item keeps a history of its bindings, and the test list counts created views.
 * Press listeners and hooks write to one trace shared through a global pointer, which is set only
 * while a fixture exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/widgets/ScrollViewBase.h"

namespace {

using eng::Vector2;
using Vantor::ScrollItemBase;

// Null outside a fixture's lifetime, in which case Mark drops its text.
std::vector<std::string>* g_trace = nullptr;
void Mark(std::string s) {
  if (g_trace) g_trace->push_back(std::move(s));
}

class TestItem : public eng::ComponentT<TestItem, ScrollItemBase<std::string>> {
 public:
  // The id is stored along with the entry, so a test can tell whether a view was renumbered before
  // or after it was bound.
  void OnSetup(const std::string& data) override { setups.emplace_back(id(), data); }
  std::vector<std::pair<int32_t, std::string>> setups;  // (id at the time, entry)
};

class TestList : public eng::ComponentT<TestList, Vantor::ScrollViewBase<TestItem, std::string>> {
 public:
  // Counts views made, not entries bound. It stays put when views are reused.
  int created = 0;

 protected:
  void OnCreateUIItem(TestItem* item) override { ++created; }
  void OnPressUIItem(ScrollItemBase<std::string>* item) override { Mark("hook " + item->data()); }
  void OnLongPressUIItem(ScrollItemBase<std::string>* item) override { Mark("long hook " + item->data()); }
};

class ScrollViewTestRoot : public eng::ComponentT<ScrollViewTestRoot, Vantor::UIRootBehaviour> {};

std::vector<std::string> Entries(int from, int count) {
  std::vector<std::string> out;
  for (int i = from; i < from + count; ++i) out.push_back("e" + std::to_string(i));
  return out;
}

class ScrollViewBaseTest : public ::testing::Test {
 protected:
  // The global points at a member, so it is cleared in the destructor before that member goes
  // away.
  ScrollViewBaseTest() { g_trace = &trace; }
  ~ScrollViewBaseTest() override { g_trace = nullptr; }

  // A vertical list of 100 x 100 items in a 300 x 300 viewport.
  TestList& MakeList(int dispNum = 5, Vector2 margin = {}) {
    eng::SceneObject& o = eng::CreateObject("List", nullptr, true);
    o.rectTransform()->SetSizeDelta({300, 300});
    Vantor::layouts::ScrollListOptions options;
    options.dispNum = dispNum;
    options.margin = margin;
    options.noItemPanel = true;
    auto made = Vantor::layouts::ScrollListWithItem<TestList, TestItem>(eng::PrefabNode(o), options);
    // With clamped or elastic movement the scroll rect could pull the content back from the
    // offsets that ScrollTo sets.
    made.parts.scrollRect->movementType = eng::ui::ScrollRect::MovementType::Unrestricted;
    return made.list;
  }
  // Returns raw pointers copied out of the list, so a test can keep hold of views that the list
  // later drops or reorders.
  std::vector<TestItem*> Items(TestList& list) {
    std::vector<TestItem*> out;
    for (const auto& r : list.items()) out.push_back(r.get());
    return out;
  }
  // A positive y moves the content up and brings later entries into view. The frame lets the list
  // react to the new offset.
  void ScrollTo(TestList& list, float y) {
    list.scrollContent()->rectTransform()->SetAnchoredPosition({0, y});
    host.Frame();
  }

  // Declared before the root, because members are initialised in order and the root's initialiser
  // already creates an object in the world.
  eng::testing::Host host;
  ScrollViewTestRoot& root = eng::CreateObject("Root").AddComponent<ScrollViewTestRoot>();
  std::vector<std::string> trace;
};

TEST_F(ScrollViewBaseTest, EmptySetupMakesNoViewsAndShowsThePanel) {
  TestList& list = MakeList();
  // The empty list still counts as a setup: the parent links are made although there are no views.
  list.Setup(&root, {});
  EXPECT_TRUE(list.items().empty());
  EXPECT_EQ(list.scrollContent()->poolCount(), 0);
  EXPECT_TRUE(list.IsNoItem());
  EXPECT_TRUE(list.noItem()->sceneObject().activeSelf());
  EXPECT_EQ(list.parent(), &root);
  EXPECT_EQ(list.scrollContent()->parent(), &list);
}

TEST_F(ScrollViewBaseTest, AddingEntriesFillsThePoolThenOnlyRebinds) {
  TestList& list = MakeList();
  list.Setup(&root, Entries(0, 3));
  ASSERT_EQ(list.items().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    TestItem* item = Items(list)[i];
    EXPECT_EQ(item->id(), i);
    EXPECT_EQ(item->data(), "e" + std::to_string(i));
    EXPECT_EQ(item->parent(), &list);
    EXPECT_EQ(item->transform().parent(), &list.scrollContent()->transform());
  }
  EXPECT_FALSE(list.noItem()->sceneObject().activeSelf());

  // Seven entries are now held, but views stop at dispNum, 5. Two are added to the three existing
  // ones, and entries e5 and e6 wait without a view.
  list.AddDataList(&root, Entries(3, 4));
  ASSERT_EQ(list.items().size(), 5u);
  EXPECT_EQ(list.created, 5);
  EXPECT_EQ(Items(list)[3]->id(), 3);
  EXPECT_EQ(Items(list)[4]->data(), "e4");
  EXPECT_EQ(list.scrollContent()->itemNum(), 7);
  // The centre of the fifth 100-unit row lies at 4 x 100 + 50 = 450 below the top.
  EXPECT_EQ(Items(list)[4]->rectTransform()->anchoredPosition(), Vector2(50, -450));  // laid out again

  // Object ids identify the views themselves, so equal ids after the next add prove that the pool
  // was reused and not rebuilt.
  std::vector<uint64_t> objects;
  for (TestItem* item : Items(list)) objects.push_back(item->sceneObject().id());
  std::vector<size_t> setupsBefore;
  for (TestItem* item : Items(list)) setupsBefore.push_back(item->setups.size());
  list.AddDataList(&root, Entries(7, 2));
  ASSERT_EQ(list.items().size(), 5u);
  EXPECT_EQ(list.created, 5);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(Items(list)[i]->sceneObject().id(), objects[i]);
    EXPECT_EQ(Items(list)[i]->setups.size(), setupsBefore[i] + 1);  // rebound once
  }
  EXPECT_EQ(list.scrollContent()->itemNum(), 9);
  // The content is sized for all nine entries, 9 x 100, not for the five views.
  EXPECT_EQ(list.scrollContent()->rectTransform()->sizeDelta().y, 900);
}

TEST_F(ScrollViewBaseTest, AddingToAResetListSetsItUp) {
  TestList& list = MakeList();
  list.Setup(&root, Entries(0, 4));
  // Reset drops the entry list itself, not just its contents, so the next add has nothing to
  // append to and starts again with id 0.
  list.Reset(false, "");
  EXPECT_FALSE(list.dataList().has_value());
  EXPECT_TRUE(list.IsNoItem());
  list.AddDataList(&root, Entries(10, 2));
  ASSERT_EQ(list.items().size(), 2u);
  EXPECT_EQ(Items(list)[0]->data(), "e10");
  EXPECT_EQ(list.scrollContent()->itemNum(), 2);
}

TEST_F(ScrollViewBaseTest, RemovingAViewRenumbersTheRestBeforeTheyRebind) {
  TestList& list = MakeList();
  list.Setup(&root, Entries(0, 3));
  std::vector<TestItem*> items = Items(list);
  // The view and the entry are passed separately, and both have to go for ids and entries to stay
  // in step.
  list.RemoveDataList({items[1]}, {"e1"});

  EXPECT_TRUE(items[1]->sceneObject().destroyPending());
  ASSERT_EQ(list.items().size(), 2u);
  EXPECT_EQ(Items(list)[0], items[0]);
  EXPECT_EQ(Items(list)[1], items[2]);
  EXPECT_EQ(items[0]->setups.back(), std::make_pair(0, std::string("e0")));
  // The view of e2 had id 2. Its last binding was made under id 1, which shows that the number was
  // corrected first; the other order would have recorded (2, e2).
  EXPECT_EQ(items[2]->setups.back(), std::make_pair(1, std::string("e2")));
  EXPECT_EQ(*list.dataList(), (std::vector<std::string>{"e0", "e2"}));
  EXPECT_EQ(list.scrollContent()->itemNum(), 2);
  // Destruction is only pending until the frame ends, so the pool count is read after it.
  host.Frame();
  EXPECT_EQ(list.scrollContent()->poolCount(), 2);
}

TEST_F(ScrollViewBaseTest, RemovingFromAListWithoutEntriesChangesNothing) {
  TestList& list = MakeList();
  // Covers both ways of having no entries: a list never set up, and one that was reset. Neither
  // may gain an entry list through a removal.
  list.RemoveDataList({}, {"e0"});
  EXPECT_FALSE(list.dataList().has_value());
  list.Setup(&root, Entries(0, 2));
  list.Reset(false, "");
  list.RemoveDataList({}, {"e0"});
  EXPECT_TRUE(list.items().empty());
}

TEST_F(ScrollViewBaseTest, PressesReachTheListenersBeforeTheHooks) {
  struct Case {
    bool longPress;
    std::vector<std::string> expected;
  } cases[] = {{false, {"event e1", "hook e1"}}, {true, {"long event e1", "long hook e1"}}};
  for (const Case& c : cases) {
    trace.clear();
    // Each case gets a new list, so listeners from the case before cannot add to the trace.
    TestList& list = MakeList();
    list.onPressItem().AddListener([](const std::string& d) { Mark("event " + d); });
    list.onLongPressItem().AddListener([](const std::string& d) { Mark("long event " + d); });
    list.Setup(&root, Entries(0, 3));
    TestItem* item = Items(list)[1];
    if (c.longPress)
      item->OnLongPressItem();
    else
      item->OnPressItem();
    EXPECT_EQ(trace, c.expected);
  }
}

TEST_F(ScrollViewBaseTest, EntriesOutOfRangeHideTheirViewsUntilScrolledBack) {
  TestList& list = MakeList();
  list.Setup(&root, Entries(0, 6));
  std::vector<TestItem*> items = Items(list);

  // Just over one row is scrolled away, so the first view leaves at the top and is moved five ids
  // on: 0 + 5 = 5, the last of the six entries.
  ScrollTo(list, 100.5f);
  EXPECT_EQ(items[0]->id(), 5);
  EXPECT_EQ(items[0]->data(), "e5");
  EXPECT_TRUE(items[0]->sceneObject().activeSelf());

  // The second view moves on to 1 + 5 = 6, for which there is no entry. It is hidden and loses its
  // parent, but keeps the text of its last binding.
  ScrollTo(list, 200.5f);
  EXPECT_EQ(items[1]->id(), 6);
  EXPECT_FALSE(items[1]->sceneObject().activeSelf());
  EXPECT_EQ(items[1]->parent(), nullptr);
  EXPECT_EQ(items[1]->data(), "e1");  // nothing bound

  // Scrolling back gives both views their first ids again, and the hidden one is shown and bound
  // anew.
  ScrollTo(list, 0);
  EXPECT_EQ(items[1]->id(), 1);
  EXPECT_TRUE(items[1]->sceneObject().activeSelf());
  EXPECT_EQ(items[1]->parent(), &list);
  EXPECT_EQ(items[0]->data(), "e0");
}

TEST_F(ScrollViewBaseTest, ATopMarginAtRestHidesTheRowMovedAboveTheStart) {
  TestList& list = MakeList(5, {0, 20});
  list.Setup(&root, Entries(0, 10));
  host.Frame();
  // The last view is moved up by the pool size, 4 - 5 = -1, an id before the first entry. It is
  // hidden without a second binding, so its history keeps the one from Setup.
  TestItem* last = Items(list)[4];
  EXPECT_EQ(last->id(), -1);
  EXPECT_FALSE(last->sceneObject().activeSelf());
  EXPECT_EQ(last->setups.size(), 1u);
}

TEST_F(ScrollViewBaseTest, ResetShowsOrHidesThePanelWithItsText) {
  TestList& list = MakeList();
  eng::ui::Text* text = list.noItem()->noItemText();
  ASSERT_NE(text, nullptr);
  list.Setup(&root, Entries(0, 2));
  // The first argument decides whether the panel is shown. When it is false the text is left
  // alone, as the second reset shows.
  list.Reset(true, "no entries");
  EXPECT_TRUE(list.noItem()->sceneObject().activeSelf());
  EXPECT_EQ(text->text(), "no entries");
  EXPECT_TRUE(list.items().empty());
  list.Reset(false, "");
  EXPECT_FALSE(list.noItem()->sceneObject().activeSelf());
  EXPECT_EQ(text->text(), "no entries");
  list.SetupNoItem("none yet");
  EXPECT_EQ(text->text(), "none yet");
}

TEST_F(ScrollViewBaseTest, ANewContentResetsTheOldOne) {
  TestList& list = MakeList();
  list.Setup(&root, Entries(0, 3));
  std::vector<TestItem*> items = Items(list);
  // Even a null content counts as a change: the views under the old content are destroyed and the
  // list reports no items.
  list.SetScrollContent(nullptr);
  for (TestItem* item : items) EXPECT_TRUE(item->sceneObject().destroyPending());
  EXPECT_TRUE(list.IsNoItem());
}

TEST_F(ScrollViewBaseTest, NoItemPanelPlaysOpenOnlyWhenShownWithAnAnimator) {
  auto controller = eng::anim::AnimatorController::Create("NoItem");
  // Two states are needed to tell a panel that played Open from one resting elsewhere.
  controller->baseLayer().AddState("Idle");
  controller->baseLayer().AddState("Open");
  struct Case {
    bool animator;
    bool active;
    bool opened;
  } cases[] = {{false, true, false}, {true, true, true}, {true, false, false}};
  for (const Case& c : cases) {
    eng::SceneObject& o = eng::CreateObject("NoItem", nullptr, true);
    // The object starts in the opposite state, so the SetActive call on the panel is a real
    // change.
    o.SetActive(!c.active);
    auto& panel = o.AddComponent<Vantor::ScrollViewNoItem>();
    eng::anim::Animator* animator = nullptr;
    if (c.animator) {
      animator = &o.AddComponent<eng::anim::Animator>();
      animator->SetController(controller);
    }
    panel.SetActive(c.active);
    host.Frame();
    EXPECT_EQ(o.activeSelf(), c.active);
    if (animator) {
      EXPECT_EQ(animator->GetCurrentStateInfo(0).IsName("Open"), c.opened) << c.active;
    }
    panel.Setup("");
    panel.Setup("text");  // no text component: nothing to set
  }
}

}  // namespace
