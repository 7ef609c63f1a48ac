/*
 * Implements the load jobs and the Resource that wraps one. ResourceLoadJob finishes inside its
 * constructor, ResourceLoadAsyncJob starts a request there and is polled, and
 * AssetBundleLoadAsyncJob is moved along by a node that calls Step. A Resource forwards status,
 * asset and retry calls to its job, which lets a ResourceCache poll it and call OnLoad. Unload on
 * a Resource drops the job, after which it reports neither done nor failed.
 */
#include "assets/Resource.h"

#include <stdexcept>
#include <typeinfo>

#include "assets/AssetBundleManager.h"
#include "core/korvet/Debug.h"
#include "platform/engine/assets/Prefab.h"

namespace Vantor {

namespace {
// Tests the type asked for, not the object found: a prefab requested as eng::Object gives false
// here, which is why ResourceLoadAsyncJob::Unload also tests the asset itself.
bool IsTemplateType(const eng::AssetWant& want) { return want.type == typeid(eng::Prefab); }
}  // namespace

void AssetLoadJobBase::Exec() { throw std::logic_error("AssetLoadJobBase::Exec is not implemented"); }

// ResourceLoadAsyncJob does not override this, so asking it for a list throws; its one asset is
// read with GetPlainAsset.
std::vector<std::shared_ptr<eng::Object>> AssetLoadJobBase::GetPlainAssets() const {
  throw std::logic_error("GetPlainAssets is not implemented for this job");
}

ResourceLoadJob::ResourceLoadJob(const std::string& path, const AssetType& type, AssetLoadType loadType)
    : AssetLoadJobBase(loadType) {
  eng::ResourceStore& store = eng::Resources::store();
  switch (loadType) {
    case AssetLoadType::Single:
      assets.emplace(std::vector<std::shared_ptr<eng::Object>>{store.LoadRaw(path, type.want).main});
      break;
    case AssetLoadType::Multi:
    case AssetLoadType::WithSubAssets: {
      // Set before the loop, so that no match leaves an empty list rather than no list, which
      // HasError would report as a failure.
      assets.emplace();
      for (auto& o : store.LoadAllRaw(path))
        if (type.want.Matches(o.get())) assets->push_back(std::move(o));
      break;
    }
  }
}

std::shared_ptr<eng::Object> ResourceLoadJob::GetPlainAsset() const {
  return assets && !assets->empty() ? assets->front() : nullptr;
}

std::vector<std::shared_ptr<eng::Object>> ResourceLoadJob::GetPlainAssets() const {
  return assets ? *assets : std::vector<std::shared_ptr<eng::Object>>{};
}

// Prefabs are not passed to UnloadAsset; the job only lets go of its pointer to them. The reset
// makes a second call do nothing.
void ResourceLoadJob::Unload() {
  if (!assets) return;
  for (const auto& o : *assets)
    if (o && !dynamic_cast<const eng::Prefab*>(o.get())) eng::Resources::UnloadAsset(*o);
  assets.reset();
}

ResourceLoadAsyncJob::ResourceLoadAsyncJob(std::string name, AssetType t)
    : AssetLoadJobBase(AssetLoadType::Single), assetName(std::move(name)), type(std::move(t)) {
  // Uses the members, because the parameters have been moved from.
  request = eng::Resources::store().LoadAsyncRaw(assetName, type.want);
}

std::shared_ptr<eng::Object> ResourceLoadAsyncJob::GetPlainAsset() const {
  return request && request->isDone() ? request->asset() : nullptr;
}

// Does nothing for an unfinished request; ResourceCache parks such loads and unloads them once
// they have ended.
void ResourceLoadAsyncJob::Unload() {
  if (request && request->isDone() && request->asset() && !IsTemplateType(type.want) &&
      !dynamic_cast<const eng::Prefab*>(request->asset().get()))
    eng::Resources::UnloadAsset(*request->asset());
}

// Replaces the failed request, so IsDone and HasError then speak for the new one. With retryMax at
// 10, a path is requested at most 11 times, counting the constructor's request.
bool ResourceLoadAsyncJob::Retry() {
  if (retryCount >= retryMax) return false;
  ++retryCount;
  request = eng::Resources::store().LoadAsyncRaw(assetName, type.want);
  return true;
}

// The node needs a weak pointer to the job, which exists only after make_shared, so a job made by
// the constructor alone has no node to step it. Being weak, the pointer does not keep the job
// alive; once the job is gone, the node kills itself at its next update.
std::shared_ptr<AssetBundleLoadAsyncJob> AssetBundleLoadAsyncJob::Create(AssetBundleManager& manager,
                                                                         AssetBundlePtr bundle, AssetType type,
                                                                         AssetLoadType loadType) {
  auto job = std::make_shared<AssetBundleLoadAsyncJob>(manager, std::move(bundle), std::move(type), loadType);
  job->node = MakeNode<Node>(manager, std::weak_ptr<AssetBundleLoadAsyncJob>(job));
  return job;
}

AssetBundleLoadAsyncJob::AssetBundleLoadAsyncJob(AssetBundleManager& manager, AssetBundlePtr bundle, AssetType t,
                                                 AssetLoadType loadType)
    : assetBundleManager(&manager), assetBundle(std::move(bundle)), type(std::move(t)), m_AssetLoadType(loadType) {}

void AssetBundleLoadAsyncJob::Node::OnUpdateState() {
  if (auto job = m_Job.lock())
    job->Step(state());
  else
    Kill();
}

void AssetBundleLoadAsyncJob::Exec() { throw std::logic_error("AssetBundleLoadAsyncJob::Exec is not implemented"); }

// IsDone and HasError need m_Terminated as well as a flag, so Step adds the flag and then comes
// here.
void AssetBundleLoadAsyncJob::Finish() {
  m_Terminated = true;
  if (Node* n = node.get(); n && !n->IsKilled()) {
    n->state().Term();
    n->Kill();
  }
}

void AssetBundleLoadAsyncJob::Step(SubState& s) {
  // The conditional yields a copy whose life the reference extends, so name does not point into
  // assetBundle.
  const std::string& name = assetBundle ? assetBundle->data.name : std::string();
  if (s.IsState(static_cast<int>(State::WaitReady))) {
    AssetBundleManager* manager = assetBundleManager.get();
    if (!manager || !assetBundle) {
      s.SetState(static_cast<int>(State::Error), true);
      return;
    }
    if (manager->IsReady(name, true)) s.SetState(static_cast<int>(State::LoadAssetBundle), true);
    return;
  }
  if (s.IsState(static_cast<int>(State::LoadAssetBundle))) {
    if (s.IsOnEnter()) {
      std::shared_ptr<eng::AssetBundle> bundle = assetBundle->GetAssetBundle();
      if (!bundle || bundle->isUnloaded() || !type.read) {
        s.SetState(static_cast<int>(State::Error), true);
        return;
      }
      // The asset is looked up by the last path segment: "atlas/uihome/uihome" gives "uihome", and
      // a name without a slash is used whole.
      size_t slash = name.rfind('/');
      std::string assetName = slash == std::string::npos ? name : name.substr(slash + 1);
      assetBundleRequest = type.read(*bundle, assetName, m_AssetLoadType);
      if (!assetBundleRequest) {
        s.SetState(static_cast<int>(State::Error), true);
        return;
      }
    }
    if (assetBundleRequest->isDone()) s.SetState(static_cast<int>(State::Ready), true);
    return;
  }
  if (s.IsState(static_cast<int>(State::Ready))) {
    if (s.IsOnEnter()) {
      flag.AddFlag(Flag::Ready);
      Finish();
    }
    return;
  }
  if (s.IsState(static_cast<int>(State::Error))) {
    if (s.IsOnEnter()) {
      Debug::LogErrorFormat("対象のファイルの読み込みに失敗しました{0}", eng::Printable(name));
      flag.AddFlag(Flag::Error);
      // Done with an error, so the resource cache drops it and a later load starts afresh.
      Finish();
    }
  }
}

std::shared_ptr<eng::Object> AssetBundleLoadAsyncJob::GetPlainAsset() const {
  return assetBundleRequest && assetBundleRequest->isDone() ? assetBundleRequest->asset() : nullptr;
}

std::vector<std::shared_ptr<eng::Object>> AssetBundleLoadAsyncJob::GetPlainAssets() const {
  if (!assetBundleRequest || !assetBundleRequest->isDone()) return {};
  return assetBundleRequest->allAssets();
}

// The bundle goes back to the manager once: after the reset, a later call returns at the top and
// the getters give null or an empty list.
void AssetBundleLoadAsyncJob::Unload() {
  if (!assetBundle) return;
  if (AssetBundleManager* manager = assetBundleManager.get()) manager->Unload(assetBundle);
  assetBundle.reset();
  assetBundleRequest.reset();
}

// Stops the node without setting m_Terminated, so a job stopped part-way does not report itself
// done.
void AssetBundleLoadAsyncJob::Term() {
  if (Node* n = node.get(); n && !n->IsKilled()) {
    n->state().Term();
    n->Kill();
  }
}

Resource::Resource(std::string name, std::shared_ptr<IAssetLoadJob> job, Flag flags)
    : m_Name(std::move(name)), m_Job(std::move(job)), m_OnLoad(std::make_unique<std::vector<OnLoadResource>>()) {
  flag.AddFlag(flags);
}

void Resource::AddOnLoad(OnLoadResource listener) {
  if (!m_OnLoad) m_OnLoad = std::make_unique<std::vector<OnLoadResource>>();
  m_OnLoad->push_back(std::move(listener));
}

void Resource::OnLoad() {
  if (!m_OnLoad) return;
  std::vector<OnLoadResource> listeners = *m_OnLoad;  // a listener may add or unload
  // A listener added during these calls waits for the next OnLoad, since the loop runs over the
  // copy.
  for (auto& l : listeners) l(*this);
}

void Resource::Unload() {
  if (!m_Job) return;
  m_Job->Unload();
  m_Job.reset();
  m_Reference = 0;
  m_OnLoad.reset();
}

bool ResourceExist::Check(const std::string& path) {
  return eng::Resources::store().Load<eng::Prefab>(path) != nullptr;
}

}  // namespace Vantor
