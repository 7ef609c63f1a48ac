/*
 * Feeds the audio middleware from two settings assets: Initialize registers the shipped global
 * settings file and cue sheets, and Overlay then replaces those the download supersedes. Overlay
 * compares against localSettings, so Initialize has to run first for the version checks to apply.
 * Both walk the entries in list order, skip voices, and leave a source naming the last sheet added
 * for its type. Shipped paths join straight onto the given folder, while downloaded ones go
 * through the bundle binder. Without a current middleware or an asset, both register nothing.
 */
#include "assets/sound/SoundWareSoundFacade.h"

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/sound/SoundPath.h"
#include "core/korvet/Debug.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"

namespace Vantor {

namespace {

constexpr const char* kBoundFolder = "sounds";

// The entries by cue sheet name, in the collection's order; a repeated name keeps its first entry.
std::vector<const SoundData*> Entries(const SoundDataAsset& setting) {
  // The pointers reach into setting.m_Collections, so the asset has to outlive the result and its
  // list must stay unchanged meanwhile.
  std::vector<const SoundData*> out;
  std::set<std::string> seen;
  for (const SoundData& data : setting.m_Collections) {
    if (!seen.insert(data.m_CueSheetName).second) {
      Debug::LogWarning("[Sound] the cue sheet " + data.m_CueSheetName + " is listed twice; the first entry is used");
      continue;
    }
    out.push_back(&data);
  }
  return out;
}

// The file the binder holds for "sounds/<relative>": the binding's root folder joined with that name.
// None when the name is not plain, not bound, or its file would leave the root.
std::optional<std::string> BoundFile(const AssetBundleManager& bundles, const std::string& relative) {
  if (relative.empty()) return std::nullopt;
  if (!SoundPath::IsValid(relative)) return std::nullopt;
  // For example, "bgm.acb" is looked up as "sounds/bgm.acb", and with a root of "/data" the result
  // is "/data/sounds/bgm.acb".
  const std::string name = std::string(kBoundFolder) + "/" + relative;
  const AssetBundleBindData* bound = bundles.Find(name);
  if (!bound) return std::nullopt;
  auto root = bundles.assetBundleDirs().find(static_cast<int32_t>(bound->from));
  if (root == bundles.assetBundleDirs().end()) return std::nullopt;
  return SoundPath::Join(root->second, name);
}

}  // namespace

void SoundWareSoundFacade::RegisterTemplate(eng::PrefabRegistry& registry) {
  if (registry.Contains(kTemplatePath)) return;
  registry.Add(kTemplatePath, [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = b.Root("SoundWareSound");
    auto& facade = root.Add<SoundWareSoundFacade>();
    facade.initializer = &root.Add<plat::audio::Initializer>();
    facade.errorHandler = &root.Add<plat::audio::ErrorHandler>();
    facade.listener = &root.Add<plat::audio::Listener>();
    facade.atom = &root.Add<plat::audio::Root>();
    // Each source sits on a child node of its own, while the middleware objects share the root
    // with the facade.
    facade.m_BGMPlayer = &root.Child("BGM").Add<plat::audio::Source>();
    facade.m_SEPlayer = &root.Child("SE").Add<plat::audio::Source>();
    facade.m_VoicePlayer = &root.Child("Voice").Add<plat::audio::Source>();
  });
}

void SoundWareSoundFacade::Initialize(const std::string& dir, std::shared_ptr<const SoundDataAsset> setting) {
  // Stored before the middleware check, since Overlay reads the shipped versions from here and the
  // entry pointers below rely on the asset staying alive.
  localSettings = std::move(setting);
  if (initializer) initializer->Initialize();
  plat::audio::Middleware* audio = plat::audio::Middleware::TryCurrent();
  if (!audio || !localSettings) return;

  // The old file goes even when the new asset names none or a refused one, which leaves no global
  // settings registered.
  audio->UnregisterAcf();
  if (auto acf = SoundPath::Join(dir, localSettings->m_AcfFilePath)) audio->RegisterAcf(*acf);

  for (const SoundData* entry : Entries(*localSettings)) {
    plat::audio::Source* source = entry->m_SoundPlayerType == SoundPlayerType::BGM  ? m_BGMPlayer.get()
                                  : entry->m_SoundPlayerType == SoundPlayerType::SE ? m_SEPlayer.get()
                                                                                    : nullptr;
    // Voices are loaded on demand.
    if (!source) continue;
    std::string acb, awb;
    if (!entry->m_AcbFilePath.empty()) acb = SoundPath::Join(dir, entry->m_AcbFilePath).value_or("");
    // An empty AWB path is a sheet without one and is still added; a refused path skips the entire
    // entry.
    if (!entry->m_AwbFilePath.empty()) {
      std::optional<std::string> joined = SoundPath::Join(dir, entry->m_AwbFilePath);
      if (!joined) continue;
      awb = *joined;
    }
    if (audio->GetCueSheet(entry->m_CueSheetName)) audio->RemoveCueSheet(entry->m_CueSheetName);
    audio->AddCueSheet(entry->m_CueSheetName, acb, awb);
    source->cueSheet = entry->m_CueSheetName;
  }

  // Only music gets a fader here, 100 ms each way; the SE and voice players are left as they are.
  if (plat::audio::Source* bgm = m_BGMPlayer.get()) {
    bgm->player().AttachFader();
    bgm->player().SetFadeInTime(kDefaultFadeMs);
    bgm->player().SetFadeOutTime(kDefaultFadeMs);
  }
}

void SoundWareSoundFacade::Overlay(const AssetBundleManager& assetBundleManager,
                                   std::shared_ptr<const SoundDataAsset> setting) {
  remoteSettings = std::move(setting);
  plat::audio::Middleware* audio = plat::audio::Middleware::TryCurrent();
  if (!audio || !remoteSettings) return;
  const SoundDataAsset& remote = *remoteSettings;

  // Equal versions favour the download. A missing part counts as -1, so shipped 1.2 yields to
  // 1.2.0, while shipped 1.3 stays against 1.2.0.
  if (!localSettings || localSettings->version() <= remote.version()) {
    if (auto acf = BoundFile(assetBundleManager, remote.m_AcfFilePath)) {
      audio->UnregisterAcf();
      audio->RegisterAcf(*acf);
    }
  }

  for (const SoundData* entry : Entries(remote)) {
    const std::string& name = entry->m_CueSheetName;
    // Versions matter only while a sheet of this name is registered; otherwise the download is
    // taken whatever the shipped entry says.
    if (audio->GetCueSheet(name) && localSettings) {
      bool shippedNewer = false;
      for (const SoundData& local : localSettings->m_Collections)
        if (local.m_CueSheetName == name && local.version() > entry->version()) shippedNewer = true;
      if (shippedNewer) continue;
    }
    // A name the binder does not hold names no downloaded file.
    std::string acb, awb;
    if (!entry->m_AcbFilePath.empty()) {
      std::optional<std::string> file = BoundFile(assetBundleManager, entry->m_AcbFilePath);
      // Leaving here, before the removal below, keeps the registered sheet when the downloaded
      // file is absent from disk.
      if (!file || !SoundPath::Exists(*file)) continue;
      acb = *file;
    }
    if (!entry->m_AwbFilePath.empty()) {
      std::optional<std::string> file = BoundFile(assetBundleManager, entry->m_AwbFilePath);
      if (!file || !SoundPath::Exists(*file)) continue;
      awb = *file;
    }
    plat::audio::Source* source = entry->m_SoundPlayerType == SoundPlayerType::BGM  ? m_BGMPlayer.get()
                                  : entry->m_SoundPlayerType == SoundPlayerType::SE ? m_SEPlayer.get()
                                                                                    : nullptr;
    if (!source) continue;
    if (audio->GetCueSheet(name)) audio->RemoveCueSheet(name);
    audio->AddCueSheet(name, acb, awb);
    source->cueSheet = name;
  }
}

void SoundWareSoundFacade::OnDestroyed() {
  // At shutdown the middleware may be gone already; it is not made again for this.
  plat::audio::Middleware* audio =
      eng::Engine::HasCurrent() ? eng::Engine::Current().FindService<plat::audio::Middleware>() : nullptr;
  if (audio) audio->UnregisterAcf();
}

}  // namespace Vantor
