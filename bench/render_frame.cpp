// One 720 x 1280 frame of 300 sliced images (translucent texture) and 2,000 glyphs through the software
// renderer, against a loop blending the same number of covered pixels from a flat buffer with the same
// rounding, in the same run. Counter "ratio" = renderer time / loop time (target: at most 3 in Release).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/World.h"
#include "FlatBlend.h"
#include "platform/engine/render/Raster.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace renderbench {

using namespace eng;

constexpr int kImages = 300;
constexpr int kTexts = 100;  // 20 glyphs each

// Both anchors and the pivot are set to (0, 0), so position and size are given against a single
// corner of the parent. The rectTransform() pointer is dereferenced at once, so the created object
// must have one.
eng::SceneObject& Box(eng::Transform& parent, float x, float y, float w, float h) {
  SceneObject& o = CreateObject("Box", &parent, true);
  RectTransform& rt = *o.rectTransform();
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({0, 0});
  rt.SetPivot({0, 0});
  rt.SetSizeDelta({w, h});
  rt.SetAnchoredPosition({x, y});
  return o;
}

using benchblend::BlendLoop;

void BM_RenderFrameVsBlendLoop(benchmark::State& state) {
  // Declared before the engine, which is given its address, so the clock is destroyed after it.
  ManualClock clock;
  EngineOptions options;
  options.clock = &clock;
  options.screen = {720, 1280};
  Engine engine(options);
  auto& rs = render::Install(engine);
  rs.options.redrawChangedOnly = false;  // every frame drawn whole: the scene does not change between frames

  auto tex = Texture2D::Create(32, 32, "panel");
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      tex->SetPixel(x, y, Color32(static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 8), 160, 200));
  // A border of 8 on each side of the 32-pixel sprite leaves a 16 by 16 centre for the sliced
  // images.
  auto sprite = Sprite::Create(tex, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100.0f, Vector4(8, 8, 8, 8));
  SceneObject& canvas = CreateObject("Canvas", nullptr, true);
  canvas.AddComponent<ui::Canvas>();
  for (int i = 0; i < kImages; ++i) {
    // The remainders scatter sizes and positions without a random generator, so the scene is the
    // same every time. Image 10 is 290 by 110 at (370, 160).
    float w = 120.0f + static_cast<float>((i * 37) % 200), h = 60.0f + static_cast<float>((i * 53) % 120);
    float x = static_cast<float>((i * 97) % 600), y = static_cast<float>((i * 131) % 1150);
    auto& img = Box(canvas.transform(), x, y, w, h).AddComponent<ui::Image>();
    img.SetSprite(sprite);
    img.SetType(ui::Image::Type::Sliced);
  }
  for (int i = 0; i < kTexts; ++i) {
    // Texts form four columns 180 apart and 25 rows 50 apart; the last, i = 99, sits at (540,
    // 1200).
    auto& t = Box(canvas.transform(), static_cast<float>((i % 4) * 180), static_cast<float>((i / 4) * 50), 400, 40)
                  .AddComponent<ui::Text>();
    t.SetText("QuickBrownFoxes42Abc");
    t.SetFontSize(22);
    t.SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
  }
  engine.Frame(1.0 / 60);  // layout and meshes
  rs.RenderScreen();       // glyph cells cached, as in a running game
  // Read after the warm-up render, as this count sets how many pixels BlendLoop is asked to blend.
  // It is taken once, which holds only while the scene stays unchanged.
  const std::int64_t covered = rs.stats().pixels;

  std::vector<Color32> dst(720u * 1280u, Color32(20, 30, 40, 255));
  std::vector<Color32> src(64u * 1024u);
  // Red repeats every 256 entries and green steps every 8, so neighbouring source pixels differ.
  // Blue and alpha match the panel texture's.
  for (size_t i = 0; i < src.size(); ++i) src[i] = Color32(static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 3), 160, 200);

  using Clock = std::chrono::steady_clock;
  Clock::duration renderTime{}, loopTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    const render::Framebuffer& fb = rs.RenderScreen();
    benchmark::DoNotOptimize(fb.pixels.data());
    auto t1 = Clock::now();
    // The destination is not reset between iterations, so each pass blends over the previous
    // result.
    BlendLoop(dst, src, covered);
    benchmark::DoNotOptimize(dst.data());
    auto t2 = Clock::now();
    renderTime += t1 - t0;
    loopTime += t2 - t1;
    // Placed after t2, so the barrier falls in neither span.
    benchmark::ClobberMemory();
  }
  double r = std::chrono::duration<double, std::milli>(renderTime).count();
  double l = std::chrono::duration<double, std::milli>(loopTime).count();
  state.counters["render_ms_per_frame"] = r / static_cast<double>(state.iterations());
  state.counters["loop_ms_per_frame"] = l / static_cast<double>(state.iterations());
  // Both totals cover the same iterations, so they divide directly; a zero loop time reports 0 and
  // avoids the division.
  state.counters["ratio"] = l > 0 ? r / l : 0;
  state.counters["target"] = 3.0;
  state.counters["covered_pixels"] = static_cast<double>(covered);
  state.counters["glyphs"] = rs.stats().glyphs;
}
BENCHMARK(BM_RenderFrameVsBlendLoop)->Unit(benchmark::kMillisecond);

}  // namespace renderbench

BENCHMARK_MAIN();
