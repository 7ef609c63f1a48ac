/*
 * Builds "Games" first, because both managers are attached beneath it; the camera manager is made
 * through CoreHost(), so this code needs none of its types.
 */
#include "core/app/GameInstance.h"

#include "core/app/ApplicationManager.h"
#include "core/app/CoreHost.h"
#include "core/korvet/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

namespace Vantor {

void GameInstance::Setup(eng::Transform* parent) {
  Debug::Log("Instantiate Games.");
  eng::Transform& games = eng::CreateObject("Games", parent).transform();
  eng::CreateObject("ApplicationManager", &games).AddComponent<ApplicationManager>();
  CoreHost().CreateCameraManager(&games);
}

}  // namespace Vantor
