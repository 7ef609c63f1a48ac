#pragma once
// The publisher SDK's test scene: initialises the SDK with the test app id (a setting), opens its login
// screen, asks for the real-name check, and offers the two pay types as test actions.

#include <memory>
#include <string>
#include <string_view>

#include "debug/tools/SDKUI.h"
#include "platform/engine/assets/Settings.h"
#include "platform/engine/core/Behaviour.h"

namespace Vantor {

class TallowAndroidCallback;

// "Settings/PublisherTestSettings": the publisher app id the test scene uses (the second of the two).
struct PublisherTestSettings {
  static constexpr std::string_view resourcePath = "Settings/PublisherTestSettings";
  std::string testAppId;
  static PublisherTestSettings Load();
  ENG_SETTINGS_FIELDS(PublisherTestSettings, testAppId)
};

namespace Tallow {

class Test : public eng::ComponentT<Test, eng::Behaviour> {
 public:
  Test();
  Test(const Test& other);
  ~Test() override;

  std::string TEST_APP_ID = PublisherTestSettings::Load().testAppId;

  static void AliPay();
  static void WeChatPay();
  // The test actions of the SDK panel, by button name.
  static const SDKUI::ActionTable& TestActions();

 protected:
  void OnStart() override;

 private:
  std::shared_ptr<TallowAndroidCallback> platformCallback;
};

}  // namespace Tallow
}  // namespace Vantor
