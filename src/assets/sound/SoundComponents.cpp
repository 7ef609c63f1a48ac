/*
 * Plays music and effects for components through the current VM's SoundManager, and does nothing
 * when there is none. Effect components keep the playback handles they receive, so that
 * OnDestroyed can stop sounds still held if m_StopOnDestroy is set. The animator component is
 * driven by named messages and holds several handles in a queue; PlaySound holds just the latest.
 */
#include "assets/sound/SoundComponents.h"

#include "assets/SoundManager.h"
#include "core/app/Core.h"
#include "core/app/VM.h"

namespace Vantor {

SoundManager* CurrentSoundManager() {
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  return vm ? vm->soundManager.get() : nullptr;
}

void PlayBGM::OnWake() {
  if (m_BGM.empty()) return;
  SoundManager* sound = CurrentSoundManager();
  if (!sound) return;
  // m_Restart has no effect when cross-fading.
  if (m_CrossFade)
    sound->CrossFadeBGM(m_BGM, m_FadeTime);
  else
    sound->PlayBgm(m_BGM, m_Restart, m_FadeTime);
}

void PlaySound::OnWake() {
  if (m_PlayOnAwake) Play(m_SEName);
}

void PlaySound::Play() { Play(m_SEName); }

void PlaySound::Play(const std::string& name) { Play(PlaySoundCueSheetTypeExtension::GetName(m_CueSheetType), name); }

void PlaySound::Play(const std::string& queSheet, const std::string& name) {
  // A new sound replaces the stored handle without stopping the earlier one, which OnDestroyed
  // then can no longer reach.
  if (SoundManager* sound = CurrentSoundManager()) *m_PlayBack = sound->ExPlaySe(queSheet, name);
}

void PlaySound::OnDestroyed() {
  if (m_StopOnDestroy && *m_PlayBack) (*m_PlayBack)->Stop();
}

void PlayBasicSound::Play() {
  PlaySound::Play(PlaySoundCueSheetTypeExtension::GetName(m_CueSheetType), PlayBasicSETypeExtension::GetName(m_BasicSE));
}

PlaySoundByAnimator::PlaySoundByAnimator() { RegisterEvents(); }

// The handlers capture this, so a clone registers its own. Its queue starts empty, leaving the
// original's sounds under the original's control.
PlaySoundByAnimator::PlaySoundByAnimator(const PlaySoundByAnimator& other)
    : ComponentT(other), m_StopOnDestroy(other.m_StopOnDestroy), m_Overwrite(other.m_Overwrite) {
  RegisterEvents();
}

void PlaySoundByAnimator::RegisterEvents() {
  // Animation events reach the object's components by name; the handlers are not copied with a clone.
  RegisterMessage("Play", [this](const eng::MessageArg& arg) { Play(arg.text); });
  RegisterMessage("PlayBattle", [this](const eng::MessageArg& arg) { PlayBattle(arg.text); });
}

void PlaySoundByAnimator::Play(const std::string& name) { Queue("SE", name); }

// The empty sheet name leaves the search for the cue to the sound manager.
void PlaySoundByAnimator::PlayBattle(const std::string& name) { Queue("", name); }

void PlaySoundByAnimator::Queue(const std::string& sheet, const std::string& name) {
  SoundManager* sound = CurrentSoundManager();
  if (!sound) return;
  std::shared_ptr<SoundPlayBack> playBack = sound->ExPlaySe(sheet, name);
  // With m_Overwrite set, a queue holding A becomes one holding B: B starts first, then A is
  // popped and stopped. Otherwise handles gather until OnDestroyed.
  if (m_Overwrite && !m_Queue->empty()) {
    std::shared_ptr<SoundPlayBack> oldest = m_Queue->front();
    m_Queue->pop_front();
    if (oldest) oldest->Stop();
  }
  m_Queue->push_back(std::move(playBack));
}

void PlaySoundByAnimator::OnDestroyed() {
  if (m_StopOnDestroy)
    for (auto& playBack : *m_Queue)
      if (playBack) playBack->Stop();
  m_Queue->clear();
}

}  // namespace Vantor
