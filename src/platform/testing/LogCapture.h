#pragma once
// Records every log line with its type from construction to destruction; thread-safe.

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Log.h"

namespace eng::testing {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Whether a recorded message contains the text (of that type, when given).
  bool Contains(std::string_view text, std::optional<LogType> type = std::nullopt) const;
  // How many recorded messages contain the text (of that type, when given).
  std::size_t Count(std::string_view text, std::optional<LogType> type = std::nullopt) const;
  // The recorded lines, which are then forgotten.
  std::vector<LogLine> Take();
  std::vector<LogLine> lines() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
  int sinkId_ = 0;
};

}  // namespace eng::testing
