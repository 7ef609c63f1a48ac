// An image file as a web image or a bundle texture may bring it: either a texture within the side and
// decoded-size caps, of the size its header declares, or null with a reason; never more memory than the
// declared size needs (the run's memory limit catches an inflate past it).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/engine/assets/AssetTypes.h"

namespace {

[[noreturn]] void ImageFuzzFail(const char* what) {
  std::fprintf(stderr, "image_decode: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto texture = eng::DecodeImage(data, size, "fuzz", &error);
  if (!texture) {
    if (error.empty()) ImageFuzzFail("refused without a reason");
    return 0;
  }
  const int w = texture->width(), h = texture->height();
  if (w <= 0 || h <= 0 || w > eng::kMaxImageSide || h > eng::kMaxImageSide) ImageFuzzFail("side outside the caps");
  if (static_cast<size_t>(w) * static_cast<size_t>(h) * 4 > eng::kMaxImageBytes) ImageFuzzFail("over the decoded cap");
  (void)texture->GetPixel(w - 1, h - 1);
  return 0;
}
