#pragma once
// Header names and fixed settings of the server connection.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/korvet/Format.h"

namespace WWWKit {

class HttpDefine {
 public:
  class Header {
   public:
    static constexpr std::string_view HTTP_HEADER_PASSWORD = "X-PASSWORD";
    static constexpr std::string_view HTTP_HEADER_TOKEN = "X-TOKEN";
    static constexpr std::string_view HTTP_HEADER_IV = "X-APP-IV";
    static constexpr std::string_view HTTP_HEADER_HASH = "X-APP-HASH";
    static constexpr std::string_view HTTP_HEADER_APP_VERSION = "X-APP-VERSION";
    static constexpr std::string_view HTTP_HEADER_DATA_VERSION = "X-DATA-VERSION";
    static constexpr std::string_view HTTP_HEADER_LANGUAGE = "X-LANGUAGE";
    static constexpr std::string_view HTTP_HEADER_ASSET_VERSION = "X-ASSET-VERSION";
    static constexpr std::string_view HTTP_HEADER_STATUS = "X-APP-STATUS";
    static constexpr std::string_view HTTP_HEADER_REQUEST_ID = "X-REQUEST-ID";
    static constexpr std::string_view HTTP_HEADER_TIMESTANP = "X-TIMESTAMP";
    static constexpr std::string_view HTTP_HEADER_IGNORE_APP_VERSION = "X-IGNORE-APP-VERSION";
    static constexpr std::string_view HTTP_HEADER_IGNORE_DATA_VERSION = "X-IGNORE-DATA-VERSION";
    static constexpr std::string_view HTTP_HEADER_IGNORE_ASSET_VERSION = "X-IGNORE-ASSET-VERSION";
    static constexpr std::string_view HTTP_HEADER_IGNORE_MAINTENANCE = "X-IGNORE-MAINTENANCE";
    static constexpr std::string_view HTTP_HEADER_CONTENT_TYPE = "CONTENT_TYPE";
    static constexpr std::string_view HTTP_HEADER_UUID = "X-UUID";
    static constexpr std::string_view HTTP_HEADER_ID_TOKEN = "X-ID-TOKEN";
    static constexpr std::string_view HTTP_HEADER_CUSTOM_TOKEN = "X-CUSTOM-TOKEN";
    static constexpr std::string_view HTTP_HEADER_TAKE_OVER_ID = "X-TAKEOVER-ID";
    static constexpr std::string_view HTTP_HEADER_TAKE_OVER_PW = "X-TAKEOVER-PASSWORD";
    static constexpr std::string_view HTTP_HEADER_HARWICK_ID_TOKEN = "X-HARWICK-ID-TOKEN";
    static constexpr std::string_view HTTP_HEADER_OS_TYPE = "X-OS-TYPE";
    static constexpr std::string_view HTTP_HEADER_AUTH_VERSION = "X-AUTH-VERSION";
    static constexpr std::string_view HTTP_HEADER_ACCEPT = "ACCEPT";
    static constexpr std::string_view HTTP_HEADER_SDK_TYPE = "X-SDK-TYPE";
    static constexpr std::string_view HTTP_HEADER_SDK_UID = "X-SDK-UID";
    static constexpr std::string_view HTTP_HEADER_SDK_TOKEN = "X-SDK-TOKEN";
    static constexpr std::string_view HTTP_HEADER_SDK_UNION_ID = "X-UNION-ID";
    static constexpr std::string_view HTTP_HEADER_SDK_GAME_CODE = "X-SDK-GAME-CODE";
    static constexpr std::string_view HTTP_HEADER_SDK_CHANNEL_CODE = "X-SDK-CHANNEL-CODE";
    static constexpr std::string_view HTTP_HEADER_SDK_ORDER_CURRENCY = "X-ORDER-CURRENCY";
    static constexpr std::string_view HTTP_HEADER_SDK_ORDER_AMOUNT = "X-ORDER-AMOUNT";
    static constexpr std::string_view HTTP_HEADER_SDK_ORDER_ID = "X-ORDER-ID";
    static constexpr std::string_view HTTP_HEADER_SDK_ORDER_SIGN = "X-ORDER-SIGN";
    static constexpr std::string_view HTTP_HEADER_AAK_ID_CHECK = "X-AAK-ID-CHECK";
    static constexpr std::string_view HTTP_HEADER_AAK_ID_STATUS = "X-AAK-ID-STATUS";
    static constexpr std::string_view HTTP_HEADER_REAL_NAME = "X-REAL-NAME";
    static constexpr std::string_view HTTP_HEADER_IDENTIFY_CODE = "X-AAK-ID";
    static constexpr std::string_view HTTP_HEADER_AAK_ID_ERR = "X-AAK-ID-ERR";
    static constexpr std::string_view HTTP_HEADER_ERR = "X-ERR";
    static constexpr std::string_view HTTP_HEADER_REGISTER_INFO = "X-REG-INFO";
    static constexpr std::string_view HTTP_HEADER_PURCHASE_AMOUNT = "X-ORDER-MNY";
    static constexpr std::string_view HTTP_HEADER_OLDUSER = "X-OLD-USER";
    static constexpr std::string_view HTTP_HEADER_USER_AGE = "X-AGE";
  };

