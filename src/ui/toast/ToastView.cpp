/*
 * Puts a toast's data on the view's image and texts and counts the presses that close it. Each
 * part is checked before use, so a layout may leave out the icon, the title or the sub text.
 */
#include "ui/toast/ToastView.h"

#include "ui/toast/ToastData.h"

namespace Vantor {

void ToastView::Setup(const ToastData& data) {
  if (m_toastIconImage) {
    // Listed in the order of ToastIconType, whose number is the index.
    const eng::Ref<eng::Sprite>* icons[] = {&m_toastCheckIcon,       &m_toastCloseIcon,
                                                &m_toastGoodIcon,        &m_toastHarwickIdIcon,
                                                &m_toastExclamationIcon, &m_toastDeckIcon,
                                                &m_toastAutoDeckIcon,    &m_toastChangeCardDetailIcon,
                                                &m_toastDisassemblyCardIcon};
    const auto index = static_cast<int32_t>(data.toastIconType);
    // A number outside 0 to 8 leaves the image's present sprite in place.
    if (index >= 0 && index < static_cast<int32_t>(std::size(icons))) m_toastIconImage->SetSprite(icons[index]->get());
    m_toastIconImage->SetColor(data.textColor);
    // A type whose picture the layout does not hold shows no icon rather than a box naming it.
    m_toastIconImage->SetEnabled(m_toastIconImage->sprite() != nullptr);
  }
  if (m_titleText) {
    m_titleText->SetText(data.titleText);
    m_titleText->SetColor(data.textColor);
  }
  if (m_subText) {
    m_subText->SetText(data.subText);
    m_subText->SetColor(data.textColor);
  }
}

void ToastView::OnPressClose() {
  ++m_PressCloseCount;
  // Equality makes the event fire once: with m_CloseCount 1 the first press raises it and the
  // second, counted as 2, doesn't. With 0 the first press is already past it.
  if (m_PressCloseCount == m_CloseCount) m_OnPressClose.Invoke();
}

}  // namespace Vantor
