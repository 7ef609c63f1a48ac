#pragma once
// Copies the engine log's Error lines into "<persistent data folder>/<name>.log", one line each:
//   "[<local date and time>_<UTC milliseconds>] message:<message> stack:<stack trace>\n"
// The file is made owner-only (0600): it holds messages and stack traces. Init truncates it.
// Writing failures never leave the listener (which the engine log calls): the first one stops all further
// writing, and the listener never writes to the log itself, so nothing can recurse.

#include <memory>
#include <string>

#include "core/korvet/Singleton.h"
#include "platform/engine/core/Log.h"

namespace Korvet {

class LogFile : public Vantor::Singleton<LogFile> {
 public:
  LogFile() = default;
  ~LogFile() override;

  // Sets the path, creates or truncates the file and registers the listener (once; a second Init moves it to
  // the new file). When the file cannot be made, a warning is logged and nothing is written later.
  void Init(const std::string& fileName);
  void WriteLog(const std::string& message, const std::string& stackTrace, eng::LogType type);
  // Unregisters the listener, then releases the instance.
  void OnDestroy() override;

  const std::string& file_path() const { return state_->file_path; }
  // False once a write has failed (or the file could not be made).
  bool writable() const { return !state_->failed; }

  // "yyyy/MM/dd H:mm:ss" of the device's local time (the Japanese default form).
  static std::string LocalDateTimeText();

 private:
  struct State {
    std::string file_path;
    bool failed = true;
  };
  static void Write(State& state, const std::string& message, const std::string& stackTrace,
                    eng::LogType type) noexcept;
  static void Append(State& state, const std::string& line) noexcept;
  void Unregister();

  // Shared with the listener, so a listener the engine still holds never reaches a freed LogFile.
  std::shared_ptr<State> state_ = std::make_shared<State>();
  int listenerId_ = 0;
  bool registered_ = false;
};

}  // namespace Korvet
