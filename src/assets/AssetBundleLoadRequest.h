#pragma once
// One asynchronous open of a bundle file with its expected CRC, as a node under the bundle manager.

#include <cstdint>
#include <memory>
#include <string>

#include "core/tree/NUIBehaviour.h"
#include "platform/engine/assets/AssetBundle.h"

namespace Vantor {

class IRetriable {
 public:
  virtual ~IRetriable() = default;
  virtual bool Retry() = 0;
  virtual int32_t GetRetryCount() const = 0;
};

class IAssetBundleLoadRequest : public IRetriable {
 public:
  virtual std::shared_ptr<eng::AssetBundle> assetBundle() const = 0;
  virtual bool IsDone() const = 0;
  virtual bool HasError() const = 0;
  virtual void Kill() = 0;
  virtual void Dispose() = 0;
};

// The 32-bit flag holder shared by the request and the resource jobs.
template <class Flag>
class FlagHolder {
 public:
  void AddFlag(Flag f) { m_Bits |= Bits(f); }
  void DelFlag(Flag f) { m_Bits &= ~Bits(f); }
  void SetFlag(Flag f, bool on) { on ? AddFlag(f) : DelFlag(f); }
  bool HasFlag(Flag f) const { return (m_Bits & Bits(f)) != 0; }
  bool OneTimeFlag(Flag f) {
    bool had = HasFlag(f);
    DelFlag(f);
    return had;
  }
  void ResetFlag() { m_Bits = 0; }
  void ToggleFlag(Flag f) { m_Bits = Bits(f); }
  uint32_t bits() const { return m_Bits; }

 private:
  static constexpr uint32_t Bits(Flag f) { return static_cast<uint32_t>(f); }
  uint32_t m_Bits = 0;
};

class AssetBundleLoadRequest : public NUIBehaviour {
 public:
  enum class Flag : uint32_t { None = 0, Retry = 1 };
  using AssetBundleLoadRequestFlag = FlagHolder<Flag>;
  enum class State : int32_t { LoadFromStream = 0, Done = 1 };

  // What the bundle record reads; it outlives the node, which is destroyed once killed.
  struct Status : IAssetBundleLoadRequest {
    std::string path;
    uint32_t crc = 0;
    int32_t retryCount = 0;
    AssetBundleLoadRequestFlag flags;
    bool inDone = false;
    bool terminated = false;
    std::shared_ptr<eng::AssetBundle> bundle;
    NodeRef<AssetBundleLoadRequest> node;

    std::shared_ptr<eng::AssetBundle> assetBundle() const override { return bundle; }
    bool IsDone() const override { return !flags.HasFlag(Flag::Retry) && (inDone || terminated); }
    bool HasError() const override { return IsDone() && !bundle; }
    void Kill() override;
    bool Retry() override;
    int32_t GetRetryCount() const override { return retryCount; }
    // Closes the produced bundle with every asset read out of it.
    void Dispose() override;
  };

  AssetBundleLoadRequest(IBehaviour* parent, std::string path, uint32_t crc);

  const std::shared_ptr<Status>& status() const { return m_Status; }
  void OnUpdateState() override;

 private:
  std::shared_ptr<Status> m_Status;
  std::shared_ptr<eng::AssetBundleCreateRequest> createRequest;
};

// Never created; kept for the installer build, which has no open of its own.
class InstallerAssetBundleLoadRequest : public NUIBehaviour {
 public:
  using NUIBehaviour::NUIBehaviour;
  std::shared_ptr<eng::AssetBundle> assetBundle() const { return m_AssetBundle; }
  bool IsDone() const { return false; }
  bool HasError() const { return false; }
  bool Retry() { return false; }
  int32_t GetRetryCount() const { return 0; }
  void Dispose() {}

 private:
  std::shared_ptr<eng::AssetBundle> m_AssetBundle;
};

}  // namespace Vantor
