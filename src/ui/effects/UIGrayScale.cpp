/*
 * Carries the grey rate to the shader through the vertices and swaps the graphic's material.
 */
#include "ui/effects/UIGrayScale.h"

namespace Vantor {

void UIGrayScale::SetRate(float value) {
  if (value == m_Rate) return;
  m_Rate = value;
  // The rate lives in the vertices, so only a rebuild through ModifyMesh makes it visible.
  if (eng::ui::Graphic* graphic = GetComponent<eng::ui::Graphic>()) graphic->SetVerticesDirty();
}

void UIGrayScale::ModifyMesh(std::vector<eng::ui::UIVertex>& vertices) {
  if (m_Ignore) return;
  for (eng::ui::UIVertex& v : vertices) v.uv1 = {m_Rate, m_Rate};
}

void UIGrayScale::Apply(bool active) {
  // While ignored, even disabling leaves the graphic's material as it is.
  if (m_Ignore) return;
  eng::ui::Graphic* graphic = GetComponent<eng::ui::Graphic>();
  if (!graphic) return;
  graphic->material = active ? m_Material : eng::Ref<eng::Material>{};
  graphic->SetVerticesDirty();
}

}  // namespace Vantor
