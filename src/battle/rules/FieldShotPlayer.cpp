/*
 * Flies a loaded effect from its start to a target and ends the node after the hit. Setup starts
 * the load, and OnLoaded places the effect and raises OnSetup, which lets OnUpdateState leave Pre.
 * Wait and Fly follow, and the end of the flight tween, not the update, moves the shot on to Hit.
 * Killing the node stops the tween and releases the effect.
 */
#include "battle/rules/FieldShotPlayer.h"

#include "core/korvet/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/tween/TransformTweens.h"

namespace Vantor {

namespace {

// The hit plays at least this long before the shot ends.
constexpr float kShotHitSeconds = 2.0f;

}  // namespace

FieldShotPlayer::FieldShotPlayer(IBehaviour* registry, eng::Transform* transform)
    : NUIBehaviour(registry, transform), manager(registry) {}

ManagedPrefab<FieldEffectAnimation>& FieldShotPlayer::effectPrefab() {
  if (!m_EffectPrefab) m_EffectPrefab = std::make_unique<ManagedPrefab<FieldEffectAnimation>>(this, false, nullptr);
  return *m_EffectPrefab;
}

void FieldShotPlayer::Setup(const std::string& path, const FieldShotPlayParameter& playParam) {
  param = playParam;
  m_Path = path;
  NodeRef<FieldShotPlayer> self(this);
  effectPrefab().LoadAsync(*this, path, eng::WeakListener(self, &FieldShotPlayer::OnLoaded));
}

// The effect is placed, turned and scaled before it is activated, so it never shows at the asset's
// own position.
void FieldShotPlayer::OnLoaded() {
  FieldEffectAnimation* fx = effect();
  if (!fx) return;  // the next update ends the shot
  eng::Transform& t = fx->transform();
  t.SetPosition(param.initPosition);
  t.SetRotation(eng::Quaternion::Euler(param.initRotation));
  t.SetLocalScale(eng::Vector3(param.initScale, param.initScale, param.initScale));
  flags.AddFlag(Flag::OnSetup);
  fx->sceneObject().SetActive(true);
}

// A load still under way is not a loss. A load that finished without error but yields no effect is
// one, and so is an effect destroyed later.
bool FieldShotPlayer::EffectLost() const {
  if (!m_EffectPrefab) return false;
  if (m_EffectPrefab->IsLoadFailed()) return true;
  const std::shared_ptr<Resource>& resource = m_EffectPrefab->resource();
  return resource && resource->IsLoadingDone() && !resource->HasError() && !effect();
}

void FieldShotPlayer::EndWithoutEffect() {
  Debug::LogErrorFormat("FieldShotPlayer: no animated effect at {0}", m_Path);
  Kill();
}

void FieldShotPlayer::EnterFly(FieldEffectAnimation& fx) {
  fx.Fly();
  eng::Transform& t = fx.transform();
  prePostion = t.position();
  flight = param.straight ? tw::Move(&t, param.toPosition, param.flyTime)
                          : tw::Jump(&t, param.toPosition, param.jumpPower, 1, param.flyTime);
  // The tween can complete after the node has gone or been killed, so both are checked before the
  // state is touched.
  NodeRef<FieldShotPlayer> self(this);
  flight.OnComplete([self] {
    if (FieldShotPlayer* me = self.get(); me && !me->IsKilled()) me->state().SetState(static_cast<int>(State::Hit));
  });
  flight.Play();
}

// The step runs from the take-off point, not from the last frame, as prePostion is set only in
// EnterFly. In an arc from (0,0,0), the effect at (2,2,0) points 45 degrees up, and at (6,2,0) it
// points lower.
void FieldShotPlayer::FaceFlight(FieldEffectAnimation& fx) const {
  eng::Transform& t = fx.transform();
  const eng::Vector3 step = t.position() - prePostion;
  t.SetRotation(step == eng::Vector3::zero ? eng::Quaternion::identity
                                           : eng::Quaternion::FromToRotation(eng::Vector3::forward, step));
}

void FieldShotPlayer::OnUpdateState() {
  if (IsKilled()) return;
  // Checked ahead of the states, so a failed load ends the shot even in Pre, where OnSetup would
  // never come.
  if (EffectLost()) {
    EndWithoutEffect();
    return;
  }
  switch (currentState()) {
    case State::Pre:
      // The flag is asked for only once the delay has run; an effect that loads early still waits
      // out the delay.
      if (state().WaitTime(param.delay) && flags.OneTimeFlag(Flag::OnSetup)) state().SetState(static_cast<int>(State::Wait));
      break;
    case State::Wait:
      if (state().WaitTime(param.waitTime)) state().SetState(static_cast<int>(State::Fly));
      break;
    case State::Fly:
      if (FieldEffectAnimation* fx = effect()) {
        if (state().IsOnEnter()) EnterFly(*fx);
        FaceFlight(*fx);
      }
      break;
    case State::Hit: {
      FieldEffectAnimation* fx = effect();
      if (!fx) break;
      if (state().IsOnEnter()) fx->Hit();
      // Both conditions must hold: a short hit stays for the minimum time, and a long one plays to
      // its end.
      if (fx->Done() && state().WaitTime(kShotHitSeconds)) {
        state().Term();
        Kill();
      }
      break;
    }
  }
}

void FieldShotPlayer::OnKill() {
  // The tween goes first, since it moves the transform of the effect released next.
  flight.Kill();
  if (m_EffectPrefab) m_EffectPrefab->Release();
}

}  // namespace Vantor
