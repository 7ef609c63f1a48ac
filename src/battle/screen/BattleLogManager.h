#pragma once
// The battle log of one battle: writers append entries to the pending list, and the battle play state
// publishes them once at the end of every battle message. Listeners get each published array once, before
// it joins the history; a screen that opens later takes the history first and then listens.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/screen/BattleLog.h"
#include "platform/engine/ui/Event.h"

namespace MasterData {
struct MCard;
struct MCardSkill;
struct MSpecial;
}  // namespace MasterData

namespace Vantor {

class BattleController;
class BattleData;
class ICard;
class IFieldObject;

class BattleLogManager {
 public:
  class OnExecuteLogEvent : public eng::ui::Event<const std::vector<IBattleLogPtr>&> {};

  explicit BattleLogManager(BattleController* controller) : controller(controller) {}
  virtual ~BattleLogManager() = default;

  // Appends one entry to the pending list; a missing entry is ignored.
  void AddBattleLog(IBattleLogPtr log);
  void AddBattleLog(BattleLog log) { AddBattleLog(std::make_shared<const BattleLog>(std::move(log))); }
  // The turn header: whether the player's own side is active, the turn and both sides' hit points.
  virtual void AddBattleLogTurnStart(int32_t turn);

  // The main entries. An entry whose card, skill or special the master data lacks is not written (its
  // text would have nothing to name).
  virtual void AddSummon(int32_t playerID, const std::shared_ptr<MasterData::MCard>& card);
  virtual void AddSummonSercret(int32_t playerID);
  virtual void AddSpellInvoke(int32_t playerID, const std::shared_ptr<MasterData::MCard>& card);
  virtual void AddSkillInvoke(int32_t playerID, const std::shared_ptr<MasterData::MCard>& card,
                              const std::shared_ptr<MasterData::MCardSkill>& skill);
  virtual void AddSpecialInvoke(const BattleData& data, const std::shared_ptr<MasterData::MSpecial>& special);
  virtual void AddNormalAttack(const IFieldObject& from);
  virtual void AddHandOver(int32_t playerID, const ICard* card);
  // Both failures are written as Sub_MoveFailure (117), the kind the screen names for a unit that left
  // its place; Sub_SummonFailure keeps its text without a writer.
  virtual void AddSummonFailure(const IFieldObject& from);
  virtual void AddMoveFailure(const IFieldObject& from);

  // Publishes the pending entries as one array; nothing (no event) when none is pending.
  virtual void ExecuteLog();

  const std::vector<IBattleLogPtr>& executeLogList() const { return m_ExecuteLogList; }
  const std::vector<IBattleLogPtr>& logList() const { return m_LogList; }
  OnExecuteLogEvent& onExecuteLogEvent() { return m_OnExecuteLogEvent; }
  // Expires with the manager, so that a listener that outlives it can tell before it unsubscribes.
  std::weak_ptr<const void> life() const { return m_Life; }

  BattleController* controller = nullptr;

 private:
  void AddUnitLog(BattleLogType type, const IFieldObject& from);

  std::vector<IBattleLogPtr> m_LogList;
  std::vector<IBattleLogPtr> m_ExecuteLogList;
  OnExecuteLogEvent m_OnExecuteLogEvent;
  std::shared_ptr<const int> m_Life = std::make_shared<const int>(0);
};

}  // namespace Vantor
