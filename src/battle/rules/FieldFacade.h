#pragma once
// The components of the field asset: the facade on its root (the light's dimming and recovery, the camera
// fit, the background tap), the board's references and the scene's action locator.

#include "battle/rules/CameraTarget.h"
#include "battle/rules/FieldEventSystem.h"
#include "core/korvet/SingletonComponent.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Light.h"
#include "ui/widgets/TouchEvent.h"

namespace Vantor {

class FieldAvatarFacade;
class FieldTileGrid;

// The board: the two avatar places (own side first), the tile grid and the markers of the right and left
// edge that the camera must keep in view.
class FieldGame : public eng::ComponentT<FieldGame, eng::Behaviour> {
 public:
  eng::Ref<FieldAvatarFacade> m_PlayerFace;
  eng::Ref<FieldAvatarFacade> m_OpponentFace;
  eng::Ref<FieldTileGrid> m_Grid;
  eng::Ref<eng::Transform> m_CameraUnderLimitR;
  eng::Ref<eng::Transform> m_CameraUnderLimitL;
};

// Found through the scene; it has nothing of its own.
class FieldActionLocator : public SingletonComponent<FieldActionLocator> {};

class FieldFacade : public eng::ComponentT<FieldFacade, eng::Behaviour> {
 public:
  // The event system on the same object, looked up on first use when the asset sets none.
  FieldEventSystem* fieldEventSystem();
  eng::Light* light() const { return m_Light.get(); }
  float targetIntensityRate() const { return m_TargetIntensityRate; }
  void SetTargetIntensityRate(float rate) { m_TargetIntensityRate = rate; }
  bool fixedIntensity() const { return m_FixedIntensity; }
  void SetFixedIntensity(bool on) { m_FixedIntensity = on; }
  bool isApproximate() const { return m_IsApproximate; }
  CameraTarget* cameraTarget() const { return m_CameraTarget.get(); }
  eng::Transform* characterLayout() const { return m_CharacterLayout.get(); }
  FieldGame* fieldGame() const { return m_FieldGame.get(); }
  TouchEvent& onTapField() { return m_OnTapField; }

  // The background's tap gesture is bound to it in the asset.
  void OnTapField(kit::gesture::Gesture& gesture) { m_OnTapField.Invoke(gesture); }

  eng::Ref<FieldEventSystem> m_FieldEventSystem;
  eng::Ref<eng::Light> m_Light;
  float defaultIntensity = 0.0f;
  float m_TargetIntensityRate = 1.0f;
  bool m_FixedIntensity = false;
  float intensityTimer = 1.0f;
  bool m_IsApproximate = false;
  eng::Ref<CameraTarget> m_CameraTarget;
  eng::Ref<eng::Transform> m_CharacterLayout;
  eng::Ref<FieldGame> m_FieldGame;
  TouchEvent m_OnTapField;

  static constexpr float kRecoverDelay = 0.33f;
  static constexpr float kRecoverStep = 0.1f;

 protected:
  // Keeps the light's intensity and widens the camera distance until both limit markers are in view.
  void OnWake() override;
  // The light follows the rate; the rate climbs back once the last lowering is old enough.
  void OnFrameUpdate() override;
};

}  // namespace Vantor
