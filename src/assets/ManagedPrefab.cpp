/*
 * Loads templates and makes, places and destroys their instances. The typed ManagedPrefab in the
 * header makes its instances with the helpers here, while the plain form, defined here, uses
 * InstantiateUnder in its own OnLoad. Both forms destroy their instance before the base Release
 * drops the template.
 */
#include "assets/ManagedPrefab.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

namespace Vantor {

namespace managed_detail {

// The returned reference is kept valid by the resource's asset, not by this function, so use it
// only while the resource holds that asset.
const eng::Prefab& RequireTemplate(Resource& resource) {
  std::shared_ptr<eng::Prefab> prefab = resource.GetAsset<eng::Prefab>();
  if (!prefab) throw std::invalid_argument("找不到资源");
  if (!prefab->root()) throw std::invalid_argument("资源导入未完成 " + resource.name());
  return *prefab;
}

eng::SceneObject& InstantiateUnder(const eng::Prefab& prefab, eng::Transform* under, bool keepWorld) {
  if (!keepWorld) {
    eng::SceneObject& made = eng::Instantiate(prefab, under);
    made.transform().SetAsLastSibling();
    return made;
  }
  // Made at the root first, so that attaching with `true` can keep the world placement; with no
  // `under` it stays there.
  eng::SceneObject& made = eng::Instantiate(prefab, nullptr);
  if (under) made.transform().SetParent(under, true);
  return made;
}

void Retire(eng::SceneObject& instance) {
  instance.SetActive(false);
  instance.transform().SetParent(nullptr, true);
}

}  // namespace managed_detail

ManagedPrefabBase::ManagedPrefabBase(IBehaviour* parent, bool isCache, eng::Transform* overwriteTrans)
    : isCache(isCache), m_Behaviour(parent), m_OverwriteTrans(overwriteTrans) {}

void ManagedPrefabBase::LoadAsync(IManagedResourceUser& user, const std::string& path, Callback onLoad) {
  ManagedResource::LoadAsync<eng::Prefab>(user, path, std::move(onLoad), AssetLoadType::Single);
}

const std::string& ManagedPrefabBase::path() const {
  // A static, because the result is returned by reference.
  static const std::string none;
  return resource() ? resource()->name() : none;
}

std::shared_ptr<eng::Prefab> ManagedPrefabBase::prefab() const { return GetAsset<eng::Prefab>(); }

eng::Transform* ManagedPrefabBase::Under() const {
  if (eng::Transform* t = m_OverwriteTrans.get()) return t;
  IBehaviour* parent = m_Behaviour.get();
  return parent ? parent->refTransform() : nullptr;
}

void ManagedPrefabBase::DestroyInstance(eng::Ref<eng::SceneObject>& instance) {
  if (eng::SceneObject* made = instance.get()) eng::Destroy(*made);
  instance = {};
}

// The base destructor cannot reach the Release override, so the instance is destroyed here.
ManagedPrefab<eng::SceneObject>::~ManagedPrefab() { DestroyInstance(m_Entity); }

void ManagedPrefab<eng::SceneObject>::Release() {
  DestroyInstance(m_Entity);
  m_Missing = false;
  ManagedResource::Release();
}

void ManagedPrefab<eng::SceneObject>::OnLoad(Resource& resource) {
  // A missing template makes nothing here; the typed form reports it.
  std::shared_ptr<eng::Prefab> asset = resource.GetAsset<eng::Prefab>();
  // Set before the isCache test, so that a caching handle reports a missing template too.
  m_Missing = !asset || !asset->root();
  if (isCache || m_Missing) return;
  m_Entity = &managed_detail::InstantiateUnder(*asset, Under(), useOriginalTrans);
}

}  // namespace Vantor
