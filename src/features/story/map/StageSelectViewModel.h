#pragma once
// What the stage select screen shows of one battle stage; the map model fills its missions.

#include <cstdint>
#include <string>

namespace Vantor::UI {

struct StageSelectViewModel {
  // A battle mission of a stage.
  struct Mission {
    int32_t missionId = 0;
    bool complete = false;
    std::string text;
    bool operator==(const Mission&) const = default;
  };
};

}  // namespace Vantor::UI
