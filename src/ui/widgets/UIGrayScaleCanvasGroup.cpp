#include "ui/widgets/UIGrayScaleCanvasGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vantor {

void UIGrayScaleCanvasGroup::SetGrayScaleRate(float rate) {
  m_Rate = std::clamp(rate, 0.0f, 1.0f);
  TestRate();
}

void UIGrayScaleCanvasGroup::OnStart() {
  m_PreRate = m_Rate;
  OnUpdateGrayScaleRate();
}

void UIGrayScaleCanvasGroup::OnFrameUpdate() { TestRate(); }

void UIGrayScaleCanvasGroup::TestRate() {
  if (std::fabs(m_PreRate - m_Rate) < std::numeric_limits<float>::epsilon()) return;
  m_PreRate = m_Rate;
  OnUpdateGrayScaleRate();
}

}  // namespace Vantor
