// The one translation unit holding the stb implementations this layer uses (stb_image lives in the assets
// layer).
#include <cstdlib>

#include <zlib.h>

namespace {

// The system zlib at its fastest level in place of stb's own deflate, whose match search made a whole
// screen's picture cost seconds; the stream is the same zlib format, freed by stb with free().
unsigned char* FastZlibCompress(unsigned char* data, int length, int* outLength, int /*quality*/) {
  if (!data || length < 0 || !outLength) return nullptr;
  uLongf size = compressBound(static_cast<uLong>(length));
  auto* out = static_cast<unsigned char*>(std::malloc(size));
  if (!out) return nullptr;
  if (compress2(out, &size, data, static_cast<uLong>(length), Z_BEST_SPEED) != Z_OK) {
    std::free(out);
    return nullptr;
  }
  *outLength = static_cast<int>(size);
  return out;
}

}  // namespace

#define STB_TRUETYPE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#define STBIW_ZLIB_COMPRESS FastZlibCompress
#include <stb_image_write.h>
#include <stb_truetype.h>
