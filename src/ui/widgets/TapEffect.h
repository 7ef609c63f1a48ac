#pragma once
// A particle burst wherever the player touches the screen, run on unscaled time so it plays in a pause too.

#include <cstdint>

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/gesture/TouchManager.h"

namespace Vantor {

class TapEffect : public eng::ComponentT<TapEffect, Korvet::BaseBehaviour> {
 public:
  static constexpr int32_t DISPLAY_FRAME = 60;

  eng::RectTransform* root() const { return m_root.get(); }
  eng::anim::ParticleSystem* particleSystem() const { return m_particleSystem.get(); }

  // Restarts the burst at the current pointer position.
  virtual void ProcessPressed(kit::gesture::TouchManager& sender, const kit::gesture::PointerEventArgs& args);
  // Whether a burst is on the screen, and ending it at once, its particles gone.
  bool IsShowing() const { return displayFrame >= 0; }
  void EndBurst();

  // Set in the layout.
  eng::Ref<eng::RectTransform> m_root;
  eng::Ref<eng::anim::ParticleSystem> m_particleSystem;
  int32_t displayFrame = DISPLAY_FRAME;
  eng::Ref<eng::Camera> targetCamera;

 protected:
  void OnStart() override;
  void OnFrameUpdate() override;
  void OnDestroyed() override;

 private:
  int pressedListener_ = 0;
};

}  // namespace Vantor
