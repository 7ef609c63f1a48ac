#pragma once
// The pool of card resources behind every card face: one shared load per card picture, a bounded number
// of loads in flight, and a ring of recently released resources kept loaded.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/ManagedMaterial.h"
#include "assets/ManagedPrefab.h"
#include "assets/Resource.h"
#include "assets/ResourceCache.h"
#include "core/korvet/nsRingBuffer.h"
#include "core/tree/NUIBehaviour.h"
#include "data/master/ICard.h"
#include "platform/engine/core/Ref.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace Vantor {

class CardPoolManager;
class CardView;

// The load of one card resource: the card template, and a premium card's material.
class CardLoadAsyncJob : public ITask {
 public:
  // Each premium card's own material, else the shared one; the system settings choose it at each flush.
  static inline bool usePremiumCardEffect = true;
  static inline const std::string cardTemplatePath = "character/card/prefab/HD/char_card";

  CardLoadAsyncJob(CardPoolManager& parent, std::shared_ptr<const ICard> card);
  ~CardLoadAsyncJob() override;

  void Exec() override;
  // Also done when a load failed for good, so that the pool frees its slot (HasError tells).
  bool IsDone() const override;
  bool HasError() const override;
  void Unload() override;
  bool Retry() override { return false; }
  void Term() override {}

  NodeRef<CardPoolManager> parent;
  std::shared_ptr<const ICard> card;
  std::unique_ptr<ManagedPrefab<CardView>> cardEntity;
  std::unique_ptr<ManagedMaterial> materialEntity;
};

// One shared load of one card.
class CardResource : public IResource {
 public:
  using OnLoadResource = std::function<void(CardResource&)>;

  CardResource(std::string name, std::shared_ptr<CardLoadAsyncJob> job) : m_Name(std::move(name)), m_Job(std::move(job)) {}

  const std::string& name() const override { return m_Name; }
  void setName(std::string name) override { m_Name = std::move(name); }
  int32_t reference() const override { return m_Reference; }
  void setReference(int32_t value) override { m_Reference = value; }
  std::shared_ptr<ITask> task() const override { return m_Job; }
  void setTask(std::shared_ptr<ITask> task) override { m_Job = std::dynamic_pointer_cast<CardLoadAsyncJob>(task); }
  const std::shared_ptr<CardLoadAsyncJob>& job() const { return m_Job; }

  // Listeners of the loaded event, removed again by their id.
  int AddOnLoad(OnLoadResource listener);
  void RemoveOnLoad(int id);
  size_t onLoadCount() const { return m_OnLoad.size(); }

  void OnLoad() override;
  bool IsLoadingDone() const override { return m_Job && m_Job->IsDone(); }
  bool HasError() const override { return m_Job && m_Job->HasError(); }
  // Unloads the job, forgets it and the listeners; the count returns to 0.
  void Unload() override;
  bool Retry() override { return false; }
  void Term() override {}

  ManagedPrefab<CardView>* cardEntity() const { return m_Job ? m_Job->cardEntity.get() : nullptr; }
  ManagedMaterial* materialEntity() const { return m_Job ? m_Job->materialEntity.get() : nullptr; }

  // A pending load whose last holder let go: dropped instead of started.
  bool suspend = false;
  // The face its last holder let go, hidden under the pool until a holder takes it back (the next load of
  // the card then makes no copy of the template); destroyed when the resource is unloaded.
  eng::Ref<eng::SceneObject> parked;

 private:
  std::string m_Name;
  int32_t m_Reference = 0;
  std::shared_ptr<CardLoadAsyncJob> m_Job;
  std::vector<std::pair<int, OnLoadResource>> m_OnLoad;
  int m_NextListener = 1;
};

// Lives under the fixed-step root, with the unseen "PoolCanvas" as its transform.
class CardPoolManager : public NUIBehaviour {
 public:
  static constexpr int32_t cardPoolNum = 64;
  static constexpr int32_t loadingConcurrency = 4;

  CardPoolManager(IBehaviour* parent, eng::Transform* transform);

  // The card's resource, loaded, loading or waiting in the queue; none only without a card.
  std::shared_ptr<CardResource> LoadAsync(const std::shared_ptr<const ICard>& card);
  // Loaded or loading (a queued one is not).
  bool IsLoaded(const ICard& card) const;
  // The last holder let go: a queued load is suspended, a loaded one kept in the ring of recent releases.
  void Unload(const std::shared_ptr<CardResource>& resource);
  // Keeps the face of the resource's last holder, hidden under the pool, for the next holder; false (the
  // caller destroys it) when the resource is not loaded, already keeps one, or the face is being destroyed.
  bool Park(CardResource& resource, eng::SceneObject& face);
  // Drops every resource and takes the card asset settings anew.
  void Flush();

  // The card's pool name: its picture id, with "M" for a premium card.
  static std::string ToUniquePath(const ICard& card);

  const ResourceCache<CardResource>& cache() const { return m_Cache; }
  size_t pendingCount() const { return temporaryCache.size(); }

  void OnUpdateState() override;

  std::deque<std::shared_ptr<CardResource>> temporaryCache;
  std::map<std::string, std::shared_ptr<CardResource>> temporaryDict;
  Korvet::nsRingBuffer<std::shared_ptr<CardResource>> lazyGC{cardPoolNum};

 private:
  void Start(const std::shared_ptr<CardResource>& resource);

  ResourceCache<CardResource> m_Cache;
};

}  // namespace Vantor
