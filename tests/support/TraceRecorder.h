#pragma once
// Records events with the frame they happened in, as "frame:event" lines, for frame-trace tables.

#include <string>
#include <vector>

#include "platform/engine/core/Time.h"

namespace test_support {

class TraceRecorder {
 public:
  void Mark(const std::string& event) { lines_.push_back(std::to_string(Frame()) + ":" + event); }
  // Frames counted from Start (the frame of Start is 0).
  void Start() { origin_ = eng::Time::frameCount(); }
  int Frame() const { return static_cast<int>(eng::Time::frameCount() - origin_); }

  const std::vector<std::string>& lines() const { return lines_; }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(lines_);
    return out;
  }
  bool Has(const std::string& line) const {
    for (const auto& l : lines_)
      if (l == line) return true;
    return false;
  }

 private:
  std::vector<std::string> lines_;
  long long origin_ = 0;
};

}  // namespace test_support
