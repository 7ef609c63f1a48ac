#pragma once
// Two development nodes of the battle debug scenes: a tile choice over random tiles announced on the field
// event system, and a player of sample action commands.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/rules/SkillTarget.h"
#include "core/tree/NUIBehaviour.h"
#include "debug/tools/DebugBattleCommands.h"

namespace Vantor {

class BattleFieldManager;
class FieldObjectManager;

class TestBattleWarpSkill : public NUIBehaviour {
 public:
  // A target over the tiles of `field` taken at random (none without a field); the choice's start is
  // announced at once. The field event system passes on only choices with an invoker: without one
  // (the scene's case) the announcements reach no handler.
  TestBattleWarpSkill(IBehaviour* parent, BattleFieldManager* field, ISkillInvoker* invoker = nullptr);
  void OnUpdateState() override;
  void OnKill() override;

  SkillTarget skillTarget;
};

class TestBattleStatePlay : public NUIBehaviour {
 public:
  static constexpr int32_t player = 10000;
  static constexpr int32_t opponent = 10001;
  static constexpr int32_t card = 10011401;

  using NUIBehaviour::NUIBehaviour;

  // Keeps the manager and reads the JSON text (a text that is not JSON is logged and kept as null).
  void Setup(FieldObjectManager* manager, const std::string& json);
  // Build the sample records (a summon, then an ambush) into `commands`; the texts are empty.
  std::string GetAmbushCommandTest();
  std::string GetAmbushCommandTest2();
  void OnUpdateState() override {}

  FieldObjectManager* manager = nullptr;
  nlohmann::json parsed;
  std::deque<std::shared_ptr<void>> commands;
  std::shared_ptr<void> command;
  std::shared_ptr<SummonActionCommand_> summonCommand;

 private:
  void BuildSamples(int32_t ambushDamage);
};

}  // namespace Vantor
