#pragma once

#include <memory>
#include <vector>

#include "core/tree/IManagedResource.h"

namespace Vantor {

// The owner side of managed resources; every behaviour-tree node is one.
class IManagedResourceUser {
 public:
  virtual void Add(IManagedResource& resource) = 0;
  virtual void Remove(IManagedResource& resource) = 0;

 protected:
  ~IManagedResourceUser() = default;
};

// A node's registered resources, in registration order.
class ManagedResourceList {
 public:
  struct Entry {
    IManagedResource* resource;
    std::weak_ptr<const void> life;
    bool Is(const IManagedResource& r) const { return resource == &r && !life.expired(); }
  };

  void Add(IManagedResource& resource);
  void Remove(IManagedResource& resource);
  bool Contains(const IManagedResource& resource) const;
  // Every live entry reports IsLoadingDone (also when there are none).
  bool IsLoadingDoneAll() const;
  bool empty() const { return entries_.empty(); }
  int count() const { return static_cast<int>(entries_.size()); }
  const std::vector<Entry>& entries() const { return entries_; }

  // Releases every resource of a copy of the list taken on entry, then drops the list. A release
  // unregisters itself and may tear down other nodes, so each call walks its own copy. A resource that
  // left the list meanwhile (released by an earlier one) is skipped; a throwing release is logged as an
  // exception line and the rest are still released.
  static void ReleaseAll(std::unique_ptr<ManagedResourceList>& slot);

 private:
  std::vector<Entry> entries_;
};

}  // namespace Vantor
