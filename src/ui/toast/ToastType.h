/*
 * Defines the toast, icon and colour types with the name tables that link them to the settings.
 * Settings rows may hold either the number or the member name, so both are part of the data
 * format. ToastTypeExtension and ToastColorTypeExtension turn the values into texts and colours.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/korvet/Format.h"
#include "platform/engine/core/Math.h"

namespace Vantor {

// The numbers are also the keys of dist and of the settings cache; a new type needs an entry in
// the name table below to be found by TryParse.
enum class ToastType : int32_t { None = 0, CommonSuccess = 1, CommonFailed = 2, CommonImpossible = 3, StoryNoBanCard = 4 };
KORVET_ENUM_NAMES(ToastType, {ToastType::None, "None"}, {ToastType::CommonSuccess, "CommonSuccess"},
                  {ToastType::CommonFailed, "CommonFailed"}, {ToastType::CommonImpossible, "CommonImpossible"},
                  {ToastType::StoryNoBanCard, "StoryNoBanCard"})

struct ToastTypeExtension {
  static const std::map<int32_t, std::string> dist;
  // The display name; the member name (or the number's digits) for a number without a row.
  static std::string GetName(ToastType type);
  static bool TryParse(std::string_view name, ToastType& out);
};

// The numbers index the icon array in ToastView::Setup: DeckEdit, 5, picks the sixth entry,
// m_toastDeckIcon. Adding or reordering a member means changing that array in step.
enum class ToastIconType : int32_t {
  Check = 0,
  Close = 1,
  Good = 2,
  HarwickId = 3,
  Exclamation = 4,
  DeckEdit = 5,
  AutoDeckEdit = 6,
  ChangeCardDetail = 7,
  DisassemblyCard = 8,
};
KORVET_ENUM_NAMES(ToastIconType, {ToastIconType::Check, "Check"}, {ToastIconType::Close, "Close"},
                  {ToastIconType::Good, "Good"}, {ToastIconType::HarwickId, "HarwickId"},
                  {ToastIconType::Exclamation, "Exclamation"}, {ToastIconType::DeckEdit, "DeckEdit"},
                  {ToastIconType::AutoDeckEdit, "AutoDeckEdit"}, {ToastIconType::ChangeCardDetail, "ChangeCardDetail"},
                  {ToastIconType::DisassemblyCard, "DisassemblyCard"})

enum class ToastColorType : int32_t { Default = 0, Attention = 1, Warning = 2 };
// A new colour also needs a case in GetColor, which otherwise throws when a toast of that colour
// is built.
KORVET_ENUM_NAMES(ToastColorType, {ToastColorType::Default, "Default"}, {ToastColorType::Attention, "Attention"},
                  {ToastColorType::Warning, "Warning"})

struct ToastColorTypeExtension {
  // The type's colour; a type outside the table throws NotImplementedError ("未定義の色").
  static eng::Color GetColor(ToastColorType type);
};

}  // namespace Vantor
