/*
 * Turns play, stop, fade and volume calls into settings on three audio sources reached through one
 * sound object. Initialize has to run first: it creates that object, and without it Player returns
 * null and the calls play nothing. Overlay later lays a downloaded settings asset over the shipped
 * one, and Reset goes back. Sound effects share a single source whose cue sheet is switched before
 * the cue starts, while cue sheets loaded by name go through their own cache.
 */
#include "assets/SoundManager.h"

#include <cmath>
#include <utility>

#include "assets/AssetBundleManager.h"
#include "assets/LocalizeManager.h"
#include "assets/ManagedResource.h"
#include "assets/Resource.h"
#include "assets/ResourceManager.h"
#include "assets/download/SoundWareFileSetting.h"
#include "assets/sound/SoundLoadAsyncJob.h"
#include "assets/sound/SoundPath.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace Vantor {

namespace {

// Rounds to the nearest millisecond instead of cutting off: 0.0296 s gives 30, where a plain cast
// would give 29.
int Milliseconds(float seconds) { return static_cast<int>(std::lround(static_cast<double>(seconds) * 1000.0)); }

// Prep counts as active, so a cue that has been started but is not sounding yet is not started a
// second time by PlayBgm.
bool IsActive(plat::audio::PlayerStatus status) {
  return status == plat::audio::PlayerStatus::Prep || status == plat::audio::PlayerStatus::Playing;
}

}  // namespace

// ---- set-up and overlay

SoundManager::SoundManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

SoundManager::~SoundManager() = default;

std::shared_ptr<const SoundDataAsset> SoundManager::LoadShippedSettings() const {
  const std::string path = SoundWareFileSetting::resourcesPath + "/" + SoundWareFileSetting::versionFileName;
  auto settings = eng::Resources::Load<eng::Settings<SoundDataAsset>>(path);
  if (!settings) {
    Debug::LogError("[Sound] no sound settings at " + path);
    // An empty asset stands in for the missing one, so the facade is still handed a non-null
    // pointer.
    return std::make_shared<SoundDataAsset>();
  }
  // The returned pointer shares ownership of the whole settings object while pointing at the value
  // inside it, so the value lives as long as someone holds it.
  return std::shared_ptr<const SoundDataAsset>(settings, &settings->value());
}

void SoundManager::Initialize() {
  requests.push_back("Initialize");
  auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  SoundWareSoundFacade::RegisterTemplate(registry);
  // A repeated call keeps the existing object and only sets the facade up again, so no second
  // sound object is made.
  if (!sound) {
    auto prefab = eng::Resources::Load<eng::Prefab>(SoundWareSoundFacade::kTemplatePath);
    if (!prefab || !prefab->root()) {
      Debug::LogError(std::string("[Sound] no sound object template at ") + SoundWareSoundFacade::kTemplatePath);
      return;
    }
    eng::SceneObject& made = eng::Instantiate(*prefab, refTransform());
    sound = made.GetComponent<SoundWareSoundFacade>();
  }
  if (SoundWareSoundFacade* facade = sound.get())
    facade->Initialize(SoundWareFileSetting::localAssetPath(), LoadShippedSettings());
}

void SoundManager::Overlay() {
  VM* owner = vm();
  if (!m_Overlay) m_Overlay = std::make_unique<ManagedResource>(owner ? owner->resources.get() : nullptr);
  m_Overlay->LoadAsync<eng::Settings<SoundDataAsset>>(*this, kOverlayAssetPath, [this] {
    auto settings = m_Overlay->GetAsset<eng::Settings<SoundDataAsset>>();
    std::shared_ptr<const SoundDataAsset> asset;
    if (settings) asset = std::shared_ptr<const SoundDataAsset>(settings, &settings->value());
    VM* vm = this->vm();
    AssetBundleManager* bundles = vm ? vm->assetBundles.get() : nullptr;
    // Without the asset the shipped registrations stay.
    if (!asset || !bundles || !sound) return;
    sound->Overlay(*bundles, std::move(asset));
  });
}

bool SoundManager::IsOverlay() const { return m_Overlay && m_Overlay->IsLoadingDone(); }

void SoundManager::Reset() {
  // Until the overlay has finished loading the call does nothing. Afterwards the shipped settings
  // are registered before the downloaded asset is released, so the facade is switched over while
  // the old asset is still held.
  if (!IsOverlay()) return;
  if (SoundWareSoundFacade* facade = sound.get())
    facade->Initialize(SoundWareFileSetting::localAssetPath(), LoadShippedSettings());
  m_Overlay->Release();
}

// ---- music

