#pragma once
// A sound source on a scene object and the player under it.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/services/audio/Middleware.h"

namespace plat::audio {

// Plays cues through the engine's middleware. Without a fader its playbacks overlap; with one, a new cue
// fades the playing ones out over the fade-out time and itself in over the fade-in time, and Stop fades
// out. A copy takes the volume and the fader settings, never the playbacks.
class Player {
 public:
  Player() = default;
  Player(const Player& other);
  Player& operator=(const Player&) = delete;
  ~Player();

  // Stop before the first play and after Stop; Prep / Playing from the last started cue; PlayEnd once it
  // ended by itself or by its id; Error when the last cue was not found.
  PlayerStatus GetStatus() const;
  PlaybackId Start(const std::string& cueSheet, const std::string& cue);
  void Stop();

  void AttachFader() { fader_ = true; }
  void DetachFader() { fader_ = false; }
  bool hasFader() const { return fader_; }
  void SetFadeInTime(int ms) { fadeInMs_ = ms < 0 ? 0 : ms; }
  void SetFadeOutTime(int ms) { fadeOutMs_ = ms < 0 ? 0 : ms; }
  int fadeInTime() const { return fadeInMs_; }
  int fadeOutTime() const { return fadeOutMs_; }

  float volume() const { return volume_; }
  void SetVolume(float v) { volume_ = v; }
  PlaybackId lastPlayback() const { return last_; }
  // Live playbacks of this player, start order.
  std::vector<PlaybackId> playbacks() const { return ids_; }

 private:
  friend class Middleware;
  Middleware* middleware() const;
  void Forget(PlaybackId id);

  Middleware* mw_ = nullptr;
  std::weak_ptr<int> mwAlive_;
  float volume_ = 1.0f;
  bool fader_ = false;
  int fadeInMs_ = 0;
  int fadeOutMs_ = 0;
  std::vector<PlaybackId> ids_;
  PlaybackId last_ = kInvalidPlaybackId;
  bool stopped_ = false;
  bool error_ = false;
};

// Its playbacks end when it is destroyed.
class Source : public eng::ComponentT<Source> {
 public:
  std::string cueSheet;  // empty: the cue is looked up in every registered sheet
  std::string cueName;

  float volume() const { return player_.volume(); }
  void SetVolume(float v) { player_.SetVolume(v); }
  // The current cue.
  PlaybackId Play() { return player_.Start(cueSheet, cueName); }
  // Plays `cue` from the current sheet; the current cue stays as it was.
  PlaybackId Play(const std::string& cue) { return player_.Start(cueSheet, cue); }
  void Stop() { player_.Stop(); }
  PlayerStatus status() const { return player_.GetStatus(); }
  Player& player() { return player_; }
  const Player& player() const { return player_; }

 private:
  Player player_;
};

}  // namespace plat::audio
