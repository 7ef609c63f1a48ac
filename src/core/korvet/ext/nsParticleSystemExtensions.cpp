/*
 * Plays or stops a group of particle systems. The overloads taking one system gather the systems
 * on its object and below, then pass that list to the span overloads, which skip null entries.
 */
#include "core/korvet/ext/nsParticleSystemExtensions.h"

#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/SceneObject.h"

namespace Korvet {

void nsParticleSystemExtensions::PlayAll(std::span<eng::anim::ParticleSystem* const> systems, bool _withChildren) {
  for (auto* s : systems)
    if (s) s->Play(_withChildren);
}

void nsParticleSystemExtensions::StopAll(std::span<eng::anim::ParticleSystem* const> systems, bool _withChildren) {
  for (auto* s : systems)
    if (s) s->Stop(_withChildren);
}

void nsParticleSystemExtensions::PlayAll(eng::anim::ParticleSystem& system, bool _withChildren) {
  // The search already returns nested systems, so with _withChildren set a nested one can be
  // reached both directly and through its parent.
  const auto all = system.sceneObject().GetComponentsInChildren<eng::anim::ParticleSystem>(false);
  PlayAll(std::span<eng::anim::ParticleSystem* const>(all), _withChildren);
}

void nsParticleSystemExtensions::StopAll(eng::anim::ParticleSystem& system, bool _withChildren) {
  const auto all = system.sceneObject().GetComponentsInChildren<eng::anim::ParticleSystem>(false);
  StopAll(std::span<eng::anim::ParticleSystem* const>(all), _withChildren);
}

}  // namespace Korvet
