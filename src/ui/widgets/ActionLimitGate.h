#pragma once
// The press-time check of a gated action: a limit that began after the screen was built still closes it.

#include <string_view>

#include "core/app/ActionLimitType.h"

namespace Vantor {

class UIPresenterBase;

class ActionLimitGate {
 public:
  // While a limit of `type` is in force at the server's current time, starts a CommonImpossible toast on
  // `presenter` (title the text of `titleKey`, body the limit's toast text) and answers true.
  static bool ToastIfLimited(UIPresenterBase& presenter, ActionLimitType type, std::string_view titleKey);
};

}  // namespace Vantor
