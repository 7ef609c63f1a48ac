/*
 * Runs the publisher SDK's test flow: the app id comes from a settings resource, the scene's start
 * initialises the SDK and opens the login, and a successful login leads to the real-name check.
 * The pay calls stand apart from that flow and are reached through the action table.
 */
#include "debug/tools/PublisherTest.h"

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "features/sdk/tallow/TallowSDKLayer.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"

namespace Vantor {

ENG_SETTINGS_READER(PublisherTestSettings)

PublisherTestSettings PublisherTestSettings::Load() {
  auto loaded = eng::Resources::Load<eng::Settings<PublisherTestSettings>>(resourcePath);
  // A missing resource gives default settings, so the app id is then empty rather than the load
  // failing.
  return loaded ? loaded->value() : PublisherTestSettings{};
}

namespace Tallow {

Test::Test() = default;
// The copy takes the other's app id without reading the settings again, and its platformCallback
// starts null until its own OnStart.
Test::Test(const Test& other) : ComponentT(other), TEST_APP_ID(other.TEST_APP_ID) {}
Test::~Test() = default;

void Test::OnStart() {
  platformCallback = std::make_shared<TallowAndroidCallback>();
  platformCallback->SetCallback([](const std::string&) { Debug::Log("初始化成功"); },
                                [](int32_t, const std::string& message) { Debug::Log(message); });
  TallowSDKLayer& sdk = TallowSDKLayer::GetInstance();
  sdk.InitSDK(TEST_APP_ID, [](bool) {});
  sdk.LoginUI(
      [](bool success, const std::string& /*accessToken*/) {
        // A failed login ends the flow here, so the real-name check is not asked for.
        if (!success) return;
        // The token is the player's credential: never logged.
        Debug::Log("登录成功：");
        TallowSDKLayer::GetInstance().IsRealName(
            [](bool real) { Debug::Log(Korvet::Format("实名结果：{0}", real)); });
      },
      [] {});
}

void Test::AliPay() { TallowSDKLayer::GetInstance().Pay("1", 1, [](bool) {}, R"({"extra":"AliPay"})"); }

void Test::WeChatPay() { TallowSDKLayer::GetInstance().Pay("1", 2, [](bool) {}, R"({"extra":"WeChatPay"})"); }

const SDKUI::ActionTable& Test::TestActions() {
  // Built once on first use; the keys must equal the buttons' object names, because SDKUI looks
  // them up by exact name.
  static const SDKUI::ActionTable actions = {{"AliPay", &Test::AliPay}, {"WeChatPay", &Test::WeChatPay}};
  return actions;
}

}  // namespace Tallow
}  // namespace Vantor
