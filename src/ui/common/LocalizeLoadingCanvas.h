#pragma once
// The progress screen shown while the localisation loads at start-up.

#include <string>

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/core/Component.h"

namespace eng {
class SceneObject;
}

namespace Vantor {

class LocalizeLoadingCanvas : public eng::ComponentT<LocalizeLoadingCanvas, Korvet::BaseBehaviour> {
 public:
  // Makes "UILocalizeLoadingCanvas" (a canvas with this component) under the parent's transform.
  static LocalizeLoadingCanvas& Create(eng::SceneObject& parent);

  // `process` from 0 to 1: the text "{0}%" with the percentage rounded to two decimals, and the slider.
  virtual void SetLoadingProcess(float process);

  std::string loadingText;
  float loadingSlider = 0.0f;

 protected:
  void OnStart() override;
};

}  // namespace Vantor
