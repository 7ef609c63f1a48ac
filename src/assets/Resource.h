#pragma once
// One load of an asset by path (a reference count, a load job and a loaded event), and the jobs that read
// the built-in resources or an asset out of an open bundle.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundleCache.h"
#include "assets/AssetBundleLoadRequest.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Resources.h"

namespace Vantor {

class AssetBundleManager;

enum class AssetLoadType : int32_t { Single = 0, Multi = 1, WithSubAssets = 2 };

// The requested asset type: what the built-in store matches, and how a bundle read of it starts.
struct AssetType {
  eng::AssetWant want;
  std::function<std::shared_ptr<eng::AssetBundleRequest>(eng::AssetBundle&, const std::string&, AssetLoadType)> read;

  template <class T>
  static AssetType Of() {
    AssetType t;
    t.want = eng::AssetWant::Of<T>();
    t.read = [](eng::AssetBundle& bundle, const std::string& name,
                AssetLoadType type) -> std::shared_ptr<eng::AssetBundleRequest> {
      switch (type) {
        case AssetLoadType::WithSubAssets: return bundle.LoadAssetWithSubAssetsAsync<T>(name);
        case AssetLoadType::Multi: return bundle.LoadAllAssetsAsync<T>();
        case AssetLoadType::Single: return bundle.LoadAssetAsync<T>(name);
      }
      return nullptr;
    };
    return t;
  }
};

class ITask {
 public:
  virtual ~ITask() = default;
  virtual void Exec() = 0;
  virtual bool IsDone() const = 0;
  virtual bool HasError() const = 0;
  virtual void Unload() = 0;
  // True when a new attempt was started.
  virtual bool Retry() = 0;
  virtual void Term() = 0;
};

class IAssetLoadJob : public ITask {
 public:
  virtual AssetLoadType assetLoadType() const = 0;
  virtual void setAssetLoadType(AssetLoadType type) = 0;
  virtual std::shared_ptr<eng::Object> GetPlainAsset() const = 0;
  virtual std::vector<std::shared_ptr<eng::Object>> GetPlainAssets() const = 0;

  template <class T>
  std::shared_ptr<T> GetAsset() const {
    return std::dynamic_pointer_cast<T>(GetPlainAsset());
  }
  template <class T>
  std::vector<std::shared_ptr<T>> GetAssets() const {
    std::vector<std::shared_ptr<T>> out;
    for (auto& o : GetPlainAssets())
      if (auto t = std::dynamic_pointer_cast<T>(o)) out.push_back(std::move(t));
    return out;
  }
};

class AssetLoadJobBase : public IAssetLoadJob {
 public:
  explicit AssetLoadJobBase(AssetLoadType type) : m_AssetLoadType(type) {}
  AssetLoadType assetLoadType() const override { return m_AssetLoadType; }
  void setAssetLoadType(AssetLoadType type) override { m_AssetLoadType = type; }
  void Exec() override;  // throws std::logic_error: not implemented
  void Unload() override {}
  bool Retry() override { return false; }
  void Term() override {}
  std::vector<std::shared_ptr<eng::Object>> GetPlainAssets() const override;  // not implemented

 private:
  AssetLoadType m_AssetLoadType;
};

// Synchronous built-in load.
class ResourceLoadJob : public AssetLoadJobBase {
 public:
  ResourceLoadJob(const std::string& path, const AssetType& type, AssetLoadType loadType);
  bool IsDone() const override { return true; }
  bool HasError() const override { return !assets; }
  std::shared_ptr<eng::Object> GetPlainAsset() const override;
  std::vector<std::shared_ptr<eng::Object>> GetPlainAssets() const override;
  void Unload() override;

  std::optional<std::vector<std::shared_ptr<eng::Object>>> assets;
};

// Asynchronous built-in load of one asset.
class ResourceLoadAsyncJob : public AssetLoadJobBase {
 public:
  static inline int32_t retryMax = 10;

  ResourceLoadAsyncJob(std::string assetName, AssetType type);
  bool IsDone() const override { return !request || request->isDone(); }
  bool HasError() const override { return request && request->isDone() && !request->asset(); }
  std::shared_ptr<eng::Object> GetPlainAsset() const override;
  void Unload() override;
  bool Retry() override;

  int32_t retryCount = 0;
  std::string assetName;
  AssetType type;
  std::shared_ptr<eng::ResourceRequest> request;
};

// Reads an asset out of a bundle once the bundle manager reports it (and its dependencies) opened.
// Its steps run on a node under the bundle manager; the job stays reachable through its resource.
class AssetBundleLoadAsyncJob : public IAssetLoadJob, public std::enable_shared_from_this<AssetBundleLoadAsyncJob> {
 public:
  static inline int32_t retryMax = 10;
  enum class Flag : uint32_t { None = 0, Ready = 1, Error = 2 };
  using AssetBundleLoadAsyncJobFlag = FlagHolder<Flag>;
  enum class State : int32_t { WaitReady = 0, LoadAssetBundle = 1, Ready = 2, Error = 3 };

