// Image decoding limits, and the shared fixtures of the asset tests.
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>

#include <gtest/gtest.h>

#include "AssetFixtures.h"
#include "platform/engine/assets/AssetTypes.h"
#include "support/ZeroBombs.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace assets_test {

namespace {
void Append(void* ctx, void* data, int size) {
  static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}
std::vector<uint8_t> Pixels(int w, int h) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(x);
      p[1] = static_cast<uint8_t>(y);
      p[2] = 7;
      p[3] = 255;
    }
  return px;
}
}  // namespace

std::string MakePng(int w, int h) {
  std::string out;
  auto px = Pixels(w, h);
  stbi_write_png_to_func(Append, &out, w, h, 4, px.data(), w * 4);
  return out;
}

std::string MakeJpeg(int w, int h) {
  std::string out;
  auto px = Pixels(w, h);
  stbi_write_jpg_to_func(Append, &out, w, h, 4, px.data(), 95);
  return out;
}

ResHost::ResHost() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vantor-res-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
  res_ = pattern;
  eng::testing::HostOptions o;
  o.builtinDir = res_;
  host_ = std::make_unique<eng::testing::Host>(o);
}

ResHost::~ResHost() {
  host_.reset();
  std::error_code ec;
  std::filesystem::remove_all(res_, ec);
}

}  // namespace assets_test

namespace {

using assets_test::MakeJpeg;
using assets_test::MakePng;

// A PNG whose header claims another size (stb reads the size from IHDR without checking its CRC).
std::string WithPngSize(std::string png, uint32_t w, uint32_t h) {
  auto put = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
  };
  put(16, w);
  put(20, h);
  return png;
}

// A JPEG whose first Huffman table counts 512 codes: the decoder would write them past its 256-entry table.
std::string WithOverfullHuffmanTable(std::string jpeg) {
  const size_t dht = jpeg.find("\xFF\xC4");
  for (size_t i = 0; i < 16; ++i) jpeg[dht + 5 + i] = 0x20;
  return jpeg;
}

// A JPEG whose scan names an AC table that no segment defines: its AC table 0 (the writer's second table)
// is defined as table 2 instead.
std::string WithUndefinedAcTable(std::string jpeg) {
  size_t t = jpeg.find("\xFF\xC4") + 4;
  size_t codes = 0;
  for (size_t i = 1; i <= 16; ++i) codes += static_cast<uint8_t>(jpeg[t + i]);
  t += 17 + codes;
  if (jpeg[t] == 0x10) jpeg[t] = 0x12;
  return jpeg;
}

TEST(ImageDecode, PngRowsAreStoredBottomUp) {
  std::string png = MakePng(4, 3);
  std::string error;
  auto tex = eng::DecodeImage(reinterpret_cast<const uint8_t*>(png.data()), png.size(), "t", &error);
  ASSERT_TRUE(tex) << error;
  EXPECT_EQ(tex->width(), 4);
  EXPECT_EQ(tex->height(), 3);
  // Top-left of the file is (0, 0) there; it is row 2 here.
  EXPECT_EQ(tex->GetPixel(0, 2).g, 0);
  EXPECT_EQ(tex->GetPixel(3, 0).r, 3);
  EXPECT_EQ(tex->GetPixel(3, 0).g, 2);
  EXPECT_EQ(tex->GetPixel(1, 1).b, 7);
}

TEST(ImageDecode, RefusesWhatIsNotAnAllowedImage) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* error;  // empty: decodes
  };
  std::string png = MakePng(8, 8);
  std::string truncated = png.substr(0, png.size() / 2);
  const Case cases[] = {
      {"png", png, ""},
      {"jpeg", MakeJpeg(16, 8), ""},
      {"gif", std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13), "not a PNG or JPEG"},
      {"bmp", std::string("BM") + std::string(60, '\0'), "not a PNG or JPEG"},
      {"empty", "", "empty"},
      {"over 8192 a side", WithPngSize(png, 9000, 4), "8192"},
      {"over 64 MiB decoded", WithPngSize(png, 4097, 4097), "64 MiB"},
      {"exactly 4096 x 4096 passes the size checks", WithPngSize(png, 4096, 4096), "decode"},
      {"truncated", truncated, "decode"},
      {"jpeg table of more than 256 codes", WithOverfullHuffmanTable(MakeJpeg(16, 8)), "Huffman table of 512 codes"},
      {"jpeg scan naming an undefined table", WithUndefinedAcTable(MakeJpeg(16, 8)), "never defined"},
  };
  for (const auto& c : cases) {
    std::string error;
    auto tex = eng::DecodeImage(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), "x", &error);
    if (std::string(c.error).empty()) {
      EXPECT_TRUE(tex) << c.what << ": " << error;
    } else {
      EXPECT_FALSE(tex) << c.what;
      EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
  }
}

long PeakRssKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

std::shared_ptr<eng::Texture2D> Decode(const std::string& bytes, std::string* error) {
  return eng::DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), "x", error);
}

// An 8 x 8 image whose 1 MB of image data inflates to 1 GiB: refused from the scan, without the decoder's
// gigabyte and within a fraction of the time the decoder takes.
TEST(ImageDecode, InflateBombIsRefusedWithBoundedMemory) {
  using Vantor::Tests::PngFile;
  const std::string zlib = Vantor::Tests::ZeroBombZlib(1024);
  ASSERT_LT(zlib.size(), 2u << 20);
  struct Case {
    const char* what;
    Vantor::Tests::PngHeader header;
  };
  const Case cases[] = {
      {"8 x 8", {8, 8, 8, 6, 0}},
      {"8 x 8 interlaced", {8, 8, 8, 6, 1}},
      // Under the caps: 64 MiB of rows declared, the data inflating to sixteen times that.
      {"4096 x 4096", {4096, 4096, 8, 6, 0}},
  };
  for (const auto& c : cases) {
    const std::string png = PngFile(c.header, zlib);
    const long before = PeakRssKb();
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    EXPECT_FALSE(Decode(png, &error)) << c.what;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_NE(error.find("inflates past"), std::string::npos) << c.what << ": " << error;
    EXPECT_LT(PeakRssKb() - before, 32 << 10) << c.what << ": peak grew by " << (PeakRssKb() - before) << " KB";
    RecordProperty(std::string("seconds ") + c.what, std::to_string(seconds));
  }
}

// The scan's bound is the rows the header declares: every colour type, depth and interlace still decodes
// at exactly its size, and a stream zlib finds damaged is refused.
TEST(ImageDecode, PngDataOfTheDeclaredSizeDecodes) {
  using Vantor::Tests::PngFile;
  using Vantor::Tests::ZlibOf;
  struct Case {
    Vantor::Tests::PngHeader header;
    int palette;
    size_t rowBytes;  // packed samples of one row of the full image
  };
  const Case cases[] = {
      {{301, 203, 1, 0, 0}, 0, 38},   {{301, 203, 8, 3, 0}, 256, 301}, {{301, 203, 16, 6, 0}, 0, 301 * 8},
      {{301, 203, 16, 6, 1}, 0, 301 * 8}, {{301, 203, 8, 2, 1}, 0, 301 * 3}, {{301, 203, 4, 4, 0}, 0, 301},
  };
  for (const auto& c : cases) {
    const auto& h = c.header;
    std::string rows;
    if (!h.interlace) {
      rows.assign(static_cast<size_t>(h.height) * (c.rowBytes + 1), '\0');
    } else {
      // Adam7: each pass is an image of its own width and height, rows of filter byte and samples.
      static const int x0[7] = {0, 4, 0, 2, 0, 1, 0}, y0[7] = {0, 0, 4, 0, 2, 0, 1};
      static const int dx[7] = {8, 8, 4, 4, 2, 2, 1}, dy[7] = {8, 8, 8, 4, 4, 2, 2};
      const size_t bits = c.rowBytes * 8 / h.width;
      for (int p = 0; p < 7; ++p) {
        const size_t pw = (h.width - x0[p] + dx[p] - 1) / dx[p], ph = (h.height - y0[p] + dy[p] - 1) / dy[p];
        rows.append(ph * ((pw * bits + 7) / 8 + 1), '\0');
      }
    }
    const std::string what = "colour " + std::to_string(h.color) + " depth " + std::to_string(h.depth) +
                             (h.interlace ? " interlaced" : "");
    std::string error;
    auto tex = Decode(PngFile(h, ZlibOf(rows), c.palette), &error);
    ASSERT_TRUE(tex) << what << ": " << error;
    EXPECT_EQ(tex->width(), 301) << what;
  }
  std::string zlib = ZlibOf(std::string(8 * 33, '\0'));
  zlib[2] = static_cast<char>(0xFF);  // a block type that does not exist
  std::string error;
  EXPECT_FALSE(Decode(PngFile({}, zlib), &error));
  EXPECT_NE(error.find("damaged image data"), std::string::npos) << error;
}

TEST(ImageDecode, PlaceholderIsLabelled) {
  auto tex = eng::PlaceholderTexture("UI/Missing");
  EXPECT_TRUE(eng::IsPlaceholder(*tex));
  EXPECT_EQ(tex->name(), "Missing: UI/Missing");
  EXPECT_GT(tex->width(), 0);
}

}  // namespace
