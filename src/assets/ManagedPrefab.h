#pragma once
// Handles on an object template: they load it (Single), create an instance under a transform and destroy
// it again on release. ManagedPrefab<> (over eng::SceneObject) is the plain form; ManagedPrefab<T> over a
// component class keeps the instance's T.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "assets/ManagedResource.h"
#include "core/tree/IBehaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace eng {
class Prefab;
class Transform;
}  // namespace eng

namespace Vantor {

class ManagedPrefabBase : public ManagedResource {
 public:
  // `overwriteTrans`: where instances go; the reference transform of `parent` when null.
  ManagedPrefabBase(IBehaviour* parent, bool isCache, eng::Transform* overwriteTrans);
  explicit ManagedPrefabBase(eng::Transform* overwriteTrans) : ManagedPrefabBase(nullptr, false, overwriteTrans) {}
  ManagedPrefabBase(const ManagedPrefabBase&) = delete;
  ManagedPrefabBase& operator=(const ManagedPrefabBase&) = delete;

  void LoadAsync(IManagedResourceUser& user, const std::string& path, Callback onLoad);

  IBehaviour* behaviour() const { return m_Behaviour.get(); }
  void SetBehaviour(IBehaviour* parent) { m_Behaviour = parent; }
  eng::Transform* overwriteTrans() const { return m_OverwriteTrans.get(); }
  void SetOverwriteTrans(eng::Transform* t) { m_OverwriteTrans = t; }
  // The path of the held template, empty when none is held.
  const std::string& path() const;
  // The loaded template; none before the load ends or when the path had none.
  std::shared_ptr<eng::Prefab> prefab() const;

  bool isCache = false;

 protected:
  // Where instances are attached: `overwriteTrans`, else the reference transform of `behaviour`.
  eng::Transform* Under() const;
  // Destroys an instance made by this handle.
  static void DestroyInstance(eng::Ref<eng::SceneObject>& instance);

 private:
  NodeRef<IBehaviour> m_Behaviour;
  eng::Ref<eng::Transform> m_OverwriteTrans;
};

// Over a component class: `entity` is the T of the instance `go`. Loading the same path again makes a
// new instance; the earlier one is destroyed so that no instance outlives its handle.
template <class T = eng::SceneObject>
class ManagedPrefab : public ManagedPrefabBase {
 public:
  using ManagedPrefabBase::ManagedPrefabBase;
  ~ManagedPrefab() override { DestroyInstance(m_Go); }

  // A finished load that could not be instantiated (no template) does not count as done.
  bool IsLoadingDone() override { return ManagedResource::IsLoadingDone() && !m_Failed; }
  // The load has ended and there is no template to make: IsLoadingDone will never hold.
  bool IsTemplateMissing() { return IsLoadFailed() || (ManagedResource::IsLoadingDone() && m_Failed); }
  void Release() override {
    DestroyInstance(m_Go);
    m_Entity = {};
    m_Failed = false;
    ManagedResource::Release();
  }

  // Set before the load completes: nothing is instantiated.
  bool isKill = false;

  eng::SceneObject* go() const { return m_Go.get(); }
  eng::SceneObject* instance() const { return m_Go.get(); }
  T* entity() const { return m_Go ? m_Entity.get() : nullptr; }
  std::string ToString() const {
    return std::string("go: ") + (m_Go ? m_Go->name() : std::string("none")) + "\nentity: " +
           (entity() ? "present" : "none");
  }

 protected:
  void OnLoad(Resource& resource) override { OnReload(resource); }
  void OnReload(Resource& resource) override;

 private:
  eng::Ref<eng::SceneObject> m_Go;
  eng::Ref<T> m_Entity;
  bool m_Failed = false;
};

// The plain form: `entity` is the instance; a second load of the same path makes none.
template <>
class ManagedPrefab<eng::SceneObject> : public ManagedPrefabBase {
 public:
  ManagedPrefab(IBehaviour* parent, bool isCache, eng::Transform* overwriteTrans)
      : ManagedPrefabBase(parent, isCache, overwriteTrans) {}
  // `useOriginalTrans`: attach keeping the instance's world placement.
  ManagedPrefab(bool useOriginalTrans, IBehaviour* parent, bool isCache, eng::Transform* overwriteTrans)
      : ManagedPrefabBase(parent, isCache, overwriteTrans), useOriginalTrans(useOriginalTrans) {}
  explicit ManagedPrefab(eng::Transform* overwriteTrans) : ManagedPrefabBase(overwriteTrans) {}
  ~ManagedPrefab() override;

  // A finished load without a template does not count as done, as with the typed form.
  bool IsLoadingDone() override { return ManagedResource::IsLoadingDone() && !m_Missing; }
  bool IsTemplateMissing() { return IsLoadFailed() || (ManagedResource::IsLoadingDone() && m_Missing); }
  void Release() override;

  eng::SceneObject* entity() const { return m_Entity.get(); }
  eng::SceneObject* instance() const { return m_Entity.get(); }

  bool useOriginalTrans = false;

 protected:
  void OnLoad(Resource& resource) override;

 private:
  eng::Ref<eng::SceneObject> m_Entity;
  bool m_Missing = false;
};

namespace managed_detail {
// The loaded template of `resource`; throws the argument errors "找不到资源" (no asset) and
// "资源导入未完成 <name>" (a template without content).
const eng::Prefab& RequireTemplate(Resource& resource);
// An instance attached under `under`, in local placement or keeping its world placement.
eng::SceneObject& InstantiateUnder(const eng::Prefab& prefab, eng::Transform* under, bool keepWorld);
// Hides and detaches an instance that is about to be destroyed.
void Retire(eng::SceneObject& instance);
}  // namespace managed_detail

template <class T>
void ManagedPrefab<T>::OnReload(Resource& resource) {
  m_Failed = true;
  const eng::Prefab& asset = managed_detail::RequireTemplate(resource);
  m_Failed = false;
  if (isKill || isCache) return;
  eng::SceneObject& made = managed_detail::InstantiateUnder(asset, Under(), false);
  // The earlier instance leaves its parent at once; its destruction follows at the end of the frame.
  if (eng::SceneObject* earlier = m_Go.get()) managed_detail::Retire(*earlier);
  DestroyInstance(m_Go);
  m_Go = &made;
  m_Entity = eng::Ref<T>(made.GetComponent<T>());
}

}  // namespace Vantor
