#pragma once

#include <string>
#include <string_view>

namespace Vantor::UI {

// The text lookup: every text the player sees is fetched by its key.
class T {
 public:
  // The text of `key` in the current language. Until the localisation manager is wired in, the key itself
  // stands for its text.
  static std::string _(std::string_view key);
};

}  // namespace Vantor::UI
