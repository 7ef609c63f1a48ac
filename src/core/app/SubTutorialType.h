/*
 * Gives each help page a fixed number and registers its text name for formatting.
 */
#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// The one-time help pages; also the server's sub-tutorial ids.
enum class SubTutorialType : int32_t {
  // The values are written out because the server uses the same numbers: if a page were inserted
  // after Story and the rest shifted, 4 would stop meaning FreeBattle there. A further page takes
  // an unused number instead.
  None = 0,
  Story = 1,
  Practice = 2,
  RankBattle = 3,
  FreeBattle = 4,
  RoomBattle = 5,
  DeckEdit = 6,
  CardList = 7,
  ShopPack = 8,
  DeckRecipe = 9,
  Ranking = 10,
  Puzzle = 11,
  WeekEndChallenge = 12,
  Replay = 13,
};
// This list is separate from the enumerators, so a new page needs its own pair here.
KORVET_ENUM_NAMES(SubTutorialType, {SubTutorialType::None, "None"}, {SubTutorialType::Story, "Story"},
                  {SubTutorialType::Practice, "Practice"}, {SubTutorialType::RankBattle, "RankBattle"},
                  {SubTutorialType::FreeBattle, "FreeBattle"}, {SubTutorialType::RoomBattle, "RoomBattle"},
                  {SubTutorialType::DeckEdit, "DeckEdit"}, {SubTutorialType::CardList, "CardList"},
                  {SubTutorialType::ShopPack, "ShopPack"}, {SubTutorialType::DeckRecipe, "DeckRecipe"},
                  {SubTutorialType::Ranking, "Ranking"}, {SubTutorialType::Puzzle, "Puzzle"},
                  {SubTutorialType::WeekEndChallenge, "WeekEndChallenge"}, {SubTutorialType::Replay, "Replay"})

}  // namespace Vantor
