/*
 * Runs the life of one held resource: StartLoad fetches it, SetResource counts it, Deliver hands
 * it to the subclass's OnLoad and then to the callbacks, and DropResource takes the count back.
 * LoadAsync delivers at once when the resource is already finished and otherwise through
 * SubscribeLoaded; Load delivers without waiting. Releasing the old resource also clears callbacks
 * and owner, so a load sets its own after SetResource.
 */
#include "assets/ManagedResource.h"

#include <exception>
#include <utility>

#include "assets/ResourceManager.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/tree/IManagedResourceUser.h"

namespace Vantor {

namespace {

ResourceManager* CoreResourceManager() {
  if (!Core::IsEnable()) return nullptr;
  VM* vm = Core::vm();
  return vm ? vm->resources.get() : nullptr;
}

// A built-in load that no cache steps: the engine request's completion stands in for the cache's step.
std::shared_ptr<Resource> PrivateLoad(const std::string& path, const AssetType& type, AssetLoadType loadType,
                                      bool async) {
  if (async && loadType == AssetLoadType::Single) {
    auto job = std::make_shared<ResourceLoadAsyncJob>(path, type);
    auto resource = std::make_shared<Resource>(path, job, Resource::Flag::Local);
    // Held weakly, so a pending request does not keep alive a resource its handle has let go.
    std::weak_ptr<Resource> weak = resource;
    if (job->request)
      job->request->OnCompleted([weak](eng::AsyncOperation&) {
        if (auto r = weak.lock()) r->OnLoad();
      });
    return resource;
  }
  // An async load of a kind other than Single falls through to the same job as a plain load; an
  // unlisted kind gives null.
  if (loadType != AssetLoadType::Single && loadType != AssetLoadType::Multi &&
      loadType != AssetLoadType::WithSubAssets)
    return nullptr;
  return std::make_shared<Resource>(path, std::make_shared<ResourceLoadJob>(path, type, loadType),
                                    Resource::Flag::Local);
}

}  // namespace

ManagedResource::ManagedResource() : resourceManager(CoreResourceManager()) {}

ManagedResource::ManagedResource(ResourceManager* manager) : resourceManager(manager) {}

ManagedResource::ManagedResource(const ManagedResource& other)
    : IManagedResource(other), resourceManager(other.resourceManager) {}

void ManagedResource::Setup(ResourceManager* manager) { resourceManager = manager; }

// Virtual calls made here no longer reach a subclass, so one with something of its own to undo
// does it in its own destructor, as ManagedPrefab does.
ManagedResource::~ManagedResource() {
  m_Subscription.reset();
  m_OnLoad.clear();
  DropResource();
}

void ManagedResource::SetResource(std::shared_ptr<Resource> value) {
  // Setting the held resource again changes nothing, so a handle counts in it once.
  if (value == m_Resource) return;
  if (m_Resource) Release();
  m_Resource = std::move(value);
  if (m_Resource) m_Resource->setReference(m_Resource->reference() + 1);
}

std::shared_ptr<Resource> ManagedResource::StartLoad(const std::string& path, const AssetType& type,
                                                     AssetLoadType loadType, bool async) {
  if (ResourceManager* manager = resourceManager.get())
    return async ? manager->LoadAsync(path, type, loadType) : manager->Load(path, type, loadType);
  return PrivateLoad(path, type, loadType, async);
}

void ManagedResource::LoadAsync(IManagedResourceUser& owner, const std::string& path, const AssetType& type,
                                Callback onLoad, AssetLoadType loadType) {
  if (m_Resource && m_Resource->name() == path) {
    if (!m_Resource->IsLoadingDone()) return;
    if (onLoad) onLoad();
    Reload();
    return;
  }
  SetResource(StartLoad(path, type, loadType, true));
  AddOnLoad(std::move(onLoad));
  if (m_Resource) {
    if (m_Resource->IsLoadingDone())
      Deliver(*m_Resource);
    else
      SubscribeLoaded();
  }
  Register(owner);
}

void ManagedResource::Load(IManagedResourceUser& owner, const std::string& path, const AssetType& type,
                           AssetLoadType loadType) {
  if (m_Resource && m_Resource->name() == path) {
    if (m_Resource->IsLoadingDone()) Reload();
    return;
  }
  SetResource(StartLoad(path, type, loadType, false));
  if (m_Resource) Deliver(*m_Resource);
  Register(owner);
}

void ManagedResource::SubscribeLoaded() {
  m_Subscription = std::make_shared<char>(0);
  // Unsubscribing does not take the callback off the resource: resetting m_Subscription expires
  // the token, which the callback tests before touching any member.
  std::weak_ptr<char> token = m_Subscription;
  Resource* held = m_Resource.get();
  m_Resource->AddOnLoad([this, token, held](IResource&) {
    // Unsubscribed (released, another path, or the handle gone): the late arrival is not ours.
    if (token.expired() || m_Resource.get() != held) return;
    // Cleared before Deliver: a listener may start another load, and its new subscription must
    // survive.
    m_Subscription.reset();
    Deliver(*m_Resource);
  });
}

void ManagedResource::Deliver(Resource& resource) {
  std::weak_ptr<const void> life = lifetime();
  try {
    OnLoad(resource);
  } catch (const std::exception& e) {
    // A broken asset must not take the frame down; the callers are not told it arrived.
    Debug::LogException(e);
    return;
  }
  if (life.expired()) return;
  std::vector<Callback> listeners = m_OnLoad;  // a listener may load again or release
  for (auto& l : listeners) {
    if (life.expired()) return;
    l();
  }
}

void ManagedResource::Reload() {
  try {
    OnReload(*m_Resource);
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

void ManagedResource::Register(IManagedResourceUser& owner) {
  if (user == &owner) return;
  if (user) {
    // `user` is null while Remove runs, so a call back into the handle finds no owner.
    IManagedResourceUser* old = std::exchange(user, nullptr);
    old->Remove(*this);
  }
  user = &owner;
  owner.Add(*this);
}

bool ManagedResource::IsLoaded(const std::string& path) const {
  return m_Resource && m_Resource->name() == path && m_Resource->IsLoadingDone();
}

bool ManagedResource::IsLoadingDone() { return m_Resource && m_Resource->IsLoadingDone(); }

bool ManagedResource::IsLoadFailed() const {
  // An error alone is not final: while the manager's cache still lists the path as loading,
  // another try may follow.
  if (!m_Resource || !m_Resource->HasError()) return false;
  ResourceManager* manager = resourceManager.get();
  return !manager || !manager->cache().IsLoading(m_Resource->name());
}

void ManagedResource::Release() {
  // Comes before the resource test because a load that gave no resource still registered the
  // handle.
  if (user) {
    IManagedResourceUser* old = std::exchange(user, nullptr);
    old->Remove(*this);
  }
  if (!m_Resource) return;
  m_Subscription.reset();
  m_OnLoad.clear();
  DropResource();
}

void ManagedResource::DropResource() {
  // The local pointer keeps the resource alive through the unload, while the handle already reads
  // as empty. Two handles on one path: the first release takes the count from 2 to 1 and stops,
  // the second reaches 0 and unloads.
  std::shared_ptr<Resource> held = std::move(m_Resource);
  m_Resource.reset();
  if (!held) return;
  held->setReference(held->reference() - 1);
  if (held->reference() > 0) return;
  if (ResourceManager* manager = resourceManager.get())
    manager->Unload(held);
  else
    held->Unload();
}

}  // namespace Vantor
