#pragma once
// The small canvas base: takes the canvas, scaler and raycaster of its object when created and shows
// them through the UI camera of "SharedObject".

#include <string>

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace Vantor {

class CanvasBase : public eng::ComponentT<CanvasBase, Korvet::BaseBehaviour> {
 public:
  eng::ui::Canvas* GetCanvas() const { return Canvas.get(); }
  // Enables / disables the canvas; nothing without one.
  void Disp();
  void Hide();
  void SetWorldCamera(eng::Camera* camera);
  void SetPlaneDistance(float planeDistance);
  void SetSortingLayer(std::string sortingLayerName);
  void SetSortingOrder(int order);

  eng::Ref<eng::ui::Canvas> Canvas;
  eng::Ref<eng::ui::CanvasScaler> CanvasScaler;
  eng::Ref<eng::ui::GraphicRaycaster> GraphicRaycaster;

 protected:
  void OnWake() override { initCanvas(); }

 private:
  void initCanvas();
};

// The start scene's background canvas, hidden once the client runs.
class BaseBgCanvas : public eng::ComponentT<BaseBgCanvas, CanvasBase> {
 protected:
  void OnStart() override;
};

}  // namespace Vantor
