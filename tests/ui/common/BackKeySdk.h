#pragma once
// The back-key world with the channel SDK started through the bridge and the fake activity; the SDK
// singletons are released afterwards.

#include <fstream>
#include <string>

#include "core/korvet/CoroutineObject.h"
#include "features/sdk/BridgeHandler.h"
#include "features/sdk/SDKBridge.h"
#include "features/sdk/SDKManager.h"
#include "features/sdk/SdkLayouts.h"
#include "platform/services/android/ScriptedActivity.h"
#include "ui/common/BackKeyWorld.h"

namespace backkey_test {

struct SdkBackKeyWorld : BackKeyWorld {
  // `hasExit`: the SDK takes the exit confirmation itself.
  explicit SdkBackKeyWorld(bool hasExit) {
    std::ofstream(dir / "Settings" / "SDKSettings.json") << R"({"sdkType": "Bridge"})";
    Vantor::layouts::RegisterSdkLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    CoroutineObject::Create();
    plat::android::FakeActivity& activity = host.activity();
    activity.On("getGameCode").Returns(std::string("G-7"));
    activity.On("getChannelCode").Returns(std::string("DOR"));
    activity.On("getChannel18").Returns(std::string("18"));
    activity.On("Init").Reply("OnSdkInitResult", R"({"code":0})");
    activity.On("HasExit").Returns(hasExit);
    activity.On("Exit");
    CoroutineObject::Instance()->StartCoroutine(Vantor::SDKManager::Instance().InitSDK(nullptr));
    host.Frame();
  }
  ~SdkBackKeyWorld() {
    Vantor::SDKManager::Instance().OnDestroy();
    Vantor::BridgeHandler::Instance().OnDestroy();
    Vantor::SDKBridge::Instance().OnDestroy();
  }
};

}  // namespace backkey_test
