#pragma once
// The game's side of the app's Android layer: calls the current activity's methods by name (each through one
// guarded call) and keeps one listener per answer message; the answers reach the receiver "CallbackObject"
// on the main thread. Nothing here logs an argument or a message text: only method names and codes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "core/korvet/JsonMapper.h"
#include "core/korvet/Singleton.h"
#include "platform/services/android/Java.h"

namespace Vantor {

class SDKBridge : public Singleton<SDKBridge> {
 public:
  using Listener = std::function<void(const std::string&)>;

  // Role record sent to the activity; written in this order, absent strings as null.
  struct PlayerInfo {
    int32_t _id = 0;
    std::optional<std::string> roleId;
    std::optional<std::string> roleName;
    std::optional<std::string> roleLevel;
    std::optional<std::string> serverId;
    std::optional<std::string> serverName;
    std::optional<std::string> balance;
    std::optional<std::string> vip;
    std::optional<std::string> partyName;
    std::optional<std::string> roleCTime;
    std::optional<std::string> userid;

    static PlayerInfo GetDefault();
    static auto JsonFields() {
      using Korvet::JsonField;
      return std::tuple(JsonField("_id", &PlayerInfo::_id), JsonField("roleId", &PlayerInfo::roleId),
                        JsonField("roleName", &PlayerInfo::roleName), JsonField("roleLevel", &PlayerInfo::roleLevel),
                        JsonField("serverId", &PlayerInfo::serverId), JsonField("serverName", &PlayerInfo::serverName),
                        JsonField("balance", &PlayerInfo::balance), JsonField("vip", &PlayerInfo::vip),
                        JsonField("partyName", &PlayerInfo::partyName), JsonField("roleCTime", &PlayerInfo::roleCTime),
                        JsonField("userid", &PlayerInfo::userid));
    }
  };

  struct PayInfo {
    std::optional<std::string> productId;
    std::optional<std::string> name;
    std::optional<std::string> productDesc;
    int32_t count = 0;
    std::optional<std::string> price;
    std::optional<std::string> userData;
    std::optional<std::string> cporderid;

    static PayInfo GetDefault() { return {}; }
    static auto JsonFields() {
      using Korvet::JsonField;
      return std::tuple(JsonField("productId", &PayInfo::productId), JsonField("name", &PayInfo::name),
                        JsonField("productDesc", &PayInfo::productDesc), JsonField("count", &PayInfo::count),
                        JsonField("price", &PayInfo::price), JsonField("userData", &PayInfo::userData),
                        JsonField("cporderid", &PayInfo::cporderid));
    }
  };

  static constexpr std::string_view CHANNEL_CODE_HUAWEI = "AQJ";
  static constexpr std::string_view CHANNEL_CODE_JSDK = "DOR";
  static constexpr std::string_view kCallbackObjectPath = "Bridge/CallbackObject";
  static constexpr std::string_view kCallbackObjectName = "CallbackObject";
  static constexpr const char* kColour = "#00ffff";

  SDKBridge();

  static SDKBridge& GetInstance() { return Instance(); }

  void Init(std::function<void(bool)> cb, std::function<void()> logoutCB);
  void Login(std::function<void(bool, std::string)> cb);
  void Logout(std::function<void()> cb);
  void UpdateRoleInfo(const PlayerInfo& info);
  void Pay(const PayInfo& info, std::function<void(bool, std::string)> cb);
  void Exit(std::function<void()> cb);
  bool HasExit();
  bool HasLogout();
  bool HasUpdateRoleInfo();
  // Empty optional when the activity gives none (or the call fails).
  std::optional<std::string> GetGameCode();
  std::optional<std::string> GetChannelCode();
  std::optional<std::string> GetChannel18();
  void VersionUpdate();
  void Privacy();
  void AccountCancel();
  void callCommonMethod();
  std::optional<std::string> callCommonMethodReturnString(const std::string& methodName, const std::string& data);

  static std::string ToJson(const PlayerInfo& info);
  static std::string ToJson(const PayInfo& info);

  Listener OnSdkInitResult;
  Listener OnSdkLoginResult;
  Listener OnSdkLogout;
  Listener OnSdkPay;
  Listener OnSdkExit;

 private:
  // A failure on the Android side is logged (method name and the Java error) and yields R's empty value.
  template <class R, class... A>
  R Guarded(const std::string& method, A&&... args);
  void CreateReceiver();

  plat::android::JavaObject _bridgeObj;
};

}  // namespace Vantor
