/*
 * Switches the client's language and answers text, sprite and audio lookups from the localisation
 * package. A change runs in three steps: BeginChange records the new language, ReadSource feeds
 * each text asset to the loader, and EndChange makes the package use the result. ChangeTask
 * spreads these steps over frames, while ChangeLanguage runs them in one call. Initialize must
 * come first, because without the loader and settings it fetches, a change finds no sources to
 * read.
 */
#include "assets/LocalizeManager.h"

#include <span>
#include <utility>

#include "assets/AssetsHost.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/kits/loc/Package.h"
#include "platform/services/device/Device.h"

namespace Vantor {

ENG_SETTINGS_READER(TextSettingDataAsset)

using Korvet::nsLanguageType;
using Korvet::nsLanguageTypeExtension;

// Accepts the language as a whole number or a member name. A number is cast without a lookup in
// the name table, while a name must match an entry exactly. A missing key or an unknown name
// leaves languageType as it was. Push and Pop must stay paired around each branch, so that errors
// are reported inside the field and sourceList is read outside it.
void EngReadSettings(const nlohmann::json& j, TextSettingData& v, eng::SettingsContext& ctx) {
  if (auto it = j.find("languageType"); it != j.end()) {
    std::string saved;
    ctx.Push("languageType", saved);
    if (it->is_number_integer()) {
      int32_t number = 0;
      eng::settings_detail::Read(*it, number, ctx);
      v.languageType = static_cast<nsLanguageType>(number);
    } else if (it->is_string()) {
      const std::string name = it->get<std::string>();
      bool known = false;
      for (const auto& entry : NameTable(nsLanguageType{}))
        if (entry.name == name) {
          v.languageType = entry.value;
          known = true;
        }
      if (!known) ctx.Fail("has the unknown name \"" + name + "\"");
    } else {
      ctx.Fail(std::string("expects an enumeration name, got ") + eng::settings_detail::KindName(*it));
    }
    ctx.Pop(saved);
  }
  eng::settings_detail::ReadField(j, "sourceList", v.sourceList, ctx);
}

namespace {

void LogStep(std::string_view format) { Debug::HushfinLog(Korvet::Format(format, eng::Time::realtimeSinceStartup())); }

}  // namespace

LocalizeManager::LocalizeManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

// ---- start-up

eng::Task LocalizeManager::Initialize(std::function<void(float)> loadingProcess) {
  return InitializeTask(NodeRef<LocalizeManager>(this), std::move(loadingProcess));
}

// Static and working through `self`, because the manager can be destroyed while the task waits.
// After each wait `self` must be tested again before it is used.
eng::Task LocalizeManager::InitializeTask(NodeRef<LocalizeManager> self, std::function<void(float)> loadingProcess) {
  LogStep("VM Locolization Start: {0}");
  if (!self) co_return;

  kit::loc::SourceLoader* found = nullptr;
  if (eng::SceneObject* package = eng::FindObject(kit::loc::kPackageObjectName))
    found = package->GetComponent<kit::loc::SourceLoader>();
  // May be null when the package object or its loader is not found. The language change below
  // still runs then, but reads no sources.
  self->loader = found;

  // A built-in asset; it arrives as the engine's loads do (a frame later by default).
  std::shared_ptr<eng::ResourceRequest> request =
      eng::Resources::LoadAsync<eng::Settings<TextSettingDataAsset>>(TextSettingDataAsset::resourcePath);
  co_await request;
  if (!self) co_return;
  self->data = request->Get<eng::Settings<TextSettingDataAsset>>();

  const auto stored = static_cast<nsLanguageType>(AssetsHost().StoredLanguage());
  // Forced, so that the sources are read even if the stored language equals currentLanguage.
  eng::Task change = self->IChangeLanguage(stored, true, std::move(loadingProcess));
  // With a runner the change is a coroutine of its own, and this task polls it once per frame
  // until it is done. Without one it is awaited directly. Either way initialized_ is set only
  // after the change has ended.
  if (CoroutineObject* runner = CoroutineObject::Instance()) {
    eng::CoroutineHandle running = runner->StartCoroutine(std::move(change));
    while (!running.Done()) co_await eng::NextFrame{};
  } else {
    co_await std::move(change);
  }

  LogStep("VM Locolization End: {0}");
  if (self) self->initialized_ = true;
}

// ---- language change

eng::Task LocalizeManager::IChangeLanguage(nsLanguageType language, bool force, std::function<void(float)> loadProcess) {
  return ChangeTask(NodeRef<LocalizeManager>(this), language, force, std::move(loadProcess));
}

// Reads one source per frame. With four sources loadProcess gets 0.25, 0.5, 0.75 and 1, each
// before its source is read, so 1 does not yet mean finished: the last read, one more frame and
// EndChange still follow. With no sources loadProcess is not called and EndChange runs at once.
eng::Task LocalizeManager::ChangeTask(NodeRef<LocalizeManager> self, nsLanguageType language, bool force,
                                      std::function<void(float)> loadProcess) {
  if (!self || !self->BeginChange(language, force)) co_return;
  // A copy, so the list stays valid across the waits below.
  const std::vector<std::string> sources = self->SourcesOf(language);
  const size_t count = sources.size();
  for (size_t i = 0; i < count; ++i) {
    if (loadProcess) loadProcess(static_cast<float>(i + 1) / static_cast<float>(count));
    self->ReadSource(sources[i]);
    co_await eng::NextFrame{};
    if (!self) co_return;
  }
  self->EndChange(language);
}

void LocalizeManager::ChangeLanguage(nsLanguageType language, bool force) {
  if (!BeginChange(language, force)) return;
  for (const std::string& source : SourcesOf(language)) ReadSource(source);
  EndChange(language);
}

// Must run before ReadSource, since it gives the loader the language name to read under and
// empties the record of the previous change. currentLanguage and the stored preference change
// here, before any text is read, so during a ChangeTask they are ahead of the package. A false
// result has touched nothing.
bool LocalizeManager::BeginChange(nsLanguageType language, bool force) {
  if (language == currentLanguage && !force) return false;
  currentLanguage = language;
  sourcesRead_.clear();
  if (kit::loc::SourceLoader* l = loader.get()) l->languageName = nsLanguageTypeExtension::GetLocalizeName(language);
  if (VM* owner = vm()) AssetsHost().SetHttpLanguage(owner, language);
  AssetsHost().StoreLanguage(static_cast<int32_t>(language));
  return true;
}

// The first entry for the language wins; a later entry for the same language is ignored.
std::vector<std::string> LocalizeManager::SourcesOf(nsLanguageType language) const {
  if (!data || !loader) return {};
  for (const TextSettingData& entry : data->value().textSettings)
    if (entry.languageType == language) return entry.sourceList;
  return {};
}

// A missing asset is logged and recorded as -1, and the change goes on with the next source. The
// loader is tested again here because frames can pass between two sources.
void LocalizeManager::ReadSource(const std::string& path) {
  kit::loc::SourceLoader* l = loader.get();
  if (!l) return;
  std::shared_ptr<eng::TextAsset> source = eng::Resources::Load<eng::TextAsset>(path);
  if (!source) {
    Debug::LogError("LocalizeManager: no text source \"" + path + "\"");
    sourcesRead_.push_back({path, -1});
    return;
  }
  // The loader reads under the language name it was given at the start of the change.
  l->source = std::move(source);
  l->sourceName = path;
  sourcesRead_.push_back({path, l->Load()});
}

// Uses the same localised name that BeginChange gave the loader; the two must match for the
// package to find the phrases just read.
void LocalizeManager::EndChange(nsLanguageType language) {
  kit::loc::Package::Current().SetCurrentLanguage(nsLanguageTypeExtension::GetLocalizeName(language));
}

// ---- lookups

std::optional<std::string> LocalizeManager::GetText(const std::string& key) const {
  return kit::loc::Package::Current().GetText(key);
}

// Builds on the virtual one-argument GetText, so an override of that also changes the formatted
// texts.
std::optional<std::string> LocalizeManager::GetText(const std::string& key,
                                                    const std::vector<Korvet::FormatArg>& args) const {
  std::optional<std::string> text = GetText(key);
  if (!text) return std::nullopt;
  std::string error;
  if (std::optional<std::string> formatted =
          Korvet::TryFormat(*text, std::span<const Korvet::FormatArg>(args), &error))
    return formatted;
  // The arguments may be player data, so only the key and the reason are named.
  Debug::LogError("LocalizeManager: the text of \"" + key + "\" does not fit its arguments: " + error);
  return text;
}

std::shared_ptr<eng::Sprite> LocalizeManager::GetSprite(const std::string& key) const {
  return kit::loc::Package::Current().GetObject<eng::Sprite>(key);
}

std::shared_ptr<kit::loc::AudioClip> LocalizeManager::GetAudioClip(const std::string& key) const {
  return kit::loc::Package::Current().GetObject<kit::loc::AudioClip>(key);
}

bool LocalizeManager::IsSystemJapanese() { return plat::device::DeviceInfo::systemLanguage() == "Japanese"; }

// ---- display names

const std::map<nsLanguageType, std::string>& LanguageTypeExtension::languageNameDist() {
  static const std::map<nsLanguageType, std::string> table = {{nsLanguageType::NONE, "Language_Japanese"},
                                                             {nsLanguageType::JAPANESE, "Language_Japanese"},
                                                             {nsLanguageType::ENGLISH, "Language_English"}};
  return table;
}

// Falls back in two steps for a language outside the table: first the enum member's name, then, if
// the value has none, its number as digits.
std::string LanguageTypeExtension::GetLanguageName(nsLanguageType language) {
  auto it = languageNameDist().find(language);
  if (it != languageNameDist().end()) return UI::T::_(it->second);
  std::string_view name = Korvet::EnumMemberName(language);
  return name.empty() ? std::to_string(static_cast<int>(language)) : std::string(name);
}

}  // namespace Vantor
