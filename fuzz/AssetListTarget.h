#pragma once
// The two asset list files as the client takes them from a download or its cache: gzip of JSON, read whole
// or refused whole. A list that reads also writes out and reads back to the same value.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <span>
#include <vector>

#include "FuzzSupport.h"
#include "assets/AssetListFormat.h"

namespace fuzz {

// Input: one mode byte, then the body. Mode bit 0 clear: the body is the file as stored (gzip); set: the
// body is the JSON text and the harness gzips it, so the search works on the list itself.
template <class Collection>
int AssetListOneInput(const char* name, const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::span<const uint8_t> body(data + 1, size - 1);
  std::vector<uint8_t> file;
  if (data[0] & 1) {
    file = StoredGzip(body);
  } else {
    file.assign(body.begin(), body.end());
  }

  Collection list;
  try {
    list = Collection::FromGzip(file);
  } catch (const Vantor::AssetListFormatError&) {
    return 0;
  }

  Collection again;
  try {
    again = Collection::FromGzip(list.ToGzip());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: a list that was read does not read back: %s\n", name, e.what());
    std::abort();
  }
  if (!(again == list)) {
    std::fprintf(stderr, "%s: a list reads back different\n", name);
    std::abort();
  }
  return 0;
}

}  // namespace fuzz
