// A frame of a full battle through the software renderer at 720 x 1280: the battle HUD from the screen factory
// with nine cards in the own hand, the real field manager's field with both avatars and eight units a side, and a
// skill direction running on the fixed step (its script shakes the field every 0.3 s and never ends), as the
// battle screen's tests build them (support/BattleScreenWorld.h, battle/screen/CardWorld.h).
//  - BM_BattleFullFrame: "frame_ms" = one whole frame (the engine's frame, then the picture drawn where it
//    changed). In the same run, every other frame is cut into its parts, each run alone: the engine's frame with
//    the HUD's and the direction's roots paused ("engine_ms": the engine, the field's tree walk, tweens and
//    layout), the direction's root walked once per fixed step that frame had ("direction_ms"), the HUD's root
//    walked ("hud_ms") and the picture drawn ("render_ms"). "ratio" = frame_ms / (the sum of the parts), target
//    at most 1.2: a full frame costs nothing beyond its parts. "met" = 1 when it holds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/AssetBundleData.h"
#include "assets/AssetBundleManager.h"
#include "assets/ResourceManager.h"
#include "battle/direction/DirectionPlayerData.h"
#include "battle/direction/DirectionSettings.h"
#include "battle/direction/Interpreter.h"
#include "battle/rules/ActionRecords.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/screen/CardWorld.h"
#include "core/korvet/ActorAnimeType.h"
#include "core/tree/IBehaviourExtension.h"
#include "core/tree/UIRootFixedBehaviour.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/RenderSystem.h"
#include "ui/screens/UIController.h"

namespace battlefullframebench {

using namespace Vantor;
using Clock = std::chrono::steady_clock;

constexpr double kStep = 0.02;  // the fixed step: one fixed step a frame
constexpr int kUnitsASide = 8;
constexpr int kHandCards = 9;
constexpr double kTarget = 1.2;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The skill's own direction: the field shakes every 0.3 s for as long as the run lasts.
constexpr const char* kEndlessSkill = R"(
function Exec()
  while true do
    player:DoShake(0.2, 0.25, 10)
    player:PlaySE('hit')
    coroutine.yield('WaitTime,0.3')
  end
end)";

struct FullBattle : Tests::CardWorld {
  std::string error;
  UIRootFixedBehaviour* fixed = nullptr;
  NodeRef<AssetBundleManager> bundles;
  NodeRef<ResourceManager> resources;
  NodeRef<Interpreter> run;
  std::vector<FieldPermanent*> units;

  FullBattle() {
    if (!LoadField()) {
      error = "the field did not get ready";
      return;
    }
    // Eight units a side on the rows before each avatar.
    int32_t uid = 1;
    for (bool opponent : {false, true}) {
      for (int i = 0; i < kUnitsASide; ++i, ++uid) {
        const int32_t x = i % 5, y = opponent ? 5 - i / 5 : 1 + i / 5;
        FieldObject r;
        r.UID = uid;
        r.CardUid = 500 + uid;
        r.CardId = 1;
        r.XPos = x;
        r.YPos = y;
        r.PlayerID = opponent ? kOpponentId : kOwnId;
        r.Life = r.MaxLife = 3;
        r.Power = 1;
        r.NormalAttackRange = 1;
        r.CanAttack = static_cast<int32_t>(FieldObjAction::CanAttack);
        FieldPermanent* unit = fieldManager->SummonFieldObject(r, SummonFrom::Hand, ActorAnimeType::Idling);
        if (!unit) {
          error = "a unit was not summoned";
          return;
        }
        units.push_back(unit);
      }
    }
    std::vector<BattleCard*> hand;
    for (int i = 0; i < kHandCards; ++i) {
      BattleCard* card = Made(Request(100 + i, i % 2 == 0));
      if (!card) {
        error = "a hand card was not set up";
        return;
      }
      hand.push_back(card);
    }
    Hand().Add(hand);
    host.Seconds(1.0);  // the summons and the hand's slides done

    // The direction's scripts as asset bundles of the VM's resources, on a fixed-step root as in a battle.
    bundles = MakeNode<AssetBundleManager>(*vm);
    vm->assetBundles = bundles;
    resources = MakeNode<ResourceManager>(*vm, &vm->transform());
    resources->Setup(bundles.get());
    vm->resources = resources;
    const std::filesystem::path res = VANTOR_BENCH_RES_DIR;
    for (const char* part : {"battle/skill", "battle/summon"}) {
      std::error_code ec;
      std::filesystem::create_directories(dir / part, ec);
      std::filesystem::copy(
          res / part, dir / part,
          std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive, ec);
    }
    if (!Script("skill/ornskill_500", kEndlessSkill)) {
      error = "the direction's script was not written";
      return;
    }
    DirectionSettings settings = DirectionSettings::Current();
    settings.WatchdogSeconds = 1.0e6f;  // the run plays for the whole benchmark
    DirectionSettings::Override(settings);
    fixed = &eng::CreateObject("FixedUpdater").AddComponent<UIRootFixedBehaviour>();
    fixed->SetVm(vm);
    vm->fixedUpdater = fixed;
    if (!StartDirection() ||
        !host.RunUntil([this] { return run && run->runState() == Interpreter::State::Execute; }, 200))
      error = "the direction did not start";
  }
  ~FullBattle() {
    if (run) run->Kill();
    host.Frame(0);
    DirectionSettings::ResetOverride();
  }

