/*
 * Shows one mana icon through two kinds of particle instance: a lasting one made in Initialize,
 * which Play and NonActive start and stop, and short-lived ones made for each fill or use. Both
 * kinds come from MakeEffect, and a failed load ends in a null effect that the callers skip. The
 * images are switched separately, so they still change when no particles can be shown.
 */
#include "battle/direction/animation/BattleManaGaugeIcon.h"

#include <string>

#include "battle/direction/animation/BattleUIParts.h"
#include "core/korvet/Debug.h"
#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/World.h"

namespace Vantor {

namespace {
// Passes a null instance through, so the result of MakeEffect can be handed over unchecked.
eng::anim::ParticleSystem* ManaIconParticleOf(eng::SceneObject* instance) {
  return instance ? instance->GetComponentInChildren<eng::anim::ParticleSystem>(true) : nullptr;
}
}  // namespace

eng::SceneObject* BattleManaGaugeIcon::MakeEffect(std::string_view path) {
  std::shared_ptr<eng::Prefab> prefab = eng::Resources::Load<eng::Prefab>(path);
  // A prefab without a root counts as a failed load, since there would be nothing to instantiate.
  if (!prefab || !prefab->root()) {
    Debug::LogWarning("The mana gauge icon cannot load \"" + std::string(path) + "\"");
    return nullptr;
  }
  eng::SceneObject& effect = eng::Instantiate(*prefab, &transform());
  effect.transform().SetLocalPosition(eng::Vector3(0, 0, 0));
  effect.transform().SetLocalScale(eng::Vector3(50, 50, 50));
  return &effect;
}

void BattleManaGaugeIcon::Initialize() {
  use = BattleUIParts::Child(*this, "Use");
  img = BattleUIParts::Child(*this, "Img");
  // Both images start hidden: the fill appears with SetupInAnimation, the use mark with SetUse.
  Korvet::nsSceneObjectExtensions::SetActiveChanged(use.get(), false);
  Korvet::nsSceneObjectExtensions::SetActiveChanged(img.get(), false);
  activeEffect = ManaIconParticleOf(MakeEffect(kSettingEffectPath));
}

void BattleManaGaugeIcon::SetupPlayAnimation(Callback /*onComplete*/) {
  // Without the effect nothing is queued, so the queue has nothing to wait for.
  if (!activeEffect) return;
  activeEffect->Play();
  Enqueue(activeEffect.get(), WaitMode::WAIT);
}

void BattleManaGaugeIcon::NonActive() {
  if (activeEffect) activeEffect->Stop();
}

void BattleManaGaugeIcon::SetUse(bool isActive) { Korvet::nsSceneObjectExtensions::SetActiveChanged(use.get(), isActive); }

void BattleManaGaugeIcon::Burst(std::string_view path) {
  eng::SceneObject* instance = MakeEffect(path);
  eng::anim::ParticleSystem* effect = ManaIconParticleOf(instance);
  if (!effect) return;
  // Removal is scheduled at once, with the effect's duration as the delay, so bursts that follow
  // each other closely each run on an instance of their own and clear themselves away.
  eng::Destroy(*instance, effect->duration);
  // Not waited for, so a burst does not hold up what is queued after it.
  Enqueue(effect, WaitMode::NO_WAIT);
}

void BattleManaGaugeIcon::SetupInAnimation(Callback /*onComplete*/) {
  Korvet::nsSceneObjectExtensions::SetActiveChanged(img.get(), true);
  Burst(kSettingEffectPath);
}

void BattleManaGaugeIcon::SetupOutAnimation(Callback /*onComplete*/) {
  // Only the fill image goes; the use mark is left to SetUse.
  Korvet::nsSceneObjectExtensions::SetActiveChanged(img.get(), false);
  Burst(kUseEffectPath);
}

}  // namespace Vantor