  class Node : public NUIBehaviour {
   public:
    Node(IBehaviour* parent, std::weak_ptr<AssetBundleLoadAsyncJob> job)
        : NUIBehaviour(parent, nullptr), m_Job(std::move(job)) {}
    void OnUpdateState() override;

   private:
    std::weak_ptr<AssetBundleLoadAsyncJob> m_Job;
  };

  // Makes the job and its node under `manager`.
  static std::shared_ptr<AssetBundleLoadAsyncJob> Create(AssetBundleManager& manager, AssetBundlePtr bundle,
                                                         AssetType type, AssetLoadType loadType);
  AssetBundleLoadAsyncJob(AssetBundleManager& manager, AssetBundlePtr bundle, AssetType type, AssetLoadType loadType);

  AssetLoadType assetLoadType() const override { return m_AssetLoadType; }
  void setAssetLoadType(AssetLoadType type) override { m_AssetLoadType = type; }
  void Exec() override;  // not implemented
  // A read that failed for good also counts as done, so that the cache lets go of it.
  bool IsDone() const override { return m_Terminated && (flag.HasFlag(Flag::Ready) || flag.HasFlag(Flag::Error)); }
  bool HasError() const override { return m_Terminated && flag.HasFlag(Flag::Error); }
  std::shared_ptr<eng::Object> GetPlainAsset() const override;
  std::vector<std::shared_ptr<eng::Object>> GetPlainAssets() const override;
  void Unload() override;
  // Bundle opens are retried by the bundle cache; a read over a failed bundle is not.
  bool Retry() override { return false; }
  void Term() override;

  void Step(SubState& state);

  int32_t retryCount = 0;
  NodeRef<AssetBundleManager> assetBundleManager;
  AssetBundlePtr assetBundle;
  AssetType type;
  std::shared_ptr<eng::AssetBundleRequest> assetBundleRequest;
  AssetBundleLoadAsyncJobFlag flag;
  NodeRef<Node> node;

 private:
  void Finish();
  AssetLoadType m_AssetLoadType;
  bool m_Terminated = false;
};

class IResource {
 public:
  virtual ~IResource() = default;
  virtual const std::string& name() const = 0;
  virtual void setName(std::string name) = 0;
  virtual int32_t reference() const = 0;
  virtual void setReference(int32_t value) = 0;
  virtual std::shared_ptr<ITask> task() const = 0;
  virtual void setTask(std::shared_ptr<ITask> task) = 0;
  virtual void OnLoad() = 0;
  virtual bool IsLoadingDone() const = 0;
  virtual bool HasError() const = 0;
  virtual void Unload() = 0;
  virtual bool Retry() = 0;
  virtual void Term() = 0;
};

class Resource : public IResource {
 public:
  enum class Flag : uint32_t { None = 0, Local = 1 };
  using ResourceFlag = FlagHolder<Flag>;
  using OnLoadResource = std::function<void(IResource&)>;

  Resource(std::string name, std::shared_ptr<IAssetLoadJob> job, Flag flags = Flag::None);

  const std::string& name() const override { return m_Name; }
  void setName(std::string name) override { m_Name = std::move(name); }
  int32_t reference() const override { return m_Reference; }
  void setReference(int32_t value) override { m_Reference = value; }
  std::shared_ptr<ITask> task() const override { return m_Job; }
  // Kept only when it is a load job.
  void setTask(std::shared_ptr<ITask> task) override { m_Job = std::dynamic_pointer_cast<IAssetLoadJob>(task); }
  const std::shared_ptr<IAssetLoadJob>& job() const { return m_Job; }
  // Listeners of the loaded event; gone after Unload.
  void AddOnLoad(OnLoadResource listener);
  size_t onLoadCount() const { return m_OnLoad ? m_OnLoad->size() : 0; }
  void OnLoad() override;
  bool IsLoadingDone() const override { return m_Job && m_Job->IsDone(); }
  bool HasError() const override { return m_Job && m_Job->HasError(); }
  void Unload() override;
  bool Retry() override { return m_Job && m_Job->Retry(); }
  void Term() override {
    if (m_Job) m_Job->Term();
  }
  std::shared_ptr<eng::Object> GetPlainAsset() const { return m_Job ? m_Job->GetPlainAsset() : nullptr; }
  std::vector<std::shared_ptr<eng::Object>> GetPlainAssets() const {
    return m_Job ? m_Job->GetPlainAssets() : std::vector<std::shared_ptr<eng::Object>>{};
  }
  template <class T>
  std::shared_ptr<T> GetAsset() const {
    return m_Job ? m_Job->GetAsset<T>() : nullptr;
  }
  template <class T>
  std::vector<std::shared_ptr<T>> GetAssets() const {
    return m_Job ? m_Job->GetAssets<T>() : std::vector<std::shared_ptr<T>>{};
  }

  ResourceFlag flag;

 private:
  std::string m_Name;
  int32_t m_Reference = 0;
  std::shared_ptr<IAssetLoadJob> m_Job;
  std::unique_ptr<std::vector<OnLoadResource>> m_OnLoad;
};

struct ResourceExist {
  // Whether an object template exists at the path in the built-in resources (loads it to find out).
  static bool Check(const std::string& path);
};

}  // namespace Vantor
