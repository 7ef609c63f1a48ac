// The MessagePack pull reader: a typed walk and Skip must agree on where every value ends, and both must
// agree with msgpack-cxx's parser on whether the bytes hold a whole value at all.

#include <msgpack.hpp>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <span>

#include "net/msgpack/Reader.h"
#include "core/korvet/SerializationError.h"

namespace {

using Vantor::MessagePack::Reader;
using Vantor::MessagePack::SerializationError;

// Reads one value with the typed calls, as the formatters do, nesting through Reader::Level.
void Walk(Reader& r) {
  const uint8_t c = r.PeekCode();
  if (c <= 0x7f || c >= 0xe0 || (c >= 0xcc && c <= 0xd3)) {
    if (c == 0xcf) {
      (void)r.ReadDouble();  // above int64: read as a number
    } else {
      (void)r.ReadInt64();
    }
  } else if ((c & 0xf0) == 0x80 || c == 0xde || c == 0xdf) {
    const uint32_t n = r.ReadMapHeader();
    Reader::Level level(r);
    for (uint32_t i = 0; i < n; ++i) {
      Walk(r);
      Walk(r);
    }
  } else if ((c & 0xf0) == 0x90 || c == 0xdc || c == 0xdd) {
    const uint32_t n = r.ReadArrayHeader();
    Reader::Level level(r);
    for (uint32_t i = 0; i < n; ++i) Walk(r);
  } else if ((c & 0xe0) == 0xa0 || (c >= 0xd9 && c <= 0xdb)) {
    (void)r.ReadStringBytes();
  } else if (c >= 0xc4 && c <= 0xc6) {
    (void)r.ReadBinBytes();
  } else if (c == 0xca || c == 0xcb) {
    (void)r.ReadDouble();
  } else if (c == 0xc2 || c == 0xc3) {
    (void)r.ReadBool();
  } else if (c == 0xc0) {
    r.ReadNil();
  } else {
    r.Skip();  // ext values and the never-used code
  }
}

// Counts nesting so the reference parse can be compared only where our depth cap does not apply.
struct Reference : msgpack::null_visitor {
  int depth = 0;
  int deepest = 0;
  bool failed = false;
  bool start_array(uint32_t) { return Enter(); }
  bool end_array() { return Leave(); }
  bool start_map(uint32_t) { return Enter(); }
  bool end_map() { return Leave(); }
  void parse_error(size_t, size_t) { failed = true; }
  void insufficient_bytes(size_t, size_t) { failed = true; }
  bool Enter() {
    if (++depth > deepest) deepest = depth;
    return true;
  }
  bool Leave() {
    --depth;
    return true;
  }
};

[[noreturn]] void Fail(const char* what, size_t a, size_t b) {
  std::fprintf(stderr, "msgpack_reader: %s (%zu vs %zu)\n", what, a, b);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);

  // Values one after another, as a stream of them would be read.
  bool walked = false;
  size_t walkEnd = 0;
  {
    Reader r(bytes);
    try {
      Walk(r);
      walked = true;
      walkEnd = r.Position();
      while (!r.AtEnd()) Walk(r);
    } catch (const SerializationError&) {
    }
    if (r.Depth() != 0) Fail("depth left open", static_cast<size_t>(r.Depth()), 0);
  }

  bool skipped = false;
  size_t skipEnd = 0;
  {
    Reader r(bytes);
    try {
      const std::span<const uint8_t> raw = r.ReadRaw();
      skipped = true;
      skipEnd = r.Position();
      if (raw.data() != data || raw.size() != skipEnd) Fail("raw span off its value", raw.size(), skipEnd);
    } catch (const SerializationError&) {
    }
  }
  if (walked != skipped) Fail("walk and skip disagree on success", walked, skipped);
  if (walked && walkEnd != skipEnd) Fail("walk and skip end apart", walkEnd, skipEnd);

  if (size > 0) {
    Reference ref;
    size_t off = 0;
    bool ok = false;
    try {
      ok = msgpack::parse(reinterpret_cast<const char*>(data), size, off, ref) && !ref.failed;
    } catch (const std::exception&) {
      ok = false;
    }
    // The reference has no depth cap; past ours only our refusal is expected.
    if (ref.deepest <= Reader::kMaxDepth) {
      if (ok != skipped) Fail("skip and reference disagree on success", skipped, ok);
      if (ok && off != skipEnd) Fail("skip and reference end apart", skipEnd, off);
    }
  }
  return 0;
}
