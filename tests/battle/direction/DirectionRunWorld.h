#pragma once
// Direction runs on a set-up field: the field manager's world with a fixed-step root under the VM, fixture
// scripts served as asset bundles, and a clock that moves one fixed step at a time (loads complete in a
// zero-length frame between the steps).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/AssetBundleManager.h"
#include "battle/direction/DirectionCommands.h"
#include "battle/direction/DirectionPlayerData.h"
#include "battle/direction/DirectionSettings.h"
#include "battle/direction/Interpreter.h"
#include "battle/rules/ActionRecords.h"
#include "battle/rules/FieldManagerWorld.h"
#include "battle/rules/SkillType.h"
#include "core/tree/UIRootFixedBehaviour.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor::Tests::direction_run {

class DirectionRunWorld : public FieldManagerWorld {
 protected:
  void SetUp() override {
    // The shipped direction scripts and settings, in the shipped folder of this world.
    const std::filesystem::path res = std::filesystem::path(__FILE__).parent_path() / "../../../res";
    for (const char* part : {"battle/skill", "battle/summon", "Settings/DirectionSettings.json"}) {
      const std::filesystem::path to = world.w.shipped / part;
      std::filesystem::create_directories(std::filesystem::is_directory(res / part) ? to : to.parent_path());
      std::filesystem::copy(res / part, to, std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    }
    FieldManagerWorld::SetUp();
    VM* vm = world.w.vm;
    fixed = &eng::CreateObject("FixedUpdater").AddComponent<UIRootFixedBehaviour>();
    fixed->SetVm(vm);
    vm->fixedUpdater = fixed;
    if (!placeUnits) return;
    own = Unit(1, 1, 3, false);
    foe = Unit(3, 2, 2, true);
    ASSERT_TRUE(own && foe);
    Still(own);
    Still(foe);
  }
  // The stand-in units never finish appearing: frozen, a run does not wait for them.
  static void Still(FieldPermanent* unit) { unit->SetTimeScale(0.0f); }
  void TearDown() override {
    DirectionSettings::ResetOverride();
    if (run) run->Kill();
    world.w.host.Frame(0);
    FieldManagerWorld::TearDown();
  }

  // Serves `text` as the script asset "battle/{name}" out of a bundle of its own.
  void Script(const std::string& name, const std::string& text) {
    const std::string bundle = "battle/" + name;
    eng::BundleWriter writer;
    writer.Add(bundle.substr(bundle.rfind('/') + 1), eng::BundleKind::Text, text);
    AssetBundleManager& bundles = *world.w.bundles;
    const std::filesystem::path dir = bundles.assetBundleDirs().at(static_cast<int32_t>(AssetBundleFrom::Remote));
    std::filesystem::create_directories(dir);
    const std::string tiny = "dir_" + std::to_string(std::hash<std::string>{}(bundle));
    uint32_t crc = 0;
    writer.WriteFile(dir / tiny, &crc);
    bundles.binder().Bind({AssetBundleData{bundle, tiny, 1, crc, crc, {}}}, false);
  }

  NodeRef<Interpreter> Make() {
    run = MakeNode<Interpreter>(*fixed, nullptr);
    run->Initialize(&controller);
    return run;
  }

  // One fixed step of the run's clock; pending loads complete just before it.
  void Step() {
    world.w.host.Frame(0);
    world.w.host.FixedSteps(1);
  }
  // Steps until done() holds (checked before each step); the steps taken, or -1.
  int StepUntil(const std::function<bool()>& done, int maxSteps = 400) {
    for (int n = 0; n < maxSteps; ++n) {
      if (done()) return n;
      Step();
    }
    return done() ? maxSteps : -1;
  }
  // The log so far, for failure messages.
  std::string Logs() {
    std::string out;
    for (const auto& line : world.w.host.log().lines()) out += line.message + "\n";
    return out;
  }
  bool InState(Interpreter::State s) { return run && run->state().IsState(static_cast<int>(s)); }
  bool Ended() { return run.killed(); }

  // The names of the sound records queued now.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    if (!run) return out;
    for (const auto& c : run->commands) {
      if (c->type() == CommandType::PlaySE) out.push_back(static_cast<const DirectionCommand::PlaySE&>(*c).name);
    }
    return out;
  }
  bool Queued(const std::string& sound) const {
    const auto all = Sounds();
    return std::find(all.begin(), all.end(), sound) != all.end();
  }

  // A skill 500 of unit 1 dealing 1 damage to unit 3.
  SkillCommand Skill(int32_t skillId = 500) {
    ActionCommand command;
    command.resultData = {{"s", skillId}, {"c", 60}, {"cu", 0}, {"ou", 1}, {"p", kRulesOwn}, {"x", 1}, {"y", 3},
                          {"r", nlohmann::json::array()}};
    SkillCommand skill(command);
    skill.effects.GetOrAdd(static_cast<int32_t>(SkillType::Damage)) =
        SkillEffectMap::List{std::make_shared<DamageSkillCommand>(TargetType::FieldObject, 3, 1, false)};
    return skill;
  }

  // Units 1 and 3 on the board; without them, nothing on the field has a set-up to wait for.
  bool placeUnits = true;
  UIRootFixedBehaviour* fixed = nullptr;
  NodeRef<Interpreter> run;
  FieldPermanent* own = nullptr;
  FieldPermanent* foe = nullptr;
};

}  // namespace Vantor::Tests::direction_run
