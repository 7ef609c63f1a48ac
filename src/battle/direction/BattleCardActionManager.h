#pragma once
// The battle's one queue of card movements: records handed to Play are built into actions and played one
// after another; callers poll IsDone before they go on.

#include <deque>
#include <memory>

#include "battle/direction/BattleCardActionBase.h"
#include "battle/direction/BattleCardActionData.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class BattleCardManager;
class BattleDataManager;
class BattleFieldManager;
class BattlePlayerPresenter;
class BattleUIPresenter;

class BattleCardActionManager : public NUIBehaviour {
 public:
  enum class State : int32_t { Wait = 0, Play = 1 };

  using NUIBehaviour::NUIBehaviour;

  virtual void Setup(BattleDataManager* data, BattleFieldManager* field, BattleCardManager* cards,
                     BattleUIPresenter* ui, BattlePlayerPresenter* own, BattlePlayerPresenter* opponent) {
    dataManager = data;
    fieldManager = field;
    cardManager = cards;
    uiPresenter = ui;
    playerPresenter = own;
    opponentPresenter = opponent;
  }
  // Idle and nothing queued.
  virtual bool IsDone() const;
  // Queues one record; the next update starts it once those before it have ended.
  virtual void Play(std::shared_ptr<IBattleCardActionData> data);
  // The action for the record as a child node of this manager; NotImplementedError "未実装{0}" for a type
  // that has none. A node built here directly (the pick-up actions) is never `playing`.
  virtual NodeRef<BattleCardActionBase> Build(std::shared_ptr<IBattleCardActionData> data);

  void OnUpdateState() override;

  // The action of the record being played.
  NodeRef<BattleCardActionBase> playing;
  std::deque<std::shared_ptr<IBattleCardActionData>> actions;
  // The record of the last node built.
  std::shared_ptr<IBattleCardActionData> lastBuilt;

  BattleDataManager* dataManager = nullptr;
  BattleFieldManager* fieldManager = nullptr;
  BattleCardManager* cardManager = nullptr;
  BattleUIPresenter* uiPresenter = nullptr;
  BattlePlayerPresenter* playerPresenter = nullptr;
  BattlePlayerPresenter* opponentPresenter = nullptr;
};

}  // namespace Vantor
