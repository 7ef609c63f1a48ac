#pragma once
// A host with the fake activity, the receiver template and the shared task host; the SDK singletons are
// released afterwards so every test starts from a fresh manager, bridge and handler.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/korvet/CoroutineObject.h"
#include "features/sdk/BridgeHandler.h"
#include "features/sdk/CallbackObject.h"
#include "features/sdk/SDKBridge.h"
#include "features/sdk/SDKManager.h"
#include "features/sdk/SdkLayouts.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/World.h"
#include "platform/services/android/ScriptedActivity.h"
#include "platform/testing/Host.h"

namespace sdktest {

inline const char* kInitOk = R"({"code":0})";
inline const char* kInitFailed = R"({"code":1})";

// {"code":0,"data":"{\"token\":\"<token>\"}"}
inline std::string LoginOk(const std::string& token) {
  return R"({"code":0,"data":"{\"token\":\")" + token + R"(\"}"})";
}

class SdkTest : public ::testing::Test {
 protected:
  explicit SdkTest(eng::testing::HostOptions options = {}) : host(std::move(options)), activity(host.activity()) {
    Vantor::layouts::RegisterSdkLayouts(host.engine().Service<eng::PrefabRegistry>());
    CoroutineObject::Create();
    activity.On("getGameCode").Returns(std::string("G-7"));
    activity.On("getChannelCode").Returns(std::string("DOR"));
    activity.On("getChannel18").Returns(std::string("18"));
  }
  ~SdkTest() override {
    Vantor::SDKManager::Instance().OnDestroy();
    Vantor::BridgeHandler::Instance().OnDestroy();
    Vantor::SDKBridge::Instance().OnDestroy();
  }

  void Run(eng::Task task) { CoroutineObject::Instance()->StartCoroutine(std::move(task)); }

  // The activity's one answer to `method` (replies added before are dropped).
  void Answer(const std::string& method, const std::string& message, const std::string& reply) {
    activity.RemoveMethod(method);
    activity.On(method).Reply(message, reply);
  }

  // Starts the SDK and lets the activity answer with `reply`.
  void Start(const std::string& reply) {
    Answer("Init", "OnSdkInitResult", reply);
    Run(Vantor::SDKManager::Instance().InitSDK(nullptr));
    host.Frame();
  }

  std::vector<Vantor::CallbackObject*> Receivers() {
    return host.engine().world().FindObjectsOfType<Vantor::CallbackObject>();
  }

  bool LogMentions(const std::string& text) {
    for (const auto& line : host.log().lines())
      if (line.message.find(text) != std::string::npos) return true;
    return false;
  }

  eng::testing::Host host;
  plat::android::FakeActivity& activity;
};

// A shipped-assets folder whose only file is the SDK build setting.
struct SettingsDir {
  std::filesystem::path path;
  explicit SettingsDir(const std::string& sdkSettingsJson) {
    char pattern[] = "/tmp/sdk_settings_XXXXXX";
    path = ::mkdtemp(pattern);
    std::filesystem::create_directories(path / "Settings");
    if (!sdkSettingsJson.empty()) std::ofstream(path / "Settings" / "SDKSettings.json") << sdkSettingsJson;
  }
  ~SettingsDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  eng::testing::HostOptions options() const {
    eng::testing::HostOptions o;
    o.builtinDir = path;
    return o;
  }
};

}  // namespace sdktest
