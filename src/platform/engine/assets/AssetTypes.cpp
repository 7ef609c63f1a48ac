#include "platform/engine/assets/AssetTypes.h"

#include "platform/engine/assets/ErrorOut.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include <nlohmann/json.hpp>

// Static so that another layer may carry its own copy of stb_image without clashing symbols.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
// The decoder's own consistency asserts fire on damaged JPEG data (a Huffman code that does not match its
// table): an image from outside must not end the program, so a debug build does as a release build does.
#define STBI_ASSERT(x) ((void)0)
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
// On damaged JPEG data the decoder's bit reader shifts by 32 and more, its transforms overflow int and it
// copies zero bytes to a null buffer: wrong pixels or nothing, but undefined behaviour that a sanitized run
// stops at. The undefined-behaviour checks are left off inside the decoder alone, so that a damaged web image
// is refused or shown wrong; the address checks stay on.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("undefined"))), apply_to = function)
#endif
#include <stb_image.h>
#if defined(__clang__)
#pragma clang attribute pop
#endif
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace eng {

namespace {
constexpr const char* kPlaceholderPrefix = "Missing: ";

bool IsPng(const uint8_t* d, size_t n) {
  static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return n >= 8 && std::memcmp(d, sig, 8) == 0;
}
bool IsJpeg(const uint8_t* d, size_t n) { return n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF; }

uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The bytes the image data must inflate to: one filter byte and the packed samples of each row, for each
// of the seven interlace passes where the image is interlaced.
uint64_t PngRowBytes(uint64_t w, uint64_t h, uint64_t bitsPerPixel, bool interlaced) {
  auto rows = [&](uint64_t pw, uint64_t ph) { return pw == 0 || ph == 0 ? 0 : ph * ((pw * bitsPerPixel + 7) / 8 + 1); };
  if (!interlaced) return rows(w, h);
  static const int x0[7] = {0, 4, 0, 2, 0, 1, 0}, y0[7] = {0, 0, 4, 0, 2, 0, 1};
  static const int dx[7] = {8, 8, 4, 4, 2, 2, 1}, dy[7] = {8, 8, 8, 4, 4, 2, 2};
  uint64_t total = 0;
  for (int p = 0; p < 7; ++p) {
    const uint64_t pw = w > uint64_t(x0[p]) ? (w - x0[p] + dx[p] - 1) / dx[p] : 0;
    const uint64_t ph = h > uint64_t(y0[p]) ? (h - y0[p] + dy[p] - 1) / dy[p] : 0;
    total += rows(pw, ph);
  }
  return total;
}

// The PNG decoder inflates the image data into a buffer it grows without end, so a small file can claim a
// few pixels and inflate to gigabytes. Inflated here first into a small scratch buffer, counting only, and
// refused once it passes what the declared rows need (with room for the padding some encoders write), or
// where zlib finds the stream damaged (the decoder's own inflate is laxer), or a chunk that claims more bytes
// than the file has.
bool PngDataWithinDeclaredSize(const uint8_t* d, size_t n, std::string* error) {
  size_t at = 8;
  uint64_t bound = 0;
  bool raw = false;  // Apple's variant has no zlib header
  bool started = false, ended = false;
  z_stream z{};
  uint64_t produced = 0;
  std::string failure;
  while (failure.empty() && at + 8 <= n) {
    const uint32_t length = Be32(d + at);
    const uint32_t type = Be32(d + at + 4);
    const size_t body = at + 8;
    const size_t avail = length <= n - body ? length : n - body;
    auto is = [&](const char* t) { return type == Be32(reinterpret_cast<const uint8_t*>(t)); };
    if (is("CgBI")) {
      raw = true;
    } else if (is("IHDR") && length == 13 && avail == 13) {
      const uint8_t depth = d[body + 8], color = d[body + 9];
      const int channels = color == 2 ? 3 : color == 4 ? 2 : color == 6 ? 4 : 1;
      bound = PngRowBytes(Be32(d + body), Be32(d + body + 4), uint64_t(channels) * depth, d[body + 12] == 1);
      bound += bound / 4 + (64u << 10);
    } else if (is("IDAT") && bound > 0 && !ended) {
      if (!started) {
        if (inflateInit2(&z, raw ? -MAX_WBITS : MAX_WBITS) != Z_OK) return FailWith(error, "cannot start inflate");
        started = true;
      }
      z.next_in = const_cast<Bytef*>(d + body);
      z.avail_in = static_cast<uInt>(avail);
      while (z.avail_in > 0) {
        Bytef scratch[16384];
        z.next_out = scratch;
        z.avail_out = sizeof scratch;
        const int code = inflate(&z, Z_NO_FLUSH);
        produced += sizeof scratch - z.avail_out;
        if (produced > bound) {
          failure = "image data inflates past the " + std::to_string(bound) + " bytes its declared size needs";
        } else if (code == Z_STREAM_END) {
          ended = true;
        } else if (code == Z_BUF_ERROR) {
          break;
        } else if (code != Z_OK) {
          failure = std::string("damaged image data: ") + (z.msg ? z.msg : "zlib error " + std::to_string(code));
        }
        if (!failure.empty() || ended) break;
      }
    } else if (is("IEND")) {
      break;
    }
    // The decoder sizes its buffer for an image data chunk from the declared length before reading it.
    if (avail < length) {
      failure = "cannot decode image: a PNG chunk runs past the end of the file";
      break;
    }
    if (n - body - avail < 4) break;
    at = body + length + 4;
  }
  if (started) inflateEnd(&z);
  return failure.empty() || FailWith(error, failure);
}

// The JPEG decoder builds each Huffman table from its 16 counts without checking that they add up to at most
// 256 codes, and writes past the table when they do. Every table is checked here first, on the markers the
// decoder itself will meet: the segments in order, the entropy-coded data of each scan stepped over up to
// the next marker (stuffed 0xFF 0x00 and restart markers are part of it).
// A scan may also name a table that no segment before it defined: the decoder would then read that table from
// uninitialised memory and index its symbols with it, far past the table. Such a scan is refused where it
// decodes with the table: a progressive scan uses only its DC tables (first pass) or only its AC tables.
bool JpegTablesSound(const uint8_t* d, size_t n, std::string* error) {
  bool defined[2][4] = {};  // [DC, AC][table id]
  bool progressive = false;
  size_t at = 2;
  while (at + 1 < n) {
    if (d[at] != 0xFF) {
      ++at;
      continue;
    }
    const uint8_t marker = d[at + 1];
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    at += 2;
    if (marker == 0xD9) break;  // end of image
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
    if (at + 2 > n) break;
    const size_t length = (size_t{d[at]} << 8) | d[at + 1];
    if (length < 2) break;
    const size_t end = std::min(n, at + length);
    if (marker == 0xC4) {
      // As the decoder reads them: tables while the declared length lasts, each read whole even where the
      // segment or the file ends first (it reads zeros past the end).
      size_t t = at + 2;
      while (t < at + length) {
        size_t codes = 0;
        for (size_t i = 1; i <= 16; ++i) codes += t + i < n ? d[t + i] : 0;
        if (codes > 256) return FailWith(error, "damaged JPEG Huffman table of " + std::to_string(codes) + " codes");
        // The decoder refuses a class over 1 or an id over 3 itself.
        if (t < n && (d[t] >> 4) <= 1 && (d[t] & 15) <= 3) defined[d[t] >> 4][d[t] & 15] = true;
        t += 17 + codes;
      }
    }
    if (marker == 0xC2) progressive = true;
    if (marker == 0xDA && at + 3 <= end) {
      const size_t count = d[at + 2];
      const size_t tail = at + 3 + 2 * count;  // spectral start, end, approximation
      if (tail + 3 <= end) {
        const bool dcScan = d[tail] == 0;
        const bool usesDc = !progressive || (dcScan && (d[tail + 2] >> 4) == 0);
        const bool usesAc = !progressive || !dcScan;
        for (size_t c = 0; c < count; ++c) {
          const uint8_t tables = d[at + 4 + 2 * c];
          const int dc = tables >> 4, ac = tables & 15;
          if ((usesDc && dc <= 3 && !defined[0][dc]) || (usesAc && ac <= 3 && !defined[1][ac]))
            return FailWith(error, "damaged JPEG: a scan names a Huffman table never defined");
        }
      }
    }
    at = end;
    if (marker == 0xDA) {
      // The scan's data: up to a 0xFF that is neither stuffing nor a restart marker.
      while (at + 1 < n && !(d[at] == 0xFF && d[at + 1] != 0x00 && d[at + 1] != 0xFF &&
                             !(d[at + 1] >= 0xD0 && d[at + 1] <= 0xD7)))
        ++at;
    }
  }
  return true;
}

template <class T>
bool ReadNumbers(const nlohmann::json& j, T* out, size_t count) {
  if (!j.is_array() || j.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<T>();
  }
  return true;
}
}  // namespace

std::shared_ptr<Texture2D> DecodeImage(const uint8_t* data, size_t size, std::string name, std::string* error) {
  if (!data || size == 0) return FailWith(error, "empty image"), nullptr;
  if (size > kMaxImageBytes) return FailWith(error, "image file over 64 MiB"), nullptr;
  if (!IsPng(data, size) && !IsJpeg(data, size)) return FailWith(error, "not a PNG or JPEG image"), nullptr;
  // Before the header read too: it reads the tables that come before the frame header.
  if (IsJpeg(data, size) && !JpegTablesSound(data, size, error)) return nullptr;
  int w = 0, h = 0, comp = 0;
  if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &comp))
    return FailWith(error, std::string("unreadable image header: ") + stbi_failure_reason()), nullptr;
  if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide)
    return FailWith(error, "image of " + std::to_string(w) + "x" + std::to_string(h) + " px is over 8192 px a side"),
           nullptr;
  if (static_cast<size_t>(w) * static_cast<size_t>(h) * 4 > kMaxImageBytes)
    return FailWith(error, "image of " + std::to_string(w) + "x" + std::to_string(h) + " px is over 64 MiB decoded"),
           nullptr;
  if (IsPng(data, size) && !PngDataWithinDeclaredSize(data, size, error)) return nullptr;
  int dw = 0, dh = 0, dc = 0;
  stbi_uc* px = stbi_load_from_memory(data, static_cast<int>(size), &dw, &dh, &dc, 4);
  if (!px) return FailWith(error, std::string("cannot decode image: ") + stbi_failure_reason()), nullptr;
  if (dw != w || dh != h) {
    stbi_image_free(px);
    return FailWith(error, "image size changed while decoding"), nullptr;
  }
  auto tex = std::make_shared<Texture2D>(w, h, std::move(name));
  std::vector<Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  // stb gives the top row first; textures keep the bottom row first.
  for (int y = 0; y < h; ++y) {
    const stbi_uc* row = px + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
    Color32* dst = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
    for (int x = 0; x < w; ++x) dst[x] = Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
  }
  stbi_image_free(px);
  tex->SetPixels(std::move(pixels));
  return tex;
}

