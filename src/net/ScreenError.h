#pragma once
// Descriptions of screen errors: what went wrong and the texts to show for it.

#include <cstdint>
#include <string>

#include "net/ResponseStatus.h"

namespace Vantor {

class ScreenError {
 public:
  enum class ErrorType : int32_t { Unhandle = 0, Connection = 1 };

  struct PresenterError {
    virtual ~PresenterError() = default;
    ErrorType errorType = ErrorType::Unhandle;
    std::string title;
    std::string message;
    std::string selectMessage;
  };

  // A failed server call, with the status it ended with.
  struct ConnectionError : PresenterError {
    ResponseStatus status = ResponseStatus::ERROR_UNHANDLE;
  };
};

}  // namespace Vantor
