/*
 * Clones scene object trees with eng::Instantiate and checks that the copy refers to its own
 * objects, keeps links to things outside the tree, and wakes in the right order. Each test
 * constructs a Host before it creates any object or loads a prefab. MakeFixture builds the common
 * tree, and ExpectWiredTo compares a clone with that fixture. The wake and enable hooks of Label
 * and View append to the shared g_trace, so a test that reads the trace clears it just before the
 * step it observes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Event.h"
#include "platform/testing/Host.h"

namespace {

// Global, so entries from an earlier test or from building a fixture stay until cleared. Entries
// stand in call order, the hook first and then the object's name.
std::vector<std::string> g_trace;

class Label : public eng::ComponentT<Label, eng::Behaviour> {
 public:
  std::string text;

 protected:
  void OnWake() override { g_trace.push_back("wake " + sceneObject().name()); }
  void OnEnabled() override { g_trace.push_back("enable " + sceneObject().name()); }
};

// Holds one field for each kind of wiring that a clone treats differently. Refs into the cloned
// tree are redirected to the copy, Refs to outside objects and assets stay as they are, and
// Transient values start over.
class View : public eng::ComponentT<View, eng::Behaviour> {
 public:
  eng::Ref<Label> label;                 // inside the tree
  eng::Ref<eng::SceneObject> outside;    // outside the tree
  eng::Ref<eng::Sprite> icon;            // an asset
  eng::Ref<eng::Transform> self;         // the object's own transform
  std::vector<eng::Ref<Label>> labels;   // a container of Refs
  // Carries both kinds of listener: persistent ones follow into a copy and are retargeted to it,
  // while those added with AddListener stay with the original.
  eng::ui::Event<> onPress;
  eng::Transient<int> handle;
  eng::Transient<int> presses;
  // The count is kept per component, which lets a test tell whether an event reached the copy or
  // the original.
  void OnPress() { ++*presses; }

 protected:
  void OnWake() override { g_trace.push_back("wake " + sceneObject().name()); }
  void OnEnabled() override { g_trace.push_back("enable " + sceneObject().name()); }
};

struct Fixture {
  eng::SceneObject* panel;
  eng::SceneObject* outside;
  // Held as a shared_ptr because view.icon is set from the raw pointer only.
  std::shared_ptr<eng::Sprite> sprite;
  int runtimeCalls = 0;
};

Fixture MakeFixture() {
  Fixture f;
  f.outside = &eng::CreateObject("Outside");
  f.panel = &eng::CreateObject("Panel");
  auto& title = eng::CreateObject("Title", &f.panel->transform());
  auto& label = title.AddComponent<Label>();
  label.text = "hello";
  auto& view = f.panel->AddComponent<View>();
  f.sprite = eng::Sprite::Create(eng::Texture2D::Create(2, 2, "icon"));
  view.label = &label;
  // The same label twice: a repeated target must be redirected at each position, not just where it
  // is first met.
  view.labels = {&label, &label};
  view.outside = f.outside;
  view.icon = f.sprite.get();
  view.self = &f.panel->transform();
  view.onPress.AddPersistentListener(view, &View::OnPress);
  view.onPress.AddListener([&f] { ++f.runtimeCalls; });
  view.handle = 42;
  return f;
}

// The copy's wiring, checked against the copy's own tree.
void ExpectWiredTo(eng::SceneObject& copy, const Fixture& f, const char* what) {
  // The helper runs twice in one test, so the label tells which clone failed. A failing ASSERT
  // here leaves only this function, and the calling test goes on.
  SCOPED_TRACE(what);
  auto* view = copy.GetComponent<View>();
  ASSERT_NE(view, nullptr);
  // The expected pointers are looked up in the copy's own tree. A Ref that still led to the
  // fixture's Title would differ from them and fail.
  auto* title = copy.transform().Find("Title");
  ASSERT_NE(title, nullptr);
  auto* label = title->sceneObject().GetComponent<Label>();
  EXPECT_EQ(view->label.get(), label);
  EXPECT_EQ(label->text, "hello");
  ASSERT_EQ(view->labels.size(), 2u);
  EXPECT_EQ(view->labels[1].get(), label);
  EXPECT_EQ(view->self.get(), &copy.transform());
  EXPECT_EQ(view->outside.get(), f.outside);
  EXPECT_EQ(view->icon.get(), f.sprite.get());
  // The fixture set 42 on the original; a Transient value is not carried over, so the copy reads
  // 0.
  EXPECT_EQ(*view->handle, 0);
  ASSERT_EQ(view->onPress.persistentListenerCount(), 1);
  EXPECT_EQ(view->onPress.GetPersistentTarget(0), view);
  // listenerCount leaves out persistent listeners: the copy has one of those, yet this is 0.
  EXPECT_EQ(view->onPress.listenerCount(), 0);
}

TEST(Instantiate, CopyAndCopysCopyPointIntoThemselves) {
  eng::testing::Host host;
  g_trace.clear();
  Fixture f = MakeFixture();
  auto* original = f.panel->GetComponent<View>();

  eng::SceneObject& copy = eng::Instantiate(*f.panel);
  ExpectWiredTo(copy, f, "copy");
  // Cloning the clone shows that redirected Refs can be redirected again: those of copy2 must lead
  // into copy2, neither into copy nor into the panel.
  eng::SceneObject& copy2 = eng::Instantiate(copy);
  ExpectWiredTo(copy2, f, "copy of the copy");

  // The original keeps its own wiring.
  EXPECT_EQ(original->label.get(), f.panel->transform().Find("Title")->sceneObject().GetComponent<Label>());
  EXPECT_EQ(*original->handle, 42);
  EXPECT_EQ(original->onPress.listenerCount(), 1);

  // The copied asset listener calls the copy, not the original, and no run-time listener came along.
  copy.GetComponent<View>()->onPress.Invoke();
  EXPECT_EQ(*copy.GetComponent<View>()->presses, 1);
  EXPECT_EQ(*original->presses, 0);
  EXPECT_EQ(f.runtimeCalls, 0);
  original->onPress.Invoke();
  EXPECT_EQ(*original->presses, 1);
  EXPECT_EQ(f.runtimeCalls, 1);
}

// A copy constructor that grows a container of Refs one by one: the container reallocates while the clone
// records its Refs, and temporaries come and go.
class Gallery : public eng::ComponentT<Gallery, eng::Behaviour> {
 public:
  // Declaring the copy constructor suppresses the implicit default one, which
  // AddComponent<Gallery>() needs.
  Gallery() = default;
  // The base must be named here; otherwise its default constructor would run and the base part of
  // the original would not be copied.
  Gallery(const Gallery& other) : eng::ComponentT<Gallery, eng::Behaviour>(other) {
    for (const auto& r : other.items) {
      // The Ref is copied into a local, moved into the vector and the local destroyed, so the
      // address where a Ref was first copied is not where it ends up.
      eng::Ref<Label> temp = r;
      items.push_back(std::move(temp));
    }
    eng::Ref<Label> scratch = other.first;
    first = scratch;
  }
  std::vector<eng::Ref<Label>> items;
  eng::Ref<Label> first;
};

TEST(Instantiate, RefsGrownInACopyConstructorPointIntoTheCopy) {
  eng::testing::Host host;
  auto& root = eng::CreateObject("Gallery");
  auto& gallery = root.AddComponent<Gallery>();
  // Nine items, pushed without a reserve in the copy constructor, make the usual growing vector
  // reallocate several times during the clone.
  for (int i = 0; i < 9; ++i) {
    auto& child = eng::CreateObject("Item" + std::to_string(i), &root.transform());
    gallery.items.push_back(&child.AddComponent<Label>());
  }
  gallery.first = gallery.items[0];

  eng::SceneObject& copy = eng::Instantiate(root);
  auto* copied = copy.GetComponent<Gallery>();
  ASSERT_EQ(copied->items.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    Label* expected = copy.transform().Find("Item" + std::to_string(i))->sceneObject().GetComponent<Label>();
    EXPECT_EQ(copied->items[i].get(), expected) << i;
  }
  // Both Refs named the same label in the original, so they must still agree in the copy although
  // they were copied by separate steps.
  EXPECT_EQ(copied->first.get(), copied->items[0].get());
  EXPECT_EQ(gallery.first.get(), gallery.items[0].get());
}

// A view whose event and loaded handle are its own: a copy starts without the original's listeners, asset ones
// included, and without its handle.
class OwnWiring : public eng::ComponentT<OwnWiring, eng::Behaviour> {
 public:
  eng::Ref<Label> label;
  // Fresh makes the copy start with an empty event, unlike View::onPress, whose persistent
  // listeners are copied.
  eng::Fresh<eng::ui::Event<int>> onPick;
  // A bare unique_ptr member would delete the implicit copy constructor; wrapped in Fresh, the
  // component stays copyable and the copy starts with null.
  eng::Fresh<std::unique_ptr<std::string>> loaded;
  eng::Transient<int> picked;
  void OnPick(int value) { *picked += value; }
};

TEST(Instantiate, ACopiedComponentCarriesNoneOfTheOriginalsListeners) {
  eng::testing::Host host;
  auto& root = eng::CreateObject("Own");
  auto& label = eng::CreateObject("Label", &root.transform()).AddComponent<Label>();
  auto& own = root.AddComponent<OwnWiring>();
  own.label = &label;
  own.onPick.AddPersistentListener(own, &OwnWiring::OnPick);
  int runtime = 0;
  own.onPick.AddListener([&runtime](int value) { runtime += value; });
  own.loaded = std::make_unique<std::string>("icon");

  auto* copy = eng::Instantiate(root).GetComponent<OwnWiring>();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->label.get(), nullptr);
  EXPECT_NE(copy->label.get(), &label);
  EXPECT_EQ(copy->onPick.persistentListenerCount(), 0);
  EXPECT_EQ(copy->onPick.listenerCount(), 0);
  EXPECT_EQ(copy->loaded, nullptr);
  // Had a listener come along, one of the three counters checked next would have become 5.
  copy->onPick.Invoke(5);
  EXPECT_EQ(*own.picked, 0);
  EXPECT_EQ(*copy->picked, 0);
  EXPECT_EQ(runtime, 0);

  // The original keeps its own.
  EXPECT_EQ(own.onPick.persistentListenerCount(), 1);
  EXPECT_NE(own.loaded, nullptr);
  own.onPick.Invoke(2);
  EXPECT_EQ(*own.picked, 2);
  EXPECT_EQ(runtime, 2);
}

TEST(Instantiate, WakesParentsFirstBeforeReturning) {
  eng::testing::Host host;
  Fixture f = MakeFixture();
  g_trace.clear();
  eng::Instantiate(*f.panel);
  // Each object is enabled right after it wakes, and the parent finishes both before its child
  // begins. No frame has run, so the hooks ran inside Instantiate.
  EXPECT_EQ(g_trace, (std::vector<std::string>{"wake Panel", "enable Panel", "wake Title", "enable Title"}));
}

TEST(Instantiate, InactiveCopyWakesOnActivation) {
  eng::testing::Host host;
  Fixture f = MakeFixture();
  // The copy takes over the inactive state of the original, which holds back the hooks of the
  // whole tree, Title included.
  f.panel->SetActive(false);
  g_trace.clear();
  eng::SceneObject& copy = eng::Instantiate(*f.panel);
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_TRUE(g_trace.empty());
  copy.SetActive(true);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"wake Panel", "enable Panel", "wake Title", "enable Title"}));

  // Under an inactive parent: nothing wakes until the parent is active.
  auto& holder = eng::CreateObject("Holder");
  holder.SetActive(false);
  g_trace.clear();
  f.panel->SetActive(true);
  // Reactivating the panel may log hooks of the original; clearing again leaves only what the next
  // clone causes.
  g_trace.clear();
  eng::SceneObject& under = eng::Instantiate(*f.panel, &holder.transform());
  // The copy's own flag comes from the active panel, while its state in the hierarchy follows the
  // inactive holder.
  EXPECT_TRUE(under.activeSelf());
  EXPECT_FALSE(under.activeInHierarchy());
  EXPECT_TRUE(g_trace.empty());
  holder.SetActive(true);
  EXPECT_EQ(g_trace.size(), 4u);
}

TEST(Instantiate, CopiesObjectsAndPlacement) {
  eng::testing::Host host;
  auto& parent = eng::CreateObject("Parent");
  parent.transform().SetPosition({10, 0, 0});
  auto& original = eng::CreateObject("Thing");
  original.layer = 5;
  original.tag = "Player";
  original.transform().SetLocalPosition({1, 2, 3});
  auto& hidden = eng::CreateObject("Hidden", &original.transform());
  hidden.SetActive(false);

  // With false the local position is kept under the new parent: local x 1 plus the parent's 10
  // gives world x 11.
  auto& local = eng::Instantiate(original, &parent.transform(), false);
  EXPECT_EQ(local.name(), "Thing");
  EXPECT_EQ(local.layer, 5);
  EXPECT_EQ(local.tag, "Player");
  EXPECT_EQ(local.transform().parent(), &parent.transform());
  EXPECT_FLOAT_EQ(local.transform().position().x, 11.0f);
  ASSERT_NE(local.transform().Find("Hidden"), nullptr);
  EXPECT_FALSE(local.transform().Find("Hidden")->sceneObject().activeSelf());

  // With true the world position is kept instead: world x stays 1, so the local x becomes 1 - 10 =
  // -9.
  auto& kept = eng::Instantiate(original, &parent.transform(), true);
  EXPECT_FLOAT_EQ(kept.transform().position().x, 1.0f);
  EXPECT_FLOAT_EQ(kept.transform().localPosition().x, -9.0f);

  // A parent inside the original tree: the copy does not copy itself.
  auto& nested = eng::Instantiate(original, &original.transform());
  // The original had one child, Hidden, when it was cloned. The copy has just that one, and the
  // original now has two: Hidden and the copy.
  EXPECT_EQ(nested.transform().childCount(), 1);
  EXPECT_EQ(original.transform().childCount(), 2);

  // A component: the copy's matching component.
  auto& label = hidden.AddComponent<Label>();
  label.text = "x";
  // Cloning through a component copies its whole scene object, hence the name Hidden, and returns
  // the component of the same type on the copy.
  Label& copied = eng::Instantiate(label);
  EXPECT_NE(&copied, &label);
  EXPECT_EQ(copied.text, "x");
  EXPECT_EQ(copied.sceneObject().name(), "Hidden");
}

TEST(Instantiate, TemplatesAreBuiltOnceAndNeverWake) {
  eng::testing::Host host;
  auto& registry = host.engine().Service<eng::PrefabRegistry>();
  int builds = 0;
  registry.Add("interface/prefab/UITest", [&builds](eng::PrefabBuilder& b) {
    ++builds;
    auto root = b.Root("UITest").Rect(eng::Anchor::StretchAll);
    auto& view = root.Add<View>();
    auto title = root.Child("Title").Rect(eng::Anchor::TopCenter, {0, -200}, {680, 240});
    view.label = &title.Add<Label>();
    view.onPress.AddPersistentListener(view, &View::OnPress);
  });
  g_trace.clear();
  auto prefab = eng::Resources::Load<eng::Prefab>("interface/prefab/UITest");
  ASSERT_TRUE(prefab);
  // The second load returns the same prefab, so the builder is not run again and builds stays 1.
  EXPECT_EQ(eng::Resources::Load<eng::Prefab>("interface/prefab/UITest"), prefab);
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(g_trace.empty());  // no hooks in the template store
  EXPECT_FALSE(prefab->root()->activeInHierarchy());
  // A lookup by name must not find the template; once a copy exists, the same lookup returns that
  // copy.
  EXPECT_EQ(eng::FindObject("UITest"), nullptr);

  auto& canvas = eng::CreateObject("Canvas", nullptr, true);
  canvas.rectTransform()->SetSizeDelta({720, 1280});
  auto& copy = eng::Instantiate(*prefab, &canvas.transform());
  EXPECT_EQ(g_trace.size(), 4u);
  EXPECT_EQ(eng::FindObject("UITest"), &copy);
  auto* title = copy.transform().Find("Title");
  ASSERT_NE(title, nullptr);
  ASSERT_NE(title->sceneObject().rectTransform(), nullptr);
  EXPECT_EQ(title->sceneObject().rectTransform()->anchorMin(), eng::Vector2(0.5f, 1));
  EXPECT_EQ(title->sceneObject().rectTransform()->sizeDelta(), eng::Vector2(680, 240));
  EXPECT_EQ(title->sceneObject().rectTransform()->anchoredPosition(), eng::Vector2(0, -200));
  EXPECT_EQ(copy.GetComponent<View>()->label.get(), title->sceneObject().GetComponent<Label>());
  // The root was built with StretchAll, so its width follows the canvas: 720.
  EXPECT_EQ(copy.rectTransform()->rect().width, 720.0f);

  // Running frames does not touch the template either.
  host.Frames(2);
  EXPECT_EQ(g_trace.size(), 4u);
}

TEST(Instantiate, FailingBuilderReadsAbsentWithAnError) {
  eng::testing::Host host;
  auto& registry = host.engine().Service<eng::PrefabRegistry>();
  registry.Add("Broken", [](eng::PrefabBuilder& b) {
    // A root and a child already exist when the builder throws, yet the load must give null, not
    // the half-built tree, and log the exception's text.
    b.Root("Broken").Child("Part");
    throw std::runtime_error("no such sprite");
  });
  registry.Add("Empty", [](eng::PrefabBuilder&) {});
  EXPECT_FALSE(eng::Resources::Load<eng::Prefab>("Broken"));
  EXPECT_TRUE(host.log().Contains("no such sprite", eng::LogType::Error));
  EXPECT_FALSE(eng::Resources::Load<eng::Prefab>("Empty"));
  EXPECT_TRUE(host.log().Contains("no root", eng::LogType::Error));
  // Registering a taken name logs an error at once, without a load, even though the first builder
  // never produced a prefab.
  registry.Add("Empty", [](eng::PrefabBuilder& b) { b.Root("Twice"); });
  EXPECT_TRUE(host.log().Contains("already registered", eng::LogType::Error));
}

}  // namespace
