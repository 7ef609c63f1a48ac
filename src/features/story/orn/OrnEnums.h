/*
 * Gives the action records a fixed set of choices for their fields. The values are written out as
 * int32_t numbers, and a table beside each enumeration pairs every enumerator with its name, so a
 * new enumerator needs an entry there too. Some numbers are relied on elsewhere: Emblem indexes
 * the path table behind GetAssetPath. Renumbering or reordering is therefore more than a cosmetic
 * change.
 */
#pragma once
// The enumerations that scene scripts see as global tables (in this order), and the crest paths of the
// chapter title's factions.

#include <cstdint>
#include <string>

#include "core/korvet/Format.h"

namespace Vantor::Orn {

// The start of a camera shake turns these sizes into strengths of 50, 100 and 200, and ignores
// other values.
enum class CameraShakeType : int32_t { S = 0, M = 1, L = 2 };
KORVET_ENUM_NAMES(CameraShakeType, {CameraShakeType::S, "S"}, {CameraShakeType::M, "M"}, {CameraShakeType::L, "L"})

enum class EnterExitType : int32_t { Enter = 0, Exit = 1 };
KORVET_ENUM_NAMES(EnterExitType, {EnterExitType::Enter, "Enter"}, {EnterExitType::Exit, "Exit"})

enum class CharaDir : int32_t { Left = 0, Right = 1 };
KORVET_ENUM_NAMES(CharaDir, {CharaDir::Left, "Left"}, {CharaDir::Right, "Right"})

enum class CharaPosition : int32_t { Center = 0, Right = 1, Left = 2, Top = 3, Bottom = 4 };
// Not interchangeable with CharaDir by number: Right is 1 in both, but Left is 0 there and 2 here.
KORVET_ENUM_NAMES(CharaPosition, {CharaPosition::Center, "Center"}, {CharaPosition::Right, "Right"},
                  {CharaPosition::Left, "Left"}, {CharaPosition::Top, "Top"}, {CharaPosition::Bottom, "Bottom"})

enum class CharaFaceType : int32_t { None = 0, Positive = 1, Negative = 2 };
KORVET_ENUM_NAMES(CharaFaceType, {CharaFaceType::None, "None"}, {CharaFaceType::Positive, "Positive"},
                  {CharaFaceType::Negative, "Negative"})

enum class CharaColor : int32_t { Default = 0, Black = 1, Gray = 2 };
KORVET_ENUM_NAMES(CharaColor, {CharaColor::Default, "Default"}, {CharaColor::Black, "Black"},
                  {CharaColor::Gray, "Gray"})

enum class CharaAnimation : int32_t {
  // The value a CharacterSerif record starts with, so a line has no animation unless one is set.
  None = 0,
  Joy = 1,
  Surprised = 2,
  Puzzled = 3,
  Refuse = 4,
  Delight = 5,
  Nods = 6,
  Spark = 7,
  Fear = 8,
  Shake = 9,
  Damage = 10,
};
KORVET_ENUM_NAMES(CharaAnimation, {CharaAnimation::None, "None"}, {CharaAnimation::Joy, "Joy"},
                  {CharaAnimation::Surprised, "Surprised"}, {CharaAnimation::Puzzled, "Puzzled"},
                  {CharaAnimation::Refuse, "Refuse"}, {CharaAnimation::Delight, "Delight"},
                  {CharaAnimation::Nods, "Nods"}, {CharaAnimation::Spark, "Spark"}, {CharaAnimation::Fear, "Fear"},
                  {CharaAnimation::Shake, "Shake"}, {CharaAnimation::Damage, "Damage"})

enum class TalkBubbleType : int32_t { None = -1, Default = 0, Think = 1, Narration = 2, Loud = 3, Shout = 4 };
// None is -1 and Default is 0, so a value has to be checked before it is used as an index, and a
// zeroed value means Default, not None.
KORVET_ENUM_NAMES(TalkBubbleType, {TalkBubbleType::None, "None"}, {TalkBubbleType::Default, "Default"},
                  {TalkBubbleType::Think, "Think"}, {TalkBubbleType::Narration, "Narration"},
                  {TalkBubbleType::Loud, "Loud"}, {TalkBubbleType::Shout, "Shout"})

enum class ScreenFilterType : int32_t { Default = 0, Gray = 1, Sepia = 2 };
// The look of the whole picture, applied as gray and sepia amounts. ScreenFilter below has a
// similar name but chooses which layer a colour fade covers.
KORVET_ENUM_NAMES(ScreenFilterType, {ScreenFilterType::Default, "Default"}, {ScreenFilterType::Gray, "Gray"},
                  {ScreenFilterType::Sepia, "Sepia"})

enum class ScreenFilter : int32_t { Screen = 0, BackGround = 1, Character = 2 };
// A colour fade treats every value other than BackGround and Character as Screen.
KORVET_ENUM_NAMES(ScreenFilter, {ScreenFilter::Screen, "Screen"}, {ScreenFilter::BackGround, "BackGround"},
                  {ScreenFilter::Character, "Character"})

enum class Emblem : int32_t { None = 0, Zuzada = 1, Viduva = 2, RezaZuvav = 3, Neutral = 4 };
// The values have to stay in step with emblemAssetPathList: adding a faction means adding its path
// at the same position.
KORVET_ENUM_NAMES(Emblem, {Emblem::None, "None"}, {Emblem::Zuzada, "Zuzada"}, {Emblem::Viduva, "Viduva"},
                  {Emblem::RezaZuvav, "RezaZuvav"}, {Emblem::Neutral, "Neutral"})

enum class ScreenTransitionType : int32_t {
  Top = 0,
  Bottom = 1,
  Left = 2,
  Right = 3,
  // The Hard values repeat the four directions above in the same order, each 4 higher: Left is 2
  // and HardLeft is 6.
  HardTop = 4,
  HardBottom = 5,
  HardLeft = 6,
  HardRight = 7,
};
KORVET_ENUM_NAMES(ScreenTransitionType, {ScreenTransitionType::Top, "Top"}, {ScreenTransitionType::Bottom, "Bottom"},
                  {ScreenTransitionType::Left, "Left"}, {ScreenTransitionType::Right, "Right"},
                  {ScreenTransitionType::HardTop, "HardTop"}, {ScreenTransitionType::HardBottom, "HardBottom"},
                  {ScreenTransitionType::HardLeft, "HardLeft"}, {ScreenTransitionType::HardRight, "HardRight"})

class SettingsExtension {
 public:
  // The crest template of the faction for the chapter title; empty for None and for values outside the table.
  static std::string GetAssetPath(Emblem emblem);
};

}  // namespace Vantor::Orn
