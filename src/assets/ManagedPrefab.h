#pragma once
// A handle on one asset instance owned by a behaviour-tree node: it loads a template asynchronously,
// instantiates it under a transform and is released with its user.

#include <functional>
#include <memory>
#include <string>

#include "assets/IManagedResource.h"
#include "platform/engine/core/Ref.h"

namespace eng {
class Prefab;
class ResourceRequest;
class SceneObject;
class Transform;
}  // namespace eng

namespace Vantor {

class IBehaviour;
class IManagedResourceUser;

class ManagedPrefabBase : public IManagedResource {
 public:
  // `overwriteTrans`: where the instance goes; the owner's reference transform when null.
  ManagedPrefabBase(IBehaviour* parent, bool isCache, eng::Transform* overwriteTrans);
  ManagedPrefabBase(const ManagedPrefabBase&) = delete;
  ManagedPrefabBase& operator=(const ManagedPrefabBase&) = delete;
  ~ManagedPrefabBase() override;

  // Holding `path` already: `onLoad` at once when that load has finished, nothing while it runs.
  // Otherwise releases what it held and loads; `user` releases this handle when it is destroyed.
  // A missing asset is logged as an exception line ("找不到资源") and `onLoad` is not called.
  void LoadAsync(IManagedResourceUser& user, const std::string& path, std::function<void()> onLoad);
  // A resource is held and has finished loading.
  bool IsLoadingDone() override;
  // Destroys the instance, unregisters from the user and drops the resource.
  void Release() override;

  // Set before the load completes: nothing is instantiated.
  bool isKill = false;
  bool isCache = false;

  const std::string& path() const { return path_; }
  // The instantiated object, absent before the load completes (or when nothing was instantiated).
  eng::SceneObject* instance() const;
  const std::shared_ptr<eng::Prefab>& resource() const { return resource_; }

 protected:
  // Takes the instance's component; false when it has none of the wanted class.
  virtual bool TakeEntity(eng::SceneObject& instance) = 0;
  virtual void DropEntity() = 0;

 private:
  void OnLoaded(std::shared_ptr<eng::ResourceRequest> request, std::function<void()> onLoad);

  IBehaviour* parent_;
  eng::Ref<eng::Transform> overwriteTrans_;
  IManagedResourceUser* user_ = nullptr;
  std::string path_;
  std::shared_ptr<eng::ResourceRequest> request_;
  std::shared_ptr<eng::Prefab> resource_;
  eng::Ref<eng::SceneObject> instance_;
  bool loaded_ = false;
};

// Over a component class: `entity` is the instance's T.
template <class T>
class ManagedPrefab : public ManagedPrefabBase {
 public:
  using ManagedPrefabBase::ManagedPrefabBase;
  T* entity() const { return entity_.get(); }

 protected:
  bool TakeEntity(eng::SceneObject& instance) override;
  void DropEntity() override { entity_ = {}; }

 private:
  eng::Ref<T> entity_;
};

}  // namespace Vantor

#include "platform/engine/core/SceneObject.h"

namespace Vantor {

template <class T>
bool ManagedPrefab<T>::TakeEntity(eng::SceneObject& instance) {
  if constexpr (std::is_same_v<T, eng::SceneObject>) {
    entity_ = eng::Ref<T>(&instance);
    return true;
  } else {
    T* component = instance.GetComponent<T>();
    entity_ = eng::Ref<T>(component);
    return component != nullptr;
  }
}

}  // namespace Vantor
