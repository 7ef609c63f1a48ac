#pragma once
// A bare curl transfer's body kept as the project's transport keeps it: in memory, reserved once from the
// Content-Length the server announces. With plat::web::SetTransportOptions on the handle, a baseline does what
// the transport does minus the transport itself.
#include <curl/curl.h>

#include <cstddef>
#include <vector>

namespace benchtransport {

struct ReservedBody {
  CURL* easy = nullptr;
  std::vector<unsigned char> bytes;
};

// curl's write callback for a ReservedBody.
inline size_t AppendReserved(char* data, size_t size, size_t count, void* user) {
  auto* out = static_cast<ReservedBody*>(user);
  if (out->bytes.capacity() == 0) {
    curl_off_t expected = -1;
    if (curl_easy_getinfo(out->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected) == CURLE_OK && expected > 0)
      out->bytes.reserve(static_cast<size_t>(expected));
  }
  out->bytes.insert(out->bytes.end(), data, data + size * count);
  return size * count;
}

}  // namespace benchtransport
