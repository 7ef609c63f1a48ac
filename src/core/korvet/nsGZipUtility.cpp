#include "core/korvet/nsGZipUtility.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

namespace Korvet {

namespace {

// 15 window bits plus 16: a gzip wrapper rather than zlib's own.
constexpr int kGzipWindowBits = 31;
constexpr size_t kChunk = 16384;

std::string ZlibMessage(const z_stream& z, int code) {
  if (z.msg) return z.msg;
  return "zlib error " + std::to_string(code);
}

// The next buffer size on the way to `limit`: limit >> k for the smallest k still at least twice `size`
// (or `first` from an empty buffer), so that each step exactly doubles and the last lands on the limit;
// both std::string and std::vector then allocate exactly the size asked for.
size_t NextBufferSize(size_t size, size_t first, size_t limit) {
  const size_t wanted = size == 0 ? first : size * 2;
  size_t next = limit;
  while (next / 2 >= wanted && next / 2 > size) next /= 2;
  return next;
}

template <class Out>
void InflateBounded(std::span<const uint8_t> bytes, size_t maxBytes, Out& out) {
  using Error = nsGZipUtility::Error;
  out.clear();
  z_stream z{};
  if (inflateInit2(&z, kGzipWindowBits) != Z_OK) throw Error("gzip: cannot start the decompressor");
  std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&z, &inflateEnd);
  // One byte room past the bound tells a stream that ends on it from one that goes on.
  const size_t limit = maxBytes < std::numeric_limits<size_t>::max() ? maxBytes + 1 : maxBytes;
  // The first guess comes from the input's size, never from the trailer's claim.
  const size_t first = std::max<size_t>(kChunk, bytes.size() * 4);
  const Bytef* in = bytes.data();
  size_t left = bytes.size();
  size_t used = 0;
  bool ended = false;
  for (;;) {
    if (z.avail_in == 0 && left > 0) {
      const uInt n = static_cast<uInt>(std::min<size_t>(left, 1u << 30));
      z.next_in = const_cast<Bytef*>(in);
      z.avail_in = n;
      in += n;
      left -= n;
    }
    if (used == out.size()) {
      const size_t next = NextBufferSize(out.size(), first, limit);
      out.reserve(next);
      out.resize(next);
    }
    const uInt room = static_cast<uInt>(std::min<size_t>(out.size() - used, 1u << 30));
    z.next_out = reinterpret_cast<Bytef*>(out.data()) + used;
    z.avail_out = room;
    const int code = inflate(&z, Z_NO_FLUSH);
    used += room - z.avail_out;
    if (used > maxBytes) {
      out.clear();
      throw Error("gzip: the data inflates past " + std::to_string(maxBytes) + " bytes");
    }
    if (code == Z_STREAM_END) {
      ended = true;
      // A gzip file may hold several members one after another; anything else after a member is no gzip.
      if (z.avail_in == 0 && left == 0) break;
      if (inflateReset(&z) != Z_OK) throw Error("gzip: cannot read the next member");
      ended = false;
      continue;
    }
    if (code == Z_BUF_ERROR && z.avail_in == 0 && left == 0) break;  // input ends inside the stream
    if (code != Z_OK) throw Error("gzip: " + ZlibMessage(z, code));
  }
  out.resize(used);
  if (!ended) throw Error("gzip: unexpected end of the compressed data");
}

}  // namespace

bool nsGZipUtility::isGZIP(std::span<const uint8_t> header) {
  return header.size() >= 2 && header[0] == 0x1F && header[1] == 0x8B;
}

std::vector<uint8_t> nsGZipUtility::ComporessGZIP(std::string_view target) {
  z_stream z{};
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw Error("gzip: cannot start the compressor");
  std::vector<uint8_t> out;
  const auto* in = reinterpret_cast<const Bytef*>(target.data());
  size_t left = target.size();
  int code = Z_OK;
  do {
    const uInt n = static_cast<uInt>(std::min<size_t>(left, 1u << 30));
    z.next_in = const_cast<Bytef*>(in);
    z.avail_in = n;
    in += n;
    left -= n;
    const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    do {
      uint8_t chunk[kChunk];
      z.next_out = chunk;
      z.avail_out = kChunk;
      code = deflate(&z, flush);
      if (code == Z_STREAM_ERROR) {
        deflateEnd(&z);
        throw Error("gzip: " + ZlibMessage(z, code));
      }
      out.insert(out.end(), chunk, chunk + (kChunk - z.avail_out));
    } while (z.avail_out == 0);
  } while (left > 0);
  deflateEnd(&z);
  if (code != Z_STREAM_END) throw Error("gzip: the compressor did not finish");
  return out;
}

void nsGZipUtility::Inflate(std::span<const uint8_t> bytes, size_t maxBytes, std::vector<uint8_t>& out) {
  InflateBounded(bytes, maxBytes, out);
}

void nsGZipUtility::Inflate(std::span<const uint8_t> bytes, size_t maxBytes, std::string& out) {
  InflateBounded(bytes, maxBytes, out);
}

std::string nsGZipUtility::DeComporessGZIP(std::span<const uint8_t> bytes, size_t maxBytes) {
  std::string out;
  InflateBounded(bytes, maxBytes, out);
  if (out.size() >= 3 && static_cast<unsigned char>(out[0]) == 0xEF && static_cast<unsigned char>(out[1]) == 0xBB &&
      static_cast<unsigned char>(out[2]) == 0xBF)
    out.erase(0, 3);
  return out;
}

}  // namespace Korvet
