/*
 * Turns JSON text into a value tree and the tree into MessagePack bytes. Parse refuses bad text by
 * throwing, and Encode walks the tree depth first into a single writer. The ordered JSON type
 * keeps object members in their text order, so the packed maps keep it too.
 */
#include "features/tutorial/JsonMessagePack.h"

#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "net/msgpack/Writer.h"

namespace Vantor::JsonMessagePack {

namespace {

// A marker byte and eight bytes big-endian: uint 64 (cf) and float 64 (cb).
void WriteFixed64(MessagePack::Writer& writer, uint8_t marker, uint64_t bits) {
  uint8_t bytes[9] = {marker};
  // The shift falls from 56 to 0, putting the highest byte first: 2^63 under cf becomes cf 80 and
  // seven zero bytes.
  for (int i = 0; i < 8; ++i) bytes[1 + i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
  writer.WriteRaw(bytes);
}

void Write(const nlohmann::ordered_json& value, MessagePack::Writer& writer, int depth) {
  // Bounds the recursion. The root is depth 0, and scalars count as well as containers.
  if (depth > kMaxDepth) throw std::invalid_argument("JSON nested deeper than " + std::to_string(kMaxDepth));
  switch (value.type()) {
    case nlohmann::json::value_t::object:
      writer.WriteMapHeader(static_cast<uint32_t>(value.size()));
      for (const auto& [key, member] : value.items()) {
        writer.WriteString(key);
        Write(member, writer, depth + 1);
      }
      return;
    case nlohmann::json::value_t::array:
      writer.WriteArrayHeader(static_cast<uint32_t>(value.size()));
      for (const auto& element : value) Write(element, writer, depth + 1);
      return;
    case nlohmann::json::value_t::string: writer.WriteString(value.get_ref<const std::string&>()); return;
    case nlohmann::json::value_t::boolean: writer.WriteBool(value.get<bool>()); return;
    case nlohmann::json::value_t::number_integer: writer.WriteInt64(value.get<int64_t>()); return;
    case nlohmann::json::value_t::number_unsigned: {
      const auto v = value.get<uint64_t>();
      // Parsed non-negative integers arrive as unsigned. Those up to 2^63 - 1 fit WriteInt64; a
      // larger one would turn negative in the cast.
      if (v <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        writer.WriteInt64(static_cast<int64_t>(v));
        return;
      }
      WriteFixed64(writer, 0xcf, v);
      return;
    }
    case nlohmann::json::value_t::number_float: {
      // Always a float 64, also for an integral value (the writer would pack that as an integer).
      uint64_t bits = 0;
      const double v = value.get<double>();
      // Copies the bit pattern, not the number: 1.0 is written as cb 3f f0 and six zero bytes.
      std::memcpy(&bits, &v, sizeof bits);
      WriteFixed64(writer, 0xcb, bits);
      return;
    }
    default: writer.WriteNil(); return;
  }
}

}  // namespace

nlohmann::ordered_json Parse(std::string_view text) {
  // The `false` makes a syntax error yield a discarded value instead of the library's own
  // exception; empty text and trailing content end there too.
  nlohmann::ordered_json value = nlohmann::ordered_json::parse(text, nullptr, false);
  if (value.is_discarded()) throw std::invalid_argument("not one JSON value");
  return value;
}

std::vector<uint8_t> Encode(const nlohmann::ordered_json& value) {
  MessagePack::Writer writer;
  Write(value, writer, 0);
  return writer.Take();
}

}  // namespace Vantor::JsonMessagePack
