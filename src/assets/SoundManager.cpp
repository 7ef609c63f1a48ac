#include "assets/SoundManager.h"

#include "core/korvet/Debug.h"

namespace Vantor {

void SoundManager::Initialize() {
  initialized = true;
  requests.push_back("Initialize");
}

void SoundManager::PlayBgm(const std::string& name, bool restart, float fadeInTime) {
  requests.push_back(Korvet::Format("PlayBgm:{0}:{1}:{2}", name, restart, fadeInTime));
}

void SoundManager::UpdateVolume(const std::shared_ptr<PlayerLocalData::SoundConfig>& config) {
  volumeUpdates.push_back(config);
}

void SoundManager::PlaySe(const std::string& cue) { PlaySe(kCommonSheet, cue); }

void SoundManager::PlaySe(const std::string& sheet, const std::string& cue) {
  // The player keeps one sheet selected; switching costs a reload, so it happens only on a change.
  if (m_SeCueSheet != sheet) {
    m_SeCueSheet = sheet;
    requests.push_back("SelectSheet:" + sheet);
  }
  Debug::Log(Korvet::Format("[Sound] PlaySE:{0}", cue));
  requests.push_back("PlaySe:" + sheet + ":" + cue);
}

void SoundManager::PlayBattleSE(const std::string& cue) { PlaySe(kBattleSheet, cue); }
void SoundManager::PlaySpecialSE(const std::string& cue) { PlaySe(kSpecialSheet, cue); }
void SoundManager::PlayStorySE(const std::string& cue) { PlaySe(kStorySheet, cue); }

}  // namespace Vantor
