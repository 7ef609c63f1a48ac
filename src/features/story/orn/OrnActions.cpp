#include "features/story/orn/OrnActions.h"

#include <memory>
#include <string>

#include "assets/SoundManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "features/story/orn/OrnInterpreter.h"
#include "features/story/scene/StorySceneObjects.h"
#include "features/story/scene/StoryScenePlayers.h"
#include "features/story/scene/StoryView.h"
#include "platform/tween/Tween.h"

namespace Vantor::Orn {

namespace {

using T = OrnActionType;

template <class R, class F>
void OrnRow(T type, F start) {
  OrnInterpreter::SetActionStart(type, [start](OrnInterpreter& in, OrnAction& action) {
    if (auto* record = dynamic_cast<R*>(&action)) start(in, *record);
  });
}

SoundManager* OrnSound(OrnInterpreter& in) {
  VM* owner = in.vm();
  return owner ? owner->soundManager.get() : nullptr;
}

// No script makes these kinds; a record of one is logged and skipped without a hold.
void OrnNotBuilt(T type, const char* text) {
  OrnInterpreter::SetActionStart(type, [text](OrnInterpreter& in, OrnAction&) {
    Debug::LogError("OrnInterpreter " + in.setting.scriptPath + ": " + text);
  });
}

void OrnNeedsBackground(OrnInterpreter& in, const char* what) {
  Debug::LogWarning("OrnInterpreter " + in.setting.scriptPath + ": " + what + " needs the story background");
}

}  // namespace

void RegisterOrnActions() {
  OrnRow<ScreenColorFade>(T::ScreenColorFade, [](OrnInterpreter& in, ScreenColorFade& a) {
    StoryView* view = in.storyView();
    eng::ui::Image* image = nullptr;
    if (a.target == ScreenFilter::Character) {
      image = view ? view->characterFilter() : nullptr;
    } else if (a.target == ScreenFilter::BackGround) {
      StoryBgView* bg = in.flag.HasFlag(OrnInterpreter::Flag::Story) ? in.storyBgView() : nullptr;
      image = bg ? bg->m_BgFilter.get() : view ? view->bgFilter() : nullptr;
    } else {
      image = view ? view->screenFilter() : nullptr;
    }
    in.AddPlayer(Story::SequencePlayer::CreateColorFadeSequence(image, a.toColor, a.duration));
  });
  OrnRow<ScreenTransition>(T::ScreenTransition, [](OrnInterpreter& in, ScreenTransition& a) {
    StoryView* view = in.storyView();
    if (StoryTransitionViewItem* cover = view ? view->transitionViewItem() : nullptr) cover->Play(a.type, a.isOut);
  });
  OrnRow<BackGroundColorFade>(T::BackGroundColorFade, [](OrnInterpreter& in, BackGroundColorFade& a) {
    BackGround* bg = a.bgAssetName ? in.GetBackGround(*a.bgAssetName) : nullptr;
    if (!bg) return OrnNeedsBackground(in, "a background fade");
    in.AddPlayer(bg->CreateColorFadeSequence(a));
  });
  OrnRow<BackGroundPlayTimeline>(T::BackGroundPlayTimeline, [](OrnInterpreter& in, BackGroundPlayTimeline& a) {
    BackGround* bg = a.bgAssetName ? in.GetBackGround(*a.bgAssetName) : nullptr;
    if (!bg) return OrnNeedsBackground(in, "a background timeline");
    in.AddPlayer(bg->CreateTimelinePlayer());
  });
  OrnRow<EffectAttack>(T::EffectAttack, [](OrnInterpreter& in, EffectAttack& a) {
    // Only an empty name means none here; "none" is looked up like any other.
    if (!a.effect || a.effect->empty()) return;
    std::optional<std::string> id = in.EffectNameToId(*a.effect);
    if (!id) return;
    if (Effect* effect = in.GetEffect(*id)) in.AddPlayer(effect->CreateSequence());
  });
  OrnRow<SystemWait>(T::SystemWait, [](OrnInterpreter& in, SystemWait&) { in.Hold(); });
  OrnRow<SystemWaitTime>(T::SystemWaitTime, [](OrnInterpreter& in, SystemWaitTime& a) {
    in.dummy = 0;
    NodeRef<OrnInterpreter> self(&in);
    tw::Tween tween = tw::To<float>([self] { return self ? self->dummy : 0.0f; },
                                    [self](float v) {
                                      if (self) self->dummy = v;
                                    },
                                    a.duration, a.duration);
    in.AddPlayer(Story::SequencePlayer::CreateSequence(tween));
    in.Hold();
  });
  OrnNotBuilt(T::BackGroundCrossFade, "カラーフェードは未実装");
  OrnNotBuilt(T::SystemJump, "Jumpは未実装");
  OrnNotBuilt(T::SystemLabel, "Labelは未実装");
  OrnRow<SoundPlayBGM>(T::SoundPlayBGM, [](OrnInterpreter& in, SoundPlayBGM& a) {
    if (SoundManager* sound = OrnSound(in)) sound->PlayBgm(a.name.value_or(""), false, a.duration);
  });
  OrnRow<SoundCrossFadeBGM>(T::SoundCrossFadeBGM, [](OrnInterpreter& in, SoundCrossFadeBGM& a) {
    if (SoundManager* sound = OrnSound(in)) sound->CrossFadeBGM(a.toBgm.value_or(""), a.duration);
  });
  OrnRow<SoundStopBGM>(T::SoundStopBGM, [](OrnInterpreter& in, SoundStopBGM& a) {
    if (SoundManager* sound = OrnSound(in)) sound->FadeOutBgm(a.duration);
  });
  OrnRow<SoundPlaySE>(T::SoundPlaySE, [](OrnInterpreter& in, SoundPlaySE& a) {
    if (SoundManager* sound = OrnSound(in)) sound->PlaySe(a.name.value_or(""));
  });
  OrnRow<SoundPlayVoice>(T::SoundPlayVoice, [](OrnInterpreter& in, SoundPlayVoice& a) {
    // A sheet name the interpreter refused was never loaded: not played either.
    if (!a.name || !OrnInterpreter::IsPlainName(*a.name)) return;
    if (SoundManager* sound = OrnSound(in)) sound->PlayVoice(*a.name, a.voice.value_or(""), true);
  });
  OrnRow<SoundPlayBattleSE>(T::SoundPlayBattleSE, [](OrnInterpreter& in, SoundPlayBattleSE& a) {
    if (SoundManager* sound = OrnSound(in)) sound->PlayBattleSE(a.name.value_or(""));
  });
  OrnRow<SoundPlayStorySE>(T::SoundPlayStorySE, [](OrnInterpreter& in, SoundPlayStorySE& a) {
    if (SoundManager* sound = OrnSound(in)) sound->PlayStorySE(a.name.value_or(""));
  });
}

}  // namespace Vantor::Orn
