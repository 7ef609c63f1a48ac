/*
 * Turns a deviation into eight normalised Gaussian weights and sends them, with the screen size,
 * to the effect's material. Enabling the controller or changing the deviation runs the update,
 * which also switches the effect on or off.
 */
#include "ui/effects/MapImageEffectGaussianController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/core/Screen.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

void MapImageEffectGaussian::OnRenderImage(eng::Texture2D*, eng::Texture2D*) { ++*passCount_; }

void MapImageEffectGaussianController::SetDeviation(float value) {
  if (value == m_Deviation) return;
  m_Deviation = value;
  UpdateMaterial();
}

std::vector<float> MapImageEffectGaussianController::GetWeightList(float stDeviation) {
  // Keeps the divisor below above zero. At 0.1 the result is already 0.5 for offset 1 and 0 for
  // the rest.
  const float s = std::max(deviationMin, stDeviation);
  std::vector<float> weights(WeightNum);
  float sum = 0.0f;
  for (int i = 0; i < WeightNum; ++i) {
    const float x = static_cast<float>(2 * i + 1);
    weights[i] = std::exp(-(x * x) / (2.0f * s * s)) / std::sqrt(2.0f * std::numbers::pi_v<float> * s * s);
    sum += weights[i];
  }
  // An endless deviation makes every weight 0; the nearest offset then takes the whole half.
  for (float& w : weights) w = sum > 0.0f ? w / sum * 0.5f : 0.0f;
  if (sum <= 0.0f) weights[0] = 0.5f;
  return weights;
}

void MapImageEffectGaussianController::UpdateMaterial() {
  MapImageEffectGaussian* effect = GetComponent<MapImageEffectGaussian>();
  if (!effect) return;
  eng::Material* material = effect->imageEffect();
  if (!material) return;
  material->SetFloat(kWidth, static_cast<float>(eng::Screen::width()));
  material->SetFloat(kHeight, static_cast<float>(eng::Screen::height()));
  // Written even when the blur is about to go off, so the material matches the stored deviation.
  material->SetFloatArray(kWeight, GetWeightList(m_Deviation));
  const bool blur = std::abs(m_Deviation) >= deviationMin;
  if (effect->enabled() != blur) effect->SetEnabled(blur);
}

}  // namespace Vantor
