#pragma once
// Stand-in templates for the buff effects and the target cursor: each buff is a looping particle burst
// that faces the field camera, the cursor a view with its animator and two status icons.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// "battle/field/buff/prefabs/<name>" for every buff effect and "battle/field/utility/prefabs/targetcursor".
void RegisterFieldBuffLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
