#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// The application status codes of a server reply.
enum class ResponseStatus : int32_t {
  SUCCESS = 10000,
  SERVER_ERROR = 90000,
  DATA_VERSION_UP = 90001,
  ASSETBUNDLE_VERSION_UP = 90002,
  APP_VERSION_UP = 90003,
  RESET_UUID = 91000,
  OTHER_CLIENT_PLAYING = 92000,
  ERROR_HASH = 98001,
  ERROR_TIMEOUT = 98002,
  ERROR_AUTH = 98003,
  MAINTENANCE = 99999,
  ERROR_USER_BANNED = 88888,
  SUCCESS_UNHANDLE = -2,
  ERROR_UNHANDLE = -1,
};
KORVET_ENUM_NAMES(ResponseStatus, {ResponseStatus::SUCCESS, "SUCCESS"}, {ResponseStatus::SERVER_ERROR, "SERVER_ERROR"},
                  {ResponseStatus::DATA_VERSION_UP, "DATA_VERSION_UP"},
                  {ResponseStatus::ASSETBUNDLE_VERSION_UP, "ASSETBUNDLE_VERSION_UP"},
                  {ResponseStatus::APP_VERSION_UP, "APP_VERSION_UP"}, {ResponseStatus::RESET_UUID, "RESET_UUID"},
                  {ResponseStatus::OTHER_CLIENT_PLAYING, "OTHER_CLIENT_PLAYING"},
                  {ResponseStatus::ERROR_HASH, "ERROR_HASH"}, {ResponseStatus::ERROR_TIMEOUT, "ERROR_TIMEOUT"},
                  {ResponseStatus::ERROR_AUTH, "ERROR_AUTH"}, {ResponseStatus::MAINTENANCE, "MAINTENANCE"},
                  {ResponseStatus::ERROR_USER_BANNED, "ERROR_USER_BANNED"},
                  {ResponseStatus::SUCCESS_UNHANDLE, "SUCCESS_UNHANDLE"},
                  {ResponseStatus::ERROR_UNHANDLE, "ERROR_UNHANDLE"})

}  // namespace Vantor
