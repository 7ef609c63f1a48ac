#include "ui/widgets/TapEffect.h"

#include "core/app/SharedObject.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "ui/screens/UICamera.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

void TapEffect::OnStart() {
  if (eng::anim::ParticleSystem* particles = m_particleSystem.get()) particles->Stop();
  UICamera* ui = SharedObject::uiCamera.get();
  targetCamera = ui ? ui->camera() : nullptr;
  if (pressedListener_ == 0) {
    eng::Ref<TapEffect> self(this);
    pressedListener_ = kit::gesture::TouchManager::Instance().pointersPressed.AddListener(
        eng::WeakForward(self, &TapEffect::ProcessPressed));
  }
}

void TapEffect::OnDestroyed() {
  if (pressedListener_ == 0 || !eng::Engine::HasCurrent()) return;
  if (auto* touches = eng::Engine::Current().FindService<kit::gesture::TouchManager>())
    touches->pointersPressed.RemoveListener(pressedListener_);
  pressedListener_ = 0;
}

void TapEffect::ProcessPressed(kit::gesture::TouchManager&, const kit::gesture::PointerEventArgs&) {
  eng::anim::ParticleSystem* particles = m_particleSystem.get();
  if (!particles) return;
  const eng::Vector3 mouse = eng::Input::mousePosition();
  eng::Vector2 local{};
  if (eng::RectTransform* area = m_root.get())
    eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, {mouse.x, mouse.y}, targetCamera.get(),
                                                                 local);
  particles->transform().SetLocalPosition({local.x, local.y, 0.0f});
  particles->Simulate(eng::Time::unscaledDeltaTime(), true, true);
  displayFrame = DISPLAY_FRAME;
}

void TapEffect::EndBurst() {
  displayFrame = -1;
  if (eng::anim::ParticleSystem* particles = m_particleSystem.get())
    particles->Stop(true, eng::anim::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void TapEffect::OnFrameUpdate() {
  // Held at -1 once the burst is over, so the counter never runs out of range.
  if (displayFrame < 0) return;
  --displayFrame;
  eng::anim::ParticleSystem* particles = m_particleSystem.get();
  if (!particles) return;
  if (displayFrame < 0) {
    // Its frames are up: what is left of the burst goes, or it would stay on the screen, paused, until the next
    // tap (on a fast frame rate the frames end before the particles' lifetime does).
    EndBurst();
    return;
  }
  // A burst that has ended stays ended: stepping a stopped system would start a new burst.
  if (particles->isStopped()) {
    displayFrame = -1;
    return;
  }
  particles->Simulate(eng::Time::unscaledDeltaTime(), true, false);
}

}  // namespace Vantor
