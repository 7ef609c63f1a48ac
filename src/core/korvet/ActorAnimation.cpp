/*
 * Plays named motions on track 0 of one renderer, chosen when the component is enabled, and
 * repeats motion and speed on an optional shadow. SetAnimation turns a type into a name,
 * PlayAnimation checks it against the skeleton and starts it, and the completion listener leads
 * back to the handler through OnCompleteEvent. Until OnEnabled has chosen a renderer, a request to
 * play returns without effect.
 */
#include "core/korvet/ActorAnimation.h"

namespace Vantor {

namespace {
const char* const kIdling = "01-idling";
}

// Only the scene data is copied. The copy finds its own renderers, makes its own subscription when
// enabled, and has no handler until one is set.
ActorAnimation::ActorAnimation(const ActorAnimation& other)
    : eng::ComponentT<ActorAnimation, eng::Behaviour>(other),
      m_ShadowSkeletonAnimation(other.m_ShadowSkeletonAnimation),
      m_HasDominantHandAnim(other.m_HasDominantHandAnim) {}

kit::skel::SkeletonAnimation* ActorAnimation::skeletonAnimation() {
  if (!m_SkeletonAnimation) m_SkeletonAnimation = sceneObject().GetComponentInChildren<kit::skel::SkeletonAnimation>(true);
  return m_SkeletonAnimation.get();
}

kit::skel::SkeletonGraphic* ActorAnimation::skeletonGraphic() {
  if (!m_SkeletonGraphic) m_SkeletonGraphic = sceneObject().GetComponent<kit::skel::SkeletonGraphic>();
  return m_SkeletonGraphic.get();
}

// chosen_ holds either renderer as a plain Behaviour, so its skeleton and state interfaces are
// reached by dynamic_cast.
kit::skel::ISkeletonComponent* ActorAnimation::animation() const {
  return chosen_ ? dynamic_cast<kit::skel::ISkeletonComponent*>(chosen_.get()) : nullptr;
}

kit::skel::IAnimationStateComponent* ActorAnimation::animationState() const {
  return chosen_ ? dynamic_cast<kit::skel::IAnimationStateComponent*>(chosen_.get()) : nullptr;
}

// The world renderer wins when both exist. The state is read only after Initialize, so that the
// listener is attached to the one the renderer holds from then on.
void ActorAnimation::OnEnabled() {
  if (auto* world = skeletonAnimation()) {
    world->Initialize(true);
    chosen_ = world;
  } else if (auto* ui = skeletonGraphic()) {
    ui->Initialize(true);
    chosen_ = ui;
  } else {
    chosen_ = nullptr;
  }
  auto* holder = animationState();
  kit::skel::AnimationState* state = holder ? holder->state() : nullptr;
  *subscribedState_ = state;
  if (!state) return;
  // The listener holds a Ref and tests it, so a completion arriving after this component is
  // destroyed is dropped.
  eng::Ref<ActorAnimation> self(this);
  *subscription_ = state->Complete.AddListener([self](kit::skel::TrackEntry& e) {
    if (self) self->OnCompleteEvent(e);
  });
}

void ActorAnimation::OnDisabled() {
  // Only while the renderer that holds the state is alive; its state stays at the same place until then.
  auto* holder = animationState();
  if (*subscribedState_ && holder && holder->state() == *subscribedState_)
    (*subscribedState_)->Complete.RemoveListener(*subscription_);
  *subscribedState_ = nullptr;
}

void ActorAnimation::OnDestroyed() { onCompleteAnime_ = nullptr; }

void ActorAnimation::OnCompleteEvent(kit::skel::TrackEntry& entry) {
  if (entry.loop) return;
  if (onCompleteAnime_) onCompleteAnime_->OnComplete();
}

// The handler is a raw pointer that is not owned: it must outlive its use here or be replaced
// first. Call this after OnEnabled, or the closing idle request finds no renderer.
void ActorAnimation::Setup(ICompleteAnimationHandler* _fieldChara) {
  onCompleteAnime_ = _fieldChara;
  if (auto* world = skeletonAnimation()) {
    world->SetSortingLayerName("Chara");
    world->SetSortingOrder(1);
  }
  SetAnimation(ActorAnimeType::Idling, true);
}

void ActorAnimation::SetAnimation(ActorAnimeType _animeType, bool _isLoop) {
  ActorAnimeType type = _animeType;
  if (m_HasDominantHandAnim) {
    auto* world = skeletonAnimation();
    ActorAnimeType reverse = type;
    // A negative world x scale mirrors the drawing and so swaps the hands; the reverse variant
    // swaps them back. Attack at x scale -1 plays "04-attack-r", while Moving has no variant and
    // plays as it is.
    if (world && world->transform().lossyScale().x < 0 && ActorAnimeTypeExtension::TryGetReverseAnime(type, reverse))
      type = reverse;
  }
  PlayAnimation(ActorAnimeTypeExtension::GetName(type), _isLoop);
}

void ActorAnimation::PlayAnimation(std::string name, bool loop) {
  auto* skel = animation();
  if (!skel || !skel->skeleton() || !skel->skeletonData()) return;
  // Every new motion starts at normal speed.
  SetTimeScale(1);
  const kit::skel::SkeletonData* data = skel->skeletonData();
  // A missing motion is replaced by looping idle, which OnCompleteEvent ignores, so no completion
  // is reported for it. If idle is missing too, the current motion goes on, but at the speed just
  // reset to 1.
  if (!data->FindAnimation(name)) {
    if (!data->FindAnimation(kIdling)) return;
    name = kIdling;
    loop = true;
  }
  if (auto* world = skeletonAnimation()) world->ClearState();
  if (auto* ui = skeletonGraphic())
    if (auto* s = ui->state()) s->ClearTrack(0);
  if (auto* holder = animationState())
    if (auto* s = holder->state()) s->SetAnimation(0, name, loop);
  // The shadow gets the name and loop flag as resolved above, idle fallback included, to stay on
  // the same motion.
  if (m_ShadowSkeletonAnimation)
    if (auto* s = m_ShadowSkeletonAnimation->state()) s->SetAnimation(0, name, loop);
}

void ActorAnimation::SetTimeScale(float _timeScale) {
  if (auto* holder = animationState())
    if (auto* s = holder->state()) s->timeScale = _timeScale;
  if (m_ShadowSkeletonAnimation) m_ShadowSkeletonAnimation->timeScale = _timeScale;
}

float ActorAnimation::GetTimeScale() {
  auto* holder = animationState();
  auto* s = holder ? holder->state() : nullptr;
  // 0 is returned both for a missing state and for a speed set to 0.
  return s ? s->timeScale : 0.0f;
}

bool ActorAnimation::IsLoopAnimation() {
  auto* holder = animationState();
  auto* s = holder ? holder->state() : nullptr;
  if (!s) return false;
  auto current = s->GetCurrent(0);
  return current && current->loop;
}

bool ActorAnimation::HasAnimationType(ActorAnimeType _actorAnimeType) {
  // Looks for the exact motion, without the mirroring or idle fallback used in playing.
  auto* skel = animation();
  const kit::skel::SkeletonData* data = skel ? skel->skeletonData() : nullptr;
  return data && data->FindAnimation(ActorAnimeTypeExtension::GetName(_actorAnimeType));
}

void ActorAnimation::SetShadowActive(bool _value) {
  if (m_ShadowSkeletonAnimation) m_ShadowSkeletonAnimation->sceneObject().SetActive(_value);
}

void ActorAnimation::SetActive(bool _isActive) { sceneObject().SetActive(_isActive); }

}  // namespace Vantor
