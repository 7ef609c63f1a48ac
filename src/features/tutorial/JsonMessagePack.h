#pragma once
// The plain JSON to MessagePack transcoding of canned battle messages: objects become maps with string keys
// in text order, arrays arrays, numbers without fraction or exponent integers in their smallest form and
// the others 64-bit floats; strings, booleans and null their own kinds.

#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vantor::JsonMessagePack {

// Deeper nesting is refused, so no input can exhaust the stack.
inline constexpr int kMaxDepth = 128;

// The JSON text read with its members in text order; std::invalid_argument when it is not one JSON value.
nlohmann::ordered_json Parse(std::string_view text);
// std::invalid_argument for a tree nested deeper than kMaxDepth.
std::vector<uint8_t> Encode(const nlohmann::ordered_json& value);

}  // namespace Vantor::JsonMessagePack
