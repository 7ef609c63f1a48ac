/*
 * Numbers the client features that can be closed and pairs each number with its name as text. The
 * enum and the name table list the same 25 entries, so a new feature needs a line in both.
 */
#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// The client feature that a closure row of the master data shuts; WeekEnd_Challenge is spelled as the server
// spells it.
enum class ActionLimitType : int32_t {
  // The values are written out, so moving a line does not change its number. Renumbering would
  // change what a number already held in data means.
  NONE = 0,
  SHOP_CARD = 1,
  SHOP_PACK = 2,
  SHOP_DECK = 3,
  SHOP_CRYSTAL = 4,
  SHOP_SPECIAL = 5,
  SHOP_SUPPLY = 6,
  SHOP_PASSPORT = 7,
  SHOP_ONETIME = 8,
  DECK_RECIPE = 9,
  BATTLE_RANK = 10,
  BATTLE_FREE = 11,
  BATTLE_LOBBY = 12,
  BATTLE_PRACTICE = 13,
  STORY = 14,
  RANKING = 15,
  MISSION = 16,
  MISSION_DAILY = 17,
  MISSION_ACHIEVE = 18,
  MISSION_EVENT = 19,
  EVENT = 20,
  // Lies apart from the other BATTLE_ values, 10 to 13, so a range check from BATTLE_RANK to
  // BATTLE_PRACTICE would miss it.
  BATTLE_PUZZLE = 21,
  WeekEnd_Challenge = 22,
  ROOM_NEW_FUNCTION = 23,
  REPLAY = 24,
};
// The compiler does not compare a string with its enumerator, so a rename has to be made in both
// places by hand.
KORVET_ENUM_NAMES(ActionLimitType, {ActionLimitType::NONE, "NONE"}, {ActionLimitType::SHOP_CARD, "SHOP_CARD"},
                  {ActionLimitType::SHOP_PACK, "SHOP_PACK"}, {ActionLimitType::SHOP_DECK, "SHOP_DECK"},
                  {ActionLimitType::SHOP_CRYSTAL, "SHOP_CRYSTAL"}, {ActionLimitType::SHOP_SPECIAL, "SHOP_SPECIAL"},
                  {ActionLimitType::SHOP_SUPPLY, "SHOP_SUPPLY"}, {ActionLimitType::SHOP_PASSPORT, "SHOP_PASSPORT"},
                  {ActionLimitType::SHOP_ONETIME, "SHOP_ONETIME"}, {ActionLimitType::DECK_RECIPE, "DECK_RECIPE"},
                  {ActionLimitType::BATTLE_RANK, "BATTLE_RANK"}, {ActionLimitType::BATTLE_FREE, "BATTLE_FREE"},
                  {ActionLimitType::BATTLE_LOBBY, "BATTLE_LOBBY"},
                  {ActionLimitType::BATTLE_PRACTICE, "BATTLE_PRACTICE"}, {ActionLimitType::STORY, "STORY"},
                  {ActionLimitType::RANKING, "RANKING"}, {ActionLimitType::MISSION, "MISSION"},
                  {ActionLimitType::MISSION_DAILY, "MISSION_DAILY"},
                  {ActionLimitType::MISSION_ACHIEVE, "MISSION_ACHIEVE"},
                  {ActionLimitType::MISSION_EVENT, "MISSION_EVENT"}, {ActionLimitType::EVENT, "EVENT"},
                  {ActionLimitType::BATTLE_PUZZLE, "BATTLE_PUZZLE"},
                  {ActionLimitType::WeekEnd_Challenge, "WeekEnd_Challenge"},
                  {ActionLimitType::ROOM_NEW_FUNCTION, "ROOM_NEW_FUNCTION"}, {ActionLimitType::REPLAY, "REPLAY"})

}  // namespace Vantor
