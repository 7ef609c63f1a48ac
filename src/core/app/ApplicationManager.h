#pragma once
// The game-wide application settings: frame rate, screen resolution and the device's own screen size,
// read once when the component wakes.

#include <cstdint>

#include "core/korvet/Format.h"
#include "core/korvet/SingletonComponent.h"
#include "platform/engine/core/Math.h"

namespace Vantor {

class ApplicationManager : public SingletonComponent<ApplicationManager> {
 public:
  enum class FPS : int32_t { HIGH = 60, LOW = 30 };
  friend KORVET_ENUM_NAMES(FPS, {FPS::HIGH, "HIGH"}, {FPS::LOW, "LOW"})

  ApplicationManager() = default;
  ApplicationManager(const ApplicationManager&) = default;

  // Vertical sync off; LOW: 30 frames, normal loading priority, 6 ms upload slice; HIGH: 60 frames,
  // below-normal priority, 3 ms; other values change nothing more.
  static void SetFPS(FPS fps);
  eng::Vector2 GetBaseScreenSize() const { return m_BaseScreenSize; }
  eng::Vector2 GetDeviceScreenSize() const { return deviceScreenSize; }
  // The current screen width x height.
  static eng::Vector2 GetScreenSize();
  // Scales the screen so that the base size times `scaling` fits in both directions (not full screen).
  static void SetScreenResolution(float baseWidth, float baseHeight, float scaling);
  // Removes the newest back-button entry.
  void OnExitGame();

  eng::Vector2 m_BaseScreenSize{720.0f, 1280.0f};
  eng::Vector2 deviceScreenSize{};
  static inline int32_t screenWidth = 0;
  static inline int32_t screenHeight = 0;

 protected:
  void Awake() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;
  void OnDestroyed() override;
};

}  // namespace Vantor
