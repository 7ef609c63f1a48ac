#pragma once
// Direction actions that show nothing of their own: a cemetery card going back to the deck (the mirror
// only), a knock-back (the script's moves show it), an extra turn, a game loss and fixed damage; and the
// deck-out screen.

#include <cstdint>
#include <optional>

#include "battle/direction/actions/DirectionAction.h"
#include "battle/rules/SkillEffectCommands.h"

namespace Vantor {

class BattleUIPresenter;

class DirectionReturnToDeck : public DirectionAction {
 public:
  using DirectionAction::DirectionAction;
  void Setup(const DirectionActionManagers& managers, const ReturnToDeckSkillCommand& command);

  std::optional<ReturnToDeckSkillCommand> record;

 protected:
  void OnPlay() override;
  bool IsPlayDone() const override { return true; }
};

class DirectionNockBack : public DirectionAction {
 public:
  enum class State : int32_t { WaitPlay = 0, NockBack = 1 };

  using DirectionAction::DirectionAction;
  void Setup(const DirectionActionManagers& managers, const KnockBackSkillCommand& command);
  void OnUpdateState() override;

  std::optional<KnockBackSkillCommand> record;
};

// The actions complete on their first update; `Command` is the record they keep.
template <class Command>
class DirectionMarkerAction : public DirectionAction {
 public:
  using DirectionAction::DirectionAction;
  void Setup(const DirectionActionManagers& managers, int32_t playerId, const Command& command) {
    SetupManagers(managers, playerId);
    record = command;
  }

  std::optional<Command> record;

 protected:
  bool IsPlayDone() const override { return true; }
};

class DirectionExtraTurn : public DirectionMarkerAction<ExtraTurnSkillCommand> {
 public:
  using DirectionMarkerAction::DirectionMarkerAction;
};

class DirectionGameLoss : public DirectionMarkerAction<GameLossSkillCommand> {
 public:
  using DirectionMarkerAction::DirectionMarkerAction;
};

class DirectionFixedDamage : public DirectionMarkerAction<FixedDamageSkillCommand> {
 public:
  using DirectionMarkerAction::DirectionMarkerAction;
};

class DirectionDeckOut : public DirectionAction {
 public:
  enum class State : int32_t { UIEffect = 0 };

  using DirectionAction::DirectionAction;
  // The player id is not kept: isOpponent says whose deck ran out.
  void Setup(BattleCardActionManager* cardActions, BattleUIPresenter* ui, int32_t playerId, bool isOpponent);

  BattleUIPresenter* uiPresenter = nullptr;
  bool isOpponent = false;

 protected:
  void OnPlay() override;
  bool IsPlayDone() const override;
};

}  // namespace Vantor
