#pragma once
// The queue of card movement actions. This form plays nothing: it is always done, and the action node it
// builds finishes at once.

#include <memory>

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
  virtual bool IsDone() const { return true; }
  // Queues one card movement (played one at a time); this form keeps only the last record.
  virtual void Play(std::shared_ptr<IBattleCardActionData> data) { lastPlayed = std::move(data); }
  std::shared_ptr<IBattleCardActionData> lastPlayed;
  // The action node being played; none in this form.
  NodeRef<IBehaviour> playing;
  // The action node for the record, made at once; it is killed when its action has finished.
  virtual NodeRef<IBehaviour> Build(std::shared_ptr<IBattleCardActionData> data);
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
