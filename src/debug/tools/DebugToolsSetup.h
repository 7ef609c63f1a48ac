#pragma once
// What the debug tools add to a running client at start-up: the assertion window's log listener. (The debug
// records' registry rows are the game's own, debug/DebugPlayerRecords.h.)

namespace Vantor {

class DebugToolsSetup {
 public:
  static void Install();
};

}  // namespace Vantor
