/*
 * Builds the effect templates from one table of names. Each registered builder makes a root
 * carrying the effect component and a child carrying the particle system, which the component
 * finds by searching its children when it wakes.
 */
#include "battle/direction/effects/FieldEffectLayouts.h"

#include "assets/PathUtility.h"
#include "battle/direction/animation/BattleDecorations.h"
#include "battle/direction/effects/FieldEffectParticle.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/assets/Prefab.h"

namespace Vantor {

const std::vector<FieldEffectStandIn>& FieldEffectStandIns() {
  // Only g_eff_counter_wait loops; a looping FieldEffectParticle never sets Done, so that effect
  // has to be ended from outside.
  static const std::vector<FieldEffectStandIn> standIns{
      {"g_eff_up"},           {"g_eff_down"},         {"g_eff_lowcost"},        {"g_eff_bounce_1"},
      {"g_eff_bounce_2"},     {"g_eff_bounce_3"},     {"g_eff_exposure"},       {"g_eff_boneyard"},
      {"g_eff_append_draw"},  {"g_eff_Lostmana"},     {"g_eff_counter_wait", true},
      {"targeteffectdestroyminion"}, {"targeteffectdestroyrelic"},
      {"targetcircle_relic_to_enemy"}, {"targetcircle_relic_to_player"},
  };
  return standIns;
}

void RegisterFieldEffectLayouts(eng::PrefabRegistry& registry) {
  for (const FieldEffectStandIn& standIn : FieldEffectStandIns()) {
    const bool loop = standIn.loop;
    const std::string name = standIn.name;
    // Name and loop are captured by value, so the builder does not depend on this loop's locals
    // when it runs later.
    registry.Add(PathUtility::GetEffectPath(name), [name, loop](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root(name);
      eng::PrefabNode burst = root.Child(name + " burst");
      auto& particles = burst.Add<eng::anim::ParticleSystem>();
      particles.duration = 0.5f;
      // FieldEffectParticle takes its run time from this value, so a non-looping burst reports
      // Done after 0.5 seconds.
      particles.startLifetime = 0.5f;
      particles.loop = loop;
      // Starting is left to FieldEffectParticle::Play.
      particles.playOnAwake = false;
      root.Add<FieldEffectParticle>();
      // A target effect played as such removes itself once its burst is over.
      if (name.rfind("targeteffect", 0) == 0) root.Add<TargetEffectAnimation>();
    });
  }
}

}  // namespace Vantor
