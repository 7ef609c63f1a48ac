/*
 * Feeds a bound view with the local time and the battery state. The constructor attaches to the
 * view and fills both at once; after that OnUpdateState adds up frame time in two separate timers,
 * each of which triggers its own refresh. The last requested sprite name is kept in batterySprite,
 * so the atlas is asked for a sprite only when the name changes.
 */
#include "ui/common/CommonStatusBarPresenter.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "assets/ResourceManager.h"
#include "core/app/VM.h"
#include "core/korvet/Format.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/services/device/Device.h"

namespace Vantor {

CommonStatusBarPresenter::CommonStatusBarPresenter(IBehaviour* parent, CommonStatusBarView* view)
    : NUIBehaviour(parent, view ? &view->transform() : (parent ? parent->refTransform() : nullptr)), m_View(view) {
  // Without a view the node takes the parent's transform, and both updates return early.
  if (view) {
    view->Attach(this);
    // Must come before UpdateBattery below, which may already start a sprite load through this
    // image.
    if (VM* owner = vm()) view->m_BatteryImage.resourceManager = owner->resources.get();
  }
  UpdateCurrentTime();
  UpdateBattery();
}

void CommonStatusBarPresenter::OnUpdateState() {
  const float dt = deltaTime();
  timer1 = std::max(0.0f, timer1 + dt);
  timer2 = std::max(0.0f, timer2 + dt);
  if (timer1 > 1.0f) {
    // Drops the whole seconds and keeps the fraction: 2.3 becomes 0.3, so a long frame brings one
    // refresh and not two, and the beat does not drift.
    timer1 -= std::floor(timer1);
    UpdateCurrentTime();
  }
  if (timer2 > 1.0f) {
    timer2 -= std::floor(timer2);
    UpdateBattery();
  }
}

void CommonStatusBarPresenter::UpdateCurrentTime() {
  CommonStatusBarView* v = view();
  eng::ui::Text* text = v ? v->m_CurrentTime.get() : nullptr;
  if (!text) return;
  using namespace std::chrono;
  const auto local = eng::Engine::Current().clock().LocalNow();
  // What is left after cutting to the start of the day is the wall time. At 13:05:40 h is 13 and
  // the minutes are 785 % 60 = 5, shown as "13:05".
  const auto sinceMidnight = local - floor<days>(local);
  const auto h = duration_cast<hours>(sinceMidnight).count();
  const auto m = duration_cast<minutes>(sinceMidnight).count() % 60;
  text->SetText(Korvet::Format("{0:00}:{1:00}", static_cast<int>(h), static_cast<int>(m)));
}

int CommonStatusBarPresenter::BatteryPercent(float level, bool full) {
  if (full) return 100;
  // The default rounding mode sends halves to the even neighbour.
  return static_cast<int>(std::nearbyint(level * 100.0f));
}

std::string CommonStatusBarPresenter::GetBatterySprite(int level, bool isCharging) {
  // Below 3 percent the alert sprite is used whether the device is charging or not.
  if (level < 3) return "battery_alert";
  // Each bound is exclusive: 24 gives "20", 25 gives "30" and 99 still gives "90". A charging
  // device at 60 percent gets "battery_charging_80".
  const char* step = level < 25   ? "20"
                     : level < 35 ? "30"
                     : level < 45 ? "50"
                     : level < 55 ? "60"
                     : level < 75 ? "80"
                     : level < 100 ? "90"
                                   : "full";
  return std::string(isCharging ? "battery_charging_" : "battery_") + step;
}

void CommonStatusBarPresenter::UpdateBattery() {
  CommonStatusBarView* v = view();
  if (!v) return;
  const float level = plat::device::Battery::level();
  if (level < 0.0f) {
    if (ManagedAtlasSpriteExtension::IsEnable(&v->m_BatteryImage))
      v->m_BatteryImage.m_Image->sceneObject().SetActive(false);
    if (eng::ui::Text* text = v->m_BatteryText.get()) text->sceneObject().SetActive(false);
    return;
  }
  const plat::device::BatteryStatus status = plat::device::Battery::status();
  const bool full = status == plat::device::BatteryStatus::Full;
  // Full counts as charging, so a full device shows "battery_charging_full" with 100%.
  const bool charging = full || status == plat::device::BatteryStatus::Charging;
  const int percent = BatteryPercent(level, full);

  const std::string sprite = GetBatterySprite(percent, charging);
  // IsEnable is tested first, so a name is not recorded while the image is unusable. The name is
  // stored when the load is requested, not when it ends, which keeps the following refreshes from
  // asking for the same sprite again.
  if (ManagedAtlasSpriteExtension::IsEnable(&v->m_BatteryImage) && sprite != batterySprite) {
    batterySprite = sprite;
    v->m_BatteryImage.LoadAsync(*this, kBatteryAtlasPath, sprite, true);
  }
  if (eng::ui::Text* text = v->m_BatteryText.get()) text->SetText(Korvet::Format("{0}%", percent));
}

}  // namespace Vantor
