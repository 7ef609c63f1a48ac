/*
 * Writes the card's texts into whichever labels are set and loads the crest, or hides its layer
 * when there is no path.
 */
#include "features/story/scene/StoryTitleView.h"

#include "platform/engine/core/SceneObject.h"

namespace Vantor {

void StoryTitleView::Setup(const StoryTitleViewModel& model) {
  if (m_NationalName) m_NationalName->SetText(model.national);
  if (m_SectionText) m_SectionText->SetText(model.section);
  if (m_Title) m_Title->SetText(model.title);
  if (m_Field) m_Field->SetText(model.region);
  if (!m_EmblemLayer) return;
  if (model.emblemAssetPath.empty()) {
    m_EmblemLayer->sceneObject().SetActive(false);
    return;
  }
  m_EmblemLayer->sceneObject().SetActive(true);
  // Created once and reused, so a later Setup loads its crest through the same ManagedPrefab.
  if (!m_EmblemPrefab) m_EmblemPrefab = std::make_unique<ManagedPrefab<>>(this, false, m_EmblemLayer.get());
  m_EmblemPrefab->LoadAsync(*this, model.emblemAssetPath, nullptr);
}

}  // namespace Vantor
