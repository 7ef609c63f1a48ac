/*
 * Encodes a framebuffer as a PNG in memory and writes the bytes to a file. The pixels are copied
 * into rows with a filter byte each, deflated as one block and wrapped in checksummed chunks. An
 * empty result is the encoder's only sign of failure, which the file writer turns into an error
 * text. The screenshot path renders the current engine's screen first and then goes the same way.
 */
#include "platform/engine/render/Png.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include <zlib.h>

#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Canvas.h"

namespace eng::render {

namespace {

// The cast keeps the low eight bits of each shift: 800 is written as 0, 0, 3, 32.
void PutBigEndian(std::vector<unsigned char>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

void PutChunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data, size_t size) {
  PutBigEndian(out, static_cast<uint32_t>(size));
  // Taken after the length is written, because a chunk's CRC covers the four type bytes and the
  // data but not the length.
  const size_t from = out.size();
  out.insert(out.end(), type, type + 4);
  if (size > 0) out.insert(out.end(), data, data + size);
  PutBigEndian(out, static_cast<uint32_t>(crc32(0, out.data() + from, static_cast<uInt>(size + 4))));
}

}  // namespace

// Rows go unfiltered and are deflated at zlib's fastest level: a screen's flat panels pack as small as with a
// per-row filter search, which cost each screenshot half a second in the sanitized build.
std::vector<unsigned char> EncodePng(const Framebuffer& fb) {
  std::vector<unsigned char> out;
  if (fb.width <= 0 || fb.height <= 0) return out;
  const size_t stride = static_cast<size_t>(fb.width) * 4;
  std::vector<unsigned char> rows((stride + 1) * static_cast<size_t>(fb.height));
  for (int y = 0; y < fb.height; ++y) {
    // Framebuffer row 0 is the bottom of the picture and PNG starts at the top: with a height of
    // 3, row 0 goes to place 2.
    unsigned char* row = rows.data() + static_cast<size_t>(fb.height - 1 - y) * (stride + 1);
    row[0] = 0;  // filter: none
    std::memcpy(row + 1, fb.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(fb.width), stride);
  }
  // Room for the worst case; compress2 then overwrites packedSize with the real length, so the
  // chunk below must use that and not packed.size().
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_SPEED) != Z_OK)
    return out;
  // Nothing goes into `out` before the deflate has succeeded, so the earlier returns give an empty
  // vector.
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  out.assign(kSignature, kSignature + sizeof kSignature);
  std::vector<unsigned char> header;
  PutBigEndian(header, static_cast<uint32_t>(fb.width));
  PutBigEndian(header, static_cast<uint32_t>(fb.height));
  // 8 bits a channel, RGBA, deflate, adaptive filtering (each row names its own), not interlaced.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  PutChunk(out, "IHDR", header.data(), header.size());
  PutChunk(out, "IDAT", packed.data(), packedSize);
  PutChunk(out, "IEND", nullptr, 0);
  return out;
}

bool WritePng(const Framebuffer& fb, const std::filesystem::path& file, std::string* error) {
  std::vector<unsigned char> png = EncodePng(fb);
  if (png.empty()) {
    if (error) *error = "empty picture";
    return false;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!out) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

bool WriteScreenshotPng(const std::filesystem::path& file, std::string* error) {
  if (!Engine::HasCurrent()) {
    if (error) *error = "no engine";
    return false;
  }
  // Must come before the render, so that the picture shows the canvases as updated.
  ui::Canvas::ForceUpdateCanvases();
  return WritePng(Install().RenderScreen(), file, error);
}

}  // namespace eng::render
