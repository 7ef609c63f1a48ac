#pragma once
// What the app waits on outside itself: HTTP transfers under way and sockets waiting on their peer (connecting, a
// message sent and nothing back yet, closing). A frame loop that steps its clock without sleeping while nothing
// is awaited (the client's --test-clock) asks InFlight::Count() before each frame.

#include <atomic>

namespace plat::web {

// One thing in flight while held. Any thread.
class InFlight {
 public:
  InFlight() = default;
  ~InFlight() { End(); }
  InFlight(const InFlight&) = delete;
  InFlight& operator=(const InFlight&) = delete;

  // Counts this one in; holding it again changes nothing.
  void Hold();
  // Counts it out; does nothing when it is not held.
  void End();
  bool held() const { return held_.load(); }

  // How many are held now, in the whole process.
  static int Count();

 private:
  std::atomic<bool> held_{false};
};

}  // namespace plat::web
