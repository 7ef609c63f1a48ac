/*
 * Ties each interface sound to a number and to the cue name that GetName returns. The numbers fall
 * into three blocks, starting at 0, 100 and 1000, with gaps between them, so they do not suit
 * array indexes, and a loop over the range would meet values that are not members.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/korvet/Format.h"

namespace Vantor {

// The standard interface sound effects; each cue is named after its member.
enum class PlayBasicSEType : int32_t {
  Back = 0,
  Cancel = 1,
  PopupClose = 2,
  Common = 100,
  // 101 is not a member, so GetName gives an empty string for it, while 102 gives "Sequence".
  Sequence = 102,
  Menu = 103,
  MapView = 104,
  StageSelect = 105,
  TapScreen = 106,
  Focus = 1000,
  FocusOut = 1001,
  CzuzAdainGrab = 1002,
  CardEndGrab = 1003,
  CardFlick = 1004,
  CardExpand = 1005,
  CardCreate = 1006,
  CardDust = 1007,
  Scroll = 1008,
  HomeMenu = 1009,
  HomeMenuCancel = 1010,
  ItemDrop = 1011,
};
// GetName reads this table, so a new member needs its pair here as well as in the enum. Changing a
// string changes the cue name callers receive.
KORVET_ENUM_NAMES(PlayBasicSEType, {PlayBasicSEType::Back, "Back"}, {PlayBasicSEType::Cancel, "Cancel"},
                  {PlayBasicSEType::PopupClose, "PopupClose"}, {PlayBasicSEType::Common, "Common"},
                  {PlayBasicSEType::Sequence, "Sequence"}, {PlayBasicSEType::Menu, "Menu"},
                  {PlayBasicSEType::MapView, "MapView"}, {PlayBasicSEType::StageSelect, "StageSelect"},
                  {PlayBasicSEType::TapScreen, "TapScreen"}, {PlayBasicSEType::Focus, "Focus"},
                  {PlayBasicSEType::FocusOut, "FocusOut"}, {PlayBasicSEType::CzuzAdainGrab, "CzuzAdainGrab"},
                  {PlayBasicSEType::CardEndGrab, "CardEndGrab"}, {PlayBasicSEType::CardFlick, "CardFlick"},
                  {PlayBasicSEType::CardExpand, "CardExpand"}, {PlayBasicSEType::CardCreate, "CardCreate"},
                  {PlayBasicSEType::CardDust, "CardDust"}, {PlayBasicSEType::Scroll, "Scroll"},
                  {PlayBasicSEType::HomeMenu, "HomeMenu"}, {PlayBasicSEType::HomeMenuCancel, "HomeMenuCancel"},
                  {PlayBasicSEType::ItemDrop, "ItemDrop"})

struct PlayBasicSETypeExtension {
  // The cue name; empty for a value that is not a member.
  static std::string GetName(PlayBasicSEType type) { return std::string(Korvet::EnumMemberName(type)); }
};

}  // namespace Vantor
