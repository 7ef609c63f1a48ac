// A message a page posts to the game. Parse either rejects it or gives a name and at least one argument,
// none of them with blanks at either end and none holding a ",".

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "features/sdk/web/WebViewMessage.h"

namespace {

bool Trimmed(std::string_view s) {
  constexpr std::string_view blanks = " \t\r\n\v\f";
  return s.empty() || (blanks.find(s.front()) == std::string_view::npos && blanks.find(s.back()) == std::string_view::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto message = Vantor::WebViewMessage::Parse(text);
  const size_t open = text.find('(');
  if ((open == std::string_view::npos || open == 0) != !message.has_value()) std::abort();
  if (!message) return 0;
  if (!Trimmed(message->func) || message->func.find('(') != std::string::npos) std::abort();
  if (message->args.empty()) std::abort();
  for (const auto& arg : message->args)
    if (!Trimmed(arg) || arg.find(',') != std::string::npos) std::abort();
  return 0;
}
