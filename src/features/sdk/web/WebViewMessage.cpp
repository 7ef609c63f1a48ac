/*
 * Turns the text a page posts into a function name and a list of trimmed arguments, without
 * judging whether the name is known.
 */
#include "features/sdk/web/WebViewMessage.h"

namespace Vantor {

namespace {

// The result is a view into the caller's text, so it must be copied before that text goes; blank
// text gives an empty view.
std::string_view TrimMessagePart(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<WebViewMessage> WebViewMessage::Parse(std::string_view message) {
  const size_t open = message.find('(');
  if (open == std::string_view::npos || open == 0) return std::nullopt;
  WebViewMessage out;
  out.func = std::string(TrimMessagePart(message.substr(0, open)));
  std::string_view rest = message.substr(open + 1);
  // A ")" before the "(" closes nothing: the arguments then run to the end.
  if (const size_t close = rest.rfind(')'); close != std::string_view::npos) rest = rest.substr(0, close);
  rest = TrimMessagePart(rest);
  // The last piece has no comma, so substr takes all that is left and the loop ends. "a,,b" gives
  // "a", "" and "b".
  while (true) {
    const size_t comma = rest.find(',');
    out.args.emplace_back(TrimMessagePart(rest.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  return out;
}

}  // namespace Vantor
