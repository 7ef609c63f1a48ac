/*
 * Runs the objects a story script puts on stage. The script objects start loading their prefab in
 * the constructor, StoryBgController in its first state, and the Create methods then turn a script
 * action into a player. While the prefab is not there, sequences come back as done players and the
 * setters do nothing. Tweens and load callbacks go through references that they test, since the
 * object can be gone before they run.
 */
#include "features/story/scene/StorySceneObjects.h"

#include <optional>

#include "assets/PathUtility.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/kits/skel/SkeletonAnimation.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace Vantor {

// ---- components

kit::skel::SkeletonGraphic* StoryTalkCharacterViewItem::skeletonGraphic() {
  // Searched on first use and kept; while nothing is found, the next call searches again.
  if (!m_SkeletonGraphic) m_SkeletonGraphic = GetComponentInChildren<kit::skel::SkeletonGraphic>();
  return m_SkeletonGraphic.get();
}

void StoryTalkEffect::Play() {
  // The search includes inactive objects, because the template leaves its particle object switched
  // off; it is switched on before Play so that the particles run.
  for (eng::anim::ParticleSystem* particles : GetComponentsInChildren<eng::anim::ParticleSystem>(true)) {
    if (!particles->sceneObject().activeSelf()) particles->sceneObject().SetActive(true);
    particles->Play();
  }
}

// ---- BackGround

BackGround::BackGround(IBehaviour* parent, eng::Transform* transform, const std::string& assetPath)
    : OrnObject(parent, transform) {
  // The load can finish after this object is gone, so the callback goes through a node reference.
  NodeRef<BackGround> self(this);
  backGroundPrefab().LoadAsync(*this, assetPath, [self] {
    StoryTalkBackGroundViewItem* loaded = self ? self->item() : nullptr;
    // White with alpha 0: the background stays invisible until a colour fade brings it in, and the
    // white leaves the picture's own colours untouched.
    if (loaded && loaded->m_Image) loaded->m_Image->SetColor(eng::Color(1, 1, 1, 0));
  });
}

ManagedPrefab<StoryTalkBackGroundViewItem>& BackGround::backGroundPrefab() {
  // Made on first use. item() reads the pointer directly instead, so asking for the view does not
  // create anything.
  if (!m_BackGroundPrefab) m_BackGroundPrefab = std::make_unique<ManagedPrefab<StoryTalkBackGroundViewItem>>(this, false, nullptr);
  return *m_BackGroundPrefab;
}

StoryTalkBackGroundViewItem* BackGround::item() const {
  return m_BackGroundPrefab ? m_BackGroundPrefab->entity() : nullptr;
}

std::unique_ptr<Story::SequencePlayer> BackGround::CreateColorFadeSequence(const Orn::BackGroundColorFade& fade) {
  StoryTalkBackGroundViewItem* loaded = item();
  if (!loaded || !loaded->m_Image) return Story::SequencePlayer::CreateDone();
  tw::Sequence sequence = tw::NewSequence();
  // Fades from the colour the image has when the tween starts, which just after loading is
  // transparent white.
  sequence.Append(tw::Color(eng::Ref<eng::ui::Graphic>(loaded->m_Image.get()), fade.toColor, fade.duration));
  return Story::SequencePlayer::CreateSequence(std::move(sequence));
}

std::unique_ptr<Story::TimelinePlayer> BackGround::CreateTimelinePlayer() {
  StoryTalkBackGroundViewItem* loaded = item();
  return Story::TimelinePlayer::Create(loaded ? loaded->m_Timeline.get() : nullptr);
}

// ---- Bubble

Bubble::Bubble(IBehaviour* parent, eng::Transform* transform, const std::string& name) : OrnObject(parent, transform) {
  bubblePrefab().LoadAsync(*this, PathUtility::GetBubblePrefabPath(name), nullptr);
}

ManagedPrefab<>& Bubble::bubblePrefab() {
  if (!m_BubblePrefab) m_BubblePrefab = std::make_unique<ManagedPrefab<>>(this, false, nullptr);
  return *m_BubblePrefab;
}

// ---- Effect

Effect::Effect(IBehaviour* parent, eng::Transform* transform, const std::string& name) : OrnObject(parent, transform) {
  NodeRef<Effect> self(this);
  talkEffectPrefab().LoadAsync(*this, PathUtility::GetStoryEffectPath(name), [self] {
    // Kept off until Play, so that an effect loaded ahead of its step is not seen.
    if (eng::SceneObject* made = self ? self->talkEffectPrefab().instance() : nullptr) made->SetActive(false);
  });
}

