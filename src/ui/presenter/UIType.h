#pragma once

#include <cstdint>
#include <string>

#include "core/korvet/Format.h"

namespace Vantor {

// The screen ids that the screen factory turns into presenters. Only the members used so far are named;
// the rest of the table arrives with the screen factory.
enum class UIType : int32_t {
  NONE = 0,
  Header = 1,
  Footer = 2,
  HeaderItem = 3,
  SystemDialog = 4,
  NUM = 235,
};
KORVET_ENUM_NAMES(UIType, {UIType::NONE, "NONE"}, {UIType::Header, "Header"}, {UIType::Footer, "Footer"},
                  {UIType::HeaderItem, "HeaderItem"}, {UIType::SystemDialog, "SystemDialog"}, {UIType::NUM, "NUM"})

struct UITypeExtension {
  // The member's name, or the value's decimal digits when it is not a member.
  static std::string GetName(UIType type) {
    std::string_view name = Korvet::EnumMemberName(type);
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
  }
};

}  // namespace Vantor
