/*
 * Builds the UI prefab paths of the card and deck objects, maps a field tile to a local position
 * on a fixed grid, and spins a transform by tweening one progress value from 0 to 1.
 */
#include "battle/screen/BattleCardSettings.h"

#include <memory>

#include "assets/PathUtility.h"
#include "core/korvet/ext/nsUtility.h"
#include "platform/engine/core/Transform.h"

namespace Vantor {

std::string BattleCardSettings::Path::cardPrefab() { return PathUtility::GetUIPrefabPath("battle_card"); }
std::string BattleCardSettings::Path::deckPlayerPrefab() { return PathUtility::GetUIPrefabPath("battle_playerdeckanim"); }
std::string BattleCardSettings::Path::deckOpponentPrefab() {
  return PathUtility::GetUIPrefabPath("battle_enemydeckanim");
}

// Columns step 220 to the right and rows step 120 downwards: tile (2, 1) gives (440 - 440, -120 +
// 470) = (0, 350).
eng::Vector3 BattleCardSettings::GetCardPositionFromFieldPos(int32_t x, int32_t y) {
  return {220.0f * static_cast<float>(x) - 440.0f, -120.0f * static_cast<float>(y) + 470.0f, 0.0f};
}

tw::Tween BattleCardSettings::DoCardLocalRotate(eng::Ref<eng::Transform> transform, eng::Vector3 endValue,
                                                float duration) {
  eng::Vector3 start;
  eng::Quaternion q0 = eng::Quaternion::identity;
  if (eng::Transform* t = transform.get()) {
    start = t->localEulerAngles();
    start.z = Korvet::nsUtility::ClampEulerAngle(start.z);
    q0 = t->localRotation();
  }
  auto value = std::make_shared<float>(0.0f);
  tw::Tween tween = tw::To<float>(
      [value] { return *value; },
      [value, transform, start, q0, endValue](float v) {
        *value = v;
        // Looked up again at each step, because the transform may be destroyed while the tween
        // runs.
        eng::Transform* t = transform.get();
        if (!t) return;
        // Measured from the pose read at creation, not from the previous step, so rounding does
        // not add up; a y difference of 360 is at 180 when v is 0.5.
        const eng::Vector3 delta = (endValue - start) * v;
        t->SetLocalRotation(q0 * eng::Quaternion::AngleAxis(delta.z, eng::Vector3(0, 0, 1)) *
                            eng::Quaternion::AngleAxis(delta.y, eng::Vector3(0, 1, 0)));
      },
      1.0f, duration);
  tween.SetEase(kLocalRotateEase);
  return tween;
}

}  // namespace Vantor
