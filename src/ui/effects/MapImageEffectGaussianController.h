#pragma once
// The Gaussian blur of a camera's image: MapImageEffectGaussian renders the image through its material,
// MapImageEffectGaussianController turns a deviation into the material's eight weights and runs the effect
// only while the deviation blurs at all. The story map's camera and the background camera carry both.

#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Assets.h"

namespace Vantor {

class MapImageEffectGaussian : public eng::ComponentT<MapImageEffectGaussian, eng::Behaviour> {
 public:
  // Called when its camera has rendered an image: the image goes to the screen through the material.
  void OnRenderImage(eng::Texture2D* source, eng::Texture2D* destination);
  long long passCount() const { return *passCount_; }

  eng::Material* imageEffect() const { return m_ImageEffect.get(); }
  void SetImageEffect(std::shared_ptr<eng::Material> value) { m_ImageEffect = std::move(value); }

  std::shared_ptr<eng::Material> m_ImageEffect;

 private:
  eng::Transient<long long> passCount_;
};

class MapImageEffectGaussianController : public eng::ComponentT<MapImageEffectGaussianController, eng::Behaviour> {
 public:
  static constexpr int WeightNum = 8;
  static constexpr float deviationMin = 0.1f;
  static constexpr const char* kWidth = "_Width";
  static constexpr const char* kHeight = "_Height";
  static constexpr const char* kWeight = "_Weight";

  float deviation() const { return m_Deviation; }
  // A different value is passed on to the material.
  void SetDeviation(float value);

  // The screen size and the weights of the current deviation into the blur's material, and the blur on
  // exactly while the deviation is at least deviationMin away from 0; nothing without a material.
  void UpdateMaterial();
  // The weights of the odd offsets 1, 3 ... 15 for a deviation (at least deviationMin), summing to 0.5.
  static std::vector<float> GetWeightList(float stDeviation);

  float m_Deviation = 7.0f;

 protected:
  void OnEnabled() override { UpdateMaterial(); }
};

}  // namespace Vantor
