/*
 * Checks how the facade turns a settings asset into registered cue sheets, an ACF and three set-up
 * players, and how Overlay lays a downloaded asset over the shipped one. Initialize must run
 * first, since Overlay compares versions with what it loaded. The asset version decides about the
 * ACF, while each sheet is judged by the version of its own entry. Most tests write small files
 * into temporary folders and then read the middleware's registrations; one uses the repository's
 * own data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/sound/SoundWareSoundFacade.h"
#include "platform/engine/core/World.h"
#include "assets/sound/SoundWorld.h"

using sound_test::Asset;
using sound_test::Cues;
using sound_test::Entry;
using sound_test::SoundWorld;

namespace {

// Passing through JSON text gives the asset the same parsing and default values as a settings
// file.
std::shared_ptr<const Vantor::SoundDataAsset> Read(const nlohmann::json& j) {
  return std::make_shared<Vantor::SoundDataAsset>(eng::ReadSettings<Vantor::SoundDataAsset>(j.dump(), "test.json"));
}

// The cue names of a registered sheet.
std::vector<std::string> CuesOf(plat::audio::Middleware& audio, const std::string& sheet) {
  // An unregistered sheet also gives an empty list, so a comparison with expected cues fails in
  // that case too.
  std::vector<std::string> out;
  if (auto s = audio.GetCueSheet(sheet))
    for (const auto& c : s->cues()) out.push_back(c.name);
  return out;
}

}  // namespace

TEST(SoundWareSoundFacade, InitializeRegistersBgmAndSeSheetsButNoVoices) {
  SoundWorld w;
  w.Write(w.localDir() / "Game.acf", "{}");
  w.Write(w.localDir() / "bgm.acb", Cues({"Title"}));
  w.Write(w.localDir() / "se1.acb", Cues({"Back"}));
  w.Write(w.localDir() / "se2.acb", Cues({"Decide"}));
  w.Write(w.localDir() / "se2.awb", "stream");
  w.Write(w.localDir() / "voice.acb", Cues({"Hello"}));
  // Two SE entries show that several sheets can serve one player, and the second also has a stream
  // file.
  w.ShipSettings(Asset("1.0.0", "Game.acf",
                       {Entry("BGM", "BGM", "bgm.acb"), Entry("SE", "SE1", "se1.acb"),
                        Entry("SE", "SE2", "se2.acb", "1.0.0", "se2.awb"), Entry("VOICE", "VOICE", "voice.acb")}));
  w.sound->Initialize();

  Vantor::SoundWareSoundFacade* facade = w.sound->facade();
  ASSERT_NE(facade, nullptr);
  EXPECT_EQ(facade->sceneObject().transform().parent(), w.sound->refTransform());
  EXPECT_TRUE(w.audio.initialized());
  EXPECT_EQ(w.audio.acfPath(), (w.localDir() / "Game.acf").string());
  EXPECT_EQ(w.audio.cueSheetNames(), (std::vector<std::string>{"BGM", "SE1", "SE2"}));
  EXPECT_EQ(w.audio.GetCueSheet("SE2")->awbPath(), (w.localDir() / "se2.awb").string());
  EXPECT_EQ(w.bgm().cueSheet, "BGM");
  // Both SE sheets are registered, but the source is left on the last one listed.
  EXPECT_EQ(w.se().cueSheet, "SE2");
  EXPECT_EQ(w.voice().cueSheet, "");
  EXPECT_TRUE(w.bgm().player().hasFader());
  EXPECT_EQ(w.bgm().player().fadeInTime(), 100);
  EXPECT_EQ(w.bgm().player().fadeOutTime(), 100);
  // The voice entry stays in the settings although it is not registered; voice sheets are loaded
  // on demand through LoadAsync.
  EXPECT_EQ(facade->localSettings->collections().size(), 4u);

  // Initialising again replaces the sheets rather than adding beside them.
  w.Write(w.localDir() / "bgm.acb", Cues({"Home"}));
  // The settings are the same and just the file content has changed, so Home in place of Title
  // proves that the sheet was read again.
  facade->Initialize(w.localDir().string(), facade->localSettings);
  EXPECT_EQ(w.audio.cueSheetNames().size(), 3u);
  EXPECT_EQ(CuesOf(w.audio, "BGM"), (std::vector<std::string>{"Home"}));
}

TEST(SoundWareSoundFacade, TheRepositorysShippedSheetsHoldTheCueCatalogues) {
  eng::testing::Host host;  // the repository's res/ as the shipped folder
  auto& vm = eng::CreateObject("VM1").AddComponent<Vantor::VM>();
  vm.SetVm(&vm);
  auto sound = Vantor::MakeNode<Vantor::SoundManager>(vm, &vm.transform());
  sound->Initialize();
  plat::audio::Middleware& audio = host.audio();
  EXPECT_FALSE(audio.acfPath().empty());
  EXPECT_EQ(CuesOf(audio, "BGM_PREINSTALL"),
            (std::vector<std::string>{"Title", "Zuzada", "Battle1", "Battle2", "Caollila", "Crisis", "Glory", "Home",
                                      "Movie1", "Movie2", "RezaZuvav", "Sad"}));
  const std::vector<std::string> se = CuesOf(audio, "SE");
  // Only the size and both ends of the SE catalogue are checked, so adding or removing a cue means
  // changing this count.
  EXPECT_EQ(se.size(), 26u);
  EXPECT_EQ(se.front(), "Back");
  EXPECT_EQ(se.back(), "TapScreen");
  EXPECT_EQ(sound->facade()->sePlayer()->cueSheet, "SE");
  EXPECT_EQ(host.log().Count("Audio:"), 0u);
}

TEST(SoundWareSoundFacade, OverlayKeepsOlderEntriesAndReplacesEqualOrNewerOnes) {
  struct Case {
    const char* name;
    const char* version;
    bool bound;
    bool written;
    const char* acb;
    bool replaced;
  };
  // An entry replaces the shipped sheet only if every condition holds: its version is at least the
  // shipped 1.0.1, its file is bound, the file exists, and its path stays inside the folder. Each
  // refused row breaks one of them.
  const Case cases[] = {
      {"older than shipped", "1.0.0", true, true, "se.acb", false},
      {"equal to shipped", "1.0.1", true, true, "se.acb", true},
      {"newer than shipped", "1.0.2", true, true, "se.acb", true},
      {"not bound", "1.0.2", false, true, "se.acb", false},
      {"bound without a file", "1.0.2", true, false, "se.acb", false},
      {"leaves the folder", "1.0.2", true, true, "../se.acb", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundWorld w;
    w.Write(w.localDir() / "Game.acf", "{}");
    w.Write(w.localDir() / "se.acb", Cues({"Shipped"}));
    w.ShipSettings(Asset("1.0.0", "Game.acf", {Entry("SE", "SE", "se.acb", "1.0.1")}));
    w.sound->Initialize();
    if (c.bound) w.BindDownloaded(c.acb, Cues({"Downloaded"}), c.written);
    // A name that no sheet has shows whether Overlay selected a sheet: it survives when the entry
    // is refused.
    w.se().cueSheet = "OTHER";

    // The downloaded asset names no ACF, so the shipped one must stay even where the sheet is
    // replaced.
    w.sound->facade()->Overlay(*w.bundles, Read(Asset("1.0.0", "", {Entry("SE", "SE", c.acb, c.version)})));
    EXPECT_EQ(CuesOf(w.audio, "SE"), (std::vector<std::string>{c.replaced ? "Downloaded" : "Shipped"}));
    EXPECT_EQ(w.se().cueSheet, c.replaced ? "SE" : "OTHER");
    EXPECT_EQ(w.audio.acfPath(), (w.localDir() / "Game.acf").string());
  }
}

TEST(SoundWareSoundFacade, OverlayOfAnOlderAssetKeepsTheAcfButRegistersNewerSheets) {
  SoundWorld w;
  w.Write(w.localDir() / "Game.acf", "{}");
  w.Write(w.localDir() / "bgm.acb", Cues({"ShippedBgm"}));
  w.Write(w.localDir() / "se.acb", Cues({"ShippedSe"}));
  w.ShipSettings(Asset("2.0", "Game.acf", {Entry("BGM", "BGM", "bgm.acb", "1.0.0"), Entry("SE", "SE", "se.acb", "1.0.0")}));
  w.sound->Initialize();
  w.BindDownloaded("Game.acf", "{}");
  w.BindDownloaded("bgm.acb", Cues({"NewBgm"}));
  w.BindDownloaded("new.acb", Cues({"Extra"}));
  w.BindDownloaded("voice.acb", Cues({"Hello"}));

  // Asset version 1.5 is below the shipped 2.0, so the bound ACF is passed over. The entries are
  // still judged one by one: BGM 1.1.0 beats 1.0.0, NEW has no shipped counterpart and is added,
  // and VOICE is skipped despite its 9.0.
  w.sound->facade()->Overlay(*w.bundles, Read(Asset("1.5", "Game.acf",
                                                    {Entry("BGM", "BGM", "bgm.acb", "1.1.0"),
                                                     Entry("SE", "NEW", "new.acb", "1.0.0"),
                                                     Entry("VOICE", "VOICE", "voice.acb", "9.0")})));
  EXPECT_EQ(w.audio.acfPath(), (w.localDir() / "Game.acf").string());
  EXPECT_EQ(CuesOf(w.audio, "BGM"), (std::vector<std::string>{"NewBgm"}));
  EXPECT_EQ(CuesOf(w.audio, "NEW"), (std::vector<std::string>{"Extra"}));
  // A shipped sheet that the downloaded asset does not list is left registered.
  EXPECT_EQ(CuesOf(w.audio, "SE"), (std::vector<std::string>{"ShippedSe"}));
  EXPECT_FALSE(w.audio.GetCueSheet("VOICE"));
  // The SE source moves to the sheet registered last, although the shipped SE sheet is still
  // available.
  EXPECT_EQ(w.se().cueSheet, "NEW");
  // The fader settings of the start stay.
  EXPECT_EQ(w.bgm().player().fadeOutTime(), 100);

  // A newer downloaded asset takes the bound ACF.
  w.sound->facade()->Overlay(*w.bundles, Read(Asset("2.0", "Game.acf", {})));
  EXPECT_EQ(w.audio.acfPath(), (w.boundDir() / "Game.acf").string());
}

TEST(SoundWareSoundFacade, DestroyingTheSoundObjectUnregistersTheAcf) {
  SoundWorld w;
  w.StartWithDefaults();
  ASSERT_FALSE(w.audio.acfPath().empty());
  eng::Destroy(w.sound->facade()->sceneObject());
  // The destruction takes effect when the frame runs, so the ACF is checked after it.
  w.host.Frame();
  EXPECT_EQ(w.audio.acfPath(), "");
}
