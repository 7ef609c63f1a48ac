/*
 * Runs the preloader inside a HandleWorld host and checks its batching from three sides: the log
 * lines it writes, the loads in flight in the resource cache, and the assets still held
 * afterwards. Each test registers its prefabs first, hands the work list and a concurrency to
 * Setup, then lets the host run frames until IsDone. The frame limits turn a batch that never
 * finishes into a failed assertion rather than a hang.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/HandleWorld.h"
#include "assets/Preloader.h"
#include "platform/testing/LogCapture.h"

namespace {

using handle_test::HandleWorld;
using Vantor::PreloadAssetType;
using Vantor::PreloadData;
using Vantor::Preloader;

constexpr int kPreloaderFrames = 200;

// rfind with start position 0 is a starts-with test. The prefix stops before the closing bracket,
// so it keeps both the "[Preloader]" opening line and the "[Preload]" batch lines.
std::vector<std::string> PreloadLines(const eng::testing::LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& line : log.lines())
    if (line.type == eng::LogType::Log && line.message.rfind("[Preload", 0) == 0) out.push_back(line.message);
  return out;
}

// Each path is registered with the world as it is listed, so every entry returned here can load;
// tests of absent assets build their lists by hand.
std::vector<PreloadData> Templates(HandleWorld& w, int count) {
  std::vector<PreloadData> works;
  for (int i = 0; i < count; ++i) {
    const std::string path = "effect/prefab/e" + std::to_string(i);
    w.AddPrefab(path);
    works.push_back({PreloadAssetType::Prefab, path});
  }
  return works;
}

TEST(PreloaderTest, BatchesOfTheConcurrencyOneAfterAnother) {
  HandleWorld w;
  eng::testing::LogCapture log;
  auto preloader = Vantor::MakeNode<Preloader>(*w.vm);
  preloader->Setup(Templates(w, 5), 2);
  w.host.DelayLoads(2);
  size_t mostInFlight = 0;
  ASSERT_TRUE(w.host.RunUntil(
      [&] {
        // The predicate doubles as a probe: each poll records the loads in flight, so a batch
        // begun before the last one ended would push the peak above 2.
        mostInFlight = std::max(mostInFlight, w.resources().cache().loadingCache.size());
        return preloader->IsDone();
      },
      kPreloaderFrames));
  EXPECT_EQ(mostInFlight, 2u);
  EXPECT_EQ(PreloadLines(log), (std::vector<std::string>{"[Preloader] Begin Preload:5assets Concurrency:2",
                                                          "[Preload] 0→2", "[Preload] 2→4", "[Preload] 4→6",
                                                          "[Preload] Done"}));
  // The cursor moves by the whole concurrency and is not cut to the list length: with 5 entries it
  // goes 0, 2, 4, 6.
  EXPECT_EQ(preloader->now, 6);
  // Everything stays held while the preloader lives, and goes with it.
  EXPECT_EQ(w.resources().cache().cache().size(), 5u);
  preloader->Kill();
  w.host.Frames(2);
  EXPECT_TRUE(w.resources().cache().cache().empty());
}

TEST(PreloaderTest, EdgeListsAndConcurrencies) {
  struct Case {
    const char* name;
    int entries;
    int concurrency;
    int framesToDone;  // at most
    size_t warnings;
    std::vector<std::string> lines;
  };
  // A concurrency below 1 is raised to 1 with one warning, and the opening line shows the raised
  // value. An empty list logs no batch line and is done within a single frame.
  const std::vector<Case> cases = {
      {"empty list", 0, 4, 1, 0, {"[Preloader] Begin Preload:0assets Concurrency:4", "[Preload] Done"}},
      {"concurrency 0 is taken as 1", 2, 0, 20, 1,
       {"[Preloader] Begin Preload:2assets Concurrency:1", "[Preload] 0→1", "[Preload] 1→2", "[Preload] Done"}},
      {"negative concurrency", 1, -3, 20, 1,
       {"[Preloader] Begin Preload:1assets Concurrency:1", "[Preload] 0→1", "[Preload] Done"}},
      {"one batch for all", 3, 16, 20, 0,
       {"[Preloader] Begin Preload:3assets Concurrency:16", "[Preload] 0→16", "[Preload] Done"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandleWorld w;
    eng::testing::LogCapture log;
    auto preloader = Vantor::MakeNode<Preloader>(*w.vm);
    preloader->Setup(Templates(w, c.entries), c.concurrency);
    ASSERT_TRUE(w.host.RunUntil([&] { return preloader->IsDone(); }, c.framesToDone));
    EXPECT_EQ(PreloadLines(log), c.lines);
    EXPECT_EQ(log.Count("", eng::LogType::Warning), c.warnings);
  }
}

TEST(PreloaderTest, MissingAssetsAndUnknownKindsDoNotHoldTheBatch) {
  HandleWorld w;
  w.AddPrefab("effect/prefab/present");
  auto preloader = Vantor::MakeNode<Preloader>(*w.vm);
  // Four entries at concurrency 4 form one batch, so a single entry that never reported completion
  // would keep IsDone false until the frame limit.
  preloader->Setup({{PreloadAssetType::Prefab, "effect/prefab/present"},
                    {PreloadAssetType::Prefab, "effect/prefab/absent"},
                    {PreloadAssetType::SettingsAsset, "battle/ui/actiondata/player/absent"},
                    {static_cast<PreloadAssetType>(7), "effect/prefab/present"}},
                   4);
  ASSERT_TRUE(w.host.RunUntil([&] { return preloader->IsDone(); }, kPreloaderFrames));
  // The unknown kind made no handle.
  EXPECT_EQ(preloader->managedResources().count(), 3);
}

}  // namespace
