#pragma once
// The persistent runner of resumable tasks for code that is not itself a component:
//   CoroutineObject::Instance()->StartCoroutine(task);
// Its tasks advance once per frame for as long as the runner exists; it survives every scene change.

#include "core/korvet/SingletonComponent.h"

class CoroutineObject : public SingletonComponent<CoroutineObject> {
 public:
  CoroutineObject() = default;
  CoroutineObject(const CoroutineObject&) = default;

  // Makes the scene object "CoroutineObject" with the runner unless a live runner exists.
  static void Create();

 protected:
  void Awake() override;
};
