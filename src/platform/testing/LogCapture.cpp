/*
 * Collects log lines through a sink registered with Log for the object's lifetime. The sink may
 * run on other threads, so the sink and all the queries take the same mutex.
 */
#include "platform/testing/LogCapture.h"

namespace eng::testing {

namespace {
bool Matches(const LogLine& line, std::string_view text, std::optional<LogType> type) {
  // With no type given, lines of every type match; an empty text matches every message.
  return (!type || line.type == *type) && line.message.find(text) != std::string::npos;
}
}  // namespace

LogCapture::LogCapture() {
  // The sink captures this object's address, so it has to be removed before the object goes.
  sinkId_ = Log::AddSink([this](const LogLine& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(line);
  });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

bool LogCapture::Contains(std::string_view text, std::optional<LogType> type) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& line : lines_)
    if (Matches(line, text, type)) return true;
  return false;
}

std::size_t LogCapture::Count(std::string_view text, std::optional<LogType> type) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::size_t n = 0;
  for (const auto& line : lines_)
    if (Matches(line, text, type)) ++n;
  return n;
}

std::vector<LogLine> LogCapture::Take() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<LogLine> out;
  // Swapping under the lock empties the record without losing a line logged meanwhile.
  out.swap(lines_);
  return out;
}

std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

void LogCapture::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.clear();
}

}  // namespace eng::testing
