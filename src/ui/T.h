#pragma once

#include <string>
#include <string_view>

namespace Vantor::UI {

// The text lookup: every text the player sees is fetched by its key.
class T {
 public:
  // The text of `key` in the current language, from the localisation manager of the VM; the key itself
  // when there is none or it has no text for the key.
  static std::string _(std::string_view key);
};

}  // namespace Vantor::UI
