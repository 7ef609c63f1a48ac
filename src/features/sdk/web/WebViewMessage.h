#pragma once
// A message a page posts to the game: "name(arg, arg, ...)".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

struct WebViewMessage {
  std::string func;
  std::vector<std::string> args;

  // The name is the text before the first "(", trimmed; nothing before it, or no "(", rejects the message.
  // The arguments run from after it to before the last ")" (to the end without one), trimmed, split at every
  // ",", each trimmed; an empty argument text gives one empty argument.
  static std::optional<WebViewMessage> Parse(std::string_view message);
};

}  // namespace Vantor