void SoundManager::PlayBgm(const std::string& name, bool restart, float fadeInTime) {
  // Recorded before the player check, so the request shows up even when there is no sound object
  // to play it.
  requests.push_back(Korvet::Format("PlayBgm:{0}:{1}:{2}", name, restart, fadeInTime));
  plat::audio::Source* bgm = Player(PlayerType::BGM);
  if (!bgm) return;
  // Without restart, a request for the cue already on is dropped and its fade-in time is not
  // applied. A different cue, or the same one after it has stopped, goes on to Play.
  if (!restart && IsActive(bgm->status()) && bgm->cueName == name) return;
  Debug::Log("[Sound] PlayBgm:" + name);
  bgm->cueName = name;
  bgm->player().SetFadeInTime(Milliseconds(fadeInTime));
  bgm->Play();
}

void SoundManager::CrossFadeBGM(const std::string& name, float fadeTime) {
  requests.push_back("CrossFadeBGM:" + name);
  Debug::Log("[Sound] CrossFadeBGM:" + name);
  plat::audio::Source* bgm = Player(PlayerType::BGM);
  if (!bgm) return;
  bgm->cueName = name;
  bgm->player().SetFadeInTime(Milliseconds(fadeTime));
  bgm->player().SetFadeOutTime(Milliseconds(fadeTime));
  bgm->Play();
}

void SoundManager::StopBgm() {
  requests.push_back("StopBgm");
  plat::audio::Source* bgm = Player(PlayerType::BGM);
  if (!bgm) return;
  // Clears a fade-out time that an earlier CrossFadeBGM or FadeOutBgm may have set, so that the
  // stop is immediate.
  bgm->player().SetFadeOutTime(0);
  bgm->Stop();
  bgm->cueName.clear();
}

void SoundManager::FadeOutBgm(float fadeOutTime) {
  requests.push_back(Korvet::Format("FadeOutBgm:{0}", fadeOutTime));
  plat::audio::Source* bgm = Player(PlayerType::BGM);
  if (!bgm) return;
  bgm->player().SetFadeOutTime(Milliseconds(fadeOutTime));
  bgm->Stop();
  // With the name gone, GetPlayingBGM returns an empty string during the fade, and a PlayBgm for
  // the same cue is not taken for a repeat.
  bgm->cueName.clear();
}

std::string SoundManager::GetPlayingBGM() const {
  plat::audio::Source* bgm = Player(PlayerType::BGM);
  return bgm && IsActive(bgm->status()) ? bgm->cueName : std::string();
}

// ---- sound effects

plat::audio::Source* SoundManager::SelectSe(const std::string& sheet) {
  plat::audio::Source* se = Player(PlayerType::SE);
  // The sheet is assigned and recorded only on a change: two effects from sheet SE, requested
  // while another sheet is selected, give one "SelectSheet:SE" followed by two "PlaySe" entries.
  if (se && se->cueSheet != sheet) {
    se->cueSheet = sheet;
    requests.push_back("SelectSheet:" + sheet);
  }
  return se;
}

plat::audio::PlaybackId SoundManager::StartSe(const std::string& sheet, const std::string& name,
                                              const char* logFormat) {
  plat::audio::Source* se = SelectSe(sheet);
  Debug::Log(Korvet::Format(logFormat, name));
  requests.push_back("PlaySe:" + sheet + ":" + name);
  // Without a source the id is the invalid one; the ExPlaySe family still wraps it, so its callers
  // get a non-null SoundPlayBack.
  return se ? se->Play(name) : plat::audio::kInvalidPlaybackId;
}

void SoundManager::PlaySe(const std::string& name) { PlaySe(SoundWareFileSetting::seCueSheet, name); }

void SoundManager::PlaySe(const std::string& queSheet, const std::string& name) {
  StartSe(queSheet, name, "[Sound] PlaySE:{0}");
}

// These go through the virtual two-argument PlaySe, so an override sees them as well. The Ex
// variants call StartSe directly and bypass it.
void SoundManager::PlayBattleSE(const std::string& name) { PlaySe(SoundWareFileSetting::battleCueSheet, name); }
void SoundManager::PlaySpecialSE(const std::string& name) { PlaySe(SoundWareFileSetting::specialCueSheet, name); }
void SoundManager::PlayStorySE(const std::string& name) { PlaySe(SoundWareFileSetting::storyCueSheet, name); }

std::shared_ptr<SoundPlayBack> SoundManager::ExPlaySe(const std::string& name) {
  return std::make_shared<SoundPlayBack>(StartSe(SoundWareFileSetting::seCueSheet, name, "[Sound] PlaySE:{0}"));
}

std::shared_ptr<SoundPlayBack> SoundManager::ExPlaySe(const std::string& cueSheet, const std::string& name) {
  return std::make_shared<SoundPlayBack>(StartSe(cueSheet, name, "[Sound] PlaySe:{0}"));
}

std::shared_ptr<SoundPlayBack> SoundManager::ExPlayBattleSE(const std::string& name) {
  return std::make_shared<SoundPlayBack>(StartSe(SoundWareFileSetting::battleCueSheet, name, "[Sound] PlaySE:{0}"));
}