  // Writes `text` as the script "battle/<name>" into a bundle of its own and binds it.
  bool Script(const std::string& name, const std::string& text) {
    const std::string bundle = "battle/" + name;
    eng::BundleWriter writer;
    writer.Add(bundle.substr(bundle.rfind('/') + 1), eng::BundleKind::Text, text);
    const std::filesystem::path folder = bundles->assetBundleDirs().at(static_cast<int32_t>(AssetBundleFrom::Remote));
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    uint32_t crc = 0;
    if (!writer.WriteFile(folder / "bench_skill_500", &crc)) return false;
    bundles->binder().Bind({AssetBundleData{bundle, "bench_skill_500", 1, crc, crc, {}}}, false);
    return true;
  }

  // A skill of unit 1 on the board, whose direction is the endless script.
  bool StartDirection() {
    if (run) run->Kill();
    run = MakeNode<Interpreter>(*fixed, nullptr);
    run->Initialize(&battle);
    ActionCommand command;
    command.resultData = {{"s", 500},    {"c", 60}, {"cu", 0}, {"ou", 1},
                          {"p", kOwnId}, {"x", 0},  {"y", 1},  {"r", nlohmann::json::array()}};
    SkillCommand skill(command);
    run->SetupSkill(run->CreateData(skill));
    return static_cast<bool>(run);
  }
};

// A root's walk as its own engine callbacks run it (the update, then the late pass).
__attribute__((noinline)) void WalkRoot(IBehaviour& root) {
  IBehaviourExtension::ExecStateUpdate(root);
  IBehaviourExtension::ExecBehaviourUpdate(root);
  IBehaviourExtension::ExecBehaviourPostUpdate(root);
}

// The tests' fixtures find their files by paths relative to where they were compiled (the build folder, as the
// compiler cache hands them over): the world is made and run from there, whatever folder the run started in.
struct InBuildFolder {
  std::filesystem::path before = std::filesystem::current_path();
  InBuildFolder() { std::filesystem::current_path(VANTOR_BENCH_BUILD_DIR); }
  ~InBuildFolder() {
    std::error_code ec;
    std::filesystem::current_path(before, ec);
  }
};

void BM_BattleFullFrame(benchmark::State& state) {
  InBuildFolder here;
  FullBattle w;
  if (!w.error.empty()) {
    state.SkipWithError(w.error.c_str());
    return;
  }
  auto& rs = eng::render::Install(w.host.engine());
  rs.options.redrawChangedOnly = true;
  for (int i = 0; i < 30; ++i) {  // glyph cells cached, as in a running battle
    w.host.Frame(kStep);
    rs.RenderScreen();
  }
  UIController& hud = *w.controller;
  UIRootFixedBehaviour& direction = *w.fixed;
  eng::Engine& engine = w.host.engine();

  Clock::duration frameTime{}, engineTime{}, directionTime{}, hudTime{}, renderTime{};
  int64_t restarts = 0, directionSteps = 0;
  for (auto _ : state) {
    if (!w.run) {  // a run that ended is followed by the next, as directions follow each other in a battle
      w.StartDirection();
      ++restarts;
    }
    // The whole frame.
    const auto t0 = Clock::now();
    w.host.Frame(kStep);
    benchmark::DoNotOptimize(rs.RenderScreen().pixels.data());
    const auto t1 = Clock::now();
    frameTime += t1 - t0;

    // The next frame in its parts, each alone.
    hud.AddBaseFlag(UIBaseFlag::Pause);
    direction.AddBaseFlag(UIBaseFlag::Pause);
    const int64_t stepsBefore = engine.time().fixedStepCount;
    const auto t2 = Clock::now();
    w.host.Frame(kStep);
    const auto t3 = Clock::now();
    const int64_t steps = engine.time().fixedStepCount - stepsBefore;
    hud.DelBaseFlag(UIBaseFlag::Pause);
    direction.DelBaseFlag(UIBaseFlag::Pause);
    const auto t4 = Clock::now();
    for (int64_t s = 0; s < steps; ++s) WalkRoot(direction);
    const auto t5 = Clock::now();
    WalkRoot(hud);
    const auto t6 = Clock::now();
    benchmark::DoNotOptimize(rs.RenderScreen().pixels.data());
    const auto t7 = Clock::now();
    engineTime += t3 - t2;
    directionTime += t5 - t4;
    hudTime += t6 - t5;
    renderTime += t7 - t6;
    directionSteps += steps;
    benchmark::ClobberMemory();
  }
  const double n = static_cast<double>(state.iterations());
  const double frame = Ms(frameTime) / n, engineMs = Ms(engineTime) / n, directionMs = Ms(directionTime) / n,
               hudMs = Ms(hudTime) / n, renderMs = Ms(renderTime) / n;
  const double parts = engineMs + directionMs + hudMs + renderMs;
  const double ratio = parts > 0 ? frame / parts : 0;
  state.counters["frame_ms"] = frame;
  state.counters["parts_ms"] = parts;
  state.counters["engine_ms"] = engineMs;
  state.counters["direction_ms"] = directionMs;
  state.counters["hud_ms"] = hudMs;
  state.counters["render_ms"] = renderMs;
  state.counters["ratio"] = ratio;
  state.counters["target"] = kTarget;
  state.counters["met"] = ratio <= kTarget ? 1 : 0;
  state.counters["units"] = static_cast<double>(w.units.size());
  state.counters["hand_cards"] = w.Hand().GetNum();
  state.counters["direction_steps_per_frame"] = static_cast<double>(directionSteps) / n;
  state.counters["direction_restarts"] = static_cast<double>(restarts);
  // The seconds the run has spent executing its script: it played through the whole measurement.
  state.counters["direction_execute_s"] = w.run ? w.run->record.executeSeconds : 0;
  state.counters["width"] = rs.screen().width;
  state.counters["height"] = rs.screen().height;
}
BENCHMARK(BM_BattleFullFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace battlefullframebench

BENCHMARK_MAIN();
