/*
 * Drives the resource, prefab, image and atlas handles through load, reload, path change and
 * release, and checks what each step leaves behind. Each test builds its own HandleWorld,
 * registers assets under string paths, starts loads on behalf of an owner and then pumps host
 * frames until the handle or its owner reports done. Handles created on the same ResourceManager
 * share one counted Resource per path, so the reference count and the cache content show whether a
 * request was counted once and given back once. A check placed after a call with no frame in
 * between proves that the effect was immediate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/HandleWorld.h"
#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "assets/ManagedResource.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/testing/LogCapture.h"

namespace {

using handle_test::HandleWorld;
using handle_test::Marker;
using Vantor::ManagedPrefab;
using Vantor::ManagedResource;
using Vantor::Resource;

// Upper bound for RunUntil. Its result is asserted, so a load that never ends fails the test
// instead of leaving it waiting.
constexpr int kManagedResourceFrames = 60;

// Writes its hooks and its callers' callbacks into one trace.
class TraceHandle : public ManagedResource {
 public:
  using ManagedResource::ManagedResource;
  // Hooks and callbacks share one list, so comparing it with an expected list checks their order
  // relative to each other and also catches calls that should not have happened.
  std::vector<std::string> trace;
  // The returned callback captures this, so it must not run after the handle is gone; the text is
  // captured by copy.
  std::function<void()> Note(std::string what) {
    return [this, what] { trace.push_back(what); };
  }

 protected:
  void OnLoad(Resource&) override { trace.push_back("OnLoad"); }
  void OnReload(Resource&) override { trace.push_back("OnReload"); }
};

TEST(ManagedResourceTest, LoadRulesOnOnePath) {
  HandleWorld w;
  w.AddPrefab("ui/panel");
  TraceHandle h(&w.resources());
  h.LoadAsync<eng::Prefab>(*w.owner, "ui/panel", h.Note("first"));
  // The first load is still pending here, so this callback never reaches the trace: the list
  // compared below holds only "OnLoad" and "first".
  h.LoadAsync<eng::Prefab>(*w.owner, "ui/panel", h.Note("while loading"));  // dropped
  EXPECT_FALSE(h.IsLoadingDone());
  ASSERT_TRUE(w.host.RunUntil([&] { return h.IsLoadingDone(); }, kManagedResourceFrames));
  EXPECT_EQ(h.trace, (std::vector<std::string>{"OnLoad", "first"}));

  // Cleared so that the next comparison sees only what the third request causes.
  h.trace.clear();
  h.LoadAsync<eng::Prefab>(*w.owner, "ui/panel", h.Note("after load"));
  // No frame runs between the request and this check, so a repeat on a loaded path is answered
  // inside LoadAsync. The order is also the reverse of a first load: the caller's callback comes
  // before the hook.
  EXPECT_EQ(h.trace, (std::vector<std::string>{"after load", "OnReload"}));
  // Three requests on one path still make one count, so a single release is enough to give the
  // resource back.
  EXPECT_EQ(h.resource()->reference(), 1);
  EXPECT_TRUE(h.IsLoaded("ui/panel"));
  // The path comparison is case-sensitive.
  EXPECT_FALSE(h.IsLoaded("UI/Panel"));
  // The owner lists the handle once, however often it was asked to load.
  EXPECT_EQ(w.owner->managedResources().count(), 1);
}

TEST(ManagedResourceTest, ANewPathReleasesTheOldResourceAndItsListeners) {
  HandleWorld w;
  w.AddPrefab("ui/old");
  w.AddPrefab("ui/new");
  TraceHandle h(&w.resources());
  h.LoadAsync<eng::Prefab>(*w.owner, "ui/old", h.Note("old"));
  ASSERT_TRUE(w.host.RunUntil([&] { return h.IsLoadingDone(); }, kManagedResourceFrames));
  // This pointer keeps the Resource object alive after the handle has moved on, so that its state
  // can still be inspected.
  std::shared_ptr<Resource> old = h.resource();
  h.LoadAsync<eng::Prefab>(*w.owner, "ui/new", h.Note("new"));
  // Held by this handle alone: unloaded at once.
  EXPECT_FALSE(w.resources().cache().Contains("ui/old"));
  // The object still exists through the local pointer, but the unload has already dropped its job.
  EXPECT_EQ(old->job(), nullptr);
  // Only the listener for the new path is registered; the one passed with the old path does not
  // carry over.
  EXPECT_EQ(h.onLoadCount(), 1u);
  ASSERT_TRUE(w.host.RunUntil([&] { return h.IsLoadingDone(); }, kManagedResourceFrames));
  // "old" appears once: finishing the second load does not call the first request's callback
  // again.
  EXPECT_EQ(h.trace, (std::vector<std::string>{"OnLoad", "old", "OnLoad", "new"}));
  EXPECT_EQ(w.owner->managedResources().count(), 1);
}

TEST(ManagedResourceTest, HandlesOnOnePathShareOneCountedResource) {
  HandleWorld w;
  w.AddPrefab("ui/shared");
  // Declared after the world, so the handles are destroyed before the manager they point to.
  ManagedResource a(&w.resources()), b(&w.resources()), kept(&w.resources());
  a.LoadAsync<eng::Prefab>(*w.owner, "ui/shared");
  b.LoadAsync<eng::Prefab>(*w.owner, "ui/shared");
  ASSERT_EQ(a.resource(), b.resource());
  // The count rises with the request, not with the finished load: no frame has run yet.
  EXPECT_EQ(a.resource()->reference(), 2);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.owner->IsLoadingDoneAll(); }, kManagedResourceFrames));
  std::shared_ptr<Resource> shared = a.resource();
  a.Release();
  EXPECT_EQ(shared->reference(), 1);
  EXPECT_TRUE(w.resources().cache().Contains("ui/shared"));
  // Done is a property of the handle, not of the shared resource: b still holds the loaded
  // resource while a, now released, reports not done.
  EXPECT_FALSE(a.IsLoadingDone());
  b.Release();
  EXPECT_FALSE(w.resources().cache().Contains("ui/shared"));
  EXPECT_EQ(w.owner->managedResources().count(), 0);

  // Destroying the owner releases each of its handles exactly once: a holder elsewhere keeps its count.
  auto other = Vantor::MakeNode<handle_test::Owner>(*w.vm, nullptr);
  // A released handle can load again. Here a and b go to one owner and kept to another, which
  // gives the count of 3 checked below.
  a.LoadAsync<eng::Prefab>(*w.owner, "ui/shared");
  b.LoadAsync<eng::Prefab>(*w.owner, "ui/shared");
  kept.LoadAsync<eng::Prefab>(*other, "ui/shared");
  EXPECT_EQ(kept.resource()->reference(), 3);
  w.owner->Kill();
  // The owner is expected to be gone only after these frames, not right after Kill.
  w.host.Frames(2);
  ASSERT_FALSE(w.owner);
  EXPECT_EQ(a.resource(), nullptr);
  EXPECT_EQ(b.resource(), nullptr);
  // The count goes from 3 to 1, one less for each of a and b. A second release of either would
  // lower it further and take the resource away from kept.
  EXPECT_EQ(kept.resource()->reference(), 1);
  EXPECT_TRUE(kept.resource()->job() != nullptr);
}

TEST(ManagedResourceTest, AHandleGoneBeforeItsLoadEndsLeavesNoCountAndNoCall) {
  HandleWorld w;
  w.AddPrefab("ui/late");
  int calls = 0;
  // Lives outside the inner block, so the count can be read after the handle's destruction.
  std::shared_ptr<Resource> held;
  {
    // The block ends while the load is still pending, which destroys the handle in mid-load.
    ManagedResource h(&w.resources());
    h.LoadAsync<eng::Prefab>(*w.owner, "ui/late", [&] { ++calls; });
    held = h.resource();
  }
  // Gives a late completion time to arrive; the callback must stay uncalled even then.
  w.host.Frames(5);
  EXPECT_EQ(calls, 0);
  // A destroyed handle no longer holds its owner in the loading state.
  EXPECT_TRUE(w.owner->IsLoadingDoneAll());
  EXPECT_LE(held->reference(), 0);
}

TEST(ManagedResourceTest, WithoutAResourceManagerTheHandleLoadsTheBuiltInAsset) {
  HandleWorld w;
  w.AddPrefab("ui/alone");
  // The cast gives the null its pointer type, which settles the constructor to be called.
  ManagedResource h(static_cast<Vantor::ResourceManager*>(nullptr));
  int calls = 0;
  h.LoadAsync<eng::Prefab>(*w.owner, "ui/alone", [&] { ++calls; });
  ASSERT_TRUE(w.host.RunUntil([&] { return h.IsLoadingDone(); }, kManagedResourceFrames));
  EXPECT_EQ(calls, 1);
  EXPECT_NE(h.GetAsset<eng::Prefab>(), nullptr);
  // The asset is served without the shared cache, although a manager exists in the same world.
  EXPECT_FALSE(w.resources().cache().Contains("ui/alone"));
  h.Release();
  EXPECT_EQ(h.resource(), nullptr);
}

// The same path after the load: the plain form makes no second instance; the typed form makes a new one,
// keeps it in `go` and destroys the earlier one, so that no instance outlives the handle.
TEST(ManagedPrefabTest, SamePathAgainAfterTheLoad) {
  HandleWorld w;
  w.AddPrefab("ui/view");
  // The arguments after the owner are the cache-only switch, which suppresses the instance when
  // true, and a transform that replaces the default parent when not null.
  ManagedPrefab<> plain(w.owner.get(), false, nullptr);
  ManagedPrefab<Marker> typed(w.owner.get(), false, nullptr);
  int calls = 0;
  plain.LoadAsync(*w.owner, "ui/view", [&] { ++calls; });
  typed.LoadAsync(*w.owner, "ui/view", [&] { ++calls; });
  ASSERT_TRUE(w.host.RunUntil([&] { return w.owner->IsLoadingDoneAll(); }, kManagedResourceFrames));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(w.ChildCount(), 2);
  // These references turn false once their object is destroyed, so they can be tested later where
  // a raw pointer would dangle.
  eng::Ref<eng::SceneObject> plainFirst(plain.entity()), typedFirst(typed.go());
  ASSERT_TRUE(plainFirst && typedFirst);
  ASSERT_NE(typed.entity(), nullptr);

  plain.LoadAsync(*w.owner, "ui/view", [&] { ++calls; });
  typed.LoadAsync(*w.owner, "ui/view", [&] { ++calls; });
  // Both callbacks ran inside LoadAsync, taking the count from 2 to 4 without a frame.
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(plain.entity(), plainFirst.get());
  EXPECT_NE(typed.go(), typedFirst.get());
  EXPECT_EQ(&typed.entity()->sceneObject(), typed.go());
  // The replaced instance is checked only after this frame, which leaves room for a deferred
  // destruction. One plain and one typed instance then remain, not three.
  w.host.Frame();
  EXPECT_FALSE(typedFirst);
  EXPECT_EQ(w.ChildCount(), 2);
  EXPECT_NE(typed.ToString().find("entity: present"), std::string::npos);
}

TEST(ManagedPrefabTest, ANewPathDestroysThePreviousInstanceFirst) {
  HandleWorld w;
  w.AddPrefab("ui/first");
  w.AddPrefab("ui/second");
  ManagedPrefab<> plain(w.owner.get(), false, nullptr);
  ManagedPrefab<Marker> typed(w.owner.get(), false, nullptr);
  plain.LoadAsync(*w.owner, "ui/first", nullptr);
  typed.LoadAsync(*w.owner, "ui/first", nullptr);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.owner->IsLoadingDoneAll(); }, kManagedResourceFrames));
  eng::Ref<eng::SceneObject> a(plain.entity()), b(typed.go());
  plain.LoadAsync(*w.owner, "ui/second", nullptr);
  typed.LoadAsync(*w.owner, "ui/second", nullptr);
  // The handles are empty as soon as the new path is requested, so callers must expect null until
  // the new load ends.
  EXPECT_EQ(plain.entity(), nullptr);
  EXPECT_EQ(typed.go(), nullptr);
  EXPECT_EQ(typed.entity(), nullptr);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.owner->IsLoadingDoneAll(); }, kManagedResourceFrames));
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  // rfind with position 0 is a prefix test: the instance's name must start with "second" but may
  // carry a suffix.
  EXPECT_EQ(plain.entity()->name().rfind("second", 0), 0u);
  EXPECT_EQ(w.ChildCount(), 2);
}

TEST(ManagedPrefabTest, PlacementUnderTheParent) {
  struct Case {
    const char* name;
    bool useOriginalTrans;
    // Expected world position; only x is compared. With local placement the template's 5 is added
    // to the holder's 100, giving 105; with the original placement kept it stays 5.
    eng::Vector3 world;
  };
  // The holder sits at x 100; the template's root at x 5.
  for (const Case& c : {Case{"local placement", false, {105, 0, 0}}, Case{"world placement kept", true, {5, 0, 0}}}) {
    SCOPED_TRACE(c.name);
    HandleWorld w;
    w.holder->transform().SetPosition({100, 0, 0});
    w.AddPrefab("ui/placed", {5, 0, 0});
    ManagedPrefab<> h(c.useOriginalTrans, w.owner.get(), false, nullptr);
    h.LoadAsync(*w.owner, "ui/placed", nullptr);
    ASSERT_TRUE(w.host.RunUntil([&] { return h.IsLoadingDone(); }, kManagedResourceFrames));
    ASSERT_NE(h.entity(), nullptr);
    // The parent is the holder in both cases, so the flag changes only the position.
    EXPECT_EQ(h.entity()->transform().parent(), &w.holder->transform());
    EXPECT_FLOAT_EQ(h.entity()->transform().position().x, c.world.x);
  }
}

TEST(ManagedPrefabTest, OverwriteTransWinsAndCacheMakesNoInstance) {
  HandleWorld w;
  w.AddPrefab("ui/where");
  eng::SceneObject& other = eng::CreateObject("Other");
  ManagedPrefab<Marker> over(w.owner.get(), false, &other.transform());
  ManagedPrefab<Marker> onlyTransform(&other.transform());
  ManagedPrefab<> cached(w.owner.get(), true, nullptr);
  over.LoadAsync(*w.owner, "ui/where", nullptr);
  onlyTransform.LoadAsync(*w.owner, "ui/where", nullptr);
  cached.LoadAsync(*w.owner, "ui/where", nullptr);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.owner->IsLoadingDoneAll(); }, kManagedResourceFrames));
  EXPECT_EQ(over.go()->transform().parent(), &other.transform());
  EXPECT_EQ(onlyTransform.go()->transform().parent(), &other.transform());
  EXPECT_EQ(cached.entity(), nullptr);
  EXPECT_NE(cached.prefab(), nullptr);
  // Nothing hangs under the holder: two instances went to the other object and the cache-only
  // handle made none.
  EXPECT_EQ(w.ChildCount(), 0);
}

// A missing template: the plain form makes nothing, the typed form reports it; neither counts as done.
TEST(ManagedPrefabTest, AMissingTemplate) {
  struct Case {
    const char* name;
    bool typed;
    int calls;
    size_t exceptions;
    bool done;
  };
  for (const Case& c : {Case{"plain", false, 1, 0, false}, Case{"typed", true, 0, 1, false}}) {
    SCOPED_TRACE(c.name);
    HandleWorld w;
    eng::testing::LogCapture log;
    // Built-in loads without the manager: a missing asset finishes at once, without retries.
    ManagedPrefab<> plain(w.owner.get(), false, nullptr);
    ManagedPrefab<Marker> typed(w.owner.get(), false, nullptr);
    // The cast on one branch gives both operands a common base type, so h refers to the chosen
    // handle itself and not to a copy.
    Vantor::ManagedPrefabBase& h = c.typed ? static_cast<Vantor::ManagedPrefabBase&>(typed) : plain;
    // Must precede LoadAsync, because it takes the manager away from the handle.
    h.Setup(nullptr);
    int calls = 0;
    h.LoadAsync(*w.owner, "ui/none", [&] { ++calls; });
    // A fixed number of frames, since IsLoadingDone stays false in both cases and could not end a
    // RunUntil.
    w.host.Frames(5);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(h.IsLoadingDone(), c.done);
    EXPECT_EQ(log.Count("", eng::LogType::Exception), c.exceptions);
    EXPECT_EQ(log.Contains("找不到资源"), c.exceptions > 0);
    EXPECT_EQ(w.ChildCount(), 0);
  }
}

struct ImageWorld : HandleWorld {
  // Must stay declared before image: members are initialised in declaration order, and the
  // component is added to this object.
  eng::SceneObject& imageObject = eng::CreateObject("Image", nullptr, true);
  eng::ui::Image& image = imageObject.AddComponent<eng::ui::Image>();
};

TEST(ManagedImageTest, DefaultImageKeepsTheCurrentPictureUntilTheNewOneArrives) {
  struct Case {
    bool defaultImage;
    // This field and the next describe the image while the new sprite is still pending.
    bool enabledMeanwhile;
    bool oldSpriteMeanwhile;
  };
  for (const Case& c : {Case{true, true, true}, Case{false, false, false}}) {
    SCOPED_TRACE(c.defaultImage ? "defaultImage" : "no defaultImage");
    ImageWorld w;
    auto oldSprite = w.AddSprite("sprite/old", "old");
    auto newSprite = w.AddSprite("sprite/new", "new");
    Vantor::ManagedImage h;
    h.Setup(&w.resources());
    h.m_Image = &w.image;
    h.LoadAsync(*w.owner, "sprite/old", true);
    ASSERT_TRUE(w.host.RunUntil([&] { return h.IsLoadingDone(); }, kManagedResourceFrames));
    ASSERT_EQ(w.image.sprite(), oldSprite.get());

    // Someone else keeps the old sprite loaded, so only the handle could take it off the image.
    Vantor::ManagedImage keeper;
    keeper.Setup(&w.resources());
    keeper.LoadAsync(*w.owner, "sprite/old", true);
    // Set after the old sprite is loaded, so that only the new one is still on its way when the
    // image is examined one frame later.
    w.host.DelayLoads(3);
    h.LoadAsync(*w.owner, "sprite/new", c.defaultImage);
    w.host.Frame();
    EXPECT_EQ(w.image.enabled(), c.enabledMeanwhile);
    EXPECT_EQ(w.image.sprite() == oldSprite.get(), c.oldSpriteMeanwhile);
    ASSERT_TRUE(w.host.RunUntil([&] { return h.IsLoadingDone(); }, kManagedResourceFrames));
    EXPECT_TRUE(w.image.enabled());
    EXPECT_EQ(w.image.sprite(), newSprite.get());

    // Releasing also takes the sprite off the image, even though the handle did not create that
    // image.
    h.Release();
    EXPECT_EQ(w.image.sprite(), nullptr);
    EXPECT_FALSE(Vantor::ManagedImageExtension::IsNullOrEmpty(&h));
  }
  EXPECT_TRUE(Vantor::ManagedImageExtension::IsNullOrEmpty(nullptr));
}

TEST(ManagedAtlasSpriteTest, AnotherSpriteOfTheSameAtlasIsALookupNotALoad) {
  ImageWorld w;
  // The names differ in case on purpose: the request for "icon_a" below has to find "Icon_A".
  w.AddAtlas("atlas/ui", {"Icon_A", "icon_b"});
  Vantor::ManagedAtlasSprite h;
  h.Setup(&w.resources());
  h.m_Image = &w.image;
  h.LoadAsync(*w.owner, "atlas/ui", "icon_a", false);
  ASSERT_TRUE(w.host.RunUntil([&] { return h.IsLoadingDone(); }, kManagedResourceFrames));
  ASSERT_NE(w.image.sprite(), nullptr);
  EXPECT_EQ(w.image.sprite()->name(), "Icon_A");
  // Both sprites of the atlas are indexed although only one was asked for; this is what makes
  // later switches a lookup.
  EXPECT_EQ(h.cache().size(), 2u);
  std::shared_ptr<Resource> atlas = h.resource();

  struct Step {
    const char* sprite;
    const char* shown;  // null: the image is hidden
  };
  // No frame runs inside the loop, so each result comes from the index. "missing" hides the image,
  // and the step after it shows that a valid name brings it back.
  for (const Step& s : {Step{"ICON_B", "icon_b"}, Step{"missing", nullptr}, Step{"Icon_A", "Icon_A"}}) {
    SCOPED_TRACE(s.sprite);
    h.LoadAsync(*w.owner, "atlas/ui", s.sprite, true);
    EXPECT_EQ(h.resource(), atlas);
    EXPECT_EQ(atlas->reference(), 1);
    EXPECT_EQ(w.image.enabled(), s.shown != nullptr);
    if (s.shown) {
      EXPECT_EQ(w.image.sprite()->name(), s.shown);
    }
  }
  // The manager knows one entry, the atlas; its sprites get none of their own.
  EXPECT_EQ(w.resources().cache().cache().size(), 1u);
  h.Release();
  EXPECT_TRUE(h.cache().empty());
  EXPECT_TRUE(Vantor::ManagedAtlasSpriteExtension::IsEnable(&h));
  EXPECT_FALSE(Vantor::ManagedAtlasSpriteExtension::IsEnable(nullptr));
}

TEST(ManagedAtlasSpriteTest, ACopyKeepsTheTargetAndHoldsNothing) {
  ImageWorld w;
  w.AddAtlas("atlas/ui", {"a"});
  Vantor::ManagedAtlasSprite h;
  h.Setup(&w.resources());
  h.m_Image = &w.image;
  // Load, unlike LoadAsync, finishes before it returns: the next check runs without a frame.
  h.Load(*w.owner, "atlas/ui", "a", true);
  ASSERT_TRUE(h.IsLoadingDone());
  // The copy takes over the target image but not the resource, so the count stays 1 and only the
  // original has something to release.
  Vantor::ManagedAtlasSprite copy(h);
  EXPECT_EQ(copy.m_Image.get(), &w.image);
  EXPECT_EQ(copy.resource(), nullptr);
  EXPECT_EQ(h.resource()->reference(), 1);
}

}  // namespace
