#pragma once
// Header names and fixed settings of the server connection.

#include <string_view>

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

  class Setting {
   public:
    static constexpr int TimeoutSec = 20;
    static constexpr int TakeOverIdLength = 10;
    static constexpr int TakeOverPwLength = 6;
    static constexpr int CreateTakeOverIdMaxRetryCount = 5;
  };
};

}  // namespace WWWKit
