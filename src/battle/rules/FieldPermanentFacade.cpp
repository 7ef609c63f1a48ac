/*
 * Keeps the wanted animation, loop setting and direction of a unit's figure in m_Actor and applies
 * them once per frame. The setters only record a change and raise a dirty flag; OnFrameUpdate then
 * adjusts the figure's transform and passes the animation on. Shadow and camera changes take
 * effect at once.
 */
#include "battle/rules/FieldPermanentFacade.h"

#include "battle/direction/effects/Billboard.h"
#include "battle/rules/ActorExtension.h"
#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"

namespace Vantor {

FieldPermanentFacade::FieldPermanentFacade(const FieldPermanentFacade&) = default;

// Picks the loop setting from the type: Moving repeats, Attack plays once. A type not listed
// leaves the current animation running.
void FieldPermanentFacade::SetAnimation(ActorAnimeType type) {
  switch (type) {
    case ActorAnimeType::Idling:
    case ActorAnimeType::Setting:
    case ActorAnimeType::Moving:
      SetAnimation(type, true);
      break;
    case ActorAnimeType::Attack:
    case ActorAnimeType::Positive:
    case ActorAnimeType::Negative:
    case ActorAnimeType::Special:
      SetAnimation(type, false);
      break;
    default:
      break;
  }
}

void FieldPermanentFacade::SetAnimation(ActorAnimeType animation, bool loop) {
  // Compares the type alone, so asking for the current animation with another loop value changes
  // nothing.
  if (m_Actor.anime == animation) return;
  m_Actor.anime = animation;
  m_Actor.isLoop = loop;
  flag.AddFlag(Flag::AnimeDirty);
}

void FieldPermanentFacade::SetDir(ActorDirection dir) {
  if (m_Actor.dir == dir) return;
  m_Actor.dir = dir;
  flag.AddFlag(Flag::DirDirty);
}

void FieldPermanentFacade::SetShadowType(bool approximate) {
  // Remembered so that SetShadowActive(true) can bring back the same kind of shadow after hiding.
  // Just one of the two is on: the animation's own, or m_ShadowObj when approximate.
  isApproximate = approximate;
  if (ActorAnimation* anim = m_ActorAnimation.get()) anim->SetShadowActive(!approximate);
  Korvet::nsSceneObjectExtensions::SetActiveChanged(m_ShadowObj.get(), approximate);
  // Switching shadows on therefore also replaces a running Attack with looped Idling.
  SetAnimation(ActorAnimeType::Idling, true);
}

void FieldPermanentFacade::SetShadowActive(bool on) {
  if (on) {
    SetShadowType(isApproximate);
    return;
  }
  if (ActorAnimation* anim = m_ActorAnimation.get()) anim->SetShadowActive(false);
  Korvet::nsSceneObjectExtensions::SetActiveChanged(m_ShadowObj.get(), false);
}

void FieldPermanentFacade::SetCamera(eng::Camera* camera) {
  for (Billboard* billboard : GetComponentsInChildren<Billboard>(true)) billboard->SetTargetCamera(camera);
  for (eng::ui::Canvas* canvas : GetComponentsInChildren<eng::ui::Canvas>(true)) canvas->SetWorldCamera(camera);
}

void FieldPermanentFacade::OnFrameUpdate() {
  if (eng::Transform* figure = m_ActorTransform.get()) ActorExtension::ModifyTransform(m_Actor, *figure);
  ActorAnimation* anim = m_ActorAnimation.get();
  if (flag.OneTimeFlag(Flag::AnimeDirty) && anim) anim->SetAnimation(m_Actor.anime, m_Actor.isLoop);
  // A turn alone resends the unchanged animation, but only for figures with dominant-hand
  // animations; for others the transform step above is all that reads m_Actor.
  if (flag.OneTimeFlag(Flag::DirDirty) && anim && anim->hasDominantHandAnim())
    anim->SetAnimation(m_Actor.anime, m_Actor.isLoop);
}

}  // namespace Vantor
