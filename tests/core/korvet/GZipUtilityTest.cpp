#include "core/korvet/nsGZipUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zlib.h>

namespace {

using Korvet::nsGZipUtility;

TEST(GZipUtility, RoundTripsTextWithoutAddingAByteOrderMark) {
  for (const std::string& text : {std::string(), std::string("ファイルが見つかりません、リプレイ"), std::string(100000, 'x')}) {
    const auto bytes = nsGZipUtility::ComporessGZIP(text);
    ASSERT_TRUE(nsGZipUtility::isGZIP(bytes));
    EXPECT_EQ(nsGZipUtility::DeComporessGZIP(bytes), text);
    // The content itself starts with the text, not EF BB BF: check with zlib's own reader.
    std::vector<unsigned char> out(text.size() + 16);
    z_stream z{};
    ASSERT_EQ(inflateInit2(&z, 31), Z_OK);
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(z.total_out, text.size());
    inflateEnd(&z);
  }
}

TEST(GZipUtility, DropsALeadingByteOrderMark) {
  const std::string text = "\xEF\xBB\xBF{\"a\":\"日本語\"}";
  EXPECT_EQ(nsGZipUtility::DeComporessGZIP(nsGZipUtility::ComporessGZIP(text)), "{\"a\":\"日本語\"}");
}

TEST(GZipUtility, IsGzipNeedsBothMagicBytes) {
  struct Case {
    std::vector<uint8_t> bytes;
    bool gzip;
  };
  const Case cases[] = {
      {{}, false}, {{0x1F}, false}, {{0x1F, 0x8B}, true}, {{0x1F, 0x8C}, false}, {{0x8B, 0x1F}, false}, {{0x1F, 0x8B, 0x08}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(nsGZipUtility::isGZIP(c.bytes), c.gzip) << c.bytes.size();
}

TEST(GZipUtility, CorruptOrCutInputIsAnError) {
  const auto good = nsGZipUtility::ComporessGZIP("some text that is long enough to be cut in the middle");
  std::vector<uint8_t> flipped = good;
  flipped[good.size() / 2] ^= 0xFF;
  std::vector<uint8_t> trailer = good;
  trailer[good.size() - 5] ^= 0x01;  // the stored CRC no longer matches
  const std::vector<std::vector<uint8_t>> bad = {
      {},
      {0x1F, 0x8B},
      {'p', 'l', 'a', 'i', 'n'},
      std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
      std::vector<uint8_t>(good.begin(), good.end() - 1),
      flipped,
      trailer,
  };
  for (size_t i = 0; i < bad.size(); ++i)
    EXPECT_THROW(nsGZipUtility::DeComporessGZIP(bad[i]), nsGZipUtility::Error) << "case " << i;
}

TEST(GZipUtility, ReadsConcatenatedMembers) {
  auto bytes = nsGZipUtility::ComporessGZIP("abc");
  const auto more = nsGZipUtility::ComporessGZIP("def");
  bytes.insert(bytes.end(), more.begin(), more.end());
  EXPECT_EQ(nsGZipUtility::DeComporessGZIP(bytes), "abcdef");
}

}  // namespace
