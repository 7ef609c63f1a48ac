/*
 * Maps each text role to a fixed opaque colour.
 */
#include "ui/widgets/TextColor.h"

namespace Vantor {

namespace {
// Turns 0 to 255 channels into 0 to 1, so 202 becomes about 0.79.
constexpr eng::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
}  // namespace

const eng::Color TextColor::White = Rgb(255, 255, 255);
const eng::Color TextColor::Cream = Rgb(221, 225, 193);
const eng::Color TextColor::Red = Rgb(202, 148, 139);
const eng::Color TextColor::Yellow = Rgb(255, 222, 88);
const eng::Color TextColor::Gray = Rgb(132, 134, 135);
const eng::Color TextColor::Dark = Rgb(33, 37, 36);
const eng::Color TextColor::Brown = Rgb(104, 76, 60);

// Built on the first call and shared afterwards.
const std::map<TextColor::Type, eng::Color>& TextColor::m_Dict() {
  static const std::map<Type, eng::Color> dict = {
      {Type::Primary, White}, {Type::Default, Cream}, {Type::Warning, Red},  {Type::Attention, Yellow},
      {Type::Support, Gray},  {Type::Label, Dark},    {Type::Tips, Brown},
  };
  return dict;
}

eng::Color TextColor::Get(Type _type) {
  const auto& dict = m_Dict();
  // The role values have gaps, so a number cast to Type, such as 150, may match no entry and takes
  // the fallback.
  auto it = dict.find(_type);
  return it == dict.end() ? eng::Color{} : it->second;
}

}  // namespace Vantor
