/*
 * Keeps a picked index inside a list of option texts, and keeps the caption label in step: each
 * change to the list or the index ends in RefreshShownValue.
 */
#include "platform/engine/ui/Dropdown.h"

#include <algorithm>

namespace eng::ui {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) options_.push_back(OptionData{text});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (Text* caption = captionText.get())
    caption->SetText(value_ < static_cast<int>(options_.size()) ? options_[value_].text : std::string());
}

void Dropdown::Set(int v, bool notify) {
  const int last = static_cast<int>(options_.size()) - 1;
  // With three options, 7 becomes 2 and -1 becomes 0.
  const int clamped = last < 0 ? 0 : std::clamp(v, 0, last);
  if (clamped == value_) return;
  value_ = clamped;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

}  // namespace eng::ui
