#pragma once
// The one door from other threads to the main thread: process-wide, lock-guarded, drained by the
// engine at the start of each frame.

#include <cstddef>
#include <functional>
#include <thread>

namespace eng {

class MainThreadQueue {
 public:
  // Any thread. Actions posted by one thread run in the order they were posted.
  static void Post(std::function<void()> action);
  // Runs every action queued before the drain started; actions posted while it runs wait for the
  // next drain. An exception escaping an action is written as an Exception line and the drain
  // goes on. Returns the number of actions run.
  static std::size_t Drain();
  static std::size_t pending();

  // The main thread is the one that loaded the program until SetMainThread() is called (the
  // engine calls it on the thread that runs the frames).
  static void SetMainThread();
  static bool IsMainThread();
  static std::thread::id mainThreadId();

  // Drops pending actions and makes the calling thread the main thread (tests, new engines).
  static void Reset();
};

}  // namespace eng
