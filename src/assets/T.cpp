#include "assets/T.h"

#include <optional>

#include "assets/LocalizeManager.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"

namespace Vantor::UI {

namespace {

std::optional<std::string> Lookup(const std::string& key) {
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  if (LocalizeManager* localize = vm ? vm->localizeManager.get() : nullptr) return localize->GetText(key);
  return std::nullopt;
}

}  // namespace

// Without a running localisation, or for a key it has no text for, there is no text.
std::string T::_(std::string_view key) {
  if (std::optional<std::string> text = Lookup(std::string(key))) return *text;
  return {};
}

std::string T::_(std::string_view key, std::span<const Korvet::FormatArg> args) {
  std::string k(key);
  std::optional<std::string> text = Lookup(k);
  if (!text) return {};
  int bad = 0;
  std::string out = FormatKeepingBadItems(*text, args, &bad);
  // One line per text; the arguments may be player data, so only the key is named.
  if (bad > 0) Debug::LogWarningFormat("T._: {0} placeholder(s) of \"{1}\" kept as written", bad, k);
  return out;
}

std::string T::FormatKeepingBadItems(std::string_view format, std::span<const Korvet::FormatArg> args, int* badItems) {
  std::string out;
  out.reserve(format.size());
  int bad = 0;
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '{') {
      if (i + 1 < format.size() && format[i + 1] == '{') {
        out += '{';
        i += 2;
        continue;
      }
      const size_t close = format.find('}', i + 1);
      // A nested opening brace before the closing one makes this brace a stray one.
      const size_t nested = format.find('{', i + 1);
      if (close == std::string_view::npos || (nested != std::string_view::npos && nested < close)) {
        out += c;
        ++bad;
        ++i;
        continue;
      }
      std::string_view item = format.substr(i, close - i + 1);
      if (std::optional<std::string> filled = Korvet::TryFormat(item, args)) {
        out += *filled;
      } else {
        out += item;
        ++bad;
      }
      i = close + 1;
      continue;
    }
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      out += c;
      ++bad;
      ++i;
      continue;
    }
    out += c;
    ++i;
  }
  if (badItems) *badItems = bad;
  return out;
}

}  // namespace Vantor::UI
