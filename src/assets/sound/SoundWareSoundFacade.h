#pragma once
// The layer between the sound manager and the audio middleware: it owns the middleware's objects and the
// three sources (music, sound effects, voice), registers the global settings file and the BGM and SE cue
// sheets of a sound settings asset, and lays a newer downloaded settings asset over the shipped one.

#include <memory>
#include <string>

#include "assets/sound/SoundDataAsset.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/services/audio/Objects.h"
#include "platform/services/audio/Source.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class AssetBundleManager;

class SoundWareSoundFacade : public eng::ComponentT<SoundWareSoundFacade> {
 public:
  // The sound object's template, in the built-in resources.
  static constexpr const char* kTemplatePath = "Local/Sound/SoundWare/SoundWareSound";
  // Registers the template's builder once per engine.
  static void RegisterTemplate(eng::PrefabRegistry& registry);

  // Full registration from the shipped folder `dir`.
  void Initialize(const std::string& dir, std::shared_ptr<const SoundDataAsset> setting);
  // Registers what is newer in a downloaded settings asset, from the files the binder lists under "sounds".
  void Overlay(const AssetBundleManager& assetBundleManager, std::shared_ptr<const SoundDataAsset> setting);

  plat::audio::Source* bgmPlayer() const { return m_BGMPlayer.get(); }
  plat::audio::Source* sePlayer() const { return m_SEPlayer.get(); }
  plat::audio::Source* voicePlayer() const { return m_VoicePlayer.get(); }

  void OnDestroyed() override;

  std::shared_ptr<const SoundDataAsset> localSettings;
  std::shared_ptr<const SoundDataAsset> remoteSettings;
  eng::Ref<plat::audio::Initializer> initializer;
  eng::Ref<plat::audio::ErrorHandler> errorHandler;
  eng::Ref<plat::audio::Listener> listener;
  eng::Ref<plat::audio::Root> atom;
  eng::Ref<plat::audio::Source> m_BGMPlayer;
  eng::Ref<plat::audio::Source> m_SEPlayer;
  eng::Ref<plat::audio::Source> m_VoicePlayer;

  static constexpr int kDefaultFadeMs = 100;
};

}  // namespace Vantor
