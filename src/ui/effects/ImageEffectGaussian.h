#pragma once
// Blurs its camera's whole image: each rendered image is copied to the output through the blur material.
// The blur itself is the material's shader (an asset); this component records the pass it asks for.

#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Assets.h"

namespace Vantor {

class ImageEffectGaussian : public eng::ComponentT<ImageEffectGaussian, eng::Behaviour> {
 public:
  static constexpr const char* kMaterialPath = "Materials/GaussianBlur";

  // One full-screen copy from source to destination through a material.
  struct Pass {
    eng::Ref<eng::Texture2D> source;
    eng::Ref<eng::Texture2D> destination;
    eng::Ref<eng::Material> material;
  };

  // Called when its camera has rendered an image.
  void OnRenderImage(eng::Texture2D* source, eng::Texture2D* destination);
  // Passes asked for so far, and the last one (only the last is kept: a camera renders every frame).
  long long passCount() const { return *passCount_; }
  const Pass& lastPass() const { return *lastPass_; }

  std::shared_ptr<eng::Material> m_effectMaterial;

 protected:
  void OnWake() override;

 private:
  eng::Transient<long long> passCount_;
  eng::Transient<Pass> lastPass_;
};

}  // namespace Vantor
