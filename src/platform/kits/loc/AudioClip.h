#pragma once
// A sound asset that a phrase may carry (a voice line of one language). There is no audio output here; the
// clip is a named asset with a length, so look-ups can tell it apart from a sprite.

#include <string>
#include <utility>

#include "platform/engine/core/Object.h"

namespace kit::loc {

class AudioClip : public eng::Object {
 public:
  explicit AudioClip(std::string name, float length = 0.0f) : eng::Object(std::move(name)), length_(length) {}
  float length() const { return length_; }

 private:
  float length_;
};

}  // namespace kit::loc
