/*
 * Serves the device interface from public fields: a test writes a field and the next getter call
 * returns it, while calls that would act on the device only change fields the test can read.
 */
#pragma once
// Device facts a test sets; the clipboard and the browser are recorded.

#include <string>
#include <vector>

#include "platform/services/device/Device.h"

namespace plat::device {

class FakeDevice final : public DeviceBackend {
 public:
  std::string clipboard;
  std::vector<std::string> openedUrls;
  std::string model = "TestPhone";
  std::string os = "Android OS 13 / API-33";
  std::string id = "0123456789abcdef0123456789abcdef";
  float level = 1.0f;
  BatteryStatus status = BatteryStatus::Full;
  // 64 GiB, or 68,719,476,736 bytes; the ull suffix keeps the shift in 64 bits.
  std::uint64_t freeBytes = 64ull << 30;

  void SetClipboardText(const std::string& text) override { clipboard = text; }
  std::string ClipboardText() override { return clipboard; }
  // Repeated URLs are kept, in call order.
  void OpenBrowser(const std::string& url) override { openedUrls.push_back(url); }
  std::string deviceModel() override { return model; }
  std::string operatingSystem() override { return os; }
  std::string deviceUniqueIdentifier() override { return id; }
  float batteryLevel() override { return level; }
  BatteryStatus batteryStatus() override { return status; }
  // The path is ignored, so each directory reports the same free space.
  std::uint64_t FreeBytes(const std::filesystem::path&) override { return freeBytes; }
};

}  // namespace plat::device
