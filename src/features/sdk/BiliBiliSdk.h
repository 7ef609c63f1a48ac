#pragma once
// The Bilibili game SDK's game-side wrapper as the Bilibili adapter uses it. The SDK is not part of this
// build; a Bilibili build binds its wrapper with BiliBiliSdk::Bind (tests bind a scripted one). Every call
// is answered later through the listener BSCallbackListerner, on the main thread.

#include <cstdint>
#include <memory>
#include <string>

namespace Vantor {

class IBiliBiliSdk {
 public:
  virtual ~IBiliBiliSdk() = default;

  // Each id as decimal text.
  virtual void init(bool debug, const std::string& merchantId, const std::string& appId, const std::string& serverId,
                    const std::string& appKey) = 0;
  virtual void login() = 0;
  virtual void checkLogin() = 0;
  virtual void isRealNameAuth() = 0;
  virtual void getUserInfo() = 0;
  virtual void logout() = 0;
  virtual void createRole(const std::string& roleName, const std::string& roleId) = 0;
  virtual void notifyZone(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                          const std::string& roleName) = 0;
  virtual void pay(int32_t uid, const std::string& username, const std::string& role, const std::string& serverId,
                   int32_t totalFee, int32_t gameMoney, const std::string& outTradeNo, const std::string& subject,
                   const std::string& body, const std::string& extensionInfo, const std::string& notifyUrl,
                   const std::string& orderSign) = 0;
  virtual void exit() = 0;
  // A short toast of the SDK's own (only the test listener shows one).
  virtual void showToast(const std::string& text) {}
};

class BiliBiliSdk {
 public:
  // None until a build or a test binds one.
  static IBiliBiliSdk* Current() { return current_.get(); }
  static void Bind(std::shared_ptr<IBiliBiliSdk> sdk) { current_ = std::move(sdk); }

 private:
  static inline std::shared_ptr<IBiliBiliSdk> current_;
};

}  // namespace Vantor
