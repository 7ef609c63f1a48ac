#pragma once
// The direction actions of cards drawn into a hand by a skill: a draw (from the deck, outside it or the
// cemetery), a cantrip and a duplicated hand card, each with the local player's log line; the opponent's
// forms show the same movement with what the local player may know.

#include <cstdint>
#include <optional>

#include "battle/direction/actions/DirectionAction.h"
#include "battle/rules/SkillEffectCommands.h"
#include "platform/engine/core/Math.h"

namespace Vantor {

class FieldObjectProxy;

class DirectionCantrip : public DirectionAction {
 public:
  using DirectionAction::DirectionAction;
  void Setup(const DirectionActionManagers& managers, const CantripSkillCommand& command);

  std::optional<CantripSkillCommand> record;

 protected:
  void OnPlay() override;
  // The card the line of a card drawn into the hand names.
  virtual std::shared_ptr<const ICard> DrawnCard() const;
};

class DirectionCantripOpponent : public DirectionCantrip {
 public:
  using DirectionCantrip::DirectionCantrip;

 protected:
  std::shared_ptr<const ICard> DrawnCard() const override { return nullptr; }
};

class DirectionDraw : public DirectionAction {
 public:
  using DirectionAction::DirectionAction;
  // `invoker`: the run's invoker, where a card drawn from outside the deck starts; may be none.
  void Setup(const DirectionActionManagers& managers, FieldObjectProxy* invoker, const DrawSkillCommand& command);

  // The invoker's position as a point of the battle screen's root rectangle; none without an invoker.
  std::optional<eng::Vector2> InitPos() const;

  std::optional<DrawSkillCommand> record;
  FieldObjectProxy* invoker = nullptr;

 protected:
  void OnPlay() override;
  // The opponent's draw keeps its hand record and its line to itself.
  virtual bool IsOwnDraw() const { return true; }
};

class DirectionDrawOpponent : public DirectionDraw {
 public:
  using DirectionDraw::DirectionDraw;

 protected:
  bool IsOwnDraw() const override { return false; }
};

class DirectionDuplicateHand : public DirectionAction {
 public:
  using DirectionAction::DirectionAction;
  void Setup(const DirectionActionManagers& managers, const DuplicateHandSkillCommand& command);

  std::optional<DuplicateHandSkillCommand> record;

 protected:
  void OnPlay() override;
};

}  // namespace Vantor
