#pragma once
// The client's current language and every text lookup. The texts live in the localisation package; the
// manager tells it which language is current and which sources to read ("Settings/TextSettings" lists the
// sources of each language), and passes lookups through to it. The language also goes to the HTTP client
// and decides whether voices may play.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/korvet/Format.h"
#include "core/korvet/nsLanguageType.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/Settings.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Task.h"
#include "platform/kits/loc/AudioClip.h"
#include "platform/kits/loc/SourceLoader.h"

namespace Vantor {

// The phrase sources of one language, read in list order. Each is the resource path of a text asset
// ("Text/Japanese/Common"); the asset is loaded when the language's sources are read.
struct TextSettingData {
  Korvet::nsLanguageType languageType = Korvet::nsLanguageType::NONE;
  std::vector<std::string> sourceList;

  // languageType by member name ("JAPANESE") or number.
  friend void EngReadSettings(const nlohmann::json& j, TextSettingData& v, eng::SettingsContext& ctx);
};

// "Settings/TextSettings".
struct TextSettingDataAsset {
  static constexpr std::string_view resourcePath = "Settings/TextSettings";
  std::vector<TextSettingData> textSettings;
  ENG_SETTINGS_FIELDS(TextSettingDataAsset, textSettings)
};

class LocalizeManager : public NUIBehaviour {
 public:
  LocalizeManager(IBehaviour* parent, eng::Transform* transform);

  // Finds the package's loader, loads the text settings and changes (with force) to the stored language,
  // reporting the progress of its sources; ends when that language is loaded.
  virtual eng::Task Initialize(std::function<void(float)> loadingProcess);
  // True once Initialize has ended.
  bool initialized() const { return initialized_; }

  // Changes the language, reading one source per frame and reporting n / N before the n-th of N; the
  // package switches language only after the last. Without force, the current language changes nothing.
  eng::Task IChangeLanguage(Korvet::nsLanguageType language, bool force, std::function<void(float)> loadProcess);
  // The same at once, without progress.
  void ChangeLanguage(Korvet::nsLanguageType language, bool force);

  // The phrase's text in the current language; none when the package does not hold it.
  virtual std::optional<std::string> GetText(const std::string& key) const;
  // That text formatted with `args`; none without the phrase. A text whose placeholders do not fit the
  // arguments comes back unformatted, with an error line.
  std::optional<std::string> GetText(const std::string& key, const std::vector<Korvet::FormatArg>& args) const;
  // The phrase's object when it is of that kind, else none.
  std::shared_ptr<eng::Sprite> GetSprite(const std::string& key) const;
  std::shared_ptr<kit::loc::AudioClip> GetAudioClip(const std::string& key) const;

  // The device's system language is Japanese.
  static bool IsSystemJapanese();
  // Voices are only recorded in Japanese.
  bool CanPlayVoice() const { return currentLanguage == Korvet::nsLanguageType::JAPANESE; }

  // The sources the last change read, in order, with the phrases each gave (-1: the source was missing).
  struct SourceRead {
    std::string path;
    int phrases = 0;
  };
  const std::vector<SourceRead>& sourcesRead() const { return sourcesRead_; }

  Korvet::nsLanguageType currentLanguage = Korvet::nsLanguageType::NONE;
  eng::Ref<kit::loc::SourceLoader> loader;
  std::shared_ptr<const eng::Settings<TextSettingDataAsset>> data;

 private:
  // Holding only a handle, a task outliving the manager ends without touching it.
  static eng::Task InitializeTask(NodeRef<LocalizeManager> self, std::function<void(float)> loadingProcess);
  static eng::Task ChangeTask(NodeRef<LocalizeManager> self, Korvet::nsLanguageType language, bool force,
                              std::function<void(float)> loadProcess);

  // The switch before any source is read; false when nothing is to change.
  bool BeginChange(Korvet::nsLanguageType language, bool force);
  // The language's sources, none without a loader, settings or entry.
  std::vector<std::string> SourcesOf(Korvet::nsLanguageType language) const;
  void ReadSource(const std::string& path);
  void EndChange(Korvet::nsLanguageType language);

  bool initialized_ = false;
  std::vector<SourceRead> sourcesRead_;
};

class LanguageTypeExtension {
 public:
  // The text key of each language's display name.
  static const std::map<Korvet::nsLanguageType, std::string>& languageNameDist();
  // The localised display name; a language without an entry gives the value's name.
  static std::string GetLanguageName(Korvet::nsLanguageType language);
};

}  // namespace Vantor
