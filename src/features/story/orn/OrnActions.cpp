/*
 * Turns action records into what happens on the story screen. RegisterOrnActions stores one start
 * function per kind through a static call, so the table belongs to no single interpreter and has
 * to be filled before records are started. A start reads its record, reaches views, characters,
 * backgrounds or sound through the interpreter, and adds players for what takes time. The title,
 * narration, talk, move and wait kinds finish with Hold, after their players have been added; the
 * others do not hold. Screens and views can be missing, so the lookup helpers return null rather
 * than fail.
 */
#include "features/story/orn/OrnActions.h"

#include <memory>
#include <string>

#include "assets/SoundManager.h"
#include "battle/rules/StoryBgImageEffect.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "features/story/orn/OrnInterpreter.h"
#include "features/story/scene/StoryLog.h"
#include "features/story/scene/StoryPresenter.h"
#include "features/story/scene/StorySceneObjects.h"
#include "features/story/scene/StoryTitlePresenter.h"
#include "features/story/scene/StoryViewItems.h"
#include "features/story/scene/UIStoryTextPlayer.h"
#include "platform/engine/core/RectTransform.h"
#include "ui/screens/UIController.h"
#include "features/story/scene/StoryScenePlayers.h"
#include "features/story/scene/StoryView.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace Vantor::Orn {

namespace {

using T = OrnActionType;

// R must be the record class whose kind is `type`. The compiler does not check the pair: with a
// wrong one the cast gives null and the start is skipped without a log line.
template <class R, class F>
void OrnRow(T type, F start) {
  // `start` is captured by value because the stored function outlives this call.
  OrnInterpreter::SetActionStart(type, [start](OrnInterpreter& in, OrnAction& action) {
    if (auto* record = dynamic_cast<R*>(&action)) start(in, *record);
  });
}

// Null when the interpreter has no owner or the owner has no sound manager; the sound rows then do
// nothing.
SoundManager* OrnSound(OrnInterpreter& in) {
  VM* owner = in.vm();
  return owner ? owner->soundManager.get() : nullptr;
}

// No script makes these kinds; a record of one is logged and skipped without a hold.
void OrnNotBuilt(T type, const char* text) {
  // Only the pointer is captured, so `text` has to outlive the table; the callers pass string
  // literals.
  OrnInterpreter::SetActionStart(type, [text](OrnInterpreter& in, OrnAction&) {
    Debug::LogError("OrnInterpreter " + in.setting.scriptPath + ": " + text);
  });
}

// Only warns. The callers return at once afterwards, so the record adds no player.
void OrnNeedsBackground(OrnInterpreter& in, const char* what) {
  Debug::LogWarning("OrnInterpreter " + in.setting.scriptPath + ": " + what + " needs the story background");
}

// A child screen of the story screen under its narration layer; null when it cannot be made.
template <class P>
P* OrnChildScreen(OrnInterpreter& in, UIType type) {
  VM* owner = in.vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  StoryPresenter* story = in.storyPresenter.get();
  StoryView* view = in.storyView();
  // All three are needed: the controller creates the screen, the story presenter is its parent,
  // and the view supplies the layer it goes on.
  if (!controller || !story || !view) return nullptr;
  // The cast also gives null when nothing was created or the screen is of another presenter class.
  return dynamic_cast<P*>(controller->CreateChild(static_cast<IUIPresenter&>(*story), type, view->narrationLayer()));
}

StoryTalkViewItem* OrnTalk(OrnInterpreter& in) {
  StoryView* view = in.storyView();
  return view ? view->storyTalkViewItem() : nullptr;
}

StoryNextButtonViewItem* OrnNextButton(OrnInterpreter& in) {
  StoryView* view = in.storyView();
  return view ? view->storyNextButtonViewItem() : nullptr;
}

// Absent, empty and noneEffect all mean that no effect was asked for, which is different from a
// name whose lookup fails.
bool OrnNamesEffect(const OptionalText& effect) {
  return effect && !effect->empty() && *effect != OrnInterpreter::noneEffect;
}

// The effect the script's name stands for; null when the lookup fails or is refused.
Effect* OrnEffect(OrnInterpreter& in, const std::string& name) {
  std::optional<std::string> id = in.EffectNameToId(name);
  return id ? in.GetEffect(*id) : nullptr;
}

// The tag and the blur go to the interpreter even without a view; only the bubble needs the talk
// item. CharacterSerif makes the same calls itself, because it adds the character's sequence
// between them.
void OrnTalkLook(OrnInterpreter& in, const OptionalText& tag, TalkBubbleType bubble) {
  in.SetNameTag(tag);
  in.SetTalkBlur(bubble);
  if (StoryTalkViewItem* talk = OrnTalk(in)) talk->SetTalkBubble(bubble);
}

}  // namespace

