/*
 * Loads the blur material on waking and records each rendered image as a pass through it.
 */
#include "ui/effects/ImageEffectGaussian.h"

#include "platform/engine/assets/Resources.h"

namespace Vantor {

void ImageEffectGaussian::OnWake() { m_effectMaterial = eng::Resources::Load<eng::Material>(kMaterialPath); }

void ImageEffectGaussian::OnRenderImage(eng::Texture2D* source, eng::Texture2D* destination) {
  *lastPass_ = Pass{source, destination, m_effectMaterial.get()};
  // Counts a pass even when the material is null.
  ++*passCount_;
}

}  // namespace Vantor