std::shared_ptr<Texture2D> PlaceholderTexture(std::string_view label) {
  auto tex = std::make_shared<Texture2D>(8, 8, kPlaceholderPrefix + std::string(label));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      tex->SetPixel(x, y, ((x / 4 + y / 4) % 2) ? Color32(0, 0, 0, 255) : Color32(255, 0, 255, 255));
  return tex;
}

bool IsPlaceholder(const Texture2D& texture) { return texture.name().rfind(kPlaceholderPrefix, 0) == 0; }

bool ParseAtlasDescription(std::string_view text, AtlasDescription& out, std::string* error) {
  nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return FailWith(error, "atlas description is not a JSON object");
  auto tex = j.find("texture");
  if (tex == j.end() || !tex->is_string()) return FailWith(error, "atlas description has no \"texture\" string");
  out.texture = tex->get<std::string>();
  out.sprites.clear();
  auto sprites = j.find("sprites");
  if (sprites == j.end()) return true;
  if (!sprites->is_array()) return FailWith(error, "atlas \"sprites\" is not an array");
  for (size_t i = 0; i < sprites->size(); ++i) {
    const auto& s = (*sprites)[i];
    std::string at = "atlas sprite " + std::to_string(i) + ": ";
    if (!s.is_object()) return FailWith(error, at + "not an object");
    AtlasDescription::Entry e;
    auto name = s.find("name");
    if (name == s.end() || !name->is_string()) return FailWith(error, at + "no \"name\" string");
    e.name = name->get<std::string>();
    float r[4];
    auto rect = s.find("rect");
    if (rect == s.end() || !ReadNumbers(*rect, r, 4)) return FailWith(error, at + "\"rect\" must be [x, y, w, h]");
    e.rect = Rect(r[0], r[1], r[2], r[3]);
    if (auto p = s.find("pivot"); p != s.end()) {
      float v[2];
      if (!ReadNumbers(*p, v, 2)) return FailWith(error, at + "\"pivot\" must be [x, y]");
      e.pivot = Vector2(v[0], v[1]);
    }
    if (auto b = s.find("border"); b != s.end()) {
      float v[4];
      if (!ReadNumbers(*b, v, 4)) return FailWith(error, at + "\"border\" must be [left, bottom, right, top]");
      e.border = Vector4(v[0], v[1], v[2], v[3]);
    }
    if (auto p = s.find("pixelsPerUnit"); p != s.end()) {
      if (!p->is_number()) return FailWith(error, at + "\"pixelsPerUnit\" must be a number");
      e.pixelsPerUnit = p->get<float>();
    }
    out.sprites.push_back(std::move(e));
  }
  return true;
}

std::shared_ptr<SpriteAtlas> MakeAtlas(std::string name, const AtlasDescription& d, std::shared_ptr<Texture2D> texture) {
  std::vector<std::shared_ptr<Sprite>> sprites;
  sprites.reserve(d.sprites.size());
  for (const auto& e : d.sprites) {
    auto s = Sprite::Create(texture, e.rect, e.pivot, e.pixelsPerUnit, e.border);
    s->SetName(e.name);
    sprites.push_back(std::move(s));
  }
  return std::make_shared<SpriteAtlas>(std::move(name), std::move(texture), std::move(sprites));
}

}  // namespace eng
