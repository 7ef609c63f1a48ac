#pragma once
// The parts that the skill windows share: the skill's icon, the standing character of its card and the
// picture of its range, each loaded into a handle the view owns.

#include <cstdint>
#include <memory>

#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "core/tree/IBehaviour.h"

namespace eng {
class Transform;
}

namespace Vantor {

struct BattleSkillViewParts {
  // With a rendering id the icon's object is shown and the image loaded into it; with 0 it is hidden.
  // Nothing without an image.
  static void ShowIcon(ManagedImage& icon, IManagedResourceUser& user, int32_t renderingId);
  // The handle under `anchor`, made on first use with `owner`.
  static ManagedPrefab<>& Slot(std::unique_ptr<ManagedPrefab<>>& handle, IBehaviour* owner, eng::Transform* anchor);
  // Loads the character's stand; once it is in, no image below it catches taps, so that the figure never
  // hides the field from the finger (the root's own image too when `withRoot`).
  static void LoadCharacter(ManagedPrefab<>& handle, IManagedResourceUser& user, int32_t imageId, bool withRoot);
  static void LoadSkillMap(ManagedPrefab<>& handle, IManagedResourceUser& user, int32_t rangeAssetId);
};

}  // namespace Vantor
