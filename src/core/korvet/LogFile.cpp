#include "core/korvet/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/engine/core/Application.h"

namespace Korvet {

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Opens for writing, owner-only; an existing file with wider rights is tightened.
int OpenOwnerOnly(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kOwnerOnly);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ((st.st_mode & 0777) != kOwnerOnly && ::fchmod(fd, kOwnerOnly) != 0)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

LogFile::~LogFile() {
  // Only the shared state is reached by a listener left registered; it is kept alive by the listener.
  state_->failed = true;
}

std::string LogFile::LocalDateTimeText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[40];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

void LogFile::Init(const std::string& fileName) {
  Unregister();
  // A fresh state: a listener still queued for the old file writes nothing.
  state_->failed = true;
  state_ = std::make_shared<State>();
  state_->file_path = eng::Application::persistentDataPath() + "/" + fileName + ".log";
  int fd = OpenOwnerOnly(state_->file_path, O_TRUNC);
  if (fd < 0) {
    const int error = errno;
    eng::Log::Warning("[LogFile::Init] The log file could not be created: " + std::string(std::strerror(error)));
    return;
  }
  ::close(fd);
  state_->failed = false;
  std::shared_ptr<State> state = state_;
  listenerId_ = eng::Log::AddListener(
      [state](const std::string& message, const std::string& stackTrace, eng::LogType type) {
        Write(*state, message, stackTrace, type);
      });
  registered_ = true;
}

void LogFile::WriteLog(const std::string& message, const std::string& stackTrace, eng::LogType type) {
  Write(*state_, message, stackTrace, type);
}

void LogFile::Write(State& state, const std::string& message, const std::string& stackTrace,
                    eng::LogType type) noexcept {
  if (type != eng::LogType::Error || state.failed) return;
  try {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 1000;
    Append(state, "[" + LocalDateTimeText() + "_" + std::to_string(ms) + "] message:" + message +
                      " stack:" + stackTrace + "\n");
  } catch (...) {
    state.failed = true;
  }
}

void LogFile::Append(State& state, const std::string& line) noexcept {
  if (state.failed) return;
  int fd = OpenOwnerOnly(state.file_path, O_APPEND);
  if (fd < 0) {
    state.failed = true;
    return;
  }
  const bool ok = WriteAll(fd, line.data(), line.size());
  if (::close(fd) != 0 || !ok) state.failed = true;
}

void LogFile::Unregister() {
  if (!registered_) return;
  eng::Log::RemoveListener(listenerId_);
  registered_ = false;
}

void LogFile::OnDestroy() {
  Unregister();
  Vantor::Singleton<LogFile>::OnDestroy();
}

}  // namespace Korvet
