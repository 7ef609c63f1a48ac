/*
 * Checks the language screen against a real localisation manager fed with two small text sources.
 * Pressing a row only moves the mark and the presenter's selection; the language itself changes on
 * the decide button, and only if the selection differs from the current one. A switch then reaches
 * the texts, the language of the HTTP requests, the stored choice and the localisation package,
 * while closing leaves all of these alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/LocalizeManager.h"
#include "features/home/HomeWorld.h"
#include "features/home/menu/MenuLanguagePresenter.h"
#include "features/home/menu/MenuScreens.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/kits/loc/Package.h"
#include "platform/kits/loc/SourceLoader.h"
#include "platform/services/prefs/KeyValueStore.h"

namespace {

using Korvet::nsLanguageType;
using Vantor::MenuLanguagePresenter;

// The home world with a real localisation manager over two small text sources, Japanese current.
struct LanguageWorld : home_test::HomeWorld {
  LanguageWorld() {
    // The home world's own text table has to give way before the real localisation manager is
    // made.
    if (Vantor::testkit::TextTable* old = texts.get()) old->Kill();
    loader = &kit::loc::CreatePackageObject();
    localize = Vantor::MakeNode<Vantor::LocalizeManager>(*vm, &vm->transform());
    vm->localizeManager = localize;
    // Each line is a key, a tab and its text. Both sources hold both language names, so the text
    // of a row tells which language is in force.
    Source("TestText/ja", "Language_Japanese\t日本語\nLanguage_English\t英語\n");
    Source("TestText/en", "Language_Japanese\tJapanese\nLanguage_English\tEnglish\n");
    Vantor::TextSettingDataAsset asset;
    asset.textSettings = {{nsLanguageType::JAPANESE, {"TestText/ja"}}, {nsLanguageType::ENGLISH, {"TestText/en"}}};
    localize->data = std::make_shared<eng::Settings<Vantor::TextSettingDataAsset>>("TextSettings", std::move(asset));
    localize->loader = loader;
    // Comes after the sources, the settings and the loader are in place, because the change reads
    // the texts through them.
    localize->ChangeLanguage(nsLanguageType::JAPANESE, true);
    Vantor::RegisterMenuLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
  }

  void Source(const std::string& path, std::string text) {
    host.AddTestAsset(path, std::make_shared<eng::TextAsset>(path, std::move(text)));
  }
  // Returns only once the select state exists; before that a press would have no rows to act on.
  MenuLanguagePresenter& Open() {
    presenter = Vantor::MakeNode<MenuLanguagePresenter>(*ui, nullptr, Vantor::UISetting{});
    presenter->Setup();
    EXPECT_TRUE(host.RunUntil([&] { return presenter && presenter->selectState() != nullptr; }));
    return *presenter;
  }
  // Each row's name and mark.
  std::vector<std::pair<std::string, bool>> Rows() const {
    std::vector<std::pair<std::string, bool>> out;
    for (const auto& item : presenter->view()->m_ScrollView->items())
      out.emplace_back(item->m_LanguageName->text(), item->m_SelectObject->activeSelf());
    return out;
  }
  // A row that doesn't exist throws from at() and fails the test, where plain indexing would be
  // undefined.
  void Press(size_t row) { presenter->view()->m_ScrollView->items().at(row)->OnPressItem(); }
  bool UntilClosed() {
    // The presenter may already be gone when the condition is tested, so an empty reference counts
    // as closed too.
    return host.RunUntil([&] { return !presenter || presenter->IsClosing(); });
  }
  // Gives -1 when no language has been stored.
  int StoredLanguage() { return plat::prefs::KeyValueStore::Default().GetInt("CURRENT_LANGUAGE", -1); }

  kit::loc::SourceLoader* loader = nullptr;
  Vantor::NodeRef<Vantor::LocalizeManager> localize;
  Vantor::NodeRef<MenuLanguagePresenter> presenter;
};

using Rows = std::vector<std::pair<std::string, bool>>;

TEST(MenuLanguage, ListsTheLanguagesWithTheCurrentOneMarkedAndMovesTheMark) {
  {
    LanguageWorld w;
    w.Open();
    EXPECT_EQ(w.Rows(), (Rows{{"日本語", true}, {"英語", false}}));
    w.Press(1);
    EXPECT_EQ(w.presenter->selectLanguageType, nsLanguageType::ENGLISH);
    // The names are still Japanese although English is marked: a press selects and doesn't
    // translate.
    EXPECT_EQ(w.Rows(), (Rows{{"日本語", false}, {"英語", true}}));
    // Pressing the marked row again keeps the mark; it does not toggle.
    w.Press(1);
    EXPECT_EQ(w.Rows(), (Rows{{"日本語", false}, {"英語", true}}));
  }

  // With no current language nothing is marked; a press marks its row alone.
  LanguageWorld none;
  none.localize->currentLanguage = nsLanguageType::NONE;
  none.Open();
  EXPECT_EQ(none.Rows(), (Rows{{"日本語", false}, {"英語", false}}));
  none.Press(0);
  EXPECT_EQ(none.Rows(), (Rows{{"日本語", true}, {"英語", false}}));
}

TEST(MenuLanguage, DecidingTheCurrentLanguageOrClosingChangesNothing) {
  struct Case {
    const char* name;
    std::vector<size_t> presses;
    bool decide;
  };
  // The middle case goes to English and back, so deciding must compare the final selection with
  // the current language and not ask whether a row was pressed.
  for (const Case& c : {Case{"decide the current one", {}, true}, Case{"English, Japanese, decide", {1, 0}, true},
                        Case{"English, then close", {1}, false}}) {
    SCOPED_TRACE(c.name);
    LanguageWorld w;
    // Taken before the screen opens. Loading a language again would add to this list even if it
    // ended on the same language.
    const size_t read = w.localize->sourcesRead().size();
    const int stored = w.StoredLanguage();
    w.Open();
    for (size_t row : c.presses) w.Press(row);
    if (c.decide)
      w.presenter->view()->OnPressDecide();
    else
      w.presenter->view()->OnPressClose();
    ASSERT_TRUE(w.UntilClosed());
    EXPECT_EQ(w.localize->currentLanguage, nsLanguageType::JAPANESE);
    EXPECT_EQ(w.localize->sourcesRead().size(), read);
    EXPECT_EQ(w.http->language(), nsLanguageType::JAPANESE);
    EXPECT_EQ(w.StoredLanguage(), stored);
  }
}

TEST(MenuLanguage, DecidingAnotherLanguageSwitchesTextsRequestsAndTheStoredChoice) {
  LanguageWorld w;
  w.Open();
  w.Press(1);
  w.presenter->view()->OnPressDecide();
  ASSERT_TRUE(w.UntilClosed());
  EXPECT_EQ(w.localize->currentLanguage, nsLanguageType::ENGLISH);
  EXPECT_EQ(w.http->language(), nsLanguageType::ENGLISH);
  // The choice is stored as a number, and English reads back as 2.
  EXPECT_EQ(w.StoredLanguage(), 2);
  EXPECT_EQ(w.localize->GetText("Language_English"), "English");
  EXPECT_EQ(kit::loc::Package::Current().currentLanguage(), "English");
}

}  // namespace
