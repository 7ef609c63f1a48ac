/*
 * Builds the surroundings of a sound test on disk and in memory: free functions produce settings
 * and cue bank JSON, and SoundWorld joins a test host, a VM and its managers by hand. A test puts
 * files in place first, through Write, ShipSettings or BindDownloaded, and then initialises the
 * sound manager; StartWithDefaults does both steps in that order. What was played is read back
 * through the host's audio middleware or the three player accessors. The temporary folder lives as
 * long as the SoundWorld that made it.
 */
#pragma once
// A VM with the managers the sound manager reads (bundles, resources, localisation) over a host whose
// shipped folder is a fresh temporary folder, with writers for settings assets and cue banks.

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/AssetBundleManager.h"
#include "assets/LocalizeManager.h"
#include "assets/ResourceManager.h"
#include "assets/SoundManager.h"
#include "assets/download/SoundWareFileSetting.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "platform/engine/core/World.h"
#include "platform/services/audio/Middleware.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tween.h"

namespace sound_test {

// A random number in the name keeps worlds of parallel test runs in separate folders. The caller
// has to remove the folder; SoundWorld does so in its destructor.
inline std::filesystem::path FreshFolder() {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() / ("vantor_sound_" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

inline eng::testing::HostOptions Shipped(const std::filesystem::path& dir) {
  eng::testing::HostOptions options;
  options.builtinDir = dir;
  return options;
}

// One cue sheet entry of a settings asset.
inline nlohmann::json Entry(const std::string& type, const std::string& sheet, const std::string& acb,
                            const std::string& version = "1.0.0", const std::string& awb = "") {
  // An omitted awb is still written, as an empty string, so the entry has the same five keys in
  // either case.
  return {{"m_Version", version}, {"m_SoundPlayerType", type}, {"m_CueSheetName", sheet},
          {"m_AcbFilePath", acb},  {"m_AwbFilePath", awb}};
}

inline nlohmann::json Asset(const std::string& version, const std::string& acf, std::vector<nlohmann::json> entries) {
  return {{"m_Version", version}, {"m_AcfFilePath", acf}, {"m_Collections", entries}};
}

// A bank of cues of that length (looping when asked).
inline std::string Cues(const std::vector<std::string>& names, double length = 1.0, bool loop = false) {
  // Starts as an explicit array so that an empty name list is dumped as [] and not as null.
  // Cues({"Hit"}, 0.5) gives one cue of length 0.5 with loop false.
  nlohmann::json list = nlohmann::json::array();
  for (const auto& n : names) list.push_back({{"name", n}, {"length", length}, {"loop", loop}});
  return nlohmann::json{{"cues", list}}.dump();
}

// Member order matters: the folder must exist before the host is built on it, and audio refers
// into that host.
struct SoundWorld {
  std::filesystem::path shipped = FreshFolder();
  eng::testing::Host host{Shipped(shipped)};
  plat::audio::Middleware& audio = host.audio();
  Vantor::VM* vm = nullptr;
  Vantor::NodeRef<Vantor::AssetBundleManager> bundles;
  Vantor::NodeRef<Vantor::ResourceManager> resources;
  Vantor::NodeRef<Vantor::LocalizeManager> localize;
  Vantor::NodeRef<Vantor::SoundManager> sound;
  std::unique_ptr<Vantor::Core> core;

  SoundWorld() {
    // Switched off before the first manager exists, so tweens are created under this setting from
    // the start.
    tw::settings().autoPlay = false;
    // The VM is a component of an engine object, so the world keeps a plain pointer and does not
    // delete it. The bundle manager comes first because the resource manager's Setup takes it, and
    // the core comes last, once the VM holds its managers.
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    vm->SetVm(vm);
    bundles = Vantor::MakeNode<Vantor::AssetBundleManager>(*vm);
    vm->assetBundles = bundles;
    resources = Vantor::MakeNode<Vantor::ResourceManager>(*vm, &vm->transform());
    resources->Setup(bundles.get());
    vm->resources = resources;
    localize = Vantor::MakeNode<Vantor::LocalizeManager>(*vm, &vm->transform());
    localize->currentLanguage = Korvet::nsLanguageType::JAPANESE;
    vm->localizeManager = localize;
    sound = Vantor::MakeNode<Vantor::SoundManager>(*vm, &vm->transform());
    vm->soundManager = sound;
    core = std::make_unique<Vantor::Core>(*vm);
  }
  // The core goes while the VM and managers it was built on still exist. The error code overload
  // keeps a failed deletion from throwing out of the destructor, which would end the test program.
  ~SoundWorld() {
    core.reset();
    std::error_code ec;
    std::filesystem::remove_all(shipped, ec);
  }

  // Binary mode keeps line ends as given on Windows. The temporary stream closes at the end of its
  // statement, so the text is on disk before the path is returned.
  static std::string Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
  }
  std::filesystem::path localDir() const { return Vantor::SoundWareFileSetting::localAssetPath(); }
  std::filesystem::path downloadDir() const { return Vantor::SoundWareFileSetting::downloadAssetPath(); }
  // Where a bound "sounds/<file>" of a downloaded bundle lies.
  std::filesystem::path boundDir() const { return Vantor::AssetBundleManager::remoteAssetBundleDir() / "sounds"; }

  // The shipped settings asset "Local/Sound/SoundDataAsset".
  void ShipSettings(const nlohmann::json& asset) { Write(shipped / "Local" / "Sound" / "SoundDataAsset.json", asset.dump()); }
  // Binds downloaded files "sounds/<file>" and writes them (unless `write` is off).
  void BindDownloaded(const std::string& file, const std::string& text, bool write = true) {
    // With `write` off the name is bound but no bytes are written, which gives a test a known
    // bundle without its file.
    Vantor::AssetBundleData data;
    data.name = "sounds/" + file;
    data.tiny = "sounds/" + file;
    bundles->binder().Bind({data}, false);
    if (write) Write(boundDir() / file, text);
  }

  // The usual shipped folder: an ACF, one BGM sheet and the "SE" sheet, then Initialize.
  void StartWithDefaults() {
    // "Jingle" is in both se.acb and battle.acb, so its source tells which sheet a lookup used.
    // "SE" is listed behind BATTLE and STORY, so it is not simply the first sheet of its type.
    Write(localDir() / "Game.acf", "{}");
    Write(localDir() / "bgm.acb", Cues({"Title", "Home", "Battle1"}, 60.0, true));
    Write(localDir() / "se.acb", Cues({"Back", "Decide", "Jingle"}, 0.5));
    Write(localDir() / "battle.acb", Cues({"Hit", "Jingle"}, 0.5));
    Write(localDir() / "story.acb", Cues({"Door"}, 0.5));
    ShipSettings(Asset("1.0.0", "Game.acf",
                       {Entry("SE", "BATTLE", "battle.acb"), Entry("SE", "STORY", "story.acb"),
                        Entry("BGM", "BGM", "bgm.acb"), Entry("SE", "SE", "se.acb")}));
    sound->Initialize();
  }

  // These accessors dereference the facade and its player unchecked, so both must exist by the
  // time of the call.
  plat::audio::Source& bgm() { return *sound->facade()->bgmPlayer(); }
  plat::audio::Source& se() { return *sound->facade()->sePlayer(); }
  plat::audio::Source& voice() { return *sound->facade()->voicePlayer(); }
};

}  // namespace sound_test
