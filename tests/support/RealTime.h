#pragma once
// Frames the test host at wall-clock pace, for tests whose peer answers on its own thread.

#include <chrono>
#include <functional>
#include <thread>

#include "platform/testing/Host.h"

namespace Vantor::testkit {

// Frames as long as real time passes (the manual clock follows the wall clock) until done or the limit.
inline bool RunReal(eng::testing::Host& host, const std::function<bool()>& done, double limitSeconds = 10) {
  auto start = std::chrono::steady_clock::now();
  auto last = start;
  while (!done()) {
    auto now = std::chrono::steady_clock::now();
    if (now - start > std::chrono::duration<double>(limitSeconds)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    now = std::chrono::steady_clock::now();
    host.Frame(std::chrono::duration<double>(now - last).count());
    last = now;
  }
  return true;
}

}  // namespace Vantor::testkit
