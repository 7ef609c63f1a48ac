#pragma once
// Stand-in templates for the field effects the battle plays: each is a short particle burst on an object
// named after its effect, so the effects load, play and end.

#include <string>
#include <vector>

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// The effect names that have a stand-in, with whether the effect loops.
struct FieldEffectStandIn {
  std::string name;
  bool loop = false;
};
const std::vector<FieldEffectStandIn>& FieldEffectStandIns();

// Registers "effect/prefab/<name>" for each stand-in (a 0.5 s burst).
void RegisterFieldEffectLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
