#pragma once
// The progress screen shown while the localisation loads at start-up.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/common/CanvasBase.h"

namespace eng {
class SceneObject;
}

namespace Vantor {

class LocalizeLoadingCanvas : public eng::ComponentT<LocalizeLoadingCanvas, CanvasBase> {
 public:
  static constexpr const char* kViewName = "UILocalizeLoadingCanvas";

  // A copy of the local UI asset "UILocalizeLoadingCanvas" under the parent's transform. A build without
  // the template gets a bare canvas (with an error line), so start-up still goes on.
  static LocalizeLoadingCanvas& Create(eng::SceneObject& parent);

  // `process` from 0 to 1: the text "{0}%" with the percentage rounded to two decimals, and the slider.
  virtual void SetLoadingProcess(float process);

  // Set in the layout.
  eng::Ref<eng::ui::Text> loadingText;
  eng::Ref<eng::ui::Slider> loadingSlider;
  eng::Ref<eng::ui::Image> fillImage;

 protected:
  void OnStart() override;
};

}  // namespace Vantor
