/*
 * Hands one grey rate to the UIGrayScale effects under an object, again whenever it differs from
 * m_PreRate; the test in each frame also catches writes made straight to m_Rate.
 */
#include "ui/widgets/UIGrayScaleCanvasGroup.h"

#include <algorithm>

#include "core/korvet/ext/nsNumExtension.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/effects/UIGrayScale.h"

namespace Vantor {

void UIGrayScaleCanvasGroup::SetGrayScaleRate(float rate) {
  m_Rate = std::clamp(rate, 0.0f, 1.0f);
  TestRate();
}

void UIGrayScaleCanvasGroup::OnStart() {
  // Handed down without the test, which would skip a rate equal to m_PreRate.
  m_PreRate = m_Rate;
  OnUpdateGrayScaleRate();
}

void UIGrayScaleCanvasGroup::OnFrameUpdate() { TestRate(); }

void UIGrayScaleCanvasGroup::TestRate() {
  if (Korvet::nsNumExtension::IsEqual(m_PreRate, m_Rate)) return;
  m_PreRate = m_Rate;
  OnUpdateGrayScaleRate();
}

void UIGrayScaleCanvasGroup::OnUpdateGrayScaleRate() {
  for (UIGrayScale* effect : sceneObject().GetComponentsInChildren<UIGrayScale>(true)) effect->SetRate(m_Rate);
}

}  // namespace Vantor
