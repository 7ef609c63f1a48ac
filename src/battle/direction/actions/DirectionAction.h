#pragma once
// The base of the direction actions: a node under the direction run that starts a card action or a screen
// for one result, writes its battle log line and is complete once it has killed itself.

#include <cstdint>
#include <memory>

#include "battle/direction/IDirectionAction.h"
#include "battle/screen/BattleLog.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class BattleCardActionManager;
class BattleDataManager;
class BattleFieldManager;
class BattleLogManager;
class BattlePlayerPresenter;
class BattleUIPresenter;
class IBattleCardActionData;
class ICard;
class Interpreter;

// The managers an action may keep, as the direction run has them.
struct DirectionActionManagers {
  BattleDataManager* dataManager = nullptr;
  BattleCardActionManager* cardActionManager = nullptr;
  BattleFieldManager* fieldManager = nullptr;
  BattleLogManager* logManager = nullptr;
  BattleUIPresenter* uiPresenter = nullptr;
  BattlePlayerPresenter* ownPresenter = nullptr;
  BattlePlayerPresenter* opponentPresenter = nullptr;

  static DirectionActionManagers Of(const Interpreter& interpreter);
  bool IsLocal(int32_t playerId) const;
  // The local player's presenter for the local player's id, else the opponent's.
  BattlePlayerPresenter* SideOf(int32_t playerId) const;
};

class DirectionAction : public NUIBehaviour, public IDirectionAction {
 public:
  enum class State : int32_t { WaitPlay = 0 };

  using NUIBehaviour::NUIBehaviour;

  bool IsCompleted() const override { return IsKilled(); }
  // Keeps the managers; `playerId` picks the side's presenter.
  void SetupManagers(const DirectionActionManagers& managers, int32_t playerId);

  // WaitPlay: the work starts on entering; the action goes once what it started has finished.
  void OnUpdateState() override;

  BattleDataManager* dataManager = nullptr;
  BattleCardActionManager* cardActionManager = nullptr;
  BattleFieldManager* fieldManager = nullptr;
  BattleLogManager* logManager = nullptr;
  BattlePlayerPresenter* playerPresenter = nullptr;

 protected:
  virtual void OnPlay() {}
  // The card actions are done (none to wait for without a manager).
  virtual bool IsPlayDone() const;
  void Complete();
  void Play(std::shared_ptr<IBattleCardActionData> record) const;
  void AddLog(BattleLog log) const;
  // The hand-over line of a card drawn straight into the cemetery: the master card of the side's cemetery
  // record; none, after a warning, when the cemetery has no such record.
  template <class Command>
  void AddHandOverLog(const Command& command) const {
    if (const ICard* card = CemeteryCard(command.playerId, command.uid)) AddLog(command.ToBattleLogByHandOver(card));
  }
  const ICard* CemeteryCard(int32_t playerId, int32_t uid) const;

  DirectionActionManagers managers;

 private:
  // Keeps the master card CemeteryCard answers alive for the log line.
  mutable std::shared_ptr<const ICard> m_Looked;
};

}  // namespace Vantor
