/*
 * Starts, cross-fades and stops cue playbacks for one player, which keeps their ids in start
 * order. Start binds the player to the current engine's middleware, and later calls reach it
 * through a liveness token, so an expired one counts as absent. Status is worked out on demand
 * from the flags Start and Stop leave and a lookup of the last id.
 */
#include "platform/services/audio/Source.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"

namespace plat::audio {

Player::Player(const Player& other)
    : volume_(other.volume_), fader_(other.fader_), fadeInMs_(other.fadeInMs_), fadeOutMs_(other.fadeOutMs_) {}

Player::~Player() {
  if (Middleware* mw = middleware()) {
    // The loop runs over a copy, so an erase through Forget cannot upset it.
    std::vector<PlaybackId> ids = ids_;
    for (PlaybackId id : ids) mw->Remove(id);
  }
}

Middleware* Player::middleware() const {
  if (mw_ && !mwAlive_.expired()) return mw_;
  return nullptr;
}

void Player::Forget(PlaybackId id) { std::erase(ids_, id); }

PlayerStatus Player::GetStatus() const {
  // Tested first: a failed Start also leaves last_ invalid, which would otherwise read as Stop.
  if (error_) return PlayerStatus::Error;
  if (stopped_ || last_ == kInvalidPlaybackId) return PlayerStatus::Stop;
  Middleware* mw = middleware();
  const Playback* p = mw ? mw->Find(last_) : nullptr;
  if (!p) return PlayerStatus::PlayEnd;
  return p->prep ? PlayerStatus::Prep : PlayerStatus::Playing;
}

PlaybackId Player::Start(const std::string& cueSheet, const std::string& cue) {
  if (!middleware()) {
    if (!eng::Engine::HasCurrent()) return kInvalidPlaybackId;
    Middleware& mw = Middleware::Current();
    mw_ = &mw;
    mwAlive_ = mw.alive_;
  }
  Middleware& mw = *mw_;
  PlaybackId id = mw.Start(*this, cueSheet, cue, fader_ ? fadeInMs_ : 0);
  stopped_ = false;
  error_ = id == kInvalidPlaybackId;
  last_ = id;
  // Leaving before the fader block lets the cues already playing carry on.
  if (error_) return id;
  if (fader_) {
    // The fader holds one cue: the others fade out from where they are.
    double t = mw.now();
    std::vector<PlaybackId> others = ids_;
    for (PlaybackId other : others) {
      auto it = mw.playbacks_.find(other);
      if (it == mw.playbacks_.end() || it->second.fadingOut) continue;
      if (fadeOutMs_ <= 0) {
        mw.Remove(other);
        continue;
      }
      Playback& p = it->second;
      // Fades from the present gain: a cue at 0.4 starts down from 0.4, without a jump.
      p.fadeOutFrom = p.Gain(t);
      p.fadingOut = true;
      p.fadeOutMs = fadeOutMs_;
      p.fadeOutStart = t;
    }
  }
  // Added after the loop, so the new cue does not fade itself out.
  ids_.push_back(id);
  return id;
}

void Player::Stop() {
  stopped_ = true;
  error_ = false;
  Middleware* mw = middleware();
  if (!mw) return;
  double t = mw->now();
  std::vector<PlaybackId> ids = ids_;
  for (PlaybackId id : ids) {
    auto it = mw->playbacks_.find(id);
    if (it == mw->playbacks_.end()) continue;
    Playback& p = it->second;
    if (!fader_ || fadeOutMs_ <= 0) {
      mw->Remove(id);
    } else if (!p.fadingOut) {
      p.fadeOutFrom = p.Gain(t);
      p.fadingOut = true;
      p.fadeOutMs = fadeOutMs_;
      p.fadeOutStart = t;
    }
  }
}

}  // namespace plat::audio
