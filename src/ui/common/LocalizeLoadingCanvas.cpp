#include "ui/common/LocalizeLoadingCanvas.h"

#include <cmath>

#include "core/korvet/Format.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"

namespace Vantor {

namespace {
constexpr int kNowLoadingSortingOrder = 800;
}

LocalizeLoadingCanvas& LocalizeLoadingCanvas::Create(eng::SceneObject& parent) {
  eng::SceneObject& object = eng::CreateObject("UILocalizeLoadingCanvas", &parent.transform(), true);
  object.AddComponent<eng::ui::Canvas>();
  return object.AddComponent<LocalizeLoadingCanvas>();
}

void LocalizeLoadingCanvas::SetLoadingProcess(float process) {
  const float percent = std::round(process * 100.0f * 100.0f) / 100.0f;
  loadingText = Korvet::Format("{0}%", percent);
  loadingSlider = process;
}

void LocalizeLoadingCanvas::OnStart() {
  if (auto* canvas = GetComponent<eng::ui::Canvas>()) {
    canvas->planeDistance = 10.0f;
    canvas->sortingLayerName = "UI";
    canvas->sortingOrder = kNowLoadingSortingOrder;
  }
}

}  // namespace Vantor
