/*
 * Words the time since a login and keeps characters beyond the Basic Multilingual Plane out of
 * input fields. The input check listens for value changes, filters the text and writes it back
 * only if something was removed.
 */
#include "ui/widgets/TextUtil.h"

#include <chrono>
#include <cstdint>

#include "assets/T.h"
#include "platform/engine/core/World.h"

namespace Vantor {

std::string TextUtil::GetLoginTimeStr(Korvet::TimeSpan span) {
  using Minutes = std::chrono::duration<double, std::ratio<60>>;
  using Hours = std::chrono::duration<double, std::ratio<3600>>;
  using Days = std::chrono::duration<double, std::ratio<86400>>;
  const double minutes = std::chrono::duration_cast<Minutes>(span).count();
  const double hours = std::chrono::duration_cast<Hours>(span).count();
  const double days = std::chrono::duration_cast<Days>(span).count();
  // The casts cut fractions off, so 90 minutes reads as 1 hour. A negative span falls under the
  // first bound and reads as online.
  if (minutes < 1) return UI::T::_("Friend_LoginOnline");
  if (hours < 1) return UI::T::_("Friend_LoginMinutes", {static_cast<int32_t>(minutes)});
  if (days < 1) return UI::T::_("Friend_LoginHours", {static_cast<int32_t>(hours)});
  if (days < 30) return UI::T::_("Friend_LoginDays", {static_cast<int32_t>(days)});
  return UI::T::_("Friend_LoginLimit", {1});
}

std::string TextUtil::RemoveSurrogates(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // A four-byte sequence is a surrogate pair in UTF-16; ED A0..BF is a surrogate unit written on its own.
    if ((b & 0xf8) == 0xf0) {
      // Skips at most three continuation bytes and stops at the first other byte, so a cut-off F0
      // 9F 98 followed by 'A' still keeps the 'A'.
      size_t n = 1;
      while (n < 4 && i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xc0) == 0x80) ++n;
      i += n;
      continue;
    }
    // The second byte decides: ED 9F BF is an ordinary character and stays.
    if (b == 0xed && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xe0) == 0xa0) {
      size_t n = 2;
      if (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xc0) == 0x80) ++n;
      i += n;
      continue;
    }
    out.push_back(text[i]);
    ++i;
  }
  return out;
}

TextUtil::InputCheck::~InputCheck() {
  // The listener captures this object, so it must be removed first.
  if (inputfield && token_) inputfield->onValueChanged.RemoveListener(token_);
}

void TextUtil::InputCheck::OnWake() {
  inputfield = GetComponent<eng::ui::InputField>();
  if (!inputfield) {
    eng::Destroy(*this);
    return;
  }
  token_ = inputfield->onValueChanged.AddListener([this](std::string text) { CheckSurrogate(text); });
}

void TextUtil::InputCheck::CheckSurrogate(const std::string& text) {
  // One pass over the whole text and one write, however much was pasted.
  std::string clean = RemoveSurrogates(text);
  // Filtering only removes bytes, so equal size means unchanged text. This also ends the round if
  // SetText raises the change event again.
  if (clean.size() == text.size()) return;
  if (inputfield) inputfield->SetText(std::move(clean));
}

}  // namespace Vantor