ManagedPrefab<StoryTalkEffect>& Effect::talkEffectPrefab() {
  if (!m_TalkEffectPrefab) m_TalkEffectPrefab = std::make_unique<ManagedPrefab<StoryTalkEffect>>(this, false, nullptr);
  return *m_TalkEffectPrefab;
}

StoryTalkEffect* Effect::talkEffect() const { return m_TalkEffectPrefab ? m_TalkEffectPrefab->entity() : nullptr; }

void Effect::Play() {
  eng::SceneObject* made = m_TalkEffectPrefab ? m_TalkEffectPrefab->instance() : nullptr;
  if (!made) return;
  made->SetActive(true);
  if (StoryTalkEffect* talk = talkEffect()) talk->Play();
}

void Effect::Stop() {
  if (eng::SceneObject* made = m_TalkEffectPrefab ? m_TalkEffectPrefab->instance() : nullptr) made->SetActive(false);
}

bool Effect::IsLoop() const {
  StoryTalkEffect* talk = talkEffect();
  return talk && talk->loop();
}

std::unique_ptr<Story::SequencePlayer> Effect::CreateSequence() {
  StoryTalkEffect* talk = talkEffect();
  if (!talk) return Story::SequencePlayer::CreateDone();
  // dummy is a clock: it runs from 0 to 1 and nothing is drawn from it. It gives the sequence the
  // effect's length, 0.8 s for a duration of 0.8.
  dummy = 0;
  Play();
  NodeRef<Effect> self(this);
  tw::Sequence sequence = tw::NewSequence();
  sequence.Append(tw::To<float>([self] { return self ? self->dummy : 0.0f; },
                                [self](float v) {
                                  if (self) self->dummy = v;
                                },
                                1.0f, talk->duration()));
  // Hooked to the kill and not to the completion, so a sequence cut short switches the effect off
  // too.
  sequence.OnKill([self] {
    if (self) self->Stop();
  });
  return Story::SequencePlayer::CreateSequence(std::move(sequence));
}

// ---- Character

namespace {

// Where a character comes from or leaves to, relative to the centre. A value outside the five
// cases gives nothing, and the move then leaves out the step that uses it; Center gives a real
// offset of zero.
std::optional<eng::Vector3> StoryCharacterOffset(Orn::CharaPosition position) {
  switch (position) {
    case Orn::CharaPosition::Center: return eng::Vector3(0, 0, 0);
    case Orn::CharaPosition::Right: return eng::Vector3(200, 0, 0);
    case Orn::CharaPosition::Left: return eng::Vector3(-200, 0, 0);
    case Orn::CharaPosition::Top: return eng::Vector3(0, 180, 0);
    case Orn::CharaPosition::Bottom: return eng::Vector3(0, -180, 0);
  }
  return std::nullopt;
}

// The image's alpha toward `to`, each step writing the colour's red, green and blue.
tw::Tween StoryCharacterAlpha(eng::ui::Image* target, eng::Color color, float to, float duration) {
  // The alpha is read from the image, so the caller must set the start value first. A colour set
  // on the image while this runs is replaced at the next step.
  eng::Ref<eng::ui::Image> image(target);
  return tw::To<float>([image] { return image ? image->color().a : 0.0f; },
                       [image, color](float a) {
                         if (image) image->SetColor(eng::Color(color.r, color.g, color.b, a));
                       },
                       to, duration);
}

// An anchored x (axis 0) or y (axis 1) move by `delta`.
tw::Tween StoryCharacterAnchorMove(eng::RectTransform* target, int axis, float delta, float duration, tw::Ease ease) {
  eng::Ref<eng::RectTransform> rect(target);
  tw::Tween tween = tw::To<float>(
      [rect, axis] { return rect ? (axis == 0 ? rect->anchoredPosition().x : rect->anchoredPosition().y) : 0.0f; },
      [rect, axis](float v) {
        if (!rect) return;
        eng::Vector2 p = rect->anchoredPosition();
        (axis == 0 ? p.x : p.y) = v;
        rect->SetAnchoredPosition(p);
      },
      delta, duration);
  // Relative, so delta counts from where the rect is when the tween starts, not from the anchor.
  tween.SetRelative().SetEase(ease);
  return tween;
}

tw::Tween StoryCharacterScale(eng::RectTransform* target, float to, float duration, tw::Ease ease) {
  tw::Tween tween = tw::Scale(eng::Ref<eng::Transform>(target), eng::Vector3(to, to, to), duration);
  tween.SetEase(ease);
  return tween;
}

tw::Tween StoryCharacterShake(eng::RectTransform* target, float duration) {
  eng::Ref<eng::RectTransform> rect(target);
  return tw::Shake(
      [rect] {
        eng::Vector2 p = rect ? rect->anchoredPosition() : eng::Vector2(0, 0);
        return eng::Vector3(p.x, p.y, 0);
      },
      [rect](eng::Vector3 v) {
        if (rect) rect->SetAnchoredPosition(eng::Vector2(v.x, v.y));
      },
      duration, eng::Vector3(30, 30, 0), 10, 90.0f, false, true);
}

}  // namespace

