/*
 * Turns numbers, plain text or a format with arguments into one string and hands it to the label,
 * replacing its former content.
 */
#include "core/korvet/ext/nsTextExtensions.h"

#include <string>

#include "platform/engine/ui/Text.h"

namespace Korvet {

void nsTextExtensions::ClearText(eng::ui::Text& self) { self.SetText(std::string()); }

void nsTextExtensions::SetText(eng::ui::Text& self, int32_t _text) { self.SetText(std::to_string(_text)); }

// std::to_string would print 1.5 as "1.500000", hence the formatter.
void nsTextExtensions::SetText(eng::ui::Text& self, float _text) { self.SetText(ToText(FormatArg(_text))); }

// The text is not run through FormatArgs, so braces in it are not treated as placeholders.
void nsTextExtensions::SetText(eng::ui::Text& self, std::string_view _text) { self.SetText(std::string(_text)); }

void nsTextExtensions::SetText(eng::ui::Text& self, std::string_view _text, std::span<const FormatArg> _params) {
  self.SetText(FormatArgs(_text, _params));
}

void nsTextExtensions::SetText(eng::ui::Text& self, std::string_view _text, std::initializer_list<FormatArg> _params) {
  // The list's array lives until the call returns, long enough for the span.
  SetText(self, _text, std::span<const FormatArg>(_params.begin(), _params.size()));
}

void nsTextExtensions::SetColor(eng::ui::Text& self, eng::Color _color) { self.SetColor(_color); }

void nsTextExtensions::Set(eng::ui::Text& self, std::string_view _text, eng::Color _color) {
  SetText(self, _text);
  SetColor(self, _color);
}

}  // namespace Korvet
