/*
 * Keeps the publisher's panels on the UI camera and stops play when the library reports that a
 * minor's time is over. The canvas finds its components on waking, then compares the device's
 * orientation with the last one it recorded. The start methods hand a panel its callbacks and
 * activate it, but leave the canvas itself to the caller; ShowNotice also shows the canvas. The
 * manager's timer asks TallowSDKLayer, and a play-time refusal travels through TallowLoom to the
 * canvas's alert, whose button quits the game.
 */
#include "features/sdk/tallow/TallowSDKManager.h"

#include <any>
#include <utility>

#include "core/korvet/CameraBase.h"
#include "features/sdk/ISDKHandler.h"
#include "features/sdk/tallow/TallowLoom.h"
#include "features/sdk/tallow/TallowPanels.h"
#include "features/sdk/tallow/TallowSDKLayer.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Camera.h"

namespace Vantor {

// ---- TallowCanvas

void TallowCanvas::OnWake() {
  // References that are already set are kept; an empty one is looked up on this same object.
  if (!canvas) canvas = GetComponent<eng::ui::Canvas>();
  if (!CanvasScaler) CanvasScaler = GetComponent<eng::ui::CanvasScaler>();
  if (canvas) {
    canvas->renderMode = eng::ui::RenderMode::ScreenSpaceCamera;
    // The camera held by CameraBase wins, and a plain Camera component is the fallback. If
    // SharedObject or UICamera is not found, the canvas is given null.
    eng::Camera* camera = nullptr;
    if (eng::SceneObject* shared = eng::FindObject("SharedObject"))
      if (eng::Transform* ui = shared->transform().Find("UICamera")) {
        if (auto* base = ui->sceneObject().GetComponent<CameraBase>()) camera = base->camera();
        if (!camera) camera = ui->sceneObject().GetComponent<eng::Camera>();
      }
    canvas->SetWorldCamera(camera);
    canvas->planeDistance = kPlaneDistance;
    canvas->sortingLayerName = kSortingLayer;
  }
  RefreshOrientation();
}

// Runs each frame, so an unchanged orientation returns at once. The scaler must be in place before
// the first call, because the new orientation is recorded whether or not there is one to adjust.
// Orientations outside the four cases keep the previous resolution.
void TallowCanvas::RefreshOrientation() {
  const eng::ScreenOrientation orientation = eng::Screen::orientation();
  if (orientation == curOrientation) return;
  curOrientation = orientation;
  if (!CanvasScaler) return;
  switch (orientation) {
    case eng::ScreenOrientation::Portrait:
    case eng::ScreenOrientation::PortraitUpsideDown:
      CanvasScaler->referenceResolution = eng::Vector2(1080, 1920);
      break;
    case eng::ScreenOrientation::LandscapeLeft:
    case eng::ScreenOrientation::LandscapeRight:
      CanvasScaler->referenceResolution = eng::Vector2(1920, 1080);
      break;
    default:
      break;
  }
}

void TallowCanvas::Show() { sceneObject().SetActive(true); }
void TallowCanvas::Hide() { sceneObject().SetActive(false); }
bool TallowCanvas::shown() const { return sceneObject().activeSelf(); }

void TallowCanvas::StartLogin(std::function<void(bool, std::string)> loginCallback,
                              std::function<void()> onRealNameVerify) {
  if (!login) return;
  // Both callbacks are handed over before the panel is activated, so code that runs on activation
  // already finds them.
  login->loginCallback = std::move(loginCallback);
  // Token 0 means that no hand-over is registered. Without the removal, a second login start would
  // leave the first listener in place and both would run.
  if (*realNameToken_) login->RemoveStartRealNameVerifyEvent(*realNameToken_);
  realNameToken_ = onRealNameVerify ? login->AddStartRealNameVerifyEvent(std::move(onRealNameVerify)) : 0;
  login->sceneObject().SetActive(true);
}

void TallowCanvas::StartRnver(std::function<void(bool, std::string)> rnverCallback) {
  if (!rnver) return;
  rnver->rnverCallback = std::move(rnverCallback);
  rnver->sceneObject().SetActive(true);
}

void TallowCanvas::StartSelectPayType(std::function<void(int32_t)> action) {
  if (!selectPayType) return;
  selectPayType->selectAction = std::move(action);
  selectPayType->sceneObject().SetActive(true);
}

void TallowCanvas::ShowNotice(const std::string& notice, std::function<void()> callback) {
  Show();
  if (alert) alert->ShowMsg(notice, std::move(callback));
}

// ---- TallowSDKManager

void TallowSDKManager::OnStart() {
  scheduled_ = true;
  // The first check comes one interval after the start: started at game time 5, it is due at 65.
  nextCheck_ = eng::Time::timeAsDouble() + kCheckSeconds;
}

void TallowSDKManager::OnFrameUpdate() {
  // The due time advances by the interval, not from the current time, so late frames do not add
  // up: a check due at 65 that runs at 65.02 is still followed by one at 125.
  if (!*scheduled_ || eng::Time::timeAsDouble() < *nextCheck_) return;
  *nextCheck_ += kCheckSeconds;
  CheckCanPlay();
}

void TallowSDKManager::CheckCanPlay() {
  // The answer arrives later, when this object may be gone, so the callbacks hold a Ref and test
  // it instead of using a raw this.
  eng::Ref<TallowSDKManager> self(this);
  TallowSDKLayer::GetInstance().ChackCanPlay(
      [](std::string) {},
      [self](int32_t code, std::string) {
        // Other failure codes, like a success, leave the game running until the next check.
        if (code != TallowSDKLayer::kPlayTimeOver) return;
        // Queued once more before the alert, as the library's other answers are.
        TallowLoom::QueueOnMainThread(
            [self](std::any) {
              // Tested inside the queued job, since the object or its canvas can go away between
              // the answer and this run.
              TallowSDKManager* manager = self.get();
              if (!manager || !manager->canvas) return;
              manager->canvas->ShowNotice(kPlayTimeOver, [] { eng::Application::Quit(); });
            },
            {});
      });
}

}  // namespace Vantor
