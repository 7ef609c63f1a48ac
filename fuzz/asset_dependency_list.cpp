// The dependency list file: read whole or refused with its format error.

#include "AssetListTarget.h"
#include "assets/nsAssetFileDependencyDataCollection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::AssetListOneInput<Vantor::nsAssetFileDependencyDataCollection>("asset_dependency_list", data, size);
}
