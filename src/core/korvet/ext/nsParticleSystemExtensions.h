#pragma once
// Playing and stopping particle effects as a whole.

#include <span>
#include <vector>

namespace eng::anim {
class ParticleSystem;
}

namespace Korvet {

class nsParticleSystemExtensions {
 public:
  // Nothing for an empty list; otherwise each system in order, with its child systems when _withChildren.
  static void PlayAll(std::span<eng::anim::ParticleSystem* const> systems, bool _withChildren);
  static void StopAll(std::span<eng::anim::ParticleSystem* const> systems, bool _withChildren);
  // Every system on the system's object and its active descendants (itself included), as above.
  static void PlayAll(eng::anim::ParticleSystem& system, bool _withChildren = true);
  static void StopAll(eng::anim::ParticleSystem& system, bool _withChildren = true);
};

}  // namespace Korvet
