#pragma once
// Hand-made MessagePack, for replies whose exact encoding matters (integer widths, key order, repeats).

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantor::ApiTests {

using Bytes = std::vector<uint8_t>;

inline Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

inline Bytes Str(std::string_view text) {
  Bytes out;
  if (text.size() < 32) {
    out.push_back(static_cast<uint8_t>(0xa0 | text.size()));
  } else {
    out.push_back(0xd9);
    out.push_back(static_cast<uint8_t>(text.size()));
  }
  out.insert(out.end(), text.begin(), text.end());
  return out;
}

inline Bytes Map(size_t entries) { return {static_cast<uint8_t>(0x80 | entries)}; }
inline Bytes Array(size_t items) { return {static_cast<uint8_t>(0x90 | items)}; }
inline Bytes Nil() { return {0xc0}; }
inline Bytes True() { return {0xc3}; }

enum class IntForm { FixInt, UInt8, UInt16, Int32, UInt32, Int64 };

// `value` in the given encoding; the caller picks one that can hold it.
inline Bytes Int(int64_t value, IntForm form = IntForm::FixInt) {
  const auto be = [&](uint8_t head, int bytes) {
    Bytes out{head};
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
    return out;
  };
  switch (form) {
    case IntForm::FixInt: return {static_cast<uint8_t>(value)};
    case IntForm::UInt8: return be(0xcc, 1);
    case IntForm::UInt16: return be(0xcd, 2);
    case IntForm::Int32: return be(0xd2, 4);
    case IntForm::UInt32: return be(0xce, 4);
    case IntForm::Int64: return be(0xd3, 8);
  }
  return {};
}

// A map of the entries, keys as strings, in the order given.
inline Bytes Entries(std::initializer_list<std::pair<std::string_view, Bytes>> entries) {
  Bytes out = Map(entries.size());
  for (const auto& [key, value] : entries) out = Cat({out, Str(key), value});
  return out;
}

// The four envelope entries of every reply: "jsonrpc", "id", "error", "app_error".
inline Bytes EnvelopeEntries() {
  return Cat({Str("jsonrpc"), Str("2.0"), Str("id"), Str("1"), Str("error"), Nil(), Str("app_error"), Nil()});
}

// A whole reply: the envelope around "result".
inline Bytes Reply(const Bytes& result) { return Cat({Map(5), Str("result"), result, EnvelopeEntries()}); }

}  // namespace Vantor::ApiTests
