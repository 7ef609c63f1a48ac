/*
 * Turns toast types into display names and back from member names, and colour types into colours.
 * The display names in dist serve only GetName; TryParse matches the member names of the
 * enumeration.
 */
#include "ui/toast/ToastType.h"

#include "core/korvet/NotImplementedError.h"

namespace Vantor {

const std::map<int32_t, std::string> ToastTypeExtension::dist = {
    {0, "なし"},
    {1, "成功（共通）"},
    {2, "失敗（共通）"},
    {3, "不可（共通）"},
    {4, "BANカードなし（ストーリー）"},
};

// Type 4 gives its text from dist; a number such as 9, with neither row nor member name, gives
// "9".
std::string ToastTypeExtension::GetName(ToastType type) {
  auto it = dist.find(static_cast<int32_t>(type));
  if (it != dist.end()) return it->second;
  std::string_view name = Korvet::EnumMemberName(type);
  return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}

// The match is exact, case included; without one, `out` stays untouched.
bool ToastTypeExtension::TryParse(std::string_view name, ToastType& out) {
  for (const auto& entry : NameTable(ToastType{}))
    if (entry.name == name) {
      out = entry.value;
      return true;
    }
  return false;
}

eng::Color ToastColorTypeExtension::GetColor(ToastColorType type) {
  // Scales 0-255 channels to 0-1, so 221 becomes about 0.867.
  auto rgba = [](int r, int g, int b, int a) { return eng::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); };
  switch (type) {
    case ToastColorType::Default: return rgba(221, 225, 193, 255);
    case ToastColorType::Attention: return rgba(222, 227, 93, 255);
    case ToastColorType::Warning: return rgba(205, 121, 133, 255);
  }
  throw NotImplementedError("未定義の色");
}

}  // namespace Vantor
