#pragma once
// The publisher layer's persistent object: TallowSDKManager runs the minors' play-time check every 60 s,
// and TallowCanvas hosts the layer's panels on the UI camera, with a reference resolution that follows the
// device's orientation.

#include <cstdint>
#include <functional>
#include <string>

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/ui/Canvas.h"

namespace Vantor {

namespace Tallow {
class Alert;
class Login;
class RNVer;
class SelectPayType;
}  // namespace Tallow

class TallowCanvas : public eng::ComponentT<TallowCanvas, Korvet::BaseBehaviour> {
 public:
  static constexpr const char* kCameraPath = "SharedObject/UICamera";
  static constexpr float kPlaneDistance = 10.0f;
  static constexpr const char* kSortingLayer = "UI";

  eng::Ref<Tallow::Login> login;
  eng::Ref<Tallow::RNVer> rnver;
  eng::Ref<Tallow::SelectPayType> selectPayType;
  eng::Ref<Tallow::Alert> alert;
  eng::ScreenOrientation curOrientation = eng::ScreenOrientation::Unknown;
  eng::Ref<eng::ui::Canvas> canvas;
  eng::Ref<eng::ui::CanvasScaler> CanvasScaler;

  // A later start replaces the real-name hand-over an earlier one gave the panel.
  void StartLogin(std::function<void(bool, std::string)> loginCallback, std::function<void()> onRealNameVerify);
  void StartRnver(std::function<void(bool, std::string)> rnverCallback);
  void StartSelectPayType(std::function<void(int32_t)> action);
  // Shows the canvas and the alert with the text; its button runs the callback.
  void ShowNotice(const std::string& notice, std::function<void()> callback);
  // Portrait (1, 2) → 1080 x 1920, landscape (3, 4) → 1920 x 1080, when the orientation changed.
  void RefreshOrientation();
  void Show();
  void Hide();
  bool shown() const;

 protected:
  void OnWake() override;
  void OnFrameUpdate() override { RefreshOrientation(); }

 private:
  eng::Transient<int> realNameToken_;
};

class TallowSDKManager : public eng::ComponentT<TallowSDKManager, Korvet::BaseBehaviour> {
 public:
  static constexpr float kCheckSeconds = 60.0f;
  static constexpr const char* kPlayTimeOver = "未成年游戏时间限制";

  eng::Ref<TallowCanvas> canvas;

  void CheckCanPlay();

 protected:
  void OnStart() override;
  void OnFrameUpdate() override;

 private:
  // Game time of the next check once the schedule runs (it ends with the object); a copy starts unscheduled.
  eng::Transient<bool> scheduled_;
  eng::Transient<double> nextCheck_;
};

}  // namespace Vantor
