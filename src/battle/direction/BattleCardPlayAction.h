#pragma once
// What the actions of a card played from a hand share: the played card object, the opponent's reveal
// before its card flies, the mana shown lowered for the own live plays, and the flight of the card
// towards the field from where it shows.

#include <cstdint>
#include <memory>

#include "battle/direction/BattleCardStepAction.h"

namespace Vantor {

class BattleCardPlayAction : public BattleCardStepAction {
 public:
  static constexpr float kHandMoveSeconds = 0.3f;

  BattleCardPlayAction(IBehaviour* manager, std::shared_ptr<IBattleCardActionData> record, int32_t playerId);

  NodeRef<BattleCard> battleCard;

 protected:
  // The played card becomes `battleCard`; false, the action ended after an error line, when there is none.
  bool FindPlayedCard(int32_t cardUId);
  // The opponent's path: the card settles in its hand, shows the master card `cardId` at `cost`, lifts out
  // of the hand and flies with the asset `asset` of the opponent's folder; true once done.
  bool PlayOpponentPath(SubState& step, const char* asset, int32_t cardId, int32_t cost);
  // The own replay path: the card lifts out of the hand, then flies with the player folder's `asset`
  // from where it shows; the sound with the lift or with the flight.
  bool PlayReplayPath(SubState& step, const char* asset, bool soundWithLift);
  // The own side's mana shown lowered by the cost at once.
  void LowerShownMana(int32_t cost);
  // The card's view under the field HUD, then the asset of the folder from the card's full start pose with
  // its position as offsets (`relative`) or as start values.
  void FlyToField(const char* asset, bool opponentFolder, bool relative, eng::Transform* parent);
  // On entering the own live path in a replay: the replay path `replayState` instead (true).
  bool EnterReplayPath(SubState& path, int32_t replayState);
  // The step that removes the played card; true (done) on entering.
  bool KillPlayedCard(SubState& step);
  // The card settled in its hand (a card in no hand has nothing to settle).
  bool Settled() const;
};

}  // namespace Vantor
