#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/korvet/Format.h"

namespace Vantor::UI {

// The text lookup: every text the player sees is fetched by its key.
class T {
 public:
  // The text of `key` in the current language, from the localisation manager of the VM; empty when there
  // is none or it has no text for the key (screens show no text rather than a key).
  static std::string _(std::string_view key);
  // The key's text used as a composite format ("{0}", "{1}" ...) over `args`. Without a text for the key
  // nothing is formatted (the result is that of `_(key)`). A placeholder that cannot be filled (an index
  // beyond the arguments, a stray brace) stays as written, with one warning for the text.
  static std::string _(std::string_view key, std::span<const Korvet::FormatArg> args);
  static std::string _(std::string_view key, const std::vector<Korvet::FormatArg>& args) {
    return _(key, std::span<const Korvet::FormatArg>(args));
  }
  static std::string _(std::string_view key, std::initializer_list<Korvet::FormatArg> args) {
    return _(key, std::span<const Korvet::FormatArg>(args.begin(), args.size()));
  }

  // `format` over `args`, item by item: an item that does not format is kept as written and counted.
  static std::string FormatKeepingBadItems(std::string_view format, std::span<const Korvet::FormatArg> args,
                                           int* badItems = nullptr);
};

}  // namespace Vantor::UI
