#include "core/korvet/nsGZipUtility.h"

#include <zlib.h>

#include <algorithm>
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

std::string nsGZipUtility::DeComporessGZIP(std::span<const uint8_t> bytes) {
  z_stream z{};
  if (inflateInit2(&z, kGzipWindowBits) != Z_OK) throw Error("gzip: cannot start the decompressor");
  std::string out;
  const Bytef* in = bytes.data();
  size_t left = bytes.size();
  bool ended = false;
  for (;;) {
    if (z.avail_in == 0 && left > 0) {
      const uInt n = static_cast<uInt>(std::min<size_t>(left, 1u << 30));
      z.next_in = const_cast<Bytef*>(in);
      z.avail_in = n;
      in += n;
      left -= n;
    }
    char chunk[kChunk];
    z.next_out = reinterpret_cast<Bytef*>(chunk);
    z.avail_out = kChunk;
    const int code = inflate(&z, Z_NO_FLUSH);
    out.append(chunk, kChunk - z.avail_out);
    if (code == Z_STREAM_END) {
      ended = true;
      // A gzip file may hold several members one after another.
      if (z.avail_in == 0 && left == 0) break;
      inflateReset(&z);
      ended = false;
      continue;
    }
    if (code == Z_BUF_ERROR && z.avail_in == 0 && left == 0) break;  // input ends inside the stream
    if (code != Z_OK) {
      const std::string message = ZlibMessage(z, code);
      inflateEnd(&z);
      throw Error("gzip: " + message);
    }
  }
  inflateEnd(&z);
  if (!ended) throw Error("gzip: unexpected end of the compressed data");
  if (out.size() >= 3 && static_cast<unsigned char>(out[0]) == 0xEF && static_cast<unsigned char>(out[1]) == 0xBB &&
      static_cast<unsigned char>(out[2]) == 0xBF)
    out.erase(0, 3);
  return out;
}

}  // namespace Korvet
