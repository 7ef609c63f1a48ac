#pragma once
// The grey-scale and sepia filter of the story background stage's camera. The mixing itself is the
// material's shader (an asset); the controller writes its two rates and runs the effect only while a
// filter is applied.

#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Assets.h"

namespace Vantor {

class StoryBgImageEffect : public eng::ComponentT<StoryBgImageEffect, eng::Behaviour> {
 public:
  // Called when its camera has rendered an image: the image goes to the screen through the material.
  void OnRenderImage(eng::Texture2D* source, eng::Texture2D* destination);
  long long passCount() const { return *passCount_; }

  eng::Material* imageEffect() const { return m_ImageEffect.get(); }

  std::shared_ptr<eng::Material> m_ImageEffect;

 private:
  eng::Transient<long long> passCount_;
};

class StoryBgImageEffectController : public eng::ComponentT<StoryBgImageEffectController, eng::Behaviour> {
 public:
  static constexpr const char* kGrayScaleRate = "grayscaleRate";
  static constexpr const char* kSepiaRate = "sepiaRate";

  float grayScale() const { return m_GrayScale; }
  void set_grayScale(float value);
  float sepia() const { return m_Sepia; }
  void set_sepia(float value);

  // Writes both rates into the effect's material and enables the effect exactly while IsEnable().
  void UpdateMaterial();
  bool IsEnable() const;

  float m_GrayScale = 0;
  float m_Sepia = 0;

 protected:
  void OnEnabled() override { UpdateMaterial(); }
};

}  // namespace Vantor
