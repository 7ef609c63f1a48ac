#pragma once
// Direction actions of single cards: a unit bounced back to the hand, a hand card destroyed, a countered
// card shown and thrown away, and the opponent's hand revealed.

#include <cstdint>
#include <optional>

#include "battle/direction/actions/DirectionAction.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/SkillEffectCommands.h"

namespace Vantor {

class DirectionBounce : public DirectionAction {
 public:
  using DirectionAction::DirectionAction;
  // The presenter is the side of the bounced unit.
  void Setup(const DirectionActionManagers& managers, int32_t unitPlayerId, const BounceSkillCommand& command);

  std::optional<BounceSkillCommand> record;

 protected:
  // A unit gone from the field meanwhile plays nothing.
  void OnPlay() override;
};

class DirectionHandDestroy : public DirectionAction {
 public:
  using DirectionAction::DirectionAction;
  void Setup(const DirectionActionManagers& managers, const HandDestroySkillCommand& command);

  std::optional<HandDestroySkillCommand> record;

 protected:
  void OnPlay() override;
};

// A countered card that never reached the field: it appears on the battle screen, fades in and is
// destroyed by the counter.
class DirectionInvalidation : public DirectionAction {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  using DirectionAction::DirectionAction;
  void Setup(const DirectionActionManagers& managers, const InvalidationSkillCommand& command);

  void OnUpdateState() override;

  std::optional<InvalidationSkillCommand> record;
  NodeRef<BattleCard> card;

 private:
  void CreateCounteredCard();
  void ShowAndDestroy();
};

class DirectionRevealHand : public DirectionAction {
 public:
  enum class State : int32_t { WaitPlay = 0, WaitOpen = 1 };

  using DirectionAction::DirectionAction;
  void Setup(const DirectionActionManagers& managers, const RevealHandSkillCommand& command);

  void OnUpdateState() override;

  std::optional<RevealHandSkillCommand> record;

 private:
  void Reveal();
};

}  // namespace Vantor
