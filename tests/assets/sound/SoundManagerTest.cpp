/*
 * Covers the sound manager from the caller's side: BGM with its fades, sound effects with their
 * sheet selection, voices, volumes, loading of cue sheets and the overlay of downloaded data, then
 * ManagedVoice on top of it. Calls go to the manager, and the outcome is read from the three
 * sources and the middleware, which drops a playback once it has ended. Several rules rest on
 * state that an earlier call leaves behind, mainly the fade-out time, the current cue name and the
 * selected sheet. Loads finish over later frames, so those tests run the host until the manager or
 * owner reports completion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/ManagedVoice.h"
#include "assets/sound/SoundWorld.h"
#include "platform/engine/assets/Settings.h"

using Vantor::SoundManager;
using PT = Vantor::SoundManager::PlayerType;
using plat::audio::PlayerStatus;
using sound_test::Asset;
using sound_test::Cues;
using sound_test::Entry;
using sound_test::SoundWorld;

namespace {

// Gives the newest playback of a source, or null when the middleware no longer holds it.
const plat::audio::Playback* Last(plat::audio::Middleware& audio, const plat::audio::Source& source) {
  return audio.Find(source.player().lastPlayback());
}

}  // namespace

TEST(SoundManagerBgm, TheCuePlayingWithoutRestartChangesNothing) {
  SoundWorld w;
  w.StartWithDefaults();
  w.sound->PlayBgm("Title", false, 0.25f);
  w.host.Frame();
  const plat::audio::PlaybackId first = w.bgm().player().lastPlayback();
  EXPECT_EQ(w.bgm().status(), PlayerStatus::Playing);
  EXPECT_EQ(w.bgm().player().fadeInTime(), 250);
  EXPECT_EQ(w.host.log().Count("[Sound] PlayBgm:Title"), 1u);

  // The whole call is ignored, fade time included: the fader keeps 250 ms instead of taking 2000,
  // and nothing is logged.
  w.sound->PlayBgm("Title", false, 2.0f);
  EXPECT_EQ(w.bgm().player().lastPlayback(), first);
  EXPECT_EQ(w.bgm().player().fadeInTime(), 250);
  EXPECT_EQ(w.host.log().Count("[Sound] PlayBgm:Title"), 1u);

  // Restart forces a new playback of the same cue. Fade times are held in whole milliseconds, so
  // 0.4 ms becomes 0.
  w.sound->PlayBgm("Title", true, 0.0004f);
  EXPECT_NE(w.bgm().player().lastPlayback(), first);
  EXPECT_EQ(w.bgm().player().fadeInTime(), 0);
  EXPECT_EQ(w.sound->GetPlayingBGM(), "Title");
}

TEST(SoundManagerBgm, ANewCueFadesTheOldOneOverTheFadeOutInForce) {
  struct Case {
    const char* name;
    std::function<void(SoundManager&)> before;
    int fadeOutMs;
  };
  // The fade time passed to PlayBgm sets just the fade-in. How the outgoing cue fades depends on
  // the fade-out time the last operation left on the player: 100 from start-up, 0 after a stop, or
  // the time of the last fade.
  const Case cases[] = {
      {"after start-up", [](SoundManager&) {}, 100},
      {"after StopBgm", [](SoundManager& s) { s.StopBgm(); }, 0},
      {"after FadeOutBgm", [](SoundManager& s) { s.FadeOutBgm(0.4f); }, 400},
      {"after CrossFadeBGM", [](SoundManager& s) { s.CrossFadeBGM("Battle1", 0.3f); }, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundWorld w;
    w.StartWithDefaults();
    c.before(*w.sound);
    w.sound->PlayBgm("Title", false, 0.0f);
    // One second is longer than any fade in the table, so Title is alone and at full level before
    // Home replaces it.
    w.host.Seconds(1.0);
    const plat::audio::PlaybackId old = w.bgm().player().lastPlayback();
    w.sound->PlayBgm("Home", false, 0.0f);
    const plat::audio::Playback* fading = w.audio.Find(old);
    if (c.fadeOutMs == 0) {
      // With no fade-out the old playback is gone within the call, before a frame has run.
      EXPECT_EQ(fading, nullptr);
    } else {
      ASSERT_NE(fading, nullptr);
      EXPECT_TRUE(fading->fadingOut);
      EXPECT_EQ(fading->fadeOutMs, c.fadeOutMs);
    }
    EXPECT_EQ(w.sound->GetPlayingBGM(), "Home");
  }
}

TEST(SoundManagerBgm, StopAndFadeOutEmptyTheCurrentCueAtOnce) {
  SoundWorld w;
  w.StartWithDefaults();
  w.sound->PlayBgm("Title", false, 0.0f);
  w.host.Frame();
  const plat::audio::PlaybackId id = w.bgm().player().lastPlayback();
  // The cue name is cleared at once, while the playback itself lives on for the 500 ms of its
  // fade. GetPlayingBGM therefore says what is wanted, not what can still be heard.
  w.sound->FadeOutBgm(0.5f);
  EXPECT_EQ(w.sound->GetPlayingBGM(), "");
  EXPECT_EQ(w.bgm().cueName, "");
  ASSERT_NE(w.audio.Find(id), nullptr);  // still fading
  EXPECT_EQ(w.audio.Find(id)->fadeOutMs, 500);
  w.host.Seconds(0.6);
  EXPECT_EQ(w.audio.Find(id), nullptr);

  w.sound->PlayBgm("Home", false, 0.0f);
  w.host.Frame();
  const plat::audio::PlaybackId home = w.bgm().player().lastPlayback();
  w.sound->StopBgm();
  EXPECT_EQ(w.audio.Find(home), nullptr);
  EXPECT_EQ(w.bgm().player().fadeOutTime(), 0);
  // Playing the cue that was stopped starts it again.
  w.sound->PlayBgm("Home", false, 0.0f);
  // The stop emptied the current cue name, so the rule that ignores a cue already playing does not
  // apply.
  EXPECT_EQ(w.sound->GetPlayingBGM(), "Home");
}

TEST(SoundManagerBgm, CrossFadeFadesBothWays) {
  SoundWorld w;
  w.StartWithDefaults();
  w.sound->PlayBgm("Title", false, 0.0f);
  w.host.Seconds(0.5);
  const plat::audio::PlaybackId old = w.bgm().player().lastPlayback();
  w.sound->CrossFadeBGM("Home", 1.0f);
  const plat::audio::PlaybackId fresh = w.bgm().player().lastPlayback();
  w.host.Seconds(0.5);
  // Halfway through a one-second fade the old cue has fallen to about 0.5 and the new one has
  // risen to the same level. The tolerance allows for time moving in frames.
  EXPECT_NEAR(w.audio.VolumeOf(old), 0.5f, 0.05f);
  EXPECT_NEAR(w.audio.VolumeOf(fresh), 0.5f, 0.05f);
  EXPECT_EQ(w.host.log().Count("[Sound] CrossFadeBGM:Home"), 1u);
  // Always plays, also the cue already playing.
  w.sound->CrossFadeBGM("Home", 1.0f);
  EXPECT_NE(w.bgm().player().lastPlayback(), fresh);
}

TEST(SoundManagerSe, TheSheetSwitchesPerCallAndEachPlayIsLogged) {
  SoundWorld w;
  w.StartWithDefaults();
  // Start-up may have logged too, and the counts below must cover just these calls.
  w.host.log().Clear();
  w.sound->PlayBattleSE("Hit");
  EXPECT_EQ(w.se().cueSheet, "BATTLE");
  EXPECT_EQ(Last(w.audio, w.se())->cueSheet, "BATTLE");
  w.sound->PlayBattleSE("Jingle");
  EXPECT_EQ(Last(w.audio, w.se())->cueSheet, "BATTLE");
  w.sound->PlaySe("Back");
  EXPECT_EQ(w.se().cueSheet, "SE");
  EXPECT_EQ(Last(w.audio, w.se())->cue, "Back");
  EXPECT_EQ(w.host.log().Count("[Sound] PlaySE:Hit"), 1u);
  EXPECT_EQ(w.host.log().Count("[Sound] PlaySE:Back"), 1u);
  // A SelectSheet request appears only when the sheet changes: Hit selects BATTLE, Jingle reuses
  // it, and Back has to select SE again. That makes two selections and three plays.
  const std::vector<std::string> tail(w.sound->requests.end() - 5, w.sound->requests.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"SelectSheet:BATTLE", "PlaySe:BATTLE:Hit", "PlaySe:BATTLE:Jingle",
                                            "SelectSheet:SE", "PlaySe:SE:Back"}));

  // A sheet set by one call stays for the next one that names none of its own; playing sounds go on.
  const plat::audio::PlaybackId back = w.se().player().lastPlayback();
  // With two arguments the first is the sheet. An empty one clears the selection, and the cue is
  // still accepted without it.
  w.sound->PlaySe("", "Jingle");
  EXPECT_EQ(w.se().cueSheet, "");
  EXPECT_NE(w.audio.Find(back), nullptr);
}

TEST(SoundManagerSe, ExOperationsReturnTheHandleOfTheStartedCue) {
  SoundWorld w;
  w.StartWithDefaults();
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Vantor::SoundPlayBack>(SoundManager&)> play;
    const char* sheet;
    const char* cue;
    const char* log;
  };
  // The form that takes a sheet logs PlaySe, while the others log PlaySE; the expected texts keep
  // that difference.
  const Case cases[] = {
      {"ExPlaySe", [](SoundManager& s) { return s.ExPlaySe("Decide"); }, "SE", "Decide", "[Sound] PlaySE:Decide"},
      {"ExPlaySe sheet", [](SoundManager& s) { return s.ExPlaySe("BATTLE", "Hit"); }, "BATTLE", "Hit",
       "[Sound] PlaySe:Hit"},
      {"ExPlayBattleSE", [](SoundManager& s) { return s.ExPlayBattleSE("Jingle"); }, "BATTLE", "Jingle",
       "[Sound] PlaySE:Jingle"},
      {"ExPlayStorySE", [](SoundManager& s) { return s.ExPlayStorySE("Door"); }, "STORY", "Door",
       "[Sound] PlaySE:Door"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.host.log().Clear();
    auto handle = c.play(*w.sound);
    ASSERT_NE(handle, nullptr);
    const plat::audio::Playback* p = w.audio.Find(handle->playBack);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->cueSheet, c.sheet);
    EXPECT_EQ(p->cue, c.cue);
    EXPECT_EQ(w.se().cueSheet, c.sheet);
    EXPECT_EQ(w.host.log().Count(c.log), 1u);
    // No frame has run since the start, so the playback is still being prepared.
    EXPECT_EQ(handle->GetStatus(), Vantor::PlayBackStatus::Prep);
  }
  auto missing = w.sound->ExPlaySe("NoSuchCue");
  // An unknown cue still returns a handle, one that is already Removed, so callers can query it
  // without a null check. ExPlayVoice differs and can return null.
  EXPECT_EQ(missing->GetStatus(), Vantor::PlayBackStatus::Removed);
  EXPECT_FALSE(missing->IsPlaying());
  w.sound->StopSeAll();
  EXPECT_TRUE(w.se().player().playbacks().empty());
}

TEST(SoundManagerVoice, OnlyJapanesePlaysVoices) {
  SoundWorld w;
  w.StartWithDefaults();
  w.Write(w.localDir() / "chara.acb", Cues({"Hello", "Bye"}, 2.0));
  // The sheet is registered straight with the middleware, so this test does not depend on
  // LoadAsync or the cache.
  w.audio.AddCueSheet("CHARA", (w.localDir() / "chara.acb").string());

  w.localize->currentLanguage = Korvet::nsLanguageType::ENGLISH;
  w.sound->PlayVoice("CHARA", "Hello", true);
  // The language is checked before the source is touched: there is no handle, no playback and no
  // sheet selection.
  EXPECT_EQ(w.sound->ExPlayVoice("CHARA", "Hello"), nullptr);
  EXPECT_TRUE(w.voice().player().playbacks().empty());
  EXPECT_EQ(w.voice().cueSheet, "");

  w.localize->currentLanguage = Korvet::nsLanguageType::JAPANESE;
  w.sound->PlayVoice("CHARA", "Hello", true);
  EXPECT_EQ(w.voice().cueSheet, "CHARA");
  EXPECT_EQ(w.host.log().Count("[Sound] PlayVoice:Hello"), 1u);
  w.host.Frame();
  const plat::audio::PlaybackId hello = w.voice().player().lastPlayback();
  // Without overwrite both play; with it the playing one is cut first.
  auto bye = w.sound->ExPlayVoice("CHARA", "Bye");
  ASSERT_NE(bye, nullptr);
  EXPECT_NE(w.audio.Find(hello), nullptr);
  w.host.Frame();
  // The last argument is overwrite. It clears the whole voice player, so both Hello and Bye end
  // and one new playback remains.
  w.sound->PlayVoice("CHARA", "Hello", true);
  EXPECT_EQ(w.audio.Find(hello), nullptr);
  EXPECT_EQ(bye->GetStatus(), Vantor::PlayBackStatus::Removed);
  EXPECT_EQ(w.voice().player().playbacks().size(), 1u);
}

TEST(SoundManagerVolume, UpdateVolumeScalesByTheMasterVolumeOrMutes) {
  SoundWorld w;
  w.StartWithDefaults();
  auto config = std::make_shared<Vantor::PlayerLocalData::SoundConfig>();
  config->masterVolume = 80;
  config->bgmVolume = 65;
  config->seVolume = 50;
  config->voiceVolume = 100;
  w.sound->UpdateVolume(config);
  // Settings are percentages and the master scales each one: 0.80 * 0.65 = 0.52 for BGM, 0.80 *
  // 0.50 = 0.40 for SE and 0.80 * 1.00 = 0.80 for voices.
  EXPECT_FLOAT_EQ(w.sound->GetVolume(PT::BGM), 0.52f);
  EXPECT_FLOAT_EQ(w.sound->GetVolume(PT::SE), 0.4f);
  EXPECT_FLOAT_EQ(w.sound->GetVolume(PT::VOICE), 0.8f);
  EXPECT_FLOAT_EQ(w.bgm().volume(), 0.52f);

  config->enable = false;
  w.sound->UpdateVolume(config);
  // Disabling sound overrides the percentages, which are still set, and the mute is logged once
  // rather than per player.
  for (PT type : {PT::BGM, PT::SE, PT::VOICE}) EXPECT_EQ(w.sound->GetVolume(type), 0.0f);
  EXPECT_EQ(w.host.log().Count("ミュート"), 1u);

  w.sound->SetVolume(PT::SE, 0.3f);
  EXPECT_FLOAT_EQ(w.se().volume(), 0.3f);
  // 9 is no player type: setting its volume has no effect, and reading it gives 0.
  w.sound->SetVolume(static_cast<PT>(9), 1.0f);
  EXPECT_EQ(w.sound->GetVolume(static_cast<PT>(9)), 0.0f);
  w.sound->UpdateVolume(nullptr);  // nothing to apply
}

TEST(SoundManagerCueSheets, LoadAsyncPrefersTheDownloadedFolderAndSharesALoad) {
  SoundWorld w;
  w.StartWithDefaults();
  w.Write(w.localDir() / "voice.acb", Cues({"Shipped"}));
  auto first = w.sound->LoadAsync("VOICE", "voice.acb");
  // No frame runs between the two requests, so the second one meets a load in progress and gets
  // the same resource.
  auto second = w.sound->LoadAsync("VOICE", "voice.acb");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_FALSE(w.sound->IsLoadingDone());
  ASSERT_TRUE(w.host.RunUntil([&] { return w.sound->IsLoadingDone(); }, 10));
  EXPECT_EQ(w.sound->cache.GetCache("VOICE"), first);
  EXPECT_EQ(w.audio.GetCueSheet("VOICE")->acbPath(), (w.localDir() / "voice.acb").string());
  // The cache is keyed by sheet name alone, so a different file name for a cached sheet is not
  // even looked at.
  EXPECT_EQ(w.sound->LoadAsync("VOICE", "other.acb"), first);

  // The file exists in both folders, which makes the path below show that the downloaded one wins.
  w.Write(w.downloadDir() / "voice2.acb", Cues({"Downloaded"}));
  w.Write(w.localDir() / "voice2.acb", Cues({"Shipped"}));
  auto downloaded = w.sound->LoadAsync("VOICE2", "voice2.acb");
  ASSERT_TRUE(w.host.RunUntil([&] { return w.sound->IsLoadingDone(); }, 10));
  EXPECT_EQ(w.audio.GetCueSheet("VOICE2")->acbPath(), (w.downloadDir() / "voice2.acb").string());

  // Unloading removes the sheet from the middleware.
  w.sound->Unload(first);
  EXPECT_FALSE(w.sound->cache.Contains("VOICE"));
  EXPECT_FALSE(w.audio.GetCueSheet("VOICE"));

  // A bank name that leaves the sound folders loads nothing.
  EXPECT_EQ(w.sound->LoadAsync("BAD", "../../secret.acb"), nullptr);
  EXPECT_EQ(w.sound->LoadAsync("BAD", "/etc/passwd"), nullptr);
  // The path is refused before the middleware is asked to add anything.
  EXPECT_EQ(w.audio.asyncAddsOf("BAD"), 0);
}

TEST(SoundManagerCueSheets, ASheetFailingFourTimesLeavesTheCacheWithoutItsLoadedEvent) {
  struct Case {
    int failures;
    bool loaded;
  };
  // Three failures leave the fourth try to succeed; four use up all the tries. Both cases
  // therefore count four adds and differ just in the outcome.
  for (const Case c : {Case{3, true}, Case{4, false}}) {
    SCOPED_TRACE(c.failures);
    SoundWorld w;
    w.StartWithDefaults();
    w.Write(w.localDir() / "voice.acb", Cues({"Hello"}));
    w.audio.FailNextAsyncAdds("VOICE", c.failures);
    int loadedEvents = 0;
    auto resource = w.sound->LoadAsync("VOICE", "voice.acb");
    // The handler is added before the host runs again, while the load is still pending.
    resource->AddOnLoad([&](Vantor::IResource&) { ++loadedEvents; });
    // Loading also counts as done after the last failure, so this alone does not mean the sheet is
    // there. The cache tells the two apart.
    ASSERT_TRUE(w.host.RunUntil([&] { return w.sound->IsLoadingDone(); }, 30));
    EXPECT_EQ(w.audio.asyncAddsOf("VOICE"), 4);  // at most four tries
    EXPECT_EQ(loadedEvents, c.loaded ? 1 : 0);
    EXPECT_EQ(w.sound->cache.Contains("VOICE"), c.loaded);
    w.sound->PlayVoice("VOICE", "Hello", false);
    EXPECT_EQ(w.voice().player().playbacks().size(), c.loaded ? 1u : 0u);
  }
}

TEST(SoundManagerOverlay, OverlaysTheDownloadedAssetAndResetUndoesIt) {
  SoundWorld w;
  w.StartWithDefaults();
  EXPECT_FALSE(w.sound->IsOverlay());
  w.sound->Reset();  // nothing to undo
  w.BindDownloaded("bgm.acb", Cues({"NewTitle"}));
  auto remote = eng::ReadSettings<Vantor::SoundDataAsset>(
      Asset("1.0.0", "", {Entry("BGM", "BGM", "bgm.acb", "1.0.1")}).dump(), "sounddataasset.json");
  // The asset is placed under the path that Overlay loads from, standing in for downloaded
  // settings.
  w.host.AddTestAsset(SoundManager::kOverlayAssetPath,
                      std::make_shared<eng::Settings<Vantor::SoundDataAsset>>("sounddataasset", remote));
  w.sound->Overlay();
  // Overlay only starts the work and returns. IsLoadingDoneAll covers it and has to be awaited
  // before the sheets are used.
  EXPECT_FALSE(w.sound->IsLoadingDoneAll());
  ASSERT_TRUE(w.host.RunUntil([&] { return w.sound->IsLoadingDoneAll(); }, 30));
  EXPECT_TRUE(w.sound->IsOverlay());
  EXPECT_EQ(w.audio.GetCueSheet("BGM")->acbPath(), (w.boundDir() / "bgm.acb").string());
  ASSERT_NE(w.sound->facade()->remoteSettings, nullptr);

  w.sound->StopBgm();
  w.sound->Reset();
  EXPECT_FALSE(w.sound->IsOverlay());
  // Reset registers the shipped file again under the same sheet name, so callers keep using BGM.
  EXPECT_EQ(w.audio.GetCueSheet("BGM")->acbPath(), (w.localDir() / "bgm.acb").string());
}

TEST(SoundManagerOverlay, AMissingDownloadedAssetKeepsTheShippedSheets) {
  SoundWorld w;
  w.StartWithDefaults();
  w.host.FailNextLoads(SoundManager::kOverlayAssetPath, 100);
  w.sound->Overlay();
  // A failed overlay must still finish loading, or anything that waits on the manager would hang.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.sound->IsLoadingDoneAll(); }, 200));
  // Null remote settings mean that no overlay was applied.
  EXPECT_EQ(w.sound->facade()->remoteSettings, nullptr);
  EXPECT_EQ(w.audio.GetCueSheet("BGM")->acbPath(), (w.localDir() / "bgm.acb").string());
}

TEST(ManagedVoice, HoldsASharedSheetUntilTheLastHolderLetsGo) {
  SoundWorld w;
  w.StartWithDefaults();
  w.Write(w.localDir() / "chara.acb", Cues({"Hello"}, 2.0));
  auto owner = Vantor::MakeNode<Vantor::NUIBehaviour>(*w.vm, &w.vm->transform());
  Vantor::ManagedVoice a;  // the core's sound manager
  Vantor::ManagedVoice b(w.sound.get());
  int loadedA = 0, loadedB = 0;
  a.LoadAsync(*owner, "CHARA", "chara.acb", [&] { ++loadedA; });
  b.LoadAsync(*owner, "CHARA", "chara.acb", [&] { ++loadedB; });
  EXPECT_EQ(a.resource(), b.resource());
  // Each holder adds one reference to the shared resource, and the sheet is unloaded when the
  // count reaches zero.
  EXPECT_EQ(a.resource()->reference(), 2);
  // The load is also tied to the owner node, which reports itself as loading until the sheet is
  // ready.
  EXPECT_FALSE(owner->IsLoadingDoneAll());
  a.Play("Hello");  // not loaded yet: the cue is not found
  ASSERT_TRUE(w.host.RunUntil([&] { return owner->IsLoadingDoneAll(); }, 10));
  EXPECT_EQ(loadedA, 1);
  EXPECT_EQ(loadedB, 1);
  // Asking again for the held sheet only reports it.
  a.LoadAsync(*owner, "CHARA", "chara.acb", [&] { ++loadedA; });
  // The callback runs inside the call, with no frame needed, because the sheet is already loaded.
  EXPECT_EQ(loadedA, 2);

  a.Play("Hello");
  w.host.Frame();
  EXPECT_EQ(w.voice().status(), PlayerStatus::Playing);
  auto handle = b.PlayEx("Hello");
  ASSERT_NE(handle, nullptr);

  a.Release();
  // The count goes from 2 to 1, so the sheet stays registered for the second holder.
  EXPECT_TRUE(w.audio.GetCueSheet("CHARA"));
  EXPECT_EQ(a.resource(), nullptr);
  // After Release there is no sheet to play from, so Play does nothing and PlayEx returns null.
  a.Play("Hello");
  EXPECT_EQ(a.PlayEx("Hello"), nullptr);
  // The second holder is never released by hand. The death of the owner passed to LoadAsync does
  // it, and as that was the last reference the sheet leaves both the middleware and the cache.
  owner->Kill();
  w.host.Frame();
  EXPECT_EQ(b.resource(), nullptr);
  EXPECT_FALSE(w.audio.GetCueSheet("CHARA"));
  EXPECT_FALSE(w.sound->cache.Contains("CHARA"));
}
