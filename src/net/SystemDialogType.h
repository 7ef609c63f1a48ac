#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/korvet/Format.h"

namespace Vantor {

// Selects the settings row, and so the buttons, of a system dialog. It sits with the fetch states, the lowest
// code that names one.
enum class SystemDialogType : int32_t {
  Message = 0,
  SubmitOK = 1,
  Close = 2,
  YesNo = 3,
  YesNoNegative = 4,
  MultiSelect = 5,
  TwoSelect = 6,
  DeckEdit_Discard = 7,
  DeckEdit_SaveShortage = 8,
  DeckEdit_SaveExcess = 9,
  Tutorial_Skip = 10,
};
KORVET_ENUM_NAMES(SystemDialogType, {SystemDialogType::Message, "Message"}, {SystemDialogType::SubmitOK, "SubmitOK"},
                  {SystemDialogType::Close, "Close"}, {SystemDialogType::YesNo, "YesNo"},
                  {SystemDialogType::YesNoNegative, "YesNoNegative"}, {SystemDialogType::MultiSelect, "MultiSelect"},
                  {SystemDialogType::TwoSelect, "TwoSelect"}, {SystemDialogType::DeckEdit_Discard, "DeckEdit_Discard"},
                  {SystemDialogType::DeckEdit_SaveShortage, "DeckEdit_SaveShortage"},
                  {SystemDialogType::DeckEdit_SaveExcess, "DeckEdit_SaveExcess"},
                  {SystemDialogType::Tutorial_Skip, "Tutorial_Skip"})

struct SystemDialogTypeExtension {
  // Type number -> display name (the button layout the type's row provides).
  static const std::map<int32_t, std::string> dist;
  // The display name; the member name (or the number's digits) for a number without a row.
  static std::string GetName(SystemDialogType type);
  // The member named `name`; false when none is.
  static bool TryParse(std::string_view name, SystemDialogType& out);
};

}  // namespace Vantor
