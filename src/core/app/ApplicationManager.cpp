/*
 * Sets up application-wide state once at start: the web view's device size, tween settings, frame
 * pacing, the back button action and the serializers. Later calls can change the frame rate
 * profile or the screen resolution, and the remaining handlers log life-cycle events.
 */
#include "core/app/ApplicationManager.h"

#include <algorithm>
#include <string>

#include "core/app/CoreHost.h"
#include "core/korvet/BackButtonController.h"
#include "core/korvet/Debug.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Screen.h"
#include "platform/services/webview/WebView.h"
#include "platform/tween/Tween.h"

namespace Vantor {

void ApplicationManager::Awake() {
  // When this fails nothing below runs, so that object does not apply the shared settings again.
  if (!CheckInstance()) return;
  Debug::Log("Application Start.");
  // Read once here; SetScreenResolution does not update it.
  deviceScreenSize = GetScreenSize();
  // The page views are placed in device pixels.
  plat::webview::WebViewService::Current().deviceSize =
      eng::Vector2Int(static_cast<int>(deviceScreenSize.x), static_cast<int>(deviceScreenSize.y));
  tw::Settings tweens;
  tweens.autoPlay = false;
  tw::Init(tweens);
  SetFPS(FPS::HIGH);
  Korvet::nsBackButtonControllerUtility::AddAction(Korvet::BackButtonAction(this, &ApplicationManager::OnExitGame), true);
  CoreHost().RegisterSerializers();
}

void ApplicationManager::SetFPS(FPS fps) {
  // Vertical sync is turned off first, since it would otherwise pace the frames in place of the
  // target rate set below.
  eng::Application::SetVSyncCount(0);
  // LOW doubles both the frame time and the upload slice, 6 against 3, so uploads keep about the
  // same share of a frame. It also gives background loading a higher priority.
  switch (fps) {
    case FPS::LOW:
      eng::Application::SetTargetFrameRate(30);
      eng::Application::SetBackgroundLoadingPriority(eng::ThreadPriority::Normal);
      eng::Application::SetAsyncUploadTimeSlice(6);
      break;
    case FPS::HIGH:
      eng::Application::SetTargetFrameRate(60);
      eng::Application::SetBackgroundLoadingPriority(eng::ThreadPriority::BelowNormal);
      eng::Application::SetAsyncUploadTimeSlice(3);
      break;
  }
}

eng::Vector2 ApplicationManager::GetScreenSize() {
  return eng::Vector2(static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height()));
}

void ApplicationManager::SetScreenResolution(float baseWidth, float baseHeight, float scaling) {
  const float w = static_cast<float>(eng::Screen::width());
  const float h = static_cast<float>(eng::Screen::height());
  // A screen without a size has nothing to scale (and would divide by zero).
  if (w <= 0 || h <= 0) return;
  // The larger ratio keeps the aspect and makes both sides reach the scaled base size, apart from
  // rounding down. Base 1280 by 720 at scaling 1 on a 1920 by 1200 screen gives ratios 0.667 and
  // 0.6; 0.667 wins and requests about 1280 by 800.
  const float scale = std::max(baseWidth * scaling / w, baseHeight * scaling / h);
  eng::Screen::SetResolution(static_cast<int>(scale * w), static_cast<int>(scale * h), false);
  const int width = static_cast<int>(scale * static_cast<float>(eng::Screen::width()));
  const int height = static_cast<int>(scale * static_cast<float>(eng::Screen::height()));
  eng::Log::Write(eng::LogType::Log, Korvet::Format("width{0} height{1}", width, height));
  screenWidth = width;
  screenHeight = height;
}

void ApplicationManager::OnExitGame() { Korvet::nsBackButtonControllerUtility::RemoveAction(); }

void ApplicationManager::OnAppPause(bool paused) {
  Debug::Log(Korvet::Format("OnApplicationPause !!! pauseStatus={0}", paused));
}

void ApplicationManager::OnAppQuit() { Debug::Log("OnApplicationQuit !!!"); }

void ApplicationManager::OnDestroyed() { Debug::Log("Application End."); }

}  // namespace Vantor
