/*
 * Turns a request body into text through the MessagePack library's own stream output, and falls
 * back to a byte count when unpacking throws.
 */
#include "debug/BattleBodyText.h"

#include <exception>
#include <sstream>

#include <msgpack.hpp>

namespace Vantor {

std::string DescribeBattleBody(const std::optional<std::vector<uint8_t>>& body) {
  // An absent body and a zero-length one read the same.
  if (!body || body->empty()) return "{}";
  try {
    const msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(body->data()), body->size());
    std::ostringstream text;
    text << handle.get();
    return text.str();
  } catch (const std::exception&) {
    return "<" + std::to_string(body->size()) + " bytes, not MessagePack>";
  }
}

}  // namespace Vantor
