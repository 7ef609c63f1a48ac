/*
 * Create makes a scene object carrying the runner, and Awake exempts it from scene unloading.
 */
#include "core/korvet/CoroutineObject.h"

#include "platform/engine/core/World.h"

void CoroutineObject::Create() {
  if (IsInstance()) return;
  eng::CreateObject("CoroutineObject").AddComponent<CoroutineObject>();
}

void CoroutineObject::Awake() {
  SingletonComponent::Awake();
  DontDestroyOnLoad();
}
