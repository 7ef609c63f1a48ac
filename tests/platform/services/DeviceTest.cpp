#include <gtest/gtest.h>

#include "platform/engine/core/Application.h"
#include "platform/services/device/Device.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/Host.h"

using namespace plat::device;

TEST(Browser, OpensOnlyHttpAndHttps) {
  eng::testing::Host host;
  auto& device = host.device();
  const char* refused[] = {"ftp://example.com/a", "file:///etc/passwd", "javascript:alert(1)", "JavaScript:x",
                           "https://example.com/a b", "https://example.com/\nx", "example.com", "",
                           "http://example.com/plain", "HTTP://store.example/x"};
  for (const char* url : refused) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(Browser::Open(url));
  }
  EXPECT_TRUE(device.openedUrls.empty());
  EXPECT_TRUE(Browser::Open("https://example.com/help?a=1"));
  EXPECT_TRUE(Browser::Open("HTTP://127.0.0.1/x"));
  eng::Application::OpenURL("https://example.com/store");
  EXPECT_EQ(device.openedUrls,
            (std::vector<std::string>{"https://example.com/help?a=1", "HTTP://127.0.0.1/x", "https://example.com/store"}));
}

TEST(Device, FactsComeFromTheBackendAndTheEngine) {
  eng::testing::Host host;
  auto& device = host.device();
  device.level = 0.25f;
  device.status = BatteryStatus::Charging;
  device.freeBytes = 12345;
  Clipboard::SetText("copied");
  EXPECT_EQ(device.clipboard, "copied");
  EXPECT_EQ(Clipboard::GetText(), "copied");
  EXPECT_FLOAT_EQ(Battery::level(), 0.25f);
  EXPECT_EQ(Battery::status(), BatteryStatus::Charging);
  EXPECT_EQ(Storage::FreeBytes("/"), 12345u);
  EXPECT_EQ(DeviceInfo::deviceModel(), "TestPhone");
  EXPECT_EQ(DeviceInfo::systemLanguage(), "Japanese");
  EXPECT_EQ(DeviceInfo::platformName(), "Android");
  EXPECT_EQ(DeviceInfo::applicationVersion(), eng::Application::version());
}

TEST(SystemDevice, RealFacts) {
  eng::testing::Host host;
  SystemDevice real;
  EXPECT_GT(real.FreeBytes("/tmp"), 0u);
  EXPECT_EQ(real.FreeBytes("/no/such/folder"), 0u);
  std::string id = real.deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(SystemDevice().deviceUniqueIdentifier(), id);  // kept in the data folder
  EXPECT_FALSE(real.operatingSystem().empty());
  real.OpenBrowser("https://example.com");  // not configured to launch: only recorded
  EXPECT_EQ(real.openedUrls.size(), 1u);
}
