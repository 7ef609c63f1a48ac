/*
 * Runs a buff's effect from load to removal. Setup stores the unit, the data and the camera, and
 * the simple buff then starts an asynchronous load. Each idle update applies the flags and moves
 * the effect to the unit, until Disable leads to the Term state, where the node kills itself.
 */
#include "battle/rules/FieldBuff.h"

#include "assets/PathUtility.h"
#include "battle/direction/effects/Billboard.h"
#include "battle/rules/IFieldObject.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace Vantor {

namespace {
// A detached buff's effect fades for this long before the node ends.
constexpr float kTermSeconds = 2.0f;
}  // namespace

// The call is virtual, so a subclass that overrides the four-argument form is reached from here
// too.
void FieldBuffBase::Setup(IFieldObject* attach, int32_t buffUid, const FieldBuffData& buffData) {
  Setup(attach, buffUid, buffData, nullptr);
}

void FieldBuffBase::Setup(IFieldObject* attach, int32_t buffUid, const FieldBuffData& buffData, eng::Camera* cam) {
  attachPermanent = attach;
  uid = buffUid;
  data = buffData;
  camera = cam;
}

void FieldBuffBase::LoadEffect(const std::string& path) {
  if (!m_BuffParticle) m_BuffParticle = std::make_unique<ManagedPrefab<FieldEffectParticle>>(this, false, nullptr);
  // The load can finish after the buff is gone, so the callback looks the node up again through a
  // reference instead of capturing this.
  NodeRef<FieldBuffBase> self(this);
  m_BuffParticle->LoadAsync(*this, path, [self] {
    FieldBuffBase* me = self.get();
    if (!me || !me->effectObject()) return;
    // Placed as soon as it is loaded, so the effect does not wait at the prefab's own position for
    // the next update.
    me->PlaceEffect();
    if (eng::Camera* cam = me->camera.get())
      if (auto* billboard = me->effectObject()->GetComponentInChildren<Billboard>(true)) billboard->SetTargetCamera(cam);
  });
}

void FieldBuffBase::PlaceEffect() {
  eng::SceneObject* effect = effectObject();
  // After Detach there is no unit, and the effect keeps its last position.
  if (!effect || !attachPermanent) return;
  effect->transform().SetPosition(flags.HasFlag(Flag::CollisionCenter) ? attachPermanent->GetCollisitionCenter()
                                                                       : attachPermanent->GetActorPosition());
}

void FieldBuffBase::StopEffect() {
  FieldEffectParticle* effect = particle();
  if (!effect) return;
  effect->Stop();
  effect->sceneObject().SetActive(false);
}

void FieldBuffBase::OnUpdateState() {
  if (IsKilled()) return;
  switch (static_cast<State>(state().GetState())) {
    case State::Idle: {
      // This changes the state but not the branch already chosen: the rest of the idle step still
      // runs, and Term is handled from a later update.
      if (flags.HasFlag(Flag::Disable)) state().SetState(static_cast<int>(State::Term));
      FieldEffectParticle* effect = particle();
      if (!effect) break;
      eng::SceneObject& object = effect->sceneObject();
      if (flags.HasFlag(Flag::Hide)) {
        if (object.activeSelf()) StopEffect();
      } else if (!object.activeSelf() || !flags.HasFlag(Flag::First)) {
        // First records that the effect has been started once. A prefab that arrives already
        // active therefore still gets its Play, and later restarts happen when the object is found
        // inactive, as StopEffect leaves it.
        flags.AddFlag(Flag::First);
        object.SetActive(true);
        effect->Play();
      }
      PlaceEffect();
      break;
    }
    case State::Term:
      // With no effect loaded there is nothing to wind down, so the node ends without the wait.
      if (!particle()) {
        Kill();
        break;
      }
      if (state().IsOnEnter()) StopEffect();
      if (state().WaitTime(kTermSeconds)) Kill();
      break;
  }
}

// Several types can share one asset: DamageCancel and EyeTarget both give "shield".
std::optional<FieldBuffSimple::Asset> FieldBuffSimple::AssetOf(FieldBuffType type) {
  using T = FieldBuffType;
  switch (type) {
    case T::CountDown1: return Asset{"countdown1"};
    case T::CountDown2: return Asset{"countdown2"};
    case T::CountDown3: return Asset{"countdown3"};
    case T::CountDown4: return Asset{"countdown4"};
    case T::Attackable: return Asset{"attackable2"};
    case T::Taunt: return Asset{"taunt", true};
    case T::DamageCancel:
    case T::EyeTarget: return Asset{"shield"};
    case T::Hide: return Asset{"hiding"};
    case T::NonRecoverable: return Asset{"negative"};
    case T::UnTarget:
    case T::NoSelection: return Asset{"untarget"};
    case T::DamageReduction:
    case T::Protection: return Asset{"protection"};
    case T::Substitute: return Asset{"guardian"};
    case T::NoAction: return Asset{"noAction"};
    case T::Range: return Asset{"range"};
    case T::MinionAttackable: return Asset{"attackable"};
    case T::NoFieldOut: return Asset{"nofieldout"};
    case T::InvalidSpell: return Asset{"spell_guard"};
    case T::DisabledSkill: return Asset{"disabledskill"};
    case T::FixedSkillTarget: return Asset{"super_taunt", true};
    default: return std::nullopt;
  }
}

void FieldBuffSimple::Setup(IFieldObject* attach, int32_t buffUid, const FieldBuffData& buffData) {
  Setup(attach, buffUid, buffData, nullptr);
}

void FieldBuffSimple::Setup(IFieldObject* attach, int32_t buffUid, const FieldBuffData& buffData, eng::Camera* cam) {
  FieldBuffBase::Setup(attach, buffUid, buffData, cam);
  // Callers must fill in prefabPath before Setup, since it is not derived from the buff type here.
  // The atCenter value of an asset likewise matters to placement only once the CollisionCenter
  // flag is set.
  LoadEffect(PathUtility::GetFieldBuff(prefabPath));
}

}  // namespace Vantor
