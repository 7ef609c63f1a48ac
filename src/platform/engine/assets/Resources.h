#pragma once
// Built-in resources: assets loaded by path from, in this order, the prefab registry (templates built by
// code), the settings registry (path -> C++ type, read from <path>.json), files under the resource folder
// (Application::shippedAssetsPath(): .atlas.json atlases, .png / .jpg textures, .txt / .bytes / .lua / .json
// text assets, and what other layers add) and assets registered by tests. A missing path reads absent
// (no exception, no log line); a path that is not a safe relative path is refused with an error line.
// Loaded assets are owned by the store; callers keep Refs (or shared_ptrs, which also keep them loaded).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Settings.h"
#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/Object.h"

namespace eng {

class Engine;

namespace detail {
template <class T>
struct IsSettingsAsset : std::false_type {};
template <class T>
struct IsSettingsAsset<Settings<T>> : std::true_type {
  using Value = T;
};
}  // namespace detail

// What a load asks for: a type (Object for anything) and, for settings assets, how to read the JSON.
struct AssetWant {
  std::type_index type = typeid(Object);
  bool (*is)(const Object*) = [](const Object* o) { return o != nullptr; };
  // Settings<T> wants: reads the JSON text (throws SettingsError).
  std::function<std::shared_ptr<Object>(std::string_view json, const std::string& file, std::string name)> fromJson;

  template <class T>
  bool Accepts() const {
    return type == typeid(T) || type == typeid(Object);
  }
  bool Matches(const Object* o) const { return o && is(o); }

  template <class T>
  static AssetWant Of() {
    static_assert(std::is_base_of_v<Object, T>, "assets are engine objects");
    AssetWant w;
    w.type = typeid(T);
    w.is = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
    if constexpr (detail::IsSettingsAsset<T>::value) {
      using V = typename detail::IsSettingsAsset<T>::Value;
      w.fromJson = [](std::string_view json, const std::string& file, std::string name) -> std::shared_ptr<Object> {
        return std::make_shared<Settings<V>>(std::move(name), ReadSettings<V>(json, file));
      };
    }
    return w;
  }
};

// A loaded asset and the sub-assets that come with it (an atlas's texture and sprites).
struct LoadedAsset {
  std::shared_ptr<Object> main;
  std::vector<std::shared_ptr<Object>> subAssets;
  explicit operator bool() const { return main != nullptr; }
};

class ResourceStore;

// A reader for files under the resource folder that end in `suffix` (".skel.json"). Readers added later are
// tried first, so a longer suffix added by another layer wins over ".json".
struct FileReader {
  std::string suffix;
  std::function<bool(const AssetWant&)> accepts;
  std::function<LoadedAsset(ResourceStore& store, const std::string& assetPath, const std::filesystem::path& file,
                            const AssetWant& want, std::string* error)>
      read;
  // The folder the path is looked up in; empty: the resource folder.
  std::filesystem::path root;
};

// An asynchronous load; done in a later frame (the next by default).
class ResourceRequest : public AsyncOperation {
 public:
  ResourceRequest(ResourceStore& store, std::string path, AssetWant want, int64_t startFrame, int delayFrames);
  // Null until done, and when the load found nothing.
  const std::shared_ptr<Object>& asset() const { return asset_; }
  template <class T>
  std::shared_ptr<T> Get() const {
    return std::dynamic_pointer_cast<T>(asset_);
  }
  const std::string& path() const { return path_; }
  void Pump() override;

 private:
  ResourceStore* store_;
  std::string path_;
  AssetWant want_;
  int64_t startFrame_;
  int delay_;
  std::shared_ptr<Object> asset_;
};

// Per-engine store behind the Resources facade (Engine::Service<ResourceStore>()).
class ResourceStore {
 public:
  explicit ResourceStore(Engine& engine);
  ~ResourceStore();
  ResourceStore(const ResourceStore&) = delete;
  ResourceStore& operator=(const ResourceStore&) = delete;

  Engine& engine() const { return engine_; }
  PrefabRegistry& prefabs();

