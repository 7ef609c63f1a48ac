/*
 * Remembers the blur strength and writes it to the material only when the value differs from the
 * last one.
 */
#include "features/story/MapImageEffectGaussianController.h"

namespace Vantor {

void MapImageEffectGaussianController::SetDeviation(float value) {
  if (value == m_Deviation) return;
  m_Deviation = value;
  if (m_Material) m_Material->SetFloat(kDeviationProperty, value);
}

}  // namespace Vantor
