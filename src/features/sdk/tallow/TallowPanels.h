#pragma once
// The publisher layer's own panels on TallowCanvas: the phone login (phone number, SMS code, terms toggle),
// the real-name form, the pay-type chooser and the one-button alert. Their texts are fixed Chinese strings;
// they reach the library only through TallowSDKLayer. Main thread only.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

class TallowCanvas;

namespace Tallow {

class Alert : public eng::ComponentT<Alert, Korvet::BaseBehaviour> {
 public:
  eng::Ref<eng::ui::Text> content;

  void ShowMsg(const std::string& msg, std::function<void()> cb);
  // Runs the kept callback once, then hides the panel.
  void Confirm();

 private:
  eng::Transient<std::function<void()>> callback;
};

class Login : public eng::ComponentT<Login, Korvet::BaseBehaviour> {
 public:
  static constexpr int32_t kCoolDownSeconds = 60;
  static constexpr int kPhoneLength = 11;
  static constexpr int kCodeLength = 4;
  static constexpr const char* kSend = "发送";
  static constexpr const char* kMinorRefused =
      "检测到您是未成年，根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》和《进一步严格管理切实防止未成年人"
      "沉迷网络游戏的通知》的要求，未成年人周五、周六、周日及法定节假日20点-21点之外为健康保护时段，无法游玩，请合理安"
      "排时间。";

  eng::Ref<eng::ui::InputField> MobileTxt;
  eng::Ref<eng::ui::InputField> CodeTxt;
  eng::Ref<eng::ui::Toggle> Tog;
  eng::Ref<eng::ui::Text> errorText;
  eng::Ref<eng::ui::Text> CodeBtnTxt;
  eng::Ref<Alert> alert;
  eng::Ref<TallowCanvas> twCanvas;
  eng::Ref<eng::RectTransform> rt;
  int32_t curCoolDown = kCoolDownSeconds;
  std::function<void(bool, std::string)> loginCallback;

  void GetSmsCode();
  void TryLogin();
  void ResetInput(bool clearPhone);
  void StartSmsCoolDown();
  void CoolDown();
  bool coolingDown() const { return *coolingDown_; }
  static bool IsPhoneNumber(std::string_view) { return true; }

  // Safe from any thread; a token per handler.
  int AddStartRealNameVerifyEvent(std::function<void()> handler);
  void RemoveStartRealNameVerifyEvent(int token);

 protected:
  void OnWake() override;
  void OnFrameUpdate() override;

 private:
  void RaiseStartRealNameVerify();
  void Answer(bool success, std::string accessToken);

  eng::Transient<bool> coolingDown_;
  eng::Transient<double> nextTick_;
  // The real-name hand-over's handlers, copied out under the lock before they run; a copy starts empty.
  struct Handlers {
    Handlers() = default;
    Handlers(const Handlers&) {}
    Handlers& operator=(const Handlers&) { return *this; }
    std::mutex lock;
    std::vector<std::pair<int, std::function<void()>>> list;
    int last = 0;
  };
  Handlers startRealNameVerifyEvent;
};

class RNVer : public eng::ComponentT<RNVer, Korvet::BaseBehaviour> {
 public:
  static constexpr const char* kWrongInput = "请输入正确的身份证号码和姓名！";

  eng::Ref<eng::ui::InputField> IdNoInput;
  eng::Ref<eng::ui::InputField> NameInput;
  eng::Ref<eng::ui::Text> ErrorText;
  eng::Ref<TallowCanvas> twCanvas;
  eng::Ref<eng::RectTransform> rt;
  std::function<void(bool, std::string)> rnverCallback;

  void Confirm();
  // An 18-character resident identity number: 17 digits and a digit or capital X, a real birth date at
  // positions 6 to 13, and the check character of the weighted sum.
  static bool TestCardId(std::string_view cardId);

 protected:
  void OnFrameUpdate() override;
};

class SelectPayType : public eng::ComponentT<SelectPayType, Korvet::BaseBehaviour> {
 public:
  static constexpr int32_t kAlipay = 1;
  static constexpr int32_t kWeChatPay = 2;

  eng::Ref<eng::ui::Button> aliPayButton;
  eng::Ref<eng::ui::Button> weChatButton;
  eng::Ref<TallowCanvas> twCanvas;
  std::function<void(int32_t)> selectAction;

  void Select(int32_t type);
  // Bound to the two buttons: Select, then the chooser and the canvas are hidden.
  void OnPressAliPay() { Chosen(kAlipay); }
  void OnPressWeChat() { Chosen(kWeChatPay); }

 private:
  void Chosen(int32_t type);
};

}  // namespace Tallow
}  // namespace Vantor
