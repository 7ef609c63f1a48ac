#pragma once
// Setting a UI text label's content and colour in one call.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/korvet/Format.h"
#include "platform/engine/core/Math.h"

namespace eng::ui {
class Text;
}

namespace Korvet {

class nsTextExtensions {
 public:
  static void ClearText(eng::ui::Text& self);
  static void SetText(eng::ui::Text& self, int32_t _text);
  // The float's general form, at most 7 significant digits.
  static void SetText(eng::ui::Text& self, float _text);
  static void SetText(eng::ui::Text& self, std::string_view _text);
  // Composite formatting of _text with _params.
  static void SetText(eng::ui::Text& self, std::string_view _text, std::span<const FormatArg> _params);
  static void SetText(eng::ui::Text& self, std::string_view _text, std::initializer_list<FormatArg> _params);
  static void SetColor(eng::ui::Text& self, eng::Color _color);
  static void Set(eng::ui::Text& self, std::string_view _text, eng::Color _color);
};

}  // namespace Korvet
