#pragma once

#include "core/korvet/SingletonComponent.h"

namespace Vantor {

// The holder of the merged player data set; one per process.
class PlayerDataManager : public SingletonComponent<PlayerDataManager> {
 public:
  // Makes the scene object "PlayerDataManager" with the manager unless one exists; it lives for the
  // whole process.
  static void Create();

 protected:
  void Awake() override;
};

}  // namespace Vantor
