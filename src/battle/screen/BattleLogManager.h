#pragma once
// The battle log model. This form keeps each entry as a short text ("Summon:<player>:<card id>") until
// ExecuteLog publishes the pending ones; it has no log view.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace MasterData {
struct MCard;
struct MCardSkill;
struct MSpecial;
}  // namespace MasterData

namespace Vantor {

class BattleController;
class BattleData;
class IFieldObject;

class BattleLogManager {
 public:
  explicit BattleLogManager(BattleController* controller) : controller(controller) {}
  virtual ~BattleLogManager() = default;

  // A new turn's group, for the turn and the side the controller's data manager holds.
  virtual void AddBattleLogTurnStart();
  virtual void AddSummon(int32_t playerId, const std::shared_ptr<MasterData::MCard>& card);
  virtual void AddSummonSercret(int32_t playerId);
  virtual void AddSpellInvoke(int32_t playerId, const std::shared_ptr<MasterData::MCard>& card);
  virtual void AddSkillInvoke(int32_t playerId, const std::shared_ptr<MasterData::MCard>& card,
                              const std::shared_ptr<MasterData::MCardSkill>& skill);
  virtual void AddSpecialInvoke(const BattleData& side, const std::shared_ptr<MasterData::MSpecial>& special);
  virtual void AddNormalAttack(const IFieldObject& unit);
  virtual void AddHandOver(int32_t playerId, const std::shared_ptr<MasterData::MCard>& card);
  virtual void AddSummonFailure(const IFieldObject& unit);
  // Publishes the pending entries.
  virtual void ExecuteLog();

  BattleController* controller = nullptr;
  std::vector<std::string> pending;
  std::vector<std::string> published;
};

}  // namespace Vantor
