// Image decoding limits, and the shared fixtures of the asset tests.
#include <stdlib.h>

#include <gtest/gtest.h>

#include "AssetFixtures.h"
#include "platform/engine/assets/AssetTypes.h"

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

TEST(ImageDecode, PlaceholderIsLabelled) {
  auto tex = eng::PlaceholderTexture("UI/Missing");
  EXPECT_TRUE(eng::IsPlaceholder(*tex));
  EXPECT_EQ(tex->name(), "Missing: UI/Missing");
  EXPECT_GT(tex->width(), 0);
}

}  // namespace
