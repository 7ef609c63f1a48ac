/*
 * Builds the "Systems" object and gives it one child per system, each carrying a single component.
 */
#include "core/app/SystemInstance.h"

#include "core/korvet/BackButtonController.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Http.h"
#include "core/korvet/nsSceneLoader.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

namespace Vantor {

namespace {

template <class T>
void AddSystem(const char* name, eng::Transform& parent) {
  eng::CreateObject(name, &parent).AddComponent<T>();
}

}  // namespace

// Nothing here looks for an existing "Systems", so a second call would build a second set;
// SharedObject::Init avoids that by returning early when its root exists.
void SystemInstance::Setup(eng::Transform* _parent) {
  Debug::Log("Instantiate Systems.");
  eng::Transform& systems = eng::CreateObject("Systems", _parent).transform();
  AddSystem<Korvet::BackButtonController>("BackButtonController", systems);
  AddSystem<Korvet::nsSceneLoader>("nsSceneLoader", systems);
  AddSystem<Korvet::Network::Http::Http>("Http", systems);
}

}  // namespace Vantor
