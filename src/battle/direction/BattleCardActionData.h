#pragma once
// The records the card action manager plays, one per card movement.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/flow/HandCardData.h"
#include "battle/rules/ActionCommand.h"
#include "core/korvet/Format.h"
#include "platform/engine/core/Math.h"

namespace Vantor {

class ISelectCard;

enum class BattleCardActionType : int32_t {
  Draw = 0,
  Destroy = 1,
  Remove = 2,
  Bounce = 3,
  Summon = 4,
  Spell = 5,
  Secret = 6,
  Mulligan = 7,
  PickupFromHand = 8,
  PickupFromDeck = 9,
  Reversion = 10,
};
KORVET_ENUM_NAMES(BattleCardActionType, {BattleCardActionType::Draw, "Draw"},
                  {BattleCardActionType::Destroy, "Destroy"}, {BattleCardActionType::Remove, "Remove"},
                  {BattleCardActionType::Bounce, "Bounce"}, {BattleCardActionType::Summon, "Summon"},
                  {BattleCardActionType::Spell, "Spell"}, {BattleCardActionType::Secret, "Secret"},
                  {BattleCardActionType::Mulligan, "Mulligan"},
                  {BattleCardActionType::PickupFromHand, "PickupFromHand"},
                  {BattleCardActionType::PickupFromDeck, "PickupFromDeck"},
                  {BattleCardActionType::Reversion, "Reversion"})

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

// A card drawn into the hand or straight into the cemetery.
struct BattleCardDrawActionData : IBattleCardActionData {
  BattleCardActionType actionType() const override { return BattleCardActionType::Draw; }
  int32_t playerId = 0;
  int32_t drawUId = 0;
  DrawState state = DrawState::ToHand;
  DrawFrom from = DrawFrom::Deck;
  // OutDeck: where the card starts, in the local space of the battle screen's root rectangle.
  std::optional<eng::Vector2> initPos;
  // The drawn card's hand record when the message carried one.
  std::optional<HandCardData> handCardData;
};

// A hand card destroyed (by a counter when isCounter).
struct BattleCardDestroyActionData : IBattleCardActionData {
  BattleCardActionType actionType() const override { return BattleCardActionType::Destroy; }
  int32_t playerId = 0;
  int32_t uid = 0;
  int32_t cardId = 0;  // reveals an opponent's card
  bool isCounter = false;
};

// A unit card played from the hand onto the field.
struct BattleCardSummonActionData : IBattleCardActionData {
  BattleCardActionType actionType() const override { return BattleCardActionType::Summon; }
  int32_t playerId = 0;
  int32_t cardUId = 0;
  int32_t cardId = 0;
  int32_t cardCost = 0;
  // The card leaves the hand through a skill.
  bool isSkillSummon = false;
};

struct BattleCardSpellActionData : IBattleCardActionData {
  BattleCardActionType actionType() const override { return BattleCardActionType::Spell; }
  int32_t playerId = 0;
  int32_t cardUId = 0;
  int32_t cardId = 0;
  int32_t cardCost = 0;
};

// A card played face down (an ambush).
struct BattleCardSecretActionData : IBattleCardActionData {
  BattleCardActionType actionType() const override { return BattleCardActionType::Secret; }
  int32_t playerId = 0;
  int32_t cardUId = 0;
  int32_t cost = 0;
};

// A unit of the field going back to the hand or into the cemetery.
struct BattleCardBounceActionData : IBattleCardActionData {
  BattleCardActionType actionType() const override { return BattleCardActionType::Bounce; }
  int32_t uid = 0;  // the unit's uid
  // The card goes to the opponent's side.
  bool isOpponent = false;
  DrawState state = DrawState::ToHand;
};

// The opening hand dealt for the mulligan.
struct BattleCardMulliganActionData : IBattleCardActionData {
  BattleCardActionType actionType() const override { return BattleCardActionType::Mulligan; }
  std::vector<HandCardData> handCards;
};

// One side's hand as a restored battle state holds it.
struct BattleCardReversionData : IBattleCardActionData {
  BattleCardActionType actionType() const override { return BattleCardActionType::Reversion; }
  std::vector<HandCardData> handCards;
  bool isOpponent = false;
};

}  // namespace Vantor
