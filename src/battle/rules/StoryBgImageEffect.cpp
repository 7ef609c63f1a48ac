/*
 * Each setter stores its rate and at once pushes both into the material of the StoryBgImageEffect
 * on the same object, so callers need no separate apply step.
 */
#include "battle/rules/StoryBgImageEffect.h"

#include "core/korvet/ext/nsNumExtension.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

void StoryBgImageEffect::OnRenderImage(eng::Texture2D*, eng::Texture2D*) { ++*passCount_; }

void StoryBgImageEffectController::set_grayScale(float value) {
  m_GrayScale = value;
  UpdateMaterial();
}

void StoryBgImageEffectController::set_sepia(float value) {
  m_Sepia = value;
  UpdateMaterial();
}

bool StoryBgImageEffectController::IsEnable() const {
  return !Korvet::nsNumExtension::IsZero(m_GrayScale) || !Korvet::nsNumExtension::IsZero(m_Sepia);
}

void StoryBgImageEffectController::UpdateMaterial() {
  StoryBgImageEffect* effect = GetComponent<StoryBgImageEffect>();
  if (!effect) return;
  if (eng::Material* material = effect->imageEffect()) {
    material->SetFloat(kGrayScaleRate, m_GrayScale);
    material->SetFloat(kSepiaRate, m_Sepia);
  }
  // Compared first so that SetEnabled runs only on a change. This still happens when the material
  // is absent.
  if (effect->enabled() != IsEnable()) effect->SetEnabled(IsEnable());
}

}  // namespace Vantor
