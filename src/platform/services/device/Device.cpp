/*
 * Answers device questions and opens URLs through static facades that look up the current engine's
 * DeviceService and forward to its backend. SystemDevice, the backend made when none is installed,
 * reads small files under /sys, uname and statvfs, and turns a failed read into an "unknown" value
 * instead of an error. URLs are checked in Browser before the backend sees them. The device id is
 * the one fact that is written to disk, and it is cached in memory after the first successful
 * call.
 */
#include "platform/services/device/Device.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <spawn.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/services/web/WebEncoding.h"

extern char** environ;

namespace plat::device {

namespace {

// A file that cannot be opened gives an empty string, which callers take as unknown. Trailing
// whitespace goes so that exact comparisons such as the one with "Battery" hold.
std::string ReadFirstLine(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  if (in) std::getline(in, line);
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  return line;
}

std::filesystem::path FirstBattery() {
  std::error_code ec;
  // With the error code passed in, a missing directory gives an empty range instead of an
  // exception, and the function returns an empty path.
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/power_supply", ec)) {
    if (ReadFirstLine(entry.path() / "type") == "Battery") return entry.path();
  }
  return {};
}

}  // namespace

void SystemDevice::OpenBrowser(const std::string& url) {
  // Recorded before the launch check, so the list also holds URLs for which no program was
  // started.
  openedUrls.push_back(url);
  if (!browser.launchDesktopBrowser || browser.program.empty()) return;
  // An argument vector, never a shell: the URL stays one argument whatever it holds.
  std::vector<char*> argv{const_cast<char*>(browser.program.c_str()), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawnp searches PATH, so a bare program name works. It returns the error number itself,
  // hence the comparison with 0 and not -1.
  if (posix_spawnp(&pid, browser.program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    eng::Log::Warning("Browser could not be started");
    return;
  }
  // Reaped on a detached thread so no zombie is left behind.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
}

std::string SystemDevice::deviceModel() {
  std::string vendor = ReadFirstLine("/sys/class/dmi/id/sys_vendor");
  std::string product = ReadFirstLine("/sys/class/dmi/id/product_name");
  // Joins the two with a space only when both exist: "V" and "P" give "V P", while "P" alone gives
  // "P".
  std::string model = vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
  if (!model.empty()) return model;
  utsname u{};
  return uname(&u) == 0 ? std::string(u.machine) : std::string("Unknown");
}

std::string SystemDevice::operatingSystem() {
  utsname u{};
  if (uname(&u) != 0) return "Unknown";
  return std::string(u.sysname) + " " + u.release;
}

std::string SystemDevice::deviceUniqueIdentifier() {
  // Looks in memory first, then in the file, and makes a new id last, so the answer stays the same
  // for the life of this object.
  if (!id_.empty()) return id_;
  // Without an engine there is no data folder: the path stays empty, and the id lives only in this
  // object.
  std::string dir = eng::Engine::HasCurrent() ? eng::Application::persistentDataPath() : std::string();
  std::filesystem::path file = dir.empty() ? std::filesystem::path() : std::filesystem::path(dir) / "device_id";
  if (!file.empty()) {
    std::string stored = ReadFirstLine(file);
    // 16 bytes written as two hex digits each make 32 characters. A stored line of another length,
    // such as one cut short, is passed over and a new id is made.
    if (stored.size() == 32) return id_ = stored;
  }
  unsigned char raw[16];
  // On failure id_ is still empty, so the next call tries again.
  if (RAND_bytes(raw, sizeof raw) != 1) return {};
  static const char* hex = "0123456789abcdef";
  for (unsigned char c : raw) {
    // High half first: 0xa7 gives 10, then 7, which adds "a7".
    id_ += hex[c >> 4];
    id_ += hex[c & 15];
  }
  if (!file.empty()) {
    // O_TRUNC clears a rejected older id, and mode 0600 lets only the owner read a newly created
    // file. If the open or the write fails, the id in memory is still returned.
    int fd = ::open(file.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
      if (::write(fd, id_.data(), id_.size()) != static_cast<ssize_t>(id_.size()))
        eng::Log::Warning("Device id could not be kept");
      ::close(fd);
    }
  }
  return id_;
}

float SystemDevice::batteryLevel() {
  std::filesystem::path battery = FirstBattery();
  if (battery.empty()) return -1.0f;
  std::string capacity = ReadFirstLine(battery / "capacity");
  // stoi throws on text that does not start with a number, so the first character is checked
  // beforehand. "87" becomes 0.87.
  if (capacity.empty() || !std::isdigit(static_cast<unsigned char>(capacity[0]))) return -1.0f;
  return std::stoi(capacity) / 100.0f;
}

BatteryStatus SystemDevice::batteryStatus() {
  std::filesystem::path battery = FirstBattery();
  if (battery.empty()) return BatteryStatus::Unknown;
  std::string status = ReadFirstLine(battery / "status");
  if (status == "Charging") return BatteryStatus::Charging;
  if (status == "Discharging") return BatteryStatus::Discharging;
  if (status == "Not charging") return BatteryStatus::NotCharging;
  if (status == "Full") return BatteryStatus::Full;
  return BatteryStatus::Unknown;
}

std::uint64_t SystemDevice::FreeBytes(const std::filesystem::path& path) {
  struct statvfs s {};
  if (statvfs(path.c_str(), &s) != 0) return 0;
  // f_bavail counts blocks of f_frsize bytes (the fundamental block size).
  std::uint64_t blockSize = s.f_frsize ? s.f_frsize : s.f_bsize;
  // f_bavail leaves out blocks reserved for privileged processes. 1000 blocks of 4096 bytes give
  // 4096000.
  return static_cast<std::uint64_t>(s.f_bavail) * blockSize;
}

DeviceService::DeviceService(eng::Engine& engine) {
  // The handler captures nothing: Browser::Open finds the service when it is called, and URLs
  // arriving this way pass the same check as direct calls.
  engine.application().openUrlHandler = [](const std::string& url) { Browser::Open(url); };
}

DeviceBackend& DeviceService::backend() {
  // Made on first use, so a backend installed earlier means no SystemDevice is created. Until then
  // installed() returns null.
  if (!backend_) backend_ = std::make_shared<SystemDevice>();
  return *backend_;
}

DeviceService& DeviceService::Current() { return eng::Engine::Current().Service<DeviceService>(); }

void ActivityIndicator::SetStyle(ActivityIndicatorStyle style) { DeviceService::Current().activityIndicator.style = style; }
ActivityIndicatorStyle ActivityIndicator::style() { return DeviceService::Current().activityIndicator.style; }
void ActivityIndicator::Start() {
  ActivityIndicatorState& state = DeviceService::Current().activityIndicator;
  state.running = true;
  // Counts calls, not changes of state: two Starts and one Stop leave running false and the count
  // at 2.
  ++state.startCount;
}
void ActivityIndicator::Stop() { DeviceService::Current().activityIndicator.running = false; }
bool ActivityIndicator::isRunning() { return DeviceService::Current().activityIndicator.running; }
int ActivityIndicator::startCount() { return DeviceService::Current().activityIndicator.startCount; }

void Clipboard::SetText(const std::string& text) { DeviceService::Current().backend().SetClipboardText(text); }
std::string Clipboard::GetText() { return DeviceService::Current().backend().ClipboardText(); }

bool Browser::IsAllowed(const std::string& url) {
  auto parts = web::ParseUrl(url);
  // The network rule: plain http only to a loopback host.
  if (!parts || (parts->scheme != "https" && !(parts->scheme == "http" && web::IsLoopbackHost(parts->host)))) return false;
  // Scans the raw text and not the parsed parts, so a control byte or space is refused wherever it
  // stands. Bytes from 0x80 up pass.
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f || c == ' ') return false;
  return true;
}

bool Browser::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    // The URL itself may carry a token or odd bytes: not logged.
    eng::Log::Warning("Browser refused a URL that is not https (or http to a loopback host)");
    return false;
  }
  DeviceService::Current().backend().OpenBrowser(url);
  // True means the URL was accepted and handed over; OpenBrowser returns nothing, so a failed
  // launch does not show here.
  return true;
}

std::string DeviceInfo::applicationVersion() { return eng::Application::version(); }
std::string DeviceInfo::platformName() { return eng::Application::platformName(); }
std::string DeviceInfo::deviceModel() { return DeviceService::Current().backend().deviceModel(); }
std::string DeviceInfo::operatingSystem() { return DeviceService::Current().backend().operatingSystem(); }
std::string DeviceInfo::systemLanguage() { return eng::ToString(eng::Application::systemLanguage()); }
std::string DeviceInfo::deviceUniqueIdentifier() { return DeviceService::Current().backend().deviceUniqueIdentifier(); }

float Battery::level() { return DeviceService::Current().backend().batteryLevel(); }
BatteryStatus Battery::status() { return DeviceService::Current().backend().batteryStatus(); }

std::uint64_t Storage::FreeBytes(const std::filesystem::path& path) {
  return DeviceService::Current().backend().FreeBytes(path);
}

}  // namespace plat::device
