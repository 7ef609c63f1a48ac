#pragma once
// Stand-in templates of the passport store and its confirmation.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

void RegisterPassportLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
