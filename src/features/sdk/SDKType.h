/*
 * Gives the build setting, the manager and the adapters one set of numbered names. An SDKType is
 * paired with its text in SDKSettings.h and kept by the manager beside the adapter it belongs to.
 * A DataEventType is passed to TrackEvent, UserUpdate or UserAdd, where an adapter decides by its
 * value whether to send anything, and the name table below supplies the text that is sent.
 */
#pragma once
// The channel adapter a build uses, the analytics events and the channel SDK's server error codes.

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// None is the zero value and the manager's state before an adapter is set. It is not the fallback
// for a missing settings file, which is Bridge.
enum class SDKType : int32_t {
  None = 0,
  Bridge = 1,
  TapTapSDK = 2,
  TallowSDK = 3,
  QuillonSDK = 4,
  MRWSDK = 5,
};

// The numbers matter as well as the names: TapTapSDKHandler::UserUpdate accepts 0 to 6 and 9 by
// number, so renumbering or inserting in the middle changes which events it sends. A new event
// also needs a row in the name table, since the sent name is looked up there.
enum class DataEventType : int32_t {
  build_role = 0,
  online_role = 1,
  offline_role = 2,
  start_main = 3,
  file_main = 4,
  player_surrender = 5,
  player_buy_card_packet = 6,
  player_extract_card = 7,
  player_decompose_card = 8,
  player_compose_card = 9,
  first_gacha = 10,
  skip_tutorial = 11,
  start_newbie2 = 12,
  first_time_start = 13,
  build_account = 14,
  login_account = 15,
};
// The analytics event names are "#" + these.
KORVET_ENUM_NAMES(DataEventType, {DataEventType::build_role, "build_role"}, {DataEventType::online_role, "online_role"},
                  {DataEventType::offline_role, "offline_role"}, {DataEventType::start_main, "start_main"},
                  {DataEventType::file_main, "file_main"}, {DataEventType::player_surrender, "player_surrender"},
                  {DataEventType::player_buy_card_packet, "player_buy_card_packet"},
                  {DataEventType::player_extract_card, "player_extract_card"},
                  {DataEventType::player_decompose_card, "player_decompose_card"},
                  {DataEventType::player_compose_card, "player_compose_card"},
                  {DataEventType::first_gacha, "first_gacha"}, {DataEventType::skip_tutorial, "skip_tutorial"},
                  {DataEventType::start_newbie2, "start_newbie2"},
                  {DataEventType::first_time_start, "first_time_start"},
                  {DataEventType::build_account, "build_account"}, {DataEventType::login_account, "login_account"})

// Named for the adapters' use; nothing compares them.
struct SDKErrorCode {
  // The values are written out and have gaps, for example none between -3 and -5, so a code cannot
  // be worked out from its position in the list.
  static constexpr int32_t SDK_ERROR_CODE_APPKEY_NOT_EXIST = -1;
  static constexpr int32_t SDK_ERROR_CODE_TOKEN_INVALID = -2;
  static constexpr int32_t SDK_ERROR_CODE_API_SIGN_INVALID = -3;
  static constexpr int32_t SDK_ERROR_CODE_ORDER_SIGN_INVALID = -5;
  static constexpr int32_t SDK_ERROR_CODE_GAME_OFFLINE_CHARGE_CLOSED = -14;
  static constexpr int32_t SDK_ERROR_CODE_GUEST_CHARGE_CLOSED = -15;
  static constexpr int32_t SDK_ERROR_CODE_NOT_LOGIN = -101;
  static constexpr int32_t SDK_ERROR_CODE_ACCOUNT_BANNED = -102;
  static constexpr int32_t SDK_ERROR_CODE_NOT_ENOUGH_POINTS = -103;
  static constexpr int32_t SDK_ERROR_CODE_NOT_ENOUGH_COINS = -104;
  static constexpr int32_t SDK_ERROR_CODE_DRAW_NOT_STARTED = -201;
  static constexpr int32_t SDK_ERROR_CODE_DRAW_ENDED = -202;
  static constexpr int32_t SDK_ERROR_CODE_WEBSITE_FUNCTION = -203;
  static constexpr int32_t SDK_ERROR_CODE_REQUEST_ERROR = -400;
  static constexpr int32_t SDK_ERROR_CODE_ACCESS_DENIED = -403;
  static constexpr int32_t SDK_ERROR_CODE_FILE_NOT_FOUND = -404;
  static constexpr int32_t SDK_ERROR_CODE_SERVER_UNDER_MAINTENANCE = -444;
  static constexpr int32_t SDK_ERROR_CODE_SERVER_INTERNAL_ERROR = -500;
  static constexpr int32_t SDK_ERROR_CODE_SERVER_SYSTEM_ERROR = -501;
  static constexpr int32_t SDK_ERROR_CODE_SERVER_API_ERROR = -502;
  static constexpr int32_t SDK_ERROR_CODE_SERVER_REQUEST_TOO_FREQUENTLY = -503;
  static constexpr int32_t SDK_ERROR_CODE_EMAIL_INVALID = -621;
  static constexpr int32_t SDK_ERROR_CODE_ACTIVATE_TIME_OUT_OF_LIMIT = -624;
  static constexpr int32_t SDK_ERROR_CODE_PASSWORD_LEAKED = -628;
  static constexpr int32_t SDK_ERROR_CODE_RSA_OUT_OF_DATE = -662;
  static constexpr int32_t SDK_ERROR_CODE_REGIST_TOO_FREQUENTLY = -707;
  static constexpr int32_t SDK_ERROR_CODE_GUEST_REGIST_CLOSED = -900;
  static constexpr int32_t SDK_ERROR_CODE_JSON_DECODE_EXCEPTION = -10001;
  // The one positive code here: a test for negative values would not catch it.
  static constexpr int32_t SDK_ERROR_CODE_PAY_FAILED = 1000;
};

}  // namespace Vantor
