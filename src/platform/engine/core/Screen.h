#pragma once

#include <cstdint>

#include "platform/engine/core/Math.h"

namespace eng {

// The device's orientation as the engine reports it; the host or window sets it.
enum class ScreenOrientation : int32_t {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

// One engine's screen (Engine::screen()); the host or window sets it, game code reads it through eng::Screen.
struct ScreenState {
  int width = 720;
  int height = 1280;
  bool fullScreen = true;
  float dpi = 320.0f;
  Rect safeArea{0, 0, 720, 1280};
  bool safeAreaSet = false;  // false: the safe area follows the full screen
  ScreenOrientation orientation = ScreenOrientation::Portrait;

  // Sets the size; the safe area follows unless one was set.
  void SetSize(int w, int h);
  void SetSafeArea(Rect area);
};

class Screen {
 public:
  static int width();
  static int height();
  static bool fullScreen();
  static float dpi();
  static Rect safeArea();
  static ScreenOrientation orientation();
  // What the game asks for; the host may turn the device later.
  static void SetOrientation(ScreenOrientation orientation);
  static void SetResolution(int width, int height, bool fullScreen);
};

// The scene's ambient light, blended by the game's rendering manager.
struct RenderSettingsState {
  Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
  float ambientIntensity = 1.0f;
};
class RenderSettings {
 public:
  static Color ambientLight();
  static void SetAmbientLight(Color c);
  static float ambientIntensity();
  static void SetAmbientIntensity(float v);
};

}  // namespace eng
