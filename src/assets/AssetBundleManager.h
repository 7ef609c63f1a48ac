#pragma once

#include "core/tree/NUIBehaviour.h"

namespace Vantor {

// Loads and tracks the downloaded asset bundles; lives under the fixed-step root.
class AssetBundleManager : public NUIBehaviour {
 public:
  explicit AssetBundleManager(IBehaviour* parent) : NUIBehaviour(parent, nullptr) {}

  // Bundle loads have failed and are recorded as errors.
  virtual bool HasError() const { return false; }
  // No bundle load is in progress.
  virtual bool IsLoadingDone() const { return true; }
  // Forgets the failed bundles and deletes their downloaded files, then clears the error list.
  virtual void DeleteErrorAssets() {}
};

}  // namespace Vantor
