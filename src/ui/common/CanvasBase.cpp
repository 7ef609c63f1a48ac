/*
 * Looks up an object's canvas parts once and passes display settings on to the canvas. Until
 * initCanvas has found a canvas, the setters do nothing and their values are not kept.
 */
#include "ui/common/CanvasBase.h"

#include "core/app/SharedObject.h"
#include "core/korvet/Debug.h"
#include "ui/common/UISortingOrderList.h"
#include "ui/screens/UICamera.h"

namespace Vantor {

void CanvasBase::initCanvas() {
  Debug::Assert(!Canvas, "Canvasの再初期化禁止！");
  Canvas = GetComponent<eng::ui::Canvas>();
  CanvasScaler = GetComponent<eng::ui::CanvasScaler>();
  GraphicRaycaster = GetComponent<eng::ui::GraphicRaycaster>();
  // Comes after the lookup, because SetWorldCamera has no effect while `Canvas` is unset.
  if (UICamera* ui = SharedObject::uiCamera.get())
    if (eng::Camera* cam = ui->camera()) SetWorldCamera(cam);
}

void CanvasBase::Disp() {
  if (Canvas) Canvas->SetEnabled(true);
}

void CanvasBase::Hide() {
  if (Canvas) Canvas->SetEnabled(false);
}

void CanvasBase::SetWorldCamera(eng::Camera* camera) {
  if (Canvas) Canvas->SetWorldCamera(camera);
}

void CanvasBase::SetPlaneDistance(float planeDistance) {
  if (Canvas) Canvas->planeDistance = planeDistance;
}

void CanvasBase::SetSortingLayer(std::string sortingLayerName) {
  if (Canvas) Canvas->sortingLayerName = std::move(sortingLayerName);
}

void CanvasBase::SetSortingOrder(int order) {
  if (Canvas) Canvas->sortingOrder = order;
}

// These settings reach the canvas only if initCanvas has run before the start.
void BaseBgCanvas::OnStart() {
  SetPlaneDistance(10.0f);
  SetSortingLayer("Default");
  SetSortingOrder(UISortingOrderList::BACKGROUND);
}

}  // namespace Vantor
