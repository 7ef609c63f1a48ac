// The pooled list content scrolled steadily: 10,000 entries in three columns, a pool of 12 views, 1,000
// frames per iteration (down, then back up in the next iteration), against a baseline in the same run that
// writes the same anchored positions and ids to the same views in a plain loop. Counters: "ratio" = the
// median over the iterations of content time / baseline time (target at most 2; each iteration times both,
// and the median keeps a burst of other work on a shared machine out of the figure), "moves_per_frame" =
// lines moved per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "ui/widgets/PoolScrollContent.h"

namespace uibench {

constexpr int kEntries = 10000;
constexpr int kColumns = 3;
constexpr int kViews = 12;
constexpr int kRows = kViews / kColumns;
constexpr int kFrames = 1000;
constexpr float kStep = 100;     // item height, no padding or margin
constexpr float kSpeed = 37.3f;  // units per frame: a line moves about every third frame

// An item whose entry change only stores the id.
class Item : public eng::ComponentT<Item, eng::Behaviour>, public Vantor::IPoolScrollViewItem {
 public:
  int32_t id() const override { return id_; }
  void SetId(int32_t value) override { id_ = value; }
  eng::RectTransform* rectTransform() const override { return rect; }
  void OnChanged(int32_t next) override { stored = next; }
  eng::RectTransform* rect = nullptr;
  int32_t stored = 0;

 private:
  int32_t id_ = 0;
};

struct Scene {
  eng::RectTransform* content = nullptr;
  Vantor::PoolScrollContent* pool = nullptr;
  std::vector<Item*> items;
};

Scene Make() {
  Scene s;
  eng::SceneObject& viewport = eng::CreateObject("Viewport", nullptr, true);
  viewport.rectTransform()->SetSizeDelta({300, 300});
  eng::SceneObject& contentObject = eng::CreateObject("Content", &viewport.transform(), true);
  s.content = contentObject.rectTransform();
  s.content->SetAnchorMin({0, 1});
  s.content->SetAnchorMax({0, 1});
  s.content->SetPivot({0, 1});
  s.pool = &contentObject.AddComponent<Vantor::PoolScrollContent>();
  s.pool->m_Column = kColumns;
  s.pool->m_DispNum = kViews;
  s.pool->m_ItemNum = kEntries;
  std::vector<Vantor::IPoolScrollViewItem*> list;
  for (int i = 0; i < kViews; ++i) {
    eng::SceneObject& o = eng::CreateObject("item", nullptr, true);
    o.rectTransform()->SetSizeDelta({kStep, kStep});
    Item& item = o.AddComponent<Item>();
    item.rect = o.rectTransform();
    item.SetId(i);
    s.items.push_back(&item);
    list.push_back(&item);
  }
  s.pool->Setup(list);
  return s;
}

// The same writes without the content: rows kept as a ring, the line leaving the view moved to the other end.
struct Baseline {
  // Row-major, ring of kRows rows; the items are told through the same interface the content uses.
  std::vector<Vantor::IPoolScrollViewItem*> grid;
  int firstRow = 0;         // entry row shown by the ring's first row
  int ringStart = 0;

  void Place(int ringRow, int entryRow) {
    for (int c = 0; c < kColumns; ++c) {
      Vantor::IPoolScrollViewItem* item = grid[static_cast<size_t>(ringRow * kColumns + c)];
      item->rectTransform()->SetAnchoredPosition({kStep * c + kStep * 0.5f, -(kStep * entryRow + kStep * 0.5f)});
      int32_t id = entryRow * kColumns + c;
      item->OnChanged(id);
      item->SetId(id);
    }
  }
  void Frame(float position) {
    // At rest while position - firstRow * step lies in [0, step].
    while (position - firstRow * kStep > kStep) {
      Place(ringStart, firstRow + kRows);
      ringStart = (ringStart + 1) % kRows;
      ++firstRow;
    }
    while (position - firstRow * kStep < 0) {
      ringStart = (ringStart + kRows - 1) % kRows;
      --firstRow;
      Place(ringStart, firstRow);
    }
  }
};

__attribute__((noinline)) void ContentFrame(Scene& s, float position) {
  s.content->SetAnchoredPosition({0, position});
  s.pool->OnUpdateState();
}

// Real virtual calls, as the content makes them: without speculative devirtualization GCC would test for
// Item and inline its bodies, which is not the call a plain loop over list items stands for.
__attribute__((noinline, optimize("no-devirtualize-speculatively"))) void BaselineFrame(Scene& s, Baseline& b, float position) {
  s.content->SetAnchoredPosition({0, position});
  b.Frame(position);
}

void BM_PoolScrollContentVsPlainLoop(benchmark::State& state) {
  eng::ManualClock clock;
  eng::EngineOptions options;
  options.clock = &clock;
  eng::Engine engine(options);
  Scene measured = Make();
  Scene plain = Make();
  Baseline baseline;
  baseline.grid.assign(plain.items.begin(), plain.items.end());

  using Clock = std::chrono::steady_clock;
  Clock::duration contentTime{}, baselineTime{};
  long moves = 0;
  bool down = true;
  std::vector<double> ratios;
  for (auto _ : state) {
    float before = measured.pool->distance();
    auto t0 = Clock::now();
    for (int f = 1; f <= kFrames; ++f) ContentFrame(measured, (down ? f : kFrames - f) * kSpeed);
    auto t1 = Clock::now();
    for (int f = 1; f <= kFrames; ++f) BaselineFrame(plain, baseline, (down ? f : kFrames - f) * kSpeed);
    auto t2 = Clock::now();
    contentTime += t1 - t0;
    baselineTime += t2 - t1;
    if (t2 > t1) ratios.push_back(std::chrono::duration<double>(t1 - t0) / std::chrono::duration<double>(t2 - t1));
    moves += static_cast<long>(std::lround(std::fabs(measured.pool->distance() - before) / kStep));
    down = !down;
    benchmark::ClobberMemory();
  }
  double c = std::chrono::duration<double, std::micro>(contentTime).count();
  double b = std::chrono::duration<double, std::micro>(baselineTime).count();
  const double frames = static_cast<double>(state.iterations()) * kFrames;
  state.counters["content_us_per_frame"] = c / frames;
  state.counters["baseline_us_per_frame"] = b / frames;
  double ratio = 0;
  if (!ratios.empty()) {
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 2), ratios.end());
    ratio = ratios[ratios.size() / 2];
  }
  state.counters["ratio"] = ratio;
  state.counters["total_ratio"] = b > 0 ? c / b : 0;
  state.counters["target"] = 2.0;
  state.counters["met"] = ratio > 0 && ratio <= 2.0 ? 1 : 0;
  state.counters["moves_per_frame"] = static_cast<double>(moves) / frames;
}
// At least 200 iterations (100 down and 100 up), whatever the timer says.
BENCHMARK(BM_PoolScrollContentVsPlainLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MinWarmUpTime(0.2);

}  // namespace uibench

BENCHMARK_MAIN();
