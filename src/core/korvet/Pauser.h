#pragma once
// The pause switch: time scale 0 and back to the scale in force before.

#include "core/korvet/SingletonComponent.h"

namespace Korvet {

class Pauser : public Korvet::SingletonComponent<Pauser> {
 public:
  Pauser() = default;
  Pauser(const Pauser&) = default;

  // Keeps the current scale unless already paused (a second pause must not store 0), then stops time.
  void Pause();
  void Resume();
  bool IsPause() const;

  float prevScale = 1.0f;
};

}  // namespace Korvet
