/*
 * Labels a slider and writes its value as text, listening to it only while enabled. Setup chooses
 * integer or fractional mode and moves the slider; OnChanged turns the value into text through
 * ValueText.
 */
#include "ui/widgets/CommonSliderViewItem.h"

#include <cmath>
#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// The subscription is not copied, so a copy never removes the original's listener.
CommonSliderViewItem::CommonSliderViewItem(const CommonSliderViewItem& other)
    : ComponentT(other),
      m_Slider(other.m_Slider),
      m_Label(other.m_Label),
      m_Value(other.m_Value),
      m_IsInteger(other.m_IsInteger) {}

CommonSliderViewItem::~CommonSliderViewItem() { Unlisten(); }

void CommonSliderViewItem::Setup(const std::string& _label, int _val) {
  if (m_Label) m_Label->SetText(_label);
  // The mode comes before the value, because a change event raised by SetValue formats with it.
  m_IsInteger = true;
  if (m_Slider) m_Slider->SetValue(static_cast<float>(_val));
}

void CommonSliderViewItem::Setup(const std::string& _label, float _val) {
  if (m_Label) m_Label->SetText(_label);
  m_IsInteger = false;
  if (m_Slider) m_Slider->SetValue(_val);
}

// In integer mode -3.7 gives "-3". In fractional mode 42.0 gives "042"; the 1e15 bound keeps the
// int64_t cast in range.
std::string CommonSliderViewItem::ValueText(float value, bool isInteger) {
  if (isInteger) return Korvet::Format("{0}", static_cast<int64_t>(std::trunc(value)));
  // "{0:D3}" only takes whole numbers; a fraction goes through the plain composite form.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f)
    return Korvet::Format("{0:D3}", static_cast<int64_t>(value));
  return Korvet::Format("{0}", value);
}

void CommonSliderViewItem::OnEnabled() {
  if (!m_Slider) return;
  // Remembered separately, since the public m_Slider may be replaced before Unlisten runs.
  listened_ = m_Slider;
  token_ = m_Slider->onValueChanged.AddListener([this](float v) { OnChanged(v); });
  // Catches up with changes made while nothing was listening.
  OnChanged(m_Slider->value());
}

void CommonSliderViewItem::OnDisabled() { Unlisten(); }

void CommonSliderViewItem::OnChanged(float value) {
  if (m_Value) m_Value->SetText(ValueText(value, m_IsInteger));
}

void CommonSliderViewItem::Unlisten() {
  if (listened_ && token_) listened_->onValueChanged.RemoveListener(token_);
  listened_ = {};
  token_ = 0;
}

}  // namespace Vantor
