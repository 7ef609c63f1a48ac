#pragma once
// Sound components placed in screen templates; their settings come with the template.

#include <deque>
#include <memory>
#include <string>

#include "assets/PlayBasicSEType.h"
#include "assets/sound/PlaySoundCueSheetType.h"
#include "assets/sound/SoundPlayBack.h"
#include "platform/engine/core/Component.h"

namespace Vantor {

class SoundManager;

// The VM's sound manager, when there is one.
SoundManager* CurrentSoundManager();

// Starts its music when its object is created.
class PlayBGM : public eng::ComponentT<PlayBGM> {
 public:
  std::string m_BGM;
  bool m_Restart = false;
  bool m_CrossFade = false;
  float m_FadeTime = 0;

  void OnWake() override;
};

class PlaySound : public eng::ComponentT<PlaySound> {
 public:
  PlaySoundCueSheetType m_CueSheetType = PlaySoundCueSheetType::SE;
  std::string m_SEName;
  bool m_PlayOnAwake = false;
  bool m_StopOnDestroy = false;

  // m_SEName on the sheet of m_CueSheetType.
  virtual void Play();
  void Play(const std::string& name);
  void Play(const std::string& queSheet, const std::string& name);
  PlaySoundCueSheetType cueSheetType() const { return m_CueSheetType; }
  const std::shared_ptr<SoundPlayBack>& playBack() const { return *m_PlayBack; }

  void OnWake() override;
  void OnDestroyed() override;

 private:
  eng::Transient<std::shared_ptr<SoundPlayBack>> m_PlayBack;
};

class PlayBasicSound : public eng::ComponentT<PlayBasicSound, PlaySound> {
 public:
  PlayBasicSEType m_BasicSE = PlayBasicSEType::Back;

  // The cue named by m_BasicSE on the sheet of m_CueSheetType.
  void Play() override;
  using PlaySound::Play;
};

// Played from animation events ("Play", "PlayBattle" with the cue name as the text argument).
class PlaySoundByAnimator : public eng::ComponentT<PlaySoundByAnimator> {
 public:
  PlaySoundByAnimator();
  PlaySoundByAnimator(const PlaySoundByAnimator& other);

  bool m_StopOnDestroy = false;
  bool m_Overwrite = false;

  // On "SE".
  void Play(const std::string& name);
  // From whichever registered sheet holds the cue.
  void PlayBattle(const std::string& name);
  const std::deque<std::shared_ptr<SoundPlayBack>>& queue() const { return *m_Queue; }

  void OnDestroyed() override;

 private:
  void RegisterEvents();
  void Queue(const std::string& sheet, const std::string& name);
  eng::Transient<std::deque<std::shared_ptr<SoundPlayBack>>> m_Queue;
};

}  // namespace Vantor
