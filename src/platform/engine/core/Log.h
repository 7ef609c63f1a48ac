#pragma once
// The engine log, process-wide. Write() may be called from any thread.
//  - Sinks see every line at once, on the writing thread; calls to sinks are serialised.
//  - Listeners (the log-message notice) run on the main thread: lines written there reach them at
//    once, lines from other threads are handed over through MainThreadQueue and arrive at the
//    next drain. A listener never receives the lines written while it is itself running.

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace eng {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// "Error", "Assert", "Warning", "Log", "Exception".
const char* ToString(LogType type);

// The message of the exception being handled ("unknown exception" when it is no std::exception); call it only
// inside a catch block.
std::string CurrentExceptionMessage();

struct LogLine {
  LogType type = LogType::Log;
  std::string message;
  std::string stackTrace;
};

using LogSink = std::function<void(const LogLine&)>;
using LogListener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

class Log {
 public:
  static void Write(LogType type, std::string message, std::string stackTrace = {});
  static void Info(std::string message) { Write(LogType::Log, std::move(message)); }
  static void Warning(std::string message) { Write(LogType::Warning, std::move(message)); }
  static void Error(std::string message) { Write(LogType::Error, std::move(message)); }
  static void Assert(std::string message) { Write(LogType::Assert, std::move(message)); }
  static void Exception(std::string message) { Write(LogType::Exception, std::move(message)); }
  // The message is e.what().
  static void Exception(const std::exception& e);

  // Returns an id for RemoveSink. A sink must not add or remove sinks; lines it writes itself are
  // not passed to the sinks again (they still reach the listeners).
  static int AddSink(LogSink sink);
  // After it returns the sink is not running on any thread and is never called again.
  static void RemoveSink(int id);
  // Writes "[Type] message" (and the stack trace on the next lines) to standard output.
  static int AddConsoleSink();

  // Main thread only. Returns an id for RemoveListener.
  static int AddListener(LogListener listener);
  static void RemoveListener(int id);

  // Drops every sink and listener (tests).
  static void Reset();
};

}  // namespace eng
