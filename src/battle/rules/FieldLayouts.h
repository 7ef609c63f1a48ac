#pragma once
// Stand-in templates of the field scene and its status panels: the standard board of fourteen tiles (two
// of them the avatar places), four relic slots a side, the light, the camera rig with the field camera, the
// limit markers, the tapped background and the field event system; the minion, player and opponent status
// panels; two unit figures and a relic marker.

#include <cstdint>
#include <string>

namespace eng {
class PrefabBuilder;
class PrefabRegistry;
class SceneObject;
}  // namespace eng

namespace Vantor {

// Stand-in character stands "character/stand/prefab/charstand{1..kStandInStands}".
inline constexpr int kStandInStands = 8;
// The image ids of the stand-in unit figures ("battle/field/permanent/prefabs/{id}"): a minion's and a
// relic's; the relic's marker ("battle/field/rerictile/prefabs/{id}") has the relic's id.
inline constexpr int32_t kStandInMinionImage = 1;
inline constexpr int32_t kStandInRelicImage = 2;

// Moves `root` and every object under it still on the default layer onto the field's layer "Chara": the
// field's world is the field camera's alone (the flat screen cameras cull it), and objects keep a layer
// given to them (the colliders' "Chara" and "Background").
void PutOnFieldLayer(eng::SceneObject& root);

// The standard field's camera rig: its distance and the board point (on the z axis) it looks at.
inline constexpr float kStandardRigDistance = 28.0f;
inline constexpr float kStandardRigLookZ = -2.3f;

// "battle/field/background/prefabs/background101".
std::string StandardFieldPath();

// The standard field with its limit markers at x = -limitX and +limitX (6 in the registered one).
void BuildFieldBackground(eng::PrefabBuilder& builder, const std::string& name, float limitX);

// The standard field, "minionstatus", "playerstatus" and "opponentstatus" under
// "battle/field/utility/prefabs/", the stand-in character stands and the drag arrow's dot, the stand-in unit
// figures and the relic marker.
void RegisterFieldLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
