#pragma once
// Streams of zeros that inflate far past their own size at little cost to make (zlib and gzip), and PNG
// files put together chunk by chunk: any declared size, colour type and interlace over any zlib stream.

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Vantor::Tests {

inline void PutBe32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (24 - 8 * i)) & 0xFF));
}

inline void PngChunk(std::string& out, const char* type, const std::string& data) {
  PutBe32(out, static_cast<uint32_t>(data.size()));
  std::string typed = std::string(type, 4) + data;
  out += typed;
  PutBe32(out, static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(typed.data()),
                                           static_cast<uInt>(typed.size()))));
}

struct PngHeader {
  uint32_t width = 8, height = 8;
  uint8_t depth = 8, color = 6, interlace = 0;
};

// Signature, IHDR, a PLTE of `paletteEntries` grey entries where asked, one IDAT of `zlibData`, IEND.
inline std::string PngFile(const PngHeader& h, const std::string& zlibData, int paletteEntries = 0) {
  std::string out("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  PutBe32(ihdr, h.width);
  PutBe32(ihdr, h.height);
  ihdr += std::string{static_cast<char>(h.depth), static_cast<char>(h.color), 0, 0, static_cast<char>(h.interlace)};
  PngChunk(out, "IHDR", ihdr);
  if (paletteEntries > 0) {
    std::string plte;
    for (int i = 0; i < paletteEntries; ++i) plte += std::string(3, static_cast<char>(i));
    PngChunk(out, "PLTE", plte);
  }
  PngChunk(out, "IDAT", zlibData);
  PngChunk(out, "IEND", "");
  return out;
}

// The zlib stream of `bytes` as given.
inline std::string ZlibOf(const std::string& bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
            static_cast<uLong>(bytes.size()), 9);
  out.resize(size);
  return out;
}

// The deflate blocks (no wrapper) of `mebibytes` MiB of zeros, about 1 KB a MiB: one MiB deflated after
// another MiB of zeros and its blocks repeated, each referring only to zeros before it.
inline std::string ZeroBombDeflate(uint32_t mebibytes) {
  const std::string mib(1u << 20, '\0');
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  std::string first, repeat, tail;
  auto run = [&](std::string& out, const std::string& in, int flush) {
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    do {
      char chunk[16384];
      z.next_out = reinterpret_cast<Bytef*>(chunk);
      z.avail_out = sizeof chunk;
      deflate(&z, flush);
      out.append(chunk, sizeof chunk - z.avail_out);
    } while (z.avail_out == 0);
  };
  run(first, mib, Z_SYNC_FLUSH);
  run(repeat, mib, Z_SYNC_FLUSH);
  run(tail, std::string(), Z_FINISH);
  deflateEnd(&z);
  std::string out = first;
  for (uint32_t i = 1; i < mebibytes; ++i) out += repeat;
  return out + tail;
}

// The zlib stream of `mebibytes` MiB of zeros.
inline std::string ZeroBombZlib(uint32_t mebibytes) {
  std::string out("\x78\xda", 2);
  out += ZeroBombDeflate(mebibytes);
  const uint64_t total = uint64_t{mebibytes} << 20;
  PutBe32(out, static_cast<uint32_t>(((total % 65521) << 16) | 1));  // Adler-32 of that many zeros
  return out;
}

// The gzip member of `mebibytes` MiB of zeros.
inline std::string ZeroBombGzip(uint32_t mebibytes) {
  std::string out("\x1f\x8b\x08\0\0\0\0\0\x02\xff", 10);
  out += ZeroBombDeflate(mebibytes);
  const std::string mib(1u << 20, '\0');
  uLong crc = crc32(0L, Z_NULL, 0);
  for (uint32_t i = 0; i < mebibytes; ++i) crc = crc32(crc, reinterpret_cast<const Bytef*>(mib.data()), 1u << 20);
  const uint32_t size = mebibytes << 20;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(crc >> (8 * i)));
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(size >> (8 * i)));
  return out;
}

}  // namespace Vantor::Tests