Character::Character(IBehaviour* parent, eng::Transform* transform, const std::string& assetName)
    : OrnObject(parent, transform) {
  characterPrefab().LoadAsync(*this, PathUtility::GetCharaStoryPrefabPathByAssetName(assetName), nullptr);
}

ManagedPrefab<>& Character::characterPrefab() {
  if (!m_CharacterPrefab) m_CharacterPrefab = std::make_unique<ManagedPrefab<>>(this, false, nullptr);
  return *m_CharacterPrefab;
}

eng::SceneObject* Character::instance() const { return m_CharacterPrefab ? m_CharacterPrefab->instance() : nullptr; }

eng::ui::Image* Character::image() const {
  eng::SceneObject* made = instance();
  return made ? made->GetComponentInChildren<eng::ui::Image>() : nullptr;
}

// Each result is opaque, and an unknown value gives white, which leaves the picture as painted.
eng::Color Character::GetColor(Orn::CharaColor color) {
  switch (color) {
    case Orn::CharaColor::Black: return eng::Color(0, 0, 0, 1);
    case Orn::CharaColor::Gray: return eng::Color(0.5f, 0.5f, 0.5f, 1);
    default: return eng::Color(1, 1, 1, 1);
  }
}

void Character::SetColor(eng::Color color) {
  if (eng::ui::Image* target = image()) target->SetColor(color);
}

// Mirrors by the sign of the x scale: -1 for Left, 1 for Right, with y and z kept. Another value
// leaves the facing as it was.
void Character::SetDir(Orn::CharaDir dir) {
  eng::SceneObject* made = instance();
  if (!made || (dir != Orn::CharaDir::Left && dir != Orn::CharaDir::Right)) return;
  eng::Vector3 scale = made->transform().localScale();
  scale.x = dir == Orn::CharaDir::Left ? -1.0f : 1.0f;
  made->transform().SetLocalScale(scale);
}

// Places the character at once and returns the motion as a player. Enter goes from the offset to
// the centre, Exit from the centre to the offset: entering from Right over 0.5 s starts at x = 200
// and ends at 0. Another enter value moves nothing and just takes the time.
std::unique_ptr<Story::SequencePlayer> Character::CreateMoveSequence(const Orn::CharacterMove& move) {
  eng::SceneObject* made = instance();
  if (!made) return Story::SequencePlayer::CreateDone();
  eng::Transform& transform = made->transform();
  eng::ui::Image* target = image();
  const std::optional<eng::Vector3> offset = StoryCharacterOffset(move.position);

  // As in Effect, dummy gives the sequence its length, so a step without move or fade still lasts
  // move.duration. The other tweens are joined to it and run at the same time.
  dummy = 0;
  NodeRef<Character> self(this);
  tw::Sequence sequence = tw::NewSequence();
  sequence.Append(tw::To<float>([self] { return self ? self->dummy : 0.0f; },
                                [self](float v) {
                                  if (self) self->dummy = v;
                                },
                                1.0f, move.duration));
  const eng::Color color = GetColor(move.color);
  if (move.enter == Orn::EnterExitType::Exit) {
    transform.SetLocalPosition(eng::Vector3(0, 0, 0));
    if (offset) sequence.Join(tw::Move(eng::Ref<eng::Transform>(&transform), *offset, move.duration, true));
    if (target && move.fade) {
      // The fade starts from the image's present alpha, so it has to be 1 here even if an earlier
      // exit left it at 0.
      target->SetColor(eng::Color(1, 1, 1, 1));
      sequence.Join(StoryCharacterAlpha(target, color, 0.0f, move.duration));
    } else if (target) {
      target->SetColor(color);
    }
  } else if (move.enter == Orn::EnterExitType::Enter) {
    if (offset) transform.SetLocalPosition(*offset);
    sequence.Join(tw::Move(eng::Ref<eng::Transform>(&transform), eng::Vector3(0, 0, 0), move.duration, true));
    if (target && move.fade) {
      // Transparent before the first step, or the character would flash up before fading in.
      target->SetColor(eng::Color(color.r, color.g, color.b, 0));
      sequence.Join(StoryCharacterAlpha(target, color, 1.0f, move.duration));
    } else if (target) {
      target->SetColor(color);
    }
  }
  return Story::SequencePlayer::CreateSequence(std::move(sequence));
}

