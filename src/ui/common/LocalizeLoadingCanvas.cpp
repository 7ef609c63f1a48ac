/*
 * Makes the progress canvas from a local prefab, or a bare one when the prefab cannot be used, and
 * writes the progress to its text and slider. Create returns a canvas either way, and OnStart sets
 * the plane distance and sorting for both kinds.
 */
#include "ui/common/LocalizeLoadingCanvas.h"

#include <cmath>
#include <memory>
#include <string>

#include "assets/PathUtility.h"
#include "core/korvet/Format.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/common/UISortingOrderList.h"

namespace Vantor {

LocalizeLoadingCanvas& LocalizeLoadingCanvas::Create(eng::SceneObject& parent) {
  const std::string path = PathUtility::GetLocalUIPrefabPath(kViewName);
  std::shared_ptr<eng::Prefab> prefab = eng::Resources::Load<eng::Prefab>(path);
  if (prefab && prefab->root()) {
    eng::SceneObject& copy = eng::Instantiate(*prefab, &parent.transform());
    if (auto* canvas = copy.GetComponent<LocalizeLoadingCanvas>()) return *canvas;
    // A copy without the component on its root is removed before the fallback, so no stray object
    // stays under the parent.
    eng::Destroy(copy);
  }
  eng::Log::Write(eng::LogType::Error, "built-in resource missing: " + path);
  eng::SceneObject& object = eng::CreateObject(kViewName, &parent.transform(), true);
  // Added before LocalizeLoadingCanvas, whose base class looks for the canvas of its object on
  // waking.
  object.AddComponent<eng::ui::Canvas>();
  return object.AddComponent<LocalizeLoadingCanvas>();
}

void LocalizeLoadingCanvas::SetLoadingProcess(float process) {
  // Two decimals, printed in the shortest form: 12.5%, 33.33%, 100%.
  const double percent = std::round(static_cast<double>(process) * 100.0 * 100.0) / 100.0;
  // A process of 0.33333 becomes 3333.3, then 3333, then 33.33. The slider below gets the
  // unrounded value. Both references are checked, since the bare canvas has neither control.
  if (eng::ui::Text* text = loadingText.get()) text->SetText(Korvet::Format("{0}%", percent));
  if (eng::ui::Slider* slider = loadingSlider.get()) slider->SetValue(process);
}

void LocalizeLoadingCanvas::OnStart() {
  SetPlaneDistance(10.0f);
  SetSortingLayer("UI");
  // NOWLOADING is 800: above toasts (700), below the system layer (900).
  SetSortingOrder(UISortingOrderList::NOWLOADING);
}

}  // namespace Vantor
