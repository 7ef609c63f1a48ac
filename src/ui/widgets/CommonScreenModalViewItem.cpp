/*
 * Fills the frame's texts and button labels from the view model, passing over widgets that are not
 * wired.
 */
#include "ui/widgets/CommonScreenModalViewItem.h"

#include "assets/T.h"

namespace Vantor {

void CommonScreenModalViewItem::Setup(IBehaviour* _parent, const CommonScreenModalViewModel& _model) {
  Attach(_parent);
  if (m_titleText) m_titleText->SetText(_model.titleText);
  if (m_mainText) m_mainText->SetText(_model.mainText);
  if (m_subText) m_subText->SetText(_model.subText);
  if (m_warningText) {
    m_warningText->SetText(_model.warningText);
    // Set in both cases, so a frame shown again after an emphasised warning returns to white.
    m_warningText->SetColor(_model.emphasisWarning ? kEmphasisColor : eng::Color::white);
  }
  if (m_decideButton) m_decideButton->Setup(_model.decideButtonText);
  if (m_cancelButton) m_cancelButton->Setup(UI::T::_("Common_Cancel"));
}

}  // namespace Vantor
