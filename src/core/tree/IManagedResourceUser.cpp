/*
 * Tracks the resources registered by a node without owning them, pairing each raw pointer with a
 * weak lifetime so that a handle already gone is not called.
 */
#include "core/tree/IManagedResourceUser.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/korvet/Debug.h"

namespace Vantor {

void ManagedResourceList::Add(IManagedResource& resource) {
  Debug::Assert(!Contains(resource), "多重登録");
  entries_.push_back({&resource, resource.lifetime()});
}

void ManagedResourceList::Remove(IManagedResource& resource) {
  Debug::Assert(Contains(resource), "登録していないリソースを開放している");
  // Is compares both address and lifetime, so a stale entry does not match a new handle that
  // reuses the same address.
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.Is(resource); });
  if (it != entries_.end()) entries_.erase(it);
}

bool ManagedResourceList::Contains(const IManagedResource& resource) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.Is(resource); });
}

bool ManagedResourceList::IsLoadingDoneAll() const {
  for (const Entry& e : entries_) {
    // An entry whose handle has gone counts as done and cannot hold up loading.
    auto alive = e.life.lock();
    if (alive && !e.resource->IsLoadingDone()) return false;
  }
  return true;
}

void ManagedResourceList::ReleaseAll(std::unique_ptr<ManagedResourceList>& slot) {
  if (!slot || slot->empty()) return;
  // The lifetime test has to precede Contains, which dereferences the pointer; slot is tested
  // again because a nested call may have reset it.
  const std::vector<Entry> copy = slot->entries_;
  for (const Entry& e : copy) {
    // Released meanwhile by an earlier release, or the whole list by a nested call.
    if (e.life.expired() || !slot || !slot->Contains(*e.resource)) continue;
    try {
      e.resource->Release();
    } catch (const std::exception& ex) {
      Debug::LogException(ex);
    } catch (...) {
      Debug::LogException(std::runtime_error("unknown exception in a resource release"));
    }
  }
  slot.reset();
}

}  // namespace Vantor
