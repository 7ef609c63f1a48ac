#pragma once
// What the text player needs of the speaking character: building one of its animations into a sequence.

#include "features/story/orn/OrnEnums.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class IStoryCharacter {
 public:
  virtual ~IStoryCharacter() = default;
  // Appends the animation's tweens to `sequence` (which is not playing).
  virtual void BuildAnimation(tw::Sequence& sequence, Orn::CharaAnimation animation) = 0;
};

}  // namespace Vantor
