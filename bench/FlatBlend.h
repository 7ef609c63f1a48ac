#pragma once
// The renderers' benchmarks' baseline: blending a number of pixels from a flat buffer with the renderer's own
// rounding (source over destination), cycling through both buffers.

#include <cstdint>
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/render/Raster.h"

namespace benchblend {

// Not inlined into the timed loop: the baseline must blend every pixel, as the renderer does.
[[gnu::noinline]] inline void BlendLoop(std::vector<eng::Color32>& dst, const std::vector<eng::Color32>& src,
                                        std::int64_t pixels) {
  const size_t n = dst.size(), m = src.size();
  size_t d = 0, s = 0;
  for (std::int64_t i = 0; i < pixels; ++i) {
    eng::render::BlendOver(dst[d], src[s]);
    if (++d == n) d = 0;
    if (++s == m) s = 0;
  }
}

}  // namespace benchblend