  // The result handed to the callbacks of the external-account operations.
  enum class AccountAuthorizationConnectionResult : int32_t {
    Success = 0,
    Timeout = 1,
    FirebaseError = 2,
    PortwellAuthorizationError = 3,
    APIServerError = 4,
    AlreadyUse = 5,
    ItsMe = 6,
  };

  // Which credential a take-over profile lookup carries.
  enum class TakeOverConnectionType : int32_t { TWITTER = 0, LINE = 1, TAKE_OVER_ID = 2, HARWICK_ID = 3 };
  friend KORVET_ENUM_NAMES(TakeOverConnectionType, {TakeOverConnectionType::TWITTER, "TWITTER"},
                           {TakeOverConnectionType::LINE, "LINE"},
                           {TakeOverConnectionType::TAKE_OVER_ID, "TAKE_OVER_ID"},
                           {TakeOverConnectionType::HARWICK_ID, "HARWICK_ID"})

  class FirebaseProviderId {
   public:
    // The identity service's id of its Twitter sign-in provider.
    static constexpr std::string_view Twitter = "twitter.com";
  };

  // The authentication endpoints. Read at each call from the API base URL of the running facade (the
  // build's game URL unless overridden) and the developer-ID service URL.
  class AuthUrl {
   public:
    static std::string SignUp() { return Game("signup"); }
    static std::string Login() { return Game("login"); }
    static std::string CustomToken() { return Game("custom_token"); }
    static std::string Associate() { return Game("associate"); }
    static std::string IdTokenProfile() { return Game("profile/id_token"); }
    static std::string TakeOverIdCreate() { return Game("create_take_over_id"); }
    static std::string TakeOverIdCustomToken() { return Game("custom_token_take_over_id"); }
    static std::string TakeOverIdProfile() { return Game("profile/take_over_id"); }
    static std::string HarwickIdAssociate() { return Game("associate_harwick_id"); }
    static std::string HarwickIdRemoveAssociation() { return Game("remove_associate_harwick_id"); }
    static std::string HarwickIdProfile() { return Game("profile/harwick_id"); }
    static std::string HarwickIdCustomToken() { return Game("custom_token_harwick_id"); }
    static std::string HarwickIdAuthToken() { return HarwickId("login"); }
    static std::string TwitterAuthorizeToken() { return Game("twitter_authorize_url"); }
    static std::string LineAuthorizeToken() { return Game("line_authorize_url"); }
    static std::string LineRemoveAssociation() { return Game("remove_associate_line"); }
    static std::string Trade() { return Game("purchase/trade_order_gen"); }
    static std::string Order() { return Game("purchase/order"); }
    static std::string Register() { return Game("reg_user"); }
    static std::string NewLogin() { return Game("login"); }
    static std::string HeartBeat() { return Game("heartbeat"); }

    // Overrides the developer-ID service base URL of the build (which names none); none goes back to it.
    static void SetHarwickIdBaseUrl(std::optional<std::string> url) { harwickIdBaseUrl_ = std::move(url); }

   private:
    static std::string Game(std::string_view path);
    static std::string HarwickId(std::string_view path);
    static inline std::optional<std::string> harwickIdBaseUrl_;
  };

  class Setting {
   public:
    static constexpr int TimeoutSec = 20;
    static constexpr int TakeOverIdLength = 10;
    static constexpr int TakeOverPwLength = 6;
    static constexpr int CreateTakeOverIdMaxRetryCount = 5;
    // The key of the HTTP client's cipher objects, from "Settings/CipherSettings"; empty without it.
    // Never logged or shown.
    static std::string AesKey();
  };
};

}  // namespace WWWKit
