// The bundle list file: read whole or refused with its format error.

#include "AssetListTarget.h"
#include "assets/nsAssetFileDataCollection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::AssetListOneInput<Vantor::nsAssetFileDataCollection>("asset_list", data, size);
}
