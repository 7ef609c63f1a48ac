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

  // The cue sheet that the sound-effect player has selected (none before the first effect).
  const std::string& seCueSheet() const { return m_SeCueSheet; }

  static constexpr const char* kCommonSheet = "common_se";
  static constexpr const char* kBattleSheet = "battle_se";
  static constexpr const char* kSpecialSheet = "special_se";
  static constexpr const char* kStorySheet = "story_se";

  bool initialized = false;
  std::vector<std::string> requests;  // "PlayBgm:name", "SelectSheet:sheet", "PlaySe:sheet:cue", ...
  std::vector<std::shared_ptr<PlayerLocalData::SoundConfig>> volumeUpdates;

 private:
  std::string m_SeCueSheet;
};

}  // namespace Vantor
