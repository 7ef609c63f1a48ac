#pragma once
// The base handle on one shared Resource of the resource manager: it loads by path, counts itself in the
// resource's `reference` while it holds it, registers with an owner node and gives everything back on
// Release (the last holder's release unloads the resource).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tree/IManagedResource.h"
#include "assets/Resource.h"
#include "core/tree/IBehaviour.h"

namespace Vantor {

class IManagedResourceUser;
class ResourceManager;

class ManagedResource : public IManagedResource {
 public:
  using Callback = std::function<void()>;

  // The resource manager of the core's VM when there is one. Without any, loads read the built-in
  // resources on a resource of the handle's own (shared with nobody).
  ManagedResource();
  explicit ManagedResource(ResourceManager* manager);
  // A copy is an idle handle with the same resource manager (and, in the subclasses, the same target).
  ManagedResource(const ManagedResource& other);
  ManagedResource& operator=(const ManagedResource&) = delete;
  // Gives the held resource back; the owner's list drops the entry by itself.
  ~ManagedResource() override;

  void Setup(ResourceManager* manager);

  const std::shared_ptr<Resource>& resource() const { return m_Resource; }
  // A different value first releases the held one (virtual Release), then counts the handle in the new one.
  void SetResource(std::shared_ptr<Resource> value);

  // The handle's loaded event: callers' `onLoad` callbacks, fired after OnLoad.
  void AddOnLoad(Callback listener) {
    if (listener) m_OnLoad.push_back(std::move(listener));
  }
  size_t onLoadCount() const { return m_OnLoad.size(); }

  // Holding `path` already: nothing while it loads (this `onLoad` is dropped); once loaded, `onLoad` at
  // once and then OnReload. Otherwise the old resource goes, the new one loads, and the handle registers
  // with `user`.
  void LoadAsync(IManagedResourceUser& user, const std::string& path, const AssetType& type, Callback onLoad,
                 AssetLoadType loadType = AssetLoadType::Single);
  template <class T>
  void LoadAsync(IManagedResourceUser& user, const std::string& path, Callback onLoad = {},
                 AssetLoadType loadType = AssetLoadType::Single) {
    LoadAsync(user, path, AssetType::Of<T>(), std::move(onLoad), loadType);
  }
  // Built-in resources, at once: OnLoad runs whatever the load gave.
  void Load(IManagedResourceUser& user, const std::string& path, const AssetType& type,
            AssetLoadType loadType = AssetLoadType::Single);
  template <class T>
  void Load(IManagedResourceUser& user, const std::string& path, AssetLoadType loadType = AssetLoadType::Single) {
    Load(user, path, AssetType::Of<T>(), loadType);
  }

  // Holds a finished resource named exactly `path`.
  bool IsLoaded(const std::string& path) const;
  // Holds a finished resource.
  bool IsLoadingDone() override;
  // The load has ended without an asset: its last try failed and the resource manager retries it no more
  // (its loaded callbacks never run).
  bool IsLoadFailed() const;
  void Release() override;

  // The loaded asset; none before the load ends or when it found nothing.
  template <class T>
  std::shared_ptr<T> GetAsset() const {
    return m_Resource && m_Resource->IsLoadingDone() ? m_Resource->GetAsset<T>() : nullptr;
  }

  NodeRef<ResourceManager> resourceManager;
  IManagedResourceUser* user = nullptr;

 protected:
  virtual void OnLoad(Resource&) {}
  virtual void OnReload(Resource&) {}

  // The resource of `path` from the manager, or a private built-in load without one.
  std::shared_ptr<Resource> StartLoad(const std::string& path, const AssetType& type, AssetLoadType loadType,
                                      bool async);
  // OnLoad, then the handle's event; an exception out of OnLoad is logged and the event is not fired.
  void Deliver(Resource& resource);
  // OnReload; an exception out of it is logged.
  void Reload();
  void Register(IManagedResourceUser& owner);
  // Drops the resource's count (unloading it at 0) without touching the owner.
  void DropResource();

 private:
  void SubscribeLoaded();

  std::shared_ptr<Resource> m_Resource;
  std::vector<Callback> m_OnLoad;
  // The live subscription on the resource's loaded event; reset to unsubscribe.
  std::shared_ptr<char> m_Subscription;
};

}  // namespace Vantor
