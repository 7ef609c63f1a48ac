/*
 * Drives language changes from start to end: phrase sources are read into a package, the package
 * is switched, and the choice is stored in the preferences and passed to the HTTP client. The
 * World fixture builds the engine objects and can replace the shipped text settings with small
 * sources whose phrases the tests know. Loading runs as a coroutine on a shared runner, so tests
 * start a task and advance frames until it is done, while ChangeLanguage has its effect before it
 * returns. The last two tests read the settings JSON by itself and run the client's set-up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/LocalizeManager.h"
#include "assets/T.h"
#include "core/VMFixture.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/CoroutineObject.h"
#include "data/player/PlayerPrefsController.h"
#include "net/HttpManager.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/kits/loc/Package.h"
#include "platform/kits/loc/SourceLoader.h"
#include "platform/services/prefs/KeyValueStore.h"
#include "platform/testing/Host.h"

namespace {

using Korvet::nsLanguageType;
using Vantor::LocalizeManager;
using Vantor::TextSettingData;
using Vantor::TextSettingDataAsset;

constexpr const char* kLanguageKey = "CURRENT_LANGUAGE";  // the stored language's key

// A VM with its Core and HTTP facade, the package's object with its loader, the shared task runner and the
// manager under the VM. Phrase sources of the tests are test assets under "TestText/".
struct World {
  World() {
    // The URL is static state, set before the HTTP node is made and cleared again in the
    // destructor so that the next test does not inherit it.
    Vantor::HttpManager::SetHostUrl(std::string("http://127.0.0.1:9/"));
    CoroutineObject::Create();
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    core = std::make_unique<Vantor::Core>(*vm);
    vm->SetVm(vm);
    // Starting from NONE means that a language the client reports later was given to it by a
    // change.
    vm->httpManager = Vantor::MakeNode<Vantor::HttpManager>(*vm, &vm->transform(), nsLanguageType::NONE);
    loader = &kit::loc::CreatePackageObject();
    manager = Vantor::MakeNode<LocalizeManager>(*vm, &vm->transform());
    vm->localizeManager = manager;
  }
  ~World() {
    // Core was built on a reference to the VM, so it goes first, while the host and its objects
    // still exist.
    core.reset();
    Vantor::HttpManager::SetHostUrl(std::nullopt);
  }

  void Source(const std::string& path, std::string text) {
    host.AddTestAsset(path, std::make_shared<eng::TextAsset>(path, std::move(text)));
  }
  // Text settings of the tests in place of the shipped ones.
  void Settings(std::vector<TextSettingData> rows) {
    // Sets the manager's data and loader directly, so a test can change language without running
    // Initialize. A second call replaces the rows of the first.
    TextSettingDataAsset asset;
    asset.textSettings = std::move(rows);
    manager->data = std::make_shared<eng::Settings<TextSettingDataAsset>>("TextSettings", std::move(asset));
    manager->loader = loader;
  }
  // Each line of a source is a key, a tab and the text. "broken line" has no tab and yields no
  // phrase, so English ends up with two phrases from its two sources. "Hello" exists in both
  // languages, OnlyJa and OnlyEn in one each, which lets a lookup tell which language the package
  // is using.
  void TwoLanguages() {
    Source("TestText/ja1", "Hello\tこんにちは\nOnlyJa\tだけ\n");
    Source("TestText/en1", "Hello\tHello\nbroken line\n");
    Source("TestText/en2", "OnlyEn\tonly in English\n");
    Settings({{nsLanguageType::JAPANESE, {"TestText/ja1"}},
              {nsLanguageType::ENGLISH, {"TestText/en1", "TestText/en2"}}});
  }

  kit::loc::Package& package() { return kit::loc::Package::Current(); }
  plat::prefs::KeyValueStore& prefs() { return plat::prefs::KeyValueStore::Default(); }
  nsLanguageType httpLanguage() { return vm->httpManager->HttpClientScript()->language(); }
  eng::CoroutineHandle Start(eng::Task task) { return CoroutineObject::Instance()->StartCoroutine(std::move(task)); }

  // Declared first, so it is built before the other members and destroyed after them; the
  // constructor body creates its scene objects only once it is running.
  eng::testing::Host host;
  Vantor::VM* vm = nullptr;
  std::unique_ptr<Vantor::Core> core;
  kit::loc::SourceLoader* loader = nullptr;
  Vantor::NodeRef<LocalizeManager> manager;
};

// GoogleTest builds a new fixture for each test, so each starts with its own World. World stays a
// plain struct because the table test below needs a fresh one per row.
class LocalizeWorld : public ::testing::Test, public World {};

TEST_F(LocalizeWorld, FirstStartReadsJapaneseOneSourcePerFrameAndStoresIt) {
  // A precondition: with a stored language the start-up would not fall back to Japanese.
  ASSERT_FALSE(prefs().HasKey(kLanguageKey));
  EXPECT_EQ(manager->currentLanguage, nsLanguageType::NONE);

  std::vector<std::pair<float, int>> progress;  // value, frame
  eng::CoroutineHandle task = Start(manager->Initialize(
      [&](float p) { progress.emplace_back(p, eng::Time::frameCount()); }));
  // The 20 is a limit in frames, not the expected duration; if it is reached, the test stops here.
  ASSERT_TRUE(host.RunUntil([&] { return task.Done(); }, 20));

  // The shipped settings give Japanese one source per area (eight): 1/8 to 8/8 in consecutive frames.
  ASSERT_EQ(progress.size(), 8u);
  // The frame must grow by exactly one from report to report. Two sources read in the same frame
  // would give a difference of 0, a skipped frame a difference of 2.
  for (size_t i = 0; i < progress.size(); ++i) {
    EXPECT_FLOAT_EQ(progress[i].first, static_cast<float>(i + 1) / 8.0f) << i;
    if (i > 0) EXPECT_EQ(progress[i].second, progress[i - 1].second + 1) << i;
  }

  EXPECT_TRUE(manager->initialized());
  EXPECT_EQ(manager->currentLanguage, nsLanguageType::JAPANESE);
  EXPECT_EQ(httpLanguage(), nsLanguageType::JAPANESE);
  // Japanese is stored as 1 and English as 2; the fallback -1 can be neither, so a missing key
  // cannot pass for a stored language.
  EXPECT_EQ(prefs().GetInt(kLanguageKey, -1), 1);
  EXPECT_EQ(package().currentLanguage(), "Japanese");
  EXPECT_EQ(loader->languageName, "Japanese");
  EXPECT_EQ(manager->GetText("Common_Close"), "閉じる");
  EXPECT_EQ(manager->GetText("Sub_Download", {42}), "ダウンロード中 42%");
  EXPECT_TRUE(host.log().Contains("VM Locolization Start: "));
  EXPECT_TRUE(host.log().Contains("VM Locolization End: "));
}

TEST_F(LocalizeWorld, EachChangeRecordsTheSourcesItReadWithTheirPhrases) {
  TwoLanguages();
  // Replaces the rows just set. The source without an asset stands in the middle to show that
  // reading goes on after it.
  Settings({{nsLanguageType::JAPANESE, {"TestText/ja1"}},
            {nsLanguageType::ENGLISH, {"TestText/en1", "TestText/missing", "TestText/en2"}}});
  auto read = [&] {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& s : manager->sourcesRead()) out.emplace_back(s.path, s.phrases);
    return out;
  };
  manager->ChangeLanguage(nsLanguageType::ENGLISH, true);
  using Read = std::vector<std::pair<std::string, int>>;
  // en1 has two lines but counts one phrase, as its broken line is left out. A source that could
  // not be loaded is recorded as -1, which keeps it apart from one that was read and held no
  // phrases.
  EXPECT_EQ(read(), (Read{{"TestText/en1", 1}, {"TestText/missing", -1}, {"TestText/en2", 1}}));
  manager->ChangeLanguage(nsLanguageType::ENGLISH, false);  // nothing to change: the record stays
  EXPECT_EQ(read().size(), 3u);
  manager->ChangeLanguage(nsLanguageType::JAPANESE, false);
  // The record is replaced, not extended: three entries become one.
  EXPECT_EQ(read(), (Read{{"TestText/ja1", 2}}));
}

TEST_F(LocalizeWorld, StoredLanguageIsReadAtStartUp) {
  // 2 is the stored number of English, so the start-up must leave its Japanese default.
  prefs().SetInt(kLanguageKey, 2);
  eng::CoroutineHandle task = Start(manager->Initialize(nullptr));
  ASSERT_TRUE(host.RunUntil([&] { return task.Done(); }, 10));
  EXPECT_EQ(manager->currentLanguage, nsLanguageType::ENGLISH);
  EXPECT_EQ(manager->GetText("Common_Close"), "Close");
  EXPECT_FALSE(manager->CanPlayVoice());
}

TEST_F(LocalizeWorld, ShippedSourcesHoldTheKeysOfBothLanguages) {
  const char* const keys[] = {
      "Download", "Download_Downloading", "Download_Title", "Download_StartDescription", "Download_Start",
      "Download_GetAssetInfomationFailed", "Download_Error", "Download_Error_Timeout", "Download_Error_Memory",
      "Download_Error_LocalFs", "Download_Error_Connection", "Sub_Download", "Sub_Download_Complete",
      "Common_Cancel", "Common_Close", "Common_Error", "Common_Retry", "Common_UpdateData", "Title_Tutorial_Title",
      "Title_Tutorial_ApplyButton", "Title_Tutorial_OnlyButton", "Title_Tutorial_NotApplyButton",
      "Language_Japanese", "Language_English", "Home_FailedAssetLoad_Title", "Home_FailedAssetLoad_Main"};
  eng::CoroutineHandle task = Start(manager->Initialize(nullptr));
  ASSERT_TRUE(host.RunUntil([&] { return task.Done(); }, 10));
  for (nsLanguageType language : {nsLanguageType::JAPANESE, nsLanguageType::ENGLISH}) {
    // Start-up has already loaded Japanese, so the first pass changes nothing and checks those
    // phrases; the second pass reads English.
    manager->ChangeLanguage(language, false);
    for (const char* key : keys)
      EXPECT_TRUE(manager->GetText(key)) << key << " in " << Korvet::nsLanguageTypeExtension::GetLocalizeName(language);
  }
  // Counted over the whole test, so a complaint logged while either language was being read shows
  // here.
  EXPECT_EQ(host.log().Count("Localisation source"), 0u);
  EXPECT_EQ(host.log().Count("LocalizeManager"), 0u);
}

TEST_F(LocalizeWorld, PackageSwitchesOnlyAfterTheLastSourceOfTheNewLanguage) {
  TwoLanguages();
  // Forced and complete on return, so the package holds Japanese phrases before the gradual change
  // begins.
  manager->ChangeLanguage(nsLanguageType::JAPANESE, true);
  ASSERT_EQ(manager->GetText("Hello"), "こんにちは");

  std::vector<float> progress;
  eng::CoroutineHandle task =
      Start(manager->IChangeLanguage(nsLanguageType::ENGLISH, false, [&](float p) { progress.push_back(p); }));
  // The first source is read at once, the second a frame later; the package stays Japanese until the end.
  EXPECT_EQ(progress, std::vector<float>{0.5f});
  // While sources are being read, the manager already names the new language and lookups still
  // answer in the old one. Code that runs in between must not take currentLanguage for the
  // language of the texts.
  EXPECT_EQ(manager->currentLanguage, nsLanguageType::ENGLISH);
  EXPECT_EQ(manager->GetText("Hello"), "こんにちは");
  host.Frame();
  EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
  // Both phrases are already stored under English, one from each source; they stay out of reach of
  // GetText until the package switches.
  EXPECT_EQ(package().PhraseCount("English"), 2u);
  EXPECT_FALSE(manager->GetText("OnlyEn")) << "the package is still Japanese";
  // The last progress report comes before the switch, so a value of 1 does not yet mean that the
  // task is done.
  ASSERT_TRUE(host.RunUntil([&] { return task.Done(); }, 3));

  EXPECT_EQ(manager->GetText("OnlyEn"), "only in English");
  EXPECT_EQ(manager->GetText("Hello"), "Hello");
  EXPECT_FALSE(manager->GetText("OnlyJa"));
  // The bad line was skipped and reported with the source's path and its line.
  EXPECT_TRUE(host.log().Contains("TestText/en1 line 2", eng::LogType::Warning));
}

TEST_F(LocalizeWorld, ChangeToTheCurrentLanguageDoesNothingUnlessForced) {
  TwoLanguages();
  manager->ChangeLanguage(nsLanguageType::ENGLISH, true);
  EXPECT_FALSE(manager->CanPlayVoice());

  // Undo the visible effects, so a repeated change would show.
  prefs().DeleteKey(kLanguageKey);
  vm->httpManager->SetLanguageType(nsLanguageType::NONE);
  // An empty source serves as a marker: if it is still null after the next changes, nothing was
  // read.
  loader->source = nullptr;

  manager->ChangeLanguage(nsLanguageType::ENGLISH, false);
  eng::CoroutineHandle task = Start(manager->IChangeLanguage(nsLanguageType::ENGLISH, false, [](float) {
    ADD_FAILURE() << "no progress without a change";
  }));
  // Done without a single frame, because the unforced change to the same language has nothing to
  // wait for.
  EXPECT_TRUE(task.Done());
  EXPECT_FALSE(prefs().HasKey(kLanguageKey));
  EXPECT_EQ(httpLanguage(), nsLanguageType::NONE);
  EXPECT_EQ(loader->source, nullptr);

  manager->ChangeLanguage(nsLanguageType::ENGLISH, true);
  EXPECT_EQ(prefs().GetInt(kLanguageKey, -1), 2);
  EXPECT_EQ(httpLanguage(), nsLanguageType::ENGLISH);
  ASSERT_NE(loader->source, nullptr);
  // The loader keeps the name of the source it read last, so en2 shows that the forced change went
  // through the whole list again.
  EXPECT_EQ(loader->sourceName, "TestText/en2");

  manager->ChangeLanguage(nsLanguageType::JAPANESE, false);
  EXPECT_TRUE(manager->CanPlayVoice());
  EXPECT_EQ(manager->GetText("OnlyJa"), "だけ");
}

// Each row takes away something that reading needs. The change must then finish at once, without
// progress reports or phrases, and still update the manager, the package, the stored value and the
// HTTP client. Otherwise these four could disagree about the language.
TEST(LocalizeManagerTest, WithoutSomethingToReadTheLanguageIsStillSwitched) {
  struct Case {
    const char* what;
    void (*arrange)(World&);
  };
  const Case cases[] = {
      {"no loader", [](World& w) { w.manager->loader = nullptr; }},
      {"no settings", [](World& w) { w.manager->data = nullptr; }},
      {"no entry for the language", [](World& w) { w.Settings({{nsLanguageType::JAPANESE, {"TestText/ja1"}}}); }},
      {"empty source list", [](World& w) { w.Settings({{nsLanguageType::ENGLISH, {}}}); }},
      {"loader destroyed",
       [](World& w) {
         // Unlike the first row, the manager's loader is not set to null here; its object is
         // destroyed and the frame lets that take effect, so the manager has to notice it.
         eng::Destroy(w.loader->sceneObject());
         w.host.Frame();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world per row, since a row's damage and its stored language would otherwise reach the
    // next one.
    World w;
    // Comes before arrange, which removes or replaces parts of what this sets up.
    w.TwoLanguages();
    c.arrange(w);
    int reports = 0;
    eng::CoroutineHandle task =
        w.Start(w.manager->IChangeLanguage(nsLanguageType::ENGLISH, true, [&](float) { ++reports; }));
    EXPECT_TRUE(task.Done()) << "nothing to wait for";
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(w.package().PhraseCount("English"), 0u);
    EXPECT_EQ(w.manager->currentLanguage, nsLanguageType::ENGLISH);
    EXPECT_EQ(w.package().currentLanguage(), "English");
    EXPECT_EQ(w.prefs().GetInt(kLanguageKey, -1), 2);
    EXPECT_EQ(w.httpLanguage(), nsLanguageType::ENGLISH);
  }
}

TEST_F(LocalizeWorld, MissingSettingsAssetAtStartUpReadsNothing) {
  // Lets one load of the settings asset fail. Start-up must still end, with Japanese as the
  // package's language but without phrases or progress reports.
  host.FailNextLoads("Settings/TextSettings", 1);
  std::vector<float> progress;
  eng::CoroutineHandle task = Start(manager->Initialize([&](float p) { progress.push_back(p); }));
  ASSERT_TRUE(host.RunUntil([&] { return task.Done(); }, 10));
  EXPECT_TRUE(progress.empty());
  EXPECT_EQ(manager->data, nullptr);
  EXPECT_EQ(package().currentLanguage(), "Japanese");
  EXPECT_FALSE(manager->GetText("Common_Close"));
}

TEST_F(LocalizeWorld, LookupsPassThroughToTheCurrentLanguage) {
  auto sprite = eng::Sprite::Create(eng::Texture2D::Create(2, 2, "flag"));
  auto clip = std::make_shared<kit::loc::AudioClip>("hello", 1.5f);
  package().SetText("Japanese", "Plain", "そのまま");
  package().SetText("Japanese", "Two", "{0} と {1}");
  package().SetText("Japanese", "Language_Japanese", "日本語");
  package().SetText("Japanese", "Language_English", "英語");
  package().SetObject("Japanese", "Flag", sprite);
  package().SetObject("Japanese", "Voice", clip);
  // The entries above went straight into the package under "Japanese"; this makes that the
  // language which lookups use.
  manager->ChangeLanguage(nsLanguageType::JAPANESE, true);

  EXPECT_FALSE(manager->GetText("Missing"));
  EXPECT_FALSE(manager->GetText("Missing", {1}));
  // Arguments without a placeholder to fill are ignored.
  EXPECT_EQ(manager->GetText("Plain", {1, 2}), "そのまま");
  EXPECT_EQ(manager->GetText("Two", {"A", 3}), "A と 3");
  // Too few arguments: the text as it stands and an error line naming the key, never an exception.
  EXPECT_EQ(manager->GetText("Two", {"A"}), "{0} と {1}");
  EXPECT_TRUE(host.log().Contains("\"Two\"", eng::LogType::Error));

  EXPECT_EQ(manager->GetSprite("Flag"), sprite);
  // An entry of another type gives null, as a missing one would; this holds for a clip asked for
  // as a sprite and, below, for a text key.
  EXPECT_EQ(manager->GetSprite("Voice"), nullptr);
  EXPECT_EQ(manager->GetAudioClip("Voice"), clip);
  EXPECT_EQ(manager->GetAudioClip("Flag"), nullptr);
  EXPECT_EQ(manager->GetSprite("Plain"), nullptr);

  using Vantor::LanguageTypeExtension;
  // The names are phrases of the current language, here the ones set above. NONE gets the name of
  // Japanese, and a value outside the enum falls back to its number, so 7 gives "7".
  EXPECT_EQ(LanguageTypeExtension::GetLanguageName(nsLanguageType::NONE), "日本語");
  EXPECT_EQ(LanguageTypeExtension::GetLanguageName(nsLanguageType::JAPANESE), "日本語");
  EXPECT_EQ(LanguageTypeExtension::GetLanguageName(nsLanguageType::ENGLISH), "英語");
  EXPECT_EQ(LanguageTypeExtension::GetLanguageName(static_cast<nsLanguageType>(7)), "7");
}

TEST_F(LocalizeWorld, SystemLanguageComesFromTheDevice) {
  // The host's device starts out Japanese, so the check needs a change to English to show that the
  // device is asked.
  EXPECT_TRUE(LocalizeManager::IsSystemJapanese());
  eng::Engine::Current().application().systemLanguage = eng::SystemLanguage::English;
  EXPECT_FALSE(LocalizeManager::IsSystemJapanese());
}

TEST_F(LocalizeWorld, ManagerDestroyedWhileLoadingIsLeftAlone) {
  // Holds the settings back long enough for the manager to be killed while Initialize is still
  // waiting for them.
  host.DelayLoads(2);
  int calls = 0;
  eng::CoroutineHandle task = Start(manager->Initialize([&](float) { ++calls; }));
  manager->Kill();
  host.Frame();  // destroyed in this frame's late pass, before the settings arrive
  ASSERT_FALSE(manager);
  // The task has to end by itself although its manager is gone, and without calling the progress
  // callback.
  EXPECT_TRUE(host.RunUntil([&] { return task.Done(); }, 5));
  EXPECT_EQ(calls, 0);
}

}  // namespace

namespace {

TEST(TextSettingsTest, LanguageIsReadByNameOrNumberAndABadOneNamesItsKey) {
  using Vantor::TextSettingDataAsset;
  const auto read = [](const std::string& json) {
    return eng::ReadSettings<TextSettingDataAsset>(json, "Settings/TextSettings.json");
  };
  // The three rows give the language by name, by number and not at all; the last leaves NONE. The
  // second row has no sourceList and gets an empty one.
  auto asset = read(R"({"textSettings": [{"languageType": "ENGLISH", "sourceList": ["Text/English/Common"]},
                                         {"languageType": 1}, {"sourceList": []}]})");
  ASSERT_EQ(asset.textSettings.size(), 3u);
  EXPECT_EQ(asset.textSettings[0].languageType, nsLanguageType::ENGLISH);
  EXPECT_EQ(asset.textSettings[0].sourceList, std::vector<std::string>{"Text/English/Common"});
  EXPECT_EQ(asset.textSettings[1].languageType, nsLanguageType::JAPANESE);
  EXPECT_TRUE(asset.textSettings[1].sourceList.empty());
  EXPECT_EQ(asset.textSettings[2].languageType, nsLanguageType::NONE);

  // The expected key is the path to the bad value, with array positions counted from 0:
  // "textSettings.0.sourceList.0" is the first source of the first row. The row with true makes
  // sure that a boolean is not taken for the number 1.
  const struct {
    const char* json;
    const char* key;
  } bad[] = {
      {R"({"textSettings": [{"languageType": "KLINGON"}]})", "textSettings.0.languageType"},
      {R"({"textSettings": [{"languageType": true}]})", "textSettings.0.languageType"},
      {R"({"textSettings": [{"languageType": "ENGLISH", "sourceList": [3]}]})", "textSettings.0.sourceList.0"},
  };
  for (const auto& c : bad) {
    try {
      read(c.json);
      // Reached only if read accepted the bad text. An exception of another type is not caught
      // here and fails the test as well.
      ADD_FAILURE() << c.json;
    } catch (const eng::SettingsError& e) {
      EXPECT_EQ(e.key(), c.key) << c.json;
    }
  }
}

}  // namespace

namespace {

// The start-up builds the package's object when the scene has none, so the shipped texts answer T._.
TEST(LocalizeStartUpTest, SetupLoadsTheStoredLanguageForTheWholeClient) {
  vm_test::VMHarness h;
  ASSERT_TRUE(h.RunSetup());
  ASSERT_NE(eng::FindObject(kit::loc::kPackageObjectName), nullptr);
  ASSERT_TRUE(h.vm->localizeManager);
  EXPECT_EQ(h.vm->localizeManager->currentLanguage, nsLanguageType::JAPANESE);
  EXPECT_EQ(h.vm->httpManager->language(), nsLanguageType::JAPANESE);
  EXPECT_EQ(Vantor::UI::T::_("Common_Close"), "閉じる");
  // This is the shipped phrase; the Japanese word expected in the lookup test above was that
  // test's own entry.
  EXPECT_EQ(Vantor::LanguageTypeExtension::GetLanguageName(nsLanguageType::ENGLISH), "English");
}

}  // namespace
