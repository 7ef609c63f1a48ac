/*
 * Gives names to the integer codes found in card records and pairs the enumerators with their text
 * through KORVET_ENUM_NAMES. The codes come from the wire, so an existing number must not change,
 * and a new enumerator needs both a number and a name pair. Casting an integer to one of these
 * enums checks nothing, so a value outside the list stays possible and needs its own handling.
 */
#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

// What the numbers of a card mean. The records keep them as plain 32-bit integers, as they come on the wire.
namespace Vantor {

// Zero is UNKNOWN, so a zeroed record field reads as unknown and not as a minion; RareType follows
// the same rule.
enum class CardType : int32_t { UNKNOWN = 0, MINION = 1, SPELL = 2, RELIC = 3 };
KORVET_ENUM_NAMES(CardType, {CardType::UNKNOWN, "UNKNOWN"}, {CardType::MINION, "MINION"}, {CardType::SPELL, "SPELL"},
                  {CardType::RELIC, "RELIC"})

enum class RareType : int32_t { UNKNOWN = 0, COMMON = 1, UNCOMMON = 2, RARE = 3, LEGENDARY = 4 };
KORVET_ENUM_NAMES(RareType, {RareType::UNKNOWN, "UNKNOWN"}, {RareType::COMMON, "COMMON"},
                  {RareType::UNCOMMON, "UNCOMMON"}, {RareType::RARE, "RARE"}, {RareType::LEGENDARY, "LEGENDARY"})

enum class Org : int32_t { NONE = 0, ZUZADA = 1, REZA_ZUVAV = 2, RAZEVUR = 3, NEUTRAL = 9 };
// The codes jump from 3 to 9, and 4 to 8 name no Org, so do not loop over the range.
KORVET_ENUM_NAMES(Org, {Org::NONE, "NONE"}, {Org::ZUZADA, "ZUZADA"}, {Org::REZA_ZUVAV, "REZA_ZUVAV"},
                  {Org::RAZEVUR, "RAZEVUR"}, {Org::NEUTRAL, "NEUTRAL"})

enum class Tribe : int32_t {
  // Starts at 1: a zero field matches no Tribe, unlike CardType, where 0 has a name. SizeType,
  // Gender and SignedType also start at 1.
  HUMAN = 1,
  GOBLIN = 2,
  ELF = 3,
  BEAST = 4,
  ANGEL = 5,
  MERFOLK = 6,
  FAIRY = 7,
  DEMON = 8,
  ZOMBIE = 9,
  SKELETON = 10,
  VAMPIRE = 11,
  DRAGON = 12,
  GREAT_BEAST = 13,
  DEVIL = 14,
  GOD = 15,
  PLANT = 16,
  WEAPON = 17,
  OOZE = 18,
  CAT = 19,
  SPIRIT = 20,
};
KORVET_ENUM_NAMES(Tribe, {Tribe::HUMAN, "HUMAN"}, {Tribe::GOBLIN, "GOBLIN"}, {Tribe::ELF, "ELF"},
                  {Tribe::BEAST, "BEAST"}, {Tribe::ANGEL, "ANGEL"}, {Tribe::MERFOLK, "MERFOLK"},
                  {Tribe::FAIRY, "FAIRY"}, {Tribe::DEMON, "DEMON"}, {Tribe::ZOMBIE, "ZOMBIE"},
                  {Tribe::SKELETON, "SKELETON"}, {Tribe::VAMPIRE, "VAMPIRE"}, {Tribe::DRAGON, "DRAGON"},
                  {Tribe::GREAT_BEAST, "GREAT_BEAST"}, {Tribe::DEVIL, "DEVIL"}, {Tribe::GOD, "GOD"},
                  {Tribe::PLANT, "PLANT"}, {Tribe::WEAPON, "WEAPON"}, {Tribe::OOZE, "OOZE"}, {Tribe::CAT, "CAT"},
                  {Tribe::SPIRIT, "SPIRIT"})

enum class SizeType : int32_t { ROUND = 1, RECTANGLE = 2 };
KORVET_ENUM_NAMES(SizeType, {SizeType::ROUND, "ROUND"}, {SizeType::RECTANGLE, "RECTANGLE"})

enum class Gender : int32_t { MALE = 1, FEMALE = 2 };
KORVET_ENUM_NAMES(Gender, {Gender::MALE, "MALE"}, {Gender::FEMALE, "FEMALE"})

enum class SignedType : int32_t { NORMAL = 1, SPECIAL = 2, SPECIAL_SIGN = 3 };
KORVET_ENUM_NAMES(SignedType, {SignedType::NORMAL, "NORMAL"}, {SignedType::SPECIAL, "SPECIAL"},
                  {SignedType::SPECIAL_SIGN, "SPECIAL_SIGN"})

}  // namespace Vantor
