#pragma once
// The component on a unit's view asset: its figure's placement record, animation, colours and shadows, and
// the touch and pointer events of the figure. The actor is applied to the figure every frame; animation and
// direction requests are taken in the same pass.

#include <cstdint>

#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/SkelLegShadow.h"
#include "battle/rules/SkelObjectShadow.h"
#include "core/korvet/Actor.h"
#include "core/korvet/ActorAnimation.h"
#include "core/korvet/ActorAnimeType.h"
#include "battle/rules/ActorColor.h"
#include "core/korvet/MaskFlag.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Event.h"
#include "ui/widgets/TouchEvent.h"

namespace Vantor {

class FieldPermanentFacade : public eng::ComponentT<FieldPermanentFacade, eng::Behaviour>,
                             public IFieldPointerEventHandler {
 public:
  enum class Flag : uint32_t { None = 0, AnimeDirty = 1, DirDirty = 2 };

  FieldPermanentFacade() = default;
  // The asset's references and events; a fresh actor and no requests.
  FieldPermanentFacade(const FieldPermanentFacade& other);

  // Idling, Setting and Moving loop; Attack, Positive, Negative and Special play once; the mirrored types are
  // ignored.
  void SetAnimation(ActorAnimeType type);
  // Only a different animation is stored and requested; the same one is not restarted.
  void SetAnimation(ActorAnimeType animation, bool loop);
  void SetDir(ActorDirection dir);
  // The shadow skeleton without isApproximate, the simple shadow with it; then Idling is requested.
  void SetShadowType(bool isApproximate);
  // On: the kept shadow type again; off: neither shadow.
  void SetShadowActive(bool on);
  // Every billboard under the view faces the camera, every canvas under it draws through it.
  void SetCamera(eng::Camera* camera);

  void OnPointerEnter() override { m_OnPointerEnter.Invoke(); }
  void OnPointer() override { m_OnPointer.Invoke(); }
  void OnPointerExit() override { m_OnPointerExit.Invoke(); }
  // The asset binds the figure's gestures to these.
  void OnTapped(kit::gesture::Gesture& gesture) { m_OnTaped.Invoke(gesture); }
  void OnTransformStart(kit::gesture::Gesture& gesture) { m_OnTransformStart.Invoke(gesture); }
  void OnTransform(kit::gesture::Gesture& gesture) { m_OnTransform.Invoke(gesture); }
  void OnTransformComplete(kit::gesture::Gesture& gesture) { m_OnTransformComplete.Invoke(gesture); }

  Actor& actor() { return m_Actor; }
  eng::Transform* actorTransform() const { return m_ActorTransform.get(); }
  eng::Transform* canvasTransform() const { return m_CanvasTransform.get(); }
  ActorAnimation* actorAnimation() const { return m_ActorAnimation.get(); }
  ActorColor* actorColor() const { return m_ActorColor.get(); }
  eng::SceneObject* shadowObj() const { return m_ShadowObj.get(); }
  eng::anim::SpriteRenderer* spriteRendererShadow() const { return m_SpriteRendererShadow.get(); }
  SkelObjectShadow* skelObjShadow() const { return m_SkelObjShadow.get(); }
  SkelLegShadow* skelLegShadow() const { return m_SkelLegShadow.get(); }
  TouchEvent& onTapped() { return m_OnTaped; }
  TouchEvent& onTransformStart() { return m_OnTransformStart; }
  TouchEvent& onTransform() { return m_OnTransform; }
  TouchEvent& onTransformComplete() { return m_OnTransformComplete; }
  eng::ui::Event<>& onPointerEnter() { return m_OnPointerEnter; }
  eng::ui::Event<>& onPointer() { return m_OnPointer; }
  eng::ui::Event<>& onPointerExit() { return m_OnPointerExit; }

  eng::Fresh<Actor> m_Actor;
  bool isApproximate = false;
  eng::Ref<eng::Transform> m_ActorTransform;
  eng::Ref<eng::Transform> m_CanvasTransform;
  eng::Ref<ActorAnimation> m_ActorAnimation;
  eng::Ref<ActorColor> m_ActorColor;
  eng::Ref<eng::SceneObject> m_ShadowObj;
  eng::Ref<eng::anim::SpriteRenderer> m_SpriteRendererShadow;
  // The unit shadows on the shadow object.
  eng::Ref<SkelObjectShadow> m_SkelObjShadow;
  eng::Ref<SkelLegShadow> m_SkelLegShadow;
  TouchEvent m_OnTaped;
  TouchEvent m_OnTransformStart;
  TouchEvent m_OnTransform;
  TouchEvent m_OnTransformComplete;
  eng::ui::Event<> m_OnPointerEnter;
  eng::ui::Event<> m_OnPointer;
  eng::ui::Event<> m_OnPointerExit;
  eng::Fresh<Korvet::MaskFlag<Flag>> flag;

 protected:
  // The actor onto the figure; then the animation and direction requests.
  void OnFrameUpdate() override;
};

}  // namespace Vantor
