#pragma once
// The client's one door to sound: music on the BGM source, sound effects on the SE source (its cue sheet
// switched per call), voices on the voice source while the language allows them, volumes from the sound
// settings, voice cue sheets loaded on demand, and the overlay of newer downloaded cue sheets.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/ResourceCache.h"
#include "assets/sound/SoundDataAsset.h"
#include "assets/sound/SoundPlayBack.h"
#include "assets/sound/SoundResource.h"
#include "assets/sound/SoundWareSoundFacade.h"
#include "core/tree/NUIBehaviour.h"
#include "data/player/SoundConfig.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

class ManagedResource;

class SoundManager : public NUIBehaviour {
 public:
  enum class PlayerType : int32_t { BGM = 0, SE = 1, VOICE = 2 };

  // Where the downloaded settings asset is bound.
  static constexpr const char* kOverlayAssetPath = "sound/sounddataasset";

  SoundManager(IBehaviour* parent, eng::Transform* transform);
  ~SoundManager() override;

  // Creates the sound object under the manager's transform and registers the shipped sound folder.
  virtual void Initialize();
  // Loads the downloaded settings asset and lays it over the shipped registrations; wait for it with
  // IsLoadingDoneAll().
  void Overlay();
  // The downloaded settings asset has finished loading.
  bool IsOverlay() const;
  // After an overlay: registers the shipped folder again and lets the downloaded asset go.
  void Reset();

  // Seconds are turned into whole milliseconds.
  virtual void PlayBgm(const std::string& name, bool restart, float fadeInTime);
  void CrossFadeBGM(const std::string& name, float fadeTime);
  void StopBgm();
  void FadeOutBgm(float fadeOutTime);
  // The current cue while the BGM player prepares or plays it, else empty.
  std::string GetPlayingBGM() const;

  virtual void PlaySe(const std::string& name);
  virtual void PlaySe(const std::string& queSheet, const std::string& name);
  virtual void PlayBattleSE(const std::string& name);
  virtual void PlaySpecialSE(const std::string& name);
  virtual void PlayStorySE(const std::string& name);
  std::shared_ptr<SoundPlayBack> ExPlaySe(const std::string& name);
  std::shared_ptr<SoundPlayBack> ExPlaySe(const std::string& cueSheet, const std::string& name);
  std::shared_ptr<SoundPlayBack> ExPlayBattleSE(const std::string& name);
  std::shared_ptr<SoundPlayBack> ExPlayStorySE(const std::string& name);
  void StopSeAll();

  // Only while the language allows voices.
  void PlayVoice(const std::string& cueSheet, const std::string& name, bool overWrite);
  // None when voices are not allowed.
  std::shared_ptr<SoundPlayBack> ExPlayVoice(const std::string& cueSheet, const std::string& name);
  bool CanPlayVoice() const;

  virtual void UpdateVolume(const std::shared_ptr<PlayerLocalData::SoundConfig>& config);
  float GetVolume(PlayerType type) const;
  void SetVolume(PlayerType type, float volume);

  // A cue sheet by name from `acbFile` in the downloaded sound folder, else the shipped one; one shared
  // resource per name. None for a file name that is not a plain relative name.
  std::shared_ptr<SoundResource> LoadAsync(const std::string& path, const std::string& acbFile);
  void Unload(const std::shared_ptr<SoundResource>& resource);
  bool IsLoadingDone() const { return cache.IsLoadingDone(); }

  void OnUpdateState() override { cache.Update(); }

  SoundWareSoundFacade* facade() const { return sound.get(); }

  eng::Ref<SoundWareSoundFacade> sound;
  ResourceCache<SoundResource> cache;

  // Every request in arrival order ("Initialize", "PlayBgm:name:False:0", "SelectSheet:SE", "PlaySe:SE:cue",
  // "PlayVoice:sheet:cue"), and every sound settings record applied; tests read them.
  std::vector<std::string> requests;
  std::vector<std::shared_ptr<PlayerLocalData::SoundConfig>> volumeUpdates;

 private:
  std::shared_ptr<const SoundDataAsset> LoadShippedSettings() const;
  plat::audio::Source* Player(PlayerType type) const;
  plat::audio::Source* SelectSe(const std::string& sheet);
  plat::audio::PlaybackId StartSe(const std::string& sheet, const std::string& name, const char* logFormat);

  // The downloaded settings asset, registered with the manager.
  std::unique_ptr<ManagedResource> m_Overlay;
};

}  // namespace Vantor
