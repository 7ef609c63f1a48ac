/*
 * Exercises the components that let engine objects play sounds: each one turns its fields into a
 * call on the sound manager. Results are read from the middleware's playbacks, the players, the
 * log and the manager's request list. Components that play by themselves do so on activation, so
 * their objects are kept inactive until the fields are set. Destruction is followed by one frame
 * before its effects are checked.
 */
#include <gtest/gtest.h>

#include "assets/sound/SoundComponents.h"
#include "assets/sound/SoundWorld.h"
#include "platform/engine/core/World.h"

using Vantor::PlayBasicSound;
using Vantor::PlayBGM;
using Vantor::PlaySound;
using Vantor::PlaySoundByAnimator;
using Vantor::PlayBackStatus;
using sound_test::SoundWorld;

TEST(PlayBGM, StartsItsCueWhenItsObjectIsCreated) {
  struct Case {
    const char* bgm;
    bool crossFade;
    const char* playing;
    int fadeOut;
  };
  const Case cases[] = {{"Home", false, "Home", 100}, {"Home", true, "Home", 500}, {"", false, "", 100}};
  for (const Case& c : cases) {
    SoundWorld w;
    w.StartWithDefaults();
    auto& obj = eng::CreateObject("Screen");
    // AddComponent on an active object would start the component with its default fields, before
    // the cue and fade are set.
    obj.SetActive(false);
    auto& bgm = obj.AddComponent<PlayBGM>();
    bgm.m_BGM = c.bgm;
    bgm.m_CrossFade = c.crossFade;
    bgm.m_FadeTime = 0.5f;
    obj.SetActive(true);
    EXPECT_EQ(w.sound->GetPlayingBGM(), c.playing);
    // Cross-fading puts m_FadeTime on the player, 0.5 s as 500 ms. Without it the 100 ms set at
    // start-up stays, whatever m_FadeTime says.
    EXPECT_EQ(w.bgm().player().fadeOutTime(), c.fadeOut);
  }
}

TEST(PlaySound, PlaysOnCreationAndStopsOnDestructionWhenAsked) {
  SoundWorld w;
  w.StartWithDefaults();
  auto& obj = eng::CreateObject("Button");
  obj.SetActive(false);
  auto& sound = obj.AddComponent<PlaySound>();
  sound.m_SEName = "Back";
  sound.m_PlayOnAwake = true;
  sound.m_StopOnDestroy = true;
  obj.SetActive(true);
  ASSERT_NE(sound.playBack(), nullptr);
  auto first = sound.playBack();
  EXPECT_EQ(w.audio.Find(first->playBack)->cue, "Back");
  sound.m_CueSheetType = Vantor::PlaySoundCueSheetType::BATTLE;
  sound.Play("Hit");  // found in any sheet
  EXPECT_EQ(w.audio.Find(sound.playBack()->playBack)->cueSheet, "BATTLE");
  EXPECT_NE(first, sound.playBack());
  eng::Destroy(obj);
  w.host.Frame();
  EXPECT_EQ(first->GetStatus(), PlayBackStatus::Playing);  // only the last handle is stopped
  EXPECT_TRUE(w.se().player().playbacks().size() == 1u);
}

TEST(PlayBasicSound, PlaysTheCueOfItsBasicType) {
  SoundWorld w;
  w.StartWithDefaults();
  auto& basic = eng::CreateObject("Basic").AddComponent<PlayBasicSound>();
  basic.m_BasicSE = Vantor::PlayBasicSEType::HomeMenuCancel;
  w.host.log().Clear();
  basic.Play();
  EXPECT_EQ(w.host.log().Count("[Sound] PlaySe:HomeMenuCancel"), 1u);
  basic.m_BasicSE = static_cast<Vantor::PlayBasicSEType>(4242);
  basic.Play();
  // 4242 has no name in the table, so the request still goes out, with nothing after the sheet.
  EXPECT_EQ(w.sound->requests.back(), "PlaySe:SE:");
  basic.m_BasicSE = Vantor::PlayBasicSEType::Back;
  basic.Play();
  EXPECT_EQ(w.audio.Find(basic.playBack()->playBack)->cue, "Back");
}

TEST(PlaySoundByAnimator, OverwriteStopsOnlyTheOldestQueuedSound) {
  SoundWorld w;
  w.StartWithDefaults();
  auto& obj = eng::CreateObject("Anim");
  auto& player = obj.AddComponent<PlaySoundByAnimator>();
  player.Play("Back");
  player.Play("Decide");
  ASSERT_EQ(player.queue().size(), 2u);
  auto a = player.queue()[0], b = player.queue()[1];
  // With overwrite on, a play stops and drops the front entry and appends the new one: Back,
  // Decide becomes Decide, Hit.
  player.m_Overwrite = true;
  ASSERT_TRUE(obj.SendMessage("PlayBattle", eng::MessageArg("Hit")));  // as an animation event does
  EXPECT_EQ(a->GetStatus(), PlayBackStatus::Removed);
  EXPECT_NE(b->GetStatus(), PlayBackStatus::Removed);
  ASSERT_EQ(player.queue().size(), 2u);
  EXPECT_EQ(player.queue()[0], b);
  EXPECT_EQ(w.audio.Find(player.queue()[1]->playBack)->cueSheet, "BATTLE");
  // The source names no sheet, yet the playback reports BATTLE, because the cue name alone was
  // enough to find it.
  EXPECT_EQ(w.se().cueSheet, "");

  // Unlike PlaySound, which stops just its last handle, this component stops everything still in
  // its queue.
  player.m_StopOnDestroy = true;
  auto last = player.queue()[1];
  eng::Destroy(obj);
  w.host.Frame();
  EXPECT_EQ(b->GetStatus(), PlayBackStatus::Removed);
  EXPECT_EQ(last->GetStatus(), PlayBackStatus::Removed);
}
