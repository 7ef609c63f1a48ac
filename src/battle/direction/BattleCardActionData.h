#pragma once
// The records the card action manager plays, one per card movement.

#include <cstdint>
#include <memory>

namespace Vantor {

class ISelectCard;

enum class BattleCardActionType : int32_t { PickupFromHand = 8, PickupFromDeck = 9 };

class IBattleCardActionData {
 public:
  virtual ~IBattleCardActionData() = default;
  virtual BattleCardActionType actionType() const = 0;
};

// The player picks cards of the own hand for a skill's card request.
struct BattleCardPickupFromHandData : IBattleCardActionData {
  explicit BattleCardPickupFromHandData(std::shared_ptr<ISelectCard> request) : selectCard(std::move(request)) {}
  BattleCardActionType actionType() const override { return BattleCardActionType::PickupFromHand; }
  std::shared_ptr<ISelectCard> selectCard;
};

// The player picks cards of the deck for a skill's card request.
struct BattleCardPickupFromDeckData : IBattleCardActionData {
  explicit BattleCardPickupFromDeckData(std::shared_ptr<ISelectCard> request) : selectCard(std::move(request)) {}
  BattleCardActionType actionType() const override { return BattleCardActionType::PickupFromDeck; }
  std::shared_ptr<ISelectCard> selectCard;
};

}  // namespace Vantor
