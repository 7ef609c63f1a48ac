/*
 * Defines the numeric codes of a battle message's action results and the envelope that carries
 * them. The envelope's constructor casts the received integers straight to these enums, so the
 * enumerator values are the message format and cannot be renumbered freely. The action id tells
 * which record fits the result body, and for an attack the target type chooses between two
 * records.
 */
#pragma once
// The envelope of one action result of a battle message: what happened ("i"), to what and from where, and
// the result body ("r"), which the record of the action id reads.

#include <cstdint>

#include "battle/rules/BattleJson.h"
#include "core/korvet/Format.h"

namespace Vantor {

enum class ActionID : int32_t {
  Wait = 0,
  Draw = 1,
  Summon = 2,
  Spell = 3,
  Attack = 4,
  Ambush = 5,
  ManaAdd = 6,
  Skill = 7,
  SkillEffectDelete = 8,
  GameEnd = 9,
  UnknownCardPlay = 10,
  Special = 11,
  HandCardReturn = 12,
  Move = 13,
  SelectCounter = 14,
  SpecialReady = 15,
  Destruct = 16,
  Error = 99,
};
// The names are paired with the enumerators by hand, so a new id needs an entry here as well as in
// the enum.
KORVET_ENUM_NAMES(ActionID, {ActionID::Wait, "Wait"}, {ActionID::Draw, "Draw"}, {ActionID::Summon, "Summon"},
                  {ActionID::Spell, "Spell"}, {ActionID::Attack, "Attack"}, {ActionID::Ambush, "Ambush"},
                  {ActionID::ManaAdd, "ManaAdd"}, {ActionID::Skill, "Skill"},
                  {ActionID::SkillEffectDelete, "SkillEffectDelete"}, {ActionID::GameEnd, "GameEnd"},
                  {ActionID::UnknownCardPlay, "UnknownCardPlay"}, {ActionID::Special, "Special"},
                  {ActionID::HandCardReturn, "HandCardReturn"}, {ActionID::Move, "Move"},
                  {ActionID::SelectCounter, "SelectCounter"}, {ActionID::SpecialReady, "SpecialReady"},
                  {ActionID::Destruct, "Destruct"}, {ActionID::Error, "Error"})

enum class ActionObjectType : int32_t { Other = 0, Card = 1, Minion = 2, Relic = 3, Skill = 4 };
KORVET_ENUM_NAMES(ActionObjectType, {ActionObjectType::Other, "Other"}, {ActionObjectType::Card, "Card"},
                  {ActionObjectType::Minion, "Minion"}, {ActionObjectType::Relic, "Relic"},
                  {ActionObjectType::Skill, "Skill"})

enum class SrcType : int32_t { Other = 0, HandCard = 1, Deck = 2, Cemetery = 3, FieldObject = 4 };
KORVET_ENUM_NAMES(SrcType, {SrcType::Other, "Other"}, {SrcType::HandCard, "HandCard"}, {SrcType::Deck, "Deck"},
                  {SrcType::Cemetery, "Cemetery"}, {SrcType::FieldObject, "FieldObject"})

enum class TargetType : int32_t { Other = 0, Player = 1, FieldObject = 2, HandCard = 3 };
// The numbering differs from SrcType and AtType: HandCard is 3 here but 1 there, and FieldObject
// is 2 here but 4 there, so a number cannot be carried from one enum to another.
KORVET_ENUM_NAMES(TargetType, {TargetType::Other, "Other"}, {TargetType::Player, "Player"},
                  {TargetType::FieldObject, "FieldObject"}, {TargetType::HandCard, "HandCard"})

enum class AtType : int32_t { Other = 0, HandCard = 1, Deck = 2, Cemetery = 3, FieldObject = 4 };
KORVET_ENUM_NAMES(AtType, {AtType::Other, "Other"}, {AtType::HandCard, "HandCard"}, {AtType::Deck, "Deck"},
                  {AtType::Cemetery, "Cemetery"}, {AtType::FieldObject, "FieldObject"})

enum class DrawState : int32_t { ToHand = 1, DiscardToCemetery = 2 };
// Starts at 1, so a 0 matches no enumerator; the records that hold a DrawState default to ToHand.
KORVET_ENUM_NAMES(DrawState, {DrawState::ToHand, "ToHand"}, {DrawState::DiscardToCemetery, "DiscardToCemetery"})

enum class DrawFrom : int32_t { Deck = 0, OutDeck = 1, Cemetery = 2 };
KORVET_ENUM_NAMES(DrawFrom, {DrawFrom::Deck, "Deck"}, {DrawFrom::OutDeck, "OutDeck"}, {DrawFrom::Cemetery, "Cemetery"})

struct ActionCommand {
  // This and the four type fields below default to the enumerator with value 0.
  ActionID actionId = ActionID::Wait;
  ActionObjectType actionObjectType = ActionObjectType::Other;
  SrcType srcType = SrcType::Other;
  TargetType targetType = TargetType::Other;
  AtType atType = AtType::Other;
  // Kept unparsed: the record of the action id reads it.
  BattleJsonValue resultData;

  // Lets a record hold an envelope by value before one is assigned; as it stands it reads as a
  // Wait with each type set to Other.
  ActionCommand() = default;
  // From one parsed action result; "i", "o", "s", "t", "a" and "r" are required.
  explicit ActionCommand(const BattleJsonValue& json);
};

}  // namespace Vantor