// Gives each kind from 0 to 23 exactly one row. The order of the rows does not matter, but the
// order of steps inside a row does.
void RegisterOrnActions() {
  OrnRow<Title>(T::Title, [](OrnInterpreter& in, Title& a) {
    in.storyLogs.push_back(StoryLog::Build(a));
    // The child screen may be null here; the player is still created and the hold still follows.
    in.AddPlayer(Story::UIPlayer::Create(OrnChildScreen<StoryTitlePresenter>(in, UIType::Story_Title), a));
    in.Hold();
  });
  OrnRow<Narration>(T::Narration, [](OrnInterpreter& in, Narration& a) {
    in.storyLogs.push_back(StoryLog::Build(a));
    StoryView* view = in.storyView();
    in.AddPlayer(Story::UIPlayer::Create(OrnChildScreen<StoryNarrationPresenter>(in, UIType::Story_Narration),
                                         view ? view->storyNextButtonViewItem() : nullptr, a));
    in.Hold();
  });
  OrnRow<ScreenChangeFilter>(T::ScreenChangeFilter, [](OrnInterpreter& in, ScreenChangeFilter& a) {
    StoryBgView* bg = in.storyBgView();
    // The effect component sits on the background's camera, so a missing view, camera or component
    // all end in the same warning.
    auto* effect = bg && bg->m_Camera ? bg->m_Camera->GetComponent<StoryBgImageEffectController>() : nullptr;
    if (!effect) return OrnNeedsBackground(in, "a filter change");
    // Both targets start at 0 and at most one is raised to 1. An unknown filter type returns
    // before any tween is made, leaving the current look alone.
    float gray = 0, sepia = 0;
    switch (a.filterType) {
      case ScreenFilterType::Default: break;
      case ScreenFilterType::Gray: gray = 1; break;
      case ScreenFilterType::Sepia: sepia = 1; break;
      default: return;
    }
    // The tween callbacks run after this function has returned, so they hold a Ref and test it on
    // each call instead of keeping the raw pointer.
    eng::Ref<StoryBgImageEffectController> target(effect);
    // Both tweens are added whatever the type, so that one look replaces the other. Going from
    // Sepia to Gray, grayScale runs to 1 while sepia runs back to 0 over the same duration.
    in.AddPlayer(Story::SequencePlayer::CreateSequence(tw::To<float>(
        [target] { return target ? target->grayScale() : 0.0f; },
        [target](float v) {
          if (target) target->set_grayScale(v);
        },
        gray, a.duration)));
    in.AddPlayer(Story::SequencePlayer::CreateSequence(tw::To<float>(
        [target] { return target ? target->sepia() : 0.0f; },
        [target](float v) {
          if (target) target->set_sepia(v);
        },
        sepia, a.duration)));
  });
  OrnRow<CameraShake>(T::CameraShake, [](OrnInterpreter& in, CameraShake& a) {
    StoryBgView* bg = in.storyBgView();
    auto* layer = bg ? dynamic_cast<eng::RectTransform*>(bg->m_BgLayer.get()) : nullptr;
    if (!layer) return OrnNeedsBackground(in, "a camera shake");
    // Strength in anchored-position units, the same on x and y: M shakes with {100, 100, 0}. An
    // unknown size returns without a player.
    float strength = 0;
    switch (a.shake) {
      case CameraShakeType::S: strength = 50; break;
      case CameraShakeType::M: strength = 100; break;
      case CameraShakeType::L: strength = 200; break;
      default: return;
    }
    eng::Ref<eng::RectTransform> target(layer);
    in.AddPlayer(Story::SequencePlayer::CreateSequence(tw::Shake(
        [target] {
          // The tween works on three axes and the anchored position on two, so z is read as 0,
          // shaken by 0 and dropped on writing.
          const eng::Vector2 p = target ? target->anchoredPosition() : eng::Vector2{};
          return eng::Vector3{p.x, p.y, 0};
        },
        [target](eng::Vector3 v) {
          if (target) target->SetAnchoredPosition({v.x, v.y});
        },
        a.duration, {strength, strength, 0}, 10, 90, false, true)));
  });
  OrnRow<CharacterSerif>(T::CharacterSerif, [](OrnInterpreter& in, CharacterSerif& a) {
    // May be null. The text, name tag and bubble are still shown then; only the steps that need a
    // character are left out.
    Character* chara = in.GetCharacter(a.name.value_or(""));
    in.storyLogs.push_back(StoryLog::Build(a));
    StoryTalkViewItem* talk = OrnTalk(in);
    in.AddPlayer(Story::TextPlayer::Create(talk ? talk->m_SerifTextPlayer.get() : nullptr, OrnNextButton(in), a.serif,
                                           chara));
    in.SetNameTag(a.tag);
    if (chara) in.AddPlayer(chara->CreateSerifSequence(a));
    in.SetTalkBlur(a.bubble);
    if (talk) talk->SetTalkBubble(a.bubble);
    // Without a named effect the one running on the character is stopped. A name that fails its
    // lookup falls through both branches and leaves the running effect as it was.
    if (!OrnNamesEffect(a.effect)) {
      if (chara) chara->StopEffect();
    } else if (Effect* effect = OrnEffect(in, *a.effect)) {
      // A looping effect is handed to the character, which can stop it on a later line, and is
      // dropped when there is no character. A one-shot effect becomes a player of its own.
      if (effect->IsLoop()) {
        if (chara) chara->PlayEffect(effect);
      } else {
        in.AddPlayer(effect->CreateSequence());
      }
    }
    in.Hold();
  });
  OrnRow<CharacterMove>(T::CharacterMove, [](OrnInterpreter& in, CharacterMove& a) {
    Character* chara = in.GetCharacter(a.name.value_or(""));
    if (chara) {
      in.AddPlayer(chara->CreateMoveSequence(a));
      chara->SetDir(a.dir);
    }
    // Done for a missing character too, so the talk window still follows the script.
    OrnTalkLook(in, a.tag, a.bubble);
    if (StoryTalkViewItem* talk = OrnTalk(in)) {
      const bool enter = a.enter == EnterExitType::Enter;
      // Only an exit stops the character's effect; an entry leaves it running.
      if (!enter && chara) chara->StopEffect();
      if (talk->m_CharacterNameTextPlayer) talk->m_CharacterNameTextPlayer->Setup(a.tag, false, nullptr);
      // The parts of the talk window overlap, and the exit mirrors the entry. On entry the bubble
      // fades in from 0 to 0.3, then line and name run from 0.2 to 0.5. On exit line and name go
      // first, from 0 to 0.3, and the bubble follows from 0.2 to 0.5.
      tw::Sequence plate = tw::NewSequence();
      const float to = enter ? 1.0f : 0.0f;
      if (talk->m_TalkBubbleCanvasGroup) plate.Insert(enter ? 0.0f : 0.2f, tw::Fade(talk->m_TalkBubbleCanvasGroup, to, 0.3f));
      if (talk->m_Line) plate.Insert(enter ? 0.2f : 0.0f, tw::ScaleX(talk->m_Line.get(), to, 0.3f));
      if (talk->m_CharacterNameCanvasGroup)
        plate.Insert(enter ? 0.2f : 0.0f, tw::Fade(talk->m_CharacterNameCanvasGroup, to, 0.3f));
      in.AddPlayer(Story::SequencePlayer::CreateSequence(plate));
    }
    // Unlike in CharacterSerif, a looping effect is added as a player as well, and naming no
    // effect stops nothing here.
    if (OrnNamesEffect(a.effect))
      if (Effect* effect = OrnEffect(in, *a.effect)) in.AddPlayer(effect->CreateSequence());
    in.Hold();
  });
  OrnRow<SystemTalkWindow>(T::SystemTalkWindow, [](OrnInterpreter& in, SystemTalkWindow& a) {
    in.storyLogs.push_back(StoryLog::Build(a));
    for (auto& [name, object] : in.objects)
      if (auto* chara = dynamic_cast<Character*>(object.get())) {
        chara->SetColor({1, 1, 1, 0});
        break;
      }
    StoryTalkViewItem* talk = OrnTalk(in);
    // The null character marks text that no one on screen speaks.
    in.AddPlayer(Story::TextPlayer::Create(talk ? talk->m_SerifTextPlayer.get() : nullptr, OrnNextButton(in), a.serif,
                                           nullptr));
    OrnTalkLook(in, a.tag, a.bubble);
    if (OrnNamesEffect(a.effect))
      if (Effect* effect = OrnEffect(in, *a.effect)) in.AddPlayer(effect->CreateSequence());
    in.Hold();
  });
  OrnRow<ScreenColorFade>(T::ScreenColorFade, [](OrnInterpreter& in, ScreenColorFade& a) {
    StoryView* view = in.storyView();
    eng::ui::Image* image = nullptr;
    if (a.target == ScreenFilter::Character) {
      image = view ? view->characterFilter() : nullptr;
    } else if (a.target == ScreenFilter::BackGround) {
      // With the Story flag set, the background view's own filter is used. The story view's
      // bgFilter is the fallback when the flag is off or there is no background view, but not when
      // that view exists with an empty filter.
      StoryBgView* bg = in.flag.HasFlag(OrnInterpreter::Flag::Story) ? in.storyBgView() : nullptr;
      image = bg ? bg->m_BgFilter.get() : view ? view->bgFilter() : nullptr;
    } else {
      // Taken for ScreenFilter::Screen and also for any value outside the enumeration.
      image = view ? view->screenFilter() : nullptr;
    }
    in.AddPlayer(Story::SequencePlayer::CreateColorFadeSequence(image, a.toColor, a.duration));
  });
  OrnRow<ScreenTransition>(T::ScreenTransition, [](OrnInterpreter& in, ScreenTransition& a) {
    StoryView* view = in.storyView();
    // The cover runs the transition itself: no player is added and no hold is made.
    if (StoryTransitionViewItem* cover = view ? view->transitionViewItem() : nullptr) cover->Play(a.type, a.isOut);
  });
  OrnRow<BackGroundColorFade>(T::BackGroundColorFade, [](OrnInterpreter& in, BackGroundColorFade& a) {
    // An absent name skips the lookup and ends in the same warning as a background that is not
    // found.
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
    // The counter is shared by all timed waits of this interpreter, so it goes back to 0 before
    // the tween reads it as its start.
    in.dummy = 0;
    NodeRef<OrnInterpreter> self(&in);
    // Nothing visible is moved: the tween exists only to last as long as the wait. For a duration
    // of 1.5 it takes dummy from 0 to 1.5 in that time.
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
    // An absent name is passed on as an empty string, as in the other rows that play music or
    // effects by name.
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
