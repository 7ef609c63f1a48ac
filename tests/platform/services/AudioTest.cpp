/*
 * Covers the audio middleware from bank text to resulting volume. A bank file is parsed into cues,
 * a cue sheet registers them under a name, and a Source plays a cue through the middleware and
 * gets back an id; from then on status, position and volume are looked up by that id. Time is
 * moved by running host frames, so the playback tests step frames by hand and compare states at
 * known moments. A sheet must be registered before a Source can find its cues, and removing a
 * sheet or destroying a source ends the playbacks that depend on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/services/audio/Middleware.h"
#include "platform/services/audio/Objects.h"
#include "platform/services/audio/Source.h"
#include "platform/testing/Host.h"

using eng::testing::Host;
using plat::audio::Cue;
using plat::audio::kInvalidPlaybackId;
using plat::audio::Middleware;
using plat::audio::PlaybackId;
using plat::audio::PlaybackStatus;
using plat::audio::PlayerStatus;
using plat::audio::Source;

namespace {

// A host with a middleware and a bank folder in its data folder.
struct AudioFixture {
  // host has to stay the first member: audio and dir are initialised from it, and members are
  // built in declaration order.
  Host host;
  Middleware& audio = host.engine().Service<Middleware>();
  std::filesystem::path dir = host.options().dataDir;

  // Writes the text as given, valid or not, and returns the full path; the temporary stream is
  // closed at the end of its statement, so the file is complete before it is used.
  std::string Bank(const std::string& file, const std::string& json) {
    std::ofstream(dir / file) << json;
    return (dir / file).string();
  }
  Source& MakeSource(const std::string& sheet = {}) {
    auto& source = eng::CreateObject("Source").AddComponent<Source>();
    source.cueSheet = sheet;
    return source;
  }
};

// Jingle is in both banks with different lengths, so a lookup by cue name alone has to depend on
// the order of the sheets. Title loops; the others end by themselves.
const char* kBgm = R"({"cues": [{"name": "Title", "length": 2.0, "loop": true},
                                {"name": "Jingle", "length": 0.5}]})";
// A bare array is accepted as well as an object with a "cues" array.
const char* kSe = R"([{"name": "Back", "length": 0.25, "loop": false}, {"name": "Jingle", "length": 0.1}])";

}  // namespace

TEST(AudioBank, ParseTable) {
  struct Case {
    const char* text;
    bool ok;
    std::size_t cues;
  };
  const Case cases[] = {
      {kBgm, true, 2},
      {kSe, true, 2},
      {R"({"cues": []})", true, 0},
      {R"([{"name": "A", "length": 1}])", true, 1},  // loop may be left out
      {"not json", false, 0},
      {R"({"list": []})", false, 0},
      {R"({"cues": {"name": "A"}})", false, 0},
      {R"([{"length": 1}])", false, 0},
      {R"([{"name": "", "length": 1}])", false, 0},
      {R"([{"name": "A"}])", false, 0},
      {R"([{"name": "A", "length": -1}])", false, 0},
      {R"([{"name": "A", "length": "long"}])", false, 0},
      {R"([{"name": "A", "length": 1, "loop": "yes"}])", false, 0},
      {R"([1, 2])", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The one old cue makes both outcomes visible: success replaces the list, as in the row with
    // no cues that ends at size 0, while failure leaves size 1.
    std::vector<Cue> cues{{"old", 1, false}};
    std::string error;
    EXPECT_EQ(plat::audio::ParseBank(c.text, cues, &error), c.ok);
    if (c.ok) {
      EXPECT_EQ(cues.size(), c.cues);
    } else {
      EXPECT_FALSE(error.empty());
      EXPECT_EQ(cues.size(), 1u) << "a failed parse keeps the output as it was";
    }
  }
  std::vector<Cue> cues;
  ASSERT_TRUE(plat::audio::ParseBank(kBgm, cues));
  EXPECT_EQ(cues[0].name, "Title");
  EXPECT_DOUBLE_EQ(cues[0].length, 2.0);
  EXPECT_TRUE(cues[0].loop);
  EXPECT_FALSE(cues[1].loop);
}

TEST(AudioCueSheets, SynchronousAddsLookupAndRemoval) {
  AudioFixture f;
  std::string bgm = f.Bank("bgm.acb", kBgm);
  std::string se = f.Bank("se.acb", kSe);
  f.Bank("broken.acb", "{");

  // Failures register nothing and keep what stood under the name.
  ASSERT_TRUE(f.audio.AddCueSheet("BGM", bgm));
  EXPECT_EQ(f.audio.AddCueSheet("BGM", (f.dir / "missing.acb").string()), nullptr);
  EXPECT_EQ(f.audio.AddCueSheet("BGM", (f.dir / "broken.acb").string()), nullptr);
  // The bank is good but the stream file is missing, and that alone refuses the add.
  EXPECT_EQ(f.audio.AddCueSheet("BGM", bgm, (f.dir / "missing.awb").string()), nullptr);
  ASSERT_TRUE(f.audio.GetCueSheet("BGM"));
  EXPECT_EQ(f.audio.GetCueSheet("BGM")->acbPath(), bgm);

  ASSERT_TRUE(f.audio.AddCueSheet("SE", se, bgm));  // any existing file serves as the stream file
  EXPECT_EQ(f.audio.cueSheetNames(), (std::vector<std::string>{"BGM", "SE"}));

  // Without a sheet name the first registered sheet holding the cue answers.
  std::string foundIn;
  ASSERT_TRUE(f.audio.FindCue("", "Jingle", &foundIn));
  EXPECT_EQ(foundIn, "BGM");
  ASSERT_TRUE(f.audio.FindCue("SE", "Jingle", &foundIn));
  EXPECT_EQ(foundIn, "SE");
  EXPECT_FALSE(f.audio.FindCue("SE", "Title"));
  EXPECT_FALSE(f.audio.FindCue("NONE", "Title"));

  // Re-adding a name replaces it in place of the old one, at the end of the order.
  ASSERT_TRUE(f.audio.AddCueSheet("BGM", bgm));
  EXPECT_EQ(f.audio.cueSheetNames(), (std::vector<std::string>{"SE", "BGM"}));
  ASSERT_TRUE(f.audio.FindCue("", "Jingle", &foundIn));
  EXPECT_EQ(foundIn, "SE");

  // Removing a sheet ends the playbacks of its cues at once, not those of others.
  Source& a = f.MakeSource("BGM");
  Source& b = f.MakeSource("SE");
  PlaybackId title = a.Play("Title");
  PlaybackId back = b.Play("Back");
  // No frame runs between Play and the removal, so Back is still in Prep below while Title's id
  // reads Removed.
  f.audio.RemoveCueSheet("BGM");
  EXPECT_EQ(f.audio.GetStatus(title), PlaybackStatus::Removed);
  EXPECT_EQ(f.audio.GetStatus(back), PlaybackStatus::Prep);
  EXPECT_FALSE(f.audio.GetCueSheet("BGM"));
  f.audio.RemoveCueSheet("BGM");  // again: nothing
}

TEST(AudioCueSheets, AsynchronousAddFailsTheRequestedNumberOfTimes) {
  AudioFixture f;
  std::string voice = f.Bank("voice.acb", kSe);
  f.audio.FailNextAsyncAdds("VOICE", 2);
  std::vector<bool> failed;
  for (int attempt = 0; attempt < 3; ++attempt) {
    auto sheet = f.audio.AddCueSheetAsync("VOICE", voice);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isLoading());
    EXPECT_EQ(f.audio.GetCueSheet("VOICE"), sheet) << "registered while loading";
    EXPECT_FALSE(f.audio.FindCue("VOICE", "Back")) << "no cue before the load ends";
    f.host.Frame();
    EXPECT_FALSE(sheet->isLoading());
    failed.push_back(sheet->isError());
    // A failed sheet is dropped from the registry when its load ends; for the first two attempts
    // GetCueSheet no longer returns it.
    EXPECT_EQ(f.audio.GetCueSheet("VOICE") == sheet, !sheet->isError());
  }
  // The two ordered failures are used up one per add, so the third attempt goes through; all three
  // count as adds.
  EXPECT_EQ(failed, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(f.audio.asyncAddsOf("VOICE"), 3);
  EXPECT_TRUE(f.audio.FindCue("VOICE", "Back"));

  // Other names are not affected; a missing bank fails by itself.
  f.audio.FailNextAsyncAdds("OTHER", 1);
  auto missing = f.audio.AddCueSheetAsync("GONE", (f.dir / "gone.acb").string());
  // Set after GONE was added and before SLOW, so the longer load holds for SLOW: it is still
  // loading after two frames and done after the third.
  f.audio.asyncAddFrames = 3;
  auto slow = f.audio.AddCueSheetAsync("SLOW", voice);
  f.host.Frames(2);
  EXPECT_TRUE(missing->isError());
  EXPECT_TRUE(slow->isLoading());
  f.host.Frame();
  EXPECT_FALSE(slow->isLoading());
  EXPECT_FALSE(slow->isError());

  // An add taken back while loading never finishes.
  auto dropped = f.audio.AddCueSheetAsync("DROP", voice);
  f.audio.RemoveCueSheet("DROP");
  EXPECT_FALSE(dropped->isLoading());
  f.host.Frames(4);
  EXPECT_FALSE(f.audio.GetCueSheet("DROP"));
}

TEST(AudioPlayback, PrepForOneFrameThenPlayingForItsLengthThenRemoved) {
  AudioFixture f;
  ASSERT_TRUE(f.audio.AddCueSheet("SE", f.Bank("se.acb", kSe)));
  Source& source = f.MakeSource("SE");
  source.cueName = "Back";  // 0.25 s
  EXPECT_EQ(source.status(), PlayerStatus::Stop);
  PlaybackId id = source.Play();
  ASSERT_NE(id, kInvalidPlaybackId);
  EXPECT_EQ(f.audio.GetStatus(id), PlaybackStatus::Prep);
  EXPECT_EQ(source.status(), PlayerStatus::Prep);
  // The first frame only turns Prep into Playing; its 0.1 s does not count as played. Two more
  // frames give 0.2 s, and 0.06 s on top gives 0.26 s, past the length of 0.25 s.
  f.host.Frame(0.1);
  EXPECT_EQ(f.audio.GetStatus(id), PlaybackStatus::Playing);
  EXPECT_EQ(source.status(), PlayerStatus::Playing);
  f.host.Frame(0.1);
  f.host.Frame(0.1);  // 0.2 s played
  EXPECT_EQ(f.audio.GetStatus(id), PlaybackStatus::Playing);
  f.host.Frame(0.06);  // past 0.25 s
  EXPECT_EQ(f.audio.GetStatus(id), PlaybackStatus::Removed);
  EXPECT_EQ(source.status(), PlayerStatus::PlayEnd);

  // Started inside a frame's update: still Prep when that frame ends.
  struct PlayInUpdate : eng::ComponentT<PlayInUpdate, eng::Behaviour> {
    Source* source = nullptr;
    PlaybackId id = kInvalidPlaybackId;
    void OnFrameUpdate() override {
      // The id guard plays once; otherwise each update would start a new playback and the id
      // checked below would be a fresh one in Prep.
      if (id == kInvalidPlaybackId) id = source->Play();
    }
  };
  auto& player = eng::CreateObject("Player").AddComponent<PlayInUpdate>();
  player.source = &source;
  f.host.Frame();
  ASSERT_NE(player.id, kInvalidPlaybackId);
  EXPECT_EQ(f.audio.GetStatus(player.id), PlaybackStatus::Prep);
  f.host.Frame();
  EXPECT_EQ(f.audio.GetStatus(player.id), PlaybackStatus::Playing);

  // A looping cue plays on until stopped.
  ASSERT_TRUE(f.audio.AddCueSheet("BGM", f.Bank("bgm.acb", kBgm)));
  Source& bgm = f.MakeSource("BGM");
  PlaybackId loop = bgm.Play("Title");
  f.host.Seconds(5);
  EXPECT_EQ(f.audio.GetStatus(loop), PlaybackStatus::Playing);
  bgm.Stop();
  EXPECT_EQ(f.audio.GetStatus(loop), PlaybackStatus::Removed) << "no fader: at once";
  EXPECT_EQ(bgm.status(), PlayerStatus::Stop);
}

TEST(AudioPlayback, PauseResumeStopAndMissingCues) {
  AudioFixture f;
  ASSERT_TRUE(f.audio.AddCueSheet("SE", f.Bank("se.acb", kSe)));
  Source& source = f.MakeSource("SE");
  PlaybackId id = source.Play("Back");
  f.host.Frame(0.1);  // playing from here
  f.host.Frame(0.1);
  double now = f.audio.now();
  EXPECT_NEAR(f.audio.Find(id)->Position(now), 0.1, 1e-9);
  f.audio.Resume(id);  // not paused: nothing
  f.audio.Pause(id);
  f.audio.Pause(id);  // twice: still paused once
  // Paused far longer than the 0.25 s cue lasts; the position stays at 0.1 s because paused time
  // is left out of the count.
  f.host.Seconds(1);
  EXPECT_EQ(f.audio.GetStatus(id), PlaybackStatus::Playing) << "a paused playback stays";
  EXPECT_NEAR(f.audio.Find(id)->Position(f.audio.now()), 0.1, 1e-9);
  f.audio.Resume(id);
  // The position goes on from 0.1 s to 0.2 s here and to 0.26 s with the next frame, which ends
  // the cue.
  f.host.Frame(0.1);
  EXPECT_EQ(f.audio.GetStatus(id), PlaybackStatus::Playing);
  f.host.Frame(0.06);
  EXPECT_EQ(f.audio.GetStatus(id), PlaybackStatus::Removed);

  // Stop by id is immediate, and so is stopping an SE played through a source without a fader.
  PlaybackId a = source.Play("Back");
  PlaybackId b = source.Play("Jingle");
  EXPECT_EQ(source.player().playbacks(), (std::vector<PlaybackId>{a, b})) << "no fader: they overlap";
  f.audio.Stop(a);
  EXPECT_EQ(f.audio.GetStatus(a), PlaybackStatus::Removed);
  EXPECT_EQ(f.audio.GetStatus(b), PlaybackStatus::Prep);
  f.audio.Stop(a);  // again: nothing

  // A cue that no sheet holds: the player reads Error, the id reads Removed and does nothing.
  PlaybackId none = source.Play("Nowhere");
  EXPECT_EQ(none, kInvalidPlaybackId);
  EXPECT_EQ(source.status(), PlayerStatus::Error);
  EXPECT_EQ(f.audio.GetStatus(none), PlaybackStatus::Removed);
  EXPECT_EQ(f.audio.VolumeOf(none), 0.0f);
  f.audio.Pause(none);
  EXPECT_TRUE(f.host.log().Contains("Audio: no cue SE/Nowhere"));
  // An empty sheet name searches every sheet.
  source.cueSheet.clear();
  EXPECT_NE(source.Play("Jingle"), kInvalidPlaybackId);
  EXPECT_EQ(f.audio.Find(source.player().lastPlayback())->cueSheet, "SE");
}

TEST(AudioFader, CrossFadeVolumesAtChosenTimes) {
  AudioFixture f;
  ASSERT_TRUE(f.audio.AddCueSheet("BGM", f.Bank("bgm.acb", kBgm)));
  Source& bgm = f.MakeSource("BGM");
  bgm.SetVolume(0.8f);
  bgm.player().AttachFader();
  bgm.player().SetFadeInTime(400);
  bgm.player().SetFadeOutTime(1000);
  bgm.cueName = "Title";
  PlaybackId first = bgm.Play();
  // Gain and source volume multiply. The gain is 0 at Play and its clock runs from there, not from
  // the first Playing frame, so 0.1 s later the 0.4 s fade-in is a quarter done.
  EXPECT_FLOAT_EQ(f.audio.VolumeOf(first), 0.0f);
  f.host.Frame(0.1);
  EXPECT_FLOAT_EQ(f.audio.VolumeOf(first), 0.2f);  // 0.8 x 0.1 / 0.4
  f.host.Frame(0.5);
  EXPECT_FLOAT_EQ(f.audio.VolumeOf(first), 0.8f);

  PlaybackId second = bgm.Play("Title");
  struct Point {
    double after;
    float first, second;
  };
  // The old cue falls over 1 s while the new one rises over 0.4 s.
  const Point points[] = {{0.1, 0.72f, 0.2f}, {0.3, 0.56f, 0.6f}, {0.5, 0.40f, 0.8f}, {0.9, 0.08f, 0.8f}};
  double elapsed = 0;
  for (const Point& p : points) {
    f.host.Frame(p.after - elapsed);
    elapsed = p.after;
    SCOPED_TRACE(p.after);
    EXPECT_NEAR(f.audio.VolumeOf(first), p.first, 1e-5);
    EXPECT_NEAR(f.audio.VolumeOf(second), p.second, 1e-5);
  }
  f.host.Frame(0.11);
  EXPECT_EQ(f.audio.GetStatus(first), PlaybackStatus::Removed) << "gone once faded out";
  EXPECT_EQ(bgm.status(), PlayerStatus::Playing);
  EXPECT_EQ(bgm.player().playbacks(), (std::vector<PlaybackId>{second}));

  // The volume is read live: a change of the source shows at once in what plays.
  PlaybackId third = bgm.Play("Title");
  // 0.4 s completes the fade-in of third, so its gain is 1 and its volume equals that of the
  // source.
  f.host.Frame(0.4);
  bgm.SetVolume(0.5f);
  EXPECT_FLOAT_EQ(f.audio.VolumeOf(third), 0.5f);

  // A fade-out begun during a fade-in starts from the gain reached; Stop fades and reads Stop at once.
  bgm.Stop();
  f.host.Frame(0.4);
  PlaybackId fourth = bgm.Play("Title");
  f.host.Frame(0.2);  // fourth at gain 0.5
  bgm.Stop();
  EXPECT_EQ(bgm.status(), PlayerStatus::Stop);
  f.host.Frame(0.5);
  // Source volume 0.5, gain 0.5 when Stop came, and half of the 1 s fade-out left: 0.125. The
  // fade-out takes its full time even from a partial gain, so fourth is still heard here and is
  // gone only after 1 s.
  EXPECT_NEAR(f.audio.VolumeOf(fourth), 0.5f * 0.5f * 0.5f, 1e-5);
  f.host.Frame(0.51);
  EXPECT_EQ(f.audio.GetStatus(fourth), PlaybackStatus::Removed);

  // A fade-out time of 0 cuts the old cue at once.
  bgm.player().SetFadeOutTime(0);
  PlaybackId fifth = bgm.Play("Title");
  // With no fade-out to wait for, fifth is removed within this call, before a frame runs.
  PlaybackId sixth = bgm.Play("Title");
  EXPECT_EQ(f.audio.GetStatus(fifth), PlaybackStatus::Removed);
  EXPECT_EQ(f.audio.GetStatus(sixth), PlaybackStatus::Prep);
}

TEST(AudioSource, DestroyEndsItsPlaybacksAndCopiesTakeSettingsOnly) {
  AudioFixture f;
  ASSERT_TRUE(f.audio.AddCueSheet("BGM", f.Bank("bgm.acb", kBgm)));
  Source& source = f.MakeSource("BGM");
  source.SetVolume(0.3f);
  source.player().AttachFader();
  source.player().SetFadeInTime(250);
  source.player().SetFadeOutTime(500);
  PlaybackId id = source.Play("Title");

  // The original has a running playback at this moment, so the copy's empty list and its Stop
  // status show that playbacks stay with the source that started them.
  eng::SceneObject& copy = eng::Instantiate(source.sceneObject());
  Source* clone = copy.GetComponent<Source>();
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->cueSheet, "BGM");
  EXPECT_FLOAT_EQ(clone->volume(), 0.3f);
  EXPECT_TRUE(clone->player().hasFader());
  EXPECT_EQ(clone->player().fadeInTime(), 250);
  EXPECT_EQ(clone->player().fadeOutTime(), 500);
  EXPECT_TRUE(clone->player().playbacks().empty());
  EXPECT_EQ(clone->status(), PlayerStatus::Stop);

  PlaybackId cloned = clone->Play("Title");
  // The copy was given its own playback first; the frame after which the original's playback is
  // gone takes the copy's from Prep to Playing.
  eng::Destroy(source.sceneObject());
  f.host.Frame();
  EXPECT_EQ(f.audio.GetStatus(id), PlaybackStatus::Removed);
  EXPECT_EQ(f.audio.GetStatus(cloned), PlaybackStatus::Playing);
  EXPECT_EQ(f.audio.playbacks(), (std::vector<PlaybackId>{cloned}));
}

TEST(AudioSettings, AcfRegisteredOnlyFromAFile) {
  AudioFixture f;
  std::string acf = f.Bank("game.acf", "{}");
  EXPECT_FALSE(f.audio.initialized());
  auto& initializer = eng::CreateObject("Sound").AddComponent<plat::audio::Initializer>();
  // The component works on the same middleware service, so f.audio reads initialized afterwards.
  initializer.Initialize();
  EXPECT_TRUE(f.audio.initialized());
  f.audio.Initialize();  // again: nothing changes
  EXPECT_TRUE(initializer.initialized());
  EXPECT_TRUE(f.audio.RegisterAcf(acf));
  EXPECT_FALSE(f.audio.RegisterAcf((f.dir / "none.acf").string()));
  EXPECT_EQ(f.audio.acfPath(), acf) << "a failed registration keeps the registered file";
  f.audio.UnregisterAcf();
  EXPECT_EQ(f.audio.acfPath(), "");
}
