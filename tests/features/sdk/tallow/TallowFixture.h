#pragma once
// A Tallow build: the adapter setting and the app id in a shipped-settings folder, the layer's template,
// the publisher library scripted per test, and a UI camera under "SharedObject" for the panel canvas.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/korvet/CoroutineObject.h"
#include "features/sdk/SDKManager.h"
#include "features/sdk/SdkFixture.h"
#include "features/sdk/SdkLayouts.h"
#include "features/sdk/TallowSDKHandler.h"
#include "features/sdk/tallow/TallowPanels.h"
#include "features/sdk/tallow/TallowSDKLayer.h"
#include "features/sdk/tallow/TallowSDKManager.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Camera.h"
#include "platform/services/android/ScriptedActivity.h"
#include "platform/testing/Host.h"

namespace tallow_test {

using Json = nlohmann::json;
using plat::android::Value;

inline constexpr const char* kAppId = "8qxm3rt5vwk2";

// The shipped settings a Tallow build reads.
struct TallowSettingsDir : sdktest::SettingsDir {
  explicit TallowSettingsDir(const std::string& appId = kAppId) : SettingsDir(R"({"sdkType": "TallowSDK"})") {
    std::ofstream(path / "Settings" / "TallowSettings.json") << Json{{"appId", appId}}.dump();
  }
};

// Registers the scripted library in `runtime`; `Answer` makes its next answers.
struct ScriptedTallowLibrary {
  std::shared_ptr<plat::android::ScriptedActivity> library = std::make_shared<plat::android::ScriptedActivity>();
  Json methods = Json::object();

  explicit ScriptedTallowLibrary(plat::android::Runtime& runtime) {
    plat::android::RegisterScriptedClass(runtime, Vantor::TallowSDKLayer::kApiManagerClass, library);
    plat::android::RegisterScriptedClass(runtime, Vantor::TallowSDKLayer::kUtilClass,
                                         std::make_shared<plat::android::ScriptedActivity>());
  }
  // `method` answers through its proxy (argument `proxy`) with OnSuccess(data) or, with a code,
  // OnFailed(code, data). Other methods keep their answers.
  void Answer(const std::string& method, int proxy, const std::string& data, std::optional<int> failCode = {}) {
    Json reply = {{"proxy", proxy}, {"method", failCode ? "OnFailed" : "OnSuccess"}};
    reply["args"] = failCode ? Json::array({*failCode, data}) : Json::array({data});
    methods[method] = {{"replies", Json::array({reply})}};
    library->Load(Json{{"methods", methods}}.dump());
  }
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (const auto& c : library->calls()) out.push_back(c.method);
    return out;
  }
  size_t Count(const std::string& method) const {
    size_t n = 0;
    for (const auto& c : library->calls()) n += c.method == method;
    return n;
  }
  const std::vector<Value>& ArgsOf(const std::string& method) const {
    for (auto it = library->calls().rbegin(); it != library->calls().rend(); ++it)
      if (it->method == method) return it->args;
    static const std::vector<Value> none;
    return none;
  }
};

class TallowTest : public ::testing::Test {
 protected:
  TallowTest()
      : host(settings.options()), activity(host.activity()), lib(host.engine().Service<plat::android::Runtime>()) {
    Vantor::layouts::RegisterSdkLayouts(host.engine().Service<eng::PrefabRegistry>());
    CoroutineObject::Create();
    eng::SceneObject& shared = eng::CreateObject("SharedObject");
    eng::SceneObject& cameraObject = eng::CreateObject("UICamera", &shared.transform());
    uiCamera = &cameraObject.AddComponent<eng::Camera>();
  }
  ~TallowTest() override {
    Vantor::SDKManager::Instance().OnDestroy();
    Vantor::TallowSDKHandler::Instance().OnDestroy();
    Vantor::TallowSDKLayer::Instance().OnDestroy();
  }

  Vantor::TallowSDKLayer& layer() { return Vantor::TallowSDKLayer::GetInstance(); }
  Vantor::TallowCanvas& canvas() { return *layer().canvas(); }
  Vantor::Tallow::Login& login() { return *canvas().login; }
  Vantor::Tallow::RNVer& rnver() { return *canvas().rnver; }
  std::vector<std::string> Toasts() { return host.engine().Service<plat::android::Runtime>().toasts(); }
  bool Shown(const eng::Component& c) const { return c.sceneObject().activeInHierarchy(); }

  // The layer started: the library's "init" answered.
  void Started() {
    lib.Answer("init", 4, "");
    bool ok = false;
    layer().InitSDK(kAppId, [&](bool v) { ok = v; });
    host.Frames(2);
    ASSERT_TRUE(ok);
    ASSERT_NE(layer().canvas(), nullptr);
  }

  // The login panel shown, with a callback that records its answers.
  void OpenLogin() {
    layer().LoginUI([this](bool ok, std::string token) { loginAnswers.emplace_back(ok, std::move(token)); },
                    [this] { ++realNameHandOvers; });
    host.Frame();
  }
  // Types into the panel's inputs (their checks apply) and sets the terms toggle.
  void Fill(const std::string& phone, const std::string& code, bool terms = true) {
    host.Type(*login().MobileTxt, phone);
    host.Type(*login().CodeTxt, code);
    login().Tog->SetIsOn(terms);
  }

  TallowSettingsDir settings;
  eng::testing::Host host;
  plat::android::FakeActivity& activity;
  ScriptedTallowLibrary lib;
  eng::Camera* uiCamera = nullptr;
  std::vector<std::pair<bool, std::string>> loginAnswers;
  int realNameHandOvers = 0;
};

}  // namespace tallow_test
