#pragma once
// The status bar over the screens: the device's clock and battery, refreshed once a second on fixed steps.

#include <string>

#include "assets/ManagedAtlasSprite.h"
#include "core/tree/NUIBehaviour.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

class CommonStatusBarView : public eng::ComponentT<CommonStatusBarView, UIBaseBehaviour> {
 public:
  ManagedAtlasSprite m_BatteryImage;
  eng::Ref<eng::ui::Text> m_BatteryText;
  eng::Ref<eng::ui::Text> m_CurrentTime;
};

class CommonStatusBarPresenter : public NUIBehaviour {
 public:
  static constexpr const char* kBatteryAtlasPath = "Local/Atlas/UIBattery/UIBattery";

  // Placed under `parent` with the view as its child node; shows the clock and the battery at once.
  CommonStatusBarPresenter(IBehaviour* parent, CommonStatusBarView* view);

  CommonStatusBarView* view() const { return m_View.get(); }

  void OnUpdateState() override;
  // The device's local time as "HH:mm".
  void UpdateCurrentTime();
  // Level text and sprite; both hidden when the device cannot tell the level.
  void UpdateBattery();
  // The sprite for a level in percent.
  static std::string GetBatterySprite(int level, bool isCharging);
  // The level in percent: 100 when full, else rounded to the nearest integer, halves to even.
  static int BatteryPercent(float level, bool full);

  float timer1 = 0.0f;
  float timer2 = 0.0f;
  std::string batterySprite;

 private:
  eng::Ref<CommonStatusBarView> m_View;
};

}  // namespace Vantor
