#pragma once
// Tutorial views that end when the test says so: each opened view shows until `viewing` is cleared.

#include <vector>

#include <nlohmann/json.hpp>

#include "features/tutorial/BattleCommandViewManager.h"

namespace Vantor::Tests {

class StepCommandViews : public BattleCommandViewManager {
 public:
  void CreateCommand(const nlohmann::json& commands) override {
    created.push_back(commands);
    remaining = static_cast<int>(commands.at("list").size());
  }
  void OpenCommandView() override {
    --remaining;
    ++opened;
    viewing = true;
  }
  bool IsCommandViewEnd() override { return !viewing; }
  bool IsExistCommand() const override { return remaining > 0; }
  bool IsView() const override { return viewing; }
  // Back to no command seen (a node is not copied).
  void Reset() {
    created.clear();
    remaining = opened = 0;
    viewing = false;
  }
  std::vector<nlohmann::json> created;
  int remaining = 0;
  int opened = 0;
  bool viewing = false;
};

}  // namespace Vantor::Tests
