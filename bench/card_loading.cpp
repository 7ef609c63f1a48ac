// The card loading test's two modes over 60 premium signed cards: each card loaded by its own template path
// (the baseline) and through the card pool, both timed by the test's runner in the same run, frame by frame
// on the headless host. A card's own template is a whole card face, as the pool's shared one is, so both
// modes make the same objects and differ in how they get the template. Counters: "ratio" = pooled time /
// plain time (target at most 1: a pool's reuse must pay).
// BM_PooledCardSecondLoad: each card loaded through the pool, released, and loaded again (the second load
// finds it in the pool's ring of recent releases and takes back the face its release left hidden in the
// pool); "ratio" = second loads / first loads, each timed from the load until the face is there (target at
// most 0.2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/ManagedCard.h"
#include "assets/PathUtility.h"
#include "assets/ResourceManager.h"
#include "cards/CardLayouts.h"
#include "cards/CardPoolManager.h"
#include "core/app/ConstDefines.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "data/master/MCard.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "debug/tools/TestCardLoading.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace {

constexpr int kCards = 60;

struct World {
  World() {
    Vantor::CardLoadAsyncJob::usePremiumCardEffect = false;
    host.AddTestAsset("shaderweaver/special/common/card_special_common",
                      eng::Material::Create("UI/Special", "card_special_common"));
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    vm->SetVm(vm);
    vm->assetBundles = Vantor::MakeNode<Vantor::AssetBundleManager>(*vm);
    vm->resources = Vantor::MakeNode<Vantor::ResourceManager>(*vm, &vm->transform());
    vm->resources->Setup(vm->assetBundles.get());
    core = std::make_unique<Vantor::Core>(*vm);
    eng::SceneObject& canvas = eng::CreateObject("PoolCanvas", nullptr, true);
    vm->cardPoolManager = Vantor::MakeNode<Vantor::CardPoolManager>(*vm, &canvas.transform());
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    Vantor::RegisterCardLayouts(registry);
    Vantor::RegisterTestCardLoadingLayouts(registry);

    Vantor::MasterDataManager::Create();
    auto set = std::make_shared<MasterData::MasterDataSet>();
    std::vector<std::shared_ptr<MasterData::MCard>> cards;
    for (int32_t id = 1; id <= kCards; ++id) {
      auto card = std::make_shared<MasterData::MCard>();
      card->id = id;
      card->image_id = id;
      card->name = "card" + std::to_string(id);
      card->signed_id = 3;
      cards.push_back(card);
    }
    set->m_card_list = cards;
    set->Setup();
    Vantor::MasterDataManager::SetMasterDataSet(set);
    for (int32_t id = 1; id <= kCards; ++id) {
      const std::string path = Vantor::PathUtility::GetUIPrefabCardPath(id, Vantor::ConstDefines::CardDisplayType::Type_01);
      registry.Add(path, Vantor::BuildCardFace);
    }
    eng::SceneObject& screen = eng::CreateObject("Test_UICardLoading", nullptr, true);
    view = &screen.AddComponent<Vantor::TestCardLoadingView>();
    for (eng::Ref<eng::Transform>* anchor : {&view->m_CardAnchor, &view->m_CardAnchor2, &view->m_CardAnchor3}) {
      eng::SceneObject& place = eng::CreateObject("CardAnchor", &screen.transform(), true);
      *anchor = &place.transform();
    }
  }
  ~World() {
    Vantor::MasterDataManager::SetMasterDataSet(nullptr);
    core.reset();
  }

  eng::testing::Host host;
  Vantor::VM* vm = nullptr;
  std::unique_ptr<Vantor::Core> core;
  Vantor::TestCardLoadingView* view = nullptr;
};

void BM_CardLoadingPoolVsPlain(benchmark::State& state) {
  World w;
  const auto cards = Vantor::TestCardLoadingPresenter::GetTestCards();
  double plain = 0, pooled = 0;
  int failed = 0;
  for (auto _ : state) {
    auto runner = Vantor::MakeNode<Vantor::TestCardLoadingRunner>(
        *w.vm, &w.vm->transform(), eng::Ref<Vantor::TestCardLoadingView>(w.view), cards,
        Vantor::TestCardLoadingRunner::State::FromDefault);
    if (!w.host.RunUntil([&] { return runner->IsComplete(); }, kCards * 40)) {
      state.SkipWithError("the card loading runner did not complete");
      break;
    }
    plain += runner->totalTime;
    pooled += runner->totalTimeByPool;
    failed += runner->failedCount;
    state.SetIterationTime(runner->totalTime + runner->totalTimeByPool);
    runner->Kill();
    w.host.Frame();
  }
  if (failed > 0) state.SkipWithError("a card did not load");
  const double runs = static_cast<double>(state.iterations());
  if (runs > 0 && plain > 0) {
    state.counters["plain_ms_per_card"] = plain * 1e3 / runs / kCards;
    state.counters["pool_ms_per_card"] = pooled * 1e3 / runs / kCards;
    state.counters["ratio"] = pooled / plain;
    state.counters["target"] = 1.0;
    state.counters["met"] = pooled <= plain ? 1 : 0;
  }
}

void BM_PooledCardSecondLoad(benchmark::State& state) {
  World w;
  const auto cards = Vantor::TestCardLoadingPresenter::GetTestCards();
  using Clock = std::chrono::steady_clock;
  Clock::duration first{}, second{};
  bool failed = false;
  // Frames from the load until its face is there; the time of the load alone.
  auto load = [&](Vantor::ManagedCard& handle, const std::shared_ptr<const Vantor::ICard>& card) {
    bool loaded = false;
    const auto t0 = Clock::now();
    handle.LoadAsync(*w.vm->cardPoolManager, card, [&loaded] { loaded = true; });
    if (!w.host.RunUntil([&] { return loaded; }, 40)) failed = true;
    return Clock::now() - t0;
  };
  for (auto _ : state) {
    w.vm->cardPoolManager->Flush();
    w.host.Frame();
    for (const auto& card : cards) {
      Vantor::ManagedCard handle(w.vm->cardPoolManager.get(), false, w.view->m_CardAnchor.get());
      first += load(handle, card);
      handle.Release();
      w.host.Frame();
      second += load(handle, card);
      handle.Release();
      w.host.Frame();
    }
  }
  if (failed) state.SkipWithError("a card did not load");
  const double loads = static_cast<double>(state.iterations()) * static_cast<double>(cards.size());
  if (loads > 0 && first.count() > 0) {
    const double ratio = std::chrono::duration<double>(second) / std::chrono::duration<double>(first);
    state.counters["first_us_per_card"] = std::chrono::duration<double, std::micro>(first).count() / loads;
    state.counters["second_us_per_card"] = std::chrono::duration<double, std::micro>(second).count() / loads;
    state.counters["ratio"] = ratio;
    state.counters["target"] = 0.2;
    state.counters["met"] = ratio <= 0.2 ? 1 : 0;
  }
}

}  // namespace

BENCHMARK(BM_CardLoadingPoolVsPlain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PooledCardSecondLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