std::unique_ptr<Story::SequencePlayer> Character::CreateSerifSequence(const Orn::CharacterSerif& serif) {
  if (!instance()) return Story::SequencePlayer::CreateDone();
  // Direction and colour apply at once, while the animation waits for the player. The colour is
  // opaque, so a character faded out by an exit can be seen again.
  SetDir(serif.dir);
  tw::Sequence sequence = BuildAnimation(serif.animation, tw::NewSequence());
  SetColor(GetColor(serif.color));
  return Story::SequencePlayer::CreateSequence(std::move(sequence));
}

void Character::BuildAnimation(tw::Sequence& sequence, Orn::CharaAnimation animation) {
  // Passes the caller's sequence through the overload below and stores the result back, so both
  // ways of building share one switch.
  sequence = BuildAnimation(animation, sequence);
}

tw::Sequence Character::BuildAnimation(Orn::CharaAnimation animation, tw::Sequence sequence) {
  eng::SceneObject* made = instance();
  eng::RectTransform* rect = made ? made->rectTransform() : nullptr;
  if (!rect) return sequence;
  bool first = true;
  // The first tween is joined, so it starts with whatever the caller added last; the rest follow
  // one after another. On an empty sequence it starts at 0.
  auto add = [&](tw::Tween tween) {
    if (first) sequence.Join(std::move(tween));
    else sequence.Append(std::move(tween));
    first = false;
  };
  using A = Orn::CharaAnimation;
  using E = tw::Ease;
  switch (animation) {
    case A::Joy: add(tw::AnchorJump(eng::Ref<eng::RectTransform>(rect), {0, 0}, 80, 1, 0.6f)); break;
    case A::Surprised: add(tw::AnchorJump(eng::Ref<eng::RectTransform>(rect), {0, 0}, 50, 1, 0.4f)); break;
    case A::Puzzled:
    case A::Refuse: {
      // The three legs add up to zero, so the character ends where it began: Puzzled goes 0, 50,
      // -50, 0 in 0.4 s, Refuse the same with 100.
      const float d = animation == A::Puzzled ? 50.0f : 100.0f;
      add(StoryCharacterAnchorMove(rect, 0, d, 0.1f, E::OutQuad));
      add(StoryCharacterAnchorMove(rect, 0, -2 * d, 0.2f, E::InOutQuad));
      add(StoryCharacterAnchorMove(rect, 0, d, 0.1f, E::InOutQuad));
      break;
    }
    case A::Delight:
      add(StoryCharacterAnchorMove(rect, 1, 200, 0.2f, E::OutQuad));
      add(StoryCharacterAnchorMove(rect, 1, -200, 0.2f, E::InQuad));
      break;
    case A::Nods:
      add(StoryCharacterAnchorMove(rect, 1, -100, 0.15f, E::OutQuad));
      add(StoryCharacterAnchorMove(rect, 1, 100, 0.15f, E::InQuad));
      break;
    case A::Spark:
    case A::Fear:
      add(StoryCharacterScale(rect, animation == A::Spark ? 1.2f : 0.8f, 0.2f, E::OutQuad));
      add(StoryCharacterScale(rect, 1.0f, 0.2f, E::InQuad));
      break;
    case A::Shake: add(StoryCharacterShake(rect, 0.5f)); break;
    case A::Damage: add(StoryCharacterShake(rect, 0.3f)); break;
    default: break;
  }
  return sequence;
}

void Character::PlayEffect(Effect* effect) {
  // A null effect replaces the remembered one as well, without stopping it; StopEffect then has
  // nothing to stop.
  m_Effect = effect;
  if (effect) effect->Play();
}

void Character::StopEffect() {
  if (Effect* remembered = m_Effect.get()) remembered->Stop();
}

// ---- StoryBgController

ManagedPrefab<StoryBgView>& StoryBgController::storyBgView() {
  if (!m_StoryBgView) m_StoryBgView = std::make_unique<ManagedPrefab<StoryBgView>>(this, false, nullptr);
  return *m_StoryBgView;
}

StoryBgView* StoryBgController::view() const { return m_StoryBgView ? m_StoryBgView->entity() : nullptr; }

// State 0 is loading. The load is started once, on entry, and later updates in that state poll it;
// when it is done the state goes to 1 and this method does nothing more.
void StoryBgController::OnUpdateState() {
  SubState& s = state();
  if (s.GetState() != 0) return;
  if (s.IsOnEnter()) storyBgView().LoadAsync(*this, PathUtility::GetStoryBackGroundPrefabPath("base"), nullptr);
  if (storyBgView().IsLoadingDone()) s.SetState(1);
}

}  // namespace Vantor
