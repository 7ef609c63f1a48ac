#pragma once
// Colour blends (nsColorExtensions) and values as rich-text coloured texts (nsColorfulExtensions).

#include <string>

#include "core/korvet/Format.h"
#include "platform/engine/core/Math.h"

namespace Korvet {

class nsColorExtensions {
 public:
  // Unclamped.
  static eng::Color BlendAlpha(eng::Color _c, eng::Color _alpha);
  // Clamped to 0..1.
  static eng::Color BlendAdd(eng::Color _c, eng::Color _add);
  static eng::Color BlendSub(eng::Color _c, eng::Color _sub);
  // Unclamped.
  static eng::Color BlendMul(eng::Color _c, eng::Color _mul);
};

// The value's text form inside a colour tag; an absent value gives an empty text inside the tags.
class nsColorfulExtensions {
 public:
  static std::string White(const FormatArg& self) { return Wrap("white", self); }
  static std::string Black(const FormatArg& self) { return Wrap("black", self); }
  static std::string Red(const FormatArg& self) { return Wrap("red", self); }
  static std::string Green(const FormatArg& self) { return Wrap("green", self); }
  static std::string Blue(const FormatArg& self) { return Wrap("blue", self); }
  static std::string Yellow(const FormatArg& self) { return Wrap("yellow", self); }

 private:
  static std::string Wrap(const char* colour, const FormatArg& value) {
    return std::string("<color=") + colour + ">" + ToText(value) + "</color>";
  }
};

}  // namespace Korvet
