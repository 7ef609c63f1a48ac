#pragma once
// The sound front of the client. Until the audio middleware is wired in, it records what it is asked,
// one line per request in `requests`, and every volume update in `volumeUpdates`.

#include <memory>
#include <string>
#include <vector>

#include "core/tree/NUIBehaviour.h"
#include "data/player/SoundConfig.h"

namespace Vantor {

class SoundManager : public NUIBehaviour {
 public:
  SoundManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  virtual void Initialize();
  virtual void PlayBgm(const std::string& name, bool restart, float fadeInTime);
  virtual void UpdateVolume(const std::shared_ptr<PlayerLocalData::SoundConfig>& config);
  // Logs "[Sound] PlaySE:{0}" with the cue.
  virtual void PlaySe(const std::string& cue);
  virtual void PlaySe(const std::string& sheet, const std::string& cue);
  virtual void PlayBattleSE(const std::string& cue);
  virtual void PlaySpecialSE(const std::string& cue);
  virtual void PlayStorySE(const std::string& cue);

  bool initialized = false;
  std::vector<std::string> requests;  // "PlayBgm:name", "PlaySe:sheet:cue", ...
  std::vector<std::shared_ptr<PlayerLocalData::SoundConfig>> volumeUpdates;
};

}  // namespace Vantor
