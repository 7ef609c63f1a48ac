#pragma once
// The screen effects a sequence change can ask for, the kinds of transition and their view assets.

#include <cstdint>
#include <string>

#include "core/korvet/Format.h"
#include "core/sequence/SequenceType.h"

namespace Vantor {

struct ScreenEffectTypeExtension {
  // The member's name; the value's digits for one that is not a member.
  static std::string GetName(ScreenEffectType type);
};

// A ScreenEffectType of 2 to 14 stands for the transition kind two lower.
enum class TransitionEffectType : int32_t {
  Base = 0,
  SingleStory = 1,
  SinglePractice = 2,
  BattleRank = 3,
  BattleFree = 4,
  BattleRoom = 5,
  DeckRecipe = 6,
  DeckOrgan = 7,
  DeckCard = 8,
  ShopSupply = 9,
  ShopCard = 10,
  ShopCrystal = 11,
  Title = 12,
};
KORVET_ENUM_NAMES(TransitionEffectType, {TransitionEffectType::Base, "Base"},
                  {TransitionEffectType::SingleStory, "SingleStory"},
                  {TransitionEffectType::SinglePractice, "SinglePractice"},
                  {TransitionEffectType::BattleRank, "BattleRank"}, {TransitionEffectType::BattleFree, "BattleFree"},
                  {TransitionEffectType::BattleRoom, "BattleRoom"}, {TransitionEffectType::DeckRecipe, "DeckRecipe"},
                  {TransitionEffectType::DeckOrgan, "DeckOrgan"}, {TransitionEffectType::DeckCard, "DeckCard"},
                  {TransitionEffectType::ShopSupply, "ShopSupply"}, {TransitionEffectType::ShopCard, "ShopCard"},
                  {TransitionEffectType::ShopCrystal, "ShopCrystal"}, {TransitionEffectType::Title, "Title"})

inline constexpr int kTransitionEffectTypeCount = 13;

struct TransitionEffectTypeUtility {
  // The view asset's name ("UITransitionDeckCard"); empty for a kind outside the table.
  static std::string GetUIPath(TransitionEffectType type);
};

}  // namespace Vantor
