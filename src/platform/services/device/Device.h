#pragma once
// Device facts and the clipboard and browser: static facades over the engine's DeviceService, whose
// backend is the real system or, in tests, FakeDevice (platform/testing).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace plat::device {

enum class BatteryStatus { Unknown = 0, Charging = 1, Discharging = 2, NotCharging = 3, Full = 4 };

// The platform's spinning activity indicator.
enum class ActivityIndicatorStyle { DontShow = -1, Large = 0, InversedLarge = 1, Small = 2, InversedSmall = 3 };

// What the indicator shows; kept per engine (a desktop build has no native spinner to drive).
struct ActivityIndicatorState {
  ActivityIndicatorStyle style = ActivityIndicatorStyle::DontShow;
  bool running = false;
  int startCount = 0;
};

struct BrowserSettings {
  // Off: Open only records the URL. On: the program is started with the URL as its one argument
  // (an argument vector, no shell).
  bool launchDesktopBrowser = false;
  std::string program = "xdg-open";
};

class DeviceBackend {
 public:
  virtual ~DeviceBackend() = default;
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual std::string ClipboardText() = 0;
  // The URL has passed the scheme check.
  virtual void OpenBrowser(const std::string& url) = 0;
  virtual std::string deviceModel() = 0;
  virtual std::string operatingSystem() = 0;
  virtual std::string deviceUniqueIdentifier() = 0;
  virtual float batteryLevel() = 0;  // 0..1, -1 when unknown
  virtual BatteryStatus batteryStatus() = 0;
  virtual std::uint64_t FreeBytes(const std::filesystem::path& path) = 0;
};

// The real one: the clipboard is kept in the process (a window layer may map it), facts come from
// uname, /sys and statvfs; the device id is made once and kept in the data folder.
class SystemDevice final : public DeviceBackend {
 public:
  BrowserSettings browser;
  std::vector<std::string> openedUrls;

  void SetClipboardText(const std::string& text) override { clipboard_ = text; }
  std::string ClipboardText() override { return clipboard_; }
  void OpenBrowser(const std::string& url) override;
  std::string deviceModel() override;
  std::string operatingSystem() override;
  std::string deviceUniqueIdentifier() override;
  float batteryLevel() override;
  BatteryStatus batteryStatus() override;
  std::uint64_t FreeBytes(const std::filesystem::path& path) override;

 private:
  std::string clipboard_;
  std::string id_;
};

// Per-engine: SystemDevice unless a backend is installed. Making it hands Application::OpenURL to Browser.
class DeviceService {
 public:
  explicit DeviceService(eng::Engine& engine);
  DeviceBackend& backend();
  void SetBackend(std::shared_ptr<DeviceBackend> backend) { backend_ = std::move(backend); }
  DeviceBackend* installed() const { return backend_.get(); }
  static DeviceService& Current();

  ActivityIndicatorState activityIndicator;

 private:
  std::shared_ptr<DeviceBackend> backend_;
};

class Clipboard {
 public:
  static void SetText(const std::string& text);
  static std::string GetText();
};

class Browser {
 public:
  // Only https URLs, and http ones to a loopback host; others are refused with a warning (false).
  static bool Open(const std::string& url);
  // The check alone.
  static bool IsAllowed(const std::string& url);
};

class DeviceInfo {
 public:
  static std::string applicationVersion();
  static std::string platformName();
  static std::string deviceModel();
  static std::string operatingSystem();
  static std::string systemLanguage();
  static std::string deviceUniqueIdentifier();
};

class ActivityIndicator {
 public:
  static void SetStyle(ActivityIndicatorStyle style);
  static ActivityIndicatorStyle style();
  static void Start();
  static void Stop();
  static bool isRunning();
  // How often it was started, for the start-up checks.
  static int startCount();
};

class Battery {
 public:
  static float level();
  static BatteryStatus status();
};

class Storage {
 public:
  // Available blocks times block size of the file system holding path; 0 when unknown.
  static std::uint64_t FreeBytes(const std::filesystem::path& path);
};

}  // namespace plat::device
