/*
 * Files loads by name in two maps, loadingCache while they run and m_Cache once they have
 * finished. Add picks the map by the state of the resource, and Update, which has to be called
 * repeatedly, moves finished loads across and retries failed ones. A load still running on Remove
 * or Clear is not unloaded at once; it waits in m_Garbage until its task ends and a later Update
 * unloads it.
 */
#pragma once
// A name-keyed cache of loads with retries and delayed release. T: a resource type with the IResource
// operations, held by shared_ptr.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vantor {

template <class T>
class ResourceCache {
 public:
  using Ptr = std::shared_ptr<T>;

  // The resource now filed for that name.
  Ptr Add(Ptr resource) {
    const std::string name = resource->name();
    if (!resource->IsLoadingDone()) {
      loadingCache[name] = resource;
      return resource;
    }
    if (auto it = loadingCache.find(name); it != loadingCache.end() && it->second != resource) {
      // The waiting twin takes the finished load; the new one is parked with the unfinished one.
      Ptr twin = it->second;
      // Swapping the tasks lets holders of the twin keep their pointer. The twin's listeners are
      // called at once, and its count rises by one for this Add, for example from 2 to 3.
      auto finished = resource->task();
      resource->setTask(twin->task());
      twin->setTask(std::move(finished));
      m_Garbage.push_back(resource);
      loadingCache.erase(it);
      twin->OnLoad();
      twin->setReference(twin->reference() + 1);
      resource = twin;
    }
    m_Cache.emplace(name, resource);
    return resource;
  }

  void Remove(const Ptr& resource) {
    const std::string& name = resource->name();
    // The pointer is compared as well as the name, because another resource may be filed under
    // that name by now.
    if (auto it = loadingCache.find(name); it != loadingCache.end() && it->second == resource) {
      m_Garbage.push_back(resource);
      loadingCache.erase(it);
      return;
    }
    if (auto it = m_Cache.find(name); it != m_Cache.end() && it->second == resource) m_Cache.erase(it);
    resource->Unload();
  }

  void Clear() {
    for (auto& [name, r] : loadingCache) m_Garbage.push_back(r);
    loadingCache.clear();
    // Moved out first, so that the map is already empty when Unload runs; the clear is there
    // because a moved-from map has no guaranteed content.
    auto finished = std::move(m_Cache);
    m_Cache.clear();
    for (auto& [name, r] : finished) r->Unload();
  }

  bool Contains(const std::string& name) const { return m_Cache.count(name) != 0; }
  bool IsLoading(const std::string& name) const { return loadingCache.count(name) != 0; }
  int GetLoadingCount() const { return static_cast<int>(loadingCache.size()); }
  Ptr GetCache(const std::string& name) const { return Lookup(m_Cache, name); }
  Ptr GetLoadingCache(const std::string& name) const { return Lookup(loadingCache, name); }
  bool IsLoadingDone() const { return loadingCache.empty(); }

  void Update() {
    m_Removes.clear();
    m_Errors.clear();
    for (auto& [name, r] : loadingCache) {
      // The error test comes first because a failed job can also report itself done and would
      // otherwise be cached. A load that is retried stays in loadingCache for the next scan.
      if (r->HasError()) {
        if (!r->Retry()) {
          r->Term();
          m_Errors.push_back(r);
        }
      } else if (r->IsLoadingDone()) {
        m_Cache.emplace(name, r);
        // Only noted here, since erasing now would invalidate the iterator of the running loop.
        m_Removes.push_back(r);
      }
    }
    // Loaded callbacks run after the scan; they may start new loads.
    for (const auto& r : std::vector<Ptr>(m_Removes)) {
      r->OnLoad();
      // The callback may have filed a new load under this name, and that one must stay.
      if (auto it = loadingCache.find(r->name()); it != loadingCache.end() && it->second == r) loadingCache.erase(it);
    }
    for (const auto& r : m_Errors)
      if (auto it = loadingCache.find(r->name()); it != loadingCache.end() && it->second == r) loadingCache.erase(it);
    for (size_t i = 0; i < m_Garbage.size();) {
      auto task = m_Garbage[i]->task();
      if (!task || task->IsDone() || task->HasError()) {
        if (task) task->Unload();
        // The next entry moves into this slot, so i stays as it is.
        m_Garbage.erase(m_Garbage.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }

  const std::map<std::string, Ptr>& cache() const { return m_Cache; }
  const std::vector<Ptr>& garbage() const { return m_Garbage; }
  const std::vector<Ptr>& errors() const { return m_Errors; }
  const std::vector<Ptr>& removes() const { return m_Removes; }

  std::map<std::string, Ptr> loadingCache;

 private:
  static Ptr Lookup(const std::map<std::string, Ptr>& map, const std::string& name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
  }

  std::map<std::string, Ptr> m_Cache;
  std::vector<Ptr> m_Garbage;
  // This list and m_Removes keep the results of the latest Update until the next one clears them.
  std::vector<Ptr> m_Errors;
  std::vector<Ptr> m_Removes;
};

}  // namespace Vantor
