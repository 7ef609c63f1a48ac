/*
 * Gives each preinstalled cue its number in two forms: a scoped enum for typed use and int32_t
 * constants for use as plain integers without a cast. The two forms are separate lists, so a
 * change to one must be repeated in the other.
 */
#pragma once
// Cue ids of the two shipped cue sheets.

#include <cstdint>

namespace Vantor::BGM_PREINSTALL {

// Ids are unique only within one sheet: 0 is Title here and Back among the effects, so an id needs
// its sheet.
enum class Cue : int32_t {
  Title = 0, Zuzada = 1, Battle1 = 2, Battle2 = 3, Caollila = 4, Crisis = 5,
  Glory = 6, Home = 7, Movie1 = 8, Movie2 = 9, RezaZuvav = 10, Sad = 11,
};

// Shares its namespace's name, so outside it a constant reads
// BGM_PREINSTALL::BGM_PREINSTALL::Title.
struct BGM_PREINSTALL {
  static constexpr int32_t Title = 0, Zuzada = 1, Battle1 = 2, Battle2 = 3, Caollila = 4, Crisis = 5, Glory = 6,
                           Home = 7, Movie1 = 8, Movie2 = 9, RezaZuvav = 10, Sad = 11;
};

}  // namespace Vantor::BGM_PREINSTALL

namespace Vantor::SE_PREINSTALL {

// Numbered from 0 to 25 without gaps.
enum class Cue : int32_t {
  Back = 0, BattleResult = 1, BattleStart = 2, Cancel = 3, CzuzAdainGrab = 4, CardCreate = 5, CardDust = 6,
  CardEndGrab = 7, CardExpand = 8, CardFlick = 9, CardLoading = 10, Common = 11, Decide = 12, Focus = 13,
  FocusOut = 14, MapView = 15, Menu = 16, PopupClose = 17, Roll = 18, RollEnd = 19, RoomEnter = 20,
  RoomLeave = 21, Scroll = 22, Sequence = 23, StageSelect = 24, TapScreen = 25,
};

// Must match the enum above value for value.
struct SE_PREINSTALL {
  static constexpr int32_t Back = 0, BattleResult = 1, BattleStart = 2, Cancel = 3, CzuzAdainGrab = 4,
                           CardCreate = 5, CardDust = 6, CardEndGrab = 7, CardExpand = 8, CardFlick = 9,
                           CardLoading = 10, Common = 11, Decide = 12, Focus = 13, FocusOut = 14, MapView = 15,
                           Menu = 16, PopupClose = 17, Roll = 18, RollEnd = 19, RoomEnter = 20, RoomLeave = 21,
                           Scroll = 22, Sequence = 23, StageSelect = 24, TapScreen = 25;
};

}  // namespace Vantor::SE_PREINSTALL
