#pragma once
// Loads a caller's list of assets in batches and holds them while it lives.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedResource.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

// 0 an object template, 1 a settings asset; other values load nothing.
enum class PreloadAssetType : int32_t { Prefab = 0, SettingsAsset = 1 };

struct PreloadData {
  PreloadAssetType preloadAssetType = PreloadAssetType::Prefab;
  std::string filePath;
};

class Preloader : public NUIBehaviour {
 public:
  enum class State : int32_t { Loading = 0, Complete = 1 };

  explicit Preloader(IBehaviour* parent);

  // A concurrency below 1 would never advance; it is taken as 1 with a warning.
  void Setup(std::vector<PreloadData> works, int32_t concurrency);
  // Starts one entry on a new handle registered with this node.
  void Preload(const PreloadData& entry);
  bool IsDone() { return state().IsState(static_cast<int>(State::Complete)); }

  void OnUpdateState() override;

  std::vector<PreloadData> works;
  int32_t concurrency = 1;
  int32_t now = 0;

 private:
  std::vector<std::unique_ptr<ManagedResource>> m_Handles;
};

}  // namespace Vantor
