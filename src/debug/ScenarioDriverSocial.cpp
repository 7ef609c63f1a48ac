// The social road's record: the home screen's badge counts as they change.
#include <string>

#include "core/app/Core.h"
#include "debug/ScenarioDriver.h"
#include "features/home/HomePresenter.h"
#include "ui/screens/UIController.h"

namespace Vantor {

// Samples the home screen's gift, mission and friend counts on each call and keeps them as a
// history that BadgeLines prints per badge.
void ScenarioDriver::ObserveBadges() {
  UIController* ui = Core::IsEnable() ? Core::uiController() : nullptr;
  if (!ui) return;
  for (const UIPresenterRef& ref : ui->presenters()) {
    auto* home = dynamic_cast<HomePresenter*>(ref.get());
    if (!home || ref.killed() || !home->model) continue;
    const std::array<int32_t, 3> now = {home->model->gift.count, home->model->mission.count, home->model->friend_.count};
    // Stores a sample only when it differs from the last, so an unchanged screen adds nothing
    // however often it is read.
    if (badgeCounts_.empty() || badgeCounts_.back() != now) badgeCounts_.push_back(now);
  }
}

std::string ScenarioDriver::BadgeLines() const {
  if (badgeCounts_.empty()) return "badge counts: not read\n";
  static const char* const kNames[] = {"gift", "mission", "friend"};
  std::string out = "badge counts:";
  for (size_t badge = 0; badge < 3; ++badge) {
    out += badge == 0 ? " " : ", ";
    out += kNames[badge];
    for (size_t i = 0; i < badgeCounts_.size(); ++i) {
      // A sample is stored when any badge changes, so the others repeat: {1,0,0} then {1,2,0}
      // prints "gift 1, mission 0 -> 2, friend 0".
      if (i > 0 && badgeCounts_[i][badge] == badgeCounts_[i - 1][badge]) continue;
      out += (i == 0 ? " " : " -> ") + std::to_string(badgeCounts_[i][badge]);
    }
  }
  return out + "\n";
}

}  // namespace Vantor
