#pragma once
// Whether a timeline player is playing.

#include "platform/engine/anim/TimelinePlayer.h"

namespace Korvet {

class nsTimelinePlayerExtensions {
 public:
  static bool IsPlaying(const eng::anim::TimelinePlayer& self) {
    return self.state() == eng::anim::PlayState::Playing;
  }
};

}  // namespace Korvet
