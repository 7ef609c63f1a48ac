#pragma once

#include <memory>

namespace Vantor {

// A handle on a loaded asset that a behaviour-tree node owns: the node's destruction releases it.
class IManagedResource {
 public:
  virtual ~IManagedResource() = default;

  // Drops what the handle holds and unregisters it from its user.
  virtual void Release() = 0;
  virtual bool IsLoadingDone() = 0;

  // Expires when this handle goes away, so that a user's list never calls a handle that is gone.
  std::weak_ptr<const void> lifetime() const { return life_; }

 protected:
  IManagedResource() = default;
  // A copy is another handle, registered nowhere.
  IManagedResource(const IManagedResource&) : IManagedResource() {}
  IManagedResource& operator=(const IManagedResource&) { return *this; }

 private:
  std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};

}  // namespace Vantor