std::shared_ptr<SoundPlayBack> SoundManager::ExPlayStorySE(const std::string& name) {
  return std::make_shared<SoundPlayBack>(StartSe(SoundWareFileSetting::storyCueSheet, name, "[Sound] PlaySE:{0}"));
}

void SoundManager::StopSeAll() {
  if (plat::audio::Source* se = Player(PlayerType::SE)) se->Stop();
}

// ---- voices

bool SoundManager::CanPlayVoice() const {
  VM* vm = this->vm();
  LocalizeManager* localize = vm ? vm->localizeManager.get() : nullptr;
  return localize && localize->CanPlayVoice();
}

void SoundManager::PlayVoice(const std::string& cueSheet, const std::string& name, bool overWrite) {
  if (!CanPlayVoice()) return;
  plat::audio::Source* voice = Player(PlayerType::VOICE);
  if (!voice) return;
  if (voice->cueSheet != cueSheet) voice->cueSheet = cueSheet;
  // Only a voice in Playing is cut off; one still in Prep is left alone. Without overWrite the new
  // cue is started without stopping the old one first.
  if (overWrite && voice->status() == plat::audio::PlayerStatus::Playing) voice->player().Stop();
  Debug::Log(Korvet::Format("[Sound] PlayVoice:{0}", name));
  requests.push_back("PlayVoice:" + cueSheet + ":" + name);
  voice->Play(name);
}

std::shared_ptr<SoundPlayBack> SoundManager::ExPlayVoice(const std::string& cueSheet, const std::string& name) {
  // Null here, unlike ExPlaySe, so the caller must check the result before using it.
  if (!CanPlayVoice()) return nullptr;
  plat::audio::Source* voice = Player(PlayerType::VOICE);
  if (!voice) return nullptr;
  if (voice->cueSheet != cueSheet) voice->cueSheet = cueSheet;
  Debug::Log(Korvet::Format("[Sound] PlayVoice:{0}", name));
  requests.push_back("PlayVoice:" + cueSheet + ":" + name);
  return std::make_shared<SoundPlayBack>(voice->Play(name));
}

// ---- volumes

void SoundManager::UpdateVolume(const std::shared_ptr<PlayerLocalData::SoundConfig>& config) {
  // Null records are kept in the list too, but leave the volumes as they are.
  volumeUpdates.push_back(config);
  if (!config) return;
  if (!config->enable) {
    Debug::Log("ミュート");
    SetVolume(PlayerType::BGM, 0);
    SetVolume(PlayerType::SE, 0);
    SetVolume(PlayerType::VOICE, 0);
    return;
  }
  // The settings are percentages and are multiplied together: masterVolume 80 with bgmVolume 50
  // gives 0.8 * 50 / 100 = 0.4.
  const float master = static_cast<float>(config->masterVolume) / 100.0f;
  SetVolume(PlayerType::BGM, master * static_cast<float>(config->bgmVolume) / 100.0f);
  SetVolume(PlayerType::SE, master * static_cast<float>(config->seVolume) / 100.0f);
  SetVolume(PlayerType::VOICE, master * static_cast<float>(config->voiceVolume) / 100.0f);
}

plat::audio::Source* SoundManager::Player(PlayerType type) const {
  SoundWareSoundFacade* facade = sound.get();
  if (!facade) return nullptr;
  switch (type) {
    case PlayerType::BGM: return facade->bgmPlayer();
    case PlayerType::SE: return facade->sePlayer();
    case PlayerType::VOICE: return facade->voicePlayer();
  }
  return nullptr;
}

float SoundManager::GetVolume(PlayerType type) const {
  plat::audio::Source* source = Player(type);
  return source ? source->volume() : 0.0f;
}

void SoundManager::SetVolume(PlayerType type, float volume) {
  if (plat::audio::Source* source = Player(type)) source->SetVolume(volume);
}

// ---- cue sheets on demand

std::shared_ptr<SoundResource> SoundManager::LoadAsync(const std::string& path, const std::string& acbFile) {
  // A hit is decided by path alone; a different acbFile for the same name is ignored.
  if (auto r = cache.GetCache(path)) return r;
  if (auto r = cache.GetLoadingCache(path)) return r;
  std::optional<std::string> acb = SoundPath::Join(SoundWareFileSetting::downloadAssetPath(), acbFile);
  if (!acb) return nullptr;
  // The downloaded file wins when it exists. The shipped path is not checked for existence here,
  // so a sheet missing from both folders still yields a resource, whose job is given that path.
  if (!SoundPath::Exists(*acb)) acb = SoundPath::Join(SoundWareFileSetting::localAssetPath(), acbFile);
  if (!acb) return nullptr;
  auto resource = std::make_shared<SoundResource>();
  resource->setName(path);
  resource->setTask(std::make_shared<SoundLoadAsyncJob>(path, *acb));
  resource->setReference(0);
  return cache.Add(std::move(resource));
}

void SoundManager::Unload(const std::shared_ptr<SoundResource>& resource) {
  if (resource) cache.Remove(resource);
}

}  // namespace Vantor
