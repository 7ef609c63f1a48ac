/*
 * Labels whichever buttons are set with texts looked up by key and, in the prologue, hides Log and
 * Auto; a later Setup(false) does not show them again.
 */
#include "features/story/scene/StoryView.h"

#include "assets/T.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

void StoryView::Setup(bool isPrologue) {
  if (m_LogButton) m_LogButton->Setup(UI::T::_("Story_LogButton"));
  if (m_SkipButton) m_SkipButton->Setup(UI::T::_("Story_SkipButton"));
  if (m_AutoButton) m_AutoButton->Setup(UI::T::_("Story_AutoButton"));
  if (!isPrologue) return;
  if (m_LogButton) m_LogButton->sceneObject().SetActive(false);
  if (m_AutoButton) m_AutoButton->sceneObject().SetActive(false);
}

}  // namespace Vantor
