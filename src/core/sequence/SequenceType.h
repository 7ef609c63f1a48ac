/*
 * Defines the identifiers that sequence changes, their covers and the footer tabs are expressed
 * in, each enumeration paired with a table of member names. The tables serve two paths: GetName
 * turns a value into text for display or logging, and EngEnumNames hands the same names to the
 * settings reader, which matches text from settings files to values. Both read the one table, so a
 * member has to be added to the enumeration and to its table together.
 */
#pragma once
// The top-level sequences, one per screen family, and the effects that cover a change between them.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/korvet/Format.h"

namespace Vantor {

// The values are sparse, 39 members spread over 0 to 87, so they cannot serve as array indices or
// be walked by counting up. A cast from a number can give a value with no member, such as 12, and
// GetName then returns its digits.
enum class SequenceType : int32_t {
  // Also what a value-initialised SequenceType holds, and the type a SequenceBase carries until
  // its sequenceType is set.
  Startup = 0,
  Title = 10,
  // The tutorial sequences are not contiguous: they sit at 11, 34, 68, 69 and 82, so a test for
  // them has to name each one.
  TutorialDownload = 11,
  Home = 20,
  Ranking = 21,
  Replay = 22,
  Single = 30,
  World = 31,
  Story = 32,
  Practice = 33,
  TutorialStory = 34,
  Puzzle = 35,
  Multi = 40,
  Lobby = 41,
  RankBattle = 42,
  FreeBattle = 43,
  Deck = 50,
  DeckRecipe = 51,
  DeckEdit = 52,
  CardList = 53,
  Shop = 60,
  CardShop = 61,
  Gacha = 62,
  SupplyShop = 63,
  DeckBuildShop = 64,
  PassportShop = 65,
  OneTimeShop = 66,
  GachaResult = 67,
  TutorialGacha = 68,
  TutorialGachaResult = 69,
  Menu = 70,
  BattleMatch = 80,
  Battle = 81,
  TutorialBattle = 82,
  EventWorld = 83,
  WeekEndChallenge = 84,
  Roulette = 85,
  // Lies outside the 60 to 69 block that holds Gacha and the shops, so a range test on that block
  // misses it.
  SupplyGacha = 86,
  SeasonRanking = 87,
};
// The strings are the spelling that settings files use, so renaming one breaks the files that
// mention it. A member left out here would print as digits and be unknown to the settings reader.
KORVET_ENUM_NAMES(SequenceType, {SequenceType::Startup, "Startup"}, {SequenceType::Title, "Title"},
                  {SequenceType::TutorialDownload, "TutorialDownload"}, {SequenceType::Home, "Home"},
                  {SequenceType::Ranking, "Ranking"}, {SequenceType::Replay, "Replay"},
                  {SequenceType::Single, "Single"}, {SequenceType::World, "World"}, {SequenceType::Story, "Story"},
                  {SequenceType::Practice, "Practice"}, {SequenceType::TutorialStory, "TutorialStory"},
                  {SequenceType::Puzzle, "Puzzle"}, {SequenceType::Multi, "Multi"}, {SequenceType::Lobby, "Lobby"},
                  {SequenceType::RankBattle, "RankBattle"}, {SequenceType::FreeBattle, "FreeBattle"},
                  {SequenceType::Deck, "Deck"}, {SequenceType::DeckRecipe, "DeckRecipe"},
                  {SequenceType::DeckEdit, "DeckEdit"}, {SequenceType::CardList, "CardList"},
                  {SequenceType::Shop, "Shop"}, {SequenceType::CardShop, "CardShop"}, {SequenceType::Gacha, "Gacha"},
                  {SequenceType::SupplyShop, "SupplyShop"}, {SequenceType::DeckBuildShop, "DeckBuildShop"},
                  {SequenceType::PassportShop, "PassportShop"}, {SequenceType::OneTimeShop, "OneTimeShop"},
                  {SequenceType::GachaResult, "GachaResult"}, {SequenceType::TutorialGacha, "TutorialGacha"},
                  {SequenceType::TutorialGachaResult, "TutorialGachaResult"}, {SequenceType::Menu, "Menu"},
                  {SequenceType::BattleMatch, "BattleMatch"}, {SequenceType::Battle, "Battle"},
                  {SequenceType::TutorialBattle, "TutorialBattle"}, {SequenceType::EventWorld, "EventWorld"},
                  {SequenceType::WeekEndChallenge, "WeekEndChallenge"}, {SequenceType::Roulette, "Roulette"},
                  {SequenceType::SupplyGacha, "SupplyGacha"}, {SequenceType::SeasonRanking, "SeasonRanking"})

// The cover of a change: none, the fader, or one of the themed transitions.
enum class ScreenEffectType : int32_t {
  // None and Fader have no transition kind: taking two away gives -2 and -1, which GetUIPath has
  // no entry for.
  None = 0,
  Fader = 1,
  // The first value with a view of its own: 2 - 2 = 0 is TransitionEffectType::Base, whose asset
  // is "UITransition".
  Transition = 2,
  TransitionSingleStory = 3,
  TransitionSinglePractice = 4,
  TransitionBattleRank = 5,
  TransitionBattleFree = 6,
  TransitionBattleRoom = 7,
  TransitionDeckRecipe = 8,
  TransitionDeckOrgan = 9,
  // For example 10 - 2 = 8, TransitionEffectType::DeckCard. The order from Transition on must
  // match that enumeration, so inserting a member in one alone shifts the later pairs.
  TransitionDeckCard = 10,
  TransitionShopSupply = 11,
  TransitionShopCard = 12,
  TransitionShopCrystal = 13,
  // The top of the range, 14 - 2 = 12. A further transition also needs a TransitionEffectType
  // member, a path in GetUIPath and a higher kTransitionEffectTypeCount.
  TransitionTitle = 14,
};
// ScreenEffectTypeExtension::GetName builds its map from this table.
KORVET_ENUM_NAMES(ScreenEffectType, {ScreenEffectType::None, "None"}, {ScreenEffectType::Fader, "Fader"},
                  {ScreenEffectType::Transition, "Transition"},
                  {ScreenEffectType::TransitionSingleStory, "TransitionSingleStory"},
                  {ScreenEffectType::TransitionSinglePractice, "TransitionSinglePractice"},
                  {ScreenEffectType::TransitionBattleRank, "TransitionBattleRank"},
                  {ScreenEffectType::TransitionBattleFree, "TransitionBattleFree"},
                  {ScreenEffectType::TransitionBattleRoom, "TransitionBattleRoom"},
                  {ScreenEffectType::TransitionDeckRecipe, "TransitionDeckRecipe"},
                  {ScreenEffectType::TransitionDeckOrgan, "TransitionDeckOrgan"},
                  {ScreenEffectType::TransitionDeckCard, "TransitionDeckCard"},
                  {ScreenEffectType::TransitionShopSupply, "TransitionShopSupply"},
                  {ScreenEffectType::TransitionShopCard, "TransitionShopCard"},
                  {ScreenEffectType::TransitionShopCrystal, "TransitionShopCrystal"},
                  {ScreenEffectType::TransitionTitle, "TransitionTitle"})

// The footer tab a sequence selects.
enum class FooterSelectType : int32_t { None = 0, Home = 1, Single = 2, Multi = 3, Deck = 4, Shop = 5, Other = 6 };
KORVET_ENUM_NAMES(FooterSelectType, {FooterSelectType::None, "None"}, {FooterSelectType::Home, "Home"},
                  {FooterSelectType::Single, "Single"}, {FooterSelectType::Multi, "Multi"},
                  {FooterSelectType::Deck, "Deck"}, {FooterSelectType::Shop, "Shop"},
                  {FooterSelectType::Other, "Other"})

// The name tables above, in the form the settings reader asks for (settings files name members).
template <Korvet::NamedEnum E>
const std::vector<std::pair<E, const char*>>& SettingsNamesOf() {
  // One list per enumeration type, built on the first call and shared by later ones.
  static const std::vector<std::pair<E, const char*>> names = [] {
    std::vector<std::pair<E, const char*>> out;
    // E{} only selects the table by type; its value does not matter. data() drops the length, so
    // the names must end in a null character, as the string literals in the tables do.
    for (const auto& entry : NameTable(E{})) out.emplace_back(entry.value, entry.name.data());
    return out;
  }();
  // The list is static, so the reference stays valid after the call.
  return names;
}
// The pointer parameter is unnamed and never read; its type alone picks the overload, so a null
// pointer will do. Another enumeration read from settings needs an overload like this one.
inline const std::vector<std::pair<SequenceType, const char*>>& EngEnumNames(SequenceType*) {
  return SettingsNamesOf<SequenceType>();
}
inline const std::vector<std::pair<ScreenEffectType, const char*>>& EngEnumNames(ScreenEffectType*) {
  return SettingsNamesOf<ScreenEffectType>();
}
inline const std::vector<std::pair<FooterSelectType, const char*>>& EngEnumNames(FooterSelectType*) {
  return SettingsNamesOf<FooterSelectType>();
}

// The text that names a type as the screen that comes next.
struct SequenceTypeExtension {
  // The localised "Common_NextSequence<member>" text for the 29 types that have one, else the member's name
  // (a value outside the enumeration gives its digits). Linked in with the texts, above the localisation.
  static std::string GetNextSequenceText(SequenceType type);
  // The member name, or the number for a value without one.
  static std::string GetName(SequenceType type);
};

}  // namespace Vantor
