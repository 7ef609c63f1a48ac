/*
 * Follows card faces and the resources behind them through loading, sharing, release and reuse. A
 * handle gets the resource for its card's picture from the pool; handles with the same picture
 * share one counted resource, while each shows a face of its own. The first tests work through
 * handles, the later ones call the pool directly to check its names, its limit on simultaneous
 * loads and the ring that keeps released resources loaded. Loads take frames, so the tests advance
 * the host until a condition holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/HandleWorld.h"
#include "assets/ManagedCard.h"
#include "cards/CardDetailViewModel.h"
#include "cards/CardPoolManager.h"
#include "cards/CardView.h"
#include "data/master/MCard.h"
#include "platform/engine/core/Transform.h"

namespace {

using handle_test::HandleWorld;
using Vantor::CardPoolManager;
using Vantor::CardResource;
using Vantor::ManagedCard;

// An upper limit for waiting, not an expected duration.
constexpr int kManagedCardFrames = 100;

std::shared_ptr<const Vantor::ICard> Card(int32_t id, int32_t imageId, int32_t signedType = 1) {
  auto card = std::make_shared<MasterData::MCard>();
  card->id = id;
  card->image_id = imageId;
  card->signed_id = signedType;
  return card;
}

struct PoolWorld : HandleWorld {
  PoolWorld() {
    // The template must be registered before the first load, as faces are built from this path and
    // handles look for a CardView on them.
    eng::Engine::Current().Service<eng::PrefabRegistry>().Add(
        Vantor::CardLoadAsyncJob::cardTemplatePath,
        [](eng::PrefabBuilder& b) { b.Root("CardFace").object().AddComponent<Vantor::CardView>(); });
    eng::SceneObject& canvas = eng::CreateObject("PoolCanvas", nullptr, true);
    pool = Vantor::MakeNode<CardPoolManager>(*vm, &canvas.transform());
  }
  std::unique_ptr<ManagedCard> Handle(eng::Transform* anchor = nullptr) {
    // Without an anchor the face is placed under the owner's reference transform, "Holder", which
    // is what ChildCount counts.
    auto h = std::make_unique<ManagedCard>(owner.get(), false, anchor);
    h->poolManager = pool;
    return h;
  }
  Vantor::NodeRef<CardPoolManager> pool;
};

TEST(ManagedCardTest, HandlesOfOneCardShareItsResourceAndEachHasAFace) {
  PoolWorld w;
  eng::SceneObject& anchor = eng::CreateObject("Anchor");
  auto a = w.Handle();
  auto b = w.Handle(&anchor.transform());
  int calls = 0;
  a->LoadAsync(*w.owner, Card(7, 70), [&] { ++calls; });
  b->LoadAsync(*w.owner, Card(8, 70), [&] { ++calls; });  // another card with the same picture
  ASSERT_EQ(a->resource(), b->resource());
  // Both handles are counted as soon as they ask, before the load has finished.
  EXPECT_EQ(a->resource()->reference(), 2);
  EXPECT_TRUE(a->IsLoaded(*Card(7, 70)));
  ASSERT_TRUE(w.host.RunUntil([&] { return w.owner->IsLoadingDoneAll(); }, kManagedCardFrames));
  EXPECT_EQ(calls, 2);
  ASSERT_NE(a->entity(), nullptr);
  EXPECT_EQ(a->go()->transform().parent(), &w.holder->transform());
  EXPECT_EQ(b->go()->transform().parent(), &anchor.transform());

  // The same card again: the callback at once, no second face.
  a->LoadAsync(*w.owner, Card(7, 70), [&] { ++calls; });
  EXPECT_EQ(calls, 3);
  // Still one: the face of b hangs under its anchor and is not counted here.
  EXPECT_EQ(w.ChildCount(), 1);

  std::shared_ptr<CardResource> shared = a->resource();
  // The reference turns false when the object is destroyed, where a plain pointer would be left
  // dangling.
  eng::Ref<eng::SceneObject> face(a->go());
  a->Release();
  EXPECT_EQ(shared->reference(), 1);
  w.host.Frame();
  // Another handle still holds the resource, so this face is destroyed and not kept for reuse.
  EXPECT_FALSE(face);
  b->Release();
  // Released by all, kept loaded in the ring.
  EXPECT_EQ(shared->reference(), 0);
  EXPECT_TRUE(w.pool->IsLoaded(*Card(7, 70)));
  EXPECT_TRUE(shared->IsLoadingDone());
  EXPECT_EQ(w.owner->managedResources().count(), 0);
}

TEST(ManagedCardTest, AnotherCardDropsTheOldFaceBeforeTheNewOne) {
  PoolWorld w;
  auto h = w.Handle();
  h->LoadAsync(*w.owner, Card(1, 10), nullptr);
  ASSERT_TRUE(w.host.RunUntil([&] { return h->IsLoadingDone(); }, kManagedCardFrames));
  eng::Ref<eng::SceneObject> old(h->go());
  std::shared_ptr<CardResource> first = h->resource();
  h->LoadAsync(*w.owner, Card(2, 20), nullptr);
  // The old face and the old count are given up within the call, so the handle has no face until
  // the new picture has loaded.
  EXPECT_EQ(h->go(), nullptr);
  EXPECT_EQ(first->reference(), 0);
  ASSERT_TRUE(w.host.RunUntil([&] { return h->IsLoadingDone() && h->entity(); }, kManagedCardFrames));
  // Changing the card destroys the old face even though its resource has no holder left; the next
  // test shows a plain Release keeping it.
  EXPECT_FALSE(old);
  EXPECT_EQ(w.ChildCount(), 1);
  EXPECT_EQ(h->resource()->name(), "20");
}

TEST(ManagedCardTest, TheLastHoldersFaceWaitsHiddenInThePoolAndTheNextLoadTakesItBack) {
  PoolWorld w;
  eng::SceneObject& anchor = eng::CreateObject("Anchor");
  auto a = w.Handle();
  a->LoadAsync(*w.owner, Card(7, 70), nullptr);
  ASSERT_TRUE(w.host.RunUntil([&] { return a->entity() != nullptr; }, kManagedCardFrames));
  eng::Ref<eng::SceneObject> face(a->go());
  // The scale and the listener are traces of the first user, which must be gone when the face is
  // handed out again.
  face->transform().SetLocalScale({3, 3, 3});
  a->entity()->m_OnPressCard.AddListener([](Vantor::CardDetailViewModel&) {});
  std::shared_ptr<CardResource> shared = a->resource();
  a->Release();
  w.host.Frame();
  ASSERT_TRUE(face);
  EXPECT_FALSE(face->activeSelf());
  EXPECT_EQ(face->transform().parent(), w.pool->refTransform());
  EXPECT_EQ(shared->parked.get(), face.get());
  EXPECT_EQ(w.ChildCount(), 0);

  // Another handle of the card: the same face at once, placed as a fresh copy, without the old listener.
  auto b = w.Handle(&anchor.transform());
  int calls = 0;
  b->LoadAsync(*w.owner, Card(8, 70), [&] { ++calls; });
  // The resource is still loaded, so the callback has already run when LoadAsync returns.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(b->go(), face.get());
  EXPECT_EQ(b->entity(), face->GetComponent<Vantor::CardView>());
  EXPECT_TRUE(face->activeSelf());
  EXPECT_EQ(face->transform().parent(), &anchor.transform());
  EXPECT_EQ(face->transform().localScale(), (eng::Vector3{1, 1, 1}));
  // The resource gives up its parked face when a handle takes it; otherwise two handles could end
  // up with the same one.
  EXPECT_EQ(shared->parked.get(), nullptr);
  EXPECT_EQ(b->entity()->m_OnPressCard.listenerCount(), 0);
  // A second holder makes its own face; with one holder left the other's face is destroyed, not kept.
  auto c = w.Handle();
  c->LoadAsync(*w.owner, Card(7, 70), nullptr);
  ASSERT_NE(c->go(), nullptr);
  EXPECT_NE(c->go(), face.get());
  eng::Ref<eng::SceneObject> second(c->go());
  c->Release();
  w.host.Frame();
  EXPECT_FALSE(second);
  EXPECT_EQ(shared->parked.get(), nullptr);
}

TEST(ManagedCardTest, AKeptFaceGoesWithItsResourceAndAFaceBeingDestroyedIsNotKept) {
  struct Case {
    const char* name;
    bool destroyAnchorFirst;  // the face's parent is being destroyed when the handle lets go
    bool flush;               // the pool drops its resources after the release
  };
  for (const Case& k : {Case{"flush", false, true}, Case{"dying parent", true, false}}) {
    PoolWorld w;
    eng::SceneObject& anchor = eng::CreateObject("Anchor");
    auto h = w.Handle(&anchor.transform());
    h->LoadAsync(*w.owner, Card(1, 10), nullptr);
    ASSERT_TRUE(w.host.RunUntil([&] { return h->entity() != nullptr; }, kManagedCardFrames)) << k.name;
    eng::Ref<eng::SceneObject> face(h->go());
    std::shared_ptr<CardResource> resource = h->resource();
    // The destruction is only completed in the next frame, so at the release the face still exists
    // under a dying parent. Parking it would keep an object that is about to go.
    if (k.destroyAnchorFirst) eng::Destroy(anchor);
    h->Release();
    // The face must be parked exactly when its parent is not being destroyed: yes in the flush
    // row, no in the other.
    EXPECT_EQ(resource->parked.get() != nullptr, !k.destroyAnchorFirst) << k.name;
    if (k.flush) w.pool->Flush();
    w.host.Frame();
    EXPECT_FALSE(face) << k.name;
    EXPECT_EQ(resource->parked.get(), nullptr) << k.name;
  }
}

TEST(CardPoolManagerTest, PoolNamesSeparatePremiumCards) {
  struct Case {
    int32_t imageId, signedType;
    const char* name;
  };
  // Types 0 and 1 use the bare image id, types 2 and 3 add "M". So 100 and 100M are separate
  // resources, while types 2 and 3 of one picture share theirs.
  for (const Case& c : {Case{100, 1, "100"}, Case{100, 2, "100M"}, Case{100, 3, "100M"}, Case{5, 0, "5"}})
    EXPECT_EQ(CardPoolManager::ToUniquePath(*Card(1, c.imageId, c.signedType)), c.name) << c.signedType;
}

TEST(CardPoolManagerTest, LoadsBeyondFiveWaitAndAReleasedWaitingOneNeverLoads) {
  PoolWorld w;
  // Keeps the first loads running while the counts below are read: of seven requests, five load
  // and two wait.
  w.host.DelayLoads(3);
  std::vector<std::shared_ptr<CardResource>> resources;
  for (int i = 0; i < 7; ++i) resources.push_back(w.pool->LoadAsync(Card(i, 500 + i)));
  EXPECT_EQ(w.pool->cache().GetLoadingCount(), 5);
  EXPECT_EQ(w.pool->pendingCount(), 2u);
  EXPECT_FALSE(w.pool->IsLoaded(*Card(6, 506)));
  // The same card while it waits is the same resource.
  EXPECT_EQ(w.pool->LoadAsync(Card(5, 505)), resources[5]);

  w.pool->Unload(resources[6]);
  // Releasing a waiting resource only marks it; it stays in the queue and is passed over when its
  // turn comes.
  EXPECT_TRUE(resources[6]->suspend);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.pool->pendingCount() == 0 && w.pool->cache().IsLoadingDone(); },
                              kManagedCardFrames));
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(resources[i]->IsLoadingDone()) << i;
  EXPECT_FALSE(w.pool->IsLoaded(*Card(6, 506)));

  // Asked again while waiting, a suspended load goes ahead.
  for (int i = 0; i < 7; ++i) w.pool->LoadAsync(Card(10 + i, 600 + i));
  // Card 16 is the seventh of the new batch (600 + 6 = 606), so this returns the resource that is
  // already waiting.
  auto waiting = w.pool->LoadAsync(Card(16, 606));
  w.pool->Unload(waiting);
  EXPECT_EQ(w.pool->LoadAsync(Card(16, 606)), waiting);
  EXPECT_FALSE(waiting->suspend);
  ASSERT_TRUE(w.host.RunUntil([&] { return waiting->IsLoadingDone(); }, kManagedCardFrames));
}

TEST(CardPoolManagerTest, TheRingKeepsTheLast64ReleasesLoaded) {
  PoolWorld w;
  std::vector<std::shared_ptr<CardResource>> resources;
  // Two more than the ring holds, so the last two releases push out the first two entries.
  for (int i = 0; i < 66; ++i) {
    resources.push_back(w.pool->LoadAsync(Card(i, 1000 + i)));
    ASSERT_TRUE(w.host.RunUntil([&] { return resources.back()->IsLoadingDone(); }, kManagedCardFrames));
  }
  // The second one is held again when it is pushed out, so it stays.
  resources[1]->setReference(1);
  // Releases 0 to 63 fill the ring, release 64 pushes out resource 0 and release 65 pushes out
  // resource 1. Only the first of these is unloaded, because resource 1 is in use again.
  for (const auto& r : resources) w.pool->Unload(r);
  EXPECT_EQ(resources[0]->job(), nullptr);
  EXPECT_FALSE(w.pool->IsLoaded(*Card(0, 1000)));
  EXPECT_NE(resources[1]->job(), nullptr);
  EXPECT_TRUE(w.pool->IsLoaded(*Card(1, 1001)));
  for (int i = 2; i < 66; ++i) EXPECT_TRUE(w.pool->IsLoaded(*Card(i, 1000 + i))) << i;
  // A release of a name already in the ring changes nothing.
  w.pool->Unload(resources[65]);
  EXPECT_TRUE(w.pool->IsLoaded(*Card(2, 1002)));

  w.pool->Flush();
  EXPECT_FALSE(w.pool->IsLoaded(*Card(65, 1065)));
  // The vector still holds the resource object; a null job shows that its load has been dropped.
  EXPECT_EQ(resources[65]->job(), nullptr);
}

}  // namespace
