#pragma once

#include "core/tree/NUIBehaviour.h"

namespace Vantor {

// Records asset load data.
class DataCollector : public NUIBehaviour {
 public:
  explicit DataCollector(IBehaviour* parent) : NUIBehaviour(parent, nullptr) {}
};

}  // namespace Vantor
