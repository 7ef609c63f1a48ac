/*
 * Fills the backlog by making one prefab copy per log under the scroll content and handing it its
 * texts.
 */
#include "features/story/scene/StoryLogView.h"

#include "platform/engine/assets/Instantiate.h"

namespace Vantor {

void StoryLogViewItem::Setup(const StoryLog& log) {
  if (m_Tag) m_Tag->SetText(log.tag);
  if (m_Serif) m_Serif->SetText(log.serif);
}

StoryLogView::StoryLogView(const StoryLogView& other)
    : ComponentT(other), viewModel(other.viewModel), m_ScrollRect(other.m_ScrollRect),
      m_ScrollContent(other.m_ScrollContent), m_LogItemPrefab(other.m_LogItemPrefab),
      m_CloseButton(other.m_CloseButton), m_OnPressClose(other.m_OnPressClose) {}

void StoryLogView::Setup(const StoryLogViewModel& model) {
  viewModel = model;
  // Without a content node or a prefab the model is still stored, but no entry is made.
  if (!m_ScrollContent || !m_LogItemPrefab) return;
  for (const StoryLog& log : viewModel.logs) {
    eng::SceneObject& entry = eng::Instantiate(*m_LogItemPrefab, m_ScrollContent.get(), false);
    entry.SetActive(true);
    if (auto* item = entry.GetComponent<StoryLogViewItem>()) item->Setup(log);
  }
  // Done after the entries are in; 0 is the bottom end, where the newest one stands.
  if (m_ScrollRect) m_ScrollRect->SetVerticalNormalizedPosition(0);
}

}  // namespace Vantor
