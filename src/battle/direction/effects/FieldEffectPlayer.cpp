/*
 * Takes an effect from load to end as a small state machine. Setup stores the parameters and
 * starts the load; the load callback places the instance and raises OnSetup; Pre waits for that
 * flag and the delay, and Play starts the effect and polls it until it ends. Every ending goes
 * through Kill, whose OnKill releases the prefab. The move variant replaces the delay, the placing
 * and the end test, and adds a tween.
 */
#include "battle/direction/effects/FieldEffectPlayer.h"

#include <cmath>

#include "battle/direction/effects/FieldEffectAnimation.h"
#include "core/korvet/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace Vantor {

namespace {

constexpr float kRadToDeg = 57.29578f;

void PlaceAt(eng::Transform& t, eng::Vector3 position, bool local) {
  if (local) {
    t.SetLocalPosition(position);
  } else {
    t.SetPosition(position);
  }
}

}  // namespace

void FieldEffectPlayer::Setup(const std::string& path, const FieldEffectPlayParameter& playParam) {
  // Stored before loading starts, since the load callback places the instance from it.
  param = playParam;
  Load(path, param.useOriginalPosition);
}

void FieldEffectPlayer::Load(const std::string& path, bool keepOwnTransform) {
  m_Prefab = keepOwnTransform ? std::make_unique<ManagedPrefab<>>(true, this, false, nullptr)
                              : std::make_unique<ManagedPrefab<>>(this, false, nullptr);
  // The load can finish after the player is gone; the callback then finds no node and does
  // nothing.
  NodeRef<FieldEffectPlayer> self(this);
  m_Prefab->LoadAsync(*this, path, [self, path] {
    if (FieldEffectPlayer* me = self.get()) me->OnLoaded(path);
  });
}

void FieldEffectPlayer::EndWithoutAsset(const std::string& path) {
  Debug::LogErrorFormat("FieldEffectPlayer: no effect asset at {0}", path);
  Kill();
}

void FieldEffectPlayer::OnLoaded(const std::string& path) {
  eng::SceneObject* effect = instance();
  if (!effect) {
    EndWithoutAsset(path);
    return;
  }
  Place(*effect);
  // Raised only after placing, so the effect cannot start playing at the wrong spot.
  flags.AddFlag(Flag::OnSetup);
}

void FieldEffectPlayer::Place(eng::SceneObject& effect) {
  eng::Transform& t = effect.transform();
  // Only the position is skipped for useOriginalPosition; rotation and scale are overwritten
  // either way.
  if (!param.useOriginalPosition) PlaceAt(t, param.initPosition, param.isLocalPosition);
  t.SetRotation(eng::Quaternion::Euler(param.initRotation));
  t.SetLocalScale(param.initScale);
}

// A cross-cast from the component to its interface; it gives null when the reference is empty.
IFieldEffect* FieldEffectPlayer::fieldEffect() const { return dynamic_cast<IFieldEffect*>(m_FieldEffect.get()); }

void FieldEffectPlayer::OnUpdateState() {
  if (IsKilled()) return;
  switch (static_cast<State>(state().GetState())) {
    case State::Pre:
      if (m_Prefab && m_Prefab->IsLoadFailed()) {
        EndWithoutAsset(m_Prefab->resource()->name());
        return;
      }
      // The delay runs from the player's start, so a slow load only postpones the start.
      if (state().WaitTime(Delay()) && flags.OneTimeFlag(Flag::OnSetup)) state().SetState(static_cast<int>(State::Play), true);
      break;
    case State::Play: {
      // Starting happens once on entry, while the end test below also runs on every later update.
      if (state().IsOnEnter()) {
        eng::SceneObject* effect = instance();
        eng::Component* found = nullptr;
        if (effect) {
          found = effect->GetComponent<FieldEffectAnimation>();
          if (!found) found = dynamic_cast<eng::Component*>(effect->GetComponent<IFieldEffect>());
        }
        if (!found) {
          Debug::LogAssertionFormat("{0} has no field effect component", m_Prefab ? m_Prefab->path() : std::string());
          Kill();
          return;
        }
        m_FieldEffect = found;
        fieldEffect()->Play();
        OnPlay(*effect);
      }
      IFieldEffect* effect = fieldEffect();
      // An effect destroyed under the player ends it too.
      if (!effect || IsEnd(*effect)) Kill();
      break;
    }
  }
}

void FieldEffectPlayer::OnKill() {
  m_FieldEffect = {};
  if (m_Prefab) m_Prefab->Release();
}

void FieldMoveEffectPlayer::Setup(const std::string& path, const FieldMoveEffectPlayParameter& playParam) {
  moveParam = playParam;
  Load(path, false);
}

void FieldMoveEffectPlayer::Place(eng::SceneObject& effect) {
  eng::Transform& t = effect.transform();
  PlaceAt(t, moveParam.initPosition, moveParam.isLocalPosition);
  const eng::Vector3 d = moveParam.targetPosition - moveParam.initPosition;
  // The angle is measured from +z towards +x and ignores height: a target straight along +x gives
  // atan2(1, 0), about 1.571 radians or 90 degrees. Equal start and target positions give 0.
  const float heading = moveParam.rad ? *moveParam.rad : std::atan2(d.x, d.z);
  t.SetRotation(eng::Quaternion::Euler(0, heading * kRadToDeg, 0));
  t.SetLocalScale(moveParam.initScale);
}

void FieldMoveEffectPlayer::OnPlay(eng::SceneObject& effect) {
  sequence = tw::NewSequence();
  // Uses the same local or world choice as the placing, so both ends of the move are in one space.
  sequence.Append(tw::Move(&effect.transform(), moveParam.targetPosition, moveParam.duration, moveParam.isLocalPosition)
                      .SetSnapping());
  sequence.Play();
}

bool FieldMoveEffectPlayer::IsEnd(IFieldEffect& effect) {
  // Both must be over: an effect done after 0.5 seconds on a 1 second move is kept until the move
  // ends.
  if (!effect.Done() || sequence.IsActive()) return false;
  return true;
}

void FieldMoveEffectPlayer::OnKill() {
  // Stops the move before the base releases the instance whose transform it drives.
  sequence.Kill();
  FieldEffectPlayer::OnKill();
}

}  // namespace Vantor
