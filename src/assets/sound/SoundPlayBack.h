#pragma once
// The handle of one started sound. It stays valid after the sound ends; it then reads Removed.

#include <cstdint>

#include "platform/services/audio/Middleware.h"

namespace Vantor {

enum class PlayBackStatus : int32_t { Prep = 1, Playing = 2, Removed = 3 };

class ISoundPlayBack {
 public:
  virtual ~ISoundPlayBack() = default;
  virtual PlayBackStatus GetStatus() const = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

class SoundPlayBack : public ISoundPlayBack {
 public:
  explicit SoundPlayBack(plat::audio::PlaybackId id) : playBack(id) {}

  // Prep, Playing or Removed; anything else reads Removed.
  PlayBackStatus GetStatus() const override;
  bool IsPlaying() const;
  // At once, without release time.
  void Stop() override;
  void Pause() override;
  // Only a paused one.
  void Resume() override;

  const plat::audio::PlaybackId playBack;
};

}  // namespace Vantor
