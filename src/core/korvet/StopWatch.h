#pragma once
// A scoped timer: started when made, it logs "<label> Time:<seconds>" when disposed (or destroyed).

#include <chrono>
#include <string>

namespace Korvet {

class StopWatch {
 public:
  explicit StopWatch(std::string text);
  StopWatch(const StopWatch&) = delete;
  StopWatch& operator=(const StopWatch&) = delete;
  ~StopWatch();

  // Seconds since the start; the watch keeps running (stopped: the time until Dispose).
  double GetResult() const;
  // Stops the watch and writes the line to the engine log; once.
  void Dispose();

  std::string text;

 private:
  struct Watch {
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::time_point stop;
    bool running = true;
  };
  Watch stopWatch;
};

}  // namespace Korvet
