#pragma once
// The game's own anti-addiction rules for minors, independent of any channel SDK: a real-name form checked
// locally, a tally of play time per day on the device, a holiday lookup and a minor's daily allowance. No
// flow of the game places it or reads its allowance; a build may put it in a scene, where it outlives scene
// changes. The identity number and the legal name live only in the protected store and in no log line.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/korvet/SingletonComponent.h"
#include "features/sdk/IdentityCard.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Task.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/view/ViewBase.h"

namespace Dunrow::AntiAddicted {

enum class LoginResultType : int32_t { Register = 0, Tourists = 1 };
enum class VerificationResultType : int32_t { Closed = 0, Verification = 1 };

// The outside real-name service a build could supply; none does.
class IAntiAddictedServices {
 public:
  virtual ~IAntiAddictedServices() = default;
  virtual void OpenLoginUI(std::function<void(LoginResultType)> callback) = 0;
  virtual void CloseLoginUI() = 0;
  virtual void OpenVerificationUI(
      std::function<void(VerificationResultType, std::string, std::string, std::function<void(bool)>)> callback) = 0;
  virtual void CloseVerificationUI() = 0;
  virtual void OpenRemindUI(std::function<void()> callback) = 0;
};

// The answer of the holiday service: none when the lookup failed (no 2xx reply, or a body that is empty or
// not UTF-8 text), else whether the day is a holiday (a working day's reply holds "0" in double quotes).
std::optional<bool> ReadHolidayReply(bool delivered, int64_t responseCode, std::string_view body);

class AntiAddictedController : public Korvet::SingletonComponent<AntiAddictedController> {
 public:
  static constexpr const char* PLAYER_IDCARD = "Player_IDCard";
  static constexpr const char* PLAYER_NAME = "Player_Name";
  static constexpr const char* PLAYER_BIRTH = "Player_Birth";
  static constexpr const char* PLAYER_ONLINE_DURATION = "Player_Online_Duration";
  static constexpr const char* PLAYER_TODAY_ONLINE_DURATION = "Player_Today_Online_Duration";
  static constexpr const char* PLAYER_LAST_ONLINE_DATE = "Player_Last_Online_Date";
  static constexpr float ONlINECHECKINTERVAL = 60.0f;
  static constexpr float kWorkdayAllowance = 5400.0f;
  static constexpr float kHolidayAllowance = 10800.0f;
  static constexpr std::string_view IDAddress = Vantor::IdentityCard::IDAddress;
  static constexpr const char* kVerifyFailedText = "请检查输入信息是否合格";

  eng::Ref<eng::SceneObject> AntiUI;
  eng::Ref<eng::ui::InputField> nameInput;
  eng::Ref<eng::ui::InputField> IDCardInput;
  eng::Ref<eng::ui::Text> tipTxt;

  std::string PlayerIDCard() const;
  std::string PlayerName() const;
  // Whole years since the stored birth date; -1 when none is stored or it does not parse.
  int32_t PlayerAge();
  bool IsHoliday();
  float UnderageDurationMax() { return IsHoliday() ? kHolidayAllowance : kWorkdayAllowance; }
  bool OnlineCheck() const { return true; }
  bool CrystalPurchasingCheck(int32_t) const { return true; }
  void Login(std::function<void()>) {}
  void OpenLoginUI(std::function<void()> callback);
  void OpenVerificationUI(std::function<void()> callback);
  void ClickQD_btn();
  void Verification(const std::string& IDCard, const std::string& name, std::function<void(bool)> callback);
  void SaveInfo(const std::string& IDCard, const std::string& name);
  static bool CheckIDCard15(std::string_view IDCard) { return Vantor::IdentityCard::CheckIDCard15(IDCard); }
  static bool CheckIDCard18(std::string_view IDCard) { return Vantor::IdentityCard::CheckIDCard18(IDCard); }
  static bool checkString(std::string_view str) { return Vantor::IdentityCard::checkString(str); }
  static bool isChinese(char32_t c) { return Vantor::IdentityCard::isChinese(c); }
  // The lookup of today ("yyyyMMdd") under the holiday base of the deployment settings.
  eng::Task RequestHoliday();
  static void CallCallback(const std::function<void()>& callback) {
    if (callback) callback();
  }
  static void CallCallback(const std::function<void(bool)>& callback, bool value) {
    if (callback) callback(value);
  }

  // The tally's step on a focus change (a pause is a loss of focus).
  void OnFocusChanged(bool focus);
  bool isHolidayChecking() const { return _isHolidayChecking; }
  const std::optional<Vantor::IdentityCard::Date>& lastCheckHolidayTime() const { return _lastCheckHolidayTime; }
  float onlineCheckInterval() const { return _onlineCheckInterval; }

 protected:
  void Awake() override;
  void OnStart() override;
  void OnFrameUpdate() override;
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focus) override;

 private:
  void StartHolidayLookup();

  IAntiAddictedServices* _antiAddictedServices = nullptr;
  std::optional<Vantor::IdentityCard::Date> _birthTime;
  bool _birthRead = false;
  std::optional<Vantor::IdentityCard::Date> _lastCheckHolidayTime;
  bool _isHolidayChecking = false;
  bool _isHoliday = false;
  std::optional<int64_t> _startGameTime;
  float _onlineCheckInterval = 0.0f;
};

// The confirm of an anti-addiction notice; no screen opens it.
class AntiAddicatedView : public eng::ComponentT<AntiAddicatedView, Vantor::ViewBase> {
 public:
  eng::ui::Event<> onPressAntiAddicatedConfirm;
  void OnPressAntiAddicatedConfirm() { onPressAntiAddicatedConfirm.Invoke(); }
};

}  // namespace Dunrow::AntiAddicted
