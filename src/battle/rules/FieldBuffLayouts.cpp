/*
 * Registers one prefab template for each distinct buff asset name, and one for the target cursor.
 * The names come from asking FieldBuffSimple::AssetOf about the entries of the buff type table, so
 * a type that gains an asset there gets its template here without a change. The cursor's view is
 * wired by hand to the animator and the icons built beside it.
 */
#include "battle/rules/FieldBuffLayouts.h"

#include <set>
#include <string>

#include "assets/PathUtility.h"
#include "battle/direction/animation/BattleDecorations.h"
#include "battle/direction/effects/Billboard.h"
#include "battle/direction/effects/FieldEffectParticle.h"
#include "battle/rules/FieldBuff.h"
#include "battle/rules/FieldLayouts.h"
#include "battle/rules/TargetCursor.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/assets/Prefab.h"

namespace Vantor {

namespace {

// Gets a single state and no transition, so the three parameters can be set without moving the
// animator out of Idle.
std::shared_ptr<eng::anim::AnimatorController> TargetCursorAnimator() {
  using eng::anim::AnimatorControllerParameterType;
  auto controller = eng::anim::AnimatorController::Create("TargetCursor");
  controller->AddParameter("TargetEnable", AnimatorControllerParameterType::Bool);
  controller->AddParameter("TargetDisable", AnimatorControllerParameterType::Bool);
  controller->AddParameter("PreTarget", AnimatorControllerParameterType::Bool);
  controller->baseLayer().AddState("Idle");
  controller->baseLayer().defaultState = "Idle";
  return controller;
}

}  // namespace

void RegisterFieldBuffLayouts(eng::PrefabRegistry& registry) {
  // A set, because types may share an asset name and each path should be registered once.
  std::set<std::string> names;
  for (const auto& entry : NameTable(FieldBuffType::Unknown))
    if (auto asset = FieldBuffSimple::AssetOf(entry.value)) names.emplace(asset->name);
  for (const std::string& name : names) {
    // Takes the name by value, so the builder does not depend on the local set.
    registry.Add(PathUtility::GetFieldBuff(name), [name](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root(name);
      eng::PrefabNode loop = root.Child(name + " loop");
      auto& particles = loop.Add<eng::anim::ParticleSystem>();
      // As long as the 1.5 s tick on which FieldBuffOwner changes the shown buff.
      particles.duration = 1.5f;
      particles.startLifetime = 1.5f;
      particles.loop = true;
      particles.playOnAwake = false;
      root.Add<FieldEffectParticle>();
      root.Add<Billboard>();
      PutOnFieldLayer(root.object());
    });
  }
  registry.Add(PathUtility::GetFieldPermanentUtility("targetcursor"), [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = b.Root("targetcursor");
    auto& view = root.Add<TargetCursorView>();
    auto& animator = root.Add<eng::anim::Animator>();
    animator.SetController(TargetCursorAnimator());
    view.m_Animator = &animator;
    // Both icons start inactive and stay so until something switches them on.
    view.m_DeathBrow = &root.Child("DeathBrow").Active(false).object();
    view.m_FriendlyFire = &root.Child("FriendlyFire").Active(false).object();
    // The cursor's ring swings to and fro without end while the cursor stands.
    root.Child("Decoration").Add<BattleTargetCoursor>();
  });
}

}  // namespace Vantor
