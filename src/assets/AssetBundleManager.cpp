/*
 * Hands out reference-counted bundle records by name and closes them when the last holder lets go.
 * Load looks in the cache first; otherwise it takes the bound entry, turns its file name into a
 * path under one of two roots and starts an open whose record the cache then tracks. A Load that
 * returns a record needs one matching Unload. Opening is asynchronous, so IsReady and HasError
 * tell how it went, and DropErrors forgets the failures.
 */
#include "assets/AssetBundleManager.h"

#include <system_error>

#include "assets/PathUtility.h"
#include "core/korvet/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SafePath.h"
#include "platform/engine/core/Application.h"

namespace Vantor {

std::filesystem::path AssetBundleManager::remoteAssetBundleDir() {
  return std::filesystem::path(eng::Application::persistentDataPath()) / "assets";
}

std::filesystem::path AssetBundleManager::localAssetBundleDir() {
  return std::filesystem::path(eng::Application::shippedAssetsPath()) / "assets";
}

AssetBundleManager::AssetBundleManager(IBehaviour* parent) : NUIBehaviour(parent, nullptr) {
  m_AssetBundleDirs[static_cast<int32_t>(AssetBundleFrom::Remote)] = remoteAssetBundleDir().string();
  m_AssetBundleDirs[static_cast<int32_t>(AssetBundleFrom::Local)] = localAssetBundleDir().string();
  m_Cache = MakeNode<AssetBundleCache>(*this);
}

// An empty path means refusal: no such root, a name that does not resolve, or one that leaves the
// root.
std::filesystem::path AssetBundleManager::FileOf(AssetBundleFrom from, const std::string& tiny) const {
  auto root = m_AssetBundleDirs.find(static_cast<int32_t>(from));
  if (root == m_AssetBundleDirs.end()) return {};
  std::optional<std::filesystem::path> file = eng::ResolveUnder(root->second, tiny);
  if (!file) return {};
  // Folding the dots first lets the check judge a name such as a/../../b by where it ends up; this
  // step works on the text alone and reads no links on disk.
  std::filesystem::path normal = file->lexically_normal();
  if (!eng::IsInsideRoot(normal, root->second)) return {};
  return normal;
}

NodeRef<AssetBundleLoadRequest> AssetBundleManager::CreateLoadRequest(const std::string& path, uint32_t crc) {
  return MakeNode<AssetBundleLoadRequest>(*this, path, crc);
}

AssetBundlePtr AssetBundleManager::LoadAsync(const std::string& name) { return Load(name, true); }

AssetBundlePtr AssetBundleManager::Load(const std::string& name, bool recursive) {
  AssetBundlePtr held = m_Cache->GetCache(name);
  // A record still opening is shared too, so a second Load joins that open and raises the count
  // from 1 to 2.
  if (!held) held = m_Cache->GetLoadingCache(name);
  if (held) {
    held->IncRef();
    // A record first opened as a dependency holds none of its own yet; a recursive load makes up
    // for that here.
    if (recursive) HoldDependencies(*held);
    return held;
  }
  const AssetBundleBindData* entry = m_Binder.Get(name);
  if (!entry) {
    Debug::LogError("AssetBundleManager: not bound: " + eng::Printable(name));
    return nullptr;
  }
  std::filesystem::path file = FileOf(entry->from, entry->data.tiny);
  if (file.empty()) {
    Debug::LogError("AssetBundleManager: the file name leaves its root: " + eng::Printable(name));
    return nullptr;
  }
  NodeRef<AssetBundleLoadRequest> request = CreateLoadRequest(file.string(), entry->data.crc);
  auto bundle = m_Cache->Add(std::make_shared<AssetBundle>(entry->data, request->status(), 1));
  if (recursive) HoldDependencies(*bundle);
  return bundle;
}

void AssetBundleManager::Unload(const AssetBundlePtr& bundle) { Release(bundle, true); }

void AssetBundleManager::Release(const AssetBundlePtr& bundle, bool /*recursive*/) {
  // Closing a record sets its count to 0, so a late release through an old pointer stops here
  // instead of taking the count to -1.
  if (!bundle || bundle->IsZeroRef()) return;
  bundle->DecRef();
  if (!bundle->IsZeroRef()) return;
  // Whoever let go last, the dependencies this record holds are let go once.
  if (bundle->dependenciesHeld) {
    bundle->dependenciesHeld = false;
    for (const auto& dep : bundle->data.dependencies) {
      // HoldDependencies skips the bundle's own name, so no count is owed for it.
      if (dep == bundle->data.name) continue;
      AssetBundlePtr held = m_Cache->GetCache(dep);
      if (!held) held = m_Cache->GetLoadingCache(dep);
      if (held) Release(held, false);
    }
  }
  m_Cache->Remove(bundle);
}

void AssetBundleManager::HoldDependencies(AssetBundle& bundle) {
  // Once per record, so that repeated loads and the one release at 0 stay balanced.
  if (bundle.dependenciesHeld) return;
  bundle.dependenciesHeld = true;
  // Dependencies are loaded one level deep: if A lists B and B lists C, loading A opens C only
  // when A lists it too.
  for (const auto& dep : bundle.data.dependencies)
    if (dep != bundle.data.name) Load(dep, false);
}

// A bundle that failed for good counts as ready as well, because the cache keeps it in the loaded
// map; its GetAssetBundle then gives null.
bool AssetBundleManager::IsReady(const std::string& name, bool recursive) const {
  AssetBundlePtr bundle = m_Cache->GetCache(name);
  if (!bundle) return false;
  if (recursive)
    for (const auto& dep : bundle->data.dependencies)
      if (!m_Cache->Contains(dep)) return false;
  return true;
}

bool AssetBundleManager::IsScriptBundle(const std::string& name) {
  static const std::string skill = PathUtility::GetSkillScriptPath(""), summon = PathUtility::GetSummonScriptPath("");
  // Searching back from position 0 can match only at the start, so this is a prefix test.
  return name.rfind(skill, 0) == 0 || name.rfind(summon, 0) == 0;
}

// Failed script bundles stay in the error list but do not raise this.
bool AssetBundleManager::HasError() const {
  for (const auto& bundle : m_Cache->errors())
    if (!IsScriptBundle(bundle->data.name)) return true;
  return false;
}

void AssetBundleManager::DropErrors(bool deleteFiles) {
  std::error_code ec;
  const std::filesystem::path remote = m_AssetBundleDirs[static_cast<int32_t>(AssetBundleFrom::Remote)];
  if (!std::filesystem::exists(remote, ec)) return;
  for (const auto& bundle : m_Cache->m_Errors) {
    const std::string& name = bundle->data.name;
    // Left in the loaded map, the failed record would be handed out by the next Load instead of a
    // new open starting.
    if (auto it = m_Cache->m_Cache.find(name); it != m_Cache->m_Cache.end() && it->second == bundle)
      m_Cache->m_Cache.erase(it);
    if (!deleteFiles) continue;
    const AssetBundleBindData* entry = m_Binder.Get(name);
    // Shipped files are neither deleted nor unbound, whatever deleteFiles says.
    if (!entry || entry->from != AssetBundleFrom::Remote) continue;
    // The path is worked out before the erase below, which destroys the record that entry points
    // to.
    std::filesystem::path file = FileOf(AssetBundleFrom::Remote, entry->data.tiny);
    // Unbound, the next asset step finds it missing and fetches it again; bound, it would stand for a file
    // that is gone until the asset list changes.
    m_Binder.dataBase.erase(name);
    if (file.empty()) continue;
    if (std::filesystem::is_regular_file(file, ec)) std::filesystem::remove(file, ec);
  }
  m_Cache->m_Errors.clear();
}

// Removes the downloaded folder alone; bindings and cached records stay as they are.
void AssetBundleManager::Delete() {
  std::error_code ec;
  const std::filesystem::path remote = m_AssetBundleDirs[static_cast<int32_t>(AssetBundleFrom::Remote)];
  if (std::filesystem::exists(remote, ec)) std::filesystem::remove_all(remote, ec);
}

}  // namespace Vantor
