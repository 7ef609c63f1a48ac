#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/korvet/Format.h"

namespace Vantor {

// The application status codes of a server reply ("X-APP-STATUS"), and those the HTTP engine sets itself.
enum class ResponseStatus : int32_t {
  SUCCESS = 10000,
  NOT_FOUND = 10001,
  ERROR_LOGIN_FAILD = 80001,
  ERROR_USER_BANNED = 88888,
  ERROR_API_UNAUTHORIZED = 89401,
  ERROR_API_NOT_FOUND = 89404,
  ERROR_API_CONFLICT = 89409,
  ERROR_API_TIMEOUT = 89999,
  SERVER_ERROR = 90000,
  DATA_VERSION_UP = 90001,
  ASSETBUNDLE_VERSION_UP = 90002,
  APP_VERSION_UP = 90003,
  RESET_UUID = 91000,
  OTHER_CLIENT_PLAYING = 92000,
  ERROR_HASH = 98001,
  ERROR_TIMEOUT = 98002,
  ERROR_AUTH = 98003,
  ERROR_HARWICK_ID = 98004,
  MAINTENANCE = 99999,
  PAYMENT_ERROR_CONFLICT = 409,
  SUCCESS_UNHANDLE = -2,
  ERROR_UNHANDLE = -1,
};
KORVET_ENUM_NAMES(ResponseStatus, {ResponseStatus::SUCCESS, "SUCCESS"}, {ResponseStatus::NOT_FOUND, "NOT_FOUND"},
                  {ResponseStatus::ERROR_LOGIN_FAILD, "ERROR_LOGIN_FAILD"},
                  {ResponseStatus::ERROR_USER_BANNED, "ERROR_USER_BANNED"},
                  {ResponseStatus::ERROR_API_UNAUTHORIZED, "ERROR_API_UNAUTHORIZED"},
                  {ResponseStatus::ERROR_API_NOT_FOUND, "ERROR_API_NOT_FOUND"},
                  {ResponseStatus::ERROR_API_CONFLICT, "ERROR_API_CONFLICT"},
                  {ResponseStatus::ERROR_API_TIMEOUT, "ERROR_API_TIMEOUT"},
                  {ResponseStatus::SERVER_ERROR, "SERVER_ERROR"},
                  {ResponseStatus::DATA_VERSION_UP, "DATA_VERSION_UP"},
                  {ResponseStatus::ASSETBUNDLE_VERSION_UP, "ASSETBUNDLE_VERSION_UP"},
                  {ResponseStatus::APP_VERSION_UP, "APP_VERSION_UP"}, {ResponseStatus::RESET_UUID, "RESET_UUID"},
                  {ResponseStatus::OTHER_CLIENT_PLAYING, "OTHER_CLIENT_PLAYING"},
                  {ResponseStatus::ERROR_HASH, "ERROR_HASH"}, {ResponseStatus::ERROR_TIMEOUT, "ERROR_TIMEOUT"},
                  {ResponseStatus::ERROR_AUTH, "ERROR_AUTH"}, {ResponseStatus::ERROR_HARWICK_ID, "ERROR_HARWICK_ID"},
                  {ResponseStatus::MAINTENANCE, "MAINTENANCE"},
                  {ResponseStatus::PAYMENT_ERROR_CONFLICT, "PAYMENT_ERROR_CONFLICT"},
                  {ResponseStatus::SUCCESS_UNHANDLE, "SUCCESS_UNHANDLE"},
                  {ResponseStatus::ERROR_UNHANDLE, "ERROR_UNHANDLE"})

class ResponseStatusExtension {
 public:
  // Every status but SUCCESS, SUCCESS_UNHANDLE included.
  static constexpr bool HasError(ResponseStatus status) { return status != ResponseStatus::SUCCESS; }
  // A member's exact name, or a decimal integer (white space around it ignored; a value naming no member
  // keeps its value). None for anything else, an integer beyond 32 bits included.
  static std::optional<ResponseStatus> Parse(std::string_view text);
};

}  // namespace Vantor