  template <class T>
  std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadRaw(path, AssetWant::Of<T>()).main);
  }
  template <class T>
  std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
    return LoadAsyncRaw(path, AssetWant::Of<T>());
  }
  // The asset at the path and its sub-assets, those that are T's, in order.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAll(std::string_view path) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& o : LoadAllRaw(path))
      if (auto t = std::dynamic_pointer_cast<T>(o)) out.push_back(std::move(t));
    return out;
  }
  // The asset at the path (loading it if needed), then every loaded asset of that path and their
  // sub-assets, each once.
  std::vector<std::shared_ptr<Object>> LoadAllRaw(std::string_view path);

  LoadedAsset LoadRaw(std::string_view path, const AssetWant& want);
  std::shared_ptr<ResourceRequest> LoadAsyncRaw(std::string_view path, const AssetWant& want);

  // Drops the store's hold on the asset; Refs to it read absent from now on. Templates are refused.
  void Unload(const Object& asset);
  // Frees every loaded asset that nothing holds (no shared_ptr outside the store, no Ref, for an atlas none
  // of its sprites either). Done at once; the operation completes in the next frame.
  std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
  int loadedCount() const;
  // Takes over assets that a bundle closed with Unload(false) leaves behind; freed by UnloadUnusedAssets.
  void Adopt(LoadedAsset asset);
  bool IsCached(std::string_view path) const;

  // Settings registry: `path` reads Settings<T> from <path>.json.
  template <class T>
  void RegisterSettings(std::string path) {
    settings_[std::move(path)] = AssetWant::Of<Settings<T>>().fromJson;
  }
  void AddFileReader(FileReader reader);
  // Files under `root` are read before the resource folder's, by the built-in readers, for the assets that
  // `accepts` takes (a run's own texts); a path the folder does not hold falls through to the resource folder.
  void AddOverlayFolder(std::filesystem::path root, std::function<bool(const AssetWant&)> accepts);
  void AddTestAsset(std::string path, std::shared_ptr<Object> asset);

  // For the test host: async loads finish this many frames after they start (default 1); the next `count`
  // loads of a path (resource path or bundle file path) fail.
  void SetLoadDelay(int frames) { loadDelay_ = frames < 0 ? 0 : frames; }
  int loadDelay() const { return loadDelay_; }
  void FailNextLoads(std::string path, int count);
  // True (and one failure used up) when the next load of `path` is to fail.
  bool TakeFailure(std::string_view path);

  int gcCollectCount = 0;

  std::filesystem::path resourceRoot() const;
  std::filesystem::path dataRoot() const;

 private:
  struct Entry {
    std::shared_ptr<Object> main;
    std::vector<std::weak_ptr<Object>> subAssets;
    std::vector<long> owners;  // owners of each sub-asset inside the asset when it was stored
  };
  static Entry MakeEntry(const LoadedAsset& loaded);
  LoadedAsset FromFiles(const std::string& path, const AssetWant& want);
  static bool Held(const Entry& e);

  Engine& engine_;
  std::map<std::string, std::vector<Entry>, std::less<>> cache_;
  std::map<std::string, std::function<std::shared_ptr<Object>(std::string_view, const std::string&, std::string)>,
           std::less<>>
      settings_;
  std::vector<FileReader> readers_;
  std::map<std::string, std::vector<std::shared_ptr<Object>>, std::less<>> testAssets_;
  std::map<std::string, int, std::less<>> failures_;
  int loadDelay_ = 1;
};

// Facade over the current engine's store.
class Resources {
 public:
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return store().Load<T>(path);
  }
  template <class T>
  static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
    return store().LoadAsync<T>(path);
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view path) {
    return store().LoadAll<T>(path);
  }
  static void UnloadAsset(const Object& asset) { store().Unload(asset); }
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets() { return store().UnloadUnusedAssets(); }
  static ResourceStore& store();
};

// There is no garbage collector here; a collection request is only counted (ResourceStore::gcCollectCount).
struct GC {
  static void Collect();
};

// Reads a whole file of at most maxBytes; false with `error` set otherwise.
bool ReadWholeFile(const std::filesystem::path& file, std::string& out, size_t maxBytes, std::string* error);
// Lower-case ASCII copy.
std::string ToLowerAscii(std::string_view s);
// A copy fit for a log line (control characters shown as \xNN).
std::string Printable(std::string_view s);

}  // namespace eng
