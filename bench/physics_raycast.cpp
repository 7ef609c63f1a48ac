// RaycastAll over 500 colliders (250 boxes, 250 spheres, turned and scaled) against a plain loop that runs the
// same box and sphere tests on the same world shapes held in flat arrays, collects the hits and sorts them by
// distance. Both run the same 64 rays in the same run; "ratio" = RaycastAll time / loop time (target at
// most 2).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/core/World.h"
#include "platform/engine/physics/Geometry.h"
#include "platform/engine/physics/Physics.h"
#include "platform/testing/Host.h"

namespace {

using namespace eng;
using namespace eng::physics;

constexpr int kColliders = 500;
constexpr int kRays = 64;

// One index covers both shape lists: boxes come first and spheres follow. With 250 boxes, sphere 0
// has index 250.
struct PlainHit {
  int index;
  Vector3 point;
  Vector3 normal;
  float distance;
};

// Kept out of line so the loop is a real call per ray. Rays have no length limit, and d and n are
// read only after a test reports a hit.
__attribute__((noinline)) std::vector<PlainHit> PlainRaycastAll(const std::vector<geom::Box>& boxes,
                                                                 const std::vector<geom::Sphere>& spheres, const Ray& ray) {
  std::vector<PlainHit> out;
  float d;
  Vector3 n;
  for (size_t i = 0; i < boxes.size(); ++i)
    if (geom::RayBox(boxes[i], ray.origin, ray.direction, Mathf::Infinity, d, n))
      out.push_back({static_cast<int>(i), ray.GetPoint(d), n, d});
  for (size_t i = 0; i < spheres.size(); ++i)
    if (geom::RaySphere(spheres[i], ray.origin, ray.direction, Mathf::Infinity, d, n))
      out.push_back({static_cast<int>(boxes.size() + i), ray.GetPoint(d), n, d});
  // Hits at equal distance keep their insertion order, boxes before spheres.
  std::stable_sort(out.begin(), out.end(), [](const PlainHit& a, const PlainHit& b) { return a.distance < b.distance; });
  return out;
}

void BM_RaycastAllVsLoop(benchmark::State& state) {
  eng::testing::Host host;
  // The fixed seed repeats the same scene and rays on each run of the same build.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> spread(-10, 10), depth(5, 60), size(0.5f, 2.0f), angle(0, 360);
  std::vector<geom::Box> boxes;
  std::vector<geom::Sphere> spheres;
  for (int i = 0; i < kColliders; ++i) {
    std::string name = "C";
    name += std::to_string(i);
    SceneObject& o = CreateObject(name);
    o.transform().SetPosition({spread(rng), spread(rng), depth(rng)});
    o.transform().SetLocalRotation(Quaternion::Euler(angle(rng), angle(rng), angle(rng)));
    o.transform().SetLocalScale({size(rng), size(rng), size(rng)});
    // Even indices become boxes and odd ones spheres, 250 of each.
    if (i % 2 == 0) {
      auto& b = o.AddComponent<BoxCollider>();
      b.size = {size(rng), size(rng), size(rng)};
      // The world shape is taken after the transform and the collider's own size are set. The flat
      // arrays are not updated later, so moving or resizing a collider after this point would make
      // the two sides test different shapes.
      boxes.push_back(b.worldBox());
    } else {
      auto& s = o.AddComponent<SphereCollider>();
      s.radius = size(rng) * 0.5f;
      spheres.push_back(s.worldSphere());
    }
  }
  // One frame runs after the scene is built and before anything is timed.
  host.Frame();
  std::vector<Ray> rays;
  // Rays start at z = -10, in front of colliders centred at depths 5 to 60, and point forward with
  // sideways slopes of up to 0.2. At depth 60 that is 70 units on, so a ray may have drifted 14
  // units, beyond the 10-unit spread of the centres.
  for (int i = 0; i < kRays; ++i) rays.emplace_back(Vector3(0, 0, -10), Vector3(spread(rng) * 0.02f, spread(rng) * 0.02f, 1));

  using Clock = std::chrono::steady_clock;
  double engineNs = 0, loopNs = 0;
  size_t engineHits = 0, loopHits = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    // Each ray's hit list is created and destroyed inside the timed span, here and in the plain
    // loop, so both pay for their allocations.
    for (const Ray& r : rays) {
      std::vector<RaycastHit> hits = RaycastAll(r);
      engineHits += hits.size();
      benchmark::DoNotOptimize(hits.data());
    }
    const auto t1 = Clock::now();
    for (const Ray& r : rays) {
      std::vector<PlainHit> hits = PlainRaycastAll(boxes, spheres, r);
      loopHits += hits.size();
      benchmark::DoNotOptimize(hits.data());
    }
    const auto t2 = Clock::now();
    engineNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    loopNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  // Dividing by iterations and then by rays gives nanoseconds per ray.
  state.counters["raycastall_ns"] = engineNs / n / kRays;
  state.counters["loop_ns"] = loopNs / n / kRays;
  state.counters["hits_per_ray"] = static_cast<double>(loopHits) / n / kRays;
  state.counters["ratio"] = loopNs > 0 ? engineNs / loopNs : 0;
  state.counters["target"] = 2.0;
  // Compares total hit counts only; the order and identity of the hits are not checked.
  if (engineHits != loopHits) state.SkipWithError("RaycastAll and the loop disagree");
}
BENCHMARK(BM_RaycastAllVsLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
