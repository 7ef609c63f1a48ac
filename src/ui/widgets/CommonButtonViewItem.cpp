/*
 * Fills the labels, tint and press state of a button, skipping the parts its layout lacks.
 */
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {
void Write(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}
}  // namespace

// Sub labels keep their earlier text here; to clear them on a reused button, call a longer
// overload with empty strings.
void CommonButtonViewItem::Setup(const std::string& _label) { Write(m_Label, _label); }

void CommonButtonViewItem::Setup(const std::string& _label, const std::string& _subLabel) {
  Write(m_Label, _label);
  Write(m_SubLabel, _subLabel);
}

void CommonButtonViewItem::Setup(const std::string& _label, const std::string& _subLabel,
                                 const std::string& _sub2Label) {
  Write(m_Label, _label);
  Write(m_SubLabel, _subLabel);
  Write(m_Sub2Label, _sub2Label);
}

void CommonButtonViewItem::Setup(const std::string& _label, ButtonColor::Type _type) {
  Write(m_Label, _label);
  // The label is already written at this point, so a layout without an image still gets its text.
  if (!m_ButtonImage) return;
  m_ButtonColorType = _type;
  m_ButtonImage->SetColor(ButtonColor::Get(_type));
}

void CommonButtonViewItem::SetInteractable(bool _interactable) {
  if (m_Button) m_Button->SetInteractable(_interactable);
}

void CommonButtonViewItem::SetGrayScale(bool _b) {
  if (m_GrayScaleGroup) m_GrayScaleGroup->SetEnable(_b);
}

}  // namespace Vantor
