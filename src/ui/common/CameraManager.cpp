/*
 * Keeps a table of cameras by type and plays a position shake on the one asked for.
 */
#include "ui/common/CameraManager.h"

#include "platform/tween/TransformTweens.h"

namespace Vantor {

void CameraManager::Awake() {
  SingletonComponent<CameraManager>::Awake();
  if (battleMainCamera) RegisterCamera(CameraParam::Type::BattleMainCamera, battleMainCamera.get());
  if (uiCamera) RegisterCamera(CameraParam::Type::UICamera, uiCamera.get());
}

// Registering a type again replaces its camera, so a later shake moves the new one.
void CameraManager::RegisterCamera(CameraParam::Type type, eng::Camera* camera) { cameraDic[type] = camera; }

void CameraManager::ShakeCamera(CameraParam::Type type, float duration, float strength, int vibrato,
                                float randomness) {
  if (duration <= 0.0f) return;
  auto it = cameraDic.find(type);
  // An entry can outlast its camera, so the reference is checked too.
  if (it == cameraDic.end() || !it->second) return;
  tw::ShakePosition(&it->second->transform(), duration, strength, vibrato, randomness, true).Play();
}

}  // namespace Vantor
